/*
 * Checks the theoretical line and its caption on the histogram window, from the first showing to
 * the text of the fit figure. The fixture holds a real simulation and a window built on it; a test
 * fills gas 1 through Czastki, then refreshes the window with Pokaz or Aktualizacja. Only after
 * such a refresh does it read the line, because Oczekiwane works out its expected heights from the
 * simulation's present state. Other tests check that bars and labels stay as they are when the
 * line is switched off, and where the caption lies. The last test calls OpisZgodnosci directly and
 * needs no window.
 */
#include "ui/rozklad_na_wykresie.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QValueAxis>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/symulacja.h"
#include "statistics/rozklad_teoretyczny.h"
#include "support/gaz_testowy.h"
#include "support/recording_sink.h"
#include "ui/frm_wykres.h"
#include "ui/twipy.h"
#include "ui/wykres_slupkowy.h"

namespace kinemol::ui {
namespace {

// The defaults put a particle at (500, 500) at rest, so a test need name only the fields it cares
// about.
struct Czastka {
  float x = 500, y = 500, vx = 0, vy = 0;
};

class StojacaAnimacja : public StanAnimacji {
 public:
  bool IsRunning() const override { return false; }
  void ZamknietoStatystyki() override {}
};

// A gas of n particles with speeds spread as in equilibrium, at quantiles of the 2-D Maxwell
// distribution of σ, directions turning by the golden angle.
std::vector<Czastka> Gaz(int n, double sigma) {
  std::vector<Czastka> c;
  for (int i = 0; i < n; ++i) {
    // The half step keeps u strictly between 0 and 1, so the logarithm below is finite for every
    // particle. With n = 200, u runs from 0.0025 to 0.9975.
    const double u = (i + 0.5) / n;
    // This inverts the distribution 1 − exp(−v²/2σ²). For n = 200 and σ = 3 the slowest particle
    // gets about 0.21 and the fastest about 10.4.
    const double v = sigma * std::sqrt(-2 * std::log(1 - u));
    const double kat = i * std::numbers::pi * (3 - std::sqrt(5.0));
    // Positions grow evenly with u, x over 0 to 1000 and y over 100 to 1000, so y starts at the
    // piston position of 100 that the fixture sets.
    c.push_back({float(1000 * u), float(100 + 900 * u), float(v * std::cos(kat)),
                 float(v * std::sin(kat))});
  }
  return c;
}

class RozkladNaWykresieTest : public ::testing::Test {
 protected:
  RozkladNaWykresieTest() {
    // Chosen before the first Pokaz, which takes no symbol; the tests then compare the first line
    // with Oczekiwane("V").
    sim.UstawWielkoscNaHistogramie("V");
    sim.PolozenieTloka = 100;
    okno = std::make_unique<frmWykres>(sim, glowne);
    okno->setSeparatorDziesietny(',');
  }

  void Czastki(const std::vector<Czastka>& czastki) { testing::UstawGaz1(sim, czastki); }

  // The line's heights, one per interval.
  std::vector<double> Linia() const {
    std::vector<double> y;
    for (const QPointF& p : okno->Rozklad()->Linia()->points()) y.push_back(p.y());
    return y;
  }

  // What the theory expects of the histogram the window shows now.
  std::vector<double> Oczekiwane(const std::string& symbol) {
    // A Statystyka of its own keeps the expected values independent of the window's. It must be
    // set to the gas and have its histogram built before RozkladTeoretyczny receives it.
    Statystyka st(sim.Czastki());
    st.Ustaw(sim.Gaz1, symbol);
    st.getHistogram(symbol);
    return RozkladTeoretyczny(sim.Czastki(), sim.PolozenieTloka, sim.Gaz1, st, symbol);
  }

  // The order of these members matters: sim is constructed with komunikaty, and okno with sim and
  // glowne. Destruction runs backwards, so the window goes before the objects it was given.
  testing::RecordingSink komunikaty;
  Symulacja sim{komunikaty};
  StojacaAnimacja glowne;
  std::unique_ptr<frmWykres> okno;
};

TEST_F(RozkladNaWykresieTest, IsShownAtTheStartAndTheChartsMenuTurnsItOff) {
  RozkladNaWykresie& r = *okno->Rozklad();
  EXPECT_TRUE(r.CzyWidoczny());
  EXPECT_EQ(okno->MSChart1()->contextMenuPolicy(), Qt::ActionsContextMenu);
  // ASSERT rather than EXPECT, because front() on an empty list in the next line would be
  // undefined.
  ASSERT_EQ(okno->MSChart1()->actions().size(), 1);
  QAction* polecenie = okno->MSChart1()->actions().front();
  EXPECT_EQ(polecenie->text(), "Pokaż rozkład teoretyczny");
  EXPECT_TRUE(polecenie->isCheckable());
  EXPECT_TRUE(polecenie->isChecked());

  Czastki(Gaz(200, 3));
  okno->Pokaz();
  EXPECT_TRUE(r.Linia()->isVisible());
  EXPECT_TRUE(r.Opis()->isVisible());
  // Triggering a checkable action flips its checked state, so the first call hides the line and
  // the caption and the second brings both back.
  polecenie->trigger();
  EXPECT_FALSE(r.CzyWidoczny());
  EXPECT_FALSE(r.Linia()->isVisible());
  EXPECT_FALSE(r.Opis()->isVisible());
  polecenie->trigger();
  EXPECT_TRUE(r.Linia()->isVisible());
  EXPECT_TRUE(r.Opis()->isVisible());
}

TEST_F(RozkladNaWykresieTest, TheLineFollowsEveryRefresh) {
  Czastki(Gaz(200, 3));
  okno->Pokaz();
  const std::vector<double> przedtem = Linia();
  // The doubles are compared exactly, which holds only while the window and Oczekiwane do the same
  // calculation on the same particles.
  EXPECT_EQ(przedtem, Oczekiwane("V"));
  EXPECT_EQ(przedtem.size(), 30u);
  EXPECT_THAT(okno->Rozklad()->Opis()->text().toStdString(),
              ::testing::StartsWith("Teoria: rozkład Maxwella 2D; największa różnica "
                                    "dystrybuant: "));

  Czastki(Gaz(300, 5));  // a hotter gas: the expected counts spread to higher speeds
  okno->Aktualizacja(sim.Gaz1, "V");
  EXPECT_NE(Linia(), przedtem);
  EXPECT_EQ(Linia(), Oczekiwane("V"));

  // Switching the symbol on the same gas must rebuild the line too, with one point for each bar.
  for (const char* symbol : {"Vx", "Vy", "X", "Y"}) {
    SCOPED_TRACE(symbol);
    okno->Aktualizacja(sim.Gaz1, symbol);
    EXPECT_EQ(Linia(), Oczekiwane(symbol));
    EXPECT_EQ(Linia().size(), okno->MSChart1()->Dane().size());
  }
  EXPECT_THAT(okno->Rozklad()->Opis()->text().toStdString(),
              ::testing::StartsWith("Teoria: rozkład jednostajny"));
  // Hidden, it still follows, so that showing it again shows the latest refresh.
  okno->Rozklad()->setWidoczny(false);
  okno->Aktualizacja(sim.Gaz1, "Vx");
  EXPECT_EQ(Linia(), Oczekiwane("Vx"));
}

// Everything the window specifies, as the user sees it.
struct Widok {
  QList<qreal> slupki;
  qreal osXOd, osXDo, osYOd, osYDo;
  QStringList etykiety;
  QString text1, tytul;
  QRectF obszarWykresu;

  // Compares member by member, so a new field in Widok is covered as soon as Zobacz fills it.
  bool operator==(const Widok&) const = default;
};

Widok Zobacz(const frmWykres& o) {
  // The values follow the declaration order of Widok; the empty braces stand for etykiety, which
  // the loop below fills.
  Widok w{o.MSChart1()->Dane(),
          o.MSChart1()->OsX()->min(),
          o.MSChart1()->OsX()->max(),
          o.MSChart1()->OsY()->min(),
          o.MSChart1()->OsY()->max(),
          {},
          o.Text1Tekst(),
          o.windowTitle(),
          o.MSChart1()->chart()->plotArea()};
  for (QLabel* l : {o.LblNaWykresie(0), o.LblNaWykresie(1), o.LblNaWykresie(2),
                    o.LblLiczbaCzastek(), o.LblSrednia(), o.LblMaksimum(), o.LblOdchylenieStand(),
                    o.LblMinimum(), o.LblSzerokoscPrzedzialu(), o.LblSumaKwadratow()}) {
    w.etykiety.append(l->text());
  }
  return w;
}

TEST_F(RozkladNaWykresieTest, BarsAndLabelsAreTheSameWithTheTheoryOnOrOff) {
  // Measured counts below the expected ones at the peak: the line rises above the bars.
  std::vector<Czastka> c = Gaz(150, 3);
  // Tripling vx for every second particle, 75 of the 150, takes the speeds away from the
  // equilibrium shape that Gaz gives them.
  for (std::size_t i = 0; i < c.size(); i += 2) c[i].vx *= 3;
  Czastki(c);
  okno->Pokaz();
  for (const char* symbol : {"V", "Vx", "Y"}) {
    SCOPED_TRACE(symbol);
    okno->Rozklad()->setWidoczny(true);
    okno->Aktualizacja(sim.Gaz1, symbol);
    // The state with the theory shown is the reference. The refresh is repeated after hiding, so
    // both snapshots come from a full update with the same symbol and particles.
    const Widok z = Zobacz(*okno);
    okno->Rozklad()->setWidoczny(false);
    okno->Aktualizacja(sim.Gaz1, symbol);
    EXPECT_TRUE(Zobacz(*okno) == z);
  }
}

TEST_F(RozkladNaWykresieTest, ItsRowLiesUnderEveryControlOfTheWindow) {
  const double dpi = dpiOkna(*okno);
  const QRect wiersz = okno->Rozklad()->Opis()->geometry();
  // The arguments are twips, 1440 to the inch. At 96 dpi one pixel is 15 twips, which puts the row
  // at (5, 390) with a size of 480 by 16 pixels.
  EXPECT_EQ(wiersz, twipyNaPiksele(75, 5850, 7200, 240, dpi));
  EXPECT_LE(wiersz.bottom(), okno->height());
  for (QWidget* w : okno->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // The row itself is left out, since its own bottom lies below its top and would fail the
    // check.
    if (w == okno->Rozklad()->Opis()) continue;
    EXPECT_LE(w->geometry().bottom(), wiersz.top()) << w->objectName().toStdString();
  }
}

TEST_F(RozkladNaWykresieTest, AGasWithNoParticlesHasAFlatLineAndNoFigure) {
  Czastki({});
  okno->Pokaz();
  EXPECT_THAT(Linia(), ::testing::Each(0.0));
  // With no particles there is no difference to report, so the caption ends after the
  // distribution's name.
  EXPECT_EQ(okno->Rozklad()->Opis()->text(), "Teoria: rozkład Maxwella 2D");
  okno->Aktualizacja(sim.Gaz1, "Vx");
  EXPECT_THAT(Linia(), ::testing::Each(0.0));
}

TEST(OpisZgodnosci, GivesTheDifferenceAsAPercentageOfTheParticles) {
  struct Przypadek {
    const char* nazwa;
    std::optional<double> roznica;
    char separator;
    const char* opis;
  };
  // The cases fix the format: 0.0449 becomes 4.49 % and is shown as 4,5, while 0.1 gives 10 with
  // no decimal part. A difference of 0 is still printed, a missing one drops the whole clause, and
  // an empty name gives an empty text even with a difference.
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

}  // namespace
}  // namespace kinemol::ui
