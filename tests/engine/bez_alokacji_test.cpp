// Once the sizes are known, a step allocates nothing: the collision search keeps its grid from
// one step to the next. Its own program, since it replaces the global operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/symulacja.h"
#include "support/recording_sink.h"

// GCC sees the malloc inside the replaced operator new and the free inside operator delete and
// calls them mismatched; here they are the pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
long alokacje = 0;
bool liczAlokacje = false;
}  // namespace

void* operator new(std::size_t rozmiar) {
  if (liczAlokacje) ++alokacje;
  if (void* p = std::malloc(rozmiar == 0 ? 1 : rozmiar)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace kinemol {
namespace {

class BezAlokacji : public ::testing::TestWithParam<int> {};

TEST_P(BezAlokacji, AStepAfterTheFirstAllocatesNothing) {
  testing::RecordingSink messages;
  Symulacja sim(messages);
  Main(sim);
  sim.UstawPrzyspieszenieTloka(kPrzyspieszenieTloka);
  sim.UstawPrezentacje(*sim.Prezentacje.Item(GetParam()));
  sim.KrokSymulacji();  // sizes the collision search's arrays
  alokacje = 0;
  liczAlokacje = true;
  for (int krok = 0; krok < 200; ++krok) sim.KrokSymulacji();
  liczAlokacje = false;
  EXPECT_EQ(alokacje, 0);
}

INSTANTIATE_TEST_SUITE_P(Presentations, BezAlokacji, ::testing::Range(1, 7));

}  // namespace
}  // namespace kinemol
