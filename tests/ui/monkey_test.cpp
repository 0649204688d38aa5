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

#include "support/recording_sink.h"
#include "sysinfo/rejestr_w_pamieci.h"
#include "ui/aplikacja.h"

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
  MonkeyTest() {
    // The About window's services stand in for the system's: its "System Info" button (also
    // reached by Alt+S while the window is active) reports to the sink instead of a modal
    // message box.
    aplikacja.Uruchom();
    QCoreApplication::processEvents();
  }

  ~MonkeyTest() override {
    if (OknoOProgramieQt* o = aplikacja.OknoOProgramie()) o->close();
    okno.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  // The presentation entries of the menu.
  int LiczbaPrezentacji() const {
    return static_cast<int>(program.OknoGlowne().mnuPrezentacje().pozycje.size());
  }

  // One random command; returns what it did, for the history.
  std::string Polecenie() {
    std::uniform_int_distribution<int> rodzaj(0, 15);
    switch (rodzaj(los)) {
      case 0:
        okno.Akcja("mnuStartStop")->trigger();
        return "menu Start/Stop";
      case 1: {
        const int k = Od(1, LiczbaPrezentacji());
        okno.Akcja("mnuPrezentacja" + std::to_string(k))->trigger();
        return "menu presentation " + std::to_string(k);
      }
      case 2:
        okno.Akcja("mnuStat")->trigger();
        return "menu statistics";
      case 3:
        okno.Akcja("mnuRestart")->trigger();
        return "menu Restart";
      case 4:
        okno.Akcja("mnuUkrywanie")->trigger();
        return "menu hide/show";
      case 5:
        okno.Akcja("mnuOKinemol")->trigger();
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
        OknoOProgramieQt* o = aplikacja.OknoOProgramie();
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
        const int k = Od(0, LiczbaPrezentacji());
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

  // The timers' ticks, as their QTimers would give them.
  std::string Tykniecie() {
    std::string co = "tick:";
    if (okno.Timer1().isActive()) {
      program.OknoGlowne().TykniecieTimer1();
      co += " Timer1";
    }
    if (wykres.Timer2()->isActive()) {
      program.OknoStatystyk().TykniecieTimer2();
      co += " Timer2";
    }
    aplikacja.PokazStan();
    return co;
  }

  // The run state as the menu shows it, and the windows as the program has them; empty when
  // both hold.
  std::string Naruszenie() {
    std::ostringstream b;
    const frmAnimacja& g = program.OknoGlowne();
    const frmWykres& s = program.OknoStatystyk();
    const QString startStop = okno.Akcja("mnuStartStop")->text();
    const bool stop = startStop == Q(frmAnimacja::kStop);
    if (stop != g.IsRunning() || g.IsRunning() != okno.Timer1().isActive()) {
      b << "Start/Stop reads \"" << startStop.toStdString() << "\", IsRunning " << g.IsRunning()
        << ", Timer1 " << okno.Timer1().isActive() << "; ";
    }
    // Shown: open and visible, minimised or not; the caption follows what the statistics command
    // would do, hide a shown window or show one that is not.
    const bool pokazane = s.CzyOtwarte() && wykres.isVisible();
    const QString stat = okno.Akcja("mnuStat")->text();
    if ((stat == Q(frmAnimacja::kUkryjStatystyki)) != pokazane) {
      b << "statistics reads \"" << stat.toStdString() << "\", window open " << s.CzyOtwarte()
        << ", visible " << wykres.isVisible() << ", normal " << s.CzyStanNormalny() << "; ";
    }
    if (wykres.isVisible() != s.CzyWidoczne() ||
        wykres.Timer2()->isActive() != s.CzyTimer2Wlaczony()) {
      b << "the statistics window shows visible " << wykres.isVisible() << " and Timer2 "
        << wykres.Timer2()->isActive() << " where the program has " << s.CzyWidoczne() << " and "
        << s.CzyTimer2Wlaczony() << "; ";
    }
    if (g.IsRunning() && pokazane && s.CzyStanNormalny() && !wykres.Timer2()->isActive()) {
      b << "the animation runs and the statistics window is shown, but Timer2 is off; ";
    }
    const QString ukryj = okno.Akcja("mnuUkrywanie")->text();
    const bool czytaUkryj =
        ukryj == Q(frmAnimacja::kUkryj) || ukryj == Q(frmAnimacja::kUkryjPoWyborze);
    if (!czytaUkryj && ukryj != Q(frmAnimacja::kWyswietl))
      b << "hide reads \"" << ukryj.toStdString() << "\"; ";
    if (czytaUkryj != sim.Gaz1Widoczny() || sim.Gaz1Widoczny() != sim.Gaz1.CzyWyswietl()) {
      b << "hide reads \"" << ukryj.toStdString() << "\", Gaz1Widoczny " << sim.Gaz1Widoczny()
        << ", Gaz1.CzyWyswietl " << sim.Gaz1.CzyWyswietl() << "; ";
    }
    for (const PozycjaMenu& p : g.Menu()) {
      if (okno.Akcja(p.nazwa)->text() != QString::fromStdString(p.podpis)) {
        b << p.nazwa << " shows \"" << okno.Akcja(p.nazwa)->text().toStdString() << "\" for \""
          << p.podpis << "\"; ";
      }
    }
    // The one message a user may see here is the About window's, from its System Info button.
    for (const std::string& k : komunikaty.texts) {
      if (k != Tekst(Kod::kBrakInformacjiOSystemie)) b << "a message was shown: " << k << "; ";
    }
    komunikaty.texts.clear();
    return b.str();
  }

  int Od(int a, int b) { return std::uniform_int_distribution<int>(a, b)(los); }

  testing::RejestrWPamieci rejestr;
  testing::SystemTestowy system;
  testing::RecordingSink komunikaty;
  Aplikacja aplikacja{rejestr, system, system, komunikaty, {}};
  Program& program = aplikacja.program();
  Symulacja& sim = program.Sim();
  OknoAnimacjiQt& okno = aplikacja.OknoGlowne();
  OknoWykresuQt& wykres = aplikacja.OknoStatystyk();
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
