#include "ui/okno_animacji_qt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/recording_sink.h"
#include "sysinfo/rejestr_w_pamieci.h"
#include "ui/aplikacja.h"
#include "ui/twipy.h"

namespace kinemol::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The program on the desktop, started, with the system's services replaced.
class OknoAnimacjiQtTest : public ::testing::Test {
 protected:
  OknoAnimacjiQtTest() {
    aplikacja.Uruchom();
    QCoreApplication::processEvents();
  }

  // Every item of the menu bar and of its drop-down shows its caption, and is shown, as the
  // program's main window has it.
  void ExpectMenuJakWProgramie() {
    for (const PozycjaMenu& p : okno.Menu()) {
      QAction* a = qt.Akcja(p.nazwa);
      ASSERT_NE(a, nullptr) << p.nazwa;
      EXPECT_EQ(a->text(), Q(p.podpis)) << p.nazwa;
      for (const PozycjaMenu& wpis : p.pozycje) {
        EXPECT_EQ(qt.Akcja(wpis.nazwa)->text(), Q(wpis.podpis)) << wpis.nazwa;
        EXPECT_EQ(qt.Akcja(wpis.nazwa)->isVisible(), wpis.widoczna) << wpis.nazwa;
      }
    }
    EXPECT_EQ(qt.Timer1().isActive(), okno.Timer1Wlaczony());
    EXPECT_EQ(qt.windowTitle(), Q(okno.Tytul()));
  }
  QImage Pokazane() { return qt.Obszar()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  testing::RejestrWPamieci rejestr;
  testing::SystemTestowy system;
  testing::RecordingSink komunikaty;
  Aplikacja aplikacja{rejestr, system, system, komunikaty, {}};
  OknoAnimacjiQt& qt = aplikacja.OknoGlowne();
  frmAnimacja& okno = aplikacja.program().OknoGlowne();
};

TEST_F(OknoAnimacjiQtTest, ShowsTheMainWindowAsTheProgramHasIt) {
  EXPECT_TRUE(qt.isVisible());
  EXPECT_EQ(qt.windowTitle(), "Jeden gaz z rozproszeniami i ruchomym tłokiem");
  EXPECT_EQ(qt.Timer1().interval(), 50);
  ASSERT_EQ(qt.menuBar()->actions().size(), 6);
  EXPECT_EQ(qt.menuBar()->actions().at(1)->menu(), qt.mnuPrezentacje());
  EXPECT_EQ(qt.mnuPrezentacje()->actions().size(), 6);
  ExpectMenuJakWProgramie();

  // Each command through its menu item, and the menu follows.
  for (const char* nazwa : {"mnuStartStop", "mnuUkrywanie", "mnuStat", "mnuPrezentacja1",
                            "mnuRestart", "mnuUkrywanie", "mnuStartStop", "mnuStat"}) {
    qt.Akcja(nazwa)->trigger();
    SCOPED_TRACE(nazwa);
    ExpectMenuJakWProgramie();
  }
  EXPECT_EQ(qt.windowTitle(), "Ruchy Browna");
  EXPECT_TRUE(komunikaty.texts.empty());
}

// Every caption state of the items whose captions follow the run state, shown in the bar one
// after another; zrob sees each one with its description.
void WKazdymStaniePodpisow(OknoAnimacjiQt& okno,
                           const std::function<void(const std::string&)>& zrob) {
  for (const char* startStop : {frmAnimacja::kStart, frmAnimacja::kStop}) {
    for (const char* stat : {frmAnimacja::kPokazStatystyki, frmAnimacja::kUkryjStatystyki}) {
      for (const char* ukrywanie :
           {frmAnimacja::kUkryjPoWyborze, frmAnimacja::kUkryj, frmAnimacja::kWyswietl}) {
        okno.Akcja("mnuStartStop")->setText(QString::fromUtf8(startStop));
        okno.Akcja("mnuStat")->setText(QString::fromUtf8(stat));
        okno.Akcja("mnuUkrywanie")->setText(QString::fromUtf8(ukrywanie));
        QCoreApplication::processEvents();
        zrob(std::string(startStop) + " " + stat + " " + ukrywanie);
      }
    }
  }
}

// The client area has its designed height; its width is the designed one or, where the menu
// bar needs more room for its widest captions, just that.
TEST_F(OknoAnimacjiQtTest, WindowTakesItsPlaceAndClientSize) {
  const double dpi = dpiOkna(qt);
  const QSize klient = twipyNaPiksele(6105, 4395, dpi);
  const int szerokosc = qt.width();
  int pasek = 0;
  WKazdymStaniePodpisow(
      qt, [&](const std::string&) { pasek = std::max(pasek, qt.menuBar()->sizeHint().width()); });
  EXPECT_EQ(szerokosc, std::max(klient.width(), pasek));
  EXPECT_EQ(qt.Obszar()->height(), klient.height());
  EXPECT_EQ(okno.Powierzchnia().Szerokosc(), qt.Obszar()->width());
  EXPECT_EQ(okno.Powierzchnia().Wysokosc(), qt.Obszar()->height());
  EXPECT_EQ(qt.pos(), QPoint(twipyNaPiksele(540, dpi), twipyNaPiksele(1335, dpi)));
}

// Whatever the captions show, every top-level command stands in the bar at the default size,
// none behind the bar's overflow button.
TEST_F(OknoAnimacjiQtTest, EveryCommandIsInSightAtTheDefaultSize) {
  QMenuBar* pasek = qt.menuBar();
  auto* przepelnienie = pasek->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  WKazdymStaniePodpisow(qt, [&](const std::string& stan) {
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

TEST_F(OknoAnimacjiQtTest, TooSmallWindowSpringsBackAndThePictureFollowsTheClientArea) {
  const QSize minimum = twipyNaPiksele(3000, 2500, dpiOkna(qt));
  struct Przypadek {
    int w, h;
  } przypadki[] = {{50, 40}, {600, 60}, {80, 500}, {520, 380}};
  for (const auto& p : przypadki) {
    qt.resize(p.w, p.h);
    QCoreApplication::processEvents();
    EXPECT_GE(qt.frameGeometry().width(), minimum.width()) << p.w << "x" << p.h;
    EXPECT_GE(qt.frameGeometry().height(), minimum.height()) << p.w << "x" << p.h;
    EXPECT_EQ(okno.Powierzchnia().Szerokosc(), qt.Obszar()->width()) << p.w << "x" << p.h;
    EXPECT_EQ(okno.Powierzchnia().Wysokosc(), qt.Obszar()->height()) << p.w << "x" << p.h;
  }
  EXPECT_EQ(qt.size(), QSize(520, 380));  // larger sizes are kept as they are
}

// The timer's ticks step and draw, and the window shows the program's picture pixel for pixel.
TEST_F(OknoAnimacjiQtTest, RunningTimerStepsAndTheWindowShowsThePicture) {
  qt.Akcja("mnuPrezentacja1")->trigger();
  const auto x = aplikacja.program().Sim().PolozenieX;
  QTest::qWait(4 * frmAnimacja::kInterwalTimer1);
  EXPECT_NE(aplikacja.program().Sim().PolozenieX, x);
  const QImage obraz = qt.Obszar()->Obraz().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Pokazane(), obraz);
  // The image is the program's own memory, not a copy.
  EXPECT_EQ(qt.Obszar()->Obraz().constBits(), okno.Powierzchnia().Bajty());
}

// A tick repaints the parts of the window it changed, not the whole client area.
TEST_F(OknoAnimacjiQtTest, ATickRepaintsOnlyWhatItChanged) {
  struct Podgladacz : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) obszar += static_cast<QPaintEvent*>(e)->region();
      return false;
    }
    QRegion obszar;
  } podgladacz;
  qt.Akcja("mnuPrezentacja3")->trigger();
  qt.Timer1().stop();
  QCoreApplication::processEvents();
  qt.Obszar()->installEventFilter(&podgladacz);
  podgladacz.obszar = QRegion();
  okno.TykniecieTimer1();
  aplikacja.PokazStan();
  QCoreApplication::processEvents();  // the update the tick asked for
  qt.Obszar()->removeEventFilter(&podgladacz);
  qint64 piksele = 0;
  for (const QRect& r : podgladacz.obszar) piksele += qint64{r.width()} * r.height();
  EXPECT_GT(piksele, 0);
  EXPECT_LT(piksele, qint64{qt.Obszar()->width()} * qt.Obszar()->height() / 2);
  EXPECT_EQ(Pokazane(), qt.Obszar()->Obraz().convertToFormat(QImage::Format_RGB32));
}

TEST_F(OknoAnimacjiQtTest, AccessKeysWorkFromTheKeyboard) {
  QTest::keyClick(&qt, Qt::Key_S, Qt::AltModifier);
  EXPECT_TRUE(okno.IsRunning());
  EXPECT_TRUE(qt.Timer1().isActive());
  QTest::keyClick(&qt, Qt::Key_S, Qt::AltModifier);  // the access key of "&Stop"
  EXPECT_FALSE(okno.IsRunning());
  EXPECT_FALSE(qt.Timer1().isActive());

  QTest::keyClick(&qt, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(qt.Akcja("mnuUkrywanie")->text(), "Wyświetl");
  EXPECT_FALSE(aplikacja.program().Sim().Gaz1Widoczny());

  // Alt+P opens the presentations with the first entry selected; Enter chooses it.
  QTest::keyClick(&qt, Qt::Key_P, Qt::AltModifier);
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_EQ(menu, qt.mnuPrezentacje());
  QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Return);
  EXPECT_EQ(qt.windowTitle(), "Jeden gaz w stałej objętości bez rozproszeń");
  EXPECT_TRUE(qt.Timer1().isActive());
  EXPECT_EQ(qt.Akcja("mnuUkrywanie")->text(), "&Ukryj");

  QTest::keyClick(&qt, Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(qt.Akcja("mnuUkrywanie")->text(), "Ukryj");
  QTest::keyClick(&qt, Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(qt.Akcja("mnuStat")->text(), "Pokaż S&tatystyki");  // the presentation had opened it
  EXPECT_FALSE(aplikacja.OknoStatystyk().isVisible());
}

// F10 enters the menu bar at its first item, shown as active; the arrows move along it and Enter
// runs the item, so "O Kinemol", which has no access key, is reached from the keyboard too.
TEST_F(OknoAnimacjiQtTest, F10EntersTheMenuBarWithItsFocusShown) {
  qt.activateWindow();
  QMenuBar* pasek = qt.menuBar();
  QTest::keyClick(&qt, Qt::Key_F10);
  EXPECT_EQ(pasek->activeAction(), qt.Akcja("mnuStartStop"));
  EXPECT_TRUE(pasek->hasFocus());
  QTest::keyClick(pasek, Qt::Key_Right);
  QTest::keyClick(pasek, Qt::Key_Right);
  EXPECT_EQ(pasek->activeAction(), qt.Akcja("mnuStat"));
  QTest::keyClick(pasek, Qt::Key_Return);
  EXPECT_TRUE(aplikacja.OknoStatystyk().isVisible());

  qt.activateWindow();
  QTest::keyClick(&qt, Qt::Key_F10);
  QTest::keyClick(pasek, Qt::Key_Left);  // from the first item round to the last
  EXPECT_EQ(pasek->activeAction(), qt.Akcja("mnuOKinemol"));
  QTest::keyClick(pasek, Qt::Key_Return);
  EXPECT_NE(aplikacja.OknoOProgramie(), nullptr);
}

TEST_F(OknoAnimacjiQtTest, ClosingWhileRunningStopsTheTimerAndClosesTheStatistics) {
  qt.Akcja("mnuPrezentacja3")->trigger();
  ASSERT_TRUE(qt.Timer1().isActive());
  ASSERT_TRUE(aplikacja.OknoStatystyk().isVisible());
  qt.close();
  EXPECT_FALSE(qt.Timer1().isActive());
  EXPECT_FALSE(qt.isVisible());
  EXPECT_FALSE(aplikacja.OknoStatystyk().isVisible());
  EXPECT_FALSE(aplikacja.OknoStatystyk().Timer2()->isActive());
}

TEST_F(OknoAnimacjiQtTest, AStepErrorStopsTheTimerAndShowsItsMessage) {
  qt.Akcja("mnuStartStop")->trigger();
  aplikacja.program().Sim().PolozenieTloka = 1e30f;  // beyond a 16-bit position
  QTest::qWait(3 * frmAnimacja::kInterwalTimer1);
  EXPECT_FALSE(qt.Timer1().isActive());
  EXPECT_EQ(qt.Akcja("mnuStartStop")->text(), "&Start");
  ASSERT_EQ(komunikaty.texts.size(), 1u);
  EXPECT_EQ(komunikaty.texts[0].rfind("Symulacja została zatrzymana: przepełnienie (", 0), 0u);
}

}  // namespace
}  // namespace kinemol::ui
