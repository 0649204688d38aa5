#pragma once

#include <cstdint>

#include "engine/symulacja.h"
#include "geometry/kierunek.h"

namespace kinemol {

// The tests' one door to the step's inner procedures and scratch values, which are not part of
// the simulation's interface (Symulacja names this struct its friend).
struct DostepTestowy {
  static void RuchCzastek(Symulacja& s, const Gaz& gaz) { s.RuchCzastek(gaz); }
  static void OdbicieOdTloka(Symulacja& s, std::int16_t i) { s.OdbicieOdTloka(i); }
  static bool CzySieZblizaja(const Symulacja& s, std::int16_t i, std::int16_t j) {
    return s.CzySieZblizaja(i, j);
  }
  static void ZderzenieJednegoGazu(Symulacja& s, std::int16_t i, std::int16_t j,
                                   const Kierunek& n) {
    s.ZderzenieJednegoGazu(i, j, n);
  }
  static void ZderzenieRoznychGazow(Symulacja& s, std::int16_t i, std::int16_t j,
                                    const Kierunek& n) {
    s.ZderzenieRoznychGazow(i, j, n);
  }
  // What RuchCzastek leaves for the piston collisions of the gas it moves.
  static void PrzygotujOdbicieOdTloka(Symulacja& s, float wspZderzeniaTloka,
                                      float masaBiezacegoGazu) {
    s.WspZderzeniaTloka = wspZderzeniaTloka;
    s.MasaBiezacegoGazu = masaBiezacegoGazu;
  }
};

}  // namespace kinemol
