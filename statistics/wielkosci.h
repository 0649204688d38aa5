#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/tablica_czastek.h"

namespace kinemol {

// The quantities of the particles that Statystyka counts, each by a key that holds no text: the
// names a window shows for them live with the window's texts.
enum class Wielkosc { Predkosc, PredkoscX, PredkoscY, PolozenieX, PolozenieY, KwadratPredkosci };

// How the intervals of a histogram are laid out, and so the value scale under the chart.
enum class RegulaPrzedzialow {
  OdZera,        // intervals of width 1 centred on 0, 1, 2 ...; the scale 0 to their end
  Symetrycznie,  // spread over −R..R, R the largest magnitude counted; the scale the same
  PrzezPudlo,    // over the box's side, an interval centred on each end; the scale the side
  Brak,          // no histogram, and the scale as the previous quantity left it
};

// The distribution that the theory of a gas in equilibrium expects of a quantity.
enum class RozkladWielkosci {
  Maxwella2D,             // speeds: two-dimensional Maxwell, σ² = ⟨v²⟩/2
  Normalny,               // a velocity component: normal, mean 0, the same σ²
  JednostajnyWPudle,      // uniform over the box's side
  JednostajnyPodTlokiem,  // uniform in height between the floor and the piston's lower edge
  Brak,
};

// The value of particle i read from the particle arrays.
using OdczytCzastki = float (*)(const TabliceCzastek& czastki, std::size_t i);

// One quantity: everything Statystyka, the theory and the statistics window's list know of it.
struct OpisWielkosci {
  Wielkosc klucz;
  // What WielkoscNaHistogramie holds for it, compared exactly.
  std::string_view symbol;
  // In the statistics window's list, whose rows follow the table's order.
  bool naLiscie;
  // The value the figures (sum, extremes, deviation) are computed from.
  OdczytCzastki wartosc;
  // Ustaw keeps the values in Tabela and the histogram counts those instead of reading the
  // arrays again (so a histogram can only follow that quantity's Ustaw). One quantity at most.
  bool wartosciWTabeli;
  // What the histogram counts of particle i when the values are not kept: the value itself, or
  // a form of it the intervals suit better (a height in place of a raw Y).
  OdczytCzastki naHistogramie;
  RegulaPrzedzialow przedzialy;
  RozkladWielkosci rozklad;
};

// Every quantity, the list's rows first, in list order.
std::span<const OpisWielkosci> Wielkosci();

// The quantity of that key.
const OpisWielkosci& Opis(Wielkosc klucz);

// The quantity of that symbol (compared exactly: case, spaces and all); nothing for any other.
const OpisWielkosci* ZnajdzWielkosc(std::string_view symbol);

// The quantities in the statistics window's list, in list order, and the one in row `wiersz`
// (nothing outside the list).
std::span<const OpisWielkosci> WielkosciNaLiscie();
const OpisWielkosci* WielkoscWWierszu(int wiersz);

}  // namespace kinemol
