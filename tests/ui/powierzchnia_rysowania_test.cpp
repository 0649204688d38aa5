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

}  // namespace
}  // namespace kinemol::ui
