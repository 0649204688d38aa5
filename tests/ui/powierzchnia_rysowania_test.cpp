#include "ui/powierzchnia_rysowania.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <limits>
#include <ostream>

namespace kinemol::ui {
namespace {

constexpr std::int32_t kTlo = 0xC0C0C0;
constexpr std::int32_t kCzarny = 0;
constexpr std::int32_t kCzerwony = 0x0000FF;
constexpr std::int32_t kNiebieski = 0xFF0000;

class PowierzchniaTest : public ::testing::Test {
 protected:
  void Rozmiar(int w, int h) {
    p.UstawKolorTla(kTlo);
    p.UstawRozmiar(QSize(w, h));
  }
  // Pixels that are not the background colour.
  int Zamalowane() {
    int n = 0;
    for (int y = 0; y < p.Rozmiar().height(); ++y) {
      for (int x = 0; x < p.Rozmiar().width(); ++x) n += p.KolorPiksela(x, y) != kTlo;
    }
    return n;
  }
  PowierzchniaRysowania p;
};

TEST(KoloryTest, ColoursArePacked0x00BBGGRR) {
  EXPECT_EQ(PowierzchniaRysowania::QColorZKoloru(kCzerwony), QColor(255, 0, 0));
  EXPECT_EQ(PowierzchniaRysowania::QColorZKoloru(kNiebieski), QColor(0, 0, 255));
  EXPECT_EQ(PowierzchniaRysowania::QColorZKoloru(0x00336699), QColor(0x99, 0x66, 0x33));
  EXPECT_EQ(PowierzchniaRysowania::KolorZQColor(QColor(0x99, 0x66, 0x33)), 0x00336699);
  // Bits above the 24 colour bits are ignored.
  EXPECT_EQ(PowierzchniaRysowania::QColorZKoloru(-1), QColor(255, 255, 255));
}

TEST_F(PowierzchniaTest, ClearFillsWithTheBackgroundAndResizeClears) {
  Rozmiar(40, 30);
  p.Punkt(500, 500, kCzarny);
  EXPECT_GT(Zamalowane(), 0);
  p.Wyczysc();
  EXPECT_EQ(Zamalowane(), 0);

  p.Punkt(500, 500, kCzarny);
  p.UstawRozmiar(QSize(50, 20));
  EXPECT_EQ(p.Rozmiar(), QSize(50, 20));
  EXPECT_EQ(Zamalowane(), 0);

  p.UstawRozmiar(QSize(0, -5));  // a collapsed client area still has a picture to draw into
  EXPECT_EQ(p.Rozmiar(), QSize(1, 1));
}

// The world box is stretched over the whole image, whatever its proportions.
struct Odwzorowanie {
  int w, h;
  double x, y;
  int px, py;  // a pixel the 2-pixel dot covers
};

// How a row shows in test names and failure messages.
void PrintTo(const Odwzorowanie& c, std::ostream* os) {
  *os << "(" << c.x << ", " << c.y << ") in " << c.w << "x" << c.h;
}

class OdwzorowanieTest : public PowierzchniaTest,
                         public ::testing::WithParamInterface<Odwzorowanie> {};

TEST_P(OdwzorowanieTest, WorldPointLandsOnItsPixel) {
  const Odwzorowanie o = GetParam();
  Rozmiar(o.w, o.h);
  p.Punkt(o.x, o.y, kCzerwony);
  EXPECT_EQ(p.KolorPiksela(o.px, o.py), kCzerwony);
  EXPECT_EQ(p.KolorPiksela(o.px - 1, o.py - 1), kCzerwony);
  EXPECT_EQ(Zamalowane(), 4);  // a point is 2 by 2 pixels
}

INSTANTIATE_TEST_SUITE_P(Skale, OdwzorowanieTest,
                         ::testing::Values(Odwzorowanie{1000, 1000, 250, 750, 250, 750},
                                           Odwzorowanie{400, 200, 500, 500, 200, 100},
                                           Odwzorowanie{400, 200, 250, 900, 100, 180},
                                           Odwzorowanie{100, 300, 990, 10, 99, 3}));

TEST_F(PowierzchniaTest, BoxCoversItsRowsPlusHalfTheLineWidth) {
  Rozmiar(1000, 1000);
  p.Prostokat(0, 100, 1000, 96, kNiebieski);  // corners in either order
  for (int y = 95; y <= 100; ++y) EXPECT_EQ(p.KolorPiksela(500, y), kNiebieski) << y;
  EXPECT_EQ(p.KolorPiksela(500, 94), kTlo);
  EXPECT_EQ(p.KolorPiksela(500, 101), kTlo);
  EXPECT_EQ(p.KolorPiksela(0, 98), kNiebieski);
  EXPECT_EQ(p.KolorPiksela(999, 98), kNiebieski);
}

TEST_F(PowierzchniaTest, CircleIsRoundOnScreenWhenTheScalesDiffer) {
  Rozmiar(400, 200);                  // 0.4 pixels per unit across, 0.2 down
  p.Okrag(500, 500, 100, kCzerwony);  // 40 pixels on screen, both ways
  const int cx = 200, cy = 100, r = 40;
  auto naOkregu = [&](int dx, int dy) {
    for (int d = -1; d <= 1; ++d) {
      const int x = cx + dx + (dx == 0 ? 0 : d), y = cy + dy + (dy == 0 ? 0 : d);
      if (p.KolorPiksela(x, y) == kCzerwony) return true;
    }
    return false;
  };
  EXPECT_TRUE(naOkregu(r, 0));
  EXPECT_TRUE(naOkregu(-r, 0));
  EXPECT_TRUE(naOkregu(0, r));
  EXPECT_TRUE(naOkregu(0, -r));
  EXPECT_EQ(p.KolorPiksela(cx, cy), kTlo);  // an outline, not a disc
}

TEST_F(PowierzchniaTest, DrawingAgainInTheBackgroundErasesEveryPixel) {
  Rozmiar(407, 293);
  const double x = 333.3, y = 456.7;
  p.Okrag(x, y, 5, kCzerwony);
  p.Okrag(x, y, 20, kCzerwony);
  p.Punkt(x, y, kCzarny);
  p.Prostokat(0, 300.6, 1000, 296.6, kNiebieski);
  ASSERT_GT(Zamalowane(), 0);
  p.Okrag(x, y, 5, kTlo);
  p.Okrag(x, y, 20, kTlo);
  p.Punkt(x, y, kTlo);
  p.Prostokat(0, 300.6, 1000, 296.6, kTlo);
  EXPECT_EQ(Zamalowane(), 0);
}

TEST_F(PowierzchniaTest, FarOutsideTheBoxDrawsNothingAndStaysInRange) {
  Rozmiar(50, 50);
  constexpr double kMax = std::numeric_limits<float>::max();
  const double daleko[] = {-kMax, -1e9, 1e9, kMax};
  for (double v : daleko) {
    p.Punkt(v, 500, kCzarny);
    p.Punkt(500, v, kCzarny);
    p.Okrag(v, v, 5, kCzarny);
    p.Okrag(500, v, 20, kCzarny);
  }
  EXPECT_EQ(Zamalowane(), 0);

  // A box reaching far outside is cut at the image's edges and still drawn where it is visible.
  p.Prostokat(-kMax, 400, kMax, kMax, kCzarny);
  EXPECT_EQ(p.KolorPiksela(0, 49), kCzarny);
  EXPECT_EQ(p.KolorPiksela(49, 25), kCzarny);
  EXPECT_EQ(p.KolorPiksela(25, 10), kTlo);
  EXPECT_EQ(p.KolorPiksela(-1, 0), -1);
  EXPECT_EQ(p.KolorPiksela(50, 0), -1);
}

// The picture on a screen with two device pixels to a logical one: sizes stay in logical
// pixels, the image has the device pixels, and nothing is blended or smeared.
class PowierzchniaHiDpiTest : public PowierzchniaTest {
 protected:
  void SetUp() override {
    p.UstawKolorTla(kTlo);
    p.UstawRozmiar(QSize(200, 100), 2);
  }
  std::int32_t Urzadzenie(int x, int y) {
    return PowierzchniaRysowania::KolorZQColor(p.Obraz().pixelColor(x, y));
  }
  // Device pixels of the colour, and whether any pixel is neither it nor the background.
  int Urzadzenia(std::int32_t kolor, bool* mieszane = nullptr) {
    int n = 0;
    const QImage& obraz = p.Obraz();
    for (int y = 0; y < obraz.height(); ++y) {
      for (int x = 0; x < obraz.width(); ++x) {
        const std::int32_t k = Urzadzenie(x, y);
        n += k == kolor;
        if (mieszane != nullptr && k != kolor && k != kTlo) *mieszane = true;
      }
    }
    return n;
  }
};

TEST_F(PowierzchniaHiDpiTest, TheImageHasTheDevicePixels) {
  EXPECT_EQ(p.Rozmiar(), QSize(200, 100));
  EXPECT_EQ(p.Obraz().size(), QSize(400, 200));
  EXPECT_EQ(p.PikseleUrzadzenia(), 2);
  EXPECT_EQ(p.SkalaX(), 0.2);
  p.UstawRozmiar(QSize(200, 100), 0);  // no ratio given: one to one
  EXPECT_EQ(p.Obraz().size(), QSize(200, 100));
}

// A point is its 2 by 2 logical pixels, each one 2 by 2 device pixels of the colour, with no
// blended edge.
TEST_F(PowierzchniaHiDpiTest, APointIsASharpBlockOfDevicePixels) {
  p.Punkt(500, 500, kCzerwony);  // logical (100, 50): device 198-201 across, 98-101 down
  bool mieszane = false;
  EXPECT_EQ(Urzadzenia(kCzerwony, &mieszane), 16);
  EXPECT_FALSE(mieszane);
  for (int y = 98; y < 102; ++y) {
    for (int x = 198; x < 202; ++x) EXPECT_EQ(Urzadzenie(x, y), kCzerwony) << x << "," << y;
  }
  EXPECT_EQ(Urzadzenie(197, 100), kTlo);
  EXPECT_EQ(Urzadzenie(202, 100), kTlo);
  EXPECT_EQ(Urzadzenie(200, 97), kTlo);
  EXPECT_EQ(Urzadzenie(200, 102), kTlo);
}

// The 2-pixel edge of a box with no height is a line 4 device pixels wide, sharp on both sides.
TEST_F(PowierzchniaHiDpiTest, ATwoPixelLineIsFourDevicePixelsWide) {
  p.Prostokat(0, 500, 1000, 500, kNiebieski);
  bool mieszane = false;
  EXPECT_EQ(Urzadzenia(kNiebieski, &mieszane), 400 * 4);
  EXPECT_FALSE(mieszane);
  for (int y = 98; y < 102; ++y) EXPECT_EQ(Urzadzenie(123, y), kNiebieski) << y;
  EXPECT_EQ(Urzadzenie(123, 97), kTlo);
  EXPECT_EQ(Urzadzenie(123, 102), kTlo);
}

// A circle stays round, its outline 4 device pixels thick, and unblended.
TEST_F(PowierzchniaHiDpiTest, ACircleStaysRoundAndSharp) {
  p.Okrag(500, 500, 150, kCzerwony);  // 30 logical pixels, 60 device pixels
  bool mieszane = false;
  Urzadzenia(kCzerwony, &mieszane);
  EXPECT_FALSE(mieszane);
  const int cx = 200, cy = 100, r = 60;
  // Along each axis and diagonal the outline crosses at the radius, as a band 3 to 6 device
  // pixels thick (4 across, less or more by the raster on a slant).
  const double kierunki[][2] = {{1, 0},
                                {-1, 0},
                                {0, 1},
                                {0, -1},
                                {0.7071, 0.7071},
                                {-0.7071, 0.7071},
                                {0.7071, -0.7071},
                                {-0.7071, -0.7071}};
  for (const auto& k : kierunki) {
    int gruby = 0;
    double srodek = 0;
    for (int d = r - 8; d <= r + 8; ++d) {
      const int x = cx + static_cast<int>(std::lround(d * k[0]));
      const int y = cy + static_cast<int>(std::lround(d * k[1]));
      if (Urzadzenie(x, y) == kCzerwony) {
        ++gruby;
        srodek += d;
      }
    }
    ASSERT_GT(gruby, 0) << k[0] << "," << k[1];
    EXPECT_NEAR(srodek / gruby, r, 1.5) << k[0] << "," << k[1];
    EXPECT_GE(gruby, 3) << k[0] << "," << k[1];
    EXPECT_LE(gruby, 6) << k[0] << "," << k[1];
  }
  EXPECT_EQ(Urzadzenie(cx, cy), kTlo);
}

TEST_F(PowierzchniaHiDpiTest, ErasingInTheBackgroundLeavesNoDevicePixel) {
  p.Okrag(333.3, 456.7, 20, kCzerwony);
  p.Punkt(333.3, 456.7, kCzarny);
  p.Prostokat(0, 300.6, 1000, 296.6, kNiebieski);
  p.Okrag(333.3, 456.7, 20, kTlo);
  p.Punkt(333.3, 456.7, kTlo);
  p.Prostokat(0, 300.6, 1000, 296.6, kTlo);
  EXPECT_EQ(Urzadzenia(kTlo), 400 * 200);
}

}  // namespace
}  // namespace kinemol::ui
