// Golden runs: the engine's results pinned bit for bit. A changed constant here is a change of
// behaviour (another order of random draws, another rounding, another formula) and needs a
// reason.
//
// To regenerate after an intended change, run
//   KINEMOL_WYPISZ_WZORCE=1 build/tests/engine/engine_tests --gtest_filter='*Wzorcow*:Losowanie*'
// and paste the printed tables over the constants below.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/losowanie.h"
#include "engine/symulacja.h"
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
    sim.UstawPrzyspieszenieTloka(0.2f);
  }
  testing::RecordingSink messages;
  Symulacja sim{messages};
};

constexpr std::array<int, 4> kPunktyKontrolne = {1, 10, 100, 2000};
using Odciski = std::array<std::uint64_t, kPunktyKontrolne.size()>;

struct Wzorzec {
  int prezentacja;
  Odciski odciski;
};

// clang-format off
constexpr std::array<Wzorzec, 6> kWzorce = {{
    {1, {0x4e953e2060311154ull, 0x28c743e122588c26ull, 0x79032b8017414dcfull, 0x2f2934a04108bc22ull}},
    {2, {0x8e0dfb8f3bdfcd0eull, 0x34165d19638179f9ull, 0x821e66a2c993a29bull, 0x6649df97dfb74050ull}},
    {3, {0xf512ae8949d2768aull, 0xc5f01a9a7004449cull, 0x3c12e02fc8824106ull, 0xb89b5f56bdce1cbbull}},
    {4, {0xc58c444a0f3e02ffull, 0xd28743a1661a292cull, 0xf5fa5406ea2b8beaull, 0x70b2b5086e7b1104ull}},
    {5, {0x87478d35fcfa44edull, 0xfa15b169f8ddbf71ull, 0xb58d3c52ef7f7fedull, 0x396901ba724cfb2cull}},
    {6, {0xe010130c24e74b03ull, 0xb15eb756a62338f3ull, 0xc137dfad2f728d16ull, 0x88957f1da32d5261ull}},
}};
// Start-up, then presentations 1 to 6 in turn, 500 steps each: the running mean speed and the
// margin carried from one presentation to the next are pinned too.
constexpr std::array<std::uint64_t, 6> kLancuch = {
    0x236d1cd553afc08full, 0x503d102e24cc00ebull, 0x2921f6fe3b2f24abull, 0xbf9b69b32cc47a81ull, 0xc9a4534d015f08aeull, 0xfa8cc47d7c342ab5ull,
};
// clang-format on

std::string Hex(std::uint64_t h) {
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "0x%016llxull", static_cast<unsigned long long>(h));
  return tekst;
}

void PrintTo(const Wzorzec& w, std::ostream* os) { *os << "presentation " << w.prezentacja; }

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
    std::printf("    {%d, {%s, %s, %s, %s}},\n", GetParam().prezentacja, Hex(odciski[0]).c_str(),
                Hex(odciski[1]).c_str(), Hex(odciski[2]).c_str(), Hex(odciski[3]).c_str());
  }
  for (std::size_t k = 0; k < kPunktyKontrolne.size(); ++k) {
    EXPECT_EQ(Hex(odciski[k]), Hex(GetParam().odciski[k])) << "after step " << kPunktyKontrolne[k];
  }
}

INSTANTIATE_TEST_SUITE_P(Presentations, WzorcowyPrzebieg, ::testing::ValuesIn(kWzorce),
                         [](const auto& wiersz) {
                           return "Presentation" + std::to_string(wiersz.param.prezentacja);
                         });

TEST(WzorcowyLancuch, PresentationsOneToSixInTurnCarryTheRunningMean) {
  PoStarcie s;
  std::array<std::uint64_t, 6> odciski{};
  for (int p = 1; p <= 6; ++p) {
    s.sim.UstawPrezentacje(*s.sim.Prezentacje.Item(p));
    for (int krok = 0; krok < 500; ++krok) s.sim.KrokSymulacji();
    odciski[p - 1] = testing::OdciskSymulacji(s.sim);
  }
  if (WypisujWzorce()) {
    std::printf("   ");
    for (auto h : odciski) std::printf(" %s,", Hex(h).c_str());
    std::printf("\n");
  }
  for (int p = 1; p <= 6; ++p) {
    EXPECT_EQ(Hex(odciski[p - 1]), Hex(kLancuch[p - 1])) << "after presentation " << p;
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
