#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "dostep_testowy.h"
#include "engine/symulacja.h"
#include "ruch_po_kolei.h"
#include "stan_testowy.h"
#include "support/nazwa_wiersza.h"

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

// The particles of a gas are moved several at a time: a gas of such particles moves each the
// same as one alone.
TEST_P(WallTest, TurnsEveryParticleOfABlockTheSame) {
  const WallCase& c = GetParam();
  constexpr int kCzastek = 40;  // two blocks and a few left over
  StanTestowy s(kCzastek, 1, c.radius);
  for (int i = 1; i <= kCzastek; ++i) s.Umiesc(i, c.x, c.y, c.vx, c.vy);
  DostepTestowy::RuchCzastek(s.sim, s.sim.Gaz1);
  for (int i = 1; i <= kCzastek; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.sim.PredkoscX[i], c.expectedVx);
    EXPECT_EQ(s.sim.PredkoscY[i], c.expectedVy);
    EXPECT_FLOAT_EQ(s.sim.PolozenieX[i], c.x + c.expectedVx);
    EXPECT_FLOAT_EQ(s.sim.PolozenieY[i], c.y + c.expectedVy);
  }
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

// The piston's limit RR + piston + SredniaPredkosc · √RR + margin, with a particle on either
// side of it: only the one beyond it, nearer the piston, is turned.
TEST(RuchCzastek, RunningMeanSpeedWidensThePistonLimitByTheRootOfTheRadius) {
  const struct {
    float radius;
    float srednia;
    float limit;
  } cases[] = {
      {4, 3, 116},        // 4 + 100 + 3 · 2 + 6
      {9, 2, 121},        // 9 + 100 + 2 · 3 + 6
      {1, 7.5f, 114.5f},  // 1 + 100 + 7.5 · 1 + 6
      {0.5f, 5, 106},     // RR 0: not widened at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "R " << c.radius << ", mean speed " << c.srednia);
    StanTestowy s(2, 1, c.radius);
    s.sim.SredniaPredkosc = c.srednia;
    s.Umiesc(1, 400, c.limit - 0.25f, 0, -1);
    s.Umiesc(2, 600, c.limit + 0.25f, 0, -1);
    DostepTestowy::RuchCzastek(s.sim, s.sim.Gaz1);
    EXPECT_EQ(s.sim.PredkoscY[1], 1.0f);
    EXPECT_EQ(s.sim.PredkoscY[2], -1.0f);
  }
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

// Each gas strikes the piston with its own mass: a heavy particle of gas 2 pushes the piston up
// as a one-dimensional elastic collision of its own mass does, kinetic energy kept.
TEST(KrokSymulacji, EachGasStrikesThePistonWithItsOwnMass) {
  StanTestowy s(1, 1, 1, 1, 10, 1);
  s.sim.TlokRuchomy = 1;
  s.Umiesc(1, 500, 500, 0, 0);   // gas 1, far from the piston
  s.Umiesc(2, 500, 105, 0, -5);  // gas 2, at the piston and moving up
  const double m = 10, M = s.sim.MasaTloka, v = -5;
  s.sim.KrokSymulacji();
  EXPECT_NEAR(s.sim.PredkoscTloka, 2 * m * v / (m + M), 1e-5);
  EXPECT_NEAR(s.sim.PredkoscY[2], (m - M) * v / (m + M), 1e-5);
  const double V = s.sim.PredkoscTloka, v2 = s.sim.PredkoscY[2];
  EXPECT_NEAR(0.5 * m * v2 * v2 + 0.5 * M * V * V, 0.5 * m * v * v, 1e-4);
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
  s.sim.UstawPrzyspieszenieTloka(kPrzyspieszenieTloka);
  for (int k = 0; k < 10; ++k) s.sim.KrokSymulacji();
  EXPECT_EQ(s.sim.PolozenieTloka, 100.0f);
  EXPECT_EQ(s.sim.PredkoscTloka, 0.0f);
}

// The flight in blocks against the plain loop over the particles (ruch_po_kolei.h), from random
// states: particles beyond every limit, under a fixed or a movable piston (whose exchange
// carries the piston's velocity from particle to particle), zeros of both signs, and values
// that leave the single-precision range, which fail both the same way, from the same state.
struct LotPrzypadek {
  const char* nazwa;
  int czastek;
  float promien;
  bool tlokRuchomy;
  float masaTloka;    // 0: the exchange without momentum
  float przyGranicy;  // fraction put within a step of a limit, on either side
  float ogromne;      // fraction given a velocity at the end of the float range, or no place
};

void PrintTo(const LotPrzypadek& p, std::ostream* os) { *os << p.nazwa; }

class LotTest : public ::testing::TestWithParam<LotPrzypadek> {};

TEST_P(LotTest, GivesTheSameStateAsTheLoopOverTheParticles) {
  const LotPrzypadek& p = GetParam();
  constexpr int kStanow = 60;
  constexpr float kMax = std::numeric_limits<float>::max();
  StanTestowy silnik(p.czastek, 1, p.promien);
  StanTestowy wzor(p.czastek, 1, p.promien);
  std::mt19937 los(99);
  const auto jednostajnie = [&](double a, double b) {
    return toSingle(std::uniform_real_distribution<double>(a, b)(los));
  };
  const auto bity = [](const Symulacja& s) {
    std::vector<std::uint32_t> b;
    for (const auto* t : {&s.PolozenieX, &s.PolozenieY, &s.PredkoscX, &s.PredkoscY}) {
      for (const float f : *t) b.push_back(std::bit_cast<std::uint32_t>(f));
    }
    b.push_back(std::bit_cast<std::uint32_t>(s.PredkoscTloka));
    return b;
  };
  int nieudanych = 0;
  for (int k = 0; k < kStanow; ++k) {
    SCOPED_TRACE("state " + std::to_string(k));
    const float tlok = jednostajnie(100, 400);
    const float predkoscTloka = jednostajnie(-3, 3);
    const float krok = k % 3 == 0 ? 2.0f : 1.0f;
    for (StanTestowy* s : {&silnik, &wzor}) {
      s->sim.TlokRuchomy = p.tlokRuchomy ? 1 : 0;
      s->sim.MasaTloka = p.masaTloka;
      s->sim.PolozenieTloka = tlok;
      s->sim.PredkoscTloka = predkoscTloka;
      s->sim.KrokCzasu = krok;
      DostepTestowy::PrzygotujOdbicieOdTloka(s->sim, WspolczynnikZderzenia(p.masaTloka, 1), 1);
    }
    const float granice[] = {tlok + p.promien + 6, 1000 - 6 - p.promien, p.promien + 6.0f};
    for (int i = 1; i <= p.czastek; ++i) {
      float x = jednostajnie(-20, 1020);
      float y = jednostajnie(tlok - 50, 1020);
      float vx = jednostajnie(-10, 10);
      float vy = jednostajnie(-10, 10);
      if (jednostajnie(0, 1) < p.przyGranicy) {
        const float g = granice[los() % 3];
        const float przy = g + jednostajnie(-10, 10);
        (los() % 2 == 0 ? x : y) = los() % 4 == 0 ? g : przy;
      }
      if (jednostajnie(0, 1) < 0.05) vx = los() % 2 == 0 ? 0.0f : -0.0f;
      if (jednostajnie(0, 1) < p.ogromne) {
        // A velocity whose step overflows, or a place that is no number (a hand-made state).
        const float ogromna = los() % 2 == 0 ? kMax : -3e38f;
        const float nieLiczby[] = {std::numeric_limits<float>::quiet_NaN(),
                                   std::numeric_limits<float>::infinity()};
        if (los() % 2 == 0) {
          vy = ogromna;
        } else {
          x = nieLiczby[los() % 2];
        }
      }
      silnik.Umiesc(i, x, y, vx, vy);
      wzor.Umiesc(i, x, y, vx, vy);
    }
    std::string blad, bladWzoru;
    try {
      DostepTestowy::RuchCzastek(silnik.sim, silnik.sim.Gaz1);
    } catch (const OverflowError& e) {
      blad = e.what();
    }
    try {
      testing::RuchPoKolei(wzor.sim, wzor.sim.Gaz1);
    } catch (const OverflowError& e) {
      bladWzoru = e.what();
    }
    ASSERT_EQ(blad, bladWzoru);
    ASSERT_EQ(bity(silnik.sim), bity(wzor.sim));
    if (!blad.empty()) ++nieudanych;
  }
  // With huge values some flights failed, and some went through.
  if (p.ogromne > 0) {
    EXPECT_GT(nieudanych, 0);
    EXPECT_LT(nieudanych, kStanow);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(RandomStates, LotTest, ::testing::Values(
    //           name                  count  R    movable mass   near   huge
    LotPrzypadek{"FixedPiston",          100,  1,  false,  76.8f, 0.3f,  0},
    LotPrzypadek{"MovablePiston",        100,  5,  true,   76.8f, 0.3f,  0},
    LotPrzypadek{"MovableMasslessPiston", 64, 20,  true,   0,     0.5f,  0},
    LotPrzypadek{"AllNearALimit",         47,  1,  true,   2,     1,     0},
    LotPrzypadek{"OneBlock",              16,  1,  false,  76.8f, 0.3f,  0},
    LotPrzypadek{"LessThanABlock",        15,  1,  true,   76.8f, 0.3f,  0},
    LotPrzypadek{"HugeValues",           100,  1,  false,  76.8f, 0.2f,  0.003f},
    LotPrzypadek{"HugeValuesUnderAMovablePiston", 100, 5, true, 76.8f, 0.3f, 0.003f}),
    testing::NazwaWiersza());
// clang-format on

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
