// The physics report's figures from a short run of the real engine, against the laws they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "raport_fizyki/pomiary.h"

namespace kinemol::raport {
namespace {

// As long as the bounds need and no longer: the energy over 6000 steps, the speeds pooled over
// steps 1000 to 6000 as in the report, shorter settled spans for the two other laws.
DlugosciPrzebiegow KrotkiPrzebieg() {
  DlugosciPrzebiegow d;
  d.krokiEnergii = 6000;
  d.mieszaniePoczatek = 1000;
  d.mieszanieKoniec = 6000;
  d.rownowagaPoczatek = 2000;
  d.rownowagaKoniec = 6000;
  d.tlokPoczatek = 3000;
  d.tlokKoniec = 8000;
  return d;
}

// A fixed piston: the gas alone keeps its energy; a movable one: gas and piston together.
void OczekujStalejEnergii(const BilansEnergii& b, int prezentacja) {
  SCOPED_TRACE(b.nazwa);
  EXPECT_EQ(b.prezentacja, prezentacja);
  EXPECT_EQ(b.tlokRuchomy, prezentacja == 5);
  EXPECT_LE(b.najwiekszaZmiana, 1e-5);
  EXPECT_TRUE(std::all_of(b.zmianaWzgledna.wartosci.begin(), b.zmianaWzgledna.wartosci.end(),
                          [](double z) { return std::isfinite(z); }));
}

TEST(RaportFizyki, CollisionsMixTheUniformStartIntoMaxwellsDistribution) {
  const Mieszanie m = ZmierzMieszanie(KrotkiPrzebieg());
  EXPECT_LE(m.odlegloscKSZebranych, 0.08);
  // From far away (every particle near one speed) to about what 128 speeds drawn from the
  // distribution itself show.
  const std::vector<double>& ks = m.odlegloscKS.wartosci;
  ASSERT_GT(ks.size(), 10u);
  EXPECT_GT(ks.front(), 0.4);
  const double pozniej = *std::max_element(ks.end() - ks.size() / 10, ks.end());
  EXPECT_LT(pozniej, 1.63 / std::sqrt(m.czastek)) << "above the 1 % critical value";
  // σ² = ⟨v²⟩/2 of a gas that keeps the energy of its start: 8 ≤ vx ≤ 9, −2 ≤ vy ≤ 2.
  EXPECT_NEAR(m.sigma2, (217.0 / 3 + 4.0 / 3) / 2, 0.5);
  OczekujStalejEnergii(m.energia, 3);
}

TEST(RaportFizyki, TwoGasesShareTheirEnergyEquallyPerParticle) {
  const Ekwipartycja e = ZmierzEkwipartycje(KrotkiPrzebieg());
  EXPECT_GE(e.stosunek, 0.9);
  EXPECT_LE(e.stosunek, 1.1);
  ASSERT_FALSE(e.energiaNaCzastkeG2.wartosci.empty());
  EXPECT_EQ(e.energiaNaCzastkeG2.wartosci.front(), 0) << "gas 2 starts at rest";
  OczekujStalejEnergii(e.energia, 4);
}

TEST(RaportFizyki, ThePistonSettlesWhereTheGasCarriesItsWeight) {
  const Tlok t = ZmierzTlok(KrotkiPrzebieg());
  ASSERT_GT(t.przewidywanaWysokosc, 0);
  EXPECT_NEAR(t.sredniaWysokosc, t.przewidywanaWysokosc, 0.1 * t.przewidywanaWysokosc);
  OczekujStalejEnergii(t.energia, 5);
}

class EnergiaTest : public ::testing::TestWithParam<int> {};

TEST_P(EnergiaTest, AFixedPistonKeepsTheGasEnergy) {
  OczekujStalejEnergii(ZmierzEnergie(GetParam(), KrotkiPrzebieg()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(RaportFizyki, EnergiaTest, ::testing::Values(1, 2, 6));

// Lengths that leave nothing settled to average, and an interval of 0: every figure stays a
// number.
TEST(RaportFizyki, RunsTooShortToSettleGiveFiniteFigures) {
  DlugosciPrzebiegow d;
  d.coIle = 0;
  d.krokiEnergii = 3;
  d.mieszaniePoczatek = d.rownowagaPoczatek = d.tlokPoczatek = 10;
  d.mieszanieKoniec = d.rownowagaKoniec = d.tlokKoniec = 5;
  const Raport r = ZmierzWszystko(d);
  auto skonczone = [](const std::vector<double>& v) {
    return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
  };
  EXPECT_TRUE(skonczone(r.mieszanie.gestosc));
  EXPECT_TRUE(std::isfinite(r.mieszanie.odlegloscKSZebranych));
  EXPECT_EQ(r.mieszanie.odlegloscKS.kroki.size(), 6u) << "every step recorded";
  EXPECT_EQ(r.ekwipartycja.stosunek, 0);
  EXPECT_EQ(r.tlok.przewidywanaWysokosc, 0);
  ASSERT_EQ(r.energia.size(), 6u);
  for (const BilansEnergii& b : r.energia) EXPECT_TRUE(skonczone(b.zmianaWzgledna.wartosci));
}

TEST(OdlegloscKSOdMaxwella, IsSmallForMaxwellsQuantilesAndLargeForOneSpeed) {
  std::vector<double> kwantyle;
  constexpr int n = 1000;
  for (int i = 0; i < n; ++i) kwantyle.push_back(3 * std::sqrt(-2 * std::log(1 - (i + 0.5) / n)));
  EXPECT_LT(OdlegloscKSOdMaxwella(kwantyle), 0.01);

  // Every particle at one speed v: σ² = v²/2 puts 1 − 1/e of the distribution below it.
  std::vector<double> jedna(50, 8.5);
  EXPECT_NEAR(OdlegloscKSOdMaxwella(jedna), 1 - std::exp(-1.0), 1e-12);

  std::vector<double> zadna;
  EXPECT_EQ(OdlegloscKSOdMaxwella(zadna), 0);
  std::vector<double> spoczynek(3, 0.0);
  EXPECT_TRUE(std::isfinite(OdlegloscKSOdMaxwella(spoczynek)));
}

TEST(SredniaRuchoma, AveragesEachPointWithThePointsBeforeIt) {
  Szereg s;
  for (const double w : {1.0, 2.0, 3.0, 5.0}) s.Dodaj(10 * w, w);
  const Szereg m = SredniaRuchoma(s, 2);
  EXPECT_EQ(m.kroki, s.kroki);
  EXPECT_EQ(m.wartosci, (std::vector<double>{1, 1.5, 2.5, 4}));
  EXPECT_EQ(SredniaRuchoma(s, 0).wartosci, s.wartosci);
  EXPECT_TRUE(SredniaRuchoma(Szereg{}, 3).wartosci.empty());
}

}  // namespace
}  // namespace kinemol::raport
