// The catalogue of the program's texts: the words every code gives the user, the places of their
// arguments filled in, and the errors of the libraries below shown as their texts.
#include "control/teksty.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "control/program.h"
#include "engine/symulacja.h"
#include "geometry/kierunek.h"
#include "presentations/kolekcja_prezentacji.h"
#include "statistics/formatowanie.h"
#include "support/nazwa_wiersza.h"
#include "support/recording_sink.h"

namespace kinemol {
namespace {

// One row of the table below. The order of argumenty matters: the first fills place {0}, the
// second {1}, so {"7", "6"} gives "pozycji 7 (kolekcja liczy 6)" and swapping them would exchange
// the two numbers.
struct TekstKodu {
  Kod kod;
  // Numbers come here already written as text and are inserted unchanged, which is why a radius
  // appears as "40000.000000", with all its decimals.
  std::vector<std::string> argumenty;
  std::string tekst;
};

// Every code with arguments, and the text the user reads: the program's words, byte for byte.
const TekstKodu kTekstyKodow[] = {
    {Kod::kPrzepelnienieZaokraglenia,
     {"40000"},
     "przepełnienie (zaokrąglenie do liczby całkowitej): 40000 nie mieści się w typie docelowym"},
    {Kod::kPrzepelnienieZamiany,
     {"70000"},
     "przepełnienie (zamiana liczby całkowitej): 70000 nie mieści się w typie docelowym"},
    {Kod::kPrzepelnieniePojedynczej,
     {"inf"},
     "przepełnienie (wynik pojedynczej precyzji): inf nie mieści się w typie docelowym"},
    {Kod::kZaMaloLiczbWTabeli,
     {"Macierz.zTabeliMe", "4", "3"},
     "Macierz.zTabeliMe: tabela musi mieć 4 liczby, ma 3"},
    {Kod::kZaMaloLiczbWTabeliProstej,
     {"Prosta.zTabeli", "1"},
     "Prosta.zTabeli: tabela musi mieć 2 lub 3 liczby, ma 1"},
    {Kod::kNachylenieKierunkuPionowego,
     {"Kierunek.WspKier"},
     "Kierunek.WspKier: nachylenie kierunku pionowego jest nieokreślone"},
    {Kod::kKatWektoraZerowego,
     {"Wektor.KatNachylenia"},
     "Wektor.KatNachylenia: kąt wektora (0, 0) jest nieokreślony"},
    {Kod::kYProstejPionowej, {"Prosta.Y"}, "Prosta.Y: nieokreślone dla prostej pionowej"},
    {Kod::kNieprawidloweDane, {}, "nieprawidłowe dane"},
    {Kod::kNieZaimplementowano, {}, "nie zaimplementowano"},
    {Kod::kKluczPrezentacjiZajety, {"k1"}, "klucz prezentacji jest już w kolekcji: k1"},
    {Kod::kBrakPrezentacjiNaPozycji,
     {"7", "6"},
     "brak prezentacji na pozycji 7 (kolekcja liczy 6)"},
    {Kod::kBrakPrezentacjiOKluczu, {"k9"}, "brak prezentacji o kluczu \"k9\""},
    {Kod::kPustaWartoscRejestru, {"PATH"}, "Wartość rejestru PATH nie ma danych"},
    {Kod::kBrakInformacjiOSystemie, {}, "System Information Is Unavailable At This Time"},
    {Kod::kZaDuzoCzastek, {}, "Za dużo cząstek - przekroczenie limitu programu"},
    {Kod::kNieprawidloweDaneLimitu, {}, "Nieprawidłowe dane - przekroczenie limitu programu"},
    {Kod::kPromienGazuPozaLimitem,
     {"zła", "2", "40000.000000"},
     "prezentacja \"zła\": promień gazu 2 (40000.000000) przekracza limit programu"},
    {Kod::kUjemnaLiczbaCzastekPrezentacji, {"zła"}, "prezentacja \"zła\" ma ujemną liczbę cząstek"},
    {Kod::kBrakPrezentacjiDoZaladowania, {}, "brak prezentacji do załadowania"},
    {Kod::kUjemnaLiczbaCzastek, {"-3"}, "ujemna liczba cząstek: -3"},
    {Kod::kLiczbaZerowaLubNieskonczona,
     {"DokladnyZapis"},
     "DokladnyZapis: liczba zerowa lub nieskończona"},
    {Kod::kZlaLiczbaCyfrZapisu, {"ObcietyZapis", "0", "17"}, "ObcietyZapis: 0 z 17 cyfr"},
    {Kod::kMniejNizJednaCyfra, {"ZaokraglonyZapis"}, "ZaokraglonyZapis: mniej niż jedna cyfra"},
    {Kod::kToNieCyfryZnaczace, {"ZZapisu", "120"}, "ZZapisu: \"120\" to nie cyfry znaczące"},
    {Kod::kLiczbaNieskonczona, {"TekstLiczby"}, "TekstLiczby: liczba nie jest skończona"},
    {Kod::kMniejNizJednaCyfraZnaczaca,
     {"ObetnijDoCyfrZnaczacych"},
     "ObetnijDoCyfrZnaczacych: mniej niż jedna cyfra znacząca"},
    {Kod::kPrzepelnienieWyniku,
     {"ObetnijDoCyfrZnaczacych"},
     "ObetnijDoCyfrZnaczacych: przepełnienie wyniku"},
    {Kod::kCzastkiPozaTablicami,
     {"Statystyka::Ustaw", "0", "9", "8"},
     "Statystyka::Ustaw: cząstki od 0 do 9 wychodzą poza cząstki od 1 do 8"},
    {Kod::kZaMaloPrzedzialow,
     {"Statystyka::getHistogram", "0"},
     "Statystyka::getHistogram: 0 przedziałów nie wystarcza na histogram"},
    {Kod::kBrakZapisanychPredkosci,
     {"Statystyka::getHistogram", "5", "V"},
     "Statystyka::getHistogram: brak zapisanych prędkości 5 cząstek; najpierw Ustaw z \"V\""},
    {Kod::kSymulacjaZatrzymana,
     {"nieprawidłowe dane"},
     "Symulacja została zatrzymana: nieprawidłowe dane"},
    {Kod::kNieMoznaWykonacPolecenia,
     {"nieprawidłowe dane"},
     "Nie można wykonać polecenia: nieprawidłowe dane"},
};

// Checks the wording row by row, then that no code was forgotten. A code added to Kod and counted
// in kLiczbaKodow fails here until kTekstyKodow has a row for it.
TEST(KatalogTekstow, EveryCodeGivesTheProgramsWords) {
  std::set<Kod> sprawdzone;
  for (const TekstKodu& t : kTekstyKodow) {
    EXPECT_EQ(Tekst(Komunikat{t.kod, t.argumenty}), t.tekst) << NazwaKodu(t.kod);
    sprawdzone.insert(t.kod);
  }
  // The set is counted, not the table, so a code listed twice cannot make up for one that has no
  // row.
  EXPECT_EQ(sprawdzone.size(), static_cast<std::size_t>(kLiczbaKodow)) << "a code left unchecked";
}

// Wypelnij must replace places by their number, not by their order in the pattern: "{1}, {0}, {1}"
// with "a" and "bę" gives "bę, a, bę", the second argument being used twice.
TEST(KatalogTekstow, FillsThePlacesOfTheArguments) {
  struct Wiersz {
    const char* wzor;
    std::vector<std::string> argumenty;
    const char* tekst;
  };
  // An empty argument and an absent one differ: "" removes its place, as in "4,5%", while a place
  // beyond the end of the list stays visible. A surplus argument is dropped without error. In the
  // row giving "{1}" there is an argument "b" for place 1, so replacing {0} and then {1} over the
  // whole text would wrongly give "b"; the filling has to be one pass over the pattern.
  const Wiersz wiersze[] = {
      {"{1}, {0}, {1}", {"a", "bę"}, "bę, a, bę"},
      {"{0}{1}%", {"4,5", ""}, "4,5%"},
      {"bez miejsc", {"x"}, "bez miejsc"},
      // A place with no argument and braces that mark no place stay as they are.
      {"{0} i {1}", {"a"}, "a i {1}"},
      {"{x} {} {", {"a"}, "{x} {} {"},
      {"{0}", {"{1}", "b"}, "{1}"},  // an argument is not filled again
      {"ó{0}", {}, "ó{0}"},
  };
  for (const Wiersz& w : wiersze) EXPECT_EQ(Wypelnij(w.wzor, w.argumenty), w.tekst) << w.wzor;
  // Texts chosen by IdTekstu take arguments through the same kind of places as the messages do.
  EXPECT_EQ(Tekst(IdTekstu::kTytulHistogramu, {"prędkości cząstek"}),
            "Histogram - prędkości cząstek gazu podstawowego");
}

// The language is told from the finished text alone, with no code or id passed along, so it has to
// work after the arguments are filled in, as in the last check with "x".
TEST(KatalogTekstow, TellsTheEnglishTextsFromThePolish) {
  EXPECT_TRUE(TekstPoAngielsku(Tekst(IdTekstu::kPrzyciskSysInfo)));
  EXPECT_TRUE(TekstPoAngielsku(Tekst(Komunikat{Kod::kBrakInformacjiOSystemie, {}})));
  for (const IdTekstu polski : {IdTekstu::kPrzyciskOK, IdTekstu::kTytulOProgramie,
                                IdTekstu::kOgloszenieStartu, IdTekstu::kEtykietaObrazu}) {
    EXPECT_FALSE(TekstPoAngielsku(Tekst(polski))) << Tekst(polski);
  }
  EXPECT_FALSE(TekstPoAngielsku(Tekst(Komunikat{Kod::kNieMoznaWykonacPolecenia, {"x"}})));
}

TEST(KatalogTekstow, NamesEveryTextOnceAsThePageDoes) {
  std::set<std::string_view> nazwy;
  // Casting the index to IdTekstu relies on the enumerators running from 0 without gaps up to
  // kLiczbaTekstow - 1.
  for (std::size_t i = 0; i < kLiczbaTekstow; ++i) {
    const auto id = static_cast<IdTekstu>(i);
    // insert gives false in second when the name is already in the set, so two ids sharing a name
    // fail at the later one.
    EXPECT_TRUE(nazwy.insert(NazwaTekstu(id)).second) << NazwaTekstu(id);
    // The string_view makes this a comparison of characters; two bare C strings would be compared
    // by address.
    EXPECT_NE(std::string_view(Tekst(id)), "") << NazwaTekstu(id);
  }
  EXPECT_EQ(NazwaTekstu(IdTekstu::kZamknij), "kZamknij");
  EXPECT_STREQ(Tekst(IdTekstu::kZamknij), "Zamknij");
}

// A call that must throw, and the text the user should get for its error.
struct BladDoPokazania {
  const char* nazwa;
  std::function<void()> wywolanie;
  std::string tekst;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BladDoPokazania. Without it a failing row would be printed as raw bytes.
void PrintTo(const BladDoPokazania& p, std::ostream* os) { *os << p.nazwa; }

class TekstBleduTest : public ::testing::TestWithParam<BladDoPokazania> {};

// The errors of the layers below as the user reads them in a message box.
TEST_P(TekstBleduTest, IsTheProgramsPolishText) {
  // Leaving through the return in the handler is the only way to pass: a call that throws nothing
  // falls through to FAIL, and an exception not derived from std::exception escapes to GoogleTest,
  // which reports it as a failure.
  try {
    GetParam().wywolanie();
  } catch (const std::exception& e) {
    // Caught by reference, the error reaches TekstBledu with its own dynamic type, not sliced to
    // std::exception.
    EXPECT_EQ(TekstBledu(e), GetParam().tekst);
    return;
  }
  FAIL() << "no error";
}

// The rows raise errors in different layers: rounding, simulation, collection, geometry and number
// formatting. In the first, 40000 is above 32767, the largest 16-bit signed value.
INSTANTIATE_TEST_SUITE_P(
    Errors, TekstBleduTest,
    ::testing::Values(
        BladDoPokazania{"Overflow", [] { roundToInt16(40000); },
                        "przepełnienie (zaokrąglenie do liczby całkowitej): 40000 nie mieści się "
                        "w typie docelowym"},
        BladDoPokazania{"InvalidPresentation",
                        [] {
                          testing::RecordingSink messages;
                          Symulacja sim(messages);
                          KolekcjaPrezentacji k;
                          // The leading -1 is the only negative argument and the cause of the
                          // error; the name "zła" is given so that the expected text can quote it.
                          sim.UstawPrezentacje(*k.Add(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0,
                                                      "zła", ""));
                        },
                        "prezentacja \"zła\" ma ujemną liczbę cząstek"},
        BladDoPokazania{"MissingItem",
                        [] {
                          // The collection is new and empty, hence the count of 0 in the expected
                          // text.
                          KolekcjaPrezentacji k;
                          k.Item(7);
                        },
                        "brak prezentacji na pozycji 7 (kolekcja liczy 0)"},
        BladDoPokazania{"UndefinedResult",
                        [] {
                          Kierunek pionowy;
                          // From (0, 0) to (0, 1) x does not change, so the slope would be 1 / 0.
                          // The expected text names WspKier, the call that asks for the slope.
                          pionowy.z2Punktow(0, 0, 0, 1);
                          pionowy.WspKier();
                        },
                        "Kierunek.WspKier: nachylenie kierunku pionowego jest nieokreślone"},
        BladDoPokazania{"NumberText", [] { TekstLiczby(1.0 / 0.0, ','); },
                        "TekstLiczby: liczba nie jest skończona"},
        // An error of the standard library's own has only its own text.
        BladDoPokazania{"StandardLibrary", [] { std::vector<int>().at(3); },
                        [] {
                          // The wording of what() differs between standard libraries, so the
                          // expected text is taken from the same failing call. The lambda is
                          // invoked on the spot, while the parameter list is being built.
                          try {
                            std::vector<int>().at(3);
                          } catch (const std::out_of_range& e) {
                            // Copied into a string because the characters behind what() may go
                            // with the exception.
                            return std::string(e.what());
                          }
                          // Not reached, since at(3) on an empty vector throws; it gives the
                          // lambda a value on every path.
                          return std::string();
                        }()}),
    testing::NazwaWiersza());

// The queue of the program's messages: each code becomes its text, in the order raised.
TEST(KolejkaKomunikatowTest, GivesTheTextsInOrderOnce) {
  KolejkaKomunikatow kolejka;
  // Messages are raised through the MessageSink interface, while reading them back needs the
  // queue's own type.
  MessageSink& sink = kolejka;
  sink.show({Kod::kZaDuzoCzastek, {}});
  // The argument is itself a finished text: the reason is embedded in the outer message after the
  // colon.
  sink.show({Kod::kNieMoznaWykonacPolecenia, {"brak prezentacji do załadowania"}});
  EXPECT_FALSE(kolejka.CzyPusta());
  EXPECT_EQ(kolejka.Pobierz(),
            (std::vector<std::string>{"Za dużo cząstek - przekroczenie limitu programu",
                                      "Nie można wykonać polecenia: brak prezentacji do "
                                      "załadowania"}));
  // Pobierz hands over the messages and empties the queue. Calling it again is allowed and gives
  // an empty list.
  EXPECT_TRUE(kolejka.CzyPusta());
  EXPECT_TRUE(kolejka.Pobierz().empty());
}

}  // namespace
}  // namespace kinemol
