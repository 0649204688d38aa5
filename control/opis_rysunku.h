#pragma once

#include <cstdint>
#include <string>

#include "engine/symulacja.h"

// The main window's drawing told in words, for a screen reader: what it shows, and what is
// announced when a command changes that.

namespace kinemol {

// The drawing's accessible name and description: the presentation, each gas shown with its
// particles, the movable piston's height, and whether the animation runs.
struct OpisRysunku {
  std::string nazwa;
  std::string opis;
  bool operator==(const OpisRysunku&) const = default;
};

OpisRysunku OpisRysunkuSymulacji(const Symulacja& s, bool biegnie);

// "cząstka", "cząstki" or "cząstek", as Polish counts n particles.
std::string Czastek(std::int32_t n);

// What is announced after a command: the presentation set up (when ustawiono), then the run
// state where it changed; empty when neither.
std::string Ogloszenie(const std::string& prezentacja, bool ustawiono, bool zmianaBiegu,
                       bool biegnie);

}  // namespace kinemol
