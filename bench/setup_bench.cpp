#include <benchmark/benchmark.h>

#include "engine/symulacja.h"
#include "silent_sink.h"

namespace {

// Setting up one built-in presentation from scratch (arrays, gases, random draws).
void BM_UstawPrezentacje(benchmark::State& state) {
  kinemol::bench::SilentSink messages;
  kinemol::Symulacja sim(messages);
  kinemol::Main(sim);
  const auto p = sim.Prezentacje.Item(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    sim.UstawPrezentacje(*p);
    benchmark::DoNotOptimize(sim.PolozenieX.data());
  }
  state.SetLabel(p->NazwaDoMenu());
}
BENCHMARK(BM_UstawPrezentacje)->DenseRange(1, 6);

}  // namespace
