/*
 * Tests the plane vector: its arithmetic, projections on a direction, slope, angles and table
 * form. A shared set of sample vectors, from about 1e-30 to 2e15 in size, is used for properties
 * that must hold at any scale, and rows of worked values pin down single results. Projections take
 * their direction from a Kierunek, so several tests build both types together. Results that don't
 * fit in single precision must throw and leave the vector as it was.
 */
#include "geometry/wektor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "common/rounding.h"
#include "geometry/kierunek.h"
#include "geometry/undefined_result_error.h"

namespace kinemol {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr float kMax = std::numeric_limits<float>::max();

// UstawMe stores infinity and NaN without complaint, which the tests with non-finite components
// rely on.
Wektor wek(float x, float y) {
  Wektor w;
  w.UstawMe(x, y);
  return w;
}

Kierunek kier(float x, float y) {
  Kierunek k;
  k.z2Punktow(0, 0, x, y);
  return k;
}

// A macro, so failures point at the calling test. It evaluates w twice, which also repeats a call
// such as a.Plus(b) passed in its place.
#define EXPECT_WEKTOR(w, ex, ey)  \
  do {                            \
    EXPECT_FLOAT_EQ((w).X(), ex); \
    EXPECT_FLOAT_EQ((w).Y(), ey); \
  } while (0)

// A spread of vectors: axes, both signs, very small and very large components.
const std::vector<Wektor> kProbki = {
    wek(1, 2),  wek(3, -4),           wek(-0.25f, 7),    wek(0, 5),
    wek(-6, 0), wek(1e-30f, -3e-30f), wek(2e15f, 1e15f), wek(123.456f, -0.001f)};

TEST(WektorTest, NewVectorIsZero) {
  const Wektor w;
  EXPECT_EQ(w.X(), 0.0f);
  EXPECT_EQ(w.Y(), 0.0f);
}

TEST(WektorTest, ArithmeticLeavesTheOperandsUnchanged) {
  const Wektor a = wek(1, 2);
  const Wektor b = wek(3, -4);
  EXPECT_WEKTOR(a.Plus(b), 4, -2);
  EXPECT_WEKTOR(wek(1.5f, -1).Razya(2), 3, -2);
  // The scalar product is 1 * 3 + 2 * 4 = 11.
  EXPECT_FLOAT_EQ(a.razyWektor(wek(3, 4)), 11);
  EXPECT_FLOAT_EQ(wek(3, 4).Modul(), 5);
  Wektor s = wek(9, 9);
  s.zSumyMe(a, b);
  EXPECT_WEKTOR(s, 4, -2);
  EXPECT_WEKTOR(a, 1, 2);
  EXPECT_WEKTOR(b, 3, -4);
}

// Swapping the operands of a floating-point sum or product doesn't change its rounding, so both
// orders are compared exactly. The squared length goes through a rounded root and is compared only
// approximately.
TEST(WektorTest, SumAndScalarProductAreSymmetric) {
  for (const Wektor& a : kProbki) {
    for (const Wektor& b : kProbki) {
      const Wektor ab = a.Plus(b);
      const Wektor ba = b.Plus(a);
      EXPECT_EQ(ab.X(), ba.X());
      EXPECT_EQ(ab.Y(), ba.Y());
      EXPECT_EQ(a.razyWektor(b), b.razyWektor(a));
    }
    EXPECT_FLOAT_EQ(a.razyWektor(a), a.Modul() * a.Modul());
  }
}

// One row: the vector, the direction before scaling to unit length, the projected vector and its
// signed length along the direction.
struct RzutCase {
  float vx, vy;       // projected vector
  float kx, ky;       // direction, built by z2Punktow from the origin
  float ex, ey;       // projection
  float wspolrzedna;  // coordinate along the direction
};

// How a row shows in test names and failure messages.
void PrintTo(const RzutCase& c, std::ostream* os) {
  *os << "(" << c.vx << ", " << c.vy << ") along (" << c.kx << ", " << c.ky << ")";
}

class WektorRzutTest : public ::testing::TestWithParam<RzutCase> {};

TEST_P(WektorRzutTest, ProjectionAndCoordinate) {
  const RzutCase& c = GetParam();
  const Wektor v = wek(c.vx, c.vy);
  const Kierunek k = kier(c.kx, c.ky);
  Wektor w = wek(7, -7);
  w.zRzutuMe(v, k);
  EXPECT_NEAR(w.X(), c.ex, 1e-6);
  EXPECT_NEAR(w.Y(), c.ey, 1e-6);
  EXPECT_WEKTOR(v, c.vx, c.vy);
  EXPECT_NEAR(v.WspolrzednaRzutu(k), c.wspolrzedna, 1e-6);
}

// For (-2, 5) along (0, -1) the coordinate is -2 * 0 + 5 * (-1) = -5, and -5 * (0, -1) gives the
// projection (0, 5). The coordinate is negative whenever the vector points against the direction.
INSTANTIATE_TEST_SUITE_P(Przypadki, WektorRzutTest,
                         ::testing::Values(RzutCase{3, 4, 1, 0, 3, 0, 3},
                                           RzutCase{3, 4, 3, 4, 3, 4, 5},
                                           RzutCase{3, 4, -4, 3, 0, 0, 0},
                                           RzutCase{0, 0, 0.6f, 0.8f, 0, 0, 0},
                                           RzutCase{-2, 5, 0, -1, 0, 5, -5}));

// The missing direction is no error here, and the old (7, 7) must be overwritten with zero.
TEST(WektorTest, ProjectionOfTheZeroVectorIsZeroEvenOnTheZeroDirection) {
  Wektor w = wek(7, 7);
  w.zRzutuMe(Wektor{}, Kierunek{});
  EXPECT_WEKTOR(w, 0, 0);
}

TEST(WektorTest, ProjectionOntoItselfReadsTheArgumentBeforeWriting) {
  // The same vector is source and target: its coordinate along (1, 0) is 3, so the result is (3,
  // 0).
  Wektor w = wek(3, 4);
  w.zRzutuMe(w, kier(1, 0));
  EXPECT_WEKTOR(w, 3, 0);
}

// A unit direction and its left quarter turn form a perpendicular pair, so the two projections add
// up to the vector.
TEST(WektorTest, VectorIsTheSumOfItsProjectionsOnADirectionAndItsPerpendicular) {
  for (const Wektor& v : kProbki) {
    for (int stopnie = 0; stopnie < 360; stopnie += 15) {
      Kierunek k;
      k.zRad(static_cast<float>(stopnie * kPi / 180));
      Kierunek prostopadly;
      prostopadly.Przypisz(k);
      prostopadly.Obr90stLewoMe();
      Wektor wzdluz, wpoprzek;
      wzdluz.zRzutuMe(v, k);
      wpoprzek.zRzutuMe(v, prostopadly);
      const Wektor suma = wzdluz.Plus(wpoprzek);
      // The tolerance grows with the vector's length, because a fixed one would be meaningless for
      // 1e-30 and impossible to meet for 1e15.
      const double tol = 1e-6 * v.Modul();
      EXPECT_NEAR(suma.X(), v.X(), tol) << stopnie;
      EXPECT_NEAR(suma.Y(), v.Y(), tol) << stopnie;
      // Rebuilding from the coordinate along the direction gives the projection back.
      Wektor odbudowany;
      // Must be a new zero vector, because a coordinate of exactly 0 leaves the target untouched.
      // This happens for (-6, 0) along (0, -1).
      odbudowany.zKierunkuiWspolrzednej(k, v.WspolrzednaRzutu(k));
      EXPECT_NEAR(odbudowany.X(), wzdluz.X(), tol);
      EXPECT_NEAR(odbudowany.Y(), wzdluz.Y(), tol);
    }
  }
}

// A zero coordinate or the zero direction changes nothing, so the old (7, 7) stays and only a new
// vector reads as zero. Otherwise the result is the coordinate times the direction: -10 * (0.6,
// 0.8) = (-6, -8).
TEST(WektorTest, FromDirectionAndCoordinate) {
  Wektor w = wek(7, 7);
  w.zKierunkuiWspolrzednej(kier(3, 4), 0);
  EXPECT_WEKTOR(w, 7, 7);
  w.zKierunkuiWspolrzednej(Kierunek{}, 5);
  EXPECT_WEKTOR(w, 7, 7);
  Wektor nowy;
  nowy.zKierunkuiWspolrzednej(kier(3, 4), 0);
  EXPECT_WEKTOR(nowy, 0, 0);
  w.zKierunkuiWspolrzednej(kier(3, 4), -10);
  EXPECT_WEKTOR(w, -6, -8);
}

// This is not a projection: X = 2 * 0.6 = 1.2 and Y = 3 * 0.8 = 2.4, while the projection from
// zRzutuMe would be 3.6 * (0.6, 0.8) = (2.16, 2.88).
TEST(WektorTest, RzutujMeMultipliesComponentWise) {
  Wektor w = wek(2, 3);
  w.RzutujMe(kier(3, 4));
  EXPECT_WEKTOR(w, 1.2f, 2.4f);
}

// The slope is Y / X, but a vertical vector answers 0 where Kierunek's WspKier throws. A result of
// 0 can therefore mean horizontal or vertical.
TEST(WektorTest, SlopeIsZeroOnTheYAxis) {
  EXPECT_EQ(wek(0, 5).WspolczynnikKierunkowy(), 0.0f);
  EXPECT_FLOAT_EQ(wek(2, 5).WspolczynnikKierunkowy(), 2.5f);
  EXPECT_FLOAT_EQ(wek(-2, 5).WspolczynnikKierunkowy(), -2.5f);
}

struct KatCase {
  float x, y;
  double rad, st;
};

// How a row shows in test names and failure messages.
void PrintTo(const KatCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

class WektorKatTest : public ::testing::TestWithParam<KatCase> {};

TEST_P(WektorKatTest, InclinationInRadiansAndDegrees) {
  const KatCase& c = GetParam();
  const Wektor w = wek(c.x, c.y);
  EXPECT_FLOAT_EQ(w.KatRad(), static_cast<float>(c.rad));
  EXPECT_FLOAT_EQ(w.KatSt(), static_cast<float>(c.st));
}

// The angle is the arctangent of Y / X, so (-1, -1) gives 45 degrees just like (1, 1). With X at 0
// there is no ratio, and the sign of Y picks 90 or 270 degrees, even for a Y as small as 1e-40.
INSTANTIATE_TEST_SUITE_P(Przypadki, WektorKatTest,
                         ::testing::Values(KatCase{1, 1, kPi / 4, 45}, KatCase{-1, -1, kPi / 4, 45},
                                           KatCase{1, -1, -kPi / 4, -45}, KatCase{-3, 0, 0, 0},
                                           KatCase{0, 1, kPi / 2, 90},
                                           KatCase{0, -1, 3 * kPi / 2, 270},
                                           // off the unit circle the sign of Y decides
                                           KatCase{0, 2, kPi / 2, 90},
                                           KatCase{0, -0.5f, 3 * kPi / 2, 270},
                                           KatCase{0, 1e-40f, kPi / 2, 90}));

TEST(WektorTest, AngleOfTheZeroVectorIsUndefined) {
  const Wektor zero;
  EXPECT_THROW(zero.KatRad(), UndefinedResultError);
  EXPECT_THROW(zero.KatSt(), UndefinedResultError);
  EXPECT_THROW(zero.printuj(), UndefinedResultError);
}

// Uses exact comparison, as a table must carry every finite float unchanged, from the smallest
// subnormal to the largest value.
TEST(WektorTest, TableRoundTripsExactly) {
  std::vector<Wektor> probki = kProbki;
  probki.push_back(wek(kMax, -kMax));
  probki.push_back(wek(std::numeric_limits<float>::denorm_min(), -0.0f));
  for (const Wektor& v : probki) {
    const std::array<float, 2> t = v.doTabeli();
    EXPECT_EQ(t[0], v.X());
    EXPECT_EQ(t[1], v.Y());
    Wektor kopia = wek(9, 9);
    kopia.zTabeliMe(t);
    EXPECT_EQ(kopia.X(), v.X());
    EXPECT_EQ(kopia.Y(), v.Y());
  }
}

// The bad tables start with a usable 5 or end with one, and still neither component may be taken
// over. A table that is too long is accepted, and numbers after the second are ignored.
TEST(WektorTest, BadTableIsRejectedAndTheVectorKept) {
  Wektor w = wek(1, 2);
  const std::vector<float> krotka = {5};
  EXPECT_THROW(w.zTabeliMe(krotka), std::invalid_argument);
  const std::vector<float> nan = {5, std::numeric_limits<float>::quiet_NaN()};
  EXPECT_THROW(w.zTabeliMe(nan), OverflowError);
  const std::vector<float> inf = {std::numeric_limits<float>::infinity(), 5};
  EXPECT_THROW(w.zTabeliMe(inf), OverflowError);
  EXPECT_WEKTOR(w, 1, 2);
  const std::vector<float> dluga = {5, 6, 7};
  w.zTabeliMe(dluga);
  EXPECT_WEKTOR(w, 5, 6);
}

TEST(WektorTest, ResultsOutsideSinglePrecisionFailAndChangeNothing) {
  const Wektor duzy = wek(kMax, 1);
  EXPECT_THROW(duzy.Plus(duzy), OverflowError);
  EXPECT_THROW(duzy.Razya(2), OverflowError);
  EXPECT_THROW(duzy.razyWektor(duzy), OverflowError);
  EXPECT_THROW(wek(kMax, kMax).Modul(), OverflowError);
  // The ratio is 1e60, far above the largest float of about 3.4e38.
  EXPECT_THROW(wek(1e-30f, 1e30f).WspolczynnikKierunkowy(), OverflowError);

  Wektor w = wek(1, kMax);
  // X would become 2, which fits, but Y overflows. X must still be 1 afterwards, so both sums have
  // to be checked before either is stored.
  EXPECT_THROW(w.zSumyMe(w, w), OverflowError);
  EXPECT_WEKTOR(w, 1, kMax);
}

// Infinity can be stored, so the check falls on the results: inf * 0 and inf / inf are NaN and the
// length is infinite. The failing calls leave the stored infinity in place.
TEST(WektorTest, NonFiniteComponentsNeverReachAResult) {
  const float inf = std::numeric_limits<float>::infinity();
  Wektor w = wek(inf, 0);
  EXPECT_THROW(w.RzutujMe(kier(0, 1)), OverflowError);  // inf · 0
  EXPECT_THROW(w.Modul(), OverflowError);
  EXPECT_THROW(wek(inf, inf).KatRad(), OverflowError);
  EXPECT_EQ(w.X(), inf);
}

}  // namespace
}  // namespace kinemol
