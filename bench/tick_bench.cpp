// One whole animation tick (the simulation step and the drawing into the picture) for each
// built-in presentation, in a window of its initial size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "engine/symulacja.h"
#include "silent_sink.h"
#include "ui/frm_animacja.h"

namespace {

void BM_Timer1_Timer(benchmark::State& state) {
  kinemol::bench::SilentSink messages;
  kinemol::Symulacja sim(messages);
  kinemol::ui::frmAnimacja okno(sim, &messages);
  kinemol::ui::Main(sim, okno);
  QApplication::processEvents();
  const auto k = static_cast<int>(state.range(0));
  okno.mnuPrezentacja_Click(k);
  okno.Timer1().stop();  // the benchmark drives the ticks itself
  std::int64_t ticks = 0;
  for (auto _ : state) {
    okno.Timer1_Timer();
    // A movable piston sinks into the gas over thousands of ticks; start afresh now and then
    // so every presentation is measured in its usual regime.
    if (++ticks % 2000 == 0) {
      state.PauseTiming();
      sim.UstawPrezentacje(*sim.BiezacaPrezentacja());
      state.ResumeTiming();
    }
  }
  state.SetLabel(sim.BiezacaPrezentacja()->NazwaDoMenu());
}
BENCHMARK(BM_Timer1_Timer)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
