#include "statistics/wielkosci.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/symulacja.h"
#include "statistics/rozklad_teoretyczny.h"
#include "statistics/statystyka.h"
#include "support/recording_sink.h"

namespace kinemol {
namespace {

TEST(Wielkosci, EachIsFoundByItsKeyAndByItsExactSymbolOnly) {
  std::set<std::string_view> symbole;
  for (const OpisWielkosci& w : Wielkosci()) {
    SCOPED_TRACE(w.symbol);
    EXPECT_EQ(&Opis(w.klucz), &w);
    EXPECT_EQ(ZnajdzWielkosc(w.symbol), &w);
    EXPECT_TRUE(symbole.insert(w.symbol).second);
  }
  for (const char* inny : {"", "v", "vx", "VX", "V ", " V", "x", "V2 ", "V3"}) {
    EXPECT_EQ(ZnajdzWielkosc(inny), nullptr) << '"' << inny << '"';
  }
}

TEST(Wielkosci, TheListRowsAreTheWindowsQuantitiesInOrder) {
  std::vector<std::string_view> lista;
  for (const OpisWielkosci& w : WielkosciNaLiscie()) lista.push_back(w.symbol);
  EXPECT_THAT(lista, ::testing::ElementsAre("V", "Vx", "Vy", "X", "Y"));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(WielkoscWWierszu(i), &WielkosciNaLiscie()[static_cast<std::size_t>(i)]) << i;
  }
  for (const int poza : {-1, 5, 6}) EXPECT_EQ(WielkoscWWierszu(poza), nullptr) << poza;
  EXPECT_FALSE(ZnajdzWielkosc("V2")->naLiscie);
}

// Every row of the table on a real gas: its histogram counts each particle once (or none, for a
// quantity without intervals), and its theory expects as many entries and as many particles. A
// row whose rules do not fit each other fails here.
TEST(Wielkosci, EveryQuantityHasAHistogramAndATheoryOfTheSameShape) {
  testing::RecordingSink messages;
  Symulacja sim(messages);
  Main(sim);
  sim.UstawPrezentacje(*sim.Prezentacje.Item(3));
  Statystyka stat(sim.Czastki());
  const auto n = sim.Gaz1.Ilosc();
  for (const OpisWielkosci& w : Wielkosci()) {
    const std::string symbol(w.symbol);
    SCOPED_TRACE(symbol);
    stat.Ustaw(sim.Gaz1, symbol);
    const TabelaHistogramu h = stat.getHistogram(symbol);
    const std::vector<double> e =
        RozkladTeoretyczny(sim.Czastki(), sim.PolozenieTloka, sim.Gaz1, stat, symbol);
    std::int64_t razem = 0;
    for (const auto& k : h) razem += k.value_or(0);
    const bool liczy = w.przedzialy != RegulaPrzedzialow::Brak;
    EXPECT_EQ(razem, liczy ? n : 0);
    if (w.rozklad == RozkladWielkosci::Brak) {
      EXPECT_TRUE(e.empty());
      continue;
    }
    EXPECT_TRUE(liczy);  // a theory stands next to bars
    ASSERT_EQ(e.size(), h.size());
    EXPECT_NEAR(std::accumulate(e.begin(), e.end(), 0.0), n, 1e-9 * n);
  }
}

}  // namespace
}  // namespace kinemol
