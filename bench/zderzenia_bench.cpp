// The collision search of a large gas through the grid against the loop over every pair, one
// whole step of that gas, and the floor both are measured against: one streaming pass over the
// four particle arrays. Run in one program so that the ratios compare like with like.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "duzy_gaz.h"
#include "engine/dostep_testowy.h"  // tests/engine
#include "engine/symulacja.h"
#include "engine/zderzenia_parami.h"  // tests/engine
#include "silent_sink.h"
#include "support/stan_zderzen.h"  // tests/

namespace {

using kinemol::bench::kKrokiRozbiegu;

// A large gas after its run-up. For the searches it keeps states from the run-up's last steps,
// each as the step's search meets it (after the flight), and Przywroc puts the next of them
// back: every measured search works on a real state, and no two searches in a row on the same
// one (whose branches the processor would learn). Each size is run up once per program.
class GazPoRozbiegu {
 public:
  explicit GazPoRozbiegu(const benchmark::State& state) : sim_(messages_) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    const auto r = static_cast<std::int32_t>(state.range(1));
    kinemol::Main(sim_);
    sim_.UstawPrezentacje(*kinemol::bench::DuzyGaz(kolekcja_, n, r));
    Rozbieg& rozbieg = Rozbiegi()[{n, r}];
    if (rozbieg.stany.empty()) Rozbiegnij(rozbieg);
    kinemol::testing::PrzywrocStanZderzen(sim_, rozbieg.poRozbiegu);
    stany_ = &rozbieg.stany;
  }

  kinemol::Symulacja& sim() { return sim_; }

  void Przywroc() {
    kinemol::testing::PrzywrocStanZderzen(sim_, (*stany_)[nastepny_]);
    nastepny_ = (nastepny_ + 1) % stany_->size();
  }

 private:
  static constexpr int kStanow = 8;
  struct Rozbieg {
    kinemol::testing::StanZderzen poRozbiegu;          // after the run-up's last whole step
    std::vector<kinemol::testing::StanZderzen> stany;  // before the search of its last steps
  };
  static std::map<std::pair<std::int32_t, std::int32_t>, Rozbieg>& Rozbiegi() {
    static std::map<std::pair<std::int32_t, std::int32_t>, Rozbieg> rozbiegi;
    return rozbiegi;
  }

  void Rozbiegnij(Rozbieg& rozbieg) {
    for (int k = 0; k < kKrokiRozbiegu; ++k) {
      if (k >= kKrokiRozbiegu - kStanow) {
        // The step's own flight, kept aside, then the whole step from where it began.
        const auto przedKrokiem = kinemol::testing::ZapiszStanZderzen(sim_);
        kinemol::DostepTestowy::RuchCzastek(sim_, sim_.Gaz1);
        rozbieg.stany.push_back(kinemol::testing::ZapiszStanZderzen(sim_));
        kinemol::testing::PrzywrocStanZderzen(sim_, przedKrokiem);
      }
      sim_.KrokSymulacji();
    }
    rozbieg.poRozbiegu = kinemol::testing::ZapiszStanZderzen(sim_);
  }

  kinemol::bench::SilentSink messages_;
  kinemol::KolekcjaPrezentacji kolekcja_;
  kinemol::Symulacja sim_;
  const std::vector<kinemol::testing::StanZderzen>* stany_ = nullptr;
  std::size_t nastepny_ = 0;
};

void Rozmiary(benchmark::internal::Benchmark* b) {
  b->ArgNames({"n", "r"})->Unit(benchmark::kMicrosecond);
  for (const auto r : kinemol::bench::kPromienie) {
    for (const auto n : kinemol::bench::kLiczebnosci) b->Args({n, r});
  }
}

// The search within the gas through the grid (the engine's).
void BM_ZderzeniaSiatka(benchmark::State& state) {
  GazPoRozbiegu gaz(state);
  auto& sim = gaz.sim();
  for (auto _ : state) {
    gaz.Przywroc();
    sim.Zderzenia(sim.Gaz1, sim.Gaz1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ZderzeniaSiatka)->Apply(Rozmiary);

// The same search by the loop over every pair.
void BM_ZderzeniaPary(benchmark::State& state) {
  GazPoRozbiegu gaz(state);
  auto& sim = gaz.sim();
  for (auto _ : state) {
    gaz.Przywroc();
    kinemol::testing::ZderzeniaParami(sim, sim.Gaz1, sim.Gaz1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ZderzeniaPary)->Apply(Rozmiary);

// One whole step of the gas: flight, walls, piston and the search.
void BM_KrokDuzegoGazu(benchmark::State& state) {
  GazPoRozbiegu gaz(state);
  for (auto _ : state) {
    gaz.sim().KrokSymulacji();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KrokDuzegoGazu)->Apply(Rozmiary);

// The floor: the free flight alone, one pass that reads the four arrays and writes two.
void BM_PrzebiegPoTablicach(benchmark::State& state) {
  GazPoRozbiegu gaz(state);
  auto& sim = gaz.sim();
  const auto n = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    float* x = sim.PolozenieX.data();
    float* y = sim.PolozenieY.data();
    const float* vx = sim.PredkoscX.data();
    const float* vy = sim.PredkoscY.data();
    for (std::size_t i = 1; i <= n; ++i) {
      x[i] += vx[i];
      y[i] += vy[i];
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PrzebiegPoTablicach)->Apply(Rozmiary);

}  // namespace
