#pragma once

#include <string>
#include <string_view>

#include "statistics/wielkosci.h"

namespace kinemol {

// What the statistics window shows of each quantity of the statistics' table.
struct TekstyWielkosci {
  std::string_view naLiscie;  // its row of List1 (empty for a quantity not in the list)
  std::string_view rozklad;   // its theory's distribution (empty for a quantity with none)
};

TekstyWielkosci Teksty(Wielkosc wielkosc);

// The name of the distribution the theory uses for the quantity of `symbol` ("rozkład Maxwella
// 2D"); empty for a symbol that has none, an unknown one included.
std::string NazwaRozkladu(const std::string& symbol);

}  // namespace kinemol
