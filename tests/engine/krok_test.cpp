#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "dostep_testowy.h"
#include "engine/symulacja.h"
#include "stan_testowy.h"

namespace kinemol {
namespace {

using testing::StanTestowy;

// One particle moved by RuchCzastek from a given place and velocity.
struct WallCase {
  float radius;
  float x, y, vx, vy;
  float expectedVx, expectedVy;
};

// How a row shows in test names and failure messages.
void PrintTo(const WallCase& c, std::ostream* os) {
  *os << "R " << c.radius << " at (" << c.x << ", " << c.y << ") v (" << c.vx << ", " << c.vy
      << ")";
}

class WallTest : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallTest, TurnsTheVelocityOnlyStrictlyBeyondALimit) {
  const WallCase& c = GetParam();
  StanTestowy s(1, 1, c.radius);
  s.Umiesc(1, c.x, c.y, c.vx, c.vy);
  DostepTestowy::RuchCzastek(s.sim, s.sim.Gaz1);
  EXPECT_EQ(s.sim.PredkoscX[1], c.expectedVx);
  EXPECT_EQ(s.sim.PredkoscY[1], c.expectedVy);
  EXPECT_FLOAT_EQ(s.sim.PolozenieX[1], c.x + c.expectedVx);
  EXPECT_FLOAT_EQ(s.sim.PolozenieY[1], c.y + c.expectedVy);
}

// With the margin 6 the right wall and floor limit is 1000 - 6 - R, the left wall's R + 6, and
// a fixed piston at 100 gives R + 106.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Limits, WallTest,
    ::testing::Values(
        WallCase{1, 993.5f, 500, 4, 0, -4, 0},    // right wall, radius 1: 993
        WallCase{1, 993, 500, 4, 0, 4, 0},        //   exactly on it: not turned
        WallCase{5, 989.5f, 500, 1, 0, -1, 0},    // radius 5: 989
        WallCase{5, 989, 500, 1, 0, 1, 0},
        WallCase{20, 974.5f, 500, 1, 0, -1, 0},   // radius 20: 974
        WallCase{20, 974, 500, 1, 0, 1, 0},
        WallCase{1, 6.5f, 500, -1, 0, 1, 0},      // left wall, radius 1: 7
        WallCase{1, 7, 500, -1, 0, -1, 0},
        WallCase{5, 10.5f, 500, -1, 0, 1, 0},     // radius 5: 11
        WallCase{20, 25.5f, 500, -1, 0, 1, 0},    // radius 20: 26
        WallCase{20, 26, 500, -1, 0, -1, 0},
        WallCase{1, 500, 993.5f, 0, 2, 0, -2},    // floor, radius 1: 993
        WallCase{1, 500, 993, 0, 2, 0, 2},
        WallCase{1, 995, 500, 4, 0, -4, 0},       // X 995 heading out: turned, ends at 991
        WallCase{1, 995, 500, -4, 0, -4, 0},      // already heading back: left alone
        WallCase{1, 5, 500, -2, 0, 2, 0},         // X 5: turned, ends at 7
        WallCase{1, 500, 106.9f, 0, -3, 0, 3},    // fixed piston at 100, radius 1: 107
        WallCase{1, 500, 107, 0, -3, 0, -3}));    //   exactly on it: reaches 104
// clang-format on

TEST(RuchCzastek, RadiusIsRoundedHalvesToEven) {
  // The right wall's limit 1000 - 6 - RR shows the rounded radius RR: a particle just beyond it
  // is turned, one exactly on it is not.
  const struct {
    float radius;
    float limit;
  } cases[] = {{0.5f, 994}, {1.5f, 992}, {2.5f, 992}, {3.5f, 990}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radius);
    StanTestowy s(2, 1, c.radius);
    s.Umiesc(1, c.limit + 0.5f, 300, 1, 0);
    s.Umiesc(2, c.limit, 600, 1, 0);
    DostepTestowy::RuchCzastek(s.sim, s.sim.Gaz1);
    EXPECT_EQ(s.sim.PredkoscX[1], -1.0f);
    EXPECT_EQ(s.sim.PredkoscX[2], 1.0f);
  }
}

TEST(RuchCzastek, RadiusRoundingToZeroLeavesThePistonLimitAtPistonPlusMargin) {
  StanTestowy s(2, 1, 0.5f);
  s.Umiesc(1, 500, 105.9f, 0, -1);  // below 106: turned
  s.Umiesc(2, 600, 106, 0, -1);     // on 106: not turned
  DostepTestowy::RuchCzastek(s.sim, s.sim.Gaz1);
  EXPECT_EQ(s.sim.PredkoscY[1], 1.0f);
  EXPECT_EQ(s.sim.PredkoscY[2], -1.0f);
}

TEST(RuchCzastek, RunningMeanSpeedWidensOnlyThePistonLimit) {
  StanTestowy s(2, 1, 4);  // sqrt(4) = 2
  s.sim.SredniaPredkosc = 3;
  s.Umiesc(1, 500, 115.9f, 0, -1);  // limit 4 + 100 + 3 * 2 + 6 = 116
  s.Umiesc(2, 989.5f, 500, 1, 0);   // the right wall's limit stays 1000 - 6 - 4 = 990
  DostepTestowy::RuchCzastek(s.sim, s.sim.Gaz1);
  EXPECT_EQ(s.sim.PredkoscY[1], 1.0f);
  EXPECT_EQ(s.sim.PredkoscX[2], 1.0f);
}

TEST(RuchCzastek, FloorRuleWinsWhenASunkPistonPassesTheFloorLimit) {
  StanTestowy s(1, 1, 1);
  s.sim.TlokRuchomy = 1;
  s.sim.PolozenieTloka = 995;  // piston limit 1002, floor limit 993
  s.Umiesc(1, 500, 997, 0, -1);
  DostepTestowy::PrzygotujOdbicieOdTloka(s.sim, WspolczynnikZderzenia(s.sim.MasaTloka, 1), 1);
  DostepTestowy::RuchCzastek(s.sim, s.sim.Gaz1);
  EXPECT_LT(s.sim.PredkoscY[1], 0.0f);
}

class PistonTest : public ::testing::Test {
 protected:
  PistonTest() : s(1, 1, 1) {
    s.sim.TlokRuchomy = 1;
    DostepTestowy::PrzygotujOdbicieOdTloka(s.sim, WspolczynnikZderzenia(76.8f, 1), 1);
  }
  double Momentum() const {
    return static_cast<double>(s.sim.PredkoscY[1]) + 76.8 * s.sim.PredkoscTloka;
  }
  StanTestowy s;
};

TEST_F(PistonTest, ParticleStrikingAPistonAtRestPushesItUp) {
  s.Umiesc(1, 500, 300, 0, -5);
  DostepTestowy::OdbicieOdTloka(s.sim, 1);
  EXPECT_NEAR(s.sim.PredkoscTloka, -0.1285347, 1e-6);
  EXPECT_NEAR(s.sim.PredkoscY[1], 4.8714657, 1e-6);
  EXPECT_NEAR(Momentum(), -5.0, 1e-5);
}

TEST_F(PistonTest, FallingPistonPushesASlowerParticleDown) {
  s.sim.PredkoscTloka = 3;
  s.Umiesc(1, 500, 300, 0, 2);
  const double before = Momentum();
  DostepTestowy::OdbicieOdTloka(s.sim, 1);
  EXPECT_NEAR(s.sim.PredkoscY[1], 3.9742932, 1e-6);
  EXPECT_NEAR(s.sim.PredkoscTloka, 2.9742930, 1e-6);
  EXPECT_NEAR(Momentum(), before, 1e-4);
}

TEST_F(PistonTest, FasterParticleMovingAwayIsLeftAlone) {
  s.sim.PredkoscTloka = 3;
  s.Umiesc(1, 500, 300, 0, 4);
  DostepTestowy::OdbicieOdTloka(s.sim, 1);
  EXPECT_EQ(s.sim.PredkoscY[1], 4.0f);
  EXPECT_EQ(s.sim.PredkoscTloka, 3.0f);
}

TEST_F(PistonTest, ElasticExchangeKeepsKineticEnergy) {
  s.sim.PredkoscTloka = 0.7f;
  s.Umiesc(1, 500, 300, 0, -6);
  const auto energy = [&] {
    const double v = s.sim.PredkoscY[1], V = s.sim.PredkoscTloka;
    return 0.5 * v * v + 0.5 * 76.8 * V * V;
  };
  const double before = energy();
  DostepTestowy::OdbicieOdTloka(s.sim, 1);
  EXPECT_NEAR(energy(), before, 1e-5 * before);
}

TEST_F(PistonTest, ZeroMassExchangesNothingAndStaysANumber) {
  for (const float pistonMass : {0.0f, -4.0f}) {
    SCOPED_TRACE(pistonMass);
    s.sim.MasaTloka = pistonMass;
    DostepTestowy::PrzygotujOdbicieOdTloka(s.sim, WspolczynnikZderzenia(pistonMass, 1), 1);
    s.sim.PredkoscTloka = 1;
    s.Umiesc(1, 500, 300, 0, -5);
    DostepTestowy::OdbicieOdTloka(s.sim, 1);
    EXPECT_EQ(s.sim.PredkoscTloka, 1.0f);
    EXPECT_EQ(s.sim.PredkoscY[1], 7.0f);  // bounced off a wall moving down at 1
  }
}

TEST(KrokSymulacji, MovablePistonFallsUnderItsAcceleration) {
  StanTestowy s(1, 1, 1);
  s.Umiesc(1, 500, 900, 0, 0);
  s.sim.TlokRuchomy = 1;
  s.sim.PolozenieTloka = 300;
  s.sim.UstawPrzyspieszenieTloka(0.2f);
  // From rest, x(n) = 300 + a·n²/2 with a = 0.2: 300.1, 300.4, 300.9 after one, two, three steps.
  const float positions[] = {300.1f, 300.4f, 300.9f};
  const float velocities[] = {0.2f, 0.4f, 0.6f};
  for (int k = 0; k < 3; ++k) {
    s.sim.KrokSymulacji();
    EXPECT_FLOAT_EQ(s.sim.PolozenieTloka, positions[k]);
    EXPECT_FLOAT_EQ(s.sim.PredkoscTloka, velocities[k]);
  }
}

TEST(KrokSymulacji, FixedPistonNeverMoves) {
  StanTestowy s(1, 1, 1);
  s.sim.UstawPrzyspieszenieTloka(0.2f);
  for (int k = 0; k < 10; ++k) s.sim.KrokSymulacji();
  EXPECT_EQ(s.sim.PolozenieTloka, 100.0f);
  EXPECT_EQ(s.sim.PredkoscTloka, 0.0f);
}

TEST(KrokSymulacji, NoCollisionFlagsMeansParticlesPassThroughEachOther) {
  StanTestowy s(2, 1, 5);
  s.Umiesc(1, 500, 500, 1, 0);
  s.Umiesc(2, 505, 500, -1, 0);
  s.sim.FlagiRozproszen = 0;
  s.sim.KrokSymulacji();
  EXPECT_EQ(s.sim.PredkoscX[1], 1.0f);
  EXPECT_EQ(s.sim.PredkoscX[2], -1.0f);
  EXPECT_EQ(s.sim.LiczbaProbekPredkosci, 0);
}

// Particle 1 of gas 1 touches particle 2 of gas 1 and particle 3 of gas 2, so the outcome
// depends on the order in which the three searches run.
class ThreeWayContact : public StanTestowy {
 public:
  ThreeWayContact() : StanTestowy(2, 1, 5, 2, 3, 5) {
    Umiesc(1, 500, 500, 2, 1);
    Umiesc(2, 509, 500, -2, 0);
    Umiesc(3, 500, 509, 1, -3);
    Umiesc(4, 509, 509, 0, -1);
    sim.FlagiRozproszen = 7;
  }
  void Fly() {
    DostepTestowy::RuchCzastek(sim, sim.Gaz1);
    DostepTestowy::RuchCzastek(sim, sim.Gaz2);
  }
};

TEST(KrokSymulacji, MovesBothGasesThenCollidesWithinOneWithinTwoThenBetween) {
  ThreeWayContact step;
  step.sim.KrokSymulacji();

  ThreeWayContact byHand;
  auto& h = byHand.sim;
  byHand.Fly();
  h.Zderzenia(h.Gaz1, h.Gaz1);
  h.Zderzenia(h.Gaz2, h.Gaz2);
  h.Zderzenia(h.Gaz1, h.Gaz2);
  EXPECT_EQ(step.sim.PredkoscX, h.PredkoscX);
  EXPECT_EQ(step.sim.PredkoscY, h.PredkoscY);
  EXPECT_EQ(step.sim.PolozenieX, h.PolozenieX);
  EXPECT_EQ(step.sim.LiczbaProbekPredkosci, 3);

  ThreeWayContact otherOrder;
  auto& o = otherOrder.sim;
  otherOrder.Fly();
  o.Zderzenia(o.Gaz1, o.Gaz2);
  o.Zderzenia(o.Gaz1, o.Gaz1);
  o.Zderzenia(o.Gaz2, o.Gaz2);
  EXPECT_NE(o.PredkoscX, h.PredkoscX);  // the order is observable
}

TEST(KrokSymulacji, BetweenGasFlagWithOneGasTouchesNoParticleZero) {
  StanTestowy s(3, 1, 5);
  s.Umiesc(1, 500, 500, 1, 0);
  s.Umiesc(2, 505, 500, -1, 0);
  s.sim.FlagiRozproszen = 1 | 2;
  for (int k = 0; k < 5; ++k) s.sim.KrokSymulacji();
  EXPECT_EQ(s.sim.PolozenieX[0], 0.0f);
  EXPECT_EQ(s.sim.PredkoscX[0], 0.0f);
  EXPECT_EQ(s.sim.LiczbaProbekPredkosci, 0);  // the placeholder search has no contact distance
}

TEST(KrokSymulacji, GasRangeSetBeyondTheArraysIsCutToThem) {
  StanTestowy s(3, 1, 1);
  s.sim.Gaz1.setNumKonc(900);  // accepted by the gas, but only 3 particles exist
  s.sim.FlagiRozproszen = 4;
  s.sim.KrokSymulacji();
  EXPECT_EQ(s.sim.PolozenieX.size(), 4u);
}

}  // namespace
}  // namespace kinemol
