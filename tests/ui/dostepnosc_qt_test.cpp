// What a screen reader finds in the Qt windows, read through Qt's accessibility interfaces.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "ui/aplikacja_testowa.h"
#include "ui/okno_o_programie_qt.h"
#include "ui/rozklad_na_wykresie.h"
#include "ui/wykres_slupkowy.h"

namespace kinemol::ui {
namespace {

// Reads the running program as a screen reader would: names, descriptions, roles and relations
// come from the interfaces QAccessible gives for the widgets. Events take a second path:
// ZapisZdarzen puts its own handler in place of Qt's, stores what arrives in one static list, and
// the announcer's messages are rebuilt from that list. Menu actions, posted ticks and direct
// handler calls drive the program, so the tests need not wait for its timers.
std::string Tekst(QObject* o, QAccessible::Text co) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
  // The marker keeps a missing interface apart from an empty text when a comparison fails.
  return a != nullptr ? a->text(co).toStdString() : std::string("(no interface)");
}

using DostepnoscTest = AplikacjaTest;

// Every accessible event sent while it lives, with the source's name as it was then, as an
// assistive technology connected to the platform would get them: Qt sends none while no one
// listens, so the platform is told someone does (as Qt's own accessibility tests do); the
// platform's own handling is set aside meanwhile.
class ZapisZdarzen {
 public:
  // The name is copied because it may change before the list is read. The pointer is only
  // compared, never followed, so an entry may outlive its object.
  struct Wpis {
    QObject* obiekt;
    QAccessible::Event typ;
    std::string nazwa;
  };
  // The handler is swapped before the platform is made active, so no event of the recording
  // reaches the platform's own handler. The list is shared, so a new recorder empties it and two
  // must not live at once.
  ZapisZdarzen() : poprzedni_(QAccessible::installUpdateHandler(&Zapisz)) {
    wpisy_.clear();
    Platforma()->setActive(true);
  }
  // Undone in reverse order: the events are switched off first, then the former handler returns.
  ~ZapisZdarzen() {
    Platforma()->setActive(false);
    QAccessible::installUpdateHandler(poprzedni_);
  }
  // A copy's destructor would end the recording while the first object still lives.
  ZapisZdarzen(const ZapisZdarzen&) = delete;
  ZapisZdarzen& operator=(const ZapisZdarzen&) = delete;

  // The names told by the announcer: those it showed, each after its name changed to it.
  static std::vector<std::string> Ogloszone(const QObject* oglaszacz) {
    std::vector<std::string> ogloszone;
    // Holds the latest name while the events are walked in order: name A, show, name B gives {A},
    // since B was never shown. A show with no name change since the last Wyczysc gives the marker,
    // which matches no expected message.
    std::string nazwa = "(no name change)";
    for (const Wpis& w : wpisy_) {
      if (w.obiekt != oglaszacz) continue;
      if (w.typ == QAccessible::NameChanged) nazwa = w.nazwa;
      if (w.typ == QAccessible::ObjectShow) ogloszone.push_back(nazwa);
    }
    return ogloszone;
  }
  static void Wyczysc() { wpisy_.clear(); }
  static QPlatformAccessibility* Platforma() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
  }

 private:
  static void Zapisz(QAccessibleEvent* e) {
    // An object without an interface is still recorded, with an empty name.
    QAccessibleInterface* a = e->accessibleInterface();
    wpisy_.push_back({e->object(), e->type(),
                      a != nullptr ? a->text(QAccessible::Name).toStdString() : std::string()});
  }
  // Static because Qt takes the handler as a plain function pointer, which carries no object to
  // write to.
  static inline std::vector<Wpis> wpisy_;
  QAccessible::UpdateHandler poprzedni_;
};

TEST_F(DostepnoscTest, EachCommandIsAnnouncedOnceAndNoTickIs) {
  const QObject* oglaszacz = &aplikacja.Ogloszenia();
  // Made after the fixture's start-up, so events from opening the program are not in the list.
  ZapisZdarzen zapis;
  // A menu item chosen, "ticks" of both timers, or "SysInfo": the About window's button with no
  // tool to start (an error's message).
  struct Krok {
    const char* polecenie;
    std::vector<std::string> ogloszone;
  };
  // The order matters, as each step starts from the state the last one left. The first
  // presentation also starts the animation and says so; mnuPrezentacja1 comes while it runs, so
  // only the presentation is told. SysInfo needs the window that mnuOKinemol opened.
  const Krok kroki[] = {
      {"mnuPrezentacja3",
       {"Prezentacja: Jeden gaz w stałej objętości z rozproszeniami. Animacja uruchomiona."}},
      {"ticks", {}},
      {"mnuStartStop", {"Animacja zatrzymana."}},
      {"ticks", {}},
      {"mnuStartStop", {"Animacja uruchomiona."}},
      {"mnuPrezentacja1", {"Prezentacja: Ruchy Browna."}},
      {"ticks", {}},
      {"mnuOKinemol", {}},
      {"SysInfo", {"System Information Is Unavailable At This Time"}},
      {"ticks", {}},
  };
  for (const Krok& k : kroki) {
    ZapisZdarzen::Wyczysc();
    const std::string polecenie = k.polecenie;
    if (polecenie == "ticks") {
      for (int i = 0; i < 5; ++i) aplikacja.program().Zglos(zdarzenia::TykniecieTimer1{});
      aplikacja.program().Zglos(zdarzenia::TykniecieTimer2{});
    } else if (polecenie == "SysInfo") {
      ASSERT_NE(aplikacja.OknoOProgramie(), nullptr);
      aplikacja.OknoOProgramie()->cmdSysInfo->click();
    } else {
      glowne.Akcja(polecenie)->trigger();
    }
    // Delivers what the command left in the event queue, so that it counts for this step and not
    // for the next.
    QCoreApplication::processEvents();
    // Whole lists are compared, so a message told twice fails just as a missing one does.
    EXPECT_EQ(ZapisZdarzen::Ogloszone(oglaszacz), k.ogloszone) << polecenie;
  }
}

TEST_F(DostepnoscTest, TheAnnouncerIsANotificationInTheMainWindowTakingNoRoom) {
  // Taken before the first message, so that the last check would notice a layout moved by it.
  const QSize obszar = glowne.Obszar()->size();
  glowne.Akcja("mnuPrezentacja1")->trigger();
  Oglaszacz& oglaszacz = aplikacja.Ogloszenia();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&oglaszacz);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::Notification);
  EXPECT_EQ(a->text(QAccessible::Name).toStdString(),
            "Prezentacja: Ruchy Browna. Animacja uruchomiona.");
  // The announcer has an empty geometry, yet it must not be reported as invisible, or a reader
  // could pass over it.
  EXPECT_FALSE(a->state().invisible);
  EXPECT_FALSE(a->state().focusable);
  QAccessibleInterface* okno = QAccessible::queryAccessibleInterface(&glowne);
  ASSERT_NE(okno, nullptr);
  // indexOfChild gives -1 for an interface that is not a child of the window.
  EXPECT_GE(okno->indexOfChild(a), 0);
  EXPECT_TRUE(oglaszacz.geometry().isEmpty());
  EXPECT_EQ(glowne.Obszar()->size(), obszar);
}

TEST_F(DostepnoscTest, TheScaleAndTheTheoryRowLabelTheChart) {
  glowne.Akcja("mnuPrezentacja3")->trigger();
  OknoWykresuQt& okno = aplikacja.OknoStatystyk();
  QAccessibleInterface* wykres = QAccessible::queryAccessibleInterface(okno.MSChart1());
  std::vector<QObject*> etykiety;
  // Asked of the chart, Label yields the widgets that label it; below, Labelled asked of a scale
  // label must lead back to the chart.
  for (const auto& [e, rel] : wykres->relations(QAccessible::Label))
    etykiety.push_back(e->object());
  std::vector<QObject*> oczekiwane = {okno.LblNaWykresie(0), okno.LblNaWykresie(1),
                                      okno.LblNaWykresie(2), okno.Rozklad()->Opis()};
  // The order of relations does not matter, so both lists are sorted by address; an extra or
  // repeated label still fails.
  std::sort(etykiety.begin(), etykiety.end());
  std::sort(oczekiwane.begin(), oczekiwane.end());
  EXPECT_EQ(etykiety, oczekiwane);
  for (int i = 0; i < 3; ++i) {
    const auto rel = QAccessible::queryAccessibleInterface(okno.LblNaWykresie(i))
                         ->relations(QAccessible::Labelled);
    ASSERT_EQ(rel.size(), 1) << i;
    EXPECT_EQ(rel.front().first->object(), okno.MSChart1()) << i;
  }
}

TEST_F(DostepnoscTest, TheDrawingIsNamedAndDescribedAsItShows) {
  ObszarRysowania* obraz = glowne.Obszar();
  EXPECT_EQ(Tekst(obraz, QAccessible::Name), "Cząstki gazu w pudle");
  // Before any command only the sentence on the stopped animation is checked; once a presentation
  // is chosen, the whole description is.
  EXPECT_NE(Tekst(obraz, QAccessible::Description).find("Animacja zatrzymana."), std::string::npos);
  glowne.Akcja("mnuPrezentacja1")->trigger();
  EXPECT_EQ(Tekst(obraz, QAccessible::Description),
            "Ruchy Browna. Gaz podstawowy: 64 cząstki. Drugi gaz: 4 cząstki. Animacja trwa.");
}

TEST_F(DostepnoscTest, TheStatisticsWindowReadsItsChartScaleListAndFigures) {
  glowne.Akcja("mnuPrezentacja3")->trigger();
  aplikacja.program().OknoStatystyk().Timer2_Timer();
  aplikacja.PokazStan();
  OknoWykresuQt& okno = aplikacja.OknoStatystyk();
  const std::string wykres = Tekst(okno.MSChart1(), QAccessible::Description);
  // rfind from position 0 can match only at the very start, so this tests the prefix and leaves
  // the figures after it free.
  EXPECT_EQ(wykres.rfind("Histogram: prędkości cząstek; najliczniejszy przedział ", 0), 0u)
      << wykres;
  EXPECT_NE(wykres.find("Shift+F10: Pokaż rozkład teoretyczny."), std::string::npos) << wykres;
  EXPECT_EQ(Tekst(okno.MSChart1(), QAccessible::Name), "Wykres");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&okno)->role(), QAccessible::Window);
  // The expected name is built from the label's current text, so the test holds whatever scale the
  // run gives.
  EXPECT_EQ(Tekst(okno.LblNaWykresie(0), QAccessible::Name),
            "Skala od " + okno.LblNaWykresie(0)->text().toStdString());
  EXPECT_EQ(Tekst(okno.LblNaWykresie(2), QAccessible::Name),
            "Skala do " + okno.LblNaWykresie(2)->text().toStdString());
  EXPECT_EQ(Tekst(okno.List1(), QAccessible::Name), "Wielkość na histogramie");
  EXPECT_EQ(Tekst(okno.Text1(), QAccessible::Name), "Histogram jako tekst");
  // A figure is read with its label: the label's text holds both.
  EXPECT_EQ(Tekst(okno.LblSrednia(), QAccessible::Name).rfind("Średnia: ", 0), 0u);
}

}  // namespace
}  // namespace kinemol::ui
