#pragma once

#include <cstdint>
#include <cstring>

#include "engine/symulacja.h"

namespace kinemol::testing {

// A 64-bit FNV-1a fingerprint of everything a step carries to the next: every particle value's
// bits, the piston's position and velocity, the running mean speed, its sample count and the
// margin. Two states with the same fingerprint are, for all practical purposes, bit-identical.
class OdciskStanu {
 public:
  void Dodaj(std::uint32_t slowo) {
    for (int bajt = 0; bajt < 4; ++bajt) {
      hash_ ^= (slowo >> (8 * bajt)) & 0xFFu;
      hash_ *= 0x100000001B3ull;
    }
  }
  // The float's bits through memcpy: the browser build's C++ library has no std::bit_cast.
  void Dodaj(float f) {
    static_assert(sizeof(float) == sizeof(std::uint32_t));
    std::uint32_t slowo;
    std::memcpy(&slowo, &f, sizeof slowo);
    Dodaj(slowo);
  }
  void Dodaj(const TablicaCzastek& tablica) {
    for (float f : tablica) Dodaj(f);
  }
  std::uint64_t Wartosc() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

inline std::uint64_t OdciskSymulacji(const Symulacja& s) {
  OdciskStanu o;
  for (const auto* tablica : {&s.PolozenieX, &s.PolozenieY, &s.PredkoscX, &s.PredkoscY}) {
    o.Dodaj(*tablica);
  }
  o.Dodaj(s.PolozenieTloka);
  o.Dodaj(s.PredkoscTloka);
  o.Dodaj(s.SredniaPredkosc);
  o.Dodaj(static_cast<std::uint32_t>(s.LiczbaProbekPredkosci));
  o.Dodaj(s.MarginesKroku);
  return o.Wartosc();
}

}  // namespace kinemol::testing
