/*
 * Times the statistics calculation alone, without a window, once for each of five quantities. The
 * particle arrays and the gas are prepared before the timed loop, so each pass repeats only the
 * calculation on unchanged data.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/symulacja.h"
#include "silent_sink.h"
#include "statistics/statystyka.h"

namespace {

const char* const kSymbole[] = {"V", "Vx", "Vy", "X", "Y"};

// One refresh of the statistics window: Ustaw and getHistogram over a base gas of 1000
// particles with random positions and velocities.
void BM_OdswiezenieStatystyki(benchmark::State& state) {
  kinemol::bench::SilentSink messages;
  kinemol::Symulacja sim(messages);
  kinemol::ZrodloLosowe los;
  constexpr int kIlosc = 1000;
  sim.UstawLiczbeCzastek(kIlosc);
  // Particles are numbered from 1, matching the range given to Gaz1.
  for (int i = 1; i <= kIlosc; ++i) {
    sim.PolozenieX[i] = static_cast<float>(1000 * los.Losuj());
    sim.PolozenieY[i] = static_cast<float>(1000 * los.Losuj());
    sim.PredkoscX[i] = static_cast<float>(20 * los.Losuj() - 10);
    sim.PredkoscY[i] = static_cast<float>(20 * los.Losuj() - 10);
  }
  sim.Gaz1.Ustaw(1, 0, 1, kIlosc, 1, true);
  kinemol::Statystyka stat(sim.Czastki());
  const std::string symbol = kSymbole[state.range(0)];
  for (auto _ : state) {
    stat.Ustaw(sim.Gaz1, symbol);
    benchmark::DoNotOptimize(stat.getHistogram(symbol));
  }
  state.SetLabel(symbol);
}
// The arguments index kSymbole, so this range must change together with that table.
BENCHMARK(BM_OdswiezenieStatystyki)->DenseRange(0, 4);

}  // namespace
