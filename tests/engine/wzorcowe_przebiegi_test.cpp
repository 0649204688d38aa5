// Golden runs: the engine's results pinned bit for bit. A changed constant here is a change of
// behaviour (another order of random draws, another rounding, another formula) and needs a
// reason.
//
// The fingerprints are kept in wzorcowe_odciski.json beside this file, which the page's browser
// test checks against too. To regenerate after an intended change, run
//   KINEMOL_WYPISZ_WZORCE=1 build/tests/engine/engine_tests --gtest_filter='*Wzorcow*:Losowanie*'
// and paste the printed rows over the fingerprints there and the first draws below.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/losowanie.h"
#include "engine/symulacja.h"
#include "engine/wzorcowe_odciski.h"  // generated from wzorcowe_odciski.json
#include "support/odcisk_stanu.h"
#include "support/recording_sink.h"

namespace kinemol {
namespace {

bool WypisujWzorce() { return std::getenv("KINEMOL_WYPISZ_WZORCE") != nullptr; }

// A simulation after the program's start-up, with the acceleration the main window gives the
// piston when it is created.
struct PoStarcie {
  PoStarcie() {
    Main(sim);
    sim.UstawPrzyspieszenieTloka(kPrzyspieszenieTloka);
  }
  testing::RecordingSink messages;
  Symulacja sim{messages};
};

using wzorce::kKrokiLancucha;
using wzorce::kLancuch;
using wzorce::kPunktyKontrolne;
using wzorce::kWzorce;
using wzorce::Odciski;
using wzorce::Wzorzec;

// As the JSON file writes a fingerprint, quoted.
std::string Hex(std::uint64_t h) {
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "\"0x%016llx\"", static_cast<unsigned long long>(h));
  return tekst;
}

}  // namespace

namespace wzorce {
void PrintTo(const Wzorzec& w, std::ostream* os) { *os << "presentation " << w.prezentacja; }
}  // namespace wzorce

namespace {

class WzorcowyPrzebieg : public ::testing::TestWithParam<Wzorzec> {};

TEST_P(WzorcowyPrzebieg, EveryPresentationFromAFreshStartUp) {
  PoStarcie s;
  s.sim.UstawPrezentacje(*s.sim.Prezentacje.Item(GetParam().prezentacja));
  Odciski odciski{};
  int krok = 0;
  for (std::size_t k = 0; k < kPunktyKontrolne.size(); ++k) {
    for (; krok < kPunktyKontrolne[k]; ++krok) s.sim.KrokSymulacji();
    odciski[k] = testing::OdciskSymulacji(s.sim);
  }
  if (WypisujWzorce()) {
    std::printf("    {\"prezentacja\": %d, \"odciski\": [", GetParam().prezentacja);
    for (std::size_t k = 0; k < odciski.size(); ++k) {
      std::printf("%s%s", k == 0 ? "" : ", ", Hex(odciski[k]).c_str());
    }
    std::printf("]},\n");
  }
  for (std::size_t k = 0; k < kPunktyKontrolne.size(); ++k) {
    EXPECT_EQ(Hex(odciski[k]), Hex(GetParam().odciski[k])) << "after step " << kPunktyKontrolne[k];
  }
}

INSTANTIATE_TEST_SUITE_P(Presentations, WzorcowyPrzebieg, ::testing::ValuesIn(kWzorce),
                         [](const auto& wiersz) {
                           return "Presentation" + std::to_string(wiersz.param.prezentacja);
                         });

// Every presentation of the collection has its golden run, in order: a presentation added is a
// row of fingerprints added.
TEST(WzorcowePrzebiegi, EveryPresentationOfTheCollectionHasItsRun) {
  PoStarcie s;
  const auto n = static_cast<std::size_t>(s.sim.Prezentacje.Count());
  ASSERT_EQ(kWzorce.size(), n);
  for (std::size_t k = 0; k < n; ++k) EXPECT_EQ(kWzorce[k].prezentacja, static_cast<int>(k + 1));
  EXPECT_EQ(kLancuch.size(), n);
}

// Start-up, then every presentation in turn, kKrokiLancucha steps each: the running mean speed
// and the margin carried from one presentation to the next are pinned too.
TEST(WzorcowyLancuch, EveryPresentationInTurnCarriesTheRunningMean) {
  PoStarcie s;
  const int n = s.sim.Prezentacje.Count();
  ASSERT_EQ(kLancuch.size(), static_cast<std::size_t>(n));
  std::vector<std::uint64_t> odciski;
  for (int p = 1; p <= n; ++p) {
    s.sim.UstawPrezentacje(*s.sim.Prezentacje.Item(p));
    for (int krok = 0; krok < kKrokiLancucha; ++krok) s.sim.KrokSymulacji();
    odciski.push_back(testing::OdciskSymulacji(s.sim));
  }
  if (WypisujWzorce()) {
    std::printf("   ");
    for (std::size_t k = 0; k < odciski.size(); ++k) {
      std::printf("%s %s", k == 0 ? "" : ",", Hex(odciski[k]).c_str());
    }
    std::printf("\n");
  }
  for (std::size_t k = 0; k < odciski.size(); ++k) {
    EXPECT_EQ(Hex(odciski[k]), Hex(kLancuch[k])) << "after presentation " << k + 1;
  }
}

TEST(Losowanie, FirstDrawsAfterConstruction) {
  ZrodloLosowe los;
  // clang-format off
  constexpr std::array<float, 8> kPierwsze = {
      0.81472367f, 0.135476947f, 0.905791879f, 0.835008562f, 0.126986802f, 0.968867719f, 0.913375854f, 0.22103399f,
  };
  // clang-format on
  std::array<float, 8> losowane{};
  for (float& f : losowane) f = los.Losuj();
  if (WypisujWzorce()) {
    for (float f : losowane) std::printf(" %.9gf,", static_cast<double>(f));
    std::printf("\n");
  }
  for (std::size_t k = 0; k < losowane.size(); ++k) EXPECT_EQ(losowane[k], kPierwsze[k]) << k;
}

}  // namespace
}  // namespace kinemol
