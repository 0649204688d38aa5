// A monkey test of the three windows together: thousands of random commands of the kinds a user
// and the window system give (menu commands, access keys, resizes, the statistics window shown,
// hidden, closed, minimised and restored, list clicks and double-clicks, the About window opened
// and closed, timer ticks), with the run state that the menu shows checked after every one.
//
// The seed is new for every run and printed with the last commands when an invariant breaks;
// KINEMOL_MONKEY_SEED=<n> replays a run, KINEMOL_MONKEY_COMMANDS=<n> sets its length.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>
#include <string>

#include "engine/symulacja.h"
#include "support/recording_sink.h"
#include "sysinfo/rejestr_w_pamieci.h"
#include "ui/frm_about.h"
#include "ui/frm_animacja.h"
#include "ui/frm_wykres.h"

namespace kinemol::ui {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kPolecen = 3000;  // under the sanitizers every command costs several times more
#else
constexpr int kPolecen = 10000;
#endif
constexpr std::size_t kHistoria = 20;

QString Q(const char* s) { return QString::fromUtf8(s); }

std::uint64_t Ziarno() {
  if (const char* z = std::getenv("KINEMOL_MONKEY_SEED")) return std::strtoull(z, nullptr, 10);
  return std::random_device{}();
}

int LiczbaPolecen() {
  if (const char* n = std::getenv("KINEMOL_MONKEY_COMMANDS")) return std::atoi(n);
  return kPolecen;
}

class MonkeyTest : public ::testing::Test {
 protected:
  MonkeyTest() : sim(komunikaty), okno(sim, &komunikaty), wykres(sim, okno) {
    okno.UstawOknoStatystyk(&wykres);
    // The About window's services stand in for the system's: its "System Info" button (also
    // reached by Alt+S while the window is active) reports to a sink of its own instead of a
    // modal message box.
    okno.UstawOknoOProgramie([this] { PokazOProgramie(&okno, uslugi); });
    Main(sim, okno);
    QCoreApplication::processEvents();
  }

  ~MonkeyTest() override {
    if (frmAbout* o = OtwarteOknoOProgramie()) o->close();
    okno.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  // One random command; returns what it did, for the history.
  std::string Polecenie() {
    std::uniform_int_distribution<int> rodzaj(0, 15);
    switch (rodzaj(los)) {
      case 0:
        okno.mnuStartStop()->trigger();
        return "menu Start/Stop";
      case 1: {
        const int k = Od(1, frmAnimacja::kLiczbaPrezentacji);
        okno.mnuPrezentacja(k)->trigger();
        return "menu presentation " + std::to_string(k);
      }
      case 2:
        okno.mnuStat()->trigger();
        return "menu statistics";
      case 3:
        okno.mnuRestart()->trigger();
        return "menu Restart";
      case 4:
        okno.mnuUkrywanie()->trigger();
        return "menu hide/show";
      case 5:
        okno.mnuOKinemol()->trigger();
        return "menu About";
      case 6:
        return KlawiszDostepu();
      case 7: {
        const int w = Od(50, 900), h = Od(50, 700);
        okno.resize(w, h);
        return "resize main window to " + std::to_string(w) + "x" + std::to_string(h);
      }
      case 8:
        wykres.close();
        return "close box of the statistics window";
      case 9:
        if (!wykres.isVisible()) return "minimise the statistics window: not shown";
        wykres.showMinimized();
        return "minimise the statistics window";
      case 10:
        if (!wykres.isVisible()) return "restore the statistics window: not shown";
        wykres.showNormal();
        return "restore the statistics window";
      case 11: {
        QListWidget* lista = wykres.List1();
        if (!wykres.isVisible() || lista->count() == 0) return "list click: no list shown";
        const int wiersz = Od(0, lista->count() - 1);
        const QPoint p = lista->visualItemRect(lista->item(wiersz)).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, p);
        return "click list row " + std::to_string(wiersz);
      }
      case 12:
        if (!wykres.isVisible()) return "double-click: statistics window not shown";
        QTest::mouseDClick(&wykres, Qt::LeftButton, {}, QPoint(1, 1));
        return "double-click on the statistics window";
      case 13: {
        frmAbout* o = OtwarteOknoOProgramie();
        if (o == nullptr) return "About: none open";
        switch (Od(0, 3)) {
          case 0:
            o->cmdOK->click();
            return "About: OK";
          case 3:
            o->cmdSysInfo->click();
            return "About: System Info";
          case 1:
            QTest::keyClick(o, Qt::Key_Escape);
            return "About: Esc";
          default:
            o->close();
            return "About: close box";
        }
      }
      default:
        return Tykniecie();
    }
  }

  std::string KlawiszDostepu() {
    switch (Od(0, 4)) {
      case 0:
        QTest::keyClick(&okno, Qt::Key_S, Qt::AltModifier);
        return "Alt+S";
      case 1:
        QTest::keyClick(&okno, Qt::Key_T, Qt::AltModifier);
        return "Alt+T";
      case 2:
        QTest::keyClick(&okno, Qt::Key_R, Qt::AltModifier);
        return "Alt+R";
      case 3:
        QTest::keyClick(&okno, Qt::Key_U, Qt::AltModifier);
        return "Alt+U";
      default: {
        QTest::keyClick(&okno, Qt::Key_P, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        if (menu == nullptr) return "Alt+P: no menu opened";
        const int k = Od(0, frmAnimacja::kLiczbaPrezentacji);
        if (k == 0) {
          QTest::keyClick(menu, Qt::Key_Escape);
          return "Alt+P, Esc";
        }
        for (int i = 0; i < k; ++i) QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        return "Alt+P, " + std::to_string(k) + " x Down, Enter";
      }
    }
  }

  std::string Tykniecie() {
    std::string co = "tick:";
    if (okno.Timer1().isActive()) {
      okno.Timer1_Timer();
      co += " Timer1";
    }
    if (wykres.Timer2()->isActive()) {
      wykres.Timer2_Timer();
      co += " Timer2";
    }
    return co;
  }

  // The run state as the menu shows it; empty when it holds.
  std::string Naruszenie() {
    std::ostringstream b;
    const bool stop = okno.mnuStartStop()->text() == Q(frmAnimacja::kStop);
    if (stop != okno.IsRunning() || okno.IsRunning() != okno.Timer1().isActive()) {
      b << "Start/Stop reads \"" << okno.mnuStartStop()->text().toStdString() << "\", IsRunning "
        << okno.IsRunning() << ", Timer1 " << okno.Timer1().isActive() << "; ";
    }
    // Shown: open and visible, minimised or not; the caption follows what the statistics command
    // would do, hide a shown window or show one that is not.
    const bool pokazane = wykres.CzyOtwarte() && wykres.isVisible();
    const bool ukryjStat = okno.mnuStat()->text() == Q(frmAnimacja::kUkryjStatystyki);
    if (ukryjStat != pokazane) {
      b << "statistics reads \"" << okno.mnuStat()->text().toStdString() << "\", window open "
        << wykres.CzyOtwarte() << ", visible " << wykres.isVisible() << ", normal "
        << wykres.CzyStanNormalny() << "; ";
    }
    if (okno.IsRunning() && pokazane && wykres.CzyStanNormalny() && !wykres.Timer2()->isActive()) {
      b << "the animation runs and the statistics window is shown, but Timer2 is off; ";
    }
    const QString ukryj = okno.mnuUkrywanie()->text();
    const bool czytaUkryj =
        ukryj == Q(frmAnimacja::kUkryj) || ukryj == Q(frmAnimacja::kUkryjPoWyborze);
    if (!czytaUkryj && ukryj != Q(frmAnimacja::kWyswietl))
      b << "hide reads \"" << ukryj.toStdString() << "\"; ";
    if (czytaUkryj != sim.Gaz1Widoczny() || sim.Gaz1Widoczny() != sim.Gaz1.CzyWyswietl()) {
      b << "hide reads \"" << ukryj.toStdString() << "\", Gaz1Widoczny " << sim.Gaz1Widoczny()
        << ", Gaz1.CzyWyswietl " << sim.Gaz1.CzyWyswietl() << "; ";
    }
    if (!komunikaty.texts.empty()) b << "a message was shown: " << komunikaty.texts.back() << "; ";
    return b.str();
  }

  int Od(int a, int b) { return std::uniform_int_distribution<int>(a, b)(los); }

  testing::RecordingSink komunikaty;
  testing::RejestrWPamieci rejestr;
  testing::SystemTestowy system;
  testing::RecordingSink komunikatyOProgramie;
  UslugiSystemu uslugi{rejestr, system, system, komunikatyOProgramie, {}};
  Symulacja sim;
  frmAnimacja okno;
  frmWykres wykres;
  std::uint64_t ziarno = Ziarno();
  std::mt19937_64 los{ziarno};
};

TEST_F(MonkeyTest, RunStateStaysInStepWithTheMenu) {
  const int polecen = LiczbaPolecen();
  std::deque<std::string> historia;
  for (int n = 1; n <= polecen; ++n) {
    historia.push_back(std::to_string(n) + ": " + Polecenie());
    if (historia.size() > kHistoria) historia.pop_front();
    QCoreApplication::processEvents();
    const std::string blad = Naruszenie();
    if (!blad.empty()) {
      std::ostringstream opis;
      opis << blad << "\nseed " << ziarno << " (KINEMOL_MONKEY_SEED=" << ziarno
           << " replays it), the last commands:\n";
      for (const std::string& h : historia) opis << "  " << h << "\n";
      FAIL() << opis.str();
    }
  }
  std::cout << "[ MONKEY   ] " << polecen << " commands, seed " << ziarno << "\n";
}

}  // namespace
}  // namespace kinemol::ui
