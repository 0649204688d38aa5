/*
 * Checks what setting up a simulation from a presentation record leaves behind: gas ranges,
 * particle arrays, piston and coefficients. Fixture tests start from a finished start-up, so
 * presentation 5 with its 128 particles is already in place, and the refusal tests compare against
 * that state. Accepted records are checked through the particles they draw, refused ones through
 * what stayed unchanged. Both gases share the same four arrays, and each gas owns a range of
 * indices counted from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "engine/symulacja.h"
#include "support/recording_sink.h"

namespace kinemol {
namespace {

class SetUpTest : public ::testing::Test {
 protected:
  void SetUp() override { Main(sim); }
  void Load(int n) { sim.UstawPrezentacje(*sim.Prezentacje.Item(n)); }
  // A record with the given particle counts and the same other settings in every test: both
  // gases in their own rectangle, a fixed piston, collisions within gas 1.
  KolekcjaPrezentacji::Element ZLiczbami(std::int32_t g1, std::int32_t g2) {
    // The velocity ranges are 8 to 9 and -2 to 2 for gas 1 and zero for gas 2, so particles of gas
    // 2 would start at rest.
    return wlasne.Add(g1, g2, 200, 400, 600, 800, 8, 9, -2, 2, 1, 1, 800, 900, 600, 800, 0, 0, 0, 0,
                      1, 1, 0, 0, 1, 0, 0, 255, 4, "próbna", "próbna");
  }

  // Must stay declared before sim: members are built in declaration order, and sim's initializer
  // uses it.
  testing::RecordingSink messages;
  Symulacja sim{messages};
  KolekcjaPrezentacji wlasne;
};

TEST(Startup, LoadsPresentationFiveWithEveryValueSet) {
  testing::RecordingSink messages;
  Symulacja sim(messages);
  std::vector<std::string> captions;
  // The observer is attached before Main, or the caption set during start-up would be missed.
  // Comparing the whole list also shows that the caption is announced exactly once.
  sim.ObserwujTytul([&captions](const std::string& tytul) { captions.push_back(tytul); });
  Main(sim);

  EXPECT_EQ(captions, (std::vector<std::string>{"Jeden gaz z rozproszeniami i ruchomym tłokiem"}));
  // Compares pointers, so the current presentation must be the collection's own record and not an
  // equal copy.
  EXPECT_EQ(sim.BiezacaPrezentacja().get(), sim.Prezentacje.Item(5).get());
  EXPECT_EQ(sim.Gaz1.NumPocz(), 1);
  EXPECT_EQ(sim.Gaz1.NumKonc(), 128);
  EXPECT_EQ(sim.Gaz1.Masa(), 1.0f);
  EXPECT_EQ(sim.Gaz1.R(), 1.0f);
  EXPECT_EQ(sim.Gaz1.Kolor(), 0);
  EXPECT_TRUE(sim.Gaz1.CzyWyswietl());
  EXPECT_TRUE(sim.Gaz1Widoczny());
  // An absent gas has the range 0 to 0. A loop from first to last would still visit index 0 once,
  // so code must look at LiczbaGazow before it walks gas 2.
  EXPECT_EQ(sim.Gaz2.NumPocz(), 0);
  EXPECT_EQ(sim.Gaz2.NumKonc(), 0);
  EXPECT_EQ(sim.Gaz2.Masa(), 0.0f);
  EXPECT_EQ(sim.Gaz2.R(), 0.0f);
  EXPECT_FALSE(sim.Gaz2.CzyWyswietl());
  EXPECT_EQ(sim.LiczbaGazow, 1);
  EXPECT_EQ(sim.IloscCzastek(), 128);
  // 128 particles plus the unused element 0, which lets particle numbers serve directly as
  // indices.
  EXPECT_EQ(sim.PolozenieX.size(), 129u);
  EXPECT_EQ(sim.PredkoscY.size(), 129u);
  EXPECT_EQ(sim.FlagiRozproszen, 4);
  EXPECT_EQ(sim.TlokRuchomy, 1);
  EXPECT_EQ(sim.PolozenieTloka, 300.0f);
  EXPECT_EQ(sim.PredkoscTloka, 0.0f);
  EXPECT_FLOAT_EQ(sim.MasaTloka, 76.8f);
  EXPECT_EQ(sim.GruboscTloka, 4);
  EXPECT_EQ(sim.PrzyspieszenieTloka(), 0.0f);  // no window has given one
  EXPECT_EQ(sim.KrokCzasu, 1.0f);
  EXPECT_EQ(sim.MarginesKroku, 6.0f);
  EXPECT_EQ(sim.SredniaPredkosc, 0.0f);
  EXPECT_EQ(sim.WielkoscNaHistogramie(), "V");
}

TEST(Startup, HeadlessStartLeavesThePistonWithoutAcceleration) {
  testing::RecordingSink messages;
  Symulacja sim(messages);
  Main(sim);
  EXPECT_EQ(sim.PrzyspieszenieTloka(), 0.0f);
  EXPECT_EQ(sim.IloscCzastek(), 128);
}

TEST(Startup, EveryStartDrawsTheSameFirstGas) {
  testing::RecordingSink messages;
  // Both simulations live at once on purpose: a random generator shared between them and not
  // restarted would give b later draws than a.
  Symulacja a(messages), b(messages);
  Main(a);
  Main(b);
  EXPECT_EQ(a.PolozenieX, b.PolozenieX);
  EXPECT_EQ(a.PolozenieY, b.PolozenieY);
  EXPECT_EQ(a.PredkoscX, b.PredkoscX);
  EXPECT_EQ(a.PredkoscY, b.PredkoscY);
}

TEST_F(SetUpTest, SettingUpAgainDrawsNewPositionsButKeepsTheRunningMean) {
  // This is a copy, not a reference, so it still holds the old positions after the second set-up.
  const auto first = sim.PolozenieX;
  // These values differ from those a start-up leaves, so a set-up that reset the mean or the
  // margin would show.
  sim.SredniaPredkosc = 4.5f;
  sim.LiczbaProbekPredkosci = 17;
  sim.MarginesKroku = 4.5f;
  Load(5);
  EXPECT_NE(sim.PolozenieX, first);
  EXPECT_EQ(sim.SredniaPredkosc, 4.5f);
  EXPECT_EQ(sim.LiczbaProbekPredkosci, 17);
  EXPECT_EQ(sim.MarginesKroku, 4.5f);
}

TEST_F(SetUpTest, EveryParticleStartsInItsGasRectangleAndVelocityRanges) {
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const auto p = sim.Prezentacje.Item(n);
    Load(n);
    const struct {
      const Gaz& gaz;
      int xmin, xmax, ymin, ymax;
      float vxmin, vxmax, vymin, vymax;
    } gases[] = {
        {sim.Gaz1, p->XminPoczG1(), p->XmaxPoczG1(), p->YminPoczG1(), p->YmaxPoczG1(),
         p->VXminPoczG1(), p->VXmaxPoczG1(), p->VYminPoczG1(), p->VYmaxPoczG1()},
        {sim.Gaz2, p->XminPoczG2(), p->XmaxPoczG2(), p->YminPoczG2(), p->YmaxPoczG2(),
         p->VXminPoczG2(), p->VXmaxPoczG2(), p->VYminPoczG2(), p->VYmaxPoczG2()},
    };
    for (const auto& g : gases) {
      // With one gas, gas 2 has the range 0 to 0, and the loop below would test the unused element
      // 0 against its rectangle.
      if (&g.gaz == &sim.Gaz2 && sim.LiczbaGazow < 2) continue;
      for (int i = g.gaz.NumPocz(); i <= g.gaz.NumKonc(); ++i) {
        ASSERT_GE(sim.PolozenieX[i], g.xmin);
        ASSERT_LE(sim.PolozenieX[i], g.xmax);
        ASSERT_GE(sim.PolozenieY[i], g.ymin);
        ASSERT_LE(sim.PolozenieY[i], g.ymax);
        ASSERT_GE(sim.PredkoscX[i], g.vxmin);
        ASSERT_LE(sim.PredkoscX[i], g.vxmax);
        ASSERT_GE(sim.PredkoscY[i], g.vymin);
        ASSERT_LE(sim.PredkoscY[i], g.vymax);
      }
    }
    EXPECT_EQ(sim.IloscCzastek(), p->IloscCzasteczekAll());
    // Gas 1 starts at 1, so its last index is also its count. For presentation 1 the sum is 64 + 4
    // = 68.
    EXPECT_EQ(sim.Gaz1.NumKonc() + (sim.LiczbaGazow == 2 ? sim.Gaz2.Ilosc() : 0),
              sim.IloscCzastek());
  }
}

// Each velocity component is drawn over the whole of its own range, whatever the other's
// width: 400 particles of each gas come near both ends of every range.
TEST_F(SetUpTest, EachVelocityComponentSpansItsOwnRange) {
  // The two ranges of a gas differ in width, 1 against 4 and 12 against 1, so a component drawn
  // with the other's width would miss an end or leave its range.
  sim.UstawPrezentacje(*wlasne.Add(400, 400, 200, 400, 600, 800, 8, 9, -2, 2, 1, 1, 600, 900, 600,
                                   800, -6, 6, 3, 4, 1, 1, 0, 0, 1, 0, 0, 255, 4, "próbna",
                                   "próbna"));
  const struct {
    const char* nazwa;
    const Gaz& gaz;
    const TablicaCzastek& predkosci;
    float od, doV;
  } zakresy[] = {
      {"VX of gas 1", sim.Gaz1, sim.PredkoscX, 8, 9},
      {"VY of gas 1", sim.Gaz1, sim.PredkoscY, -2, 2},
      {"VX of gas 2", sim.Gaz2, sim.PredkoscX, -6, 6},
      {"VY of gas 2", sim.Gaz2, sim.PredkoscY, 3, 4},
  };
  for (const auto& z : zakresy) {
    SCOPED_TRACE(z.nazwa);
    // Starting from the infinities makes the first velocity replace both values, whatever its
    // sign.
    float najmniejsza = HUGE_VALF;
    float najwieksza = -HUGE_VALF;
    for (int i = z.gaz.NumPocz(); i <= z.gaz.NumKonc(); ++i) {
      najmniejsza = std::min(najmniejsza, z.predkosci[static_cast<std::size_t>(i)]);
      najwieksza = std::max(najwieksza, z.predkosci[static_cast<std::size_t>(i)]);
    }
    // One twentieth of the range: for VX of gas 2 it is 0.05 * 12 = 0.6, so the smallest draw must
    // lie below -5.4 and the largest above 5.4. With 400 uniform draws, the chance of missing one
    // such end is about one in a billion.
    const float margines = 0.05f * (z.doV - z.od);
    EXPECT_GE(najmniejsza, z.od);
    EXPECT_LT(najmniejsza, z.od + margines);
    EXPECT_GT(najwieksza, z.doV - margines);
    EXPECT_LE(najwieksza, z.doV);
  }
}

TEST_F(SetUpTest, BrownianMotionGivesTheSecondGasItsHeavyParticlesAtRest) {
  Load(1);
  EXPECT_EQ(sim.LiczbaGazow, 2);
  EXPECT_EQ(sim.Gaz2.NumPocz(), 65);
  EXPECT_EQ(sim.Gaz2.NumKonc(), 68);
  EXPECT_EQ(sim.Gaz2.Masa(), 30.0f);
  EXPECT_EQ(sim.Gaz2.R(), 5.0f);
  EXPECT_EQ(sim.Gaz2.Kolor(), 255);
  EXPECT_TRUE(sim.Gaz2Widoczny());
  for (int i = 65; i <= 68; ++i) {
    EXPECT_EQ(sim.PredkoscX[i], 0.0f);
    EXPECT_EQ(sim.PredkoscY[i], 0.0f);
  }
  // Twice the product of the masses over their sum: 2 * 1 * 30 / 31 = 1.93548.
  EXPECT_FLOAT_EQ(sim.WspZderzeniaGazow, 1.9354838f);
  EXPECT_EQ(sim.TlokRuchomy, 0);
  EXPECT_EQ(sim.PolozenieTloka, 100.0f);
}

TEST_F(SetUpTest, TwoSimilarGasesHaveTheirCoefficientAndAFixedPiston) {
  Load(4);
  EXPECT_FLOAT_EQ(sim.WspZderzeniaGazow, 2.4f);
  EXPECT_EQ(sim.PolozenieTloka, 100.0f);
  EXPECT_EQ(sim.TlokRuchomy, 0);
}

TEST_F(SetUpTest, OneGasKeepsTheSecondGasCoefficientAndVisibility) {
  // Presentation 1 comes first to leave a two-gas coefficient and a visible gas 2 behind. The
  // one-gas set-up then clears the display flag inside Gaz2 but not the simulation's own
  // visibility setting.
  Load(1);
  Load(3);
  EXPECT_EQ(sim.LiczbaGazow, 1);
  EXPECT_FLOAT_EQ(sim.WspZderzeniaGazow, 1.9354838f);
  EXPECT_TRUE(sim.Gaz2Widoczny());
  EXPECT_FALSE(sim.Gaz2.CzyWyswietl());
}

TEST_F(SetUpTest, NegativeCountIsRejectedAndLosesNothing) {
  // The counts add up to 7, a plausible total, so a check of the sum alone would accept this
  // record.
  const auto bad = ZLiczbami(10, -3);
  const auto before = sim.PolozenieX;
  EXPECT_THROW(sim.UstawPrezentacje(*bad), InvalidPresentationError);
  EXPECT_EQ(sim.PolozenieX, before);
  EXPECT_EQ(sim.IloscCzastek(), 128);
  EXPECT_EQ(sim.Gaz1.NumKonc(), 128);
}

TEST_F(SetUpTest, TooManyParticlesForSixteenBitsIsAnOverflowThatLosesNothing) {
  // Each count fits in 16 bits by itself, but the sum of 35000 is above 32767. The error type
  // differs from that of a negative count.
  const auto big = ZLiczbami(30000, 5000);
  EXPECT_THROW(sim.UstawPrezentacje(*big), OverflowError);
  EXPECT_EQ(sim.IloscCzastek(), 128);
  EXPECT_EQ(sim.PolozenieX.size(), 129u);
}

// Every step rounds each moved gas's radius to 16 bits: a radius beyond that is rejected before
// anything changes, not half way through the first step.
TEST_F(SetUpTest, RadiusBeyondSixteenBitsIsRejectedAndLosesNothing) {
  const auto r = ZLiczbami(10, 5);
  const float huge = 40000, nan = std::nanf("");
  const struct {
    std::int32_t drugich;  // particles of gas 2: 0 makes a one-gas presentation
    // The cases cover each gas's radius, both signs and NaN. NaN compares false with any limit, so
    // a check written only as "greater than the limit" would let it through.
    float r1, r2;
  } przypadki[] = {{0, huge, 1}, {5, 1, huge}, {0, nan, 1}, {5, 1, -huge}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(std::to_string(c.drugich) + " in gas 2, radii " + std::to_string(c.r1) + " and " +
                 std::to_string(c.r2));
    // The same record is changed for each case, so all three values are set every time and nothing
    // carries over from the case before.
    r->setIloscCzasteczekG2(c.drugich);
    r->setPromienG1(c.r1);
    r->setPromienG2(c.r2);
    const auto before = sim.PolozenieX;
    EXPECT_THROW(sim.UstawPrezentacje(*r), InvalidPresentationError);
    EXPECT_EQ(sim.PolozenieX, before);
    EXPECT_EQ(sim.IloscCzastek(), 128);
  }
  // A radius of gas 2 that no step reads (one gas) is no reason to refuse.
  r->setIloscCzasteczekG2(0);
  r->setPromienG1(1);
  r->setPromienG2(huge);
  sim.UstawPrezentacje(*r);
  // The step is part of the check: it would fail here if it rounded the unused radius of 40000 to
  // 16 bits.
  sim.KrokSymulacji();
  EXPECT_EQ(sim.IloscCzastek(), 10);
}

TEST_F(SetUpTest, OnlyTheSecondCountPositiveLeavesGasOneEmpty) {
  const auto r = ZLiczbami(0, 5);
  sim.UstawPrezentacje(*r);
  EXPECT_EQ(sim.LiczbaGazow, 1);
  EXPECT_EQ(sim.IloscCzastek(), 5);
  // Gas 1's range ends before it begins and gas 2's ends at 0, so the five counted particles
  // belong to neither range.
  EXPECT_LT(sim.Gaz1.NumKonc(), sim.Gaz1.NumPocz());  // no particles
  EXPECT_EQ(sim.Gaz2.NumKonc(), 0);
}

TEST_F(SetUpTest, SizingTheArraysSizesAllFourAndTheCountTogether) {
  // Index 7 survives a shrink to 11 elements, so this value shows whether the arrays are cleared
  // and not merely cut.
  sim.PredkoscX[7] = 3;
  sim.UstawLiczbeCzastek(10);
  EXPECT_EQ(sim.IloscCzastek(), 10);
  for (const auto* a : {&sim.PolozenieX, &sim.PolozenieY, &sim.PredkoscX, &sim.PredkoscY}) {
    ASSERT_EQ(a->size(), 11u);
    for (float v : *a) EXPECT_EQ(v, 0.0f);
  }
  // The refused call must leave the sizes from the call before it, 10 particles and 11 elements.
  EXPECT_THROW(sim.UstawLiczbeCzastek(-1), std::invalid_argument);
  EXPECT_EQ(sim.IloscCzastek(), 10);
  EXPECT_EQ(sim.PolozenieX.size(), 11u);
}

TEST_F(SetUpTest, ARejectedPresentationIsNotLoaded) {
  const auto bad = ZLiczbami(10, -3);
  EXPECT_THROW(sim.ZaladujPrezentacje(bad), InvalidPresentationError);
  EXPECT_EQ(sim.BiezacaPrezentacja(), sim.Prezentacje.Item(5));
  // A valid load after the refusal shows that the failed one does not block later ones.
  sim.ZaladujPrezentacje(sim.Prezentacje.Item(2));
  EXPECT_EQ(sim.BiezacaPrezentacja(), sim.Prezentacje.Item(2));
}

}  // namespace
}  // namespace kinemol
