// The vector work of one particle collision, and a few other geometry operations.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

#include "geometry/kierunek.h"
#include "geometry/macierz.h"
#include "geometry/wektor.h"

namespace {

using kinemol::Kierunek;
using kinemol::Macierz;
using kinemol::Wektor;

// The generator starts from the same seed at every call, so runs work on identical numbers, and
// two calls with the same n give the same draws scaled to different ranges.
std::vector<float> losowe(std::size_t n, float od, float doo) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> rozklad(od, doo);
  std::vector<float> v(n);
  for (float& x : v) x = rozklad(gen);
  return v;
}

void BM_z2Punktow(benchmark::State& state) {
  const std::vector<float> p = losowe(1024, 0, 1000);
  Kierunek n;
  std::size_t i = 0;
  for (auto _ : state) {
    n.z2Punktow(p[i], p[i + 1], p[i + 2], p[i + 3]);
    benchmark::DoNotOptimize(n);
    // Each pass uses four consecutive numbers. After i = 1020 the sum 1024 masks to 0, so i + 3
    // stays within the 1024 entries; the mask works only while that size is a power of two.
    i = (i + 4) & 1023;
  }
}
BENCHMARK(BM_z2Punktow);

// Both velocities split along the line of centres and across it, the components along it
// exchanged, the velocities rebuilt: what one collision of equal masses does.
void BM_ZderzenieDwochPredkosci(benchmark::State& state) {
  const std::vector<float> p = losowe(1024, 0, 1000);
  const std::vector<float> v = losowe(1024, -10, 10);
  std::size_t i = 0;
  for (auto _ : state) {
    Kierunek n;
    n.z2Punktow(p[i], p[i + 1], p[i + 2], p[i + 3]);
    Kierunek styczna;
    styczna.Przypisz(n);
    styczna.Obr90stLewoMe();
    Wektor v1, v2;
    v1.UstawMe(v[i], v[i + 1]);
    v2.UstawMe(v[i + 2], v[i + 3]);
    Wektor wzdluz1, wzdluz2, wpoprzek1, wpoprzek2;
    // With n = (1, 0), velocities (3, 1) and (-2, 4) become (-2, 1) and (3, 4): the first parts
    // swap, the second stay.
    wzdluz1.zKierunkuiWspolrzednej(n, v2.WspolrzednaRzutu(n));
    wzdluz2.zKierunkuiWspolrzednej(n, v1.WspolrzednaRzutu(n));
    wpoprzek1.zRzutuMe(v1, styczna);
    wpoprzek2.zRzutuMe(v2, styczna);
    // v1 and v2 are overwritten only now, when all four components have been taken from the old
    // velocities.
    v1 = wzdluz1.Plus(wpoprzek1);
    v2 = wzdluz2.Plus(wpoprzek2);
    benchmark::DoNotOptimize(v1);
    benchmark::DoNotOptimize(v2);
    i = (i + 4) & 1023;
  }
}
BENCHMARK(BM_ZderzenieDwochPredkosci);

void BM_MacierzOdwrotna(benchmark::State& state) {
  const std::vector<float> a = losowe(1024, -10, 10);
  std::size_t i = 0;
  for (auto _ : state) {
    // A fresh matrix in each pass keeps one inversion from starting at the previous result.
    Macierz m;
    m.UstawMe(a[i], a[i + 1], a[i + 2], a[i + 3]);
    m.ReverseMe();
    benchmark::DoNotOptimize(m);
    i = (i + 4) & 1023;
  }
}
BENCHMARK(BM_MacierzOdwrotna);

}  // namespace
