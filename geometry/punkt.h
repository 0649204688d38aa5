#pragma once

#include <array>
#include <span>

#include "common/messages.h"

namespace kinemol {

class Prosta;

// A point of the plane. Coordinates are stored in single precision and computed in double; a
// result outside the single-precision range is an OverflowError and the point stays put.
class Punkt {
 public:
  // A new point is (0, 0).
  Punkt() = default;

  float X() const { return x_; }
  float Y() const { return y_; }

  void Ustaw(float X, float Y) {
    x_ = X;
    y_ = Y;
  }
  // Moves the point by (dx, dy).
  void ruch(float dx, float dy);

  // Distance from the origin.
  float R() const;
  // Inclination of the line from the origin through the point, as Wektor.KatRad and KatSt;
  // UndefinedResultError for (0, 0).
  float KatRad() const;
  float KatSt() const;

  // Not implemented: reports "nie zaimplementowano" and changes nothing.
  void RzutNaProsta(const Prosta& vProsta, MessageSink& komunikaty) const;

  // {X, Y}.
  std::array<float, 2> doTabeli() const;
  // X := element 0, Y := element 1. std::invalid_argument for fewer than two numbers,
  // OverflowError for one that is not finite; either way the point stays put.
  void zTabeli(std::span<const float> vTabela);

  // Coordinates and both angles to the diagnostic trace; fails for (0, 0) in every build.
  void printuj() const;

 private:
  float x_ = 0;
  float y_ = 0;
};

}  // namespace kinemol
