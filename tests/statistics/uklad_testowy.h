#pragma once

#include <cstdint>
#include <vector>

#include "engine/symulacja.h"
#include "statistics/statystyka.h"
#include "support/recording_sink.h"

namespace kinemol::testing {

// One particle of a hand-made gas.
struct Czastka {
  float vx = 0, vy = 0, x = 500, y = 500;
};

// A simulation whose base gas is exactly the given particles (numbers 1 to n), and the
// statistic that reads it.
class UkladStatystyki : public ::testing::Test {
 protected:
  void Wczytaj(const std::vector<Czastka>& czastki) {
    const std::size_t n = czastki.size();
    sim.PolozenieX.assign(n + 1, 0);
    sim.PolozenieY.assign(n + 1, 0);
    sim.PredkoscX.assign(n + 1, 0);
    sim.PredkoscY.assign(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
      sim.PredkoscX[i + 1] = czastki[i].vx;
      sim.PredkoscY[i + 1] = czastki[i].vy;
      sim.PolozenieX[i + 1] = czastki[i].x;
      sim.PolozenieY[i + 1] = czastki[i].y;
    }
    sim.IloscCzastek = static_cast<std::int16_t>(n);
    sim.Gaz1.Ustaw(1, 0, 1, static_cast<std::int32_t>(n), 1, true);
  }

  TabelaHistogramu Odswiez(const std::string& symbol) {
    stat.Ustaw(sim.Gaz1, symbol);
    return stat.getHistogram(symbol);
  }

  RecordingSink messages;
  Symulacja sim{messages};
  Statystyka stat{sim};
};

}  // namespace kinemol::testing
