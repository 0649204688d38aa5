#include "ui/frm_wykres.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>

#include "engine/symulacja.h"
#include "support/gaz_testowy.h"
#include "support/recording_sink.h"
#include "ui/twipy.h"
#include "ui/uklad_okna.h"
#include "ui/wykres_slupkowy.h"

namespace kinemol::ui {
namespace {

using ::testing::Each;
using ::testing::EndsWith;

// Defaults describe a resting particle at (500, 500), so a test names just the values it is about.
// Designated initialisers must follow the declaration order: x, y, vx, vy.
struct Czastka {
  float x = 500, y = 500, vx = 0, vy = 0;
};

// The main window as the statistics window sees it, recording what it is told.
class GlowneOkno : public StanAnimacji {
 public:
  bool IsRunning() const override { return dziala; }
  // Samples the window's state at the moment of the call, which lets a test check the order inside
  // closing: the timer must be off and the window marked closed before the main window hears of
  // it.
  void ZamknietoStatystyki() override {
    ++zamknieto;
    if (okno) {
      timerWlaczonyPrzyZamknieciu = okno->CzyTimer2Wlaczony();
      otwartePrzyZamknieciu = okno->CzyOtwarte();
    }
  }

  bool dziala = false;
  int zamknieto = 0;
  // Not owned. It stays null until the fixture has built the window, hence the check in
  // ZamknietoStatystyki.
  const frmWykres* okno = nullptr;
  // Both samples start as true, the value the closing test rejects, so a notification that does
  // not arrive cannot pass for a correct one.
  bool timerWlaczonyPrzyZamknieciu = true;
  bool otwartePrzyZamknieciu = true;
};

class FrmWykresTest : public ::testing::Test {
 protected:
  // The window works on the fixture's own simulation and main window, so a later change to
  // glowne.dziala or to a particle array is seen at the next tick. Fixing the comma here keeps the
  // expected texts independent of the machine's locale.
  FrmWykresTest() {
    sim.UstawWielkoscNaHistogramie("V");
    okno = std::make_unique<frmWykres>(sim, glowne);
    okno->setSeparatorDziesietny(',');
    glowne.okno = okno.get();
  }

  // Gas 1 made of exactly these particles, numbered from 1.
  void Czastki(const std::vector<Czastka>& czastki) { testing::UstawGaz1(sim, czastki); }

  // The text has no line break after its last line, so the number of pieces equals the number of
  // intervals.
  QStringList Wiersze() const { return okno->Text1Tekst().split(QStringLiteral("\r\n")); }
  QString Skala(int i) const { return okno->LblNaWykresie(i)->text(); }
  // Converts with the window's own dpi so that points agree with the layout at other screen
  // scalings. At 96 dpi a pixel is 15 twips, so 3000 twips become 200 pixels.
  QPoint PunktOkna(int lewoTwipy, int goraTwipy) const {
    const double dpi = dpiOkna(*okno);
    return {twipyNaPiksele(lewoTwipy, dpi), twipyNaPiksele(goraTwipy, dpi)};
  }

  // The declaration order matters: the simulation takes the message sink, and the window takes the
  // simulation and the main window. Members are destroyed in reverse, so the window goes first,
  // while what it refers to still exists.
  testing::RecordingSink komunikaty;
  Symulacja sim{komunikaty};
  GlowneOkno glowne;
  std::unique_ptr<frmWykres> okno;
};

TEST(HistogramJakoTekst, WritesEveryLineButTheLastWithItsSuccessor) {
  struct Przypadek {
    TabelaHistogramu h;
    std::string tekst;
  };
  // An interval with no value keeps its line but shows no number after the colon. The last line
  // has no successor to name, so it ends in "...", and there the count follows the colon without a
  // space.
  const Przypadek przypadki[] = {
      {{}, ""},
      {{3}, "1- ...:3"},
      {{std::nullopt}, "1- ...:"},
      {{2, std::nullopt, 1}, "1-2: 2\r\n2-3: \r\n3- ...:1"},
      {{std::nullopt, 1000}, "1-2: \r\n2- ...:1000"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(HistogramJakoTekst(p.h), p.tekst);
}

// Before the first load the window shows placeholder texts and its timer is off. Being open and
// being visible are separate states, and both start false.
TEST_F(FrmWykresTest, IsCreatedHiddenFixedSizeWithoutMinimiseOrMaximise) {
  EXPECT_FALSE(okno->isVisible());
  EXPECT_FALSE(okno->CzyOtwarte());
  EXPECT_FALSE(okno->CzyTimer2Wlaczony());
  EXPECT_EQ(okno->Timer2()->interval(), 1000);
  EXPECT_EQ(okno->windowTitle(), "Wykres");
  EXPECT_EQ(okno->Text1Tekst(), "Histogram");

  const double dpi = dpiOkna(*okno);
  // One row more than the controls need, under all of them, for the theory's figure.
  EXPECT_EQ(okno->minimumSize(), twipyNaPiksele(7350, 5850 + 300, dpi));
  // Equal minimum and maximum sizes are what stop the user from resizing the window. At 96 dpi the
  // size is 490 by 410 pixels.
  EXPECT_EQ(okno->maximumSize(), okno->minimumSize());
  EXPECT_FALSE(okno->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(okno->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(okno->windowFlags() & Qt::WindowCloseButtonHint);
}

// After a refresh with real figures: every control inside the window, none over another, every
// label's text whole, and the scale labels under the chart at the ends and the middle of the
// bars' span.
TEST_F(FrmWykresTest, ControlsFitWholeAndApartWithTheScaleUnderTheBars) {
  Main(sim);
  // The steps give the labels figures of realistic length, without which the check for cut-off
  // text would prove little.
  for (int i = 0; i < 50; ++i) sim.KrokSymulacji();
  okno->Pokaz();
  okno->Timer2_Timer();

  std::vector<const QWidget*> kontrolki{okno->MSChart1(), okno->Line1(), okno->List1(),
                                        okno->Text1()};
  for (QLabel* l : okno->findChildren<QLabel*>()) kontrolki.push_back(l);
  // Four controls, ten labels (three for the scale and seven for the figures) and the theory's
  // label. A label added to the window fails here first, so this count must be raised with it.
  ASSERT_EQ(kontrolki.size(), 4u + 10u + 1u);  // and the theory's row under them
  ExpectKontrolkiWOknieIOsobno(*okno, kontrolki);
  for (const QLabel* l : okno->findChildren<QLabel*>()) {
    ExpectCalyTekst(*l);
  }

  const QRectF obszar = okno->MSChart1()->chart()->plotArea();
  // The plot area is measured inside the chart, so the view's own x is added to get window
  // coordinates, in which the labels are placed. The tolerance of 1.5 absorbs rounding to whole
  // pixels.
  const double lewo = okno->MSChart1()->x() + obszar.left();
  const double prawo = okno->MSChart1()->x() + obszar.right();
  EXPECT_NEAR(okno->LblNaWykresie(0)->geometry().center().x(), lewo, 1.5);
  // The designed places put the middle label 45 twips (3 pixels) right of the middle.
  EXPECT_NEAR(okno->LblNaWykresie(1)->geometry().center().x(), (lewo + prawo) / 2, 3.5);
  EXPECT_NEAR(okno->LblNaWykresie(2)->geometry().center().x(), prawo, 1.5);
}

// The first refresh runs while the list is still empty, so the title has a gap of two spaces where
// the quantity's name belongs. Filling the list and selecting row 0 comes afterwards, and the next
// tick writes the full title.
TEST_F(FrmWykresTest, LoadingRefreshesBeforeTheListIsFilledThenSelectsSpeed) {
  Czastki({{.vx = 3}, {.vy = 4}, {.vx = 3, .vy = 4}});
  okno->Pokaz();

  EXPECT_TRUE(okno->CzyOtwarte());
  EXPECT_TRUE(okno->isVisible());
  // Loading turns the timer on even though the animation is stopped here. That gives one tick to
  // redraw with the selected quantity before the timer goes off again.
  EXPECT_TRUE(okno->CzyTimer2Wlaczony());
  EXPECT_EQ(okno->windowTitle(), "Histogram -  gazu podstawowego");
  // A new statistic has no interval width yet.
  EXPECT_EQ(Skala(0), "0");
  EXPECT_EQ(Skala(1), "0");
  EXPECT_EQ(Skala(2), "0");
  ASSERT_EQ(okno->List1()->count(), 5);
  EXPECT_EQ(okno->List1()->item(0)->text(), "prędkości cząstek");
  EXPECT_EQ(okno->List1()->item(4)->text(), "położenia Y-owe cząstek");
  EXPECT_EQ(okno->List1()->currentRow(), 0);
  EXPECT_EQ(sim.WielkoscNaHistogramie(), "V");

  okno->Timer2_Timer();
  EXPECT_EQ(okno->windowTitle(), "Histogram - prędkości cząstek gazu podstawowego");
  EXPECT_EQ(Skala(0), "0");
  // The same gas now has a scale: 30 intervals of width 1 end at 30, with 15 in the middle.
  EXPECT_EQ(Skala(1), "15");
  EXPECT_EQ(Skala(2), "30");
}

TEST_F(FrmWykresTest, LoadingShowsTheQuantityHeldBeforeThenSpeed) {
  Czastki({{.x = 0}, {.x = 1000}});
  // Set before loading, so the first refresh draws positions in 21 lines. Selecting row 0 then
  // stores "V" in the simulation, but the text keeps the positions until the next tick.
  sim.UstawWielkoscNaHistogramie("X");
  okno->Pokaz();
  EXPECT_EQ(Wiersze().size(), 21);
  EXPECT_EQ(Wiersze().back(), "21- ...:1");
  EXPECT_EQ(sim.WielkoscNaHistogramie(), "V");
}

TEST_F(FrmWykresTest, TextBoxCountsOneMovingParticleAmongResting) {
  std::vector<Czastka> czastki(500);
  // The vector counts from 0 and the gas from 1, so this is particle 138. Its speed of 2 falls in
  // the third interval, while the 499 resting particles fall in the first.
  czastki[137].vx = 2;
  Czastki(czastki);
  okno->Pokaz();

  const QStringList wiersze = Wiersze();
  ASSERT_EQ(wiersze.size(), 30);
  EXPECT_EQ(wiersze[0], "1-2: 499");
  EXPECT_EQ(wiersze[1], "2-3: ");
  EXPECT_EQ(wiersze[2], "3-4: 1");
  for (int i = 3; i < 29; ++i) EXPECT_THAT(wiersze[i].toStdString(), EndsWith(": ")) << i;
  EXPECT_EQ(wiersze[29], "30- ...:");
  EXPECT_FALSE(okno->Text1Tekst().endsWith('\n'));
  // The box shows one line per line of the text.
  EXPECT_EQ(okno->Text1()->document()->blockCount(), 30);

  const QList<qreal> slupki = okno->MSChart1()->Dane();
  ASSERT_EQ(slupki.size(), 30);
  EXPECT_EQ(slupki[0], 499);
  EXPECT_EQ(slupki[2], 1);
  // An empty interval has no number in the text but needs a bar of height 0, so that bar positions
  // keep matching interval numbers.
  EXPECT_EQ(slupki[1], 0);
  EXPECT_EQ(okno->LblLiczbaCzastek()->text(), "Liczba cząstek: 500");
}

TEST_F(FrmWykresTest, VelocityHistogramIsSymmetricAboutZero) {
  Czastki({{.vx = -7}, {.vx = 2}, {.vx = 7}});
  okno->Pokaz();
  // Names the quantity directly, so the result does not depend on the list, where loading has just
  // selected speed.
  okno->Aktualizacja(sim.Gaz1, "Vx");

  EXPECT_EQ(Skala(0), "-7");
  EXPECT_EQ(Skala(1), "0");
  EXPECT_EQ(Skala(2), "7");
  // 14 / 30 rounds to a width of 0.
  EXPECT_EQ(okno->LblSzerokoscPrzedzialu()->text(), "Szer. przedziału: 0");
  EXPECT_EQ(okno->LblMaksimum()->text(), "Maksimum: 7");
  EXPECT_EQ(okno->LblMinimum()->text(), "Minimum: -7");
  EXPECT_EQ(okno->MSChart1()->Dane().size(), 30);
}

TEST_F(FrmWykresTest, PositionHistogramHasTwentyOneIntervals) {
  // With a width of 50 the positions 0 to 1000 need 1000 / 50 + 1 = 21 intervals. The value 26
  // shows that a position goes to the nearest interval: 26 / 50 = 0.52 rounds to 1, the second
  // line, where cutting would leave it in the first.
  Czastki({{.x = 0}, {.x = 26}, {.x = 500}, {.x = 1000}});
  okno->Pokaz();
  okno->Aktualizacja(sim.Gaz1, "X");

  const QStringList wiersze = Wiersze();
  ASSERT_EQ(wiersze.size(), 21);
  EXPECT_EQ(wiersze[0], "1-2: 1");
  EXPECT_EQ(wiersze[1], "2-3: 1");
  EXPECT_EQ(wiersze[10], "11-12: 1");
  EXPECT_EQ(wiersze[20], "21- ...:1");
  EXPECT_EQ(okno->MSChart1()->Dane().size(), 21);
  EXPECT_EQ(okno->LblSzerokoscPrzedzialu()->text(), "Szer. przedziału: 50");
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
    std::function<QLabel*(const frmWykres&)> etykieta;
    QString tekst;
  };
  // Digits are cut towards the lower number, not rounded: -0.01234 becomes -0.0124, while
  // 0.00001234 becomes 1.23E-05. The speeds 3, 4 and 5 have a deviation of 0.816..., shown as
  // 0,81, and a mean square of 50 / 3 = 16.66..., shown as 16,6.
  const std::vector<Przypadek> przypadki = {
      {"mean cut away from zero",
       {{.vx = -0.01234f}},
       "Vx",
       [](const frmWykres& o) { return o.LblSrednia(); },
       "Średnia: -0,0124"},
      {"tiny mean in exponent form",
       {{.vx = 0.00001234f}},
       "Vx",
       [](const frmWykres& o) { return o.LblSrednia(); },
       "Średnia: 1,23E-05"},
      {"large mean to three digits",
       {{.vx = 1234.5f}},
       "Vx",
       [](const frmWykres& o) { return o.LblSrednia(); },
       "Średnia: 1230"},
      {"deviation to two digits",
       {{.vx = 3}, {.vy = 4}, {.vx = 3, .vy = 4}},
       "V",
       [](const frmWykres& o) { return o.LblOdchylenieStand(); },
       "Odchylenie stand.: 0,81"},
      {"mean of the squares",
       {{.vx = 3}, {.vy = 4}, {.vx = 3, .vy = 4}},
       "V",
       [](const frmWykres& o) { return o.LblSumaKwadratow(); },
       "Średnia kwadratów: 16,6"},
      {"whole count",
       {{.vx = 3}, {.vy = 4}, {.vx = 3, .vy = 4}},
       "V",
       [](const frmWykres& o) { return o.LblLiczbaCzastek(); },
       "Liczba cząstek: 3"},
  };
  for (const auto& p : przypadki) {
    Czastki(p.czastki);
    // The window is still closed in the first case, so this call also loads it. Later cases reuse
    // the open window, and each refresh has to replace the figures of the one before.
    okno->Aktualizacja(sim.Gaz1, p.wielkosc);
    EXPECT_EQ(p.etykieta(*okno)->text(), p.tekst) << p.nazwa;
  }
  // A new separator shows at the next refresh. The gas of the last case is still in place, so the
  // same deviation is expected with a point.
  okno->setSeparatorDziesietny('.');
  okno->Aktualizacja(sim.Gaz1, "V");
  EXPECT_EQ(okno->LblOdchylenieStand()->text(), "Odchylenie stand.: 0.81");
}

TEST_F(FrmWykresTest, AGasWithNoParticlesReadsZeroEverywhere) {
  Czastki({});
  okno->Pokaz();
  // With a count of 0, a mean computed as sum over count would be 0 / 0. Searching the label texts
  // for "nan" and "inf" catches such a result wherever it surfaces.
  for (QLabel* l : okno->findChildren<QLabel*>()) {
    EXPECT_FALSE(l->text().contains("nan", Qt::CaseInsensitive)) << l->text().toStdString();
    EXPECT_FALSE(l->text().contains("inf", Qt::CaseInsensitive)) << l->text().toStdString();
  }
  EXPECT_EQ(okno->LblLiczbaCzastek()->text(), "Liczba cząstek: 0");
  EXPECT_EQ(okno->LblSumaKwadratow()->text(), "Średnia kwadratów: 0");
  EXPECT_THAT(okno->MSChart1()->Dane(), Each(0.0));
}

TEST_F(FrmWykresTest, AFailedRefreshLeavesTheWindowAsItWas) {
  Czastki({{.vx = 2}, {.vx = 2}});
  okno->Pokaz();
  const QString tekst = okno->Text1Tekst();
  const QString srednia = okno->LblSrednia()->text();

  // The gas claims particles the arrays do not hold.
  sim.Gaz1.Ustaw(1, 0, 1, 50, 1, true);
  // Called directly, a refresh passes the error on to its caller. The old text and mean must
  // survive, so the calculation has to succeed before these controls are written.
  EXPECT_THROW(okno->Aktualizacja(sim.Gaz1, "V"), std::out_of_range);
  EXPECT_EQ(okno->Text1Tekst(), tekst);
  EXPECT_EQ(okno->LblSrednia()->text(), srednia);

  // The tick swallows it and still follows the run state.
  glowne.dziala = false;
  EXPECT_NO_THROW(okno->Timer2_Timer());
  EXPECT_EQ(okno->Text1Tekst(), tekst);
  EXPECT_FALSE(okno->CzyTimer2Wlaczony());
}

// While the animation is stopped, a click in the list changes the stored quantity but neither
// redraws nor starts the timer. A double click on the window turns the timer on for one more tick,
// which draws the new choice and switches the timer off again.
TEST_F(FrmWykresTest, ChoosingWhileStoppedWaitsForADoubleClick) {
  Czastki({{.x = 100, .vx = 1}, {.x = 900, .vx = 2}});
  okno->Pokaz();
  okno->Timer2_Timer();  // the animation is stopped: one refresh, then the timer goes off
  ASSERT_FALSE(okno->CzyTimer2Wlaczony());
  const QString tekst = okno->Text1Tekst();
  const QString tytul = okno->windowTitle();

  QListWidget* lista = okno->List1();
  // The click goes to a point in the viewport, so the row has to be scrolled into view first or
  // the click would miss it.
  lista->scrollToItem(lista->item(3));
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(3)).center());
  EXPECT_EQ(sim.WielkoscNaHistogramie(), "X");
  EXPECT_EQ(okno->PobierzZListyWielkoscNaHistogramie(), "X");
  EXPECT_EQ(okno->Text1Tekst(), tekst);
  EXPECT_EQ(okno->windowTitle(), tytul);
  EXPECT_FALSE(okno->CzyTimer2Wlaczony());

  // Below the labels, left of the list: the window's own surface.
  QTest::mouseDClick(okno.get(), Qt::LeftButton, {}, PunktOkna(3000, 5750));
  EXPECT_TRUE(okno->CzyTimer2Wlaczony());
  okno->Timer2_Timer();
  EXPECT_EQ(Wiersze().size(), 21);
  EXPECT_EQ(okno->windowTitle(), "Histogram - położenia X-owe cząstek gazu podstawowego");
  EXPECT_FALSE(okno->CzyTimer2Wlaczony());
}

TEST_F(FrmWykresTest, TheListNamesEachQuantityBySymbol) {
  // Loading fills the list; before it there are no rows to select.
  okno->Pokaz();
  const char* const symbole[] = {"V", "Vx", "Vy", "X", "Y"};
  for (int i = 0; i < 5; ++i) {
    okno->List1()->setCurrentRow(i);
    EXPECT_EQ(okno->PobierzZListyWielkoscNaHistogramie(), symbole[i]);
    EXPECT_EQ(sim.WielkoscNaHistogramie(), symbole[i]);
  }
  // Row -1 clears the selection, and no selection reads as an empty symbol rather than as the last
  // one chosen.
  okno->List1()->setCurrentRow(-1);
  EXPECT_EQ(okno->PobierzZListyWielkoscNaHistogramie(), "");
}

TEST_F(FrmWykresTest, AHiddenWindowIsNotRefreshedButFollowsTheRunState) {
  Czastki({{.vx = 1}});
  glowne.dziala = true;
  okno->Pokaz();
  okno->Ukryj();
  EXPECT_TRUE(okno->CzyOtwarte());
  const QString tekst = okno->Text1Tekst();

  // Arrays are indexed by particle number, so this is the gas's one particle. The new speed
  // belongs in another interval, so a refresh of the hidden window would show in the text.
  sim.PredkoscX[1] = 5;
  okno->Timer2_Timer();
  EXPECT_EQ(okno->Text1Tekst(), tekst);
  EXPECT_FALSE(okno->isVisible());
  EXPECT_TRUE(okno->CzyTimer2Wlaczony());

  glowne.dziala = false;
  okno->Timer2_Timer();
  EXPECT_FALSE(okno->CzyTimer2Wlaczony());
  EXPECT_EQ(okno->Text1Tekst(), tekst);
}

// Restoring a minimised window makes it read the run state itself: the timer comes back on if the
// animation runs and stays off otherwise, with no call to ZmianaStanuAnimacji.
TEST_F(FrmWykresTest, RestoredWhileTheAnimationRunsRefreshesAgain) {
  Czastki({{.vx = 1}});
  okno->Pokaz();
  okno->showMinimized();
  okno->UstawTimer2(false);  // what the main window does for a minimised window
  okno->showNormal();
  EXPECT_FALSE(okno->CzyTimer2Wlaczony());  // stopped: nothing to refresh

  glowne.dziala = true;
  okno->showMinimized();
  okno->UstawTimer2(false);
  okno->showNormal();
  EXPECT_TRUE(okno->CzyStanNormalny());
  EXPECT_TRUE(okno->CzyTimer2Wlaczony());
}

TEST_F(FrmWykresTest, TimerFollowsTheAnimationState) {
  // The window has not been opened here, yet its timer follows the run state. It starts off, so
  // the first value already demands a real change, and the third covers a restart.
  for (const bool dziala : {true, false, true}) {
    glowne.dziala = dziala;
    okno->ZmianaStanuAnimacji();
    EXPECT_EQ(okno->CzyTimer2Wlaczony(), dziala);
  }
}

TEST_F(FrmWykresTest, ClosingUnloadsAndReopeningLoadsAgain) {
  Czastki({{.vx = 1}, {.vy = 1}});
  glowne.dziala = true;
  okno->Pokaz();
  okno->Timer2_Timer();
  okno->List1()->setCurrentRow(2);  // "Vy", kept across the close

  okno->close();  // the close box
  EXPECT_EQ(glowne.zamknieto, 1);
  EXPECT_FALSE(glowne.timerWlaczonyPrzyZamknieciu);
  EXPECT_FALSE(glowne.otwartePrzyZamknieciu);
  EXPECT_FALSE(okno->CzyOtwarte());
  EXPECT_FALSE(okno->isVisible());
  EXPECT_EQ(okno->List1()->count(), 0);
  // Emptying the list on close must not count as a choice, or the stored "Vy" would be
  // overwritten.
  EXPECT_EQ(sim.WielkoscNaHistogramie(), "Vy");

  // Closing what is not open tells the main window nothing.
  okno->Zamknij();
  EXPECT_EQ(glowne.zamknieto, 1);

  okno->Pokaz();
  EXPECT_TRUE(okno->CzyOtwarte());
  EXPECT_TRUE(okno->CzyTimer2Wlaczony());
  EXPECT_EQ(okno->List1()->count(), 5);
  // The reload refreshes before the list is filled, as the first load did, so the name is missing
  // from the title again.
  EXPECT_EQ(okno->windowTitle(), "Histogram -  gazu podstawowego");
  // The statistic lives on: its speed width of the earlier refreshes is not reset.
  EXPECT_EQ(okno->LblSzerokoscPrzedzialu()->text(), "Szer. przedziału: 0");
  EXPECT_EQ(sim.WielkoscNaHistogramie(), "V");

  okno->Zamknij();
  EXPECT_EQ(glowne.zamknieto, 2);
  EXPECT_FALSE(okno->isVisible());
  EXPECT_FALSE(okno->CzyTimer2Wlaczony());
  okno->Pokaz();
  EXPECT_EQ(okno->List1()->count(), 5);
}

TEST_F(FrmWykresTest, RefreshingAClosedWindowLoadsIt) {
  Czastki({{.x = 10}});
  okno->Aktualizacja(sim.Gaz1, "X");
  EXPECT_TRUE(okno->CzyOtwarte());
  EXPECT_TRUE(okno->isVisible());
  EXPECT_EQ(okno->List1()->count(), 5);
  // The load draws the stored "V" first, which has 30 lines. Finding 21 shows that the requested
  // "X" is drawn after the load has finished.
  EXPECT_EQ(Wiersze().size(), 21);
  okno->close();
  EXPECT_EQ(glowne.zamknieto, 1);
}

TEST_F(FrmWykresTest, ShowingAnOpenWindowKeepsItsState) {
  Czastki({{.vx = 1}});
  okno->Pokaz();
  okno->List1()->setCurrentRow(3);
  okno->Ukryj();
  okno->Pokaz();
  EXPECT_TRUE(okno->isVisible());
  // Five rows, not ten, and the kept selection show that Pokaz on an open window does not run the
  // load again.
  EXPECT_EQ(okno->List1()->count(), 5);
  EXPECT_EQ(okno->List1()->currentRow(), 3);
  EXPECT_TRUE(okno->CzyStanNormalny());
  okno->showMinimized();
  EXPECT_FALSE(okno->CzyStanNormalny());
}

// What a user reads off the chart of a real presentation: a bar wherever a count is, as high as
// the count on the count axis, that axis labelled at 0, at every step and at its top, and the
// scale and the figures under the chart filled in. Set KINEMOL_WYKRES_PNG to a file name to look
// at the window.
TEST_F(FrmWykresTest, ShowsTheBarsAndTheScaleOfAPresentation) {
  Main(sim);
  sim.UstawPrezentacje(*sim.Prezentacje.Item(2));
  for (int i = 0; i < 20; ++i) sim.KrokSymulacji();
  okno->Pokaz();
  okno->Timer2_Timer();
  WykresSlupkowy& wykres = *okno->MSChart1();
  // Lets Qt handle pending layout and paint events, so that the grabbed image and the coordinates
  // mapped below describe the same picture.
  QCoreApplication::processEvents();
  const QImage obraz = wykres.grab().toImage();
  if (const char* plik = std::getenv("KINEMOL_WYKRES_PNG")) okno->grab().save(plik);

  QChart& chart = *wykres.chart();
  QAbstractSeries* seria = chart.series().at(0);
  // Takes a bar number and a count to the pixel drawn there. mapToPosition answers in chart
  // coordinates and mapFromScene expects scene coordinates, which agree as long as the chart sits
  // at the scene's origin.
  auto piksel = [&](double x, double y) {
    const QPoint p = wykres.mapFromScene(chart.mapToPosition(QPointF(x, y), seria));
    return obraz.pixelColor(p);
  };
  const QColor kolorSlupka = qobject_cast<QBarSeries*>(seria)->barSets().at(0)->color();
  const double gora = wykres.Podzialka().gora;
  const QList<qreal> dane = wykres.Dane();
  int slupki = 0;
  for (int i = 0; i < dane.size(); ++i) {
    if (dane[i] == 0) {
      EXPECT_NE(piksel(i, gora / 2), kolorSlupka) << i;
      continue;
    }
    ++slupki;
    // Bar i is centred on x = i. Half its count must lie inside the bar, and the midpoint between
    // its count and the axis top must lie outside. For a count of 64 on an axis up to 80, these
    // are 32 and 72.
    EXPECT_EQ(piksel(i, dane[i] / 2), kolorSlupka) << i;
    EXPECT_NE(piksel(i, (dane[i] + gora) / 2), kolorSlupka) << i;
  }
  // Without a single bar the loop above would pass on an empty chart.
  EXPECT_GT(slupki, 0);

  // Axis labels stand left of the plot area, level with their values.
  const double krok = wykres.Podzialka().krok;
  EXPECT_EQ(wykres.OsY()->tickAnchor(), 0);
  EXPECT_EQ(wykres.OsY()->tickInterval(), krok);
  EXPECT_GT(gora, *std::max_element(dane.begin(), dane.end()));
  const int lewoOsi = wykres.mapFromScene(chart.plotArea().topLeft()).x();
  // Tells whether a label stands beside a value by counting dark pixels in a band of nine rows
  // left of the plot area. The band is clipped to the image, the last two columns are left out to
  // avoid the axis line, and more than three dark pixels are needed so that a speck does not
  // count.
  auto opisane = [&](double wartosc) {
    const int y = wykres.mapFromScene(chart.mapToPosition(QPointF(-0.5, wartosc), seria)).y();
    int ciemne = 0;
    for (int yy = std::max(0, y - 4); yy <= std::min(obraz.height() - 1, y + 4); ++yy) {
      for (int x = 0; x < lewoOsi - 2; ++x) ciemne += qGray(obraz.pixel(x, yy)) < 128;
    }
    return ciemne > 3;
  };
  // Counts have whole-number steps, so the repeated addition is exact and the loop reaches the top
  // itself. With a top of 150 and a step of 50 it visits 0, 50, 100 and 150.
  for (double w = 0; w <= gora; w += krok) EXPECT_TRUE(opisane(w)) << w;

  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Skala(i).isEmpty()) << i;
  EXPECT_EQ(Skala(0), "0");
  for (QLabel* l :
       {okno->LblSrednia(), okno->LblMaksimum(), okno->LblMinimum(), okno->LblOdchylenieStand(),
        okno->LblSzerokoscPrzedzialu(), okno->LblSumaKwadratow(), okno->LblLiczbaCzastek()}) {
    // Requires a digit right after the colon and space, with an optional minus, so a blank figure
    // or "nan" fails.
    EXPECT_THAT(l->text().toStdString(), ::testing::ContainsRegex(": -?[0-9]"))
        << l->text().toStdString();
  }
}

// The count axis: round steps, 0 and a top above the highest count, never more than five steps.
TEST(PodzialkaLicznosci, RoundStepsFromZeroToAboveTheHighestCount) {
  struct Przypadek {
    double najwyzszy;
    PodzialkaOsi podzialka;
  };
  // The top lies strictly above the count: 5 would need six steps of 1, so it gets steps of 2 up
  // to 6. The step is not simply the smallest that fits, since 499 gets 600 in steps of 200, not
  // 500 in steps of 100. Zero and negative counts share the smallest axis, 5 in steps of 1.
  const Przypadek przypadki[] = {
      {0, {5, 1}},      {1, {5, 1}},       {4, {5, 1}},         {5, {6, 2}},  {64, {80, 20}},
      {135, {150, 50}}, {499, {600, 200}}, {1000, {1500, 500}}, {-3, {5, 1}},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(PodzialkaLicznosci(p.najwyzszy), p.podzialka) << p.najwyzszy;
  }
  for (int n = 0; n <= 3000; ++n) {
    const PodzialkaOsi p = PodzialkaLicznosci(n);
    const double kroki = p.gora / p.krok;
    EXPECT_GT(p.gora, n) << n;
    EXPECT_EQ(kroki, std::round(kroki)) << n;
    EXPECT_LE(kroki, 5) << n;
    // Splits the step into a power of ten and a leading factor: 200 gives 100 and 2. A factor
    // other than 1, 2 or 5 would label the axis with awkward numbers.
    const double potega = std::pow(10, std::floor(std::log10(p.krok)));
    const double mnoznik = p.krok / potega;
    EXPECT_TRUE(mnoznik == 1 || mnoznik == 2 || mnoznik == 5) << n << ": " << p.krok;
  }
  // An infinite count has no top above it and falls back to the axis used for zero. The
  // parentheses keep the comma in the braces from splitting the macro's arguments.
  EXPECT_EQ(PodzialkaLicznosci(std::numeric_limits<double>::infinity()), (PodzialkaOsi{5, 1}));
}

// A window that is loaded again starts from its designed place; hiding and showing it is no
// load and keeps it where the user put it.
TEST_F(FrmWykresTest, EveryLoadStartsFromTheDesignedPlace) {
  const QPoint projekt = PunktOkna(6510, 3630);
  okno->Pokaz();
  EXPECT_EQ(okno->pos(), projekt);

  // The offset differs in both directions, so a reload that restored one coordinate alone would
  // still fail.
  const QPoint przesuniete = projekt + QPoint(120, -80);
  okno->move(przesuniete);
  okno->Ukryj();
  okno->Pokaz();
  EXPECT_EQ(okno->pos(), przesuniete);

  okno->close();
  okno->Pokaz();
  EXPECT_EQ(okno->pos(), projekt);
}

}  // namespace
}  // namespace kinemol::ui
