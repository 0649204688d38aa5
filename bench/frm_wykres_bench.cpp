// One refresh of the statistics window over 1000 particles (the window refreshes once a second):
// the statistic, the histogram, the theory and the texts, and then the desktop window showing
// them (the chart's data, the labels and the text box).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <random>

#include "silent_sink.h"
#include "sysinfo/rejestr.h"
#include "ui/aplikacja.h"

namespace {

void OdswiezenieOkna(benchmark::State& state, const char* wielkosc) {
  constexpr int kCzastek = 1000;
  kinemol::bench::SilentSink cisza;
  kinemol::PlikiLokalne pliki;
  kinemol::ui::QtUruchamiacz uruchamiacz;
  kinemol::ui::Aplikacja aplikacja(kinemol::RejestrSystemu(), pliki, uruchamiacz, cisza);
  aplikacja.Uruchom();
  kinemol::Symulacja& sim = aplikacja.program().Sim();
  std::mt19937 los(7);
  std::uniform_real_distribution<float> polozenie(0, 1000), predkosc(-10, 10);
  sim.UstawLiczbeCzastek(kCzastek);
  for (std::size_t i = 1; i <= kCzastek; ++i) {
    sim.PolozenieX[i] = polozenie(los);
    sim.PolozenieY[i] = polozenie(los);
    sim.PredkoscX[i] = predkosc(los);
    sim.PredkoscY[i] = predkosc(los);
  }
  sim.Gaz1.Ustaw(1, 0, 1, kCzastek, 1, true);
  kinemol::frmWykres& okno = aplikacja.program().OknoStatystyk();
  okno.Pokaz();
  aplikacja.PokazStan();
  for (auto _ : state) {
    okno.Aktualizacja(sim.Gaz1, wielkosc);
    aplikacja.PokazStan();
    QApplication::processEvents();  // lets the chart lay its bars out
  }
}

}  // namespace

BENCHMARK_CAPTURE(OdswiezenieOkna, predkosc, "V")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OdswiezenieOkna, predkosc_x, "Vx")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OdswiezenieOkna, polozenie_y, "Y")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
