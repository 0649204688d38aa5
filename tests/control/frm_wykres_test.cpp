#include "control/frm_wykres.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <set>

#include "control/program.h"
#include "control/uklad_okien.h"
#include "engine/symulacja.h"
#include "statistics/rozklad_teoretyczny.h"
#include "support/gaz_testowy.h"

namespace kinemol {
namespace {

using ::testing::Each;
using ::testing::EndsWith;
using ::testing::StartsWith;

// Defaults to a particle at rest at 500, 500, so a test names just the members it depends on, as
// in {.vx = 3}.
struct Czastka {
  float x = 500, y = 500, vx = 0, vy = 0;
};

// A gas of n particles with speeds spread as in equilibrium, at quantiles of the 2-D Maxwell
// distribution of σ, directions turning by the golden angle.
std::vector<Czastka> GazWRownowadze(int n, double sigma) {
  std::vector<Czastka> c;
  for (int i = 0; i < n; ++i) {
    // Midpoints keep u strictly between 0 and 1: with n = 200 it runs from 0.0025 to 0.9975. At u
    // = 1 the logarithm below would be infinite.
    const double u = (i + 0.5) / n;
    // Inverts the distribution function u = 1 - exp(-v² / 2σ²). For u = 0.5 and σ = 3 that gives v
    // = 3 * sqrt(1.386), about 3.53.
    const double v = sigma * std::sqrt(-2 * std::log(1 - u));
    const double kat = i * std::numbers::pi * (3 - std::sqrt(5.0));
    // Heights start above 100, where the fixture puts PolozenieTloka, and both coordinates spread
    // evenly because u does.
    c.push_back({static_cast<float>(1000 * u), static_cast<float>(100 + 900 * u),
                 static_cast<float>(v * std::cos(kat)), static_cast<float>(v * std::sin(kat))});
  }
  return c;
}

// The main window as the statistics window sees it, recording what it is told.
class GlowneOkno : public StanAnimacji {
 public:
  bool IsRunning() const override { return dziala; }
  void ZamknietoStatystyki() override {
    // Takes a snapshot at the moment of the call, so a test can tell that the window had already
    // stopped its timer and closed before it gave notice. Reading the window after Zamknij returns
    // could not show that order.
    ++zamknieto;
    if (okno) {
      timerWlaczonyPrzyZamknieciu = okno->CzyTimer2Wlaczony();
      otwartePrzyZamknieciu = okno->CzyOtwarte();
    }
  }

  bool dziala = false;
  int zamknieto = 0;
  const frmWykres* okno = nullptr;
  // Both flags start as true, so a test that expects false passes only if the callback really ran
  // and overwrote them.
  bool timerWlaczonyPrzyZamknieciu = true;
  bool otwartePrzyZamknieciu = true;
};

class FrmWykresTest : public ::testing::Test {
 protected:
  FrmWykresTest() {
    // A known starting quantity: loading refreshes with whatever symbol the simulation holds at
    // that moment.
    sim.UstawWielkoscNaHistogramie("V");
    sim.PolozenieTloka = 100;
    okno.setSeparatorDziesietny(',');
    glowne.okno = &okno;
  }

  // Gas 1 made of exactly these particles, numbered from 1.
  void Czastki(const std::vector<Czastka>& czastki) { testing::UstawGaz1(sim, czastki); }

  // Gives a reference to the live content, which changes with the next refresh. A test that
  // compares before and after has to take a copy first, as the ones with przed do.
  const TrescOknaStatystyk& T() const { return okno.Tresc(); }
  std::vector<std::string> Wiersze() const {
    std::vector<std::string> w;
    std::string t = T().text1;
    // Each pass takes the text up to the next line break and erases it together with the two break
    // characters. What remains has no break and is added after the loop, so "a\r\nb" gives two
    // rows and an empty text gives one empty row.
    for (std::size_t p; (p = t.find("\r\n")) != std::string::npos; t.erase(0, p + 2)) {
      w.push_back(t.substr(0, p));
    }
    w.push_back(t);
    return w;
  }
  const std::string& Skala(int i) const {
    return T().lblNaWykresie.at(static_cast<std::size_t>(i));
  }
  // What the theory expects of the histogram the window shows now.
  std::vector<double> Oczekiwane(const std::string& symbol) {
    // Works the line out apart from the window, with a new statistic on the same gas. The
    // statistic must be set for the symbol and its histogram taken before it is handed to the
    // theory.
    Statystyka st(sim.Czastki());
    st.Ustaw(sim.Gaz1, symbol);
    st.getHistogram(symbol);
    return RozkladTeoretyczny(sim.Czastki(), sim.PolozenieTloka, sim.Gaz1, st, symbol);
  }

  // The order of these members matters: the simulation is built from the queue, and the window
  // from the simulation and the main window, so each must come after what it needs. The window is
  // also destroyed first.
  KolejkaKomunikatow komunikaty;
  Symulacja sim{komunikaty};
  GlowneOkno glowne;
  frmWykres okno{sim, glowne};
};

TEST(HistogramJakoTekst, WritesEveryLineButTheLastWithItsSuccessor) {
  struct Przypadek {
    TabelaHistogramu h;
    std::string tekst;
  };
  // An interval without a value leaves the place after the colon blank rather than showing 0. The
  // last row has no successor and no space after its colon, which row checks elsewhere have to
  // allow for.
  const Przypadek przypadki[] = {
      {{}, ""},
      {{3}, "1- ...:3"},
      {{std::nullopt}, "1- ...:"},
      {{2, std::nullopt, 1}, "1-2: 2\r\n2-3: \r\n3- ...:1"},
      {{std::nullopt, 1000}, "1-2: \r\n2- ...:1000"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(HistogramJakoTekst(p.h), p.tekst);
}

// Before its first refresh, and again after it was closed, the window shows its controls'
// first captions; a refresh that fails leaves them there.
TEST_F(FrmWykresTest, IsCreatedHiddenWithItsFirstCaptions) {
  EXPECT_FALSE(okno.CzyWidoczne());
  EXPECT_FALSE(okno.CzyOtwarte());
  EXPECT_FALSE(okno.CzyTimer2Wlaczony());
  EXPECT_TRUE(okno.CzyTeoriaWidoczna());
  EXPECT_TRUE(okno.List1().empty());
  // The whole structure is compared, so every field not set here must still have its default
  // value.
  TrescOknaStatystyk pierwsze;
  pierwsze.tytul = "Wykres";
  pierwsze.lblNaWykresie = {"min. indeks", "śr. indeks", "maks. indeks"};
  pierwsze.lblLiczbaCzastek = "Liczba cząstek";
  pierwsze.lblSrednia = "Średnia";
  pierwsze.lblMaksimum = "Maksimum";
  pierwsze.lblOdchylenieStand = "Odchylenie standard";
  pierwsze.lblMinimum = "Minimum:";
  pierwsze.lblSzerokoscPrzedzialu = "Szerokość przedziału";
  pierwsze.lblSumaKwadratow = "Średnia kwadratowa:";
  pierwsze.text1 = "Histogram";
  EXPECT_EQ(T(), pierwsze);

  // The gas claims particles the arrays do not hold: the first refresh fails.
  sim.UstawLiczbeCzastek(2);
  sim.Gaz1.Ustaw(1, 0, 1, 50, 1, true);
  // The failed refresh does not keep the window from being shown; it just leaves the first
  // captions in place.
  okno.Pokaz();
  EXPECT_TRUE(okno.CzyWidoczne());
  pierwsze.tytul = "Wykres";
  EXPECT_EQ(T().lblSrednia, "Średnia");
  EXPECT_EQ(T().lblSumaKwadratow, "Średnia kwadratowa:");
  EXPECT_EQ(T().text1, "Histogram");

  Czastki({{.vx = 1}});
  // One good refresh replaces the captions, so the comparison after closing proves that they were
  // put back.
  okno.Timer2_Timer();
  okno.Zamknij();
  EXPECT_EQ(T(), pierwsze);
}

TEST_F(FrmWykresTest, LoadingRefreshesBeforeTheListIsFilledThenSelectsSpeed) {
  Czastki({{.vx = 3}, {.vy = 4}, {.vx = 3, .vy = 4}});
  okno.Pokaz();

  EXPECT_TRUE(okno.CzyOtwarte());
  EXPECT_TRUE(okno.CzyWidoczne());
  EXPECT_TRUE(okno.CzyTimer2Wlaczony());
  EXPECT_EQ(okno.Zaladowania(), 1u);
  // The two spaces mark the gap where the quantity's name belongs: the list was still empty when
  // this title was written.
  EXPECT_EQ(T().tytul, "Histogram -  gazu podstawowego");
  // A new statistic has no interval width yet.
  EXPECT_EQ(Skala(0), "0");
  EXPECT_EQ(Skala(1), "0");
  EXPECT_EQ(Skala(2), "0");
  ASSERT_EQ(okno.List1().size(), 5u);
  EXPECT_EQ(okno.List1()[0], "prędkości cząstek");
  EXPECT_EQ(okno.List1()[1], "prędkości X-owe cząstek");
  EXPECT_EQ(okno.List1()[2], "prędkości Y-owe cząstek");
  EXPECT_EQ(okno.List1()[3], "położenia X-owe cząstek");
  EXPECT_EQ(okno.List1()[4], "położenia Y-owe cząstek");
  EXPECT_EQ(okno.List1Wybrany(), 0);
  EXPECT_EQ(sim.WielkoscNaHistogramie(), "V");

  // The list now has its first entry selected, so this second refresh can name the quantity, and
  // the scale gets its real end of 30 with 15 in the middle.
  okno.Timer2_Timer();
  EXPECT_EQ(T().tytul, "Histogram - prędkości cząstek gazu podstawowego");
  EXPECT_EQ(Skala(0), "0");
  EXPECT_EQ(Skala(1), "15");
  EXPECT_EQ(Skala(2), "30");
}

TEST_F(FrmWykresTest, LoadingShowsTheQuantityHeldBeforeThenSpeed) {
  Czastki({{.x = 0}, {.x = 1000}});
  sim.UstawWielkoscNaHistogramie("X");
  okno.Pokaz();
  // Twenty-one rows show that the loading refresh used X, since speed has 30. Selecting the first
  // list entry afterwards is what turns the simulation's symbol into V.
  EXPECT_EQ(Wiersze().size(), 21u);
  EXPECT_EQ(Wiersze().back(), "21- ...:1");
  EXPECT_EQ(sim.WielkoscNaHistogramie(), "V");
}

TEST_F(FrmWykresTest, TextBoxCountsOneMovingParticleAmongResting) {
  std::vector<Czastka> czastki(500);
  czastki[137].vx = 2;
  Czastki(czastki);
  okno.Pokaz();

  const std::vector<std::string> wiersze = Wiersze();
  ASSERT_EQ(wiersze.size(), 30u);
  EXPECT_EQ(wiersze[0], "1-2: 499");
  EXPECT_EQ(wiersze[1], "2-3: ");
  EXPECT_EQ(wiersze[2], "3-4: 1");
  // Covers the rows numbered 4 to 29. The 30th is checked apart because the last row ends in a
  // bare colon.
  for (int i = 3; i < 29; ++i)
    EXPECT_THAT(wiersze[static_cast<std::size_t>(i)], EndsWith(": ")) << i;
  EXPECT_EQ(wiersze[29], "30- ...:");

  const std::vector<double>& slupki = T().wykres.slupki;
  ASSERT_EQ(slupki.size(), 30u);
  EXPECT_EQ(slupki[0], 499);
  EXPECT_EQ(slupki[2], 1);
  // The same interval that is blank in the text is a bar of height 0 in the chart, so the chart
  // keeps one bar per interval.
  EXPECT_EQ(slupki[1], 0);
  EXPECT_EQ(T().lblLiczbaCzastek, "Liczba cząstek: 500");
}

TEST_F(FrmWykresTest, VelocityHistogramIsSymmetricAboutZero) {
  Czastki({{.vx = -7}, {.vx = 2}, {.vx = 7}});
  okno.Pokaz();
  // The quantity is passed in directly, so this refresh does not depend on the list, where speed
  // is still selected.
  okno.Aktualizacja(sim.Gaz1, "Vx");

  EXPECT_EQ(Skala(0), "-7");
  EXPECT_EQ(Skala(1), "0");
  EXPECT_EQ(Skala(2), "7");
  // 14 / 30 rounds to a width of 0.
  EXPECT_EQ(T().lblSzerokoscPrzedzialu, "Szer. przedziału: 0");
  EXPECT_EQ(T().lblMaksimum, "Maksimum: 7");
  EXPECT_EQ(T().lblMinimum, "Minimum: -7");
  EXPECT_EQ(T().wykres.slupki.size(), 30u);
}

TEST_F(FrmWykresTest, PositionHistogramHasTwentyOneIntervals) {
  // The second particle fixes how positions are grouped: 26 / 50 = 0.52 counts in interval 2, so
  // the intervals are centred on multiples of 50. The first and last are centred on 0 and 1000,
  // which makes 21 of them rather than 20.
  Czastki({{.x = 0}, {.x = 26}, {.x = 500}, {.x = 1000}});
  okno.Pokaz();
  okno.Aktualizacja(sim.Gaz1, "X");

  const std::vector<std::string> wiersze = Wiersze();
  ASSERT_EQ(wiersze.size(), 21u);
  EXPECT_EQ(wiersze[0], "1-2: 1");
  EXPECT_EQ(wiersze[1], "2-3: 1");
  EXPECT_EQ(wiersze[10], "11-12: 1");
  EXPECT_EQ(wiersze[20], "21- ...:1");
  EXPECT_EQ(T().wykres.slupki.size(), 21u);
  EXPECT_EQ(T().lblSzerokoscPrzedzialu, "Szer. przedziału: 50");
  EXPECT_EQ(Skala(0), "0");
  EXPECT_EQ(Skala(1), "500");
  EXPECT_EQ(Skala(2), "1000");
}

// The figure labels, cut to significant digits and written with the decimal comma.
TEST_F(FrmWykresTest, FigureLabelsReadAsTheUserExpects) {
  struct Przypadek {
    const char* nazwa;
    std::vector<Czastka> czastki;
    std::string wielkosc;
    // A pointer to a member lets each row name the one label it checks.
    std::string TrescOknaStatystyk::*etykieta;
    std::string tekst;
  };
  // Digits are cut downwards, not rounded. The speeds 3, 4 and 5 have a mean square of 50 / 3 =
  // 16.67, shown as 16,6, and a deviation of sqrt(16.67 - 16) = 0.816, shown as 0,81. Downwards
  // also means away from zero for a negative mean, so -0.01234 becomes -0,0124.
  const std::vector<Przypadek> przypadki = {
      {"mean cut away from zero",
       {{.vx = -0.01234f}},
       "Vx",
       &TrescOknaStatystyk::lblSrednia,
       "Średnia: -0,0124"},
      {"tiny mean in exponent form",
       {{.vx = 0.00001234f}},
       "Vx",
       &TrescOknaStatystyk::lblSrednia,
       "Średnia: 1,23E-05"},
      {"large mean to three digits",
       {{.vx = 1234.5f}},
       "Vx",
       &TrescOknaStatystyk::lblSrednia,
       "Średnia: 1230"},
      {"deviation to two digits",
       {{.vx = 3}, {.vy = 4}, {.vx = 3, .vy = 4}},
       "V",
       &TrescOknaStatystyk::lblOdchylenieStand,
       "Odchylenie stand.: 0,81"},
      {"mean of the squares",
       {{.vx = 3}, {.vy = 4}, {.vx = 3, .vy = 4}},
       "V",
       &TrescOknaStatystyk::lblSumaKwadratow,
       "Średnia kwadratów: 16,6"},
      {"whole count",
       {{.vx = 3}, {.vy = 4}, {.vx = 3, .vy = 4}},
       "V",
       &TrescOknaStatystyk::lblLiczbaCzastek,
       "Liczba cząstek: 3"},
  };
  for (const auto& p : przypadki) {
    Czastki(p.czastki);
    okno.Aktualizacja(sim.Gaz1, p.wielkosc);
    EXPECT_EQ(T().*p.etykieta, p.tekst) << p.nazwa;
  }
  // The separator shows in the labels at the refresh that follows. The gas is still the one from
  // the last row, with deviation 0.81.
  okno.setSeparatorDziesietny('.');
  okno.Aktualizacja(sim.Gaz1, "V");
  EXPECT_EQ(T().lblOdchylenieStand, "Odchylenie stand.: 0.81");
}

TEST_F(FrmWykresTest, AGasWithNoParticlesReadsZeroEverywhere) {
  Czastki({});
  okno.Pokaz();
  // With no particles a mean would be 0 / 0, so each figure is searched for the text of a value
  // that is not finite.
  for (const std::string* s :
       {&T().lblLiczbaCzastek, &T().lblSrednia, &T().lblMaksimum, &T().lblOdchylenieStand,
        &T().lblMinimum, &T().lblSzerokoscPrzedzialu, &T().lblSumaKwadratow}) {
    EXPECT_THAT(*s, ::testing::Not(::testing::HasSubstr("nan"))) << *s;
    EXPECT_THAT(*s, ::testing::Not(::testing::HasSubstr("inf"))) << *s;
  }
  EXPECT_EQ(T().lblLiczbaCzastek, "Liczba cząstek: 0");
  EXPECT_EQ(T().lblSumaKwadratow, "Średnia kwadratów: 0");
  EXPECT_THAT(T().wykres.slupki, Each(0.0));
  EXPECT_THAT(T().wykres.teoria, Each(0.0));
  // The description ends after the name: without particles there is no difference between
  // distributions to report.
  EXPECT_EQ(T().wykres.opisTeorii, "Teoria: rozkład Maxwella 2D");
}

TEST_F(FrmWykresTest, AFailedRefreshLeavesTheWindowAsItWas) {
  Czastki({{.vx = 2}, {.vx = 2}});
  okno.Pokaz();
  // A copy, needed because T() would show any partial change on both sides of the comparison.
  const TrescOknaStatystyk przed = T();
  const unsigned wersja = okno.Wersja();

  // The gas claims particles the arrays do not hold.
  sim.Gaz1.Ustaw(1, 0, 1, 50, 1, true);
  // All or nothing: a refresh that throws must change neither the content nor the version number.
  EXPECT_THROW(okno.Aktualizacja(sim.Gaz1, "V"), std::out_of_range);
  EXPECT_EQ(T(), przed);
  EXPECT_EQ(okno.Wersja(), wersja);

  // The tick swallows it and still follows the run state.
  glowne.dziala = false;
  EXPECT_NO_THROW(okno.Timer2_Timer());
  EXPECT_EQ(T(), przed);
  EXPECT_FALSE(okno.CzyTimer2Wlaczony());
}

TEST_F(FrmWykresTest, ChoosingWhileStoppedWaitsForADoubleClick) {
  Czastki({{.x = 100, .vx = 1}, {.x = 900, .vx = 2}});
  okno.Pokaz();
  okno.TykniecieTimer2();  // the animation is stopped: one refresh, then the timer goes off
  ASSERT_FALSE(okno.CzyTimer2Wlaczony());
  const TrescOknaStatystyk przed = T();

  okno.List1_Click(3);
  // The choice reaches the simulation at once, while the picture waits for the next refresh.
  EXPECT_EQ(sim.WielkoscNaHistogramie(), "X");
  EXPECT_EQ(okno.PobierzZListyWielkoscNaHistogramie(), "X");
  EXPECT_EQ(T(), przed);
  EXPECT_FALSE(okno.CzyTimer2Wlaczony());
  okno.TykniecieTimer2();  // a late tick of a timer that is off
  EXPECT_EQ(T(), przed);

  // The double click turns the timer on even though the animation is stopped. The next tick
  // refreshes once and, finding nothing running, turns it off again.
  okno.Form_DblClick();
  EXPECT_TRUE(okno.CzyTimer2Wlaczony());
  okno.TykniecieTimer2();
  EXPECT_EQ(Wiersze().size(), 21u);
  EXPECT_EQ(T().tytul, "Histogram - położenia X-owe cząstek gazu podstawowego");
  EXPECT_FALSE(okno.CzyTimer2Wlaczony());
}

TEST_F(FrmWykresTest, TheListNamesEachQuantityBySymbol) {
  okno.Pokaz();
  const char* const symbole[] = {"V", "Vx", "Vy", "X", "Y"};
  for (int i = 0; i < 5; ++i) {
    okno.List1_Click(i);
    EXPECT_EQ(okno.PobierzZListyWielkoscNaHistogramie(), symbole[i]);
    EXPECT_EQ(sim.WielkoscNaHistogramie(), symbole[i]);
  }
  // An index outside 0 to 4 clears the selection to -1, and the symbol read from the list is then
  // empty.
  for (int brak : {-1, 5, 99}) {
    okno.List1_Click(brak);
    EXPECT_EQ(okno.List1Wybrany(), -1) << brak;
    EXPECT_EQ(okno.PobierzZListyWielkoscNaHistogramie(), "") << brak;
  }
}

TEST_F(FrmWykresTest, AHiddenWindowIsNotRefreshedButFollowsTheRunState) {
  Czastki({{.vx = 1}});
  glowne.dziala = true;
  okno.Pokaz();
  okno.Ukryj();
  EXPECT_TRUE(okno.CzyOtwarte());
  const TrescOknaStatystyk przed = T();
  const unsigned odmalowania = okno.Odmalowania();

  // Particles are numbered from 1. Changing the speed makes a refresh visible, so unchanged
  // content proves that the hidden window skipped it.
  sim.PredkoscX[1] = 5;
  okno.Timer2_Timer();
  EXPECT_EQ(T(), przed);
  EXPECT_EQ(okno.Odmalowania(), odmalowania);
  EXPECT_FALSE(okno.CzyWidoczne());
  EXPECT_TRUE(okno.CzyTimer2Wlaczony());

  glowne.dziala = false;
  okno.Timer2_Timer();
  EXPECT_FALSE(okno.CzyTimer2Wlaczony());
  EXPECT_EQ(T(), przed);
}

TEST_F(FrmWykresTest, RestoredWhileTheAnimationRunsRefreshesAgain) {
  Czastki({{.vx = 1}});
  okno.Pokaz();
  okno.ZmianaStanuOkna(false);
  okno.UstawTimer2(false);  // what the main window does for a minimised window
  EXPECT_FALSE(okno.CzyStanNormalny());
  okno.ZmianaStanuOkna(true);
  EXPECT_FALSE(okno.CzyTimer2Wlaczony());  // stopped: nothing to refresh

  // The same minimise and restore as above, now with the animation running, which is the one
  // difference that brings the timer back.
  glowne.dziala = true;
  okno.ZmianaStanuOkna(false);
  okno.UstawTimer2(false);
  okno.ZmianaStanuOkna(true);
  EXPECT_TRUE(okno.CzyStanNormalny());
  EXPECT_TRUE(okno.CzyTimer2Wlaczony());

  // A hidden window restored by the window system does not start refreshing.
  okno.Ukryj();
  okno.UstawTimer2(false);
  okno.ZmianaStanuOkna(true);
  EXPECT_FALSE(okno.CzyTimer2Wlaczony());
}

TEST_F(FrmWykresTest, TimerFollowsTheAnimationState) {
  // Goes through both changes, on to off and off to on. The window has not been opened here, so
  // the timer follows the run state even then.
  for (const bool dziala : {true, false, true}) {
    glowne.dziala = dziala;
    okno.ZmianaStanuAnimacji();
    EXPECT_EQ(okno.CzyTimer2Wlaczony(), dziala);
  }
}

TEST_F(FrmWykresTest, ClosingUnloadsAndReopeningLoadsAgain) {
  Czastki({{.vx = 1}, {.vy = 1}});
  glowne.dziala = true;
  okno.Pokaz();
  okno.Timer2_Timer();
  okno.List1_Click(2);  // "Vy", kept across the close

  okno.Zamknij();  // the close box
  EXPECT_EQ(glowne.zamknieto, 1);
  // These two were recorded inside the callback, so the timer was off and the window closed before
  // the main window heard of it.
  EXPECT_FALSE(glowne.timerWlaczonyPrzyZamknieciu);
  EXPECT_FALSE(glowne.otwartePrzyZamknieciu);
  EXPECT_FALSE(okno.CzyOtwarte());
  EXPECT_FALSE(okno.CzyWidoczne());
  EXPECT_TRUE(okno.List1().empty());
  EXPECT_EQ(sim.WielkoscNaHistogramie(), "Vy");

  // Closing what is not open tells the main window nothing.
  okno.Zamknij();
  EXPECT_EQ(glowne.zamknieto, 1);

  okno.Pokaz();
  EXPECT_TRUE(okno.CzyOtwarte());
  EXPECT_TRUE(okno.CzyTimer2Wlaczony());
  EXPECT_EQ(okno.List1().size(), 5u);
  EXPECT_EQ(okno.Zaladowania(), 2u);
  EXPECT_EQ(T().tytul, "Histogram -  gazu podstawowego");
  // The statistic lives on: its speed width of the earlier refreshes is not reset.
  EXPECT_EQ(T().lblSzerokoscPrzedzialu, "Szer. przedziału: 0");
  // Loading selects the first list entry again, so the "Vy" that outlived the close is replaced by
  // speed.
  EXPECT_EQ(sim.WielkoscNaHistogramie(), "V");
}

TEST_F(FrmWykresTest, RefreshingAClosedWindowLoadsIt) {
  Czastki({{.x = 10}});
  // Loading itself ends with speed selected, yet the requested X must be what is shown, hence the
  // 21 rows below.
  okno.Aktualizacja(sim.Gaz1, "X");
  EXPECT_TRUE(okno.CzyOtwarte());
  EXPECT_TRUE(okno.CzyWidoczne());
  EXPECT_EQ(okno.List1().size(), 5u);
  EXPECT_EQ(Wiersze().size(), 21u);
  okno.Zamknij();
  EXPECT_EQ(glowne.zamknieto, 1);
}

TEST_F(FrmWykresTest, ShowingAnOpenWindowKeepsItsState) {
  Czastki({{.vx = 1}});
  okno.Pokaz();
  okno.List1_Click(3);
  okno.Ukryj();
  okno.Pokaz();
  EXPECT_TRUE(okno.CzyWidoczne());
  EXPECT_EQ(okno.List1().size(), 5u);
  EXPECT_EQ(okno.List1Wybrany(), 3);
  // Hiding does not unload: a second load would have filled the list again and moved the selection
  // from 3 back to 0.
  EXPECT_EQ(okno.Zaladowania(), 1u);
}

// ---------------------------------------------------------------------------------------------
// The theory over the chart

TEST_F(FrmWykresTest, TheLineFollowsEveryRefresh) {
  Czastki(GazWRownowadze(200, 3));
  okno.Pokaz();
  const std::vector<double> przedtem = T().wykres.teoria;
  // Compared exactly, without a tolerance, since both sides come from the same computation on the
  // same gas.
  EXPECT_EQ(przedtem, Oczekiwane("V"));
  EXPECT_EQ(przedtem.size(), 30u);
  EXPECT_THAT(T().wykres.opisTeorii,
              StartsWith("Teoria: rozkład Maxwella 2D; największa różnica dystrybuant: "));

  Czastki(GazWRownowadze(300, 5));  // a hotter gas: the expected counts spread to higher speeds
  okno.Aktualizacja(sim.Gaz1, "V");
  EXPECT_NE(T().wykres.teoria, przedtem);
  EXPECT_EQ(T().wykres.teoria, Oczekiwane("V"));

  for (const char* symbol : {"Vx", "Vy", "X", "Y"}) {
    SCOPED_TRACE(symbol);
    okno.Aktualizacja(sim.Gaz1, symbol);
    EXPECT_EQ(T().wykres.teoria, Oczekiwane(symbol));
    // The line needs one expected count per bar, 30 for the velocities and 21 for the positions.
    EXPECT_EQ(T().wykres.teoria.size(), T().wykres.slupki.size());
  }
  EXPECT_THAT(T().wykres.opisTeorii, StartsWith("Teoria: rozkład jednostajny"));
  // Hidden, it still follows, so that showing it again shows the latest refresh.
  okno.UstawWidocznoscTeorii(false);
  okno.Aktualizacja(sim.Gaz1, "Vx");
  EXPECT_EQ(T().wykres.teoria, Oczekiwane("Vx"));
  EXPECT_FALSE(okno.CzyTeoriaWidoczna());
}

// The count axis holds the line while it is shown, so the line never leaves the chart, and the
// bars alone when it is not.
TEST_F(FrmWykresTest, TheCountAxisHoldsTheLineWhileItIsShown) {
  Main(sim);  // presentation 5 at its start: every particle flies at the same speed
  okno.Pokaz();
  sim.UstawPrezentacje(*sim.Prezentacje.Item(3));
  okno.Aktualizacja(sim.Gaz1, "Vy");
  const TrescWykresu& w = T().wykres;
  const double najwyzszySlupek = *std::max_element(w.slupki.begin(), w.slupki.end());
  const double najwyzszaTeoria = *std::max_element(w.teoria.begin(), w.teoria.end());
  ASSERT_GT(najwyzszaTeoria, najwyzszySlupek);  // the line would rise above the bars' axis
  EXPECT_GE(w.os.gora, najwyzszaTeoria);
  const PodzialkaOsi zLinia = w.os;

  const unsigned wersja = okno.Wersja();
  // The chart's description tells the axis it has.
  auto opisOsi = [this] {
    const PodzialkaOsi& os = T().wykres.os;
    return "od 0 do " + std::to_string(std::lround(os.gora)) + ", co " +
           std::to_string(std::lround(os.krok)) + ".";
  };
  EXPECT_THAT(T().wykres.opis, ::testing::EndsWith(opisOsi()));
  okno.UstawWidocznoscTeorii(false);
  EXPECT_GT(okno.Wersja(), wersja);
  EXPECT_EQ(T().wykres.os, PodzialkaLicznosci(najwyzszySlupek));
  EXPECT_LT(T().wykres.os.gora, zLinia.gora);
  EXPECT_THAT(T().wykres.opis, ::testing::EndsWith(opisOsi()));
  okno.UstawWidocznoscTeorii(true);
  EXPECT_EQ(T().wykres.os, zLinia);
  EXPECT_THAT(T().wykres.opis, ::testing::EndsWith(opisOsi()));
}

// A gas whose theory cannot be computed still gets its histogram and figures; the theory's row
// says why there is no line.
TEST_F(FrmWykresTest, ATheoryThatCannotBeComputedLeavesTheRefreshWhole) {
  // The square of 2e19 is 4e38, beyond the largest float of about 3.4e38. The histogram shows Vx,
  // whose values are just 1 and -1, so the bars and figures are unaffected by it.
  Czastki({{.vx = 1, .vy = 2e19f}, {.vx = -1}});
  okno.Pokaz();
  ASSERT_NO_THROW(okno.Aktualizacja(sim.Gaz1, "Vx"));
  EXPECT_EQ(T().lblLiczbaCzastek, "Liczba cząstek: 2");
  EXPECT_EQ(T().lblMaksimum, "Maksimum: 1");
  EXPECT_EQ(T().wykres.slupki.size(), 30u);
  EXPECT_TRUE(T().wykres.teoria.empty());
  EXPECT_THAT(T().wykres.opisTeorii, StartsWith("Teoria: rozkład normalny nie do wyznaczenia"));
  EXPECT_THAT(T().wykres.opisTeorii, ::testing::HasSubstr("przepełnienie"));
  // With no line to hold, the axis is fitted to the highest bar, which is 1.
  EXPECT_EQ(T().wykres.os, PodzialkaLicznosci(1));
}

TEST(OpisZgodnosci, GivesTheDifferenceAsAPercentageOfTheParticles) {
  struct Przypadek {
    const char* nazwa;
    std::optional<double> roznica;
    char separator;
    const char* opis;
  };
  // The fraction becomes a percentage with trailing zeros dropped: 0.0449 reads 4,5% and 0.1 reads
  // 10%. Without a difference the name stands alone, and an empty name gives an empty text even
  // when a difference is passed.
  const Przypadek przypadki[] = {
      {"rozkład Maxwella 2D", 0.0449, ',',
       "Teoria: rozkład Maxwella 2D; największa różnica dystrybuant: 4,5% cząstek"},
      {"rozkład normalny", 0.1, '.',
       "Teoria: rozkład normalny; największa różnica dystrybuant: 10% cząstek"},
      {"rozkład normalny", 0.0, ',',
       "Teoria: rozkład normalny; największa różnica dystrybuant: 0% cząstek"},
      {"rozkład jednostajny", std::nullopt, ',', "Teoria: rozkład jednostajny"},
      {"", 0.5, ',', ""},
  };
  for (const Przypadek& p : przypadki) {
    EXPECT_EQ(OpisZgodnosci(p.nazwa, p.roznica, p.separator), p.opis);
  }
}

// The count axis: round steps, 0 and a top above the highest count, never more than five steps.
TEST(PodzialkaLicznosci, RoundStepsFromZeroToAboveTheHighestCount) {
  struct Przypadek {
    double najwyzszy;
    PodzialkaOsi podzialka;
  };
  // Each expected pair is the top, then the step. The rows fit a step that is the smallest 1, 2 or
  // 5 times a power of ten not below a quarter of the count, and at least 1: 499 / 4 = 124.75
  // gives 200, and the first multiple above 499 is 600. A count equal to a multiple goes one step
  // further, so 1000 gets 1500. Negative and non-finite counts get the axis of an empty chart.
  const Przypadek przypadki[] = {
      {0, {5, 1}},
      {1, {5, 1}},
      {4, {5, 1}},
      {5, {6, 2}},
      {40, {50, 10}},
      {64, {80, 20}},
      {135, {150, 50}},
      {499, {600, 200}},
      {1000, {1500, 500}},
      {-3, {5, 1}},
      {std::numeric_limits<double>::infinity(), {5, 1}},
      {std::numeric_limits<double>::quiet_NaN(), {5, 1}},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(PodzialkaLicznosci(p.najwyzszy), p.podzialka) << p.najwyzszy;
  }
  for (int n = 0; n <= 3000; ++n) {
    const PodzialkaOsi p = PodzialkaLicznosci(n);
    const double kroki = p.gora / p.krok;
    // Strictly above, so that even the highest bar stays short of the top of the axis.
    EXPECT_GT(p.gora, n) << n;
    EXPECT_EQ(kroki, std::round(kroki)) << n;
    EXPECT_LE(kroki, 5) << n;
    // Strips the power of ten from the step to leave its leading digit: a step of 200 has the
    // power 100 and so the multiplier 2.
    const double potega = std::pow(10, std::floor(std::log10(p.krok)));
    const double mnoznik = p.krok / potega;
    EXPECT_TRUE(mnoznik == 1 || mnoznik == 2 || mnoznik == 5) << n << ": " << p.krok;
  }
}

// Where the window opens: its designed place, or right of a main window that reaches over it.
TEST(MiejsceOknaStatystyk, OpensRightOfAMainWindowThatCoversItsPlace) {
  constexpr double kDpi = 96;  // the designed place is (434, 242)
  // Rectangles are x, y, width, height. The designed main window ends at 36 + 407 = 443, past 434,
  // so the place moves to 443 + 8 = 451; the wide one gives 936 + 8 = 944. The narrow one ends at
  // 336, and the one above ends at row 210, before 242, so neither moves it.
  const struct {
    const char* nazwa;
    ProstokatPikseli glowne;
    PunktPikseli miejsce;
  } przypadki[] = {
      {"the designed main window", {36, 89, 407, 312}, {451, 242}},
      {"a narrow main window", {36, 89, 300, 312}, {434, 242}},
      {"a main window above the place", {36, 10, 600, 200}, {434, 242}},
      {"a wide main window", {36, 89, 900, 600}, {944, 242}},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(MiejsceOknaStatystyk(p.glowne, 490, 420, kDpi), p.miejsce) << p.nazwa;
    // Apart from the exact place, the window at its full size of 490 by 420 must not overlap the
    // main window.
    const ProstokatPikseli okno{p.miejsce.x, p.miejsce.y, 490, 420};
    EXPECT_FALSE(okno.Przecina(p.glowne)) << p.nazwa;
  }
}

// On a known screen the window opens wholly on it, beside the main window where there is room.
TEST(MiejsceOknaStatystyk, OpensInsideTheScreenBesideTheMainWindowWhereThereIsRoom) {
  constexpr double kDpi = 96;
  constexpr ProstokatPikseli kGlowne{36, 89, 407, 312};
  const struct {
    const char* nazwa;
    ProstokatPikseli glowne, ekran;
    PunktPikseli miejsce;
    bool obok;  // whether it leaves the main window free
  } przypadki[] = {
      {"1400x900", kGlowne, {0, 0, 1400, 900}, {451, 242}, true},
      {"1024x768", kGlowne, {0, 0, 1024, 768}, {451, 242}, true},
      {"main window on the right: below it",
       {600, 89, 407, 312},
       {0, 0, 1400, 900},
       {600, 409},
       true},
      {"1400x900 at 200 %: no room, inside", kGlowne, {0, 0, 700, 450}, {210, 30}, false},
      {"a wide main window: the designed place, inside",
       {36, 89, 900, 600},
       {0, 0, 1024, 768},
       {434, 242},
       false},
      {"a screen not at the origin", kGlowne, {1400, 0, 1024, 768}, {1400, 242}, true},
  };
  for (const auto& p : przypadki) {
    const PunktPikseli m = MiejsceOknaStatystyk(p.glowne, 490, 420, kDpi, p.ekran);
    EXPECT_EQ(m, p.miejsce) << p.nazwa;
    const ProstokatPikseli okno{m.x, m.y, 490, 420};
    EXPECT_TRUE(p.ekran.Zawiera(okno)) << p.nazwa;
    EXPECT_EQ(!okno.Przecina(p.glowne), p.obok) << p.nazwa;
  }
}

}  // namespace
}  // namespace kinemol

namespace kinemol {
namespace {

// The label table that both front-ends make their labels from: each name has its designed place
// and reads the text of the same name, and every label of the content is in it once.
TEST(EtykietyOknaStatystyk, EachNameHasItsPlaceAndItsOwnText) {
  TrescOknaStatystyk t;
  t.lblNaWykresie = {"LblNaWykresie0", "LblNaWykresie1", "LblNaWykresie2"};
  t.lblLiczbaCzastek = "LblLiczbaCzastek";
  t.lblSrednia = "LblSrednia";
  t.lblMaksimum = "LblMaksimum";
  t.lblOdchylenieStand = "LblOdchylenieStand";
  t.lblMinimum = "LblMinimum";
  t.lblSzerokoscPrzedzialu = "LblSzerokoscPrzedzialu";
  t.lblSumaKwadratow = "LblSumaKwadratow";
  std::set<std::string> nazwy;
  for (const EtykietaOknaStatystyk& e : kEtykietyOknaStatystyk) {
    EXPECT_NO_THROW(Kontrolka(kKontrolkiOknaStatystyk, e.nazwa)) << e.nazwa;
    EXPECT_EQ(e.tekst(t), e.nazwa);
    nazwy.insert(e.nazwa);
  }
  EXPECT_EQ(nazwy.size(), 10u);
}

}  // namespace
}  // namespace kinemol
