#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/symulacja.h"
#include "silent_sink.h"

namespace {

// One time step of a built-in presentation, after a short warm-up so that the gas has spread.
void BM_KrokSymulacji(benchmark::State& state) {
  kinemol::bench::SilentSink messages;
  kinemol::Symulacja sim(messages);
  kinemol::Main(sim);
  sim.UstawPrzyspieszenieTloka(0.2f);
  const auto p = sim.Prezentacje.Item(static_cast<std::int32_t>(state.range(0)));
  sim.UstawPrezentacje(*p);
  for (int i = 0; i < 200; ++i) sim.KrokSymulacji();
  for (auto _ : state) {
    sim.KrokSymulacji();
    benchmark::DoNotOptimize(sim.PredkoscX.data());
  }
  state.SetLabel(p->NazwaDoMenu());
}
BENCHMARK(BM_KrokSymulacji)->DenseRange(1, 6);

// The collision search alone within one gas of n particles of radius 1, packed at the density
// of the 128-particle presentation's start (a 200 by 200 square per 128 particles).
void BM_ZderzeniaJednegoGazu(benchmark::State& state) {
  kinemol::bench::SilentSink messages;
  kinemol::Symulacja sim(messages);
  kinemol::Main(sim);
  const auto n = static_cast<std::int32_t>(state.range(0));
  const std::int32_t side = static_cast<std::int32_t>(200 * std::sqrt(n / 128.0));
  kinemol::KolekcjaPrezentacji k;
  const auto p = k.Add(n, 0, 200, 200 + side, 600 - side / 2, 600 + side / 2, 8, 9, -2, 2, 1, 1, 0,
                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 4, "bench", "bench");
  sim.UstawPrezentacje(*p);
  for (auto _ : state) {
    sim.Zderzenia(sim.Gaz1, sim.Gaz1);
    benchmark::DoNotOptimize(sim.PredkoscX.data());
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_ZderzeniaJednegoGazu)->Arg(100)->Arg(300)->Arg(1000)->Complexity();

}  // namespace
