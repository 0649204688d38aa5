// The program's own errors reach the user as the detail of a Polish message box ("Symulacja
// została zatrzymana: …", "Nie można wykonać polecenia: …"), so their texts are Polish too.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/rounding.h"
#include "engine/symulacja.h"
#include "geometry/kierunek.h"
#include "geometry/undefined_result_error.h"
#include "presentations/kolekcja_prezentacji.h"
#include "support/nazwa_wiersza.h"
#include "support/recording_sink.h"

namespace kinemol {
namespace {

struct Przypadek {
  const char* nazwa;
  // Held as a callable so that the error arises inside the test's try block, not while the table
  // of rows is being built.
  std::function<void()> wywolanie;
  std::string tekst;
};

// Found by argument-dependent lookup, so it has to stay in the namespace of Przypadek.
void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.nazwa; }

class KomunikatBledu : public ::testing::TestWithParam<Przypadek> {};

TEST_P(KomunikatBledu, IsPolish) {
  try {
    GetParam().wywolanie();
    FAIL() << "no error";
  } catch (const std::exception& e) {
    // Compared as strings, since what() returns a char pointer and the whole text has to match,
    // including the values put into it.
    EXPECT_EQ(std::string(e.what()), GetParam().tekst);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, KomunikatBledu,
    ::testing::Values(
        Przypadek{"Overflow", [] { roundToInt16(40000); },
                  "przepełnienie (zaokrąglenie do liczby całkowitej): 40000 nie mieści się w "
                  "typie docelowym"},
        Przypadek{"InvalidPresentation",
                  [] {
                    testing::RecordingSink messages;
                    Symulacja sim(messages);
                    KolekcjaPrezentacji k;
                    // The count -1 is the only negative argument, and the name "zła" must come
                    // back quoted in the message.
                    sim.UstawPrezentacje(*k.Add(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0,
                                                0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, "zła", ""));
                  },
                  "prezentacja \"zła\" ma ujemną liczbę cząstek"},
        Przypadek{"MissingItem",
                  [] {
                    KolekcjaPrezentacji k;
                    // The collection is still empty, so the text must carry both the requested
                    // position 7 and the size 0.
                    k.Item(7);
                  },
                  "brak prezentacji na pozycji 7 (kolekcja liczy 0)"},
        Przypadek{"UndefinedResult",
                  [] {
                    Kierunek pionowy;
                    // Both points have x = 0, so the slope would need a division by zero; WspKier
                    // has to throw instead of returning a number.
                    pionowy.z2Punktow(0, 0, 0, 1);
                    pionowy.WspKier();
                  },
                  "Kierunek.WspKier: nachylenie kierunku pionowego jest nieokreślone"}),
    testing::NazwaWiersza());

}  // namespace
}  // namespace kinemol
