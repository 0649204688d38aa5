// Whole runs of the built-in presentations with a fixed piston, checked by the laws of a gas of
// hard discs in a closed box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/symulacja.h"
#include "support/recording_sink.h"

namespace kinemol {
namespace {

constexpr int kKroki = 3000;

class RunTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    Main(sim, nullptr);
    sim.UstawPrezentacje(*sim.Prezentacje.Item(GetParam()));
  }

  double KineticEnergy() const {
    double e = 0;
    for (const Gaz* g : {&sim.Gaz1, &sim.Gaz2}) {
      if (g == &sim.Gaz2 && sim.LiczbaGazow < 2) continue;
      for (int i = g->NumPocz(); i <= g->NumKonc(); ++i) {
        e += 0.5 * g->Masa() *
             (double(sim.PredkoscX[i]) * sim.PredkoscX[i] +
              double(sim.PredkoscY[i]) * sim.PredkoscY[i]);
      }
    }
    return e;
  }

  double Speed(int i) const { return std::hypot(double(sim.PredkoscX[i]), sim.PredkoscY[i]); }

  testing::RecordingSink messages;
  Symulacja sim{messages};
};

TEST_P(RunTest, ClosedBoxKeepsItsEnergyAndItsParticles) {
  const double energy = KineticEnergy();
  double fastest = 0;
  for (int step = 0; step < kKroki; ++step) {
    sim.KrokSymulacji();
    for (int i = 1; i <= sim.IloscCzastek; ++i) {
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
  EXPECT_NEAR(KineticEnergy(), energy, 1e-4 * energy);
  EXPECT_EQ(sim.PolozenieTloka, 100.0f);
}

INSTANTIATE_TEST_SUITE_P(FixedPiston, RunTest, ::testing::Values(2, 3, 4, 6));

TEST(Run, WithoutCollisionsEveryParticleKeepsItsSpeed) {
  testing::RecordingSink messages;
  Symulacja sim(messages);
  Main(sim, nullptr);
  sim.UstawPrezentacje(*sim.Prezentacje.Item(2));
  const auto vx = sim.PredkoscX, vy = sim.PredkoscY;
  for (int step = 0; step < kKroki; ++step) sim.KrokSymulacji();
  for (int i = 1; i <= sim.IloscCzastek; ++i) {
    ASSERT_EQ(std::abs(sim.PredkoscX[i]), std::abs(vx[i])) << i;
    ASSERT_EQ(std::abs(sim.PredkoscY[i]), std::abs(vy[i])) << i;
  }
}

TEST(Run, MovablePistonRunStaysFinite) {
  testing::RecordingSink messages;
  Symulacja sim(messages);
  Main(sim, nullptr);
  sim.PrzyspieszenieTloka = 0.2f;
  for (int step = 0; step < kKroki; ++step) sim.KrokSymulacji();
  EXPECT_TRUE(std::isfinite(sim.PolozenieTloka));
  EXPECT_TRUE(std::isfinite(sim.PredkoscTloka));
  // The gas holds the piston up: falling freely it would be far below the floor by now.
  EXPECT_LT(sim.PolozenieTloka, 1000.0f);
}

}  // namespace
}  // namespace kinemol
