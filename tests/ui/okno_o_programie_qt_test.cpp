#include "ui/okno_o_programie_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "support/recording_sink.h"
#include "sysinfo/rejestr_w_pamieci.h"
#include "ui/aplikacja.h"
#include "ui/ikona_programu.h"
#include "ui/qt_uruchamiacz.h"
#include "ui/uklad_okna.h"

namespace kinemol::ui {
namespace {

using kinemol::testing::RecordingSink;
using kinemol::testing::RejestrWPamieci;
using kinemol::testing::SystemTestowy;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Runs the deferred deletions of closed windows.
void UsunZamkniete() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class OknoOProgramieQtTest : public ::testing::Test {
 protected:
  OknoOProgramieQtTest() { aplikacja.Uruchom(); }
  // Closes a window the test left open and deletes it while aplikacja still exists, since members
  // are destroyed only after this body. The pointer is null when no About window is open.
  ~OknoOProgramieQtTest() override {
    if (OknoOProgramieQt* o = aplikacja.OknoOProgramie()) o->close();
    UsunZamkniete();
  }

  // The About command from the main window's menu.
  OknoOProgramieQt* Otworz() {
    aplikacja.OknoGlowne().Akcja("mnuOKinemol")->trigger();
    return aplikacja.OknoOProgramie();
  }

  RejestrWPamieci rejestr;
  SystemTestowy system;
  RecordingSink komunikaty;
  // The same system object fills two constructor parameters, so a test sets up and inspects both
  // roles in one place.
  Aplikacja aplikacja{rejestr, system, system, komunikaty, {}};
};

// Holds its own strings rather than pointers to labels, so a snapshot can still be compared after
// its window has been deleted.
struct Teksty {
  QString tytulOkna, wersja, tytul, label1, opis, zastrzezenie;
  bool operator==(const Teksty&) const = default;
};

Teksty TekstyOkna(const OknoOProgramieQt& okno) {
  // The order must match the fields of Teksty: all are QString, so a swapped pair would compile
  // and compare the wrong texts.
  return {okno.windowTitle(),  okno.lblVersion->text(),     okno.lblTitle->text(),
          okno.Label1->text(), okno.lblDescription->text(), okno.lblDisclaimer->text()};
}

TEST_F(OknoOProgramieQtTest, ShowsTheTextsOfTheProgramsAboutWindow) {
  OknoOProgramieQt* okno = Otworz();
  ASSERT_NE(okno, nullptr);
  const TekstyOProgramie& t = aplikacja.program().OknoOProgramie().Teksty();
  EXPECT_EQ(TekstyOkna(*okno), (Teksty{Q(t.tytulOkna), Q(t.lblVersion), Q(t.lblTitle), Q(t.Label1),
                                       Q(t.lblDescription), Q(t.lblDisclaimer)}));
  // Literals pin the wording itself; the comparison above would still pass if the program's text
  // and the window changed together.
  EXPECT_EQ(okno->windowTitle(), "O Kinemol - symulator gazów");
  EXPECT_EQ(okno->cmdOK->text(), "OK");
  EXPECT_EQ(okno->cmdSysInfo->text(), "&System Info...");
}

TEST_F(OknoOProgramieQtTest, OkClosesAndTheNextOpeningShowsTheSameTexts) {
  // A QPointer turns null when its object is destroyed, which lets the test tell a hidden window
  // from a deleted one.
  QPointer<OknoOProgramieQt> pierwsze = Otworz();
  const Teksty przed = TekstyOkna(*pierwsze);
  QTest::mouseClick(pierwsze->cmdOK, Qt::LeftButton);
  EXPECT_FALSE(pierwsze->isVisible());
  EXPECT_FALSE(aplikacja.program().OknoOProgramie().CzyOtwarte());
  UsunZamkniete();
  EXPECT_TRUE(pierwsze.isNull());

  OknoOProgramieQt* drugie = Otworz();
  ASSERT_NE(drugie, nullptr);
  EXPECT_TRUE(drugie->isVisible());
  EXPECT_EQ(TekstyOkna(*drugie), przed);
}

TEST_F(OknoOProgramieQtTest, ShowingWhileOpenKeepsTheWindowAsItIs) {
  OknoOProgramieQt* okno = Otworz();
  // A text the program never sets serves as a marker: if the second opening refilled or replaced
  // the window, it would be gone.
  okno->lblTitle->setText("zmieniony");
  EXPECT_EQ(Otworz(), okno);
  EXPECT_EQ(okno->lblTitle->text(), "zmieniony");
  EXPECT_EQ(QApplication::topLevelWidgets().count(okno), 1);
}

TEST_F(OknoOProgramieQtTest, ReopeningRightAfterCloseOpensAFreshWindow) {
  OknoOProgramieQt* pierwsze = Otworz();
  pierwsze->lblTitle->setText("zmieniony");
  pierwsze->close();
  OknoOProgramieQt* drugie = Otworz();  // the first one is not deleted yet
  // The first window is still allocated, so its address cannot have been reused and different
  // pointers do mean different objects.
  EXPECT_NE(drugie, pierwsze);
  EXPECT_TRUE(drugie->isVisible());
  EXPECT_EQ(drugie->lblTitle->text(), "Kinemol - symulator gazów");
}

class OknoOProgramieKlawiszTest : public OknoOProgramieQtTest,
                                  public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(OknoOProgramieKlawiszTest, KeyClosesTheWindow) {
  QPointer<OknoOProgramieQt> okno = Otworz();
  // Enter presses the default button even when the focus is elsewhere in the window.
  okno->lblDescription->setFocus();
  QTest::keyClick(okno.data(), GetParam());
  EXPECT_FALSE(okno->isVisible());
  EXPECT_FALSE(aplikacja.program().OknoOProgramie().CzyOtwarte());
  UsunZamkniete();
  EXPECT_TRUE(okno.isNull());
}

INSTANTIATE_TEST_SUITE_P(Keys, OknoOProgramieKlawiszTest,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape),
                         [](const auto& wiersz) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique; the key names, such as Return and
                           // Enter, meet both.
                           return QKeySequence(wiersz.param).toString().toStdString();
                         });

TEST_F(OknoOProgramieQtTest, OpensNonModalWhileTheAnimationRuns) {
  aplikacja.OknoGlowne().Akcja("mnuStartStop")->trigger();
  OknoOProgramieQt* okno = Otworz();  // returns at once
  EXPECT_TRUE(okno->isVisible());
  EXPECT_FALSE(okno->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const auto x = aplikacja.program().Sim().PolozenieX;
  // qWait keeps the event loop running, so timers fire during the 200 ms; a plain sleep would
  // leave the position unchanged.
  QTest::qWait(200);
  EXPECT_NE(aplikacja.program().Sim().PolozenieX, x);
  EXPECT_TRUE(okno->isVisible());
  EXPECT_TRUE(aplikacja.OknoGlowne().isEnabled());
}

// A fixed dialog whose controls all lie inside it, none over another, every text whole.
TEST_F(OknoOProgramieQtTest, FixedDialogWhoseControlsFitWholeAndApart) {
  OknoOProgramieQt* okno = Otworz();
  // Equal minimum and maximum sizes are what make the window impossible to resize.
  EXPECT_EQ(okno->minimumSize(), okno->maximumSize());
  EXPECT_EQ(okno->size(), okno->minimumSize());
  const Qt::WindowFlags flagi = okno->windowFlags();
  EXPECT_FALSE(flagi & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flagi & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(okno->cmdOK->isDefault());
  // UsunZamkniete() has something to delete after a close only because of this attribute.
  EXPECT_TRUE(okno->testAttribute(Qt::WA_DeleteOnClose));

  const QWidget* kontrolki[] = {
      okno->picIcon,  okno->lblTitle, okno->Label1,        okno->lblVersion, okno->lblDescription,
      okno->Line1[1], okno->Line1[0], okno->lblDisclaimer, okno->cmdOK,      okno->cmdSysInfo};
  // The two halves of the etched rule lie on each other by design; nothing else overlaps.
  ExpectKontrolkiWOknieIOsobno(*okno, kontrolki, {okno->Line1[1], okno->Line1[0]});
  // The rule runs between the texts above it and those below it.
  EXPECT_GT(okno->Line1[1]->y(), okno->lblDescription->geometry().bottom());
  // QRect's bottom() is the last row inside, y + height - 1, so controls that just touch pass: a
  // rule at y 10 with height 2 ends at 11, and a label at 12 is below it.
  EXPECT_LT(okno->Line1[0]->geometry().bottom(), okno->lblDisclaimer->y());

  for (const QLabel* l : {okno->lblTitle, okno->Label1, okno->lblVersion, okno->lblDescription,
                          okno->lblDisclaimer}) {
    ExpectCalyTekst(*l);
  }
  for (const QPushButton* b : {okno->cmdOK, okno->cmdSysInfo}) {
    // The ampersand marks the access key and is not drawn, so "&System Info..." is measured as
    // "System Info...".
    const QString tekst = QString(b->text()).remove(QLatin1Char('&'));
    EXPECT_LT(b->fontMetrics().horizontalAdvance(tekst), b->width()) << b->text().toStdString();
    EXPECT_LT(b->fontMetrics().height(), b->height()) << b->text().toStdString();
  }
  EXPECT_FALSE(okno->picIcon->pixmap().isNull());
  // The label is sized in logical pixels, so the pixmap's size is first divided by its device
  // pixel ratio: 64 by 64 pixels at ratio 2 need a 32 by 32 label.
  EXPECT_EQ(okno->picIcon->size(), okno->picIcon->pixmap().deviceIndependentSize().toSize());
}

TEST_F(OknoOProgramieQtTest, IconIsDrawnFromTheSvg) {
  const QImage obraz = IkonaProgramu().pixmap(QSize(64, 64)).toImage();
  ASSERT_FALSE(obraz.isNull());
  // Not blank: the discs and the box are there.
  int ciemne = 0;
  for (int y = 0; y < obraz.height(); ++y) {
    for (int x = 0; x < obraz.width(); ++x) {
      // The alpha test comes with the grey one because a fully transparent pixel usually reads as
      // black and would count as dark.
      if (qAlpha(obraz.pixel(x, y)) > 200 && qGray(obraz.pixel(x, y)) < 80) ++ciemne;
    }
  }
  EXPECT_GT(ciemne, 200);
  OknoOProgramieQt* okno = Otworz();
  EXPECT_FALSE(okno->picIcon->pixmap().isNull());
  EXPECT_FALSE(okno->windowIcon().isNull());
}

TEST_F(OknoOProgramieQtTest, SysInfoButtonStartsTheTool) {
  rejestr.Dodaj(kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                kinemol::testing::Tekst("C:\\msinfo32.exe"));
  // The registry entry and the existing file are both set up before the click, so the lookup leads
  // to a program that is there.
  system.pliki = {"C:\\msinfo32.exe"};
  OknoOProgramieQt* okno = Otworz();
  okno->activateWindow();
  // Access keys work only in the active window, so the key press has to wait for activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
  QTest::keyClick(okno, Qt::Key_S, Qt::AltModifier);
  // The access key clicks the button after a short animation.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !system.proby.empty(); }, 1000));
  // Comparing the whole list also shows that the tool was started just once.
  EXPECT_EQ(system.proby, std::vector<std::string>{"C:\\msinfo32.exe"});
  EXPECT_TRUE(komunikaty.texts.empty());
  EXPECT_TRUE(okno->isVisible());
}

TEST_F(OknoOProgramieQtTest, SysInfoButtonWithoutAToolShowsTheMessageAndStaysOpen) {
  OknoOProgramieQt* okno = Otworz();
  QTest::mouseClick(okno->cmdSysInfo, Qt::LeftButton);
  // The registry and file list were left empty, so no tool is found and the message lands in the
  // recording sink.
  EXPECT_EQ(komunikaty.texts,
            std::vector<std::string>{"System Information Is Unavailable At This Time"});
  EXPECT_TRUE(okno->isVisible());
}

// The real launcher: a path is a program, never a command line for a shell.
TEST(QtUruchamiacz, StartsOnlyAnExistingProgramWithoutAShell) {
  QtUruchamiacz uruchamiacz;
  EXPECT_TRUE(uruchamiacz.Uruchom("/bin/true"));
  // The whole string is taken as one file name, and no such file exists; a shell would split it at
  // the space and succeed.
  EXPECT_FALSE(uruchamiacz.Uruchom("/bin/true --version"));
  EXPECT_FALSE(uruchamiacz.Uruchom("/nonexistent/kinemol-tool"));
  EXPECT_FALSE(uruchamiacz.Uruchom(""));
}

// The window renders with its texts (not one flat colour). KINEMOL_ABOUT_PNG=/path/about.png
// keeps the picture to look at.
TEST_F(OknoOProgramieQtTest, RendersItsTexts) {
  OknoOProgramieQt* okno = Otworz();
  const QImage obraz = okno->grab().toImage();
  ASSERT_FALSE(obraz.isNull());
  QSet<QRgb> kolory;
  // Every second pixel both ways, a quarter of the picture, is enough to count colours.
  for (int y = 0; y < obraz.height(); y += 2) {
    for (int x = 0; x < obraz.width(); x += 2) kolory.insert(obraz.pixel(x, y));
  }
  EXPECT_GT(kolory.size(), 10);
  if (const char* plik = std::getenv("KINEMOL_ABOUT_PNG")) {
    EXPECT_TRUE(obraz.save(QString::fromLocal8Bit(plik)));
  }
}

// The program as it starts: its About command opens the window where it covers neither the
// main window nor the statistics window, both at their places.
TEST_F(OknoOProgramieQtTest, AboutFromTheMenuCoversNeitherOtherWindow) {
  aplikacja.OknoGlowne().Akcja("mnuStat")->trigger();
  ASSERT_TRUE(aplikacja.OknoStatystyk().isVisible());
  // frameGeometry() includes the title bar and borders, so the frames may not overlap either.
  const QRect miejsce = Otworz()->frameGeometry();
  EXPECT_FALSE(miejsce.intersects(aplikacja.OknoGlowne().frameGeometry()));
  EXPECT_FALSE(miejsce.intersects(aplikacja.OknoStatystyk().frameGeometry()));
  EXPECT_GT(miejsce.top(), aplikacja.OknoGlowne().frameGeometry().bottom());
}

// Near the screen's bottom, About has no room below the main window: it opens on the right, or on
// the left where the statistics window stands on the right; a hidden statistics window is in
// nobody's way.
TEST_F(OknoOProgramieQtTest, AboutAvoidsTheStatisticsWindowOnlyWhileItIsShown) {
  for (const bool pokazane : {true, false}) {
    OknoAnimacjiQt& glowne = aplikacja.OknoGlowne();
    glowne.move(450, 520);
    glowne.Akcja("mnuStat")->trigger();  // opens it, beside the main window
    const QRect statystyki = aplikacja.OknoStatystyk().frameGeometry();
    ASSERT_GT(statystyki.left(), glowne.frameGeometry().right());
    if (!pokazane) glowne.Akcja("mnuStat")->trigger();
    ASSERT_EQ(aplikacja.OknoStatystyk().isVisible(), pokazane);
    const QRect miejsce = Otworz()->frameGeometry();
    EXPECT_FALSE(miejsce.intersects(glowne.frameGeometry())) << pokazane;
    if (pokazane) {
      EXPECT_LT(miejsce.right(), glowne.frameGeometry().left());
      EXPECT_FALSE(miejsce.intersects(statystyki));
    } else {
      EXPECT_GT(miejsce.left(), glowne.frameGeometry().right());
    }
    aplikacja.OknoOProgramie()->close();
    aplikacja.program().Zglos(zdarzenia::ZamkniecieStatystyk{});
    UsunZamkniete();
  }
}

// The About window still open when the program ends goes with it.
TEST(AplikacjaTest, EndingTheProgramDeletesAnOpenAboutWindow) {
  // Declared outside the block so that it outlives aplikacja and can report what happened to the
  // window.
  QPointer<OknoOProgramieQt> about;
  {
    RejestrWPamieci rejestr;
    SystemTestowy system;
    RecordingSink komunikaty;
    Aplikacja aplikacja{rejestr, system, system, komunikaty, {}};
    aplikacja.Uruchom();
    aplikacja.OknoGlowne().Akcja("mnuOKinemol")->trigger();
    about = aplikacja.OknoOProgramie();
    ASSERT_NE(about, nullptr);
  }
  // The test neither closes the window nor runs deferred deletions, so leaving the block must have
  // deleted it.
  EXPECT_TRUE(about.isNull());
}

}  // namespace
}  // namespace kinemol::ui
