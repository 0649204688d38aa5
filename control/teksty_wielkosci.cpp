/*
 * Pairs a quantity with its list row and its theory's distribution, as views of the catalogue's
 * string literals, so they stay valid for the whole run. A symbol is first resolved to its
 * quantity, and its distribution then comes from the same switch.
 */
#include "control/teksty_wielkosci.h"

#include "control/teksty.h"

namespace kinemol {

namespace {
constexpr std::string_view kMaxwell = Tekst(IdTekstu::kRozkladMaxwella);
constexpr std::string_view kNormalny = Tekst(IdTekstu::kRozkladNormalny);
constexpr std::string_view kJednostajny = Tekst(IdTekstu::kRozkladJednostajny);
}  // namespace

TekstyWielkosci Teksty(Wielkosc wielkosc) {
  switch (wielkosc) {
    case Wielkosc::Predkosc:
      return {Tekst(IdTekstu::kWielkoscPredkosc), kMaxwell};
    case Wielkosc::PredkoscX:
      return {Tekst(IdTekstu::kWielkoscPredkoscX), kNormalny};
    case Wielkosc::PredkoscY:
      return {Tekst(IdTekstu::kWielkoscPredkoscY), kNormalny};
    case Wielkosc::PolozenieX:
      return {Tekst(IdTekstu::kWielkoscPolozenieX), kJednostajny};
    case Wielkosc::PolozenieY:
      return {Tekst(IdTekstu::kWielkoscPolozenieY), kJednostajny};
    case Wielkosc::KwadratPredkosci:
      return {};
  }
  // Reached by a value that no case names; without a default label a compiler can warn about an
  // enumerator left out.
  return {};
}

std::string NazwaRozkladu(const std::string& symbol) {
  const OpisWielkosci* w = ZnajdzWielkosc(symbol);
  return w != nullptr ? std::string(Teksty(w->klucz).rozklad) : std::string();
}

}  // namespace kinemol
