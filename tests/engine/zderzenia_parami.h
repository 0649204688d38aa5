/*
 * Finds and resolves collisions by trying the pairs one after another. A pair that passes the
 * distance and approach tests has its velocities split along and across the line of centres, and
 * only the parts along it change. New velocities are stored at once, so later pairs see them, and
 * the order of pairs and each rounding to single precision belong to the result. After the search,
 * one speed sample may update the running mean, which sets the contact distance of later calls.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "common/rounding.h"
#include "engine/symulacja.h"
#include "geometry/kierunek.h"
#include "geometry/wektor.h"

namespace kinemol::testing {

// The collision of two particles in its plain form, on the geometry classes, as the engine
// first had it: the oracle of the engine's written-out arithmetic.
namespace parami {

// Compares squared distances now and a tenth of a time unit ahead. For particles at 100 and 110
// with speeds 1 and 0.5, 100 is greater than 9.95² = 99.0025, so they approach. Only the present
// distance is rounded to single.
inline bool CzySieZblizaja(const Symulacja& s, std::int32_t i, std::int32_t j) {
  constexpr double kWyprzedzenie = 0.1;
  const auto& x = s.PolozenieX;
  const auto& y = s.PolozenieY;
  const auto& vx = s.PredkoscX;
  const auto& vy = s.PredkoscY;
  const double dx = static_cast<double>(x[i]) - x[j];
  const double dy = static_cast<double>(y[i]) - y[j];
  const float d0 = toSingle(dx * dx + dy * dy);
  const double dx1 = kWyprzedzenie * vx[i] + x[i] - x[j] - kWyprzedzenie * vx[j];
  const double dy1 = kWyprzedzenie * vy[i] + y[i] - y[j] - kWyprzedzenie * vy[j];
  return d0 > dx1 * dx1 + dy1 * dy1;
}

// A velocity split at the line of centres: the vector across it, which a collision keeps, and the
// signed coordinate along it, which changes.
struct Rozklad {
  Wektor wPoprzek;
  float wzdluz;
};

inline Rozklad Rozloz(const Symulacja& s, std::int32_t i, const Kierunek& n,
                      const Kierunek& styczna) {
  Wektor v;
  v.UstawMe(s.PredkoscX[i], s.PredkoscY[i]);
  Rozklad r;
  r.wPoprzek.zRzutuMe(v, styczna);
  r.wzdluz = v.WspolrzednaRzutu(n);
  return r;
}

inline void Zloz(Symulacja& s, std::int32_t i, const Rozklad& r, const Kierunek& n,
                 float noweWzdluz) {
  Wektor wzdluz;
  wzdluz.zKierunkuiWspolrzednej(n, noweWzdluz);
  const Wektor v = r.wPoprzek.Plus(wzdluz);
  s.PredkoscX[i] = v.X();
  s.PredkoscY[i] = v.Y();
}

inline void Zderzenie(Symulacja& s, bool jedenGaz, std::int32_t i, std::int32_t j,
                      const Kierunek& n) {
  const double m1 = s.Gaz1.Masa();
  const double m2 = s.Gaz2.Masa();
  // Both masses are divisors below. Within one gas they are equal and cancel out, so they are not
  // checked.
  if (!jedenGaz && !(m1 > 0 && m2 > 0)) return;
  Kierunek styczna;
  styczna.Przypisz(n);
  styczna.Obr90stLewoMe();
  const Rozklad ri = Rozloz(s, i, n, styczna);
  const Rozklad rj = Rozloz(s, j, n, styczna);
  if (jedenGaz) {
    const float e = toSingle(static_cast<double>(ri.wzdluz) - rj.wzdluz);
    // With n pointing from i to j, a negative value means that the two move apart along the line.
    if (e < 0) return;
    Zloz(s, i, ri, n, toSingle(static_cast<double>(ri.wzdluz) - e));
    Zloz(s, j, rj, n, toSingle(static_cast<double>(rj.wzdluz) + e));
  } else {
    // With masses 1 and 3, coefficient 1.5 and speeds 1 and -1 along the line, e is 3: the first
    // gets 1 - 3 = -2, the second -1 + 3/3 = 0.
    const float e = toSingle((static_cast<double>(ri.wzdluz) - rj.wzdluz) * s.WspZderzeniaGazow);
    if (e < 0) return;
    Zloz(s, i, ri, n, toSingle(ri.wzdluz - e / m1));
    Zloz(s, j, rj, n, toSingle(rj.wzdluz + e / m2));
  }
}

}  // namespace parami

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
  // Only gas B's radius enters the root, so the order of the gases matters. With step 1, mean
  // speed 2 and radii 1 and 5, d is 8 + 2 * sqrt(5) = 12.47; swapped, it is 10.
  const float d = toSingle(gazA.R() + rB + 2 +
                           static_cast<double>(s.SredniaPredkosc) * s.KrokCzasu *
                               std::sqrt(s.KrokCzasu * std::sqrt(rB * rB)));
  const float d2 = toSingle(static_cast<double>(d) * d);

  const float* x = s.PolozenieX.data();
  const float* y = s.PolozenieY.data();
  Kierunek n;
  // Within one gas j starts after i, so each pair is met once and no particle meets itself.
  for (std::int32_t i = pierwszaA; i <= (jedenGaz ? ostatniaA - 1 : ostatniaA); ++i) {
    for (std::int32_t j = jedenGaz ? i + 1 : pierwszaB; j <= (jedenGaz ? ostatniaA : ostatniaB);
         ++j) {
      const double dx = static_cast<double>(x[i]) - x[j];
      if (!(std::abs(dx) < d)) continue;
      const double dy = static_cast<double>(y[i]) - y[j];
      if (!(std::abs(dy) < d)) continue;
      if (!(dx * dx + dy * dy < d2)) continue;
      if (!parami::CzySieZblizaja(s, i, j)) continue;
      n.z2Punktow(x[i], y[i], x[j], y[j]);
      // Coinciding centres give no direction to split the velocities along.
      if (n.CzyZero()) continue;
      parami::Zderzenie(s, jedenGaz, i, j, n);
    }
  }

  // The last condition keeps an empty gas from being sampled. The sample is the first particle's
  // speed after the collisions above.
  if (d > kProgOdleglosci && s.LiczbaProbekPredkosci < kLimitProbek && pierwszaA <= ostatniaA) {
    const double vx = s.PredkoscX[pierwszaA];
    const double vy = s.PredkoscY[pierwszaA];
    const double probka = std::sqrt(vx * vx + vy * vy);
    const double n0 = s.LiczbaProbekPredkosci;
    // The old count weighs the old mean, so it is raised only afterwards: mean 4 from 3 samples
    // and a new 8 give 3 + 2 = 5.
    s.SredniaPredkosc = toSingle(s.SredniaPredkosc * n0 / (n0 + 1) + probka / (n0 + 1));
    s.MarginesKroku = toSingle(static_cast<double>(s.KrokCzasu) * s.SredniaPredkosc);
    s.LiczbaProbekPredkosci = s.LiczbaProbekPredkosci + 1;
  }
}

}  // namespace kinemol::testing
