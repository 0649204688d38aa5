#include "statistics/wielkosci.h"

#include <array>
#include <cmath>

#include "common/rounding.h"
#include "engine/pudlo.h"

namespace kinemol {
namespace {

// The squared speed in double precision, from both components.
double KwadratPredkosci(const TabliceCzastek& c, std::size_t i) {
  const double vx = (*c.PredkoscX)[i];
  const double vy = (*c.PredkoscY)[i];
  return vx * vx + vy * vy;
}

float Predkosc(const TabliceCzastek& c, std::size_t i) {
  return toSingle(std::sqrt(KwadratPredkosci(c, i)));
}
float KwadratPredkosciCzastki(const TabliceCzastek& c, std::size_t i) {
  return toSingle(KwadratPredkosci(c, i));
}
float PredkoscX(const TabliceCzastek& c, std::size_t i) { return (*c.PredkoscX)[i]; }
float PredkoscY(const TabliceCzastek& c, std::size_t i) { return (*c.PredkoscY)[i]; }
float PolozenieX(const TabliceCzastek& c, std::size_t i) { return (*c.PolozenieX)[i]; }
float PolozenieY(const TabliceCzastek& c, std::size_t i) { return (*c.PolozenieY)[i]; }
// World Y grows downwards: the height above the floor.
float Wysokosc(const TabliceCzastek& c, std::size_t i) {
  return toSingle(static_cast<double>(kBokPudla) - (*c.PolozenieY)[i]);
}

using R = RegulaPrzedzialow;
using T = RozkladWielkosci;

// clang-format off
constexpr std::array kWielkosci{
  //            key                         symbol list   value                    in Tabela histogram's value   intervals        theory
  OpisWielkosci{Wielkosc::Predkosc,         "V",   true,  Predkosc,                true,     nullptr,            R::OdZera,       T::Maxwella2D},
  OpisWielkosci{Wielkosc::PredkoscX,        "Vx",  true,  PredkoscX,               false,    PredkoscX,          R::Symetrycznie, T::Normalny},
  OpisWielkosci{Wielkosc::PredkoscY,        "Vy",  true,  PredkoscY,               false,    PredkoscY,          R::Symetrycznie, T::Normalny},
  OpisWielkosci{Wielkosc::PolozenieX,       "X",   true,  PolozenieX,              false,    PolozenieX,         R::PrzezPudlo,   T::JednostajnyWPudle},
  OpisWielkosci{Wielkosc::PolozenieY,       "Y",   true,  PolozenieY,              false,    Wysokosc,           R::PrzezPudlo,   T::JednostajnyPodTlokiem},
  OpisWielkosci{Wielkosc::KwadratPredkosci, "V2",  false, KwadratPredkosciCzastki, false,    nullptr,            R::Brak,         T::Brak},
};
// clang-format on

constexpr std::size_t WierszeListy() {
  std::size_t n = 0;
  while (n < kWielkosci.size() && kWielkosci[n].naLiscie) ++n;
  return n;
}
constexpr std::size_t kWierszeListy = WierszeListy();

// The list's rows first: a row's place in the list is its place in the table.
constexpr bool ListaNaPoczatku() {
  for (std::size_t i = kWierszeListy; i < kWielkosci.size(); ++i) {
    if (kWielkosci[i].naLiscie) return false;
  }
  return true;
}
static_assert(ListaNaPoczatku(), "the list's quantities come first, in list order");

// Opis finds each quantity at the place of its key.
constexpr bool KluczeWKolejnosci() {
  for (std::size_t i = 0; i < kWielkosci.size(); ++i) {
    if (static_cast<std::size_t>(kWielkosci[i].klucz) != i) return false;
  }
  return true;
}
static_assert(KluczeWKolejnosci(), "each quantity stands at the place of its key");

// What Statystyka relies on of every row: a value to read, something for the histogram to count
// when it has intervals, and the one value table kept by one quantity at most.
constexpr bool WierszeKompletne() {
  std::size_t wTabeli = 0;
  for (const OpisWielkosci& w : kWielkosci) {
    if (w.symbol.empty() || w.wartosc == nullptr) return false;
    if (w.przedzialy != R::Brak && !w.wartosciWTabeli && w.naHistogramie == nullptr) return false;
    if (w.wartosciWTabeli) ++wTabeli;
  }
  return wTabeli <= 1;
}
static_assert(WierszeKompletne(),
              "a quantity lacks a value or its histogram a source, or two keep their values");

constexpr bool SymboleRozne() {
  for (std::size_t i = 0; i < kWielkosci.size(); ++i) {
    for (std::size_t j = i + 1; j < kWielkosci.size(); ++j) {
      if (kWielkosci[i].symbol == kWielkosci[j].symbol) return false;
    }
  }
  return true;
}
static_assert(SymboleRozne(), "two quantities share a symbol");

}  // namespace

std::span<const OpisWielkosci> Wielkosci() { return kWielkosci; }

const OpisWielkosci& Opis(Wielkosc klucz) { return kWielkosci.at(static_cast<std::size_t>(klucz)); }

const OpisWielkosci* ZnajdzWielkosc(std::string_view symbol) {
  for (const OpisWielkosci& w : kWielkosci) {
    if (w.symbol == symbol) return &w;
  }
  return nullptr;
}

std::span<const OpisWielkosci> WielkosciNaLiscie() {
  return std::span(kWielkosci).first(kWierszeListy);
}

const OpisWielkosci* WielkoscWWierszu(int wiersz) {
  if (wiersz < 0 || static_cast<std::size_t>(wiersz) >= kWierszeListy) return nullptr;
  return &kWielkosci[static_cast<std::size_t>(wiersz)];
}

}  // namespace kinemol
