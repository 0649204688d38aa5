#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ios>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "dostep_testowy.h"
#include "engine/symulacja.h"
#include "geometry/kierunek.h"
#include "stan_testowy.h"
#include "support/stan_zderzen.h"
#include "zderzenia_parami.h"

namespace kinemol {
namespace {

using testing::StanTestowy;

class OneGasPair : public ::testing::Test {
 protected:
  OneGasPair() : s(2, 1, 5) {}
  void Place(float x2, float vx1, float vy1, float vx2, float vy2) {
    s.Umiesc(1, 100, 500, vx1, vy1);
    s.Umiesc(2, x2, 500, vx2, vy2);
  }
  StanTestowy s;
};

TEST_F(OneGasPair, ApproachingPairExchangesTheComponentsAlongTheLineOfCentres) {
  Place(110, 2, 1, -2, 3);
  s.sim.Zderzenia(s.sim.Gaz1, s.sim.Gaz1);
  EXPECT_FLOAT_EQ(s.sim.PredkoscX[1], -2);
  EXPECT_FLOAT_EQ(s.sim.PredkoscY[1], 1);
  EXPECT_FLOAT_EQ(s.sim.PredkoscX[2], 2);
  EXPECT_FLOAT_EQ(s.sim.PredkoscY[2], 3);
  EXPECT_EQ(s.sim.PolozenieX[1], 100.0f);  // a collision never moves a particle
}

TEST_F(OneGasPair, SeparatingPairIsLeftAlone) {
  Place(110, -2, 1, 2, 3);
  s.sim.Zderzenia(s.sim.Gaz1, s.sim.Gaz1);
  EXPECT_EQ(s.sim.PredkoscX[1], -2.0f);
  EXPECT_EQ(s.sim.PredkoscX[2], 2.0f);
}

TEST_F(OneGasPair, ContactDistanceGrowsWithTheRunningMeanSpeed) {
  // 5 + 5 + 2 + 3 * sqrt(5) = 18.708
  const struct {
    float distance;
    bool collides;
  } cases[] = {{18, true}, {18.7f, true}, {18.72f, false}, {19, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    s.sim.SredniaPredkosc = 3;
    Place(100 + c.distance, 1, 0, -1, 0);
    s.sim.Zderzenia(s.sim.Gaz1, s.sim.Gaz1);
    EXPECT_EQ(s.sim.PredkoscX[1] == -1.0f, c.collides);
  }
}

TEST_F(OneGasPair, CoincidentCentresAreNeverCollided) {
  s.Umiesc(1, 300, 300, 1, 0);
  s.Umiesc(2, 300, 300, -1, 0);
  s.sim.Zderzenia(s.sim.Gaz1, s.sim.Gaz1);
  EXPECT_EQ(s.sim.PredkoscX[1], 1.0f);
  EXPECT_EQ(s.sim.PredkoscX[2], -1.0f);
}

TEST(Zderzenia, HeadOnCollisionOfDifferentMassesKeepsMomentumAndEnergy) {
  StanTestowy s(1, 1, 5, 1, 3, 5);
  ASSERT_FLOAT_EQ(s.sim.WspZderzeniaGazow, 1.5f);
  s.Umiesc(1, 100, 500, 1, 0);
  s.Umiesc(2, 110, 500, -1, 0);
  s.sim.Zderzenia(s.sim.Gaz1, s.sim.Gaz2);
  EXPECT_FLOAT_EQ(s.sim.PredkoscX[1], -2);
  EXPECT_NEAR(s.sim.PredkoscX[2], 0, 1e-6);
  EXPECT_NEAR(s.sim.PredkoscY[1], 0, 1e-6);
  EXPECT_NEAR(s.sim.PredkoscY[2], 0, 1e-6);
}

TEST(Zderzenia, ZeroMassGasExchangesNothing) {
  StanTestowy s(1, 1, 5, 1, 0, 5);
  s.Umiesc(1, 100, 500, 1, 0);
  s.Umiesc(2, 110, 500, -1, 0);
  s.sim.Zderzenia(s.sim.Gaz1, s.sim.Gaz2);
  EXPECT_EQ(s.sim.PredkoscX[1], 1.0f);
  EXPECT_EQ(s.sim.PredkoscX[2], -1.0f);
}

TEST(Zderzenia, ThreeInARowAreResolvedPairByPairInOrder) {
  StanTestowy s(3, 1, 5);
  s.Umiesc(1, 100, 500, 3, 0);
  s.Umiesc(2, 109, 500, 0, 0);
  s.Umiesc(3, 118, 500, -1, 0);
  s.sim.Zderzenia(s.sim.Gaz1, s.sim.Gaz1);
  // (1, 2): 1 stops and 2 takes 3. (1, 3) is too far apart. (2, 3) then sees 2 moving at 3 and
  // swaps with 3: 2 takes -1 and 3 takes 3.
  EXPECT_FLOAT_EQ(s.sim.PredkoscX[1], 0);
  EXPECT_FLOAT_EQ(s.sim.PredkoscX[2], -1);
  EXPECT_FLOAT_EQ(s.sim.PredkoscX[3], 3);
}

TEST(Zderzenia, OneParticleGasHasNoPairsButStillSamplesTheMeanSpeed) {
  StanTestowy s(1, 1, 5);
  s.Umiesc(1, 500, 500, 3, 4);
  s.sim.Zderzenia(s.sim.Gaz1, s.sim.Gaz1);
  EXPECT_EQ(s.sim.LiczbaProbekPredkosci, 1);
  EXPECT_FLOAT_EQ(s.sim.SredniaPredkosc, 5);
  EXPECT_FLOAT_EQ(s.sim.MarginesKroku, 5);
  s.Umiesc(1, 500, 500, 0, 2);
  s.sim.Zderzenia(s.sim.Gaz1, s.sim.Gaz1);
  EXPECT_EQ(s.sim.LiczbaProbekPredkosci, 2);
  EXPECT_FLOAT_EQ(s.sim.SredniaPredkosc, 3.5f);  // mean of 5 and 2
}

// The sample is sqrt(vx² + vy²) in double, not std::hypot: for this velocity the two differ in
// the last bit of the double, and the mean's single precision keeps that bit. (The golden runs
// do not show it: a fresh gas of radius 1 takes no sample, and later the bit seldom survives.)
TEST(Zderzenia, SpeedSampleIsTheRootOfTheSumOfSquares) {
  StanTestowy s(2, 1, 2);  // contact distance 2 + 2 + 2 = 6: above 5, so a sample is taken
  UstawStartowe(s.sim);
  s.Umiesc(1, 100, 500, 9.4871645f, 0.00300793373f);
  s.Umiesc(2, 900, 500, 0, 0);
  s.sim.Zderzenia(s.sim.Gaz1, s.sim.Gaz1);
  EXPECT_EQ(s.sim.LiczbaProbekPredkosci, 1);
  EXPECT_EQ(s.sim.SredniaPredkosc, 0x1.2f96dcp+3f) << std::hexfloat << s.sim.SredniaPredkosc;
  EXPECT_EQ(s.sim.MarginesKroku, 0x1.2f96dcp+3f);  // KrokCzasu 1 times the mean
}

TEST(Zderzenia, MeanSpeedStaysWhenTheContactDistanceIsSmallOrTheSamplesAreFull) {
  const struct {
    float radius;
    std::int32_t samples;
  } cases[] = {{1.5f, 0},     // 1.5 + 1.5 + 2 = 5: not above 5
               {5, 200000}};  // enough samples taken
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radius);
    StanTestowy s(1, 1, c.radius);
    s.Umiesc(1, 500, 500, 3, 4);
    s.sim.LiczbaProbekPredkosci = c.samples;
    s.sim.SredniaPredkosc = 0;
    s.sim.Zderzenia(s.sim.Gaz1, s.sim.Gaz1);
    EXPECT_EQ(s.sim.SredniaPredkosc, 0.0f);
    EXPECT_EQ(s.sim.MarginesKroku, 6.0f);
    EXPECT_EQ(s.sim.LiczbaProbekPredkosci, c.samples);
  }
}

TEST(CzySieZblizaja, ComparesTheDistanceNowWithATenthOfAStepAhead) {
  StanTestowy s(2, 1, 5);
  s.Umiesc(1, 100, 500, 1, 0);
  s.Umiesc(2, 110, 500, 1, 0);  // same velocity: the distance stays, not approaching
  EXPECT_FALSE(DostepTestowy::CzySieZblizaja(s.sim, 1, 2));
  s.Umiesc(2, 110, 500, 0.5f, 0);
  EXPECT_TRUE(DostepTestowy::CzySieZblizaja(s.sim, 1, 2));
  EXPECT_TRUE(DostepTestowy::CzySieZblizaja(s.sim, 2, 1));
}

// The search's written-out arithmetic against the plain one on the geometry classes
// (zderzenia_parami.h), for every pair of velocities made of components that take its special
// paths: zeros of both signs (the projection of the zero vector, a zero coordinate along the
// line), lines along the axes, and components so large that a projection leaves the single-
// precision range. Bit for bit; an overflow fails both the same way, from the same state.
TEST(Zderzenia, WrittenOutArithmeticMatchesTheGeometryClassesOnSpecialValues) {
  constexpr float kMax = std::numeric_limits<float>::max();
  const float skladowe[] = {0.0f, -0.0f, 1.0f, -2.5f, 3e38f, -kMax};
  const struct {
    float dx, dy;
  } linie[] = {{10, 0}, {-10, 0}, {0, 10}, {0, -10}, {6, -8}, {-8, -6}};
  const auto bity = [](const testing::StanZderzen& st) {
    std::vector<std::uint32_t> b;
    for (const auto* v : {&st.vx, &st.vy}) {
      for (const float f : *v) b.push_back(std::bit_cast<std::uint32_t>(f));
    }
    return b;
  };
  // Runs one search and tells how it ended: "" or the error's text.
  const auto przebieg = [](auto&& szukaj) -> std::string {
    try {
      szukaj();
      return "";
    } catch (const OverflowError& e) {
      return e.what();
    }
  };
  int zderzonych = 0;
  int przepelnionych = 0;
  for (const bool dwaGazy : {false, true}) {
    StanTestowy silnik = dwaGazy ? StanTestowy(1, 1, 5, 1, 3, 5) : StanTestowy(2, 1, 5);
    StanTestowy wzor = dwaGazy ? StanTestowy(1, 1, 5, 1, 3, 5) : StanTestowy(2, 1, 5);
    const Gaz& b = dwaGazy ? silnik.sim.Gaz2 : silnik.sim.Gaz1;
    const Gaz& bWzoru = dwaGazy ? wzor.sim.Gaz2 : wzor.sim.Gaz1;
    for (const auto& l : linie) {
      for (const float vxi : skladowe) {
        for (const float vyi : skladowe) {
          for (const float vxj : skladowe) {
            for (const float vyj : skladowe) {
              for (StanTestowy* s : {&silnik, &wzor}) {
                s->Umiesc(1, 500, 500, vxi, vyi);
                s->Umiesc(2, 500 + l.dx, 500 + l.dy, vxj, vyj);
                // Contact distance 12, and no speed sample to carry a huge value over.
                s->sim.SredniaPredkosc = 0;
                s->sim.LiczbaProbekPredkosci = 200000;
              }
              const auto przed = testing::ZapiszStanZderzen(silnik.sim);
              const std::string blad = przebieg([&] { silnik.sim.Zderzenia(silnik.sim.Gaz1, b); });
              const std::string bladWzoru =
                  przebieg([&] { testing::ZderzeniaParami(wzor.sim, wzor.sim.Gaz1, bWzoru); });
              const auto po = testing::ZapiszStanZderzen(silnik.sim);
              const auto poWzoru = testing::ZapiszStanZderzen(wzor.sim);
              ASSERT_EQ(blad, bladWzoru)
                  << dwaGazy << " line (" << l.dx << ", " << l.dy << ") v (" << vxi << ", " << vyi
                  << ") (" << vxj << ", " << vyj << ")";
              ASSERT_EQ(bity(po), bity(poWzoru))
                  << dwaGazy << " line (" << l.dx << ", " << l.dy << ") v (" << vxi << ", " << vyi
                  << ") (" << vxj << ", " << vyj << ")";
              if (!blad.empty()) ++przepelnionych;
              if (blad.empty() && bity(po) != bity(przed)) ++zderzonych;
            }
          }
        }
      }
    }
  }
  // Both special paths were taken.
  EXPECT_GT(zderzonych, 1000);
  EXPECT_GT(przepelnionych, 10);
}

// Any single collision, whatever the masses, directions and velocities, keeps momentum and
// kinetic energy to single-precision rounding.
TEST(Zderzenia, EveryCollisionKeepsMomentumAndKineticEnergy) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1, 1);
  int collided = 0;
  for (int trial = 0; trial < 500; ++trial) {
    const float m1 = 1 + 9 * std::abs(unit(random));
    const float m2 = 1 + 29 * std::abs(unit(random));
    StanTestowy s(1, m1, 5, 1, m2, 5);
    s.Umiesc(1, 500, 500, 10 * unit(random), 10 * unit(random));
    s.Umiesc(2, 500 + 8 * unit(random), 500 + 8 * unit(random), 10 * unit(random),
             10 * unit(random));
    const auto momentum = [&](auto& v) { return m1 * double(v[1]) + m2 * double(v[2]); };
    const auto energy = [&] {
      const auto& vx = s.sim.PredkoscX;
      const auto& vy = s.sim.PredkoscY;
      return 0.5 * m1 * (double(vx[1]) * vx[1] + double(vy[1]) * vy[1]) +
             0.5 * m2 * (double(vx[2]) * vx[2] + double(vy[2]) * vy[2]);
    };
    const double px = momentum(s.sim.PredkoscX), py = momentum(s.sim.PredkoscY), e = energy();
    const float vx1 = s.sim.PredkoscX[1];
    s.sim.Zderzenia(s.sim.Gaz1, s.sim.Gaz2);
    if (s.sim.PredkoscX[1] != vx1) ++collided;
    const double scale = std::sqrt(e * (m1 + m2)) + 1;
    EXPECT_NEAR(momentum(s.sim.PredkoscX), px, 1e-5 * scale);
    EXPECT_NEAR(momentum(s.sim.PredkoscY), py, 1e-5 * scale);
    EXPECT_NEAR(energy(), e, 1e-5 * (e + 1));
  }
  EXPECT_GT(collided, 100);  // the law was checked on real collisions
}

}  // namespace
}  // namespace kinemol
