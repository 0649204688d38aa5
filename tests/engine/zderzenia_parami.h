#pragma once

#include <cmath>
#include <cstdint>

#include "common/rounding.h"
#include "engine/dostep_testowy.h"
#include "engine/symulacja.h"
#include "geometry/kierunek.h"

namespace kinemol::testing {

// The collision search as the plain loop over every pair: the oracle that the engine's grid
// must match bit for bit, and the baseline of the benchmarks. Kept literally as the engine had
// it, running-mean update included; change it only together with the behaviour it pins.
inline void ZderzeniaParami(Symulacja& s, const Gaz& gazA, const Gaz& gazB) {
  constexpr float kProgOdleglosci = 5;
  constexpr std::int32_t kLimitProbek = 200000;

  const bool jedenGaz = gazA.NumPocz() == gazB.NumPocz();
  const auto [pierwszaA, ostatniaA] = s.ZakresCzastek(gazA);
  const auto [pierwszaB, ostatniaB] = s.ZakresCzastek(gazB);
  const double rB = gazB.R();
  const float d = toSingle(gazA.R() + rB + 2 +
                           static_cast<double>(s.SredniaPredkosc) * s.KrokCzasu *
                               std::sqrt(s.KrokCzasu * std::sqrt(rB * rB)));
  const float d2 = toSingle(static_cast<double>(d) * d);

  const float* x = s.PolozenieX.data();
  const float* y = s.PolozenieY.data();
  Kierunek n;
  for (std::int32_t i = pierwszaA; i <= (jedenGaz ? ostatniaA - 1 : ostatniaA); ++i) {
    for (std::int32_t j = jedenGaz ? i + 1 : pierwszaB; j <= (jedenGaz ? ostatniaA : ostatniaB);
         ++j) {
      const double dx = static_cast<double>(x[i]) - x[j];
      if (!(std::abs(dx) < d)) continue;
      const double dy = static_cast<double>(y[i]) - y[j];
      if (!(std::abs(dy) < d)) continue;
      if (!(dx * dx + dy * dy < d2)) continue;
      const auto ii = static_cast<std::int16_t>(i);
      const auto jj = static_cast<std::int16_t>(j);
      if (!DostepTestowy::CzySieZblizaja(s, ii, jj)) continue;
      n.z2Punktow(x[i], y[i], x[j], y[j]);
      if (n.CzyZero()) continue;
      if (jedenGaz) {
        DostepTestowy::ZderzenieJednegoGazu(s, ii, jj, n);
      } else {
        DostepTestowy::ZderzenieRoznychGazow(s, ii, jj, n);
      }
    }
  }

  if (d > kProgOdleglosci && s.LiczbaProbekPredkosci < kLimitProbek && pierwszaA <= ostatniaA) {
    const double vx = s.PredkoscX[pierwszaA];
    const double vy = s.PredkoscY[pierwszaA];
    const double probka = std::sqrt(vx * vx + vy * vy);
    const double n0 = s.LiczbaProbekPredkosci;
    s.SredniaPredkosc = toSingle(s.SredniaPredkosc * n0 / (n0 + 1) + probka / (n0 + 1));
    s.MarginesKroku = toSingle(static_cast<double>(s.KrokCzasu) * s.SredniaPredkosc);
    s.LiczbaProbekPredkosci = s.LiczbaProbekPredkosci + 1;
  }
}

}  // namespace kinemol::testing
