// The windows on a screen at 200 %: two device pixels to every logical pixel each way.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <cstdlib>

#include "ui/aplikacja_testowa.h"
#include "ui/wykres_slupkowy.h"

namespace kinemol::ui {
namespace {

// Set before the test program's QApplication exists, which reads it once.
const bool kSkala200 = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

QImage Rgb32(const QImage& obraz) { return obraz.convertToFormat(QImage::Format_RGB32); }

class HiDpiTest : public AplikacjaTest {
 protected:
  OknoAnimacjiQt& okno = glowne;
};

TEST_F(HiDpiTest, TheScreenHasTwoDevicePixelsToALogicalOne) {
  ASSERT_TRUE(kSkala200);
  EXPECT_EQ(okno.devicePixelRatioF(), 2);
}

// The picture has the screen's own pixels, and the window shows it pixel for pixel: what the
// user sees is exactly what was drawn, not a logical picture scaled up.
TEST_F(HiDpiTest, TheMainWindowShowsThePictureInDevicePixels) {
  const PowierzchniaRysowania& p = aplikacja.program().OknoGlowne().Powierzchnia();
  EXPECT_EQ(p.Szerokosc(), okno.Obszar()->width());
  EXPECT_EQ(p.PikseleUrzadzenia(), 2);
  EXPECT_EQ(p.SzerokoscUrzadzenia(), okno.Obszar()->width() * 2);

  okno.Akcja("mnuPrezentacja1")->trigger();  // black points, red circles, the blue piston
  okno.Timer1().stop();
  aplikacja.program().OknoGlowne().Timer1_Timer();
  aplikacja.PokazStan();
  const QPixmap widok = okno.Obszar()->grab();
  EXPECT_EQ(widok.devicePixelRatio(), 2);
  const QImage ekran = Rgb32(widok.toImage());
  const QImage obraz = Rgb32(okno.Obszar()->Obraz());
  ASSERT_EQ(ekran.size(), obraz.size());
  EXPECT_TRUE(ekran == obraz);

  // Nothing is blended: every pixel is the background or one of the colours drawn.
  QSet<std::int32_t> kolory;
  for (int y = 0; y < p.WysokoscUrzadzenia(); ++y) {
    for (int x = 0; x < p.SzerokoscUrzadzenia(); ++x) kolory.insert(p.KolorPikselaUrzadzenia(x, y));
  }
  EXPECT_EQ(kolory, (QSet<std::int32_t>{p.KolorTla(), 0, 0x0000FF, 0xFF0000}));
}

// The chart and the texts of the statistics window are drawn at the screen's resolution.
TEST_F(HiDpiTest, TheStatisticsWindowIsDrawnInDevicePixels) {
  okno.Akcja("mnuPrezentacja2")->trigger();
  OknoWykresuQt& statystyki = aplikacja.OknoStatystyk();
  ASSERT_TRUE(statystyki.isVisible());
  QWidget* const czesci[] = {&statystyki, statystyki.MSChart1(), statystyki.LblSrednia()};
  for (QWidget* w : czesci) {
    const QPixmap obraz = w->grab();
    EXPECT_EQ(obraz.devicePixelRatio(), 2) << w->objectName().toStdString();
    EXPECT_EQ(obraz.size(), w->size() * 2) << w->objectName().toStdString();
  }
}

// At 200 % the test screen of 1400x900 is 700x450 logical pixels, less than the windows'
// designed places reach: every window still opens wholly on it.
TEST_F(HiDpiTest, EveryWindowOpensWhollyOnTheScreen) {
  const QRect ekran = okno.screen()->availableGeometry();
  ASSERT_EQ(ekran.size(), QSize(700, 450));
  okno.Akcja("mnuPrezentacja3")->trigger();  // opens the statistics window
  okno.Akcja("mnuOKinemol")->trigger();
  QCoreApplication::processEvents();
  OknoOProgramieQt* oProgramie = aplikacja.OknoOProgramie();
  ASSERT_NE(oProgramie, nullptr);
  const QWidget* const okna[] = {&okno, &aplikacja.OknoStatystyk(), oProgramie};
  for (const QWidget* w : okna) {
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(ekran.contains(w->frameGeometry())) << w->objectName().toStdString();
  }
  oProgramie->close();
}

}  // namespace
}  // namespace kinemol::ui
