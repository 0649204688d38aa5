#include "statistics/rozklad_teoretyczny.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

#include "support/nazwa_wiersza.h"
#include "uklad_testowy.h"

namespace kinemol {
namespace {

using testing::Czastka;
using ::testing::DoubleNear;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Ge;

class RozkladTeoretycznyTest : public testing::UkladStatystyki {
 protected:
  // The histogram of `symbol` and what the theory expects of it.
  std::vector<double> Teoria(const std::string& symbol) {
    histogram = Odswiez(symbol);
    return RozkladTeoretyczny(sim.Czastki(), sim.PolozenieTloka, sim.Gaz1, stat, symbol);
  }

  TabelaHistogramu histogram;
};

double Suma(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

// Speeds 5 and 0: ⟨v²⟩ = 12.5, so σ² = 6.25 and interval [a, b) expects
// 2·(exp(−a²/12.5) − exp(−b²/12.5)).
TEST_F(RozkladTeoretycznyTest, SpeedsFollowTheTwoDimensionalMaxwellDistribution) {
  Wczytaj({{3, 4}, {0, 0}});
  const std::vector<double> e = Teoria("V");
  ASSERT_EQ(e.size(), 30u);
  auto przedzial = [](double a, double b) {
    return 2 * (std::exp(-a * a / 12.5) - std::exp(-b * b / 12.5));
  };
  EXPECT_NEAR(e[0], 2 * (1 - std::exp(-0.02)), 1e-12);  // [0, 0.5)
  EXPECT_NEAR(e[2], 0.457479, 1e-6);                    // [1.5, 2.5)
  EXPECT_NEAR(e[5], przedzial(4.5, 5.5), 1e-12);
  EXPECT_NEAR(e[29], 2 * std::exp(-28.5 * 28.5 / 12.5), 1e-12);  // "30- ...": the whole tail
  EXPECT_NEAR(Suma(e), 2, 1e-12);
}

// One particle moving at (3, 4): R = 3, intervals 0.2 wide, σ² = 25/2 in each direction.
TEST_F(RozkladTeoretycznyTest, VelocityComponentsFollowOneNormalDistributionOfHalfTheSquares) {
  Wczytaj({{3, 4}});
  const double s = std::sqrt(12.5);
  auto F = [s](double x) { return 0.5 * std::erfc(-x / (s * std::numbers::sqrt2)); };
  for (const char* symbol : {"Vx", "Vy"}) {
    SCOPED_TRACE(symbol);
    const std::vector<double> e = Teoria(symbol);
    ASSERT_EQ(e.size(), 30u);
    const double r = std::string(symbol) == "Vx" ? 3 : 4, w = 2 * r / 30;
    EXPECT_NEAR(e[0], F(-r + w / 2), 1e-12);          // the lower tail
    EXPECT_NEAR(e[15], F(w / 2) - F(-w / 2), 1e-12);  // centred on 0
    EXPECT_NEAR(e[29], 1 - F(-r + 28.5 * w), 1e-12);  // the upper tail
    EXPECT_NEAR(Suma(e), 1, 1e-12);
  }
}

TEST_F(RozkladTeoretycznyTest, PositionsAreUniformOverTheBoxAndUnderThePiston) {
  Wczytaj({{0, 0, 100, 700}, {0, 0, 900, 800}});
  sim.PolozenieTloka = 500;  // heights 0 to 500
  const std::vector<double> x = Teoria("X");
  ASSERT_EQ(x.size(), 21u);
  EXPECT_NEAR(x[0], 2 * 25.0 / 1000, 1e-12);  // the end intervals are half as wide
  EXPECT_NEAR(x[7], 2 * 50.0 / 1000, 1e-12);
  EXPECT_NEAR(x[20], 2 * 25.0 / 1000, 1e-12);

  const std::vector<double> y = Teoria("Y");
  ASSERT_EQ(y.size(), 21u);
  EXPECT_NEAR(y[0], 2 * 25.0 / 500, 1e-12);
  EXPECT_NEAR(y[9], 2 * 50.0 / 500, 1e-12);
  EXPECT_NEAR(y[10], 2 * 25.0 / 500, 1e-12);  // 475 to 500 of it lies under the piston
  EXPECT_EQ(y[11], 0);
  EXPECT_NEAR(Suma(y), 2, 1e-12);
}

// The cases whose formulas would divide by zero: no particles, no spread, no room.
struct Zdegenerowany {
  const char* nazwa;
  std::vector<Czastka> czastki;
  const char* symbol;
  float polozenieTloka;
  std::map<std::size_t, double> oczekiwane;  // every other interval expects nothing
};

class ZdegenerowanyTest : public RozkladTeoretycznyTest,
                          public ::testing::WithParamInterface<Zdegenerowany> {};

TEST_P(ZdegenerowanyTest, GivesFiniteCountsThatAddUpToTheParticles) {
  const Zdegenerowany& p = GetParam();
  Wczytaj(p.czastki);
  sim.PolozenieTloka = p.polozenieTloka;
  const std::vector<double> e = Teoria(p.symbol);
  ASSERT_FALSE(e.empty());
  EXPECT_EQ(e.size(), histogram.size());
  for (std::size_t k = 0; k < e.size(); ++k) {
    ASSERT_TRUE(std::isfinite(e[k])) << k;
    const auto it = p.oczekiwane.find(k);
    EXPECT_NEAR(e[k], it == p.oczekiwane.end() ? 0.0 : it->second, 1e-12) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZdegenerowanyTest,
    ::testing::Values(
        Zdegenerowany{"EmptyGasSpeeds", {}, "V", 100, {}},
        Zdegenerowany{"EmptyGasVelocities", {}, "Vx", 100, {}},
        Zdegenerowany{"EmptyGasHeights", {}, "Y", 100, {}},
        Zdegenerowany{"GasAtRest", {{0, 0}, {0, 0}}, "V", 100, {{0, 2}}},
        // Every component 0: the histogram's middle interval, as for the bars.
        Zdegenerowany{"OneParticleAtRest", {{0, 0}}, "Vy", 100, {{15, 1}}},
        // R = 0 but motion along Y: the spread lies beyond both ends.
        Zdegenerowany{"NoHorizontalMotion", {{0, 2}, {0, -3}}, "Vx", 100, {{0, 1}, {29, 1}}},
        Zdegenerowany{"PistonOnTheFloor", {{1, 0, 500, 990}}, "Y", 1000, {{0, 1}}},
        Zdegenerowany{"PistonBelowTheFloor", {{1, 0, 500, 990}}, "Y", 1200, {{0, 1}}}),
    testing::NazwaWiersza());

TEST_F(RozkladTeoretycznyTest, SymbolsWithoutAHistogramHaveNoTheory) {
  Wczytaj({{3, 4}});
  EXPECT_THAT(Teoria("V2"), ::testing::IsEmpty());
  EXPECT_THAT(Teoria("v"), ::testing::IsEmpty());
}

// A thousand particles whose speeds are the Rayleigh quantiles and whose directions turn by the
// golden angle: a gas in equilibrium as closely as a thousand particles can be.
std::vector<Czastka> GazWRownowadze(double sigma) {
  std::vector<Czastka> c;
  constexpr int n = 1000;
  for (int i = 0; i < n; ++i) {
    const double u = (i + 0.5) / n;
    const double v = sigma * std::sqrt(-2 * std::log(1 - u));
    const double kat = i * std::numbers::pi * (3 - std::sqrt(5.0));
    c.push_back({float(v * std::cos(kat)), float(v * std::sin(kat)), float(1000 * u),
                 float(100 + 900 * std::fmod(i * 0.618034, 1.0))});
  }
  return c;
}

TEST_F(RozkladTeoretycznyTest, AGasInEquilibriumAgreesWithEveryDistribution) {
  Wczytaj(GazWRownowadze(4));
  sim.PolozenieTloka = 100;
  for (const char* symbol : {"V", "Vx", "Vy", "X", "Y"}) {
    SCOPED_TRACE(symbol);
    const std::vector<double> e = Teoria(symbol);
    EXPECT_THAT(e, Each(Ge(0)));
    EXPECT_NEAR(Suma(e), 1000, 1e-9);
    const auto d = RoznicaDystrybuant(histogram, e);
    ASSERT_TRUE(d.has_value());
    EXPECT_LT(*d, 0.03);
  }
}

// As in a gas without collisions that started moving to the right: all the motion along X.
TEST_F(RozkladTeoretycznyTest, AGasThatNeverMixedItsDirectionsVisiblyDeparts) {
  std::vector<Czastka> c = GazWRownowadze(4);
  for (Czastka& k : c) {
    k.vx = std::hypot(k.vx, k.vy);
    k.vy = 0;
  }
  Wczytaj(c);
  EXPECT_LT(*RoznicaDystrybuant(Odswiez("V"), Teoria("V")), 0.03);  // speeds are still Maxwell's
  const std::vector<double> vx = Teoria("Vx");
  EXPECT_GT(*RoznicaDystrybuant(histogram, vx), 0.3);
  const std::vector<double> vy = Teoria("Vy");
  EXPECT_GT(*RoznicaDystrybuant(histogram, vy), 0.3);
}

TEST(RoznicaDystrybuant, IsTheLargestGapOfTheCumulativeCountsAsAFractionOfTheParticles) {
  EXPECT_THAT(RoznicaDystrybuant({2, std::nullopt, 2}, {1, 1, 2}), ::testing::Optional(0.25));
  EXPECT_THAT(RoznicaDystrybuant({4, std::nullopt}, {0, 4}), ::testing::Optional(1.0));
  EXPECT_THAT(RoznicaDystrybuant({1, 3}, {1, 3}), ::testing::Optional(0.0));
  EXPECT_EQ(RoznicaDystrybuant({std::nullopt, std::nullopt}, {0, 0}), std::nullopt);  // no one
  EXPECT_EQ(RoznicaDystrybuant({1, 2}, {3}), std::nullopt);  // tables that do not match
}

TEST(OczekiwaneLiczebnosci, TheEndIntervalsTakeTheTailsAndNothingIsNegative) {
  // Uniform over 0..10 in intervals ending at 2, 6, then the rest: 2, 4, 4 of 10 particles.
  EXPECT_THAT(OczekiwaneLiczebnosci(10, 3, 2, 4, RozkladJednostajny(10)),
              ElementsAre(DoubleNear(2, 1e-12), DoubleNear(4, 1e-12), DoubleNear(4, 1e-12)));
  EXPECT_THAT(OczekiwaneLiczebnosci(7, 1, 0, 1, RozkladNormalny(1)), ElementsAre(7));
  EXPECT_THAT(OczekiwaneLiczebnosci(7, 0, 0, 1, RozkladNormalny(1)), ::testing::IsEmpty());
  // A distribution of no spread sits at 0: in the interval [−1, 1).
  EXPECT_THAT(OczekiwaneLiczebnosci(3, 3, -1, 2, RozkladMaxwella2D(0)), ElementsAre(0, 3, 0));
}

}  // namespace
}  // namespace kinemol
