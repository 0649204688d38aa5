// Whole runs of the built-in presentations with a fixed piston, checked by the laws of a gas of
// hard discs in a closed box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/energia.h"
#include "engine/symulacja.h"
#include "support/recording_sink.h"

namespace kinemol {
namespace {

constexpr int kKroki = 3000;

class RunTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    Main(sim);
    sim.UstawPrezentacje(*sim.Prezentacje.Item(GetParam()));
  }

  double Speed(int i) const { return std::hypot(double(sim.PredkoscX[i]), sim.PredkoscY[i]); }

  testing::RecordingSink messages;
  Symulacja sim{messages};
};

TEST_P(RunTest, ClosedBoxKeepsItsEnergyAndItsParticles) {
  const double energy = EnergiaKinetycznaGazu(sim);
  double fastest = 0;
  for (int step = 0; step < kKroki; ++step) {
    sim.KrokSymulacji();
    for (int i = 1; i <= sim.IloscCzastek(); ++i) {
      ASSERT_TRUE(std::isfinite(sim.PolozenieX[i]) && std::isfinite(sim.PolozenieY[i]) &&
                  std::isfinite(sim.PredkoscX[i]) && std::isfinite(sim.PredkoscY[i]))
          << "particle " << i << " at step " << step;
      fastest = std::max(fastest, Speed(i));
      // Inside the box, give or take the one step a particle may overshoot a limit.
      const double slack = fastest + 1;
      ASSERT_GE(sim.PolozenieX[i], -slack);
      ASSERT_LE(sim.PolozenieX[i], 1000 + slack);
      ASSERT_GE(sim.PolozenieY[i], sim.PolozenieTloka - slack);
      ASSERT_LE(sim.PolozenieY[i], 1000 + slack);
    }
  }
  EXPECT_NEAR(EnergiaKinetycznaGazu(sim), energy, 1e-4 * energy);
  EXPECT_EQ(sim.PolozenieTloka, 100.0f);
}

INSTANTIATE_TEST_SUITE_P(FixedPiston, RunTest, ::testing::Values(2, 3, 4, 6));

TEST(Run, WithoutCollisionsEveryParticleKeepsItsSpeed) {
  testing::RecordingSink messages;
  Symulacja sim(messages);
  Main(sim);
  sim.UstawPrezentacje(*sim.Prezentacje.Item(2));
  const auto vx = sim.PredkoscX, vy = sim.PredkoscY;
  for (int step = 0; step < kKroki; ++step) sim.KrokSymulacji();
  for (int i = 1; i <= sim.IloscCzastek(); ++i) {
    ASSERT_EQ(std::abs(sim.PredkoscX[i]), std::abs(vx[i])) << i;
    ASSERT_EQ(std::abs(sim.PredkoscY[i]), std::abs(vy[i])) << i;
  }
}

// Presentation 5 as the program starts it: a gas under a piston that falls with the
// acceleration the main window gives it. Gas and piston together keep their energy, and the
// piston settles where the gas's pressure holds it up.
TEST(Run, GasUnderAMovablePistonKeepsGasPlusPistonEnergy) {
  testing::RecordingSink messages;
  Symulacja sim(messages);
  Main(sim);
  sim.UstawPrzyspieszenieTloka(kPrzyspieszenieTloka);
  const double energy = EnergiaCalkowita(sim);
  constexpr int kSteps = 20000, kSettled = 5000;
  double heightSum = 0, kTSum = 0;
  for (int step = 1; step <= kSteps; ++step) {
    sim.KrokSymulacji();
    ASSERT_TRUE(std::isfinite(sim.PolozenieTloka) && std::isfinite(sim.PredkoscTloka));
    ASSERT_LT(sim.PolozenieTloka, 1000.0f) << "the piston reached the floor at step " << step;
    if (step > kSettled) {
      heightSum += 1000 - sim.PolozenieTloka;
      kTSum += EnergiaKinetycznaGazu(sim) / sim.Gaz1.Ilosc();  // kT per particle in 2-D
    }
  }
  EXPECT_NEAR(EnergiaCalkowita(sim), energy, 1e-4 * energy);
  // The weight M·a balances the pressure N·kT/h of a 2-D ideal gas; the piston's limit keeps
  // its edge about 7 units (the radius and the margin) above the gas.
  const double samples = kSteps - kSettled;
  const double expected =
      sim.Gaz1.Ilosc() * (kTSum / samples) / (double(sim.MasaTloka) * sim.PrzyspieszenieTloka()) +
      7;
  EXPECT_NEAR(heightSum / samples, expected, 0.1 * expected);
}

}  // namespace
}  // namespace kinemol
