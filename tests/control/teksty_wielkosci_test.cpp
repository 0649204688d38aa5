/*
 * Walks the table from Wielkosci() and checks that the texts looked up by each row's klucz agree
 * with its flags in both directions, so a text missing and a text too many both fail.
 * NazwaRozkladu, which goes by symbol instead, is then checked against fixed names.
 */
#include "control/teksty_wielkosci.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace kinemol {
namespace {

TEST(TekstyWielkosci, EveryListRowHasATextOfItsOwnAndNoOtherQuantityHasOne) {
  std::set<std::string_view> teksty;
  for (const OpisWielkosci& w : Wielkosci()) {
    SCOPED_TRACE(w.symbol);
    const std::string_view tekst = Teksty(w.klucz).naLiscie;
    EXPECT_EQ(!tekst.empty(), w.naLiscie);
    if (!tekst.empty()) {
      // Two rows with the same text could not be told apart in the list.
      EXPECT_TRUE(teksty.insert(tekst).second) << tekst;
    }
  }
}

TEST(TekstyWielkosci, EveryTheoryIsNamedAndOnlyATheory) {
  for (const OpisWielkosci& w : Wielkosci()) {
    EXPECT_EQ(Teksty(w.klucz).rozklad.empty(), w.rozklad == RozkladWielkosci::Brak) << w.symbol;
  }
  // Symbols are case-sensitive: "V" has a theory and "v" has none. An empty symbol gives an empty
  // name, not an error.
  const struct {
    const char* symbol;
    const char* nazwa;
  } przypadki[] = {
      {"V", "rozkład Maxwella 2D"},
      {"Vx", "rozkład normalny"},
      {"Vy", "rozkład normalny"},
      {"X", "rozkład jednostajny"},
      {"Y", "rozkład jednostajny"},
      {"V2", ""},
      {"v", ""},
      {"", ""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(NazwaRozkladu(p.symbol), p.nazwa) << p.symbol;
}

}  // namespace
}  // namespace kinemol
