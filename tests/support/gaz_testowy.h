#pragma once

#include <cstdint>
#include <vector>

#include "engine/symulacja.h"

namespace kinemol::testing {

// Makes gas 1 exactly the given particles, numbered from 1 (anything with members x, y, vx and
// vy): the arrays sized to them, mass and radius 1, no second gas.
template <typename Czastka>
void UstawGaz1(Symulacja& sim, const std::vector<Czastka>& czastki) {
  const std::size_t n = czastki.size();
  sim.UstawLiczbeCzastek(static_cast<std::int16_t>(n));
  for (std::size_t i = 0; i < n; ++i) {
    sim.PolozenieX[i + 1] = czastki[i].x;
    sim.PolozenieY[i + 1] = czastki[i].y;
    sim.PredkoscX[i + 1] = czastki[i].vx;
    sim.PredkoscY[i + 1] = czastki[i].vy;
  }
  sim.LiczbaGazow = 1;
  sim.Gaz1.Ustaw(1, 0, 1, static_cast<std::int32_t>(n), 1, true);
}

}  // namespace kinemol::testing
