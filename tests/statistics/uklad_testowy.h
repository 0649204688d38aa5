#pragma once

#include <cstdint>
#include <vector>

#include "engine/symulacja.h"
#include "statistics/statystyka.h"
#include "support/gaz_testowy.h"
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
  void Wczytaj(const std::vector<Czastka>& czastki) { UstawGaz1(sim, czastki); }

  TabelaHistogramu Odswiez(const std::string& symbol) {
    stat.Ustaw(sim.Gaz1, symbol);
    return stat.getHistogram(symbol);
  }

  RecordingSink messages;
  Symulacja sim{messages};
  Statystyka stat{sim.Czastki()};
};

}  // namespace kinemol::testing
