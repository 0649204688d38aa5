#include "ui/frm_about.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "support/recording_sink.h"
#include "sysinfo/rejestr_w_pamieci.h"
#include "ui/ikona_programu.h"
#include "ui/qt_uruchamiacz.h"
#include "ui/twipy.h"

namespace kinemol::ui {
namespace {

using kinemol::testing::RecordingSink;
using kinemol::testing::RejestrWPamieci;
using kinemol::testing::SystemTestowy;

const QString kCRLF = QStringLiteral("\r\n");

// Runs the deferred deletions of closed windows.
void UsunZamkniete() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class FrmAboutTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<frmAbout*>(w)) w->close();
    }
    UsunZamkniete();
  }

  frmAbout* Otworz() { return PokazOProgramie(nullptr, uslugi); }

  RejestrWPamieci rejestr;
  SystemTestowy system;
  RecordingSink komunikaty;
  UslugiSystemu uslugi{rejestr, system, system, komunikaty, {}};
};

struct Teksty {
  QString tytulOkna, wersja, tytul, label1, opis, zastrzezenie;
  bool operator==(const Teksty&) const = default;
};

Teksty TekstyOkna(const frmAbout& okno) {
  return {okno.windowTitle(),  okno.lblVersion->text(),     okno.lblTitle->text(),
          okno.Label1->text(), okno.lblDescription->text(), okno.lblDisclaimer->text()};
}

TEST_F(FrmAboutTest, LoadFillsTheTexts) {
  frmAbout* okno = Otworz();
  EXPECT_EQ(okno->windowTitle(), QString::fromUtf8("O Kinemol - symulator gazów"));
  EXPECT_EQ(okno->lblVersion->text(), "Versja 0.9.0");
  EXPECT_EQ(okno->lblTitle->text(), QString::fromUtf8("Kinemol - symulator gazów"));

  const QStringList opis = okno->lblDescription->text().split(kCRLF);
  ASSERT_EQ(opis.size(), 4);
  EXPECT_EQ(opis[0],
            QString::fromUtf8("Program edukacyjny demonstrujący idee fizyki statystycznej. "));
  EXPECT_TRUE(opis[1].contains("MIT"));
  for (const QString& credit : {opis[2], opis[3], okno->Label1->text()}) {
    EXPECT_TRUE(credit.contains(QString::fromUtf8("Zespół Kinemol"))) << credit.toStdString();
  }
  const QStringList zastrzezenie = okno->lblDisclaimer->text().split(kCRLF);
  EXPECT_EQ(zastrzezenie.size(), 2);
  EXPECT_EQ(okno->cmdOK->text(), "OK");
  EXPECT_EQ(okno->cmdSysInfo->text(), "&System Info...");
}

TEST_F(FrmAboutTest, OkClosesAndTheNextOpeningShowsTheSameTexts) {
  QPointer<frmAbout> pierwsze = Otworz();
  const Teksty przed = TekstyOkna(*pierwsze);
  QTest::mouseClick(pierwsze->cmdOK, Qt::LeftButton);
  EXPECT_FALSE(pierwsze->isVisible());
  UsunZamkniete();
  EXPECT_TRUE(pierwsze.isNull());

  frmAbout* drugie = Otworz();
  EXPECT_TRUE(drugie->isVisible());
  EXPECT_EQ(TekstyOkna(*drugie), przed);
}

TEST_F(FrmAboutTest, ShowingWhileOpenKeepsTheWindowAsItIs) {
  frmAbout* okno = Otworz();
  okno->lblTitle->setText("zmieniony");
  EXPECT_EQ(Otworz(), okno);
  EXPECT_EQ(okno->lblTitle->text(), "zmieniony");
  EXPECT_EQ(QApplication::topLevelWidgets().count(okno), 1);
}

TEST_F(FrmAboutTest, ReopeningRightAfterCloseOpensAFreshWindow) {
  frmAbout* pierwsze = Otworz();
  pierwsze->lblTitle->setText("zmieniony");
  pierwsze->close();
  frmAbout* drugie = Otworz();  // the first one is not deleted yet
  EXPECT_NE(drugie, pierwsze);
  EXPECT_TRUE(drugie->isVisible());
  EXPECT_EQ(drugie->lblTitle->text(), QString::fromUtf8("Kinemol - symulator gazów"));
}

class FrmAboutKeyTest : public FrmAboutTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(FrmAboutKeyTest, KeyClosesTheWindow) {
  QPointer<frmAbout> okno = Otworz();
  // Enter presses the default button even when the focus is elsewhere in the window.
  okno->lblDescription->setFocus();
  QTest::keyClick(okno.data(), GetParam());
  EXPECT_FALSE(okno->isVisible());
  UsunZamkniete();
  EXPECT_TRUE(okno.isNull());
}

INSTANTIATE_TEST_SUITE_P(Keys, FrmAboutKeyTest,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape),
                         [](const auto& info) {
                           return QKeySequence(info.param).toString().toStdString();
                         });

TEST_F(FrmAboutTest, OpensNonModalWhileATimerKeepsFiring) {
  QWidget glowne;
  glowne.setGeometry(40, 90, 407, 293);
  glowne.show();
  QTimer timer;
  timer.setInterval(10);
  int tykniecia = 0;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++tykniecia; });
  timer.start();

  frmAbout* okno = PokazOProgramie(&glowne, uslugi);  // returns at once
  EXPECT_TRUE(okno->isVisible());
  EXPECT_FALSE(okno->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const int przed = tykniecia;
  QTest::qWait(100);
  EXPECT_GE(tykniecia - przed, 3);
  EXPECT_TRUE(okno->isVisible());
  EXPECT_TRUE(glowne.isEnabled());
}

TEST_F(FrmAboutTest, OpensBesideTheGivenWindowOnItsScreen) {
  QWidget glowne;
  const QRect ekran = glowne.screen()->availableGeometry();
  glowne.setGeometry(ekran.left(), ekran.top() + 50, 300, 200);
  glowne.show();
  frmAbout* okno = PokazOProgramie(&glowne, uslugi);
  EXPECT_GT(okno->frameGeometry().left(), glowne.frameGeometry().right());
  EXPECT_TRUE(ekran.contains(okno->frameGeometry()));
  okno->close();
  UsunZamkniete();

  // No room on the right: it goes to the left, still on the screen.
  glowne.move(ekran.right() + 1 - glowne.frameGeometry().width(), ekran.top() + 50);
  okno = PokazOProgramie(&glowne, uslugi);
  EXPECT_LT(okno->frameGeometry().right(), glowne.frameGeometry().left());
  EXPECT_TRUE(ekran.contains(okno->frameGeometry()));
}

TEST_F(FrmAboutTest, FixedDialogWithTheControlsInPlace) {
  frmAbout* okno = Otworz();
  const double dpi = dpiOkna(*okno);
  const QSize klient = twipyNaPiksele(5730, 3555, dpi);
  EXPECT_EQ(okno->size(), klient);
  EXPECT_EQ(okno->minimumSize(), klient);
  EXPECT_EQ(okno->maximumSize(), klient);
  const Qt::WindowFlags flagi = okno->windowFlags();
  EXPECT_FALSE(flagi & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flagi & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(okno->cmdOK->isDefault());
  EXPECT_TRUE(okno->testAttribute(Qt::WA_DeleteOnClose));

  struct Miejsce {
    QWidget* kontrolka;
    int lewo, gora, szerokosc, wysokosc;
  };
  for (const Miejsce& m :
       {Miejsce{okno->lblTitle, 1050, 120, 3885, 225}, Miejsce{okno->Label1, 1005, 465, 3990, 285},
        Miejsce{okno->lblVersion, 1050, 780, 3885, 225},
        Miejsce{okno->lblDescription, 135, 1125, 4800, 1170},
        Miejsce{okno->lblDisclaimer, 255, 2625, 3870, 825},
        Miejsce{okno->cmdOK, 4245, 2625, 1260, 345},
        Miejsce{okno->cmdSysInfo, 4260, 3075, 1245, 345}}) {
    EXPECT_EQ(m.kontrolka->geometry(), twipyNaPiksele(m.lewo, m.gora, m.szerokosc, m.wysokosc, dpi))
        << m.kontrolka->objectName().toStdString();
  }
  EXPECT_EQ(okno->picIcon->pos(), twipyNaPiksele(240, 240, 0, 0, dpi).topLeft());
  EXPECT_EQ(okno->picIcon->size(), twipyNaPiksele(540, 540, dpi));
  EXPECT_EQ(okno->Line1[1]->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(okno->Line1[0]->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(okno->Line1[0]->height(), 2);
  EXPECT_EQ(okno->Line1[0]->y(), okno->Line1[1]->y() + 1);
}

TEST_F(FrmAboutTest, IconIsDrawnFromTheSvg) {
  const QImage obraz = IkonaProgramu().pixmap(QSize(64, 64)).toImage();
  ASSERT_FALSE(obraz.isNull());
  // Not blank: the discs and the box are there.
  int ciemne = 0;
  for (int y = 0; y < obraz.height(); ++y) {
    for (int x = 0; x < obraz.width(); ++x) {
      if (qAlpha(obraz.pixel(x, y)) > 200 && qGray(obraz.pixel(x, y)) < 80) ++ciemne;
    }
  }
  EXPECT_GT(ciemne, 200);
  frmAbout* okno = Otworz();
  EXPECT_FALSE(okno->picIcon->pixmap().isNull());
  EXPECT_FALSE(okno->windowIcon().isNull());
}

TEST_F(FrmAboutTest, SysInfoButtonStartsTheTool) {
  rejestr.Dodaj(kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                kinemol::testing::Tekst("C:\\msinfo32.exe"));
  system.pliki = {"C:\\msinfo32.exe"};
  frmAbout* okno = Otworz();
  okno->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
  QTest::keyClick(okno, Qt::Key_S, Qt::AltModifier);
  // The access key clicks the button after a short animation.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !system.proby.empty(); }, 1000));
  EXPECT_EQ(system.proby, std::vector<std::string>{"C:\\msinfo32.exe"});
  EXPECT_TRUE(komunikaty.texts.empty());
  EXPECT_TRUE(okno->isVisible());
}

TEST_F(FrmAboutTest, SysInfoButtonWithoutAToolShowsTheMessageAndStaysOpen) {
  frmAbout* okno = Otworz();
  QTest::mouseClick(okno->cmdSysInfo, Qt::LeftButton);
  EXPECT_EQ(komunikaty.texts,
            std::vector<std::string>{"System Information Is Unavailable At This Time"});
  EXPECT_TRUE(okno->isVisible());
}

// The real launcher: a path is a program, never a command line for a shell.
TEST(QtUruchamiacz, StartsOnlyAnExistingProgramWithoutAShell) {
  QtUruchamiacz uruchamiacz;
  EXPECT_TRUE(uruchamiacz.Uruchom("/bin/true"));
  EXPECT_FALSE(uruchamiacz.Uruchom("/bin/true --version"));
  EXPECT_FALSE(uruchamiacz.Uruchom("/nonexistent/kinemol-tool"));
  EXPECT_FALSE(uruchamiacz.Uruchom(""));
}

// The window renders with its texts (not one flat colour). KINEMOL_ABOUT_PNG=/path/about.png
// keeps the picture to look at.
TEST_F(FrmAboutTest, RendersItsTexts) {
  frmAbout* okno = Otworz();
  const QImage obraz = okno->grab().toImage();
  ASSERT_FALSE(obraz.isNull());
  QSet<QRgb> kolory;
  for (int y = 0; y < obraz.height(); y += 2) {
    for (int x = 0; x < obraz.width(); x += 2) kolory.insert(obraz.pixel(x, y));
  }
  EXPECT_GT(kolory.size(), 10);
  if (const char* plik = std::getenv("KINEMOL_ABOUT_PNG")) {
    EXPECT_TRUE(obraz.save(QString::fromLocal8Bit(plik)));
  }
}

}  // namespace
}  // namespace kinemol::ui
