// The program's own errors carry a code and the arguments of its text up to control/, which
// shows them in a Polish message box ("Symulacja została zatrzymana: …", "Nie można wykonać
// polecenia: …"); control/'s tests check the words. Here: each error keeps its class and
// carries its code and arguments, and what() names them for debugging.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/errors.h"
#include "common/rounding.h"
#include "engine/symulacja.h"
#include "geometry/kierunek.h"
#include "geometry/undefined_result_error.h"
#include "presentations/kolekcja_prezentacji.h"
#include "support/nazwa_wiersza.h"
#include "support/recording_sink.h"

namespace kinemol {
namespace {

// One expected failure. The arguments in komunikat are texts and their order matters; opis repeats
// them in that order, in parentheses after the name of the code.
struct Przypadek {
  const char* nazwa;
  std::function<void()> wywolanie;
  Komunikat komunikat;
  std::string opis;  // what()
};

void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.nazwa; }

// Raises the error of wywolanie as Blad; fails when there is none, or one of another class.
template <class Blad>
std::function<void()> Oczekuj(std::function<void()> wywolanie) {
  // Captured by value, because the returned function runs later, from the test body, when the
  // parameter of Oczekuj no longer exists.
  return [wywolanie] {
    try {
      wywolanie();
    } catch (const Blad& e) {
      // Blad may be a plain standard class, as in the rows with std::invalid_argument, so whether
      // the error also carries a code can only be asked of the thrown object at run time. A null
      // result means it has none.
      const auto* zKodem = dynamic_cast<const CodedError*>(&e);
      ASSERT_NE(zKodem, nullptr) << e.what();
      // Passes on the original object for the test body to inspect. Throwing e instead would copy
      // it as a Blad, and for std::invalid_argument the code and its arguments would be cut off.
      throw;
    }
    // Reached when wywolanie returns normally. FAIL only leaves this function, so the test body
    // then goes on to its own failure.
    FAIL() << "no error";
  };
}

// Adds a presentation with the given count and radius to k and sets it in a new simulation,
// letting any error out to the caller. The name "zła" given here is what the expected arguments of
// both rows using it begin with.
void UstawZla(KolekcjaPrezentacji& k, std::int32_t ilosc, std::int32_t promien) {
  testing::RecordingSink messages;
  Symulacja sim(messages);
  sim.UstawPrezentacje(*k.Add(ilosc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, promien, 0, 0, 0, 0, 0, 0, 0, 0,
                              1, 1, 0, 0, 1, 0, 0, 0, 0, "zła", ""));
}

class KodBledu : public ::testing::TestWithParam<Przypadek> {};

// The class of the error is the business of Oczekuj, which wraps each call; here only its contents
// are compared. The return in the handler is the one way past the final FAIL, so a call that
// raises nothing cannot pass.
TEST_P(KodBledu, CarriesItsCodeAndArguments) {
  try {
    GetParam().wywolanie();
  } catch (const CodedError& e) {
    EXPECT_EQ(e.komunikat(), GetParam().komunikat);
    // The text comes from std::exception, reached by a cast from the CodedError that was caught. A
    // failed cast of a reference throws std::bad_cast, which fails the test as well.
    EXPECT_EQ(std::string(dynamic_cast<const std::exception&>(e).what()), GetParam().opis);
    return;
  }
  FAIL() << "no error";
}

// Each lambda builds its own objects, so no row depends on another or on the order in which they
// run.
INSTANTIATE_TEST_SUITE_P(
    Errors, KodBledu,
    ::testing::Values(Przypadek{"Overflow",
                                Oczekuj<OverflowError>([] { roundToInt16(40000); }),
                                {Kod::kPrzepelnienieZaokraglenia, {"40000"}},
                                "kPrzepelnienieZaokraglenia(40000)"},
                      Przypadek{"OverflowKeepsEveryDigit",
                                Oczekuj<OverflowError>([] { toSingle(1e300 / 3); }),
                                {Kod::kPrzepelnieniePojedynczej, {"3.3333333333333335e+299"}},
                                "kPrzepelnieniePojedynczej(3.3333333333333335e+299)"},
                      Przypadek{"InvalidPresentation",
                                Oczekuj<InvalidPresentationError>([] {
                                  KolekcjaPrezentacji k;
                                  // Only the count is wrong here; the radius 1 is the one the
                                  // DuplicateKey row adds without trouble.
                                  UstawZla(k, -1, 1);
                                }),
                                {Kod::kUjemnaLiczbaCzastekPrezentacji, {"zła"}},
                                "kUjemnaLiczbaCzastekPrezentacji(zła)"},
                      Przypadek{"RadiusBeyondTheLimit",
                                Oczekuj<std::invalid_argument>([] {
                                  KolekcjaPrezentacji k;
                                  // Now the count is acceptable and the radius is not. It is
                                  // expected with six decimals, "40000.000000", while the Overflow
                                  // row expects its number as "40000".
                                  UstawZla(k, 1, 40000);
                                }),
                                {Kod::kPromienGazuPozaLimitem, {"zła", "1", "40000.000000"}},
                                "kPromienGazuPozaLimitem(zła, 1, 40000.000000)"},
                      Przypadek{"MissingItem",
                                Oczekuj<MissingItemError>([] {
                                  KolekcjaPrezentacji k;
                                  // Nothing was added, so there is no position 7 to return.
                                  k.Item(7);
                                }),
                                {Kod::kBrakPrezentacjiNaPozycji, {"7", "0"}},
                                "kBrakPrezentacjiNaPozycji(7, 0)"},
                      Przypadek{"DuplicateKey",
                                Oczekuj<DuplicateKeyError>([] {
                                  KolekcjaPrezentacji k;
                                  // The first pass takes the key and must succeed; the second
                                  // raises the error. Both passes also share the name "a", but the
                                  // error carries the key.
                                  for (int i = 0; i < 2; ++i) {
                                    k.Add(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0,
                                          0, 1, 1, 0, 0, 1, 0, 0, 0, 0, "a", "", "klucz");
                                  }
                                }),
                                {Kod::kKluczPrezentacjiZajety, {"klucz"}},
                                "kKluczPrezentacjiZajety(klucz)"},
                      Przypadek{"UndefinedResult",
                                Oczekuj<UndefinedResultError>([] {
                                  Kierunek pionowy;
                                  // Both points have x = 0, so the slope would be 1 / 0. Setting
                                  // such a direction is allowed; the error comes only when WspKier
                                  // asks for the slope.
                                  pionowy.z2Punktow(0, 0, 0, 1);
                                  pionowy.WspKier();
                                }),
                                {Kod::kNachylenieKierunkuPionowego, {"Kierunek.WspKier"}},
                                "kNachylenieKierunkuPionowego(Kierunek.WspKier)"},
                      Przypadek{"ShortTable",
                                Oczekuj<std::invalid_argument>([] {
                                  Kierunek k;
                                  // One number where two are needed: the expected arguments give
                                  // the method, then 2, then the 1 that was supplied.
                                  const float jedna[] = {1};
                                  k.zTabeliWekt(jedna);
                                }),
                                {Kod::kZaMaloLiczbWTabeli, {"Kierunek.zTabeliWekt", "2", "1"}},
                                "kZaMaloLiczbWTabeli(Kierunek.zTabeliWekt, 2, 1)"}),
    testing::NazwaWiersza());

}  // namespace
}  // namespace kinemol
