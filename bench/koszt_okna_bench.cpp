// What the running program costs the processor, against a bare window that repaints at the
// animation's 20 Hz: each case runs its windows for a few seconds of the event loop and reports
// the process's processor time per second of it (cpu_na_s). Meant for a real display (for
// instance under Xvfb: scripts/koszt-okien.sh); on the offscreen platform nothing reaches a
// screen and the figures mean less.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <cstdlib>
#include <ctime>

#include "silent_sink.h"
#include "sysinfo/rejestr.h"
#include "ui/aplikacja.h"

namespace {

// Seconds of the event loop each case runs: KOSZT_OKIEN_SEKUNDY, or 4.
int Sekundy() {
  const char* s = std::getenv("KOSZT_OKIEN_SEKUNDY");
  return s != nullptr && std::atoi(s) > 0 ? std::atoi(s) : 4;
}

double CzasProcesora() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs the event loop for Sekundy() seconds and reports the processor time per second.
void Mierz(benchmark::State& state) {
  for (auto _ : state) {
    const double start = CzasProcesora();
    QElapsedTimer zegar;
    zegar.start();
    QEventLoop petla;
    QTimer::singleShot(Sekundy() * 1000, &petla, &QEventLoop::quit);
    petla.exec();
    state.counters["cpu_na_s"] =
        (CzasProcesora() - start) / (static_cast<double>(zegar.elapsed()) / 1000.0);
  }
}

// A window of the main window's size and menu bar whose client area repaints every 50 ms.
class GoleOkno : public QMainWindow {
 public:
  GoleOkno() {
    for (const char* p :
         {"&Start", "&Prezentacje", "Pokaż S&tatystyki", "&Restart", "&Ukryj", "O Kinemol"}) {
      menuBar()->addAction(QString::fromUtf8(p));
    }
    setCentralWidget(new Obszar);
    resize(443, 293 + menuBar()->sizeHint().height());
    connect(&timer_, &QTimer::timeout, centralWidget(), qOverload<>(&QWidget::update));
    timer_.start(50);
    show();
  }

 private:
  class Obszar : public QWidget {
   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter(this).fillRect(rect(), palette().color(QPalette::Window));
    }
  };
  QTimer timer_;
};

void BM_GoleOkno(benchmark::State& state) {
  GoleOkno okno;
  Mierz(state);
}

void Program(benchmark::State& state, bool zeStatystykami) {
  kinemol::bench::SilentSink cisza;
  kinemol::PlikiLokalne pliki;
  kinemol::ui::QtUruchamiacz uruchamiacz;
  kinemol::ui::Aplikacja aplikacja(kinemol::RejestrSystemu(), pliki, uruchamiacz, cisza);
  aplikacja.Uruchom();
  aplikacja.OknoGlowne().Akcja("mnuPrezentacja3")->trigger();  // opens the statistics window
  if (!zeStatystykami) aplikacja.OknoGlowne().Akcja("mnuStat")->trigger();
  Mierz(state);
}

void BM_Program(benchmark::State& state) { Program(state, false); }
void BM_ProgramZeStatystykami(benchmark::State& state) { Program(state, true); }

BENCHMARK(BM_GoleOkno)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Program)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramZeStatystykami)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
