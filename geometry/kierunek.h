#pragma once

#include <array>
#include <cmath>
#include <span>

#include "common/messages.h"
#include "common/rounding.h"

namespace kinemol {

class Punkt;
class Prosta;
class Wektor;

// A direction of the plane: a unit vector held as its cosine mX and sine mY, or the zero
// direction (0, 0) where no direction can be formed (callers test it with CzyZero). Stored in
// single precision, computed in double; a result outside the single-precision range is an
// OverflowError and the direction keeps its components.
class Kierunek {
 public:
  // A new direction is the zero direction.
  Kierunek() = default;

  float X() const { return mX_; }
  float Y() const { return mY_; }
  float CosFi() const { return mX_; }
  float SinFi() const { return mY_; }

  // Copies the other direction's components unchanged.
  void Przypisz(const Kierunek& vKierunek) {
    mX_ = vKierunek.mX_;
    mY_ = vKierunek.mY_;
  }
  // Exactly (0, 0), no tolerance.
  bool CzyZero() const { return mX_ == 0 && mY_ == 0; }

  // Unit direction from (X1, Y1) towards (X2, Y2); the zero direction when they coincide.
  void z2Punktow(float X1, float Y1, float X2, float Y2);
  // The vector divided by its length; the zero direction for the zero vector.
  void zWektora(const Wektor& vWektor);
  // Elements 0 and 1 as a vector divided by its length; the zero direction for length 0.
  // std::invalid_argument for fewer than two numbers, OverflowError for a number that is not
  // finite; either way the direction keeps its components.
  void zTabeliWekt(std::span<const float> vTabela);
  // Direction from the origin towards the point; for the origin itself "nieprawidłowe dane"
  // goes to komunikaty and the direction becomes the zero direction.
  void zPunktu(const Punkt& Pkt, MessageSink& komunikaty);
  // The line's own direction components, copied without normalising.
  void zProstej(const Prosta& vProsta);
  // (sin alfa, -cos alfa): the angle is counted from (0, -1), up the screen, towards (1, 0).
  void zRad(float alfa);
  // (cos a, sin a) with a = katRad1 + katRad2 in single precision, counted from (1, 0).
  void zSumyRad(float katRad1, float katRad2);

  // (mX, mY) becomes (-mY, mX).
  void Obr90stLewoMe();
  // Turns the direction by Kat radians.
  void PlusKat(float Kat);

  // arctan(mY / mX) when mX is not 0; else (1 - mY / 2) · pi, so pi/2 for (0, 1), 3pi/2 for
  // (0, -1) and pi for the zero direction.
  float rad() const;
  // rad() in single precision converted to degrees.
  float st() const;
  // Slope mY / mX; UndefinedResultError for a vertical direction (mX = 0).
  float WspKier() const;

  // {mX, mY}.
  std::array<float, 2> doTabeli() const;

  // Components, both angles and the squared length to the diagnostic trace.
  void printuj() const;

 private:
  // Stores (dx, dy) / |(dx, dy)|, or the zero direction when the length is 0.
  void zSkladowych(double dx, double dy);

  float mX_ = 0;
  float mY_ = 0;
};

// Inline: the collision search forms a direction for every colliding pair.

inline void Kierunek::zSkladowych(double dx, double dy) {
  const double d = std::sqrt(dx * dx + dy * dy);
  if (d > 0) {
    const float x = toSingle(dx / d);
    mY_ = toSingle(dy / d);
    mX_ = x;
  } else if (d == 0) {
    mX_ = 0;
    mY_ = 0;
  } else {
    toSingle(d);  // not a number: fails without touching the direction
  }
}

inline void Kierunek::z2Punktow(float X1, float Y1, float X2, float Y2) {
  zSkladowych(toSingle(static_cast<double>(X2) - X1), toSingle(static_cast<double>(Y2) - Y1));
}

}  // namespace kinemol
