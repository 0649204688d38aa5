#include <benchmark/benchmark.h>

#include "engine/symulacja.h"
#include "silent_sink.h"

namespace {

// One time step of a built-in presentation, after a short warm-up so that the gas has spread.
void BM_KrokSymulacji(benchmark::State& state) {
  kinemol::bench::SilentSink messages;
  kinemol::Symulacja sim(messages);
  kinemol::Main(sim);
  sim.UstawPrzyspieszenieTloka(kinemol::kPrzyspieszenieTloka);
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

}  // namespace
