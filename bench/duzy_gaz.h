#pragma once

#include <cstdint>
#include <memory>

#include "engine/symulacja.h"
#include "presentations/kolekcja_prezentacji.h"

namespace kinemol::bench {

// The particle counts and radii the large-gas benchmarks run at: from the built-in
// presentations' sizes up to the largest gas the 16-bit particle numbers allow.
inline constexpr std::int64_t kLiczebnosci[] = {128, 256, 1000, 4000, 10000, 32767};
inline constexpr std::int64_t kPromienie[] = {1, 5};

// One gas of n particles of radius r spread over the whole box under a fixed piston, moving
// like the gas of presentation 3 (8 to 9 across, -2 to 2 up and down) and colliding within
// itself; a record for Symulacja::UstawPrezentacje.
inline std::shared_ptr<UstawieniaPrezentacji> DuzyGaz(KolekcjaPrezentacji& k, std::int32_t n,
                                                      std::int32_t r) {
  return k.Add(n, 0, 10, 990, 110, 990, 8, 9, -2, 2, 1, r,  //
               0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                //
               0, 0, 1, 0, 0, 0, UstawieniaPrezentacji::kRozproszeniaGaz1, "duży gaz", "");
}

// Steps enough for the gas to forget its start (every particle flying the same way) and for the
// running mean speed, and with it the contact distance, to settle: the steady state in which a
// run spends its time. Over the first few hundred steps the gas crosses the box and meets its
// own reflection, and a step costs up to half as much again.
inline constexpr int kKrokiRozbiegu = 400;

}  // namespace kinemol::bench
