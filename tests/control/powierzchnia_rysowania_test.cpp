#include "control/powierzchnia_rysowania.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>

namespace kinemol {
namespace {

constexpr std::int32_t kTlo = 0xC0C0C0;
constexpr std::int32_t kCzarny = 0;
constexpr std::int32_t kCzerwony = 0x0000FF;
constexpr std::int32_t kNiebieski = 0xFF0000;

class PowierzchniaTest : public ::testing::Test {
 protected:
  void Rozmiar(int w, int h, double dpr = 1) {
    p.UstawKolorTla(kTlo);
    p.UstawRozmiar(w, h, dpr);
  }
  // Device pixels that are not the background colour.
  int Zamalowane() const {
    int n = 0;
    for (int y = 0; y < p.WysokoscUrzadzenia(); ++y) {
      for (int x = 0; x < p.SzerokoscUrzadzenia(); ++x) {
        n += p.KolorPikselaUrzadzenia(x, y) != kTlo;
      }
    }
    return n;
  }
  // Device pixels of the colour, and whether any pixel is neither it nor the background.
  int Urzadzenia(std::int32_t kolor, bool* mieszane = nullptr) const {
    int n = 0;
    for (int y = 0; y < p.WysokoscUrzadzenia(); ++y) {
      for (int x = 0; x < p.SzerokoscUrzadzenia(); ++x) {
        const std::int32_t k = p.KolorPikselaUrzadzenia(x, y);
        n += k == kolor;
        if (mieszane != nullptr && k != kolor && k != kTlo) *mieszane = true;
      }
    }
    return n;
  }
  PowierzchniaRysowania p;
};

// The memory a front-end shows: every pixel the bytes R, G, B and 255, rows with no gap.
TEST_F(PowierzchniaTest, MemoryHoldsRgbaBytesRowAfterRow) {
  Rozmiar(1000, 4);
  p.Prostokat(0, 750, 1000, 750, 0x00336699);  // rows 2 and 3
  const std::uint8_t* b = p.Bajty();
  EXPECT_EQ(b[0], 0xC0);
  EXPECT_EQ(b[3], 0xFF);
  EXPECT_EQ(b[1000 * 4 + 2], 0xC0);
  const std::size_t drugi = 2 * 1000 * 4;
  EXPECT_EQ(b[drugi + 0], 0x99);
  EXPECT_EQ(b[drugi + 1], 0x66);
  EXPECT_EQ(b[drugi + 2], 0x33);
  EXPECT_EQ(b[drugi + 3], 0xFF);
  // Bits above the 24 colour bits are ignored.
  p.Prostokat(0, 0, 1000, 1000, -1);
  EXPECT_EQ(p.KolorPikselaUrzadzenia(0, 0), 0xFFFFFF);
  EXPECT_EQ(b[3], 0xFF);
}

TEST_F(PowierzchniaTest, ClearFillsWithTheBackgroundAndResizeClears) {
  Rozmiar(40, 30);
  p.Punkt(500, 500, kCzarny);
  EXPECT_GT(Zamalowane(), 0);
  p.Wyczysc();
  EXPECT_EQ(Zamalowane(), 0);

  p.Punkt(500, 500, kCzarny);
  p.UstawRozmiar(50, 20);
  EXPECT_EQ(p.Szerokosc(), 50);
  EXPECT_EQ(p.Wysokosc(), 20);
  EXPECT_EQ(Zamalowane(), 0);

  p.UstawRozmiar(0, -5);  // a collapsed client area still has a picture to draw into
  EXPECT_EQ(p.Szerokosc(), 1);
  EXPECT_EQ(p.Wysokosc(), 1);
  p.UstawRozmiar(10, 10, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(p.PikseleUrzadzenia(), 1);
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

// The ring is the line's width about the radius: at every device pixel ratio, every pixel whose
// centre lies within half the width of the circle, and no other.
TEST_F(PowierzchniaTest, CircleIsTheRingOfTheLineWidth) {
  for (const double dpr : {1.0, 1.5, 2.0}) {
    Rozmiar(300, 300, dpr);
    const double x = 512.3, y = 471.9, r = 37.7;  // in pixels: (153.69, 141.57), radius 11.31
    p.Okrag(x, y, r, kCzerwony);
    const double cx = x * 0.3 * dpr, cy = y * 0.3 * dpr, pr = r * 0.3 * dpr, polowa = dpr;
    for (int j = 0; j < p.WysokoscUrzadzenia(); ++j) {
      for (int i = 0; i < p.SzerokoscUrzadzenia(); ++i) {
        const double d = std::hypot(i + 0.5 - cx, j + 0.5 - cy);
        if (std::abs(std::abs(d - pr) - polowa) < 1e-9) continue;  // on the edge itself
        ASSERT_EQ(p.KolorPikselaUrzadzenia(i, j) == kCzerwony, std::abs(d - pr) < polowa)
            << dpr << ": " << i << "," << j;
      }
    }
  }
}

TEST_F(PowierzchniaTest, DrawingAgainInTheBackgroundErasesEveryPixel) {
  for (const double dpr : {1.0, 1.5, 2.0}) {
    Rozmiar(407, 293, dpr);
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
    EXPECT_EQ(Zamalowane(), 0) << dpr;
  }
}

TEST_F(PowierzchniaTest, FarOutsideTheBoxDrawsNothingAndStaysInRange) {
  Rozmiar(50, 50);
  constexpr double kMax = std::numeric_limits<float>::max();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double daleko[] = {-kMax, -1e9, 1e9, kMax, kNaN};
  for (double v : daleko) {
    p.Punkt(v, 500, kCzarny);
    p.Punkt(500, v, kCzarny);
    p.Okrag(v, v, 5, kCzarny);
    p.Okrag(500, v, 20, kCzarny);
    p.Okrag(500, 500, v, kCzarny);
    p.Prostokat(v, v, v, v, kCzarny);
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
  void SetUp() override { Rozmiar(200, 100, 2); }
};

TEST_F(PowierzchniaHiDpiTest, TheImageHasTheDevicePixels) {
  EXPECT_EQ(p.Szerokosc(), 200);
  EXPECT_EQ(p.SzerokoscUrzadzenia(), 400);
  EXPECT_EQ(p.WysokoscUrzadzenia(), 200);
  EXPECT_EQ(p.PikseleUrzadzenia(), 2);
  EXPECT_EQ(p.SkalaX(), 0.2);
  p.UstawRozmiar(200, 100, 0);  // no ratio given: one to one
  EXPECT_EQ(p.SzerokoscUrzadzenia(), 200);
  p.UstawRozmiar(203, 117, 1.5);  // rounded
  EXPECT_EQ(p.SzerokoscUrzadzenia(), 305);
  EXPECT_EQ(p.WysokoscUrzadzenia(), 176);
}

// A point is its 2 by 2 logical pixels, each one 2 by 2 device pixels of the colour.
TEST_F(PowierzchniaHiDpiTest, APointIsASharpBlockOfDevicePixels) {
  p.Punkt(500, 500, kCzerwony);  // logical (100, 50): device 198-201 across, 98-101 down
  bool mieszane = false;
  EXPECT_EQ(Urzadzenia(kCzerwony, &mieszane), 16);
  EXPECT_FALSE(mieszane);
  for (int y = 98; y < 102; ++y) {
    for (int x = 198; x < 202; ++x) {
      EXPECT_EQ(p.KolorPikselaUrzadzenia(x, y), kCzerwony) << x << "," << y;
    }
  }
  EXPECT_EQ(p.KolorPikselaUrzadzenia(197, 100), kTlo);
  EXPECT_EQ(p.KolorPikselaUrzadzenia(202, 100), kTlo);
  EXPECT_EQ(p.KolorPikselaUrzadzenia(200, 97), kTlo);
  EXPECT_EQ(p.KolorPikselaUrzadzenia(200, 102), kTlo);
}

// The 2-pixel edge of a box with no height is a line 4 device pixels wide, sharp on both sides.
TEST_F(PowierzchniaHiDpiTest, ATwoPixelLineIsFourDevicePixelsWide) {
  p.Prostokat(0, 500, 1000, 500, kNiebieski);
  bool mieszane = false;
  EXPECT_EQ(Urzadzenia(kNiebieski, &mieszane), 400 * 4);
  EXPECT_FALSE(mieszane);
  for (int y = 98; y < 102; ++y) EXPECT_EQ(p.KolorPikselaUrzadzenia(123, y), kNiebieski) << y;
  EXPECT_EQ(p.KolorPikselaUrzadzenia(123, 97), kTlo);
  EXPECT_EQ(p.KolorPikselaUrzadzenia(123, 102), kTlo);
}

// ---------------------------------------------------------------------------------------------
// Where a dot lands: its logical pixel rounded halves away from zero, then the device pixels
// whose centres lie inside that block, at any ratio.

struct MiejsceKropki {
  const char* nazwa;
  double dpr;
  double x, y;   // world, in a 100 x 100 picture: a tenth of a unit is one logical pixel
  int odX, doX;  // the dot's device columns, [odX, doX)
  int odY, doY;  // and rows
};

void PrintTo(const MiejsceKropki& m, std::ostream* os) { *os << m.nazwa; }

class MiejsceKropkiTest : public PowierzchniaTest,
                          public ::testing::WithParamInterface<MiejsceKropki> {};

TEST_P(MiejsceKropkiTest, DotCoversExactlyItsDevicePixels) {
  const MiejsceKropki& m = GetParam();
  Rozmiar(100, 100, m.dpr);
  p.Punkt(m.x, m.y, kCzerwony);
  for (int y = 0; y < p.WysokoscUrzadzenia(); ++y) {
    for (int x = 0; x < p.SzerokoscUrzadzenia(); ++x) {
      const bool w = x >= m.odX && x < m.doX && y >= m.odY && y < m.doY;
      ASSERT_EQ(p.KolorPikselaUrzadzenia(x, y) == kCzerwony, w) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kropki, MiejsceKropkiTest,
    ::testing::Values(
        // Logical (20.5, 30.5) rounds to (21, 31): the block 20-21 across, 30-31 down.
        MiejsceKropki{"HalfAPixelRoundsAwayFromZero", 1, 205, 305, 20, 22, 30, 32},
        MiejsceKropki{"JustBelowHalfRoundsDown", 1, 204.99, 304.99, 19, 21, 29, 31},
        // At 1.5 the block 19-20 spans device 28.5-31.5: the pixels 29 to 31.
        MiejsceKropki{"FractionalRatio", 1.5, 200, 300, 29, 32, 44, 47},
        MiejsceKropki{"FractionalRatioAtHalf", 1.5, 205, 305, 30, 33, 45, 48},
        MiejsceKropki{"TwiceTheDevicePixels", 2, 200, 300, 38, 42, 58, 62},
        // At the edges only what lies inside is drawn, nothing wraps onto another row.
        MiejsceKropki{"AtTheLeftEdge", 1, 0, 500, 0, 1, 49, 51},
        MiejsceKropki{"AtTheRightEdge", 1, 1000, 500, 99, 100, 49, 51},
        MiejsceKropki{"AtTheBottomRightCorner", 1.5, 1000, 1000, 149, 150, 149, 150}),
    [](const auto& wiersz) { return std::string(wiersz.param.nazwa); });

// A dot just past the right edge leaves every pixel alone: the next row's first pixels (which a
// missing cut would reach) and, on the last row, the memory past the image.
TEST_F(PowierzchniaTest, DotJustPastTheRightEdgeChangesNothing) {
  for (const double dpr : {1.0, 1.5, 2.0}) {
    Rozmiar(100, 100, dpr);
    p.PobierzZmiany();
    p.Punkt(1012, 500, kCzerwony);   // logical 101.2: the block 100-101, past the last column
    p.Punkt(1012, 1000, kCzerwony);  // the same on the last row
    p.Punkt(1012, 1012, kCzerwony);
    EXPECT_EQ(Zamalowane(), 0) << dpr;
    EXPECT_TRUE(p.PobierzZmiany().empty()) << dpr;
  }
}

// ---------------------------------------------------------------------------------------------
// What changed: the front-end repaints only the parts a drawing touched.

bool Pokrywa(const std::vector<ProstokatPikseli>& zmiany, int x, int y) {
  for (const ProstokatPikseli& z : zmiany) {
    if (x >= z.x && x < z.Prawo() && y >= z.y && y < z.Dol()) return true;
  }
  return false;
}

// At every kind of device pixel ratio, whole and fractional: a row of dots crosses tile edges
// everywhere along it.
TEST_F(PowierzchniaTest, ChangesCoverEveryPixelDrawnAndLittleElse) {
  for (const double dpr : {1.0, 1.25, 1.5, 2.0}) {
    SCOPED_TRACE(dpr);
    Rozmiar(400, 300, dpr);
    p.PobierzZmiany();
    ASSERT_TRUE(p.PobierzZmiany().empty());  // a new size changed everything once

    const int szerokosc = p.SzerokoscUrzadzenia(), wysokosc = p.WysokoscUrzadzenia();
    std::vector<std::int32_t> przed(static_cast<std::size_t>(szerokosc) *
                                    static_cast<std::size_t>(wysokosc));
    for (int y = 0; y < wysokosc; ++y) {
      for (int x = 0; x < szerokosc; ++x) {
        przed[static_cast<std::size_t>(y * szerokosc + x)] = p.KolorPikselaUrzadzenia(x, y);
      }
    }
    p.Punkt(100, 100, kCzarny);
    p.Punkt(900, 850, kCzarny);
    for (double x = 1; x < 1000; x += 7.3) p.Punkt(x, 200 + x / 10, kCzarny);
    p.Okrag(500, 500, 40, kCzerwony);
    p.Prostokat(0, 300, 1000, 296, kNiebieski);
    const std::vector<ProstokatPikseli> zmiany = p.PobierzZmiany();
    int pokryte = 0;
    for (const ProstokatPikseli& z : zmiany) {
      EXPECT_TRUE((ProstokatPikseli{0, 0, szerokosc, wysokosc}.Zawiera(z)));
      pokryte += z.szerokosc * z.wysokosc;
      for (const ProstokatPikseli& inny : zmiany) {
        if (&inny != &z) {
          EXPECT_FALSE(z.Przecina(inny));
        }
      }
    }
    for (int y = 0; y < wysokosc; ++y) {
      for (int x = 0; x < szerokosc; ++x) {
        if (p.KolorPikselaUrzadzenia(x, y) != przed[static_cast<std::size_t>(y * szerokosc + x)]) {
          ASSERT_TRUE(Pokrywa(zmiany, x, y)) << x << "," << y;
        }
      }
    }
    // A few tiles, not the picture.
    EXPECT_LT(pokryte, szerokosc * wysokosc / 4);
    EXPECT_TRUE(p.PobierzZmiany().empty());  // the record starts afresh

    p.Wyczysc();
    EXPECT_EQ(p.PobierzZmiany(), (std::vector<ProstokatPikseli>{{0, 0, szerokosc, wysokosc}}));
  }
}

}  // namespace
}  // namespace kinemol
