#pragma once

#include <array>
#include <span>

namespace kinemol {

class Punkt;
class Wektor;

// A straight line y = (mY / mX) · x + C, running along the direction (mX, mY) and crossing the
// Y axis at C. A vertical line (mX = 0) holds its X position in C. The direction is stored as
// given; the lines built from points or a vector get a unit one. Stored in single precision,
// computed in double; a result outside the single-precision range is an OverflowError and the
// line keeps its fields.
class Prosta {
 public:
  // A new line has all three fields 0.
  Prosta() = default;

  float mX() const { return mkierX_; }
  float mY() const { return mkierY_; }
  float C() const { return mC_; }
  void setC(float v) { mC_ = v; }

  void Ustaw(float KierX, float KierY, float C) {
    mkierX_ = KierX;
    mkierY_ = KierY;
    mC_ = C;
  }
  // Shifts the line vertically.
  void Move(float PrzesuniecieY);

  // The line through both points, directed from vPkt1 towards vPkt2; all zero when they
  // coincide.
  void zPktow(const Punkt& vPkt2, const Punkt& vPkt1);
  // The line along the vector crossing the Y axis at PunktPrzecieciaY; all zero for the zero
  // vector.
  void zWektora(const Wektor& vWektor, float PunktPrzecieciaY);

  // y at x = X; UndefinedResultError for a vertical line.
  float Y(float X) const;
  // x at y = Y: C for a vertical line (its X position) and for a horizontal one.
  float X(float Y) const;
  // Signed distance from the origin, C · mX for a unit direction; for a vertical line its X
  // position C.
  float OdlegloscOd0() const;

  // {mX, mY, C}.
  std::array<float, 3> doTabeli() const;
  // mX, mY := elements 0, 1; C := element 2 when the table has one, else 0.
  // std::invalid_argument for fewer than two numbers, OverflowError for one that is not
  // finite; either way the line keeps its fields.
  void zTabeli(std::span<const float> vTabela);

  // The three fields to the diagnostic trace.
  void printuj() const;

 private:
  bool czyPionowa() const { return mkierX_ == 0 && mkierY_ != 0; }

  float mkierX_ = 0;
  float mkierY_ = 0;
  float mC_ = 0;
};

}  // namespace kinemol
