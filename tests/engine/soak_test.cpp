// Soak: each built-in presentation for many steps, engine only, checked after every step by the
// laws a closed box keeps. 100 000 steps by default; `soak_tests --kroki=1000000` runs longer.
// Sanitizer and unoptimised builds run a short version: the length is for an optimised build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/energia.h"
#include "engine/symulacja.h"
#include "support/recording_sink.h"

namespace kinemol {
namespace {

#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr bool kKrotko = true;
#else
constexpr bool kKrotko = false;
#endif
constexpr std::int64_t kKrokiKrotko = 2000;

std::int64_t gKroki = 100000;

// The energy may drift by this fraction of itself per 100 000 steps: the gas's kinetic energy
// with a fixed piston, the gas + piston energy with a movable one. The drift comes from the
// collision coefficients (2·m1·m2/(m1 + m2) of two gases, or of a gas and the piston) stored in
// single precision: every collision then gains or loses energy in proportion to the coefficient's
// rounding error, always in the same direction (about ±1e-5 to ±3e-5 per 100 000 steps for the
// built-in presentations).
constexpr double kDryfNa100000 = 1e-4;

class SoakTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    Main(sim);
    sim.UstawPrzyspieszenieTloka(kPrzyspieszenieTloka);  // what creating the main window does
    sim.ZaladujPrezentacje(sim.Prezentacje.Item(GetParam()));
  }

  testing::RecordingSink messages;
  Symulacja sim{messages};
};

TEST_P(SoakTest, StaysFiniteInsideTheBoxAndKeepsItsEnergy) {
  const std::int64_t kroki = kKrotko ? std::min(gKroki, kKrokiKrotko) : gKroki;
  if (kKrotko) {
    std::cout << "[ SHORT    ] " << kroki
              << " steps: a sanitizer or unoptimised build; the soak proper runs in the release "
                 "build\n";
  }
  const bool ruchomy = sim.TlokRuchomy != 0;
  auto energia = [&] { return ruchomy ? EnergiaCalkowita(sim) : EnergiaKinetycznaGazu(sim); };
  const double e0 = energia();
  double najszybsza = 0;      // the largest particle speed so far: the most a step can overshoot
  double tlokNajszybszy = 0;  // the same for the piston
  double dryfMaks = 0;

  for (std::int64_t krok = 1; krok <= kroki; ++krok) {
    for (int i = 1; i <= sim.IloscCzastek(); ++i) {
      najszybsza = std::max(najszybsza, std::hypot(double(sim.PredkoscX[i]), sim.PredkoscY[i]));
    }
    tlokNajszybszy = std::max(tlokNajszybszy, std::fabs(double(sim.PredkoscTloka)));
    sim.KrokSymulacji();

    ASSERT_TRUE(std::isfinite(sim.PolozenieTloka) && std::isfinite(sim.PredkoscTloka) &&
                std::isfinite(sim.SredniaPredkosc) && std::isfinite(sim.MarginesKroku))
        << "step " << krok;
    for (int i = 1; i <= sim.IloscCzastek(); ++i) {
      const double x = sim.PolozenieX[i], y = sim.PolozenieY[i];
      ASSERT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(sim.PredkoscX[i]) &&
                  std::isfinite(sim.PredkoscY[i]))
          << "particle " << i << " at step " << krok;
      // A limit turns a particle only once it has passed it, so it may be out by one step.
      const double luz = najszybsza;
      ASSERT_GE(x, -luz) << "particle " << i << " beyond the left wall at step " << krok;
      ASSERT_LE(x, 1000 + luz) << "particle " << i << " beyond the right wall at step " << krok;
      ASSERT_LE(y, 1000 + luz) << "particle " << i << " beyond the floor at step " << krok;
      ASSERT_GE(y, sim.PolozenieTloka - luz - tlokNajszybszy)
          << "particle " << i << " above the piston at step " << krok;
    }

    const double dryf = (energia() - e0) / e0;
    dryfMaks = std::max(dryfMaks, std::fabs(dryf));
    const double dozwolony = kDryfNa100000 * std::max(1.0, static_cast<double>(krok) / 100000.0);
    ASSERT_LE(std::fabs(dryf), dozwolony) << "energy at step " << krok;
    if (ruchomy) {
      ASSERT_GT(sim.PolozenieTloka, 0) << "step " << krok;
      ASSERT_LT(sim.PolozenieTloka, 1000) << "step " << krok;
    } else {
      ASSERT_EQ(sim.PolozenieTloka, 100.0f);
    }
  }
  const double dryfKoncowy = (energia() - e0) / e0;
  std::cout << "[ ENERGY   ] presentation " << GetParam() << ", " << kroki
            << " steps: relative drift " << dryfKoncowy << " at the end, " << dryfMaks
            << " at most\n";
  RecordProperty("dryf_koncowy", std::to_string(dryfKoncowy));
}

INSTANTIATE_TEST_SUITE_P(Wbudowane, SoakTest, ::testing::Range(1, 7));

}  // namespace
}  // namespace kinemol

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const std::string opcja = "--kroki=";
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg.rfind(opcja, 0) == 0) {
      kinemol::gKroki = std::strtoll(arg.c_str() + opcja.size(), nullptr, 10);
    } else {
      std::cerr << "unknown option " << arg << " (known: --kroki=N)\n";
      return 2;
    }
  }
  if (kinemol::gKroki < 1) {
    std::cerr << "--kroki needs a positive number of steps\n";
    return 2;
  }
  return RUN_ALL_TESTS();
}
