// The drawing told in words and the announcements after commands, for a screen reader.
#include "control/opis_rysunku.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "control/program.h"
#include "sysinfo/rejestr_w_pamieci.h"

namespace kinemol {
namespace {

using namespace zdarzenia;

TEST(OpisRysunku, PolishCountsItsParticles) {
  // The form follows the last digits, not the size: 1 alone takes the singular, endings 2 to 4
  // take "cząstki", and the rest take "cząstek". The teens are the exception, so 22 and 124 give
  // "cząstki" but 12 and 112 give "cząstek".
  const struct {
    std::int32_t n;
    const char* slowo;
  } przypadki[] = {{0, "cząstek"},  {1, "cząstka"},  {2, "cząstki"},   {4, "cząstki"},
                   {5, "cząstek"},  {12, "cząstek"}, {14, "cząstek"},  {22, "cząstki"},
                   {64, "cząstki"}, {96, "cząstek"}, {112, "cząstek"}, {124, "cząstki"}};
  for (const auto& p : przypadki) EXPECT_EQ(Czastek(p.n), p.slowo) << p.n;
}

class OpisTest : public ::testing::Test {
 protected:
  OpisTest() { program.Uruchom(); }
  // Built afresh on each call from the simulation and the run flag, so a test can change Sim()
  // directly and see the result without a tick or a view.
  OpisRysunku Opis() {
    return OpisRysunkuSymulacji(program.Sim(), program.OknoGlowne().IsRunning());
  }
  void Wybierz(Polecenie p, int k = 0) { program.OknoGlowne().Wybierz({p, k}); }

  // Declared ahead of program, whose initialiser uses both: members are built in declaration order
  // and destroyed in reverse.
  testing::RejestrWPamieci rejestr;
  testing::SystemTestowy system;
  Program program{rejestr, system, system, {}};
};

TEST_F(OpisTest, TellsThePresentationItsGasesThePistonAndTheRunState) {
  EXPECT_EQ(Opis().nazwa, "Cząstki gazu w pudle");
  // Start-up: presentation 5, with its movable piston at 300, 700 above the floor.
  EXPECT_EQ(Opis().opis,
            "Jeden gaz z rozproszeniami i ruchomym tłokiem. Gaz podstawowy: 128 cząstek. Tłok "
            "ruchomy na wysokości około 700 nad dnem pudła. Animacja zatrzymana.");
  // The animation was stopped until here; choosing a presentation also sets it running, which the
  // next text shows.
  Wybierz(Polecenie::mnuPrezentacja, 1);
  EXPECT_EQ(Opis().opis,
            "Ruchy Browna. Gaz podstawowy: 64 cząstki. Drugi gaz: 4 cząstki. Animacja trwa.");
  Wybierz(Polecenie::mnuUkrywanie);
  EXPECT_EQ(Opis().opis,
            "Ruchy Browna. Gaz podstawowy, ukryty: 64 cząstki. Drugi gaz: 4 "
            "cząstki. Animacja trwa.");
}

// The piston's height to the nearest ten, so that the description holds still while the
// piston trembles.
TEST_F(OpisTest, ThePistonsHeightToTheNearestTen) {
  // The height is 1000 minus the position, then rounded: 494.9 leaves 505.1 and reads 510, while
  // 495.1 leaves 504.9 and reads 500. Extreme values stop at a million either way, and NaN reads
  // as the upper limit.
  for (const auto& [polozenie, wysokosc] :
       {std::pair{100.0f, "900"},
        {494.9f, "510"},
        {495.1f, "500"},
        {1000.0f, "0"},
        // Far beyond the box, after a step that could not go on.
        {1e30f, "-1000000"},
        {-1e30f, "1000000"},
        {std::nanf(""), "1000000"}}) {
    program.Sim().PolozenieTloka = polozenie;
    // The words on both sides of the number are part of the search, so an expected "0" cannot
    // match the end of "500".
    EXPECT_NE(Opis().opis.find(std::string("około ") + wysokosc + " nad"), std::string::npos)
        << polozenie << ": " << Opis().opis;
  }
}

// A view that keeps the announcements and the descriptions it was given.
class Ogloszenia : public WidokProgramu {
 public:
  // An announcement is stored for every change set, even an empty one, but a description only when
  // the set carries one, so the size of opisy counts description updates.
  void Pokaz(const ZmianyOkien& z) override {
    ogloszenia.push_back(z.ogloszenie);
    if (z.glowne.opis) opisy.push_back(z.glowne.opis->opis);
  }
  void PokazKomunikat(const std::string&) override {}
  std::vector<std::string> ogloszenia, opisy;
};

TEST_F(OpisTest, EachCommandIsAnnouncedOnceAndNoTickIs) {
  Ogloszenia widok;
  program.UstawWidok(&widok);
  // The steps share one program and their order matters: Restart announces the start as well only
  // because the step before it stopped the animation.
  const struct {
    const char* nazwa;
    Zdarzenie zdarzenie;
    const char* ogloszenie;
  } kroki[] = {
      {"first change set", ZmianaRozmiaru{400, 300, 1}, ""},
      {"Start", Wybrano{{Polecenie::mnuStartStop}}, "Animacja uruchomiona."},
      {"a tick", TykniecieTimer1{}, ""},
      {"a presentation while running", Wybrano{{Polecenie::mnuPrezentacja, 3}},
       "Prezentacja: Jeden gaz w stałej objętości z rozproszeniami."},
      {"Stop", Wybrano{{Polecenie::mnuStartStop}}, "Animacja zatrzymana."},
      {"Restart while stopped", Wybrano{{Polecenie::mnuRestart}},
       "Prezentacja: Jeden gaz w stałej objętości z rozproszeniami. Animacja uruchomiona."},
      {"Restart while running", Wybrano{{Polecenie::mnuRestart}},
       "Prezentacja: Jeden gaz w stałej objętości z rozproszeniami."},
      {"a statistics refresh", TykniecieTimer2{}, ""},
      {"hiding the gas", Wybrano{{Polecenie::mnuUkrywanie}}, ""},
  };
  for (const auto& k : kroki) {
    program.Zglos(k.zdarzenie);
    EXPECT_EQ(widok.ogloszenia.back(), k.ogloszenie) << k.nazwa;
  }
  // The description changed with the hidden gas, and only when something it tells did.
  EXPECT_NE(widok.opisy.back().find("ukryty"), std::string::npos);
  const std::size_t opisy = widok.opisy.size();
  // The animation is still running after the restart, so these ticks reach a live simulation and
  // still must not send a new description.
  for (int i = 0; i < 5; ++i) program.Zglos(TykniecieTimer1{});
  EXPECT_EQ(widok.opisy.size(), opisy);
  // widok is local and dies before the fixture's program, so it is detached first.
  program.UstawWidok(nullptr);
}

TEST_F(OpisTest, AStepErrorIsAnnouncedWithTheStop) {
  Ogloszenia widok;
  program.UstawWidok(&widok);
  program.Zglos(Wybrano{{Polecenie::mnuStartStop}});
  program.Sim().PolozenieTloka = 1e30f;  // beyond a 16-bit position
  program.Zglos(TykniecieTimer1{});
  const std::string& o = widok.ogloszenia.back();
  // rfind from position 0 tests for a prefix, leaving the error's own wording open.
  EXPECT_EQ(o.rfind("Animacja zatrzymana. Symulacja została zatrzymana: ", 0), 0u) << o;
  program.Zglos(TykniecieTimer1{});  // no longer running: nothing more to say
  EXPECT_EQ(widok.ogloszenia.back(), "");
  program.UstawWidok(nullptr);
}

}  // namespace
}  // namespace kinemol

namespace kinemol {
namespace {

TEST(OpisWykresu, NamesTheQuantityItsLargestIntervalAndTheCountAxis) {
  TrescWykresu w;
  // Bar i is named from i+1 to i+2. The maximum 12 stands at indexes 2 and 4, and the first wins,
  // giving 3-4.
  w.slupki = {0, 3, 12, 5, 12, 1};
  w.os = {15, 5};
  EXPECT_EQ(OpisWykresu("prędkości cząstek", w),
            "Histogram: prędkości cząstek; najliczniejszy przedział 3-4: 12 cząstek. Oś pionowa: "
            "liczba cząstek od 0 do 15, co 5.");
  // Here the largest bar is the last one, whose interval has no upper end.
  w.slupki = {0, 1, 2};
  EXPECT_EQ(
      OpisWykresu("x", w).rfind("Histogram: x; najliczniejszy przedział 3- ...: 2 cząstki.", 0),
      0u);
  // All-zero bars and no bars at all read the same, and the axis is still described.
  for (const std::vector<double>& puste : {std::vector<double>{0, 0}, std::vector<double>{}}) {
    w.slupki = puste;
    EXPECT_EQ(OpisWykresu("x", w).rfind("Histogram: x; brak cząstek. Oś pionowa", 0), 0u);
  }
}

}  // namespace
}  // namespace kinemol
