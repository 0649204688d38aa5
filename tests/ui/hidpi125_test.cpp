// The main window on a screen at 125 %: five device pixels to every four logical ones, where a
// logical pixel's edge falls between device pixels.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cmath>
#include <cstdlib>

#include "ui/aplikacja_testowa.h"

namespace kinemol::ui {
namespace {

// Set before the test program's QApplication exists, which reads it once.
const bool kSkala125 = setenv("QT_SCALE_FACTOR", "1.25", 1) == 0;

QImage Rgb32(const QImage& obraz) { return obraz.convertToFormat(QImage::Format_RGB32); }

// The window shows the picture device pixel for device pixel, also where it repaints only a
// part of itself, as after a tick: each part is copied from its own device pixels.
TEST_F(AplikacjaTest, AtAFractionalRatioEveryPartShowsItsOwnDevicePixels) {
  ASSERT_TRUE(kSkala125);
  ObszarRysowania* obszar = glowne.Obszar();
  ASSERT_EQ(obszar->devicePixelRatioF(), 1.25);
  glowne.Akcja("mnuPrezentacja1")->trigger();  // black points, red circles, the blue piston
  glowne.Timer1().stop();
  for (int i = 0; i < 3; ++i) aplikacja.program().OknoGlowne().Timer1_Timer();
  aplikacja.PokazStan();
  const QImage obraz = Rgb32(obszar->Obraz());
  // Parts whose edges fall between device pixels, and the whole.
  const QRect czesci[] = {{37, 53, 16, 9}, {3, 101, 33, 17}, {150, 7, 7, 40}, obszar->rect()};
  for (const QRect& czesc : czesci) {
    QImage ekran(obraz.size(), QImage::Format_RGB32);
    ekran.setDevicePixelRatio(1.25);
    ekran.fill(Qt::magenta);
    obszar->render(&ekran, czesc.topLeft(), QRegion(czesc));
    // The device pixels wholly inside the part.
    const QRect urzadzenia(QPoint(static_cast<int>(std::ceil(czesc.left() * 1.25)),
                                  static_cast<int>(std::ceil(czesc.top() * 1.25))),
                           QPoint(static_cast<int>(std::floor((czesc.right() + 1) * 1.25)) - 1,
                                  static_cast<int>(std::floor((czesc.bottom() + 1) * 1.25)) - 1));
    int inne = 0;
    for (int y = urzadzenia.top(); y <= urzadzenia.bottom(); ++y) {
      for (int x = urzadzenia.left(); x <= urzadzenia.right(); ++x) {
        inne += ekran.pixel(x, y) != obraz.pixel(x, y);
      }
    }
    EXPECT_EQ(inne, 0) << czesc.x() << "," << czesc.y() << " " << czesc.width() << "x"
                       << czesc.height();
  }
}

}  // namespace
}  // namespace kinemol::ui
