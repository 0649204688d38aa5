#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/symulacja.h"

namespace kinemol::testing {

// The whole state a collision search reads and writes, kept aside so that a search can be run
// again from it (the differential tests, the collision benchmarks).
struct StanZderzen {
  std::vector<float> x, y, vx, vy;
  float sredniaPredkosc;
  std::int32_t liczbaProbek;
  float margines;
};

inline StanZderzen ZapiszStanZderzen(const Symulacja& s) {
  return {{s.PolozenieX.begin(), s.PolozenieX.end()},
          {s.PolozenieY.begin(), s.PolozenieY.end()},
          {s.PredkoscX.begin(), s.PredkoscX.end()},
          {s.PredkoscY.begin(), s.PredkoscY.end()},
          s.SredniaPredkosc,
          s.LiczbaProbekPredkosci,
          s.MarginesKroku};
}

// Into a simulation whose arrays have the saved state's size.
inline void PrzywrocStanZderzen(Symulacja& s, const StanZderzen& stan) {
  std::copy(stan.x.begin(), stan.x.end(), s.PolozenieX.begin());
  std::copy(stan.y.begin(), stan.y.end(), s.PolozenieY.begin());
  std::copy(stan.vx.begin(), stan.vx.end(), s.PredkoscX.begin());
  std::copy(stan.vy.begin(), stan.vy.end(), s.PredkoscY.begin());
  s.SredniaPredkosc = stan.sredniaPredkosc;
  s.LiczbaProbekPredkosci = stan.liczbaProbek;
  s.MarginesKroku = stan.margines;
}

}  // namespace kinemol::testing
