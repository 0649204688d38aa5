// One whole animation tick (the simulation step, the drawing into the picture and the window's
// repaint of what changed) for each built-in presentation and for large gases, in a window of
// its initial size. For the large gases also the step alone, headless and in the window between
// repaints, so that the drawing's share and the window's cost to the step show in one run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <chrono>
#include <cstdlib>

#include "duzy_gaz.h"
#include "silent_sink.h"
#include "sysinfo/rejestr.h"
#include "ui/aplikacja.h"

namespace {

using kinemol::frmAnimacja;
using kinemol::Symulacja;

// The program on the desktop with its main window shown, the timers driven by the benchmark.
class Program {
 public:
  Program() : aplikacja_(kinemol::RejestrSystemu(), pliki_, uruchamiacz_, cisza_) {
    aplikacja_.Uruchom();
    QApplication::processEvents();
  }
  Symulacja& sim() { return aplikacja_.program().Sim(); }
  frmAnimacja& okno() { return aplikacja_.program().OknoGlowne(); }
  // One tick as the window gets it: the step and the drawing, then the repaint of what changed.
  void Tykniecie() {
    okno().Timer1_Timer();
    Odmaluj();
  }
  void Odmaluj() {
    aplikacja_.PokazStan();
    QApplication::processEvents();
  }
  void Zatrzymaj() { aplikacja_.OknoGlowne().Timer1().stop(); }

 private:
  kinemol::bench::SilentSink cisza_;
  kinemol::PlikiLokalne pliki_;
  kinemol::ui::QtUruchamiacz uruchamiacz_;
  kinemol::ui::Aplikacja aplikacja_;
};

void BM_Tykniecie(benchmark::State& state) {
  Program p;
  p.okno().mnuPrezentacja_Click(static_cast<int>(state.range(0)));
  p.Zatrzymaj();  // the benchmark drives the ticks itself
  std::int64_t ticks = 0;
  for (auto _ : state) {
    p.Tykniecie();
    // A movable piston sinks into the gas over thousands of ticks; start afresh now and then
    // so every presentation is measured in its usual regime.
    if (++ticks % 2000 == 0) {
      state.PauseTiming();
      p.sim().UstawPrezentacje(*p.sim().BiezacaPrezentacja());
      state.ResumeTiming();
    }
  }
  state.SetLabel(p.sim().BiezacaPrezentacja()->NazwaDoMenu());
}
BENCHMARK(BM_Tykniecie)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// A gas of n points (radius 1, drawn as dots) loaded into the main window and run up.
class OknoZDuzymGazem : public Program {
 public:
  explicit OknoZDuzymGazem(std::int32_t n) {
    sim().ZaladujPrezentacje(kinemol::bench::DuzyGaz(kolekcja_, n, 1));
    okno().Odmaluj();
    for (int k = 0; k < kinemol::bench::kKrokiRozbiegu; ++k) Tykniecie();
  }

 private:
  kinemol::KolekcjaPrezentacji kolekcja_;
};

void Liczebnosci(benchmark::internal::Benchmark* b) {
  b->ArgName("n")->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMicrosecond);
}

// The tick as Timer1_Timer and the repaint make it, with the step's own share reported beside
// it (krok_us): the step as it runs in the window, each one after a repaint.
void BM_TykniecieDuzegoGazu(benchmark::State& state) {
  OknoZDuzymGazem o(static_cast<std::int32_t>(state.range(0)));
  std::chrono::steady_clock::duration krok{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    o.sim().KrokSymulacji();
    krok += std::chrono::steady_clock::now() - start;
    o.okno().WyswietlCzastki(o.sim().Gaz1);
    o.okno().WyswietlTlok();
    o.Odmaluj();
  }
  state.counters["krok_us"] = benchmark::Counter(
      std::chrono::duration<double, std::micro>(krok).count(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TykniecieDuzegoGazu)->Apply(Liczebnosci);

// The same gas of n points run up headless, with no window at all.
struct DuzyGazBezOkna {
  explicit DuzyGazBezOkna(std::int32_t n) {
    kinemol::Main(sim);
    sim.ZaladujPrezentacje(kinemol::bench::DuzyGaz(kolekcja, n, 1));
    for (int k = 0; k < kinemol::bench::kKrokiRozbiegu; ++k) sim.KrokSymulacji();
  }
  kinemol::bench::SilentSink cisza;
  kinemol::KolekcjaPrezentacji kolekcja;
  Symulacja sim{cisza};
};

// The same gas stepped headless, in this program: what the window's step is compared with.
void BM_KrokDuzegoGazuBezOkna(benchmark::State& state) {
  DuzyGazBezOkna g(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) g.sim.KrokSymulacji();
}
BENCHMARK(BM_KrokDuzegoGazuBezOkna)->Apply(Liczebnosci);

// The step right after Qt has drawn (a fill of a small image, as a repaint may do): Qt draws with
// AVX where the processor has it, and a step that followed its drawing used to take half as long
// again as the step headless.
void BM_KrokPoRysowaniuQt(benchmark::State& state) {
  DuzyGazBezOkna g(static_cast<std::int32_t>(state.range(0)));
  QImage obraz(64, 64, QImage::Format_RGB32);
  for (auto _ : state) {
    obraz.fill(Qt::white);
    g.sim.KrokSymulacji();
  }
}
BENCHMARK(BM_KrokPoRysowaniuQt)->Apply(Liczebnosci);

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
