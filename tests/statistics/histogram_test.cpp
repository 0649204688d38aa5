#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "statistics/statystyka.h"
#include "support/nazwa_wiersza.h"
#include "uklad_testowy.h"

namespace kinemol {
namespace {

using testing::Czastka;

// A table of `rozmiar` entries: the given counts, every other entry empty.
TabelaHistogramu Tabela(std::size_t rozmiar, const std::map<std::size_t, std::int32_t>& liczby) {
  TabelaHistogramu t(rozmiar);
  for (const auto& [k, n] : liczby) t[k] = n;
  return t;
}

std::vector<Czastka> Predkosci(const std::vector<float>& v) {
  std::vector<Czastka> c;
  for (const float s : v) c.push_back({s, 0});
  return c;
}

std::vector<Czastka> PolozeniaX(const std::vector<float>& x) {
  std::vector<Czastka> c;
  for (const float s : x) c.push_back({0, 0, s, 0});
  return c;
}

std::vector<Czastka> PolozeniaY(const std::vector<float>& y) {
  std::vector<Czastka> c;
  for (const float s : y) c.push_back({0, 0, 0, s});
  return c;
}

struct Przypadek {
  const char* nazwa;
  const char* symbol;
  std::vector<Czastka> czastki;
  TabelaHistogramu oczekiwana;
  float szerPrzedzialu;
  std::int16_t liczbaPrzedzialow;
};

// How a row shows in test names and failure messages.
void PrintTo(const Przypadek& c, std::ostream* os) {
  *os << c.symbol << " of " << c.czastki.size() << " particles";
}

class HistogramTest : public testing::UkladStatystyki,
                      public ::testing::WithParamInterface<Przypadek> {};

TEST_P(HistogramTest, CountsEachParticleIntoItsInterval) {
  const Przypadek& p = GetParam();
  Wczytaj(p.czastki);
  const TabelaHistogramu h = Odswiez(p.symbol);
  EXPECT_EQ(h, p.oczekiwana);
  EXPECT_EQ(stat.SzerPrzedzialu(), p.szerPrzedzialu);
  EXPECT_EQ(stat.LiczbaPrzedzialow(), p.liczbaPrzedzialow);
  EXPECT_EQ(stat.getHistogram(p.symbol), h);  // the same call again gives the same table
}

std::vector<Przypadek> Przypadki() {
  const auto cx = [](const std::vector<float>& v) { return Predkosci(v); };
  return {
      {"SpeedsRoundHalfToEven", "V", cx({0.4f, 0.5f, 1.5f, 2.5f, 3.5f}),
       Tabela(30, {{0, 2}, {2, 2}, {4, 1}}), 1, 30},
      {"FastSpeedsGoToTheLastInterval", "V", cx({28.5f, 28.6f, 100, 1e15f}),
       Tabela(30, {{28, 1}, {29, 3}}), 1, 30},
      {"SpeedFromBothComponents", "V", {{3, 4}, {-6, 8}}, Tabela(30, {{5, 1}, {10, 1}}), 1, 30},
      {"VxSymmetricRangeSix", "Vx", cx({-6, 0, 6}), Tabela(30, {{0, 1}, {15, 1}, {29, 1}}), 0, 30},
      {"VyCountsTheVerticalComponents",
       "Vy",
       {{9, -6}, {-9, 0}, {1, 6}},
       Tabela(30, {{0, 1}, {15, 1}, {29, 1}}),
       0,
       30},
      // R = 30: interval k centred on -30 + 2k; a value on an edge (-29) goes up.
      {"VxRangeThirty", "Vx", cx({-30, -29, -28, 0, 2, 30}),
       Tabela(30, {{0, 1}, {1, 2}, {15, 1}, {16, 1}, {29, 1}}), 2, 30},
      // R = 7 comes from the minimum alone: 2 and 5 sit at (9/7)·15 and (12/7)·15.
      {"VxAsymmetricSpread", "Vx", cx({-7, 2, 5}), Tabela(30, {{0, 1}, {19, 1}, {26, 1}}), 0, 30},
      // And from the maximum alone: -2 sits at (5/7)·15.
      {"VxSpreadFromTheMaximum", "Vx", cx({-2, 5, 7}), Tabela(30, {{11, 1}, {26, 1}, {29, 1}}), 0,
       30},
      {"VyAsymmetricSpread",
       "Vy",
       {{4, -7}, {-9, 2}, {0, 5}},
       Tabela(30, {{0, 1}, {19, 1}, {26, 1}}),
       0,
       30},
      {"VxNoSpreadGoesToTheMiddle", "Vx", cx({0, 0, 0}), Tabela(30, {{15, 3}}), 0, 30},
      {"PositionsX", "X", PolozeniaX({0, 25, 26, 500, 975, 1000}),
       Tabela(21, {{0, 2}, {1, 1}, {10, 1}, {20, 2}}), 50, 20},
      {"HeightFromY", "Y", PolozeniaY({990, 0, 500}), Tabela(21, {{0, 1}, {10, 1}, {20, 1}}), 50,
       20},
      // A particle one step past a wall, or above a sunk piston, stays in the table.
      {"XOutsideTheBoxCountsAtTheEnds", "X", PolozeniaX({-3, 1004, -1e15f, 1e15f}),
       Tabela(21, {{0, 2}, {20, 2}}), 50, 20},
      {"YOutsideTheBoxCountsAtTheEnds", "Y", PolozeniaY({1003, -5, -1e15f}),
       Tabela(21, {{0, 1}, {20, 2}}), 50, 20},
      {"SquaredSpeedHasNoHistogram", "V2", cx({1, 2}), Tabela(30, {}), 0, 30},
      {"UnknownSymbolCountsNothing", "x", PolozeniaX({1, 2}), Tabela(30, {}), 0, 30},
  };
}

INSTANTIATE_TEST_SUITE_P(Statystyka, HistogramTest, ::testing::ValuesIn(Przypadki()),
                         testing::NazwaWiersza());

class HistogramStanTest : public testing::UkladStatystyki {};

TEST_F(HistogramStanTest, SymbolsWithoutRuleKeepTheLastWidth) {
  Wczytaj(PolozeniaX({100, 200}));
  Odswiez("X");
  for (const char* symbol : {"V2", "v", ""}) {
    EXPECT_EQ(Odswiez(symbol), Tabela(30, {})) << symbol;
    EXPECT_EQ(stat.SzerPrzedzialu(), 50.0f) << symbol;
  }
}

// Every particle of a real gas lands in exactly one interval, and in the one whose centre
// lies nearest to its value.
TEST(HistogramPrawa, EveryParticleOfARealGasIsCountedOnce) {
  testing::RecordingSink messages;
  Symulacja sim(messages);
  Main(sim);
  sim.UstawPrezentacje(*sim.Prezentacje.Item(3));
  Statystyka stat(sim.Czastki());
  for (const char* symbol : {"V", "Vx", "Vy", "X", "Y"}) {
    SCOPED_TRACE(symbol);
    stat.Ustaw(sim.Gaz1, symbol);
    const TabelaHistogramu h = stat.getHistogram(symbol);
    std::int32_t razem = 0;
    for (const auto& e : h) {
      EXPECT_NE(e, 0);  // an interval is either empty or holds someone
      razem += e.value_or(0);
    }
    EXPECT_EQ(razem, sim.Gaz1.Ilosc());
  }
}

TEST_F(HistogramStanTest, IntervalCentresFollowTheRangeOfVelocities) {
  // R = 7: intervals of 14/30 centred on -7 + k * 14/30; the reported width rounds to 0.
  Wczytaj(Predkosci({-7, 7, 0.2f, 0.3f}));
  const TabelaHistogramu h = Odswiez("Vx");
  EXPECT_EQ(stat.SzerPrzedzialu(), 0.0f);
  EXPECT_EQ(stat.MinimumDostepne(), -7.0f);
  EXPECT_EQ(stat.NajdalszyPrzedzialNaWykresie(), 7.0f);
  // 0.2 is nearer the centre of 15 (0) than of 16 (0.467); 0.3 nearer 16.
  EXPECT_EQ(h, Tabela(30, {{0, 1}, {15, 1}, {16, 1}, {29, 1}}));
}

class HistogramBledy : public testing::UkladStatystyki {
 protected:
  void SetUp() override {
    Wczytaj(Predkosci({-30, 30, 1}));
    Odswiez("Vx");
  }
  void ExpectUnchanged() {
    EXPECT_EQ(stat.SzerPrzedzialu(), 2.0f);
    EXPECT_EQ(stat.LiczbaPrzedzialow(), 30);
  }
};

TEST_F(HistogramBledy, TooFewIntervalsAreRejected) {
  stat.Ustaw(sim.Gaz1, "Vx");
  for (const std::int16_t liczba : {std::int16_t{0}, std::int16_t{-1}}) {
    stat.setLiczbaPrzedzialow(liczba);
    EXPECT_THROW(stat.getHistogram("Vx"), std::invalid_argument) << liczba;
    EXPECT_EQ(stat.SzerPrzedzialu(), 2.0f);
  }
  stat.setLiczbaPrzedzialow(-1);
  EXPECT_THROW(stat.getHistogram("V2"), std::invalid_argument);
  stat.setLiczbaPrzedzialow(0);
  EXPECT_TRUE(stat.getHistogram("V2").empty());  // nothing to count, nothing to hold
  stat.setLiczbaPrzedzialow(-1);
  EXPECT_EQ(stat.getHistogram("X").size(), 21u);  // positions set their own 20
}

TEST_F(HistogramBledy, SpeedsMustComeFromASpeedComputation) {
  stat.Ustaw(sim.Gaz1, "Vx");  // a new object has stored no speeds
  EXPECT_THROW(stat.getHistogram("V"), std::logic_error);
  ExpectUnchanged();
  stat.Ustaw(sim.Gaz1, "V");
  Wczytaj(Predkosci({1, 2, 3, 4, 5}));
  stat.Ustaw(sim.Gaz1, "X");  // five particles now, but the speeds are of three
  EXPECT_THROW(stat.getHistogram("V"), std::logic_error);
  EXPECT_EQ(stat.SzerPrzedzialu(), 2.0f);
}

TEST_F(HistogramBledy, ParticleArraysThatShrankAreNotReadPastTheirEnd) {
  for (const char* symbol : {"Vx", "Vy", "X", "Y"}) {
    SCOPED_TRACE(symbol);
    Wczytaj(Predkosci({-30, 30, 1}));
    stat.Ustaw(sim.Gaz1, symbol);
    sim.UstawLiczbeCzastek(1);  // two entries: particle 0 and 1
    EXPECT_THROW(stat.getHistogram(symbol), std::out_of_range);
    ExpectUnchanged();
    Wczytaj(Predkosci({-30, 30, 1}));
    Odswiez("Vx");
  }
}

}  // namespace
}  // namespace kinemol
