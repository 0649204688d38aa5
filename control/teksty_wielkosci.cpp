#include "control/teksty_wielkosci.h"

namespace kinemol {

namespace {
constexpr std::string_view kMaxwell = "rozkład Maxwella 2D";
constexpr std::string_view kNormalny = "rozkład normalny";
constexpr std::string_view kJednostajny = "rozkład jednostajny";
}  // namespace

TekstyWielkosci Teksty(Wielkosc wielkosc) {
  switch (wielkosc) {
    case Wielkosc::Predkosc:
      return {"prędkości cząstek", kMaxwell};
    case Wielkosc::PredkoscX:
      return {"prędkości X-owe cząstek", kNormalny};
    case Wielkosc::PredkoscY:
      return {"prędkości Y-owe cząstek", kNormalny};
    case Wielkosc::PolozenieX:
      return {"położenia X-owe cząstek", kJednostajny};
    case Wielkosc::PolozenieY:
      return {"położenia Y-owe cząstek", kJednostajny};
    case Wielkosc::KwadratPredkosci:
      return {};
  }
  return {};
}

std::string NazwaRozkladu(const std::string& symbol) {
  const OpisWielkosci* w = ZnajdzWielkosc(symbol);
  return w != nullptr ? std::string(Teksty(w->klucz).rozklad) : std::string();
}

}  // namespace kinemol
