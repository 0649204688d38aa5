#include <benchmark/benchmark.h>

#include "common/messages.h"
#include "engine/symulacja.h"

namespace {

class SilentSink : public kinemol::MessageSink {
 public:
  void show(const std::string&) override {}
};

// Setting up one built-in presentation from scratch (arrays, gases, random draws).
void BM_UstawPrezentacje(benchmark::State& state) {
  SilentSink messages;
  kinemol::Symulacja sim(messages);
  kinemol::Main(sim, nullptr);
  const auto p = sim.Prezentacje.Item(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    sim.UstawPrezentacje(*p);
    benchmark::DoNotOptimize(sim.PolozenieX.data());
  }
  state.SetLabel(p->NazwaDoMenu());
}
BENCHMARK(BM_UstawPrezentacje)->DenseRange(1, 6);

}  // namespace
