#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/gaz.h"

namespace kinemol {

class Symulacja;

// One particle array, indexed by particle number from 1 (element 0 belongs to no particle). Its
// values are read and written freely; its size changes only with Symulacja::UstawLiczbeCzastek,
// which sizes all four arrays and IloscCzastek together, so they never disagree.
class TablicaCzastek {
 public:
  using value_type = float;
  using iterator = std::vector<float>::iterator;
  using const_iterator = std::vector<float>::const_iterator;

  float& operator[](std::size_t i) { return v_[i]; }
  const float& operator[](std::size_t i) const { return v_[i]; }
  float* data() { return v_.data(); }
  const float* data() const { return v_.data(); }
  std::size_t size() const { return v_.size(); }
  iterator begin() { return v_.begin(); }
  iterator end() { return v_.end(); }
  const_iterator begin() const { return v_.begin(); }
  const_iterator end() const { return v_.end(); }

  friend bool operator==(const TablicaCzastek&, const TablicaCzastek&) = default;

 private:
  friend class Symulacja;
  explicit TablicaCzastek(std::size_t rozmiar) : v_(rozmiar) {}

  std::vector<float> v_;
};

// The particle numbers of a gas that exist in the arrays: its range cut to 1..IloscCzastek.
// Empty (pierwsza > ostatnia) for the one-gas placeholder 0..0. Every loop over a gas runs
// over this, so no range set by hand can index outside the arrays.
struct ZakresGazu {
  std::int32_t pierwsza;
  std::int32_t ostatnia;
};

// The four particle arrays of a simulation, read-only, for a reader such as the statistics that
// needs nothing else of it. Valid for the simulation's lifetime, across set-ups.
struct TabliceCzastek {
  const TablicaCzastek* PolozenieX;
  const TablicaCzastek* PolozenieY;
  const TablicaCzastek* PredkoscX;
  const TablicaCzastek* PredkoscY;

  ZakresGazu Zakres(const Gaz& gaz) const {
    const auto ostatnia = static_cast<std::int32_t>(PolozenieX->size()) - 1;
    return {std::max<std::int32_t>(gaz.NumPocz(), 1),
            std::min<std::int32_t>(gaz.NumKonc(), ostatnia)};
  }
};

}  // namespace kinemol
