// The windows on a screen at 200 %: two device pixels to every logical pixel each way.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <cstdlib>

#include "support/recording_sink.h"
#include "ui/frm_animacja.h"
#include "ui/frm_wykres.h"
#include "ui/wykres_slupkowy.h"

namespace kinemol::ui {
namespace {

// Set before the test program's QApplication exists, which reads it once.
const bool kSkala200 = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

QImage Rgb32(const QImage& obraz) { return obraz.convertToFormat(QImage::Format_RGB32); }

class HiDpiTest : public ::testing::Test {
 protected:
  HiDpiTest() : sim(sink), okno(sim, &sink), statystyki(sim, okno) {
    okno.UstawOknoStatystyk(&statystyki);
    Main(sim, okno);
    QCoreApplication::processEvents();
  }

  testing::RecordingSink sink;
  Symulacja sim;
  frmAnimacja okno;
  frmWykres statystyki;
};

TEST_F(HiDpiTest, TheScreenHasTwoDevicePixelsToALogicalOne) {
  ASSERT_TRUE(kSkala200);
  EXPECT_EQ(okno.devicePixelRatioF(), 2);
}

// The picture has the screen's own pixels, and the window shows it pixel for pixel: what the
// user sees is exactly what was drawn, not a logical picture scaled up.
TEST_F(HiDpiTest, TheMainWindowShowsThePictureInDevicePixels) {
  PowierzchniaRysowania& p = okno.Powierzchnia();
  EXPECT_EQ(p.Rozmiar(), okno.Obszar()->size());
  EXPECT_EQ(p.PikseleUrzadzenia(), 2);
  EXPECT_EQ(p.Obraz().size(), okno.Obszar()->size() * 2);

  okno.mnuPrezentacja_Click(1);  // black points, red circles, the blue piston
  okno.Timer1_Timer();
  const QPixmap widok = okno.Obszar()->grab();
  EXPECT_EQ(widok.devicePixelRatio(), 2);
  const QImage ekran = Rgb32(widok.toImage());
  const QImage obraz = Rgb32(p.Obraz());
  ASSERT_EQ(ekran.size(), obraz.size());
  EXPECT_TRUE(ekran == obraz);

  // Nothing is blended: every pixel is the background or one of the colours drawn.
  QSet<std::int32_t> kolory;
  for (int y = 0; y < obraz.height(); ++y) {
    for (int x = 0; x < obraz.width(); ++x) {
      kolory.insert(PowierzchniaRysowania::KolorZQColor(obraz.pixelColor(x, y)));
    }
  }
  EXPECT_EQ(kolory, (QSet<std::int32_t>{p.KolorTla(), 0, 0x0000FF, 0xFF0000}));
}

// The chart and the texts of the statistics window are drawn at the screen's resolution.
TEST_F(HiDpiTest, TheStatisticsWindowIsDrawnInDevicePixels) {
  okno.mnuPrezentacja_Click(2);
  statystyki.Timer2_Timer();
  ASSERT_TRUE(statystyki.isVisible());
  QWidget* const czesci[] = {&statystyki, statystyki.MSChart1(), statystyki.LblSrednia()};
  for (QWidget* w : czesci) {
    const QPixmap obraz = w->grab();
    EXPECT_EQ(obraz.devicePixelRatio(), 2) << w->objectName().toStdString();
    EXPECT_EQ(obraz.size(), w->size() * 2) << w->objectName().toStdString();
  }
}

}  // namespace
}  // namespace kinemol::ui
