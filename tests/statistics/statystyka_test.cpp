#include "statistics/statystyka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "statistics/formatowanie.h"
#include "uklad_testowy.h"

namespace kinemol {
namespace {

using testing::Czastka;

class StatystykaTest : public testing::UkladStatystyki {};

TEST_F(StatystykaTest, FiguresOfEachQuantity) {
  struct Przypadek {
    const char* nazwa;
    const char* symbol;
    std::vector<Czastka> czastki;
    float suma, srednia, minimum, maksimum, sumaKwadratow, odchylenie;
  };
  const std::vector<Przypadek> przypadki = {
      {"speeds 3, 4, 5",
       "V",
       {{3, 0}, {0, 4}, {3, 4}},
       12,
       4,
       3,
       5,
       50,
       static_cast<float>(std::sqrt(2.0 / 3))},
      {"squared speed", "V2", {{3, 4}}, 25, 25, 25, 25, 625, 0},
      {"velocities -7, 2, 5",
       "Vx",
       {{-7, 1}, {2, 1}, {5, 1}},
       0,
       0,
       -7,
       5,
       78,
       static_cast<float>(std::sqrt(26.0))},
      {"vertical velocity", "Vy", {{9, -2}, {9, 4}}, 2, 1, -2, 4, 20, 3},
      {"single particle", "X", {{0, 0, 250, 0}}, 250, 250, 250, 250, 62500, 0},
      {"raw Y, not height", "Y", {{0, 0, 0, 100}, {0, 0, 0, 300}}, 400, 200, 100, 300, 100000, 100},
      // The sums are single-precision accumulators: 2^24 + 1 + 1 stays 2^24.
      {"float sums",
       "X",
       {{0, 0, 16777216}, {0, 0, 1}, {0, 0, 1}},
       16777216,
       static_cast<float>(16777216.0 / 3),
       1,
       16777216,
       281474976710656.0f,
       static_cast<float>(std::sqrt(281474976710656.0 / 3 - std::pow(16777216.0 / 3, 2)))},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Wczytaj(p.czastki);
    EXPECT_EQ(stat.Ustaw(sim.Gaz1, p.symbol), 0);
    EXPECT_EQ(stat.LiczbaCzastek(), static_cast<std::int16_t>(p.czastki.size()));
    EXPECT_FLOAT_EQ(stat.Suma(), p.suma);
    EXPECT_FLOAT_EQ(stat.Srednia(), p.srednia);
    EXPECT_FLOAT_EQ(stat.Minimum(), p.minimum);
    EXPECT_FLOAT_EQ(stat.Maksimum(), p.maksimum);
    EXPECT_FLOAT_EQ(stat.SumaKwadratow(), p.sumaKwadratow);
    EXPECT_FLOAT_EQ(stat.OdchylenieStand(), p.odchylenie);
  }
}

TEST_F(StatystykaTest, ValueScaleUnderTheChart) {
  Wczytaj({{-7, 0, 100, 900}, {2, 0, 700, 40}, {5, 0, 300, 200}});
  stat.Ustaw(sim.Gaz1, "Vx");
  EXPECT_EQ(stat.MinimumDostepne(), -7.0f);
  EXPECT_EQ(stat.NajdalszyPrzedzialNaWykresie(), 7.0f);
  // Positions span the whole box whatever the particles do.
  for (const char* symbol : {"X", "Y"}) {
    stat.Ustaw(sim.Gaz1, symbol);
    EXPECT_EQ(stat.MinimumDostepne(), 0.0f) << symbol;
    EXPECT_EQ(stat.NajdalszyPrzedzialNaWykresie(), 1000.0f) << symbol;
  }
  // "V2" has no scale of its own: the previous one stays.
  stat.Ustaw(sim.Gaz1, "V2");
  EXPECT_EQ(stat.NajdalszyPrzedzialNaWykresie(), 1000.0f);
}

TEST_F(StatystykaTest, SpeedScaleUsesTheWidthOfThePreviousHistogram) {
  Wczytaj({{3, 4}, {30, 0}, {-30, 0}});
  stat.Ustaw(sim.Gaz1, "V");
  EXPECT_EQ(stat.NajdalszyPrzedzialNaWykresie(), 0.0f);  // no histogram yet
  stat.getHistogram("V");
  stat.Ustaw(sim.Gaz1, "V");
  EXPECT_EQ(stat.MinimumDostepne(), 0.0f);
  EXPECT_EQ(stat.NajdalszyPrzedzialNaWykresie(), 30.0f);
  Odswiez("Vx");  // R = 30: width 2
  stat.Ustaw(sim.Gaz1, "V");
  EXPECT_EQ(stat.NajdalszyPrzedzialNaWykresie(), 60.0f);
  Odswiez("X");  // width 50, and 20 intervals until the next Ustaw
  stat.Ustaw(sim.Gaz1, "V");
  EXPECT_EQ(stat.LiczbaPrzedzialow(), 30);
  EXPECT_EQ(stat.NajdalszyPrzedzialNaWykresie(), 1500.0f);
}

TEST_F(StatystykaTest, UnknownSymbolCountsNothingButKeepsExtremesAndScale) {
  Wczytaj({{-7, 0}, {2, 0}, {5, 0}});
  stat.Ustaw(sim.Gaz1, "Vx");
  Wczytaj({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
  for (const char* symbol : {"v", "vx", " V", "V "}) {
    SCOPED_TRACE(symbol);
    stat.Ustaw(sim.Gaz1, symbol);
    EXPECT_EQ(stat.LiczbaCzastek(), 4);
    EXPECT_EQ(stat.Suma(), 0.0f);
    EXPECT_EQ(stat.SumaKwadratow(), 0.0f);
    EXPECT_EQ(stat.Srednia(), 0.0f);
    EXPECT_EQ(stat.OdchylenieStand(), 0.0f);
    EXPECT_EQ(stat.Maksimum(), 5.0f);
    EXPECT_EQ(stat.Minimum(), -7.0f);
    EXPECT_EQ(stat.MinimumDostepne(), -7.0f);
    EXPECT_EQ(stat.NajdalszyPrzedzialNaWykresie(), 7.0f);
  }
}

TEST_F(StatystykaTest, NewObjectAndWhatUstawResets) {
  EXPECT_EQ(stat.LiczbaPrzedzialow(), 0);
  EXPECT_TRUE(stat.Nazwa().empty());
  EXPECT_TRUE(stat.Tabela().empty());
  EXPECT_EQ(stat.SzerPrzedzialu(), 0.0f);

  std::vector<Czastka> gaz(250, Czastka{1, 0});
  Wczytaj(gaz);
  stat.setLiczbaPrzedzialow(5);
  stat.setTyp(3);
  stat.setNazwa("gaz");
  stat.Ustaw(sim.Gaz1, "V");
  EXPECT_EQ(stat.LiczbaPrzedzialow(), 30);
  EXPECT_EQ(stat.IPocz(), 1);
  EXPECT_EQ(stat.IKonc(), 250);
  EXPECT_EQ(stat.LiczbaCzastek(), 250);
  EXPECT_EQ(stat.Typ(), 3);
  EXPECT_EQ(stat.Nazwa(), "gaz");
}

TEST_F(StatystykaTest, TabelaHoldsTheSpeedsOfTheLastSpeedComputation) {
  Wczytaj({{3, 0}, {0, 4}, {3, 4}});
  stat.Ustaw(sim.Gaz1, "V");
  EXPECT_EQ(stat.Tabela(), (std::vector<float>{0, 3, 4, 5}));
  Wczytaj({{1, 0}});
  for (const char* symbol : {"Vx", "Vy", "V2", "X", "Y", "v"}) {  // other quantities leave it
    stat.Ustaw(sim.Gaz1, symbol);
    EXPECT_EQ(stat.Tabela(), (std::vector<float>{0, 3, 4, 5})) << symbol;
  }
  stat.Ustaw(sim.Gaz1, "V");
  EXPECT_EQ(stat.Tabela(), (std::vector<float>{0, 1}));
}

// Neither an empty gas nor equal values (whose variance rounding makes slightly negative)
// may leave a NaN in the figures.
TEST_F(StatystykaTest, EmptyGasAndEqualValuesGiveZeroNotNaN) {
  Wczytaj({{0.1f, 0}, {0.1f, 0}, {0.1f, 0}});
  stat.Ustaw(sim.Gaz1, "Vx");
  EXPECT_EQ(stat.OdchylenieStand(), 0.0f);
  EXPECT_FLOAT_EQ(stat.Srednia(), 0.1f);

  for (const std::int32_t konc : {0, -3}) {  // 1 to 0, and a range ending before it starts
    sim.Gaz1.Ustaw(1, 0, 1, konc, 1, true);
    for (const char* symbol : {"V", "V2", "Vx", "Vy", "X", "Y"}) {
      SCOPED_TRACE(symbol);
      stat.Ustaw(sim.Gaz1, symbol);
      EXPECT_EQ(stat.LiczbaCzastek(), 0);
      for (const float f :
           {stat.Suma(), stat.Srednia(), stat.Minimum(), stat.Maksimum(), stat.SumaKwadratow(),
            stat.OdchylenieStand(), static_cast<float>(stat.SredniaKwadratow()),
            stat.MinimumDostepne(), stat.NajdalszyPrzedzialNaWykresie()}) {
        EXPECT_FALSE(std::isnan(f));
      }
      EXPECT_EQ(stat.Srednia(), 0.0f);
      EXPECT_EQ(stat.OdchylenieStand(), 0.0f);
      for (const auto& e : stat.getHistogram(symbol)) EXPECT_FALSE(e.has_value());
    }
  }
}

TEST_F(StatystykaTest, OneGasPlaceholderHoldsNoParticle) {
  Wczytaj({{3, 4, 100, 200}, {1, 0}});
  sim.Gaz2.Ustaw(0, 0, 0, 0, 0, false);  // what the set-up makes of gas 2 with one gas
  for (const char* symbol : {"V", "V2", "Vx", "Vy", "X", "Y"}) {
    SCOPED_TRACE(symbol);
    stat.Ustaw(sim.Gaz2, symbol);
    EXPECT_EQ(stat.LiczbaCzastek(), 0);  // element 0 of the arrays is no particle
    EXPECT_EQ(stat.Suma(), 0.0f);
    for (const auto& e : stat.getHistogram(symbol)) EXPECT_FALSE(e.has_value());
  }
}

// The largest gas that 16-bit particle numbers allow: every quantity counts each particle once
// and reads nothing beyond the arrays.
TEST_F(StatystykaTest, LargestGasCountsEveryParticleOnce) {
  constexpr int kN = 32767;
  std::vector<Czastka> czastki(kN);
  for (int i = 0; i < kN; ++i) {
    czastki[i] = {float(i % 7) - 3, float(i % 5), float(i % 1000), float(999 - i % 1000)};
  }
  Wczytaj(czastki);
  for (const char* symbol : {"V", "Vx", "Vy", "X", "Y"}) {
    SCOPED_TRACE(symbol);
    const TabelaHistogramu h = Odswiez(symbol);
    EXPECT_EQ(stat.LiczbaCzastek(), kN);
    std::int64_t counted = 0;
    for (const auto& e : h) counted += e.value_or(0);
    EXPECT_EQ(counted, kN);
  }
  stat.Ustaw(sim.Gaz1, "V2");
  EXPECT_EQ(stat.LiczbaCzastek(), kN);
}

// The window cuts the mean of the squares from the double quotient, not from a single-precision
// copy of it, which would lose the last digit here.
TEST_F(StatystykaTest, MeanOfSquaresKeepsItsDigits) {
  Wczytaj({{0.033f, 0}, {0, 0}, {0, 0}});
  stat.Ustaw(sim.Gaz1, "V");
  EXPECT_EQ(TekstLiczby(ObetnijDoCyfrZnaczacych(stat.SredniaKwadratow(), 3), ','), "0,000363");
}

TEST_F(StatystykaTest, GasNotStartingAtParticleOneCountsItsOwnParticles) {
  Wczytaj({{100, 0}, {3, 0}, {0, 4}, {100, 0}});
  sim.Gaz1.Ustaw(1, 0, 2, 3, 1, true);
  const TabelaHistogramu h = Odswiez("V");
  EXPECT_EQ(stat.LiczbaCzastek(), 2);
  EXPECT_EQ(stat.Suma(), 7.0f);
  EXPECT_EQ(stat.Maksimum(), 4.0f);
  EXPECT_EQ(stat.Tabela(), (std::vector<float>{0, 3, 4}));
  EXPECT_EQ(h[3], 1);
  EXPECT_EQ(h[4], 1);
  EXPECT_FALSE(h[29].has_value());  // particles 1 and 4 are not in this gas
}

// Laws over a real gas: the mean lies between the extremes, and the deviation squared is the
// mean of the squares less the squared mean.
TEST(StatystykaPrawa, FiguresOfARealGasAreConsistent) {
  testing::RecordingSink messages;
  Symulacja sim(messages);
  Main(sim);
  sim.UstawPrezentacje(*sim.Prezentacje.Item(3));
  Statystyka stat(sim.Czastki());
  for (const char* symbol : {"V", "V2", "Vx", "Vy", "X", "Y"}) {
    SCOPED_TRACE(symbol);
    stat.Ustaw(sim.Gaz1, symbol);
    EXPECT_EQ(stat.LiczbaCzastek(), sim.Gaz1.Ilosc());
    EXPECT_LE(stat.Minimum(), stat.Srednia());
    EXPECT_LE(stat.Srednia(), stat.Maksimum());
    const double m = stat.Srednia();
    EXPECT_NEAR(std::pow(stat.OdchylenieStand(), 2), stat.SredniaKwadratow() - m * m,
                1e-4 * stat.SredniaKwadratow());
  }
}

class StatystykaBledy : public testing::UkladStatystyki {
 protected:
  // Figures of a first, good call that a failing call must leave as they were.
  void SetUp() override {
    Wczytaj({{3, 0}, {0, 4}, {3, 4}});
    Odswiez("V");
    stat.Ustaw(sim.Gaz1, "V");
  }
  void ExpectUnchanged() {
    EXPECT_EQ(stat.Suma(), 12.0f);
    EXPECT_EQ(stat.Maksimum(), 5.0f);
    EXPECT_EQ(stat.LiczbaCzastek(), 3);
    EXPECT_EQ(stat.NajdalszyPrzedzialNaWykresie(), 30.0f);
    EXPECT_EQ(stat.Tabela(), (std::vector<float>{0, 3, 4, 5}));
  }
};

// Past the last particle, below 0, or from element 0, which is no particle (counted, it made a
// gas 0..1 of one particle with vx = 3 two particles with mean 1.5). A symbol that reads no
// values is held to the same range: its LiczbaCzastek would count element 0 as well.
TEST_F(StatystykaBledy, GasBeyondTheParticleArraysIsRejected) {
  for (const auto& [pocz, konc] : {std::pair{1, 4}, {0, 300}, {-2, 1}, {0, 1}, {0, 3}}) {
    Gaz gaz(messages);
    gaz.Ustaw(1, 0, pocz, konc, 1, true);
    for (const char* symbol : {"V", "V2", "Vx", "Vy", "X", "Y", "v", ""}) {
      SCOPED_TRACE(std::string(symbol) + " " + std::to_string(pocz) + "-" + std::to_string(konc));
      EXPECT_THROW(stat.Ustaw(gaz, symbol), std::out_of_range);
      ExpectUnchanged();
    }
  }
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(StatystykaBledy, ValuesBeyondSinglePrecisionAreRejected) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* symbol;
    Czastka czastka;
  } przypadki[] = {
      {"V", {3e19f, 3e19f}},  // the speed fits, its sum of squares does not
      {"V2", {3e19f, 0}},
      {"Vx", {nan, 0}},
      {"Y", {0, 0, 0, std::numeric_limits<float>::infinity()}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.symbol);
    sim.PredkoscX[2] = p.czastka.vx;
    sim.PredkoscY[2] = p.czastka.vy;
    sim.PolozenieY[2] = p.czastka.y;
    EXPECT_THROW(stat.Ustaw(sim.Gaz1, p.symbol), OverflowError);
    ExpectUnchanged();
  }
}

}  // namespace
}  // namespace kinemol
