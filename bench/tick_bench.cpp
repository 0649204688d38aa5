// One whole animation tick (the simulation step and the drawing into the picture) for each
// built-in presentation and for large gases, in a window of its initial size; for the large
// gases also the step alone, so that the drawing's share shows in one run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "duzy_gaz.h"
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

// A gas of n points (radius 1, drawn as dots) loaded into the main window and run up.
class OknoZDuzymGazem {
 public:
  explicit OknoZDuzymGazem(std::int32_t n) : okno_(sim_, &messages_) {
    kinemol::ui::Main(sim_, okno_);
    QApplication::processEvents();
    sim_.ZaladujPrezentacje(kinemol::bench::DuzyGaz(kolekcja_, n, 1));
    okno_.Odmaluj();
    for (int k = 0; k < kinemol::bench::kKrokiRozbiegu; ++k) okno_.Timer1_Timer();
  }
  kinemol::Symulacja& sim() { return sim_; }
  kinemol::ui::frmAnimacja& okno() { return okno_; }

 private:
  kinemol::bench::SilentSink messages_;
  kinemol::KolekcjaPrezentacji kolekcja_;
  kinemol::Symulacja sim_{messages_};
  kinemol::ui::frmAnimacja okno_;
};

void Liczebnosci(benchmark::internal::Benchmark* b) {
  b->ArgName("n")->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMicrosecond);
}

void BM_Timer1_TimerDuzegoGazu(benchmark::State& state) {
  OknoZDuzymGazem o(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) o.okno().Timer1_Timer();
}
BENCHMARK(BM_Timer1_TimerDuzegoGazu)->Apply(Liczebnosci);

void BM_KrokDuzegoGazuWOknie(benchmark::State& state) {
  OknoZDuzymGazem o(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) o.sim().KrokSymulacji();
}
BENCHMARK(BM_KrokDuzegoGazuWOknie)->Apply(Liczebnosci);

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
