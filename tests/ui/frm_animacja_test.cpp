/*
 * Builds a real animation window over a real simulation, with a recording message sink and a fake
 * statistics window, and drives it through menu slots, key presses, direct timer ticks and
 * resizes. A test puts the window into a state, fires one or more events, then reads back the menu
 * captions, the timer, the flags of the fake window and the pixels of the drawing surface. Tests
 * that check pixels by world position first scale the surface to one pixel per world unit. Slots
 * and ticks called directly take effect at once, while resizes and waiting timers need the event
 * loop to run before their result can be checked.
 */
#include "ui/frm_animacja.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/nazwa_wiersza.h"
#include "support/recording_sink.h"
#include "ui/twipy.h"

namespace kinemol::ui {
namespace {

using Okno = frmAnimacja;

// The literals hold Polish letters, so their bytes are decoded as UTF-8 before being compared with
// Qt texts.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Red sits in the lowest byte and blue in the third, the reverse of QRgb, so a QRgb value cannot
// be compared with these constants directly.
constexpr std::int32_t kCzarny = 0;
constexpr std::int32_t kCzerwony = 0x0000FF;
constexpr std::int32_t kNiebieski = 0xFF0000;

// The statistics window as the main window sees it; its close box reports back like the real one.
class FakeOknoStatystyk : public OknoStatystyk {
 public:
  bool CzyOtwarte() const override { return otwarte; }
  void Pokaz() override {
    // Only a closed window goes through loading. Showing one that is merely hidden leaves timer2
    // as it was, so a test that finds timer2 on again after that knows the main window switched it
    // on.
    if (!otwarte) {
      otwarte = true;
      timer2 = true;  // loading refreshes the window and starts its timer
      ++otwarcia;
    }
    widoczne = true;
  }
  void Ukryj() override { widoczne = false; }
  bool CzyWidoczne() const override { return widoczne; }
  bool CzyStanNormalny() const override { return normalny; }
  bool CzyTimer2Wlaczony() const override { return timer2; }
  void UstawTimer2(bool w) override { timer2 = w; }
  void Odmaluj() override {}
  void Zamknij() override {
    // The flags are cleared before the main window is told, so whatever it asks during the call
    // already describes a closed window.
    otwarte = widoczne = timer2 = false;
    if (glowne != nullptr) glowne->ZamknietoStatystyki();
  }

  // Not owned. While it is null, closing changes the flags and reports to nobody.
  StanAnimacji* glowne = nullptr;
  bool otwarte = false;
  bool widoczne = false;
  bool normalny = true;
  bool timer2 = false;
  // Counts changes from closed to open, not calls of Pokaz; a value of 1 after hiding and showing
  // again proves that the same window was reused.
  int otwarcia = 0;
};

class FrmAnimacjaTest : public ::testing::Test {
 protected:
  FrmAnimacjaTest() : sim(sink), okno(sim, &sink) {
    // The two windows know each other before Main runs, so the set-up and the tests after it
    // already work with both sides connected.
    statystyki.glowne = &okno;
    okno.UstawOknoStatystyk(&statystyki);
    Main(sim, okno);
    // Delivers the events still queued by showing the window, so that a test starts from its
    // settled size.
    QCoreApplication::processEvents();
  }

  // The picture at one pixel per world unit, so that pixel rows are world Y values.
  void SwiatNaPiksele() {
    // A resize still waiting in the queue would set the surface back to the size of the client
    // area, so it has to be handled before the fixed size is given.
    QCoreApplication::processEvents();
    okno.Powierzchnia().UstawRozmiar(QSize(1000, 1000));
  }
  std::int32_t Piksel(double x, double y) {
    // The casts cut off the fraction: a particle at Y 104.5 is looked up in row 104.
    return okno.Powierzchnia().KolorPiksela(static_cast<int>(x), static_cast<int>(y));
  }
  // Visits each pixel of the surface, a million of them after SwiatNaPiksele; each match adds 1 to
  // the count.
  int Piksele(std::int32_t kolor) {
    auto& p = okno.Powierzchnia();
    int n = 0;
    for (int y = 0; y < p.Rozmiar().height(); ++y) {
      for (int x = 0; x < p.Rozmiar().width(); ++x) n += p.KolorPiksela(x, y) == kolor;
    }
    return n;
  }
  bool PustyObraz() {
    return Piksele(okno.Powierzchnia().KolorTla()) ==
           okno.Powierzchnia().Rozmiar().width() * okno.Powierzchnia().Rozmiar().height();
  }
  void Stan(bool biegnie) {
    // The menu command toggles, so it is clicked only when the state differs. Asking for the
    // current state changes nothing.
    if (okno.IsRunning() != biegnie) okno.mnuStartStop_Click();
  }
  // The run state shows in three places that must agree: the window's own answer, the timer and
  // the caption, which names the action the next click performs.
  void ExpectBiegnie(bool biegnie) {
    EXPECT_EQ(okno.IsRunning(), biegnie);
    EXPECT_EQ(okno.Timer1().isActive(), biegnie);
    EXPECT_EQ(okno.mnuStartStop()->text(), Q(biegnie ? Okno::kStop : Okno::kStart));
  }

  // The order of these members matters. The window is built last from references to sim and sink,
  // and is destroyed first, while the simulation, the sink and the statistics window it points to
  // still exist.
  testing::RecordingSink sink;
  Symulacja sim;
  FakeOknoStatystyk statystyki;
  Okno okno;
};

TEST_F(FrmAnimacjaTest, AfterStartUpPresentationFiveIsLoadedAndStopped) {
  EXPECT_EQ(okno.windowTitle(), Q("Jeden gaz z rozproszeniami i ruchomym tłokiem"));
  EXPECT_FLOAT_EQ(sim.PrzyspieszenieTloka(), 0.2f);
  EXPECT_TRUE(okno.isVisible());
  ExpectBiegnie(false);
  EXPECT_EQ(okno.Timer1().interval(), 50);

  // The order is part of the check, because the presentations menu is looked up below by its
  // position, index 1.
  std::vector<QString> pasek;
  for (QAction* a : okno.menuBar()->actions()) pasek.push_back(a->text());
  EXPECT_EQ(pasek, (std::vector<QString>{Q("&Start"), Q("&Prezentacje"), Q("Pokaż S&tatystyki"),
                                         Q("&Restart"), Q("&Ukryj"), Q("O Kinemol")}));
  EXPECT_EQ(okno.menuBar()->actions().at(1)->menu(), okno.mnuPrezentacje());

  std::vector<QString> wpisy;
  for (QAction* a : okno.mnuPrezentacje()->actions()) wpisy.push_back(a->text());
  EXPECT_EQ(wpisy, (std::vector<QString>{
                       Q("Ruchy Browna"), Q("Jeden gaz w stałej objętości bez rozproszeń"),
                       Q("Jeden gaz w stałej objętości z rozproszeniami"),
                       Q("Dwa podobne gazy w stałej objętości z rozproszeniami"),
                       Q("Jeden gaz z rozproszeniami i ruchomym tłokiem"), Q("Kulki")}));

  // Loading a presentation draws nothing by itself; the picture stays blank until the first tick.
  EXPECT_TRUE(PustyObraz());
  EXPECT_FALSE(statystyki.otwarte);
  EXPECT_TRUE(sink.texts.empty());
}

// Every caption state of the items whose captions follow the run state, shown in the bar one
// after another; zrob sees each one with its description.
void WKazdymStaniePodpisow(Okno& okno, const std::function<void(const std::string&)>& zrob) {
  // Goes through 2 × 2 × 3 = 12 combinations. The texts are set straight on the actions, so the
  // run state does not change with them, and the events are processed so that the bar is laid out
  // again before zrob measures it. Afterwards the captions stay at the last combination.
  for (const char* startStop : {Okno::kStart, Okno::kStop}) {
    for (const char* stat : {Okno::kPokazStatystyki, Okno::kUkryjStatystyki}) {
      for (const char* ukrywanie : {Okno::kUkryjPoWyborze, Okno::kUkryj, Okno::kWyswietl}) {
        okno.mnuStartStop()->setText(Q(startStop));
        okno.mnuStat()->setText(Q(stat));
        okno.mnuUkrywanie()->setText(Q(ukrywanie));
        QCoreApplication::processEvents();
        zrob(std::string(startStop) + " " + stat + " " + ukrywanie);
      }
    }
  }
}

// The client area has its designed height; its width is the designed one or, where the menu
// bar needs more room for its widest captions, just that.
TEST_F(FrmAnimacjaTest, WindowTakesItsPlaceAndClientSize) {
  const double dpi = dpiOkna(okno);
  // At 96 DPI a pixel is 15 twips, so 6105 by 4395 twips make 407 by 293 pixels.
  const QSize klient = twipyNaPiksele(6105, 4395, dpi);
  // Read before the captions are changed below, so this is the width the window chose for itself
  // at start-up.
  const int szerokosc = okno.width();
  int pasek = 0;
  WKazdymStaniePodpisow(okno, [&](const std::string&) {
    pasek = std::max(pasek, okno.menuBar()->sizeHint().width());
  });
  EXPECT_EQ(szerokosc, std::max(klient.width(), pasek));
  EXPECT_EQ(okno.Obszar()->height(), klient.height());
  EXPECT_EQ(okno.Powierzchnia().Rozmiar(), okno.Obszar()->size());
  // At 96 DPI this is the point (36, 89).
  EXPECT_EQ(okno.pos(), QPoint(twipyNaPiksele(540, dpi), twipyNaPiksele(1335, dpi)));
}

// Whatever the captions show, every top-level command stands in the bar at the default size,
// none behind the bar's overflow button.
TEST_F(FrmAnimacjaTest, EveryCommandIsInSightAtTheDefaultSize) {
  QMenuBar* pasek = okno.menuBar();
  // This is the object name Qt gives the bar's own overflow button. The lookup gives null if there
  // is none, and the visibility check is then skipped.
  auto* przepelnienie = pasek->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  WKazdymStaniePodpisow(okno, [&](const std::string& stan) {
    for (QAction* a : pasek->actions()) {
      const QRect miejsce = pasek->actionGeometry(a);
      EXPECT_FALSE(miejsce.isEmpty()) << a->text().toStdString() << " / " << stan;
      EXPECT_TRUE(pasek->rect().contains(miejsce)) << a->text().toStdString() << " / " << stan;
    }
    if (przepelnienie != nullptr) {
      EXPECT_FALSE(przepelnienie->isVisible()) << stan;
    }
  });
}

TEST_F(FrmAnimacjaTest, TooSmallWindowSpringsBackAndThePictureFollowsTheClientArea) {
  // The limit applies to the frame, not the client area. At 96 DPI 3000 twips are 200 pixels, so
  // widths of 50 and 80 must grow while 600 and 520 are wide enough.
  const QSize minimum = twipyNaPiksele(3000, 2500, dpiOkna(okno));
  struct Przypadek {
    // The large size has to stay last: the check after the loop expects the window to have kept
    // exactly 520 by 380.
    int w, h;
  } przypadki[] = {{50, 40}, {600, 60}, {80, 500}, {520, 380}};
  for (const auto& p : przypadki) {
    okno.resize(p.w, p.h);
    QCoreApplication::processEvents();
    EXPECT_GE(okno.frameGeometry().width(), minimum.width()) << p.w << "x" << p.h;
    EXPECT_GE(okno.frameGeometry().height(), minimum.height()) << p.w << "x" << p.h;
    EXPECT_EQ(okno.Powierzchnia().Rozmiar(), okno.Obszar()->size()) << p.w << "x" << p.h;
  }
  EXPECT_EQ(okno.size(), QSize(520, 380));  // larger sizes are kept as they are
}

// ---------------------------------------------------------------------------------------------
// The run state as the menu shows it

enum class Zdarzenie { kStartStop, kPrezentacja, kRestart, kZmianaRozmiaru };

// One row of the state table: the state before the event, the event, and the state expected after
// it.
struct Przejscie {
  const char* nazwa;
  bool biegnie;
  Zdarzenie zdarzenie;
  bool biegniePotem;
};

// How a row shows in test names and failure messages.
void PrintTo(const Przejscie& c, std::ostream* os) { *os << (c.biegnie ? "running" : "stopped"); }

class PrzejscieTest : public FrmAnimacjaTest, public ::testing::WithParamInterface<Przejscie> {};

TEST_P(PrzejscieTest, MenuTimerAndIsRunningStayInStep) {
  const Przejscie p = GetParam();
  Stan(p.biegnie);
  // The tick is called directly, so it draws even in the stopped rows. Without it the blank
  // picture expected below would prove nothing, as the picture is blank after start-up too.
  okno.Timer1_Timer();  // something on the picture
  switch (p.zdarzenie) {
    case Zdarzenie::kStartStop:
      okno.mnuStartStop_Click();
      break;
    case Zdarzenie::kPrezentacja:
      // Start-up loaded presentation 5, so the title and the current item can match number 3 only
      // if the click really switched.
      okno.mnuPrezentacja_Click(3);
      EXPECT_EQ(sim.BiezacaPrezentacja(), sim.Prezentacje.Item(3));
      EXPECT_EQ(okno.windowTitle(), Q("Jeden gaz w stałej objętości z rozproszeniami"));
      EXPECT_EQ(sim.IloscCzastek(), 128);
      break;
    case Zdarzenie::kRestart:
      okno.mnuRestart_Click();
      // Restart sets up the current presentation again, here number 5 from start-up, rather than
      // going back to a fixed one.
      EXPECT_EQ(sim.BiezacaPrezentacja(), sim.Prezentacje.Item(5));
      break;
    case Zdarzenie::kZmianaRozmiaru:
      okno.resize(okno.width() + 30, okno.height() + 20);
      // The resize reaches the window as an event, so its set-up has not necessarily run until the
      // queue is emptied.
      QCoreApplication::processEvents();
      break;
  }
  ExpectBiegnie(p.biegniePotem);
  // Starting and stopping leave the picture alone; the other three events set the simulation up
  // afresh and must wipe what the tick above drew.
  if (p.zdarzenie != Zdarzenie::kStartStop) {
    EXPECT_TRUE(PustyObraz());
  }
  EXPECT_TRUE(sink.texts.empty());
}

// Four events, each from both states. A presentation or a restart ends running whatever the state
// before, a resize keeps the state, and start/stop reverses it.
INSTANTIATE_TEST_SUITE_P(
    Przejscia, PrzejscieTest,
    ::testing::Values(Przejscie{"StartWhileStopped", false, Zdarzenie::kStartStop, true},
                      Przejscie{"StopWhileRunning", true, Zdarzenie::kStartStop, false},
                      Przejscie{"PresentationWhileStopped", false, Zdarzenie::kPrezentacja, true},
                      Przejscie{"PresentationWhileRunning", true, Zdarzenie::kPrezentacja, true},
                      Przejscie{"RestartWhileStopped", false, Zdarzenie::kRestart, true},
                      Przejscie{"RestartWhileRunning", true, Zdarzenie::kRestart, true},
                      Przejscie{"ResizeWhileStopped", false, Zdarzenie::kZmianaRozmiaru, false},
                      Przejscie{"ResizeWhileRunning", true, Zdarzenie::kZmianaRozmiaru, true}),
    testing::NazwaWiersza());

TEST_F(FrmAnimacjaTest, StartThenStopLeavesParticlesAndPictureAsTheyWere) {
  SwiatNaPiksele();
  okno.mnuStartStop_Click();
  okno.Timer1_Timer();
  okno.mnuStartStop_Click();
  ExpectBiegnie(false);
  const auto x = sim.PolozenieX;
  const auto y = sim.PolozenieY;
  // A deep copy, so that later drawing on the surface cannot change the image it is compared with.
  const QImage obraz = okno.Powierzchnia().Obraz().copy();
  // Long enough for a timer left active to fire and move the particles.
  QTest::qWait(3 * Okno::kInterwalTimer1);
  EXPECT_EQ(sim.PolozenieX, x);
  EXPECT_EQ(sim.PolozenieY, y);
  EXPECT_EQ(okno.Powierzchnia().Obraz(), obraz);
}

TEST_F(FrmAnimacjaTest, RunningTimerStepsAndDraws) {
  okno.mnuStartStop_Click();
  const auto x = sim.PolozenieX;
  // Runs the event loop for four intervals, so here the timer itself makes the ticks, not a direct
  // call.
  QTest::qWait(4 * Okno::kInterwalTimer1);
  EXPECT_NE(sim.PolozenieX, x);
  EXPECT_GT(Piksele(kNiebieski), 0);
}

TEST_F(FrmAnimacjaTest, AccessKeysWorkFromTheKeyboard) {
  QTest::keyClick(&okno, Qt::Key_S, Qt::AltModifier);
  ExpectBiegnie(true);
  QTest::keyClick(&okno, Qt::Key_S, Qt::AltModifier);  // the access key of "&Stop"
  ExpectBiegnie(false);

  // The caption changes from "&Ukryj" to "Wyświetl", which has no access key, so a second Alt+U
  // could not bring the gas back.
  QTest::keyClick(&okno, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(okno.mnuUkrywanie()->text(), Q("Wyświetl"));
  EXPECT_FALSE(sim.Gaz1Widoczny());

  // Alt+P opens the presentations with the first entry selected; Enter chooses it.
  QTest::keyClick(&okno, Qt::Key_P, Qt::AltModifier);
  QWidget* menu = QApplication::activePopupWidget();
  // The following keys are sent to this popup, so the test must not go on with a null or different
  // one.
  ASSERT_EQ(menu, okno.mnuPrezentacje());
  // Down moves from the first entry to the second, which is why the title checked below is that of
  // presentation 2.
  QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Return);
  EXPECT_EQ(okno.windowTitle(), Q("Jeden gaz w stałej objętości bez rozproszeń"));
  ExpectBiegnie(true);
  // Choosing a presentation also undoes the hiding done with Alt+U above.
  EXPECT_EQ(okno.mnuUkrywanie()->text(), Q("&Ukryj"));

  QTest::keyClick(&okno, Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(okno.mnuUkrywanie()->text(), Q("Ukryj"));
  QTest::keyClick(&okno, Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(okno.mnuStat()->text(), Q("Pokaż S&tatystyki"));  // the presentation had opened it
  EXPECT_FALSE(statystyki.widoczne);
}

// ---------------------------------------------------------------------------------------------
// Showing and hiding the base gas

TEST_F(FrmAnimacjaTest, HideThenPresentationShowsTheBaseGasAgain) {
  okno.mnuUkrywanie_Click();
  EXPECT_EQ(okno.mnuUkrywanie()->text(), Q("Wyświetl"));
  // Visibility is held in two places, the simulation's flag for the base gas and the gas's own
  // display flag. Both must change together.
  EXPECT_FALSE(sim.Gaz1Widoczny());
  EXPECT_FALSE(sim.Gaz1.CzyWyswietl());
  okno.mnuPrezentacja_Click(1);
  EXPECT_EQ(okno.mnuUkrywanie()->text(), Q("&Ukryj"));
  EXPECT_TRUE(sim.Gaz1Widoczny());
  EXPECT_TRUE(sim.Gaz1.CzyWyswietl());
}

TEST_F(FrmAnimacjaTest, RestartKeepsTheBaseGasAsItWas) {
  okno.mnuRestart_Click();  // right after start-up: shown, the caption without its access key
  EXPECT_EQ(okno.mnuUkrywanie()->text(), Q("Ukryj"));
  EXPECT_TRUE(sim.Gaz1Widoczny());

  okno.mnuUkrywanie_Click();
  okno.mnuRestart_Click();
  // Unlike a presentation, a restart leaves a hidden gas hidden, and its caption still offers to
  // show it.
  EXPECT_EQ(okno.mnuUkrywanie()->text(), Q("Wyświetl"));
  EXPECT_FALSE(sim.Gaz1Widoczny());
  EXPECT_FALSE(sim.Gaz1.CzyWyswietl());
  ExpectBiegnie(true);

  okno.mnuUkrywanie_Click();
  EXPECT_EQ(okno.mnuUkrywanie()->text(), Q("Ukryj"));
  EXPECT_TRUE(sim.Gaz1Widoczny());
}

TEST_F(FrmAnimacjaTest, OnlyTheBaseGasChangesTheMenu) {
  okno.mnuPrezentacja_Click(1);
  // The call takes any gas, but the menu follows gas 1: hiding gas 2 changes that gas's own flag
  // and nothing else checked here.
  okno.UstawWidocznoscGazu(sim.Gaz2, false);
  EXPECT_FALSE(sim.Gaz2.CzyWyswietl());
  EXPECT_TRUE(sim.Gaz1Widoczny());
  EXPECT_EQ(okno.mnuUkrywanie()->text(), Q("&Ukryj"));
}

// ---------------------------------------------------------------------------------------------
// Drawing

TEST_F(FrmAnimacjaTest, FixedPistonBandAndTheCutLineOfSmallParticles) {
  okno.mnuPrezentacja_Click(3);  // fixed piston at 100, radius 1
  // Choosing the presentation started the animation. This click stops it, so that no timer tick
  // moves the particles placed by hand below.
  okno.mnuStartStop_Click();
  SwiatNaPiksele();
  // Moves the other particles far from the piston, so the pixels read near rows 93 to 104 come
  // from particles 1 and 2 and the piston alone.
  for (std::size_t i = 3; i < sim.PolozenieY.size(); ++i) sim.PolozenieY[i] = 900;
  // The cut line lies at 104 and a particle must be strictly beyond it to be drawn: 104 leaves its
  // pixel blank, 104.5 shows in row 104.
  sim.PolozenieX[1] = 300, sim.PolozenieY[1] = 104;
  sim.PolozenieX[2] = 600, sim.PolozenieY[2] = 104.5f;
  okno.WyswietlCzastki(sim.Gaz1);
  okno.WyswietlTlok();

  EXPECT_EQ(Piksel(300, 103), okno.Powierzchnia().KolorTla());
  EXPECT_EQ(Piksel(300, 104), okno.Powierzchnia().KolorTla());
  EXPECT_EQ(Piksel(600, 104), kCzarny);
  // The band is five rows high and ends at the piston's position, so a piston at 100 fills rows 96
  // to 100.
  for (int y = 96; y <= 100; ++y) EXPECT_EQ(Piksel(500, y), kNiebieski) << y;
  EXPECT_NE(Piksel(500, 93), kNiebieski);
  EXPECT_NE(Piksel(500, 102), kNiebieski);
  // Points never touched were not drawn, and the ones above the cut line keep their old place.
  EXPECT_FLOAT_EQ(okno.Rysowanie().StarePolozenieY[1], 104);
}

TEST_F(FrmAnimacjaTest, EverySetUpStartsTheDrawingAfresh) {
  // A reference, not a copy: the checks after the second set-up must see the new contents.
  const StanRysowania& r = okno.Rysowanie();
  // 128 particles numbered from 1, so the arrays hold one element more and index 0 belongs to no
  // particle.
  EXPECT_EQ(r.StarePolozenieX.size(), 129u);
  EXPECT_EQ(r.NarysowanePolozenieTloka, 300.0f);
  okno.Timer1_Timer();  // the drawing notes where it drew
  okno.mnuPrezentacja_Click(4);
  // Equal lengths are asserted before the loop indexes both arrays by the size of one. No event
  // loop has run since the click, so no tick has yet written over the zeros.
  ASSERT_EQ(r.StarePolozenieX.size(), sim.PolozenieX.size());
  ASSERT_EQ(r.StarePolozenieY.size(), sim.PolozenieY.size());
  for (std::size_t i = 0; i < r.StarePolozenieX.size(); ++i) {
    ASSERT_EQ(r.StarePolozenieX[i], 0.0f) << i;
    ASSERT_EQ(r.StarePolozenieY[i], 0.0f) << i;
  }
  EXPECT_EQ(r.NarysowanePolozenieTloka, 100.0f);
}

// A window follows the set-ups of its simulation while it lives. If its destructor left that link
// in place, the set-up here would call into a destroyed object.
TEST(FrmAnimacjaZycie, AClosedWindowNoLongerHearsTheSetUps) {
  testing::RecordingSink sink;
  Symulacja sim(sink);
  { frmAnimacja okno(sim, &sink); }
  Main(sim);  // the set-up must not reach the window that is gone
  EXPECT_EQ(sim.IloscCzastek(), 128);
}

// A move of the piston from z to na, with the row its lower edge must take after rounding.
struct RuchTloka {
  float z, na;
  bool wymazuje;  // the band above the old piston
  int dolnaKrawedz;
};

// How a row shows in test names and failure messages.
void PrintTo(const RuchTloka& c, std::ostream* os) {
  *os << "piston from " << c.z << " to " << c.na;
}

class RuchTlokaTest : public FrmAnimacjaTest, public ::testing::WithParamInterface<RuchTloka> {};

TEST_P(RuchTlokaTest, OldBandIsErasedOnlyWhenTheRoundedPositionChanges) {
  const RuchTloka r = GetParam();
  SwiatNaPiksele();
  sim.PolozenieTloka = r.z;
  okno.WyswietlTlok();
  // Row 292 lies above the band of a piston at 300, which covers rows 296 to 300, but inside the
  // margin wiped with an old band. The red point therefore survives exactly when nothing is
  // erased.
  okno.Powierzchnia().Punkt(500, 292, kCzerwony);  // something in the margin above the piston
  ASSERT_EQ(Piksel(500, 292), kCzerwony);

  sim.PolozenieTloka = r.na;
  okno.WyswietlTlok();
  EXPECT_EQ(Piksel(500, 292) != kCzerwony, r.wymazuje);
  EXPECT_FLOAT_EQ(okno.Rysowanie().NarysowanePolozenieTloka, static_cast<float>(r.dolnaKrawedz));
  // With the lower edge at 301 the blue rows are 297 to 301, so 302 and 295 must not be blue.
  EXPECT_EQ(Piksel(500, r.dolnaKrawedz), kNiebieski);
  EXPECT_EQ(Piksel(500, r.dolnaKrawedz - 4), kNiebieski);
  EXPECT_NE(Piksel(500, r.dolnaKrawedz + 1), kNiebieski);
  EXPECT_NE(Piksel(500, r.dolnaKrawedz - 6), kNiebieski);
}

// What counts is the rounded position, not the distance moved: 300.4 to 300.6 goes from 300 to 301
// and erases, while 300.2 to 300.4 stays at 300. Halves go to the even number, so 300.5 gives 300
// but 301.5 gives 302.
INSTANTIATE_TEST_SUITE_P(Ruchy, RuchTlokaTest,
                         ::testing::Values(RuchTloka{300.4f, 300.6f, true, 301},
                                           RuchTloka{300.2f, 300.4f, false, 300},
                                           RuchTloka{300.4f, 300.5f, false, 300},  // half to even
                                           RuchTloka{301.2f, 301.5f, true, 302},
                                           RuchTloka{300.4f, 299.4f, true, 299}));

TEST_F(FrmAnimacjaTest, BrownianMotionDrawsBlackPointsAndRedCircles) {
  okno.mnuPrezentacja_Click(1);
  // Choosing the presentation started the timer; with it stopped, the ticks called below are the
  // only ones.
  okno.Timer1().stop();
  SwiatNaPiksele();
  okno.Timer1_Timer();

  // The same cut line as in the drawing: particles at or above it leave no point, so they are not
  // looked up.
  const auto l = static_cast<float>(std::lround(sim.PolozenieTloka + sim.GruboscTloka));
  int czarne = 0;
  for (int i = sim.Gaz1.NumPocz(); i <= sim.Gaz1.NumKonc(); ++i) {
    if (sim.PolozenieY[i] > l) czarne += Piksel(sim.PolozenieX[i], sim.PolozenieY[i]) == kCzarny;
  }
  // Reaching 64 also requires that no base particle lies above the cut line and that no ring or
  // piston has covered a point.
  EXPECT_EQ(czarne, 64);
  for (int i = sim.Gaz2.NumPocz(); i <= sim.Gaz2.NumKonc(); ++i) {
    const double x = sim.PolozenieX[i], y = sim.PolozenieY[i];
    bool czerwony = false;  // somewhere on the ring of radius 5
    // Rounding may shift the ring by a pixel, so one red pixel at a distance of 4, 5 or 6 is
    // enough. The centre must not be red, since the circles are outlines.
    for (int d = 4; d <= 6; ++d) czerwony = czerwony || Piksel(x + d, y) == kCzerwony;
    EXPECT_TRUE(czerwony) << i;
    EXPECT_NE(Piksel(x, y), kCzerwony) << i;
    EXPECT_FLOAT_EQ(okno.Rysowanie().StarePolozenieX[i], sim.PolozenieX[i]);
  }
  EXPECT_GT(Piksele(kNiebieski), 0);

  // The next tick erases each image where it was drawn: as many black pixels as before.
  const int przed = Piksele(kCzarny);
  okno.Timer1_Timer();
  // Without erasing, the black pixels would nearly double. The tenth allows for points that rings
  // or the piston cover in one picture and not in the other.
  EXPECT_NEAR(Piksele(kCzarny), przed, przed / 10);
}

TEST_F(FrmAnimacjaTest, HiddenBaseGasIsNotDrawn) {
  okno.mnuPrezentacja_Click(1);
  // Hidden before the first tick, so no black point from earlier can be left on the picture.
  okno.mnuUkrywanie_Click();
  SwiatNaPiksele();
  okno.Timer1_Timer();
  EXPECT_EQ(Piksele(kCzarny), 0);
  EXPECT_GT(Piksele(kCzerwony), 0);
  EXPECT_GT(Piksele(kNiebieski), 0);
}

TEST_F(FrmAnimacjaTest, LargeBallsAreCirclesOfRadiusTwenty) {
  okno.mnuPrezentacja_Click(6);
  SwiatNaPiksele();
  okno.Timer1_Timer();
  // Most rings of gas 1 show at radius 20 right of their centre (a few may lie under others).
  int kola = 0;
  for (int i = sim.Gaz1.NumPocz(); i <= sim.Gaz1.NumKonc(); ++i) {
    const double x = sim.PolozenieX[i], y = sim.PolozenieY[i];
    bool czarny = false;
    for (int d = 19; d <= 21; ++d) czarny = czarny || Piksel(x + d, y) == kCzarny;
    kola += czarny;
  }
  EXPECT_GT(2 * kola, sim.Gaz1.Ilosc());
  EXPECT_EQ(Piksele(kCzerwony) > 0, true);
}

TEST_F(FrmAnimacjaTest, GasRangeBeyondTheArraysDrawsOnlyExistingParticles) {
  SwiatNaPiksele();
  Gaz obcy(sink);
  // The range 0 to 30000 reaches far past the 129 elements that the arrays hold after start-up.
  obcy.Ustaw(1, kCzerwony, 0, 30000, 1, true);
  // Puts the existing particles below the piston, so they are not cut off and some red must
  // appear.
  for (std::size_t i = 0; i < sim.PolozenieY.size(); ++i) sim.PolozenieY[i] = 900;
  okno.WyswietlCzastki(obcy);  // reads no element beyond the arrays (sanitizers watch)
  EXPECT_GT(Piksele(kCzerwony), 0);
}

TEST_F(FrmAnimacjaTest, TickThatCannotGoOnStopsTheAnimationWithAMessage) {
  okno.mnuStartStop_Click();
  sim.PolozenieTloka = 1e30f;  // beyond a 16-bit position
  // The tick deals with the overflow itself: no exception reaches the test, and the window ends
  // stopped with a single message.
  okno.Timer1_Timer();
  ExpectBiegnie(false);
  ASSERT_EQ(sink.texts.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // of the message and leaves the detail in brackets open.
  EXPECT_EQ(sink.texts[0].rfind("Symulacja została zatrzymana: przepełnienie (", 0), 0u)
      << sink.texts[0];  // the detail is Polish too
}

// ---------------------------------------------------------------------------------------------
// The statistics window

TEST_F(FrmAnimacjaTest, StatisticsCommandShowsAndHides) {
  okno.mnuStat_Click();
  EXPECT_EQ(okno.mnuStat()->text(), Q("Ukryj S&tatystyki"));
  EXPECT_TRUE(statystyki.otwarte && statystyki.widoczne && statystyki.timer2);

  okno.mnuStat_Click();
  EXPECT_EQ(okno.mnuStat()->text(), Q("Pokaż S&tatystyki"));
  // Hiding keeps the window loaded, which is why the next click shows it again without another
  // opening.
  EXPECT_TRUE(statystyki.otwarte);
  EXPECT_FALSE(statystyki.widoczne);

  statystyki.timer2 = false;
  okno.mnuStat_Click();  // shown again, and its refresh resumes
  EXPECT_TRUE(statystyki.widoczne && statystyki.timer2);
  EXPECT_EQ(statystyki.otwarcia, 1);
}

TEST_F(FrmAnimacjaTest, CloseBoxOfTheStatisticsRestoresTheCaption) {
  okno.mnuStat_Click();
  // The close goes straight to the statistics window, so the caption can change only through its
  // report back to the main window.
  statystyki.Zamknij();
  EXPECT_EQ(okno.mnuStat()->text(), Q("Pokaż S&tatystyki"));
  EXPECT_FALSE(statystyki.otwarte);
  okno.mnuStat_Click();
  EXPECT_TRUE(statystyki.otwarte && statystyki.widoczne);
  EXPECT_EQ(okno.mnuStat()->text(), Q("Ukryj S&tatystyki"));
}

TEST_F(FrmAnimacjaTest, StartRightAfterStartUpOpensNothing) {
  okno.mnuStartStop_Click();
  EXPECT_FALSE(statystyki.otwarte);
  EXPECT_EQ(okno.mnuStat()->text(), Q("Pokaż S&tatystyki"));
}

// Starting resumes the refresh of a shown window in its normal state, and nothing else.
struct Wznowienie {
  bool otwarte, widoczne, normalny;
  bool timer2Potem;
};

// How a row shows in test names and failure messages.
void PrintTo(const Wznowienie& c, std::ostream* os) {
  *os << (c.otwarte ? "open" : "closed") << (c.widoczne ? " shown" : " hidden")
      << (c.normalny ? " normal" : " minimised");
}

class WznowienieTest : public FrmAnimacjaTest, public ::testing::WithParamInterface<Wznowienie> {};

TEST_P(WznowienieTest, StartResumesTimer2OnlyForAShownNormalWindow) {
  const Wznowienie w = GetParam();
  // Written directly, because Pokaz would also switch timer2 on and count an opening.
  statystyki.otwarte = w.otwarte;
  statystyki.widoczne = w.widoczne;
  statystyki.normalny = w.normalny;
  statystyki.timer2 = false;
  okno.mnuStartStop_Click();
  EXPECT_EQ(statystyki.timer2, w.timer2Potem);
  EXPECT_EQ(statystyki.otwarte, w.otwarte);
  EXPECT_EQ(statystyki.widoczne, w.widoczne);
}

// The first row meets all the conditions. The next two each break one, hidden and then minimised,
// and the last is a closed window, which must also stay closed.
INSTANTIATE_TEST_SUITE_P(Stany, WznowienieTest,
                         ::testing::Values(Wznowienie{true, true, true, true},
                                           Wznowienie{true, false, true, false},
                                           Wznowienie{true, true, false, false},
                                           Wznowienie{false, false, true, false}));

TEST_F(FrmAnimacjaTest, PresentationWhileRunningOpensTheClosedStatistics) {
  okno.mnuStartStop_Click();
  // Start alone leaves a closed statistics window closed; it is the presentation that opens it.
  okno.mnuPrezentacja_Click(1);
  EXPECT_TRUE(statystyki.otwarte && statystyki.widoczne && statystyki.timer2);
  EXPECT_EQ(okno.mnuStat()->text(), Q("Ukryj S&tatystyki"));
  EXPECT_EQ(okno.windowTitle(), Q("Ruchy Browna"));
}

TEST_F(FrmAnimacjaTest, PresentationShowsAnOpenButHiddenStatisticsWindow) {
  okno.mnuStat_Click();
  okno.mnuStat_Click();  // open, hidden
  okno.mnuPrezentacja_Click(2);
  EXPECT_TRUE(statystyki.widoczne);
  EXPECT_EQ(okno.mnuStat()->text(), Q("Ukryj S&tatystyki"));
  EXPECT_EQ(statystyki.otwarcia, 1);
}

// A minimised window is still shown: the caption keeps offering to hide it, so that the
// statistics command hides it rather than "showing" a window that is shown already.
TEST_F(FrmAnimacjaTest, MinimisedStatisticsStopRefreshingWhenThePresentationRuns) {
  okno.mnuStat_Click();
  statystyki.normalny = false;
  okno.mnuPrezentacja_Click(4);
  EXPECT_FALSE(statystyki.timer2);
  EXPECT_EQ(okno.mnuStat()->text(), Q("Ukryj S&tatystyki"));
  okno.mnuStat_Click();
  EXPECT_FALSE(statystyki.widoczne);
  EXPECT_EQ(okno.mnuStat()->text(), Q("Pokaż S&tatystyki"));
}

TEST_F(FrmAnimacjaTest, RestartResumesTheRefreshOfAShownStatisticsWindow) {
  okno.mnuStat_Click();
  statystyki.timer2 = false;  // a tick found the animation stopped
  okno.mnuRestart_Click();
  EXPECT_TRUE(statystyki.timer2);
  // Hidden directly rather than by the menu, so the restart has to ask the window itself whether
  // it is visible.
  statystyki.Ukryj();
  statystyki.timer2 = false;
  okno.mnuRestart_Click();
  EXPECT_FALSE(statystyki.timer2);
  EXPECT_FALSE(statystyki.widoczne);  // Restart opens nothing
}

TEST_F(FrmAnimacjaTest, ResizeWhileRunningReopensClosedStatistics) {
  okno.mnuStartStop_Click();
  okno.mnuStat_Click();
  // Closed again while the animation runs, so the window can be open at the end only if the resize
  // reopened it.
  statystyki.Zamknij();
  okno.resize(okno.width() + 40, okno.height());
  QCoreApplication::processEvents();
  EXPECT_TRUE(statystyki.otwarte && statystyki.widoczne);
  EXPECT_EQ(okno.mnuStat()->text(), Q("Ukryj S&tatystyki"));
}

TEST_F(FrmAnimacjaTest, ClosingTheMainWindowClosesTheStatisticsShownOrHidden) {
  for (bool ukryte : {false, true}) {
    // The previous round closed the window. It is a member of the fixture and still exists, so it
    // only has to be shown again.
    okno.show();
    okno.mnuStat_Click();
    // A second click hides the window but leaves it loaded, the case where closing by visibility
    // alone would miss it.
    if (ukryte) okno.mnuStat_Click();
    ASSERT_TRUE(statystyki.otwarte);
    okno.close();
    EXPECT_FALSE(statystyki.otwarte) << ukryte;
    EXPECT_FALSE(statystyki.widoczne) << ukryte;  // a hidden one is not brought back
    EXPECT_FALSE(okno.isVisible());
    EXPECT_FALSE(okno.Timer1().isActive());
    EXPECT_EQ(okno.mnuStat()->text(), Q("Pokaż S&tatystyki"));
  }
}

TEST_F(FrmAnimacjaTest, WithoutAStatisticsWindowTheCommandsSkipThatSide) {
  // Null is an allowed state: the statistics command, a presentation and closing the main window
  // must each cope with it.
  okno.UstawOknoStatystyk(nullptr);
  okno.mnuStat_Click();
  EXPECT_EQ(okno.mnuStat()->text(), Q("Pokaż S&tatystyki"));
  okno.mnuPrezentacja_Click(1);
  ExpectBiegnie(true);
  okno.close();
}

TEST_F(FrmAnimacjaTest, AboutCommandCallsItsWindowWhenThereIsOne) {
  okno.mnuOKinemol_Click();  // none yet: nothing happens
  int pokazano = 0;
  // The counter is captured by reference and the window outlives it, so the callback must not run
  // after the test body ends.
  okno.UstawOknoOProgramie([&pokazano] { ++pokazano; });
  QTest::keyClick(&okno, Qt::Key_S, Qt::AltModifier);
  // Triggers the menu action itself, which also checks that it is connected to the slot called
  // directly above.
  okno.mnuOKinemol()->trigger();
  EXPECT_EQ(pokazano, 1);
  ExpectBiegnie(true);  // the About window does not stop the animation
}

}  // namespace
}  // namespace kinemol::ui
