/*
 * Checks points, straight lines and directions held in single precision, comparing each with
 * values worked out by hand or with another type's answer. Points are the base: they are measured
 * and moved on their own, then feed lines, which can also come from a vector or a table of floats,
 * and directions are taken from points and lines. Refused input shows up in two ways, as an
 * exception or as a message gathered by a RecordingSink. Each test builds its own objects, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "geometry/kierunek.h"
#include "geometry/prosta.h"
#include "geometry/punkt.h"
#include "geometry/undefined_result_error.h"
#include "geometry/wektor.h"
#include "support/recording_sink.h"

namespace kinemol {
namespace {

constexpr double kPi = 3.14159265358979;
// Can be stored as it is, but kMax + kMax leaves single precision, which is how the tests provoke
// OverflowError.
constexpr float kMax = std::numeric_limits<float>::max();

Punkt pkt(float x, float y) {
  Punkt p;
  p.Ustaw(x, y);
  return p;
}

// The direction is kept as given, not scaled to length 1: prosta(3, 4, 1) has mX 3 and mY 4,
// whereas zPktow and zWektora scale theirs.
Prosta prosta(float kx, float ky, float c) {
  Prosta l;
  l.Ustaw(kx, ky, c);
  return l;
}

TEST(PunktTest, MovesAndMeasuresItsDistance) {
  Punkt p;
  EXPECT_EQ(p.X(), 0.0f);
  EXPECT_EQ(p.Y(), 0.0f);
  p = pkt(1, 1);
  p.ruch(2, -3);
  EXPECT_FLOAT_EQ(p.X(), 3);
  EXPECT_FLOAT_EQ(p.Y(), -2);
  EXPECT_FLOAT_EQ(pkt(3, 4).R(), 5);
  EXPECT_FLOAT_EQ(pkt(-3, -4).R(), 5);
}

TEST(PunktTest, AnglesAreThoseOfTheVectorToThePoint) {
  const std::vector<Punkt> punkty = {pkt(1, 1),  pkt(-1, -1), pkt(2, -5),   pkt(0, 1),
                                     pkt(0, -1), pkt(0, 2),   pkt(0, -0.5f)};
  for (const Punkt& p : punkty) {
    Wektor w;
    w.UstawMe(p.X(), p.Y());
    // Compared exactly, so both classes must compute and round the angle alike.
    EXPECT_EQ(p.KatRad(), w.KatRad());
    EXPECT_EQ(p.KatSt(), w.KatSt());
  }
  EXPECT_FLOAT_EQ(pkt(0, 2).KatRad(), static_cast<float>(kPi / 2));
  // Straight down is 270 degrees, not -90.
  EXPECT_FLOAT_EQ(pkt(0, -3).KatSt(), 270);
  EXPECT_THROW(Punkt{}.KatRad(), UndefinedResultError);
  EXPECT_THROW(Punkt{}.KatSt(), UndefinedResultError);
  EXPECT_THROW(Punkt{}.printuj(), UndefinedResultError);
}

TEST(PunktTest, ProjectionOnALineIsNotImplemented) {
  testing::RecordingSink komunikaty;
  const Punkt p = pkt(1, 2);
  p.RzutNaProsta(prosta(1, 0, 3), komunikaty);
  EXPECT_EQ(komunikaty.komunikaty, (std::vector<Komunikat>{{Kod::kNieZaimplementowano, {}}}));
  EXPECT_EQ(p.X(), 1.0f);
  EXPECT_EQ(p.Y(), 2.0f);
}

TEST(PunktTest, TableRoundTripsExactlyAndBadInputChangesNothing) {
  for (const Punkt& p : {pkt(1.5f, -2), pkt(-0.0f, 1e-45f), pkt(kMax, -kMax)}) {
    // Starts from other values, so a zTabeli that stored nothing would be noticed.
    Punkt kopia = pkt(9, 9);
    kopia.zTabeli(p.doTabeli());
    EXPECT_EQ(kopia.X(), p.X());
    EXPECT_EQ(kopia.Y(), p.Y());
  }
  Punkt p = pkt(1, 2);
  const std::vector<float> krotka = {5};
  EXPECT_THROW(p.zTabeli(krotka), std::invalid_argument);
  const std::vector<float> nan = {5, std::numeric_limits<float>::quiet_NaN()};
  EXPECT_THROW(p.zTabeli(nan), OverflowError);
  p.Ustaw(kMax, 2);
  // Only x overflows, as 2 + 1 would fit; y staying 2 shows that ruch stores neither coordinate
  // when one fails.
  EXPECT_THROW(p.ruch(kMax, 1), OverflowError);
  EXPECT_EQ(p.X(), kMax);
  EXPECT_EQ(p.Y(), 2.0f);
}

TEST(ProstaTest, ThroughTwoPoints) {
  Prosta l;
  // The direction runs from the second point to the first: (2, 4) divided by its length, the root
  // of 20. The slope is 2 and the intercept 1, so Y(3) = 2 · 3 + 1 = 7.
  l.zPktow(pkt(2, 5), pkt(0, 1));
  EXPECT_FLOAT_EQ(l.mX(), static_cast<float>(1 / std::sqrt(5.0)));
  EXPECT_FLOAT_EQ(l.mY(), static_cast<float>(2 / std::sqrt(5.0)));
  EXPECT_FLOAT_EQ(l.C(), 1);
  EXPECT_FLOAT_EQ(l.Y(3), 7);
  EXPECT_FLOAT_EQ(l.X(7), 3);
  // the same line the other way round: opposite direction, same intercept and values
  Prosta odwrotna;
  odwrotna.zPktow(pkt(0, 1), pkt(2, 5));
  EXPECT_FLOAT_EQ(odwrotna.mX(), -l.mX());
  EXPECT_FLOAT_EQ(odwrotna.mY(), -l.mY());
  EXPECT_FLOAT_EQ(odwrotna.C(), 1);
  EXPECT_FLOAT_EQ(odwrotna.Y(3), 7);
}

TEST(ProstaTest, PointsOnTheLineSatisfyItsEquation) {
  const std::vector<Punkt> punkty = {pkt(0, 1), pkt(2, 5), pkt(-3, 4), pkt(10, -7),
                                     pkt(0.5f, 0.5f)};
  for (const Punkt& a : punkty) {
    for (const Punkt& b : punkty) {
      // Equal x would give a vertical or zero line, for which Y throws.
      if (a.X() == b.X()) continue;
      Prosta l;
      l.zPktow(b, a);
      EXPECT_NEAR(std::hypot(l.mX(), l.mY()), 1, 2e-7);
      EXPECT_NEAR(l.Y(a.X()), a.Y(), 1e-5);
      EXPECT_NEAR(l.Y(b.X()), b.Y(), 1e-5);
      // A horizontal line would answer X with its intercept instead of b.X().
      if (a.Y() != b.Y()) {
        EXPECT_NEAR(l.X(b.Y()), b.X(), 1e-5);
      }
    }
  }
}

TEST(ProstaTest, VerticalLineKeepsItsXPosition) {
  Prosta l;
  l.zPktow(pkt(4, 9), pkt(4, 0));
  EXPECT_EQ(l.mX(), 0.0f);
  EXPECT_EQ(l.mY(), 1.0f);
  // With mX 0 there is no intercept on the y axis, so C holds the x position instead.
  EXPECT_EQ(l.C(), 4.0f);
  for (float y : {-5.0f, 0.0f, 4.0f, 123.0f}) EXPECT_EQ(l.X(y), 4.0f);
  EXPECT_EQ(l.OdlegloscOd0(), 4.0f);
  EXPECT_THROW(l.Y(4), UndefinedResultError);
  // The distance keeps the sign of C, so it can be negative.
  EXPECT_EQ(prosta(0, 1, -2.5f).OdlegloscOd0(), -2.5f);
}

TEST(ProstaTest, HorizontalLineAnswersXWithItsIntercept) {
  const Prosta l = prosta(1, 0, 3);
  // No point of this line has y = -10, yet X answers 3 rather than throwing.
  EXPECT_EQ(l.X(-10), 3.0f);
  EXPECT_EQ(l.Y(-10), 3.0f);
  EXPECT_EQ(l.OdlegloscOd0(), 3.0f);
}

TEST(ProstaTest, CoincidentPointsAndTheZeroVectorGiveTheZeroLine) {
  Prosta l = prosta(1, 2, 3);
  l.zPktow(pkt(5, 5), pkt(5, 5));
  EXPECT_EQ(l.doTabeli(), (std::array<float, 3>{0, 0, 0}));
  l = prosta(1, 2, 3);
  // The zero vector discards the intercept passed with it too: C becomes 0, not 7.
  l.zWektora(Wektor{}, 7);
  EXPECT_EQ(l.doTabeli(), (std::array<float, 3>{0, 0, 0}));
}

// The all-zero line has no direction, so no y at any x either: an undefined result, as for a
// vertical line, not the overflow of 0 · x / 0.
TEST(ProstaTest, ZeroLineHasNoY) {
  Prosta zPunktow = prosta(1, 2, 3);
  zPunktow.zPktow(pkt(5, 5), pkt(5, 5));
  Prosta zWektora;
  zWektora.zWektora(Wektor{}, 7);
  for (const Prosta& l : {Prosta{}, zPunktow, zWektora}) {
    for (const float x : {0.0f, 3.0f, -kMax}) {
      EXPECT_THROW(l.Y(x), UndefinedResultError) << x;
    }
  }
}

TEST(ProstaTest, FromAVector) {
  Wektor w;
  w.UstawMe(3, 4);
  Prosta l;
  l.zWektora(w, 2);
  EXPECT_FLOAT_EQ(l.mX(), 0.6f);
  EXPECT_FLOAT_EQ(l.mY(), 0.8f);
  EXPECT_FLOAT_EQ(l.C(), 2);
  // C times mX: 2 · 0.6 = 1.2.
  EXPECT_FLOAT_EQ(l.OdlegloscOd0(), 1.2f);
  w.UstawMe(kMax, kMax);  // its length leaves single precision, the direction does not
  l.zWektora(w, 0);
  EXPECT_FLOAT_EQ(l.mX(), static_cast<float>(1 / std::sqrt(2.0)));
}

TEST(ProstaTest, MoveShiftsOnlyTheIntercept) {
  Prosta l = prosta(0.6f, 0.8f, 1);
  l.Move(5);
  EXPECT_EQ(l.doTabeli(), (std::array<float, 3>{0.6f, 0.8f, 6}));
  l.setC(-1);
  EXPECT_EQ(l.C(), -1.0f);
  EXPECT_THROW(prosta(1, 1, kMax).Move(kMax), OverflowError);
}

TEST(ProstaTest, TablesOfTwoOrThreeNumbers) {
  Prosta l = prosta(9, 9, 9);
  const std::vector<float> dwa = {1, 2};
  // Without a third number C is set to 0; the earlier 9 does not survive.
  l.zTabeli(dwa);
  EXPECT_EQ(l.doTabeli(), (std::array<float, 3>{1, 2, 0}));
  const std::vector<float> trzy = {1, 2, 3};
  l.zTabeli(trzy);
  EXPECT_EQ(l.doTabeli(), (std::array<float, 3>{1, 2, 3}));
  for (const Prosta& p : {prosta(0.6f, -0.8f, 1e-45f), prosta(0, 1, -kMax), prosta(3, 4, -0.0f)}) {
    Prosta kopia;
    kopia.zTabeli(p.doTabeli());
    EXPECT_EQ(kopia.doTabeli(), p.doTabeli());
  }
  const std::vector<float> jeden = {1};
  EXPECT_THROW(l.zTabeli(jeden), std::invalid_argument);
  const std::vector<float> nan = {1, 2, std::numeric_limits<float>::quiet_NaN()};
  EXPECT_THROW(l.zTabeli(nan), OverflowError);
  EXPECT_EQ(l.doTabeli(), (std::array<float, 3>{1, 2, 3}));
}

TEST(KierunekZPunktuTest, DirectionTowardsThePointOrAMessageForTheOrigin) {
  testing::RecordingSink komunikaty;
  Kierunek k;
  k.zPunktu(pkt(3, 4), komunikaty);
  EXPECT_FLOAT_EQ(k.X(), 0.6f);
  EXPECT_FLOAT_EQ(k.Y(), 0.8f);
  EXPECT_TRUE(komunikaty.komunikaty.empty());
  // The origin has no direction: k loses its earlier (0.6, 0.8) and one message is sent, with no
  // exception.
  k.zPunktu(pkt(0, 0), komunikaty);
  EXPECT_TRUE(k.CzyZero());
  EXPECT_EQ(komunikaty.komunikaty, (std::vector<Komunikat>{{Kod::kNieprawidloweDane, {}}}));
}

TEST(KierunekZProstejTest, CopiesTheLinesDirectionWithoutNormalising) {
  Kierunek k;
  // Scaling would give (0.6, 0.8), so the result has length 1 only if the line's direction has.
  k.zProstej(prosta(3, 4, 1));
  EXPECT_EQ(k.X(), 3.0f);
  EXPECT_EQ(k.Y(), 4.0f);
}

}  // namespace
}  // namespace kinemol
