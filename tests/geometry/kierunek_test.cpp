/*
 * Tests how a Kierunek is built, turned, converted to angles and copied through tables. The tests
 * build directions from points, vectors, tables or angles and check that the result has unit
 * length or is the zero direction. Turning tests start from such a direction and compare it with
 * the turned copy. Failing calls are checked to leave the earlier direction in place. Angles
 * follow two different conventions here, so the expected values show which axis a given method
 * counts from.
 */
#include "geometry/kierunek.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "common/rounding.h"
#include "geometry/undefined_result_error.h"
#include "geometry/wektor.h"

namespace kinemol {
namespace {

constexpr double kPi = 3.14159265358979;

// Points from the origin to (x, y) and drops the length, so kier(3, 4) holds (0.6, 0.8).
Kierunek kier(float x, float y) {
  Kierunek k;
  k.z2Punktow(0, 0, x, y);
  return k;
}

// Works in double so that measuring the length adds no single-precision rounding of its own to the
// error being checked.
double dlugosc(const Kierunek& k) { return std::hypot(double{k.X()}, double{k.Y()}); }

// A macro rather than a function, so a failure is reported at the line of the test that used it.
// The do-while makes it one statement, and k is evaluated twice, so pass a plain variable.
#define EXPECT_KIERUNEK(k, ex, ey) \
  do {                             \
    EXPECT_FLOAT_EQ((k).X(), ex);  \
    EXPECT_FLOAT_EQ((k).Y(), ey);  \
  } while (0)

// Unit length up to single-precision rounding.
constexpr double kTolDlugosci = 2e-7;

TEST(KierunekTest, NewDirectionIsTheZeroDirection) {
  const Kierunek k;
  EXPECT_TRUE(k.CzyZero());
  EXPECT_EQ(k.X(), 0.0f);
  EXPECT_EQ(k.Y(), 0.0f);
}

// One row: the two points, the expected components and whether the result must count as the zero
// direction.
struct DwaPunktyCase {
  float x1, y1, x2, y2;
  float ex, ey;
  bool zero;
};

// How a row shows in test names and failure messages.
void PrintTo(const DwaPunktyCase& c, std::ostream* os) {
  *os << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
}

class KierunekZ2PunktowTest : public ::testing::TestWithParam<DwaPunktyCase> {};

TEST_P(KierunekZ2PunktowTest, DirectionFromTheFirstPointTowardsTheSecond) {
  const DwaPunktyCase& c = GetParam();
  // Starts from a real direction, so a call that left the old value in place would show, above all
  // in the row with two equal points.
  Kierunek k = kier(-1, 0);
  k.z2Punktow(c.x1, c.y1, c.x2, c.y2);
  EXPECT_KIERUNEK(k, c.ex, c.ey);
  EXPECT_EQ(k.CzyZero(), c.zero);
  EXPECT_EQ(k.CosFi(), k.X());
  EXPECT_EQ(k.SinFi(), k.Y());
}

// From (10, 20) to (7, 16) the difference is (-3, -4) with length 5, which gives (-0.6, -0.8).
// 500.00003f is the next float above 500, so that row has the smallest upward step possible there.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, KierunekZ2PunktowTest,
    ::testing::Values(DwaPunktyCase{0, 0, 3, 4, 0.6f, 0.8f, false},
                      DwaPunktyCase{5, 5, 5, 5, 0, 0, true},
                      DwaPunktyCase{0, 0, 10, 0, 1, 0, false},
                      DwaPunktyCase{0, 0, 0, 1, 0, 1, false},
                      DwaPunktyCase{10, 20, 7, 16, -0.6f, -0.8f, false},
                      // particles a hair apart still give a direction, not the zero one
                      DwaPunktyCase{500, 500, 500, 500.00003f, 0, 1, false},
                      DwaPunktyCase{1e-45f, 0, 0, 0, -1, 0, false}));

TEST(KierunekTest, BuildingOperationsGiveUnitLengthOrTheZeroDirection) {
  // The squares of 1e-38f and 3e38f don't fit in single precision, so these values catch a length
  // that is computed there and becomes zero or infinite.
  const std::vector<float> liczby = {0, 1, -1, 3, -4, 0.001f, 1e-38f, 1e-45f, 999.5f, 3e38f};
  for (float x : liczby) {
    for (float y : liczby) {
      Kierunek a = kier(x, y);
      Kierunek b;
      Wektor w;
      w.UstawMe(x, y);
      b.zWektora(w);
      Kierunek c;
      const std::vector<float> t = {x, y};
      c.zTabeliWekt(t);
      // The same (x, y) went in as a point, a vector and a table, and all three must follow the
      // same rule.
      for (const Kierunek* k : {&a, &b, &c}) {
        if (x == 0 && y == 0) {
          EXPECT_TRUE(k->CzyZero());
        } else {
          EXPECT_NEAR(dlugosc(*k), 1, kTolDlugosci) << x << ", " << y;
        }
      }
    }
  }
  // Runs two full turns each way, so negative angles and angles beyond 360 degrees are covered
  // too.
  for (int i = -720; i <= 720; i += 7) {
    const float alfa = static_cast<float>(i * kPi / 180);
    Kierunek k;
    k.zRad(alfa);
    EXPECT_NEAR(dlugosc(k), 1, kTolDlugosci);
    k.zSumyRad(alfa, 0.3f);
    EXPECT_NEAR(dlugosc(k), 1, kTolDlugosci);
  }
}

TEST(KierunekTest, FromAVectorOrTableOfZeroLengthIsTheZeroDirection) {
  Kierunek k = kier(1, 0);
  k.zWektora(Wektor{});
  EXPECT_TRUE(k.CzyZero());
  k = kier(1, 0);
  // Negative zero compares equal to zero, so this table has zero length as well.
  const std::vector<float> zera = {0, -0.0f};
  k.zTabeliWekt(zera);
  EXPECT_TRUE(k.CzyZero());
}

// A left turn maps (x, y) to (-y, x), so (0.6, 0.8) becomes (-0.8, 0.6). Swapping and negating
// lose no bits, which is why four turns are compared with the start exactly rather than within a
// tolerance.
TEST(KierunekTest, TurnsBy90DegreesToTheLeft) {
  Kierunek k = kier(3, 4);
  k.Obr90stLewoMe();
  EXPECT_KIERUNEK(k, -0.8f, 0.6f);
  for (int i = 0; i < 360; i += 11) {
    Kierunek start;
    start.zRad(static_cast<float>(i * kPi / 180));
    Kierunek obrocony;
    obrocony.Przypisz(start);
    for (int n = 0; n < 4; ++n) obrocony.Obr90stLewoMe();
    EXPECT_EQ(obrocony.X(), start.X());
    EXPECT_EQ(obrocony.Y(), start.Y());
  }
  Kierunek zero;
  zero.Obr90stLewoMe();
  EXPECT_TRUE(zero.CzyZero());
}

TEST(KierunekTest, PlusKatTurnsAndKeepsUnitLength) {
  Kierunek k = kier(1, 0);
  k.PlusKat(static_cast<float>(kPi / 2));
  EXPECT_NEAR(k.X(), 0, 1e-7);
  EXPECT_FLOAT_EQ(k.Y(), 1);
  for (int i = -400; i <= 400; i += 13) {
    const float kat = static_cast<float>(i * kPi / 180);
    Kierunek start = kier(3, -4);
    Kierunek t;
    t.Przypisz(start);
    t.PlusKat(kat);
    EXPECT_NEAR(dlugosc(t), 1, kTolDlugosci);
    // turning by a and then by -a gives the start back
    t.PlusKat(-kat);
    // Wider than the length tolerance, since both turns round and their errors add up.
    EXPECT_NEAR(t.X(), start.X(), 1e-6);
    EXPECT_NEAR(t.Y(), start.Y(), 1e-6);
  }
}

// zRad gives (sin, -cos) of its angle: 0 points down to (0, -1) and a quarter turn gives (1, 0).
// zSumyRad gives (cos, sin) of the sum, so the same quarter turn, as 45 + 45 degrees, gives (0,
// 1). Angles can't be passed from one to the other unchanged.
TEST(KierunekTest, AnglesOfZRadAndZSumyRadAreCountedFromDifferentAxes) {
  Kierunek k;
  k.zRad(0);
  EXPECT_KIERUNEK(k, 0, -1);
  k.zRad(static_cast<float>(kPi / 2));
  EXPECT_FLOAT_EQ(k.X(), 1);
  EXPECT_NEAR(k.Y(), 0, 1e-7);
  k.zSumyRad(static_cast<float>(kPi / 4), static_cast<float>(kPi / 4));
  EXPECT_NEAR(k.X(), 0, 1e-7);
  EXPECT_FLOAT_EQ(k.Y(), 1);
}

struct RadCase {
  float x, y;  // components set through zTabeliWekt (normalised)
  double rad;
};

// How a row shows in test names and failure messages.
void PrintTo(const RadCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

class KierunekRadTest : public ::testing::TestWithParam<RadCase> {};

TEST_P(KierunekRadTest, AngleInRadiansAndDegrees) {
  const RadCase& c = GetParam();
  Kierunek k;
  const std::vector<float> t = {c.x, c.y};
  k.zTabeliWekt(t);
  EXPECT_FLOAT_EQ(k.rad(), static_cast<float>(c.rad));
  EXPECT_FLOAT_EQ(k.st(), static_cast<float>(c.rad * 180 / kPi));
}

// With X other than 0 the angle is the arctangent of Y / X, so (-1, 1) gives -45 degrees and
// opposite directions share one angle. With X at 0 the sign of Y picks 90 or 270 degrees.
INSTANTIATE_TEST_SUITE_P(Przypadki, KierunekRadTest,
                         ::testing::Values(RadCase{0, -1, 3 * kPi / 2}, RadCase{0, 1, kPi / 2},
                                           RadCase{1, 0, 0}, RadCase{1, 1, kPi / 4},
                                           RadCase{0.6f, 0.8f, std::atan(4.0 / 3)},
                                           // no quadrant correction
                                           RadCase{-0.6f, -0.8f, std::atan(4.0 / 3)},
                                           RadCase{-1, 1, -kPi / 4}));

// Unlike a zero Wektor, whose angle calls throw, the zero direction answers with a fixed 180
// degrees. Callers that care must ask CzyZero() first.
TEST(KierunekTest, ZeroDirectionHasTheAnglePi) {
  const Kierunek zero;
  EXPECT_FLOAT_EQ(zero.rad(), static_cast<float>(kPi));
  EXPECT_FLOAT_EQ(zero.st(), 180);
}

// The slope is Y / X, so the zero direction fails in the same way as a vertical one: both have X
// equal to 0.
TEST(KierunekTest, SlopeIsUndefinedForAVerticalDirection) {
  EXPECT_FLOAT_EQ(kier(3, 4).WspKier(), 4.0f / 3);
  EXPECT_FLOAT_EQ(kier(-3, 4).WspKier(), -4.0f / 3);
  EXPECT_THROW(kier(0, 1).WspKier(), UndefinedResultError);
  EXPECT_THROW(Kierunek{}.WspKier(), UndefinedResultError);
}

TEST(KierunekTest, TableRoundTrip) {
  for (const Kierunek& k : {Kierunek{}, kier(1, 0), kier(0, -1), kier(3, 4), kier(-4, 3)}) {
    const std::array<float, 2> t = k.doTabeli();
    EXPECT_EQ(t[0], k.X());
    EXPECT_EQ(t[1], k.Y());
    // Starts away from the expected value, so the zero direction in the list must really overwrite
    // it.
    Kierunek kopia = kier(1, 1);
    kopia.zTabeliWekt(t);
    EXPECT_EQ(kopia.X(), k.X());
    EXPECT_EQ(kopia.Y(), k.Y());
  }
  // The table is normalised again on the way in, so an arbitrary single-precision unit
  // vector comes back within one unit in the last place.
  for (int i = 0; i < 3600; ++i) {
    Kierunek k;
    k.zRad(static_cast<float>(i * kPi / 1800));
    Kierunek kopia;
    kopia.zTabeliWekt(k.doTabeli());
    EXPECT_NEAR(kopia.X(), k.X(), 1.2e-7);
    EXPECT_NEAR(kopia.Y(), k.Y(), 1.2e-7);
  }
}

// A table that is too short raises invalid_argument, while non-finite numbers and overflow raise
// OverflowError. One k is used throughout, so the single check at the end proves that none of the
// calls on it changed it.
TEST(KierunekTest, BadInputFailsAndKeepsTheDirection) {
  Kierunek k = kier(3, 4);
  const std::vector<float> krotka = {1};
  EXPECT_THROW(k.zTabeliWekt(krotka), std::invalid_argument);
  const std::vector<float> nan = {std::numeric_limits<float>::quiet_NaN(), 1};
  EXPECT_THROW(k.zTabeliWekt(nan), OverflowError);
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_THROW(k.z2Punktow(0, 0, inf, 1), OverflowError);
  constexpr float kMax = std::numeric_limits<float>::max();
  EXPECT_THROW(k.z2Punktow(-kMax, 0, kMax, 0), OverflowError);  // the difference overflows
  Wektor w;
  w.UstawMe(std::numeric_limits<float>::quiet_NaN(), 0);
  EXPECT_THROW(k.zWektora(w), OverflowError);
  EXPECT_THROW(k.zRad(inf), OverflowError);
  EXPECT_THROW(k.PlusKat(inf), OverflowError);
  EXPECT_KIERUNEK(k, 0.6f, 0.8f);
}

}  // namespace
}  // namespace kinemol
