// The windows under a dark colour scheme (Fusion with a dark palette, as users set it): the gas
// stays visible in its box and every text stays legible.
#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <set>

#include "control/kontrast.h"
#include "ui/aplikacja_testowa.h"
#include "ui/kolory_qt.h"
#include "ui/wykres_slupkowy.h"

namespace kinemol::ui {
namespace {

// Runs the whole program under a dark application palette and measures the contrast between the
// colours it then shows. Menu actions and direct calls of timer handlers bring a window into the
// state to be judged. The drawing is checked colour by colour against the model's background, the
// widgets by pairs of palette roles. Style and palette belong to the application, not to a window,
// so the suite sets them before the first fixture builds its windows.
QPalette CiemnaPaleta() {
  QPalette p;
  const QColor okno(0x35, 0x35, 0x35), baza(0x2a, 0x2a, 0x2a);
  p.setColor(QPalette::Window, okno);
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::Base, baza);
  p.setColor(QPalette::AlternateBase, okno);
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::Button, okno);
  p.setColor(QPalette::ButtonText, Qt::white);
  p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  p.setColor(QPalette::HighlightedText, Qt::black);
  return p;
}

double Kontrast(const QColor& a, const QColor& b) {
  return kinemol::Kontrast(KolorZQColor(a), KolorZQColor(b));
}

// A label's text against what it stands on: its own background where it fills it, else its
// window's.
double KontrastEtykiety(const QLabel& l) {
  // Climbs until a widget fills its background or has no parent, so tlo is never null. A label
  // that fills its own background ends the walk at once.
  const QWidget* tlo = &l;
  while (!tlo->autoFillBackground() && tlo->parentWidget() != nullptr) tlo = tlo->parentWidget();
  return Kontrast(l.palette().color(QPalette::WindowText), tlo->palette().color(QPalette::Window));
}

class CiemnySchematTest : public AplikacjaTest {
 protected:
  static void SetUpTestSuite() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(CiemnaPaleta());
  }
  // A default-built palette drops the dark roles for later suites; the style set above stays
  // Fusion.
  static void TearDownTestSuite() { QApplication::setPalette(QPalette()); }
};

// Every colour in the box, black gas and blue piston among them, stands out from its background.
TEST_F(CiemnySchematTest, TheGasAndThePistonStandOutFromTheBox) {
  glowne.Akcja("mnuPrezentacja4")->trigger();  // black and red gases, the piston
  // With the Qt timer stopped, the three calls below are the ticks that move the gas.
  glowne.Timer1().stop();
  for (int i = 0; i < 3; ++i) aplikacja.program().OknoGlowne().Timer1_Timer();
  aplikacja.PokazStan();
  const QImage obraz = glowne.Obszar()->Obraz().convertToFormat(QImage::Format_RGB32);
  const QColor tlo = KolorQ(aplikacja.program().OknoGlowne().Powierzchnia().KolorTla());
  std::set<QRgb> kolory;
  for (int y = 0; y < obraz.height(); ++y) {
    // The alpha byte is forced to opaque, so pixels of equal red, green and blue make one entry
    // and each colour is measured once.
    for (int x = 0; x < obraz.width(); ++x) kolory.insert(obraz.pixel(x, y) | 0xFF000000u);
  }
  // Without this a blank picture would pass: its one colour is the background, which the loop
  // skips.
  ASSERT_GE(kolory.size(), 3u);  // background, gas, piston at least
  for (QRgb k : kolory) {
    if (QColor(k) == tlo) continue;
    EXPECT_GE(Kontrast(QColor(k), tlo), kKontrastRysunku) << QColor(k).name().toStdString();
  }
}

TEST_F(CiemnySchematTest, TheStatisticsWindowsTextsAndChartAreLegible) {
  glowne.Akcja("mnuPrezentacja3")->trigger();
  aplikacja.program().OknoStatystyk().Timer2_Timer();
  aplikacja.PokazStan();
  OknoWykresuQt& okno = aplikacja.OknoStatystyk();
  for (const QLabel* l : okno.findChildren<QLabel*>()) {
    if (l->isVisible() && !l->text().isEmpty()) {
      EXPECT_GE(KontrastEtykiety(*l), kKontrastTekstu) << l->objectName().toStdString();
    }
  }
  // Naming the element type lets pointers to different widget classes share one list. These two
  // are measured as Text on Base, where labels use WindowText on Window.
  for (const QWidget* w : std::initializer_list<const QWidget*>{okno.List1(), okno.Text1()}) {
    EXPECT_GE(Kontrast(w->palette().color(QPalette::Text), w->palette().color(QPalette::Base)),
              kKontrastTekstu)
        << w->objectName().toStdString();
  }
  const QChart* wykres = okno.MSChart1()->chart();
  const QColor tloWykresu = wykres->backgroundBrush().color();
  for (const QAbstractAxis* os : wykres->axes()) {
    // An axis with hidden labels has no text to read, so its brush does not count.
    if (!os->labelsVisible()) continue;
    EXPECT_GE(Kontrast(os->labelsBrush().color(), tloWykresu), kKontrastTekstu);
  }
}

TEST_F(CiemnySchematTest, TheAboutWindowsTextsAreLegible) {
  glowne.Akcja("mnuOKinemol")->trigger();
  OknoOProgramieQt* o = aplikacja.OknoOProgramie();
  ASSERT_NE(o, nullptr);
  // Visibility is not asked here, unlike in the statistics window: a hidden label with text must
  // be legible too.
  for (const QLabel* l : o->findChildren<QLabel*>()) {
    if (!l->text().isEmpty()) {
      EXPECT_GE(KontrastEtykiety(*l), kKontrastTekstu) << l->objectName().toStdString();
    }
  }
  for (const QPushButton* b : o->findChildren<QPushButton*>()) {
    EXPECT_GE(
        Kontrast(b->palette().color(QPalette::ButtonText), b->palette().color(QPalette::Button)),
        kKontrastTekstu);
  }
  o->close();
}

}  // namespace
}  // namespace kinemol::ui
