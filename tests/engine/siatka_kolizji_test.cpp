// The collision search through the grid against the loop over every pair: the same velocities,
// running mean, sample count and margin, bit for bit, from thousands of random states.
#include "engine/siatka_kolizji.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "engine/symulacja.h"
#include "stan_testowy.h"
#include "support/nazwa_wiersza.h"
#include "support/stan_zderzen.h"
#include "zderzenia_parami.h"

namespace kinemol {
namespace {

using testing::StanTestowy;

// How the particles of a random state lie.
enum class Uklad {
  kRozrzucone,  // uniform in a square
  kKrata,       // on a lattice whose spacing is the contact distance: pairs exactly at reach
};

struct Przypadek {
  const char* nazwa;
  int n1;
  float r1;
  int n2;  // 0: one gas
  float r2;
  Uklad uklad;
  float bok;       // side of the square around (500, 500) the particles lie in
  float zaBurta;   // fraction of particles put outside the box, some of them far outside
  float wspolne;   // fraction put exactly on the centre of an earlier particle
  bool nieLiczby;  // a few coordinates infinite or not a number
};

void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.nazwa; }

using Stan = testing::StanZderzen;

// Bit patterns, so that -0 and 0, or two NaNs, are told apart or matched exactly.
std::vector<std::uint32_t> Bity(const std::vector<float>& v) {
  std::vector<std::uint32_t> b(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) b[i] = std::bit_cast<std::uint32_t>(v[i]);
  return b;
}

void ExpectIdentical(const Stan& siatka, const Stan& pary) {
  EXPECT_EQ(Bity(siatka.vx), Bity(pary.vx));
  EXPECT_EQ(Bity(siatka.vy), Bity(pary.vy));
  EXPECT_EQ(Bity(siatka.x), Bity(pary.x));
  EXPECT_EQ(Bity(siatka.y), Bity(pary.y));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(siatka.sredniaPredkosc),
            std::bit_cast<std::uint32_t>(pary.sredniaPredkosc));
  EXPECT_EQ(siatka.liczbaProbek, pary.liczbaProbek);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(siatka.margines),
            std::bit_cast<std::uint32_t>(pary.margines));
}

class LosowyStan {
 public:
  LosowyStan(const Przypadek& p, std::uint32_t ziarno) : p_(p), los_(ziarno) {}

  Stan Losuj(const Symulacja& s) {
    Stan stan = testing::ZapiszStanZderzen(s);
    const float srednie[] = {0, 0.5f, 3, 8.6f, 40, 300};
    const std::int32_t probki[] = {0, 1, 5000, 199999, 200000};
    stan.sredniaPredkosc = srednie[Wybierz(std::size(srednie))];
    stan.liczbaProbek = probki[Wybierz(std::size(probki))];
    stan.margines = 6;
    // The lattice spacing is the contact distance of the search within gas 1.
    const double r = p_.r1;
    const float d = toSingle(2 * r + 2 + static_cast<double>(stan.sredniaPredkosc) * std::sqrt(r));
    const int wiersz = static_cast<int>(std::ceil(std::sqrt(p_.n1 + p_.n2)));
    const float predkosci[] = {1, 10, 100};
    const float vMax = predkosci[Wybierz(std::size(predkosci))];
    for (std::size_t i = 1; i < stan.x.size(); ++i) {
      if (p_.uklad == Uklad::kKrata) {
        const int k = static_cast<int>(i) - 1;
        stan.x[i] = Przesun(toSingle(500.0 - p_.bok / 2 + (k % wiersz) * static_cast<double>(d)));
        stan.y[i] = Przesun(toSingle(500.0 - p_.bok / 2 + (k / wiersz) * static_cast<double>(d)));
      } else {
        stan.x[i] = toSingle(500 + p_.bok * (Jednostajnie() - 0.5));
        stan.y[i] = toSingle(500 + p_.bok * (Jednostajnie() - 0.5));
      }
      if (Jednostajnie() < p_.zaBurta) ZaBurte(stan.x[i], stan.y[i]);
      if (i > 1 && Jednostajnie() < p_.wspolne) {
        const std::size_t j = 1 + Wybierz(i - 1);
        stan.x[i] = stan.x[j];
        stan.y[i] = stan.y[j];
      }
      if (p_.nieLiczby && Jednostajnie() < 0.05)
        NieLiczba(Jednostajnie() < 0.5 ? stan.x[i] : stan.y[i]);
      stan.vx[i] = toSingle(vMax * (2 * Jednostajnie() - 1));
      stan.vy[i] = toSingle(vMax * (2 * Jednostajnie() - 1));
    }
    return stan;
  }

 private:
  double Jednostajnie() { return std::uniform_real_distribution<double>(0, 1)(los_); }
  std::size_t Wybierz(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(los_);
  }

  // A lattice point, or its neighbouring float on either side: pairs just inside and just out.
  float Przesun(float v) {
    const double u = Jednostajnie();
    if (u < 0.2) return std::nextafter(v, -std::numeric_limits<float>::infinity());
    if (u < 0.4) return std::nextafter(v, std::numeric_limits<float>::infinity());
    return v;
  }

  // Past a wall by one step's overshoot, or far away.
  void ZaBurte(float& x, float& y) {
    const float odleglosci[] = {0.5f, 5, 30, 1e4f, 1e30f};
    const float o = odleglosci[Wybierz(std::size(odleglosci))];
    switch (Wybierz(4)) {
      case 0:
        x = -o * static_cast<float>(Jednostajnie());
        break;
      case 1:
        x = 1000 + o * static_cast<float>(Jednostajnie());
        break;
      case 2:
        y = -o * static_cast<float>(Jednostajnie());
        break;
      default:
        y = 1000 + o * static_cast<float>(Jednostajnie());
        break;
    }
  }

  void NieLiczba(float& v) {
    const float wartosci[] = {
        std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max()};
    v = wartosci[Wybierz(std::size(wartosci))];
  }

  const Przypadek& p_;
  std::mt19937 los_;
};

constexpr int kStanowNaPrzypadek = 150;

class SiatkaKolizjiTest : public ::testing::TestWithParam<Przypadek> {};

// Each random state goes through the searches a step makes (within gas 1, within gas 2, between
// them), once by the grid and once by the loop over every pair; after each search the two
// states must agree in every bit.
TEST_P(SiatkaKolizjiTest, GivesTheSameStateAsTheLoopOverEveryPair) {
  const Przypadek& p = GetParam();
  StanTestowy siatka(p.n1, 1, p.r1, p.n2, 3, p.r2);
  StanTestowy pary(p.n1, 1, p.r1, p.n2, 3, p.r2);
  LosowyStan los(p, 1234);
  int zderzonych = 0;
  for (int k = 0; k < kStanowNaPrzypadek; ++k) {
    SCOPED_TRACE("state " + std::to_string(k));
    const Stan poczatkowy = los.Losuj(siatka.sim);
    testing::PrzywrocStanZderzen(siatka.sim, poczatkowy);
    testing::PrzywrocStanZderzen(pary.sim, poczatkowy);
    const auto gaz = [](Symulacja& s, int numer) -> const Gaz& {
      return numer == 1 ? s.Gaz1 : s.Gaz2;
    };
    const auto przeszukaj = [&](int a, int b) {
      siatka.sim.Zderzenia(gaz(siatka.sim, a), gaz(siatka.sim, b));
      testing::ZderzeniaParami(pary.sim, gaz(pary.sim, a), gaz(pary.sim, b));
      ExpectIdentical(testing::ZapiszStanZderzen(siatka.sim), testing::ZapiszStanZderzen(pary.sim));
    };
    przeszukaj(1, 1);
    if (p.n2 > 0) {
      przeszukaj(2, 2);
      przeszukaj(1, 2);
    }
    if (::testing::Test::HasFailure()) return;
    if (Bity(testing::ZapiszStanZderzen(pary.sim).vx) != Bity(poczatkowy.vx)) ++zderzonych;
  }
  // The comparison was made on states in which collisions happened.
  EXPECT_GT(zderzonych, kStanowNaPrzypadek / 3);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(RandomStates, SiatkaKolizjiTest, ::testing::Values(
    //          name                     n1   r1  n2  r2  layout               side  out   same  inf/NaN
    Przypadek{"OneGasR1Sparse",         300,  1,   0,  0, Uklad::kRozrzucone, 1000, 0,    0,    false},
    Przypadek{"OneGasR1Dense",          300,  1,   0,  0, Uklad::kRozrzucone,  150, 0,    0,    false},
    Przypadek{"OneGasR5Dense",          200,  5,   0,  0, Uklad::kRozrzucone,  300, 0,    0,    false},
    Przypadek{"OneGasR20",              120, 20,   0,  0, Uklad::kRozrzucone, 1000, 0,    0,    false},
    Przypadek{"OneGasR20Dense",          80, 20,   0,  0, Uklad::kRozrzucone,  200, 0,    0,    false},
    Przypadek{"OneGasOutsideTheBox",    200,  1,   0,  0, Uklad::kRozrzucone, 1100, 0.3f, 0,    false},
    Przypadek{"OneGasCoincidentCentres",200,  5,   0,  0, Uklad::kRozrzucone,  400, 0,    0.3f, false},
    Przypadek{"OneGasOnTheContactLattice",144, 1,  0,  0, Uklad::kKrata,       100, 0,    0.05f,false},
    Przypadek{"OneGasR5OnTheLattice",   100,  5,   0,  0, Uklad::kKrata,       100, 0.1f, 0,    false},
    Przypadek{"OneGasInfinitiesAndNaN", 150,  1,   0,  0, Uklad::kRozrzucone,  200, 0.1f, 0.1f, true},
    // Either side of the size up to which the particles are tested in place, without cells.
    Przypadek{"OneGasTestedInPlace",     32,  5,   0,  0, Uklad::kRozrzucone,   90, 0.1f, 0.1f, false},
    Przypadek{"OneGasJustInCells",       33,  5,   0,  0, Uklad::kRozrzucone,   90, 0.1f, 0.1f, false},
    Przypadek{"TwoGasesJustInCells",     32,  5,  33,  5, Uklad::kRozrzucone,  120, 0.1f, 0.1f, false},
    // Thousands of particles, cells holding several: ranges longer than a block of candidates.
    Przypadek{"ManyR1Dense",           2500,  1,   0,  0, Uklad::kRozrzucone,  500, 0,    0,    false},
    Przypadek{"ManyR5OutsideAndCoincident",2100,5, 0,  0, Uklad::kRozrzucone, 1100, 0.2f, 0.2f, false},
    Przypadek{"ManyOnTheContactLattice",2500, 1,   0,  0, Uklad::kKrata,       100, 0,    0.05f,false},
    Przypadek{"ManyInfinitiesAndNaN",  2048,  1,   0,  0, Uklad::kRozrzucone,  600, 0.1f, 0.1f, true},
    // Crowds with more pairs within reach than the grid keeps (256 per particle).
    Przypadek{"OneGasCrowd",            600,  1,   0,  0, Uklad::kRozrzucone,    3, 0,    0.1f, false},
    Przypadek{"TwoGasesCrowd",          330,  1, 330,  1, Uklad::kRozrzucone,    3, 0,    0.1f, false},
    Przypadek{"TwoGasesR1R5",           150,  1,  50,  5, Uklad::kRozrzucone,  300, 0,    0,    false},
    Przypadek{"TwoGasesR5R1Sparse",     100,  5, 200,  1, Uklad::kRozrzucone, 1000, 0,    0,    false},
    Przypadek{"TwoGasesR20R1",           20, 20, 200,  1, Uklad::kRozrzucone,  500, 0,    0,    false},
    Przypadek{"TwoGasesR1R20",          200,  1,  20, 20, Uklad::kRozrzucone,  500, 0,    0,    false},
    Przypadek{"TwoGasesOutsideAndCoincident",120, 5, 120, 5, Uklad::kRozrzucone, 600, 0.2f, 0.2f, false},
    Przypadek{"TwoGasesOnTheLattice",   100,  1, 100,  1, Uklad::kKrata,       100, 0.1f, 0.05f,false},
    Przypadek{"TwoGasesInfinitiesAndNaN",100, 5, 100, 20, Uklad::kRozrzucone,  400, 0.1f, 0.1f, true},
    Przypadek{"OneParticleEach",          1,  5,   1,  5, Uklad::kRozrzucone,   15, 0,    0,    false},
    Przypadek{"TinyGases",                3, 20,   2, 20, Uklad::kRozrzucone,   60, 0.1f, 0.2f, false}),
    testing::NazwaWiersza());
// clang-format on

}  // namespace
}  // namespace kinemol
