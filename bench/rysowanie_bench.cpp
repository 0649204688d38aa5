// The main window's tick without a window system: the step, the drawing into the picture and the
// record of what changed, for each built-in presentation; and the drawing alone for large gases.
#include <benchmark/benchmark.h>

#include "control/program.h"
#include "duzy_gaz.h"
#include "sysinfo/rejestr.h"

namespace {

class BezOkna {
 public:
  BezOkna() : program_(rejestr_, pliki_, uruchamiacz_) {
    program_.Uruchom();
    okno().Form_Resize(443, 293, 1);
  }
  kinemol::Symulacja& sim() { return program_.Sim(); }
  kinemol::frmAnimacja& okno() { return program_.OknoGlowne(); }

 private:
  class BezUruchamiania : public kinemol::Uruchamiacz {
   public:
    bool Uruchom(const std::string&) override { return false; }
  };
  kinemol::BrakRejestru rejestr_;
  kinemol::PlikiLokalne pliki_;
  BezUruchamiania uruchamiacz_;
  kinemol::Program program_;
};

void BM_TykniecieBezOkna(benchmark::State& state) {
  BezOkna p;
  p.okno().mnuPrezentacja_Click(static_cast<int>(state.range(0)));
  std::int64_t ticks = 0;
  for (auto _ : state) {
    p.okno().Timer1_Timer();
    benchmark::DoNotOptimize(p.okno().Powierzchnia().PobierzZmiany().data());
    if (++ticks % 2000 == 0) {
      state.PauseTiming();
      p.sim().UstawPrezentacje(*p.sim().BiezacaPrezentacja());
      state.ResumeTiming();
    }
  }
  state.SetLabel(p.sim().BiezacaPrezentacja()->NazwaDoMenu());
}
BENCHMARK(BM_TykniecieBezOkna)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// Drawing a gas of n points that the step has just moved, and the record of the changes.
void BM_RysowanieDuzegoGazu(benchmark::State& state) {
  BezOkna p;
  kinemol::KolekcjaPrezentacji kolekcja;
  p.sim().ZaladujPrezentacje(
      kinemol::bench::DuzyGaz(kolekcja, static_cast<std::int32_t>(state.range(0)), 1));
  for (int k = 0; k < kinemol::bench::kKrokiRozbiegu; ++k) p.okno().Timer1_Timer();
  for (auto _ : state) {
    state.PauseTiming();
    p.sim().KrokSymulacji();
    state.ResumeTiming();
    p.okno().WyswietlCzastki(p.sim().Gaz1);
    p.okno().WyswietlTlok();
    benchmark::DoNotOptimize(p.okno().Powierzchnia().PobierzZmiany().data());
  }
}
BENCHMARK(BM_RysowanieDuzegoGazu)
    ->ArgName("n")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(32767)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
