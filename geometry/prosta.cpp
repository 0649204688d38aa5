/*
 * Builds lines from points, vectors or tables and evaluates them, with a separate path wherever a
 * zero X component would mean dividing by zero. New fields are computed before Ustaw is called, so
 * a failed conversion leaves the line as it was. The evaluating methods read C as the Y crossing
 * or, for a vertical line, as the X position.
 */
#include "geometry/prosta.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/rounding.h"
#include "geometry/diagnostic_trace.h"
#include "geometry/punkt.h"
#include "geometry/undefined_result_error.h"
#include "geometry/wektor.h"

namespace kinemol {

void Prosta::Move(float PrzesuniecieY) { mC_ = toSingle(static_cast<double>(mC_) + PrzesuniecieY); }

// The end point comes first in the parameter list and the start point second.
void Prosta::zPktow(const Punkt& vPkt2, const Punkt& vPkt1) {
  const Punkt& a = vPkt1;
  const Punkt& b = vPkt2;
  const double dx = toSingle(static_cast<double>(b.X()) - a.X());
  const double dy = toSingle(static_cast<double>(b.Y()) - a.Y());
  const double l = std::sqrt(dx * dx + dy * dy);
  if (l == 0) {
    Ustaw(0, 0, 0);
  } else if (dx != 0) {
    // From (1, 3) to (3, 7) dx is 2 and dy is 4, so C = 3 - 4 · 1 / 2 = 1.
    Ustaw(toSingle(dx / l), toSingle(dy / l), toSingle(a.Y() - dy * a.X() / dx));
  } else {
    Ustaw(0, 1, a.X());
  }
}

void Prosta::zWektora(const Wektor& vWektor, float PunktPrzecieciaY) {
  const double x = vWektor.X();
  const double y = vWektor.Y();
  const double l = std::sqrt(x * x + y * y);
  if (l == 0) {
    Ustaw(0, 0, 0);
  } else {
    Ustaw(toSingle(x / l), toSingle(y / l), PunktPrzecieciaY);
  }
}

float Prosta::Y(float X) const {
  // Only the X component is tested, so the all-zero line fails here too.
  if (mkierX_ == 0) {
    throw UndefinedResultError(Kod::kYProstejPionowej, {"Prosta.Y"});
  }
  return toSingle(static_cast<double>(mkierY_) * X / mkierX_ + mC_);
}

float Prosta::X(float Y) const {
  // A horizontal line answers with C; a vertical one holds its X position in C, which the
  // general formula would lose (it gives 0 there).
  if (mkierY_ == 0 || czyPionowa()) return mC_;
  // With direction (0.6, 0.8) and C = 1, Y = 5 gives 4 · 0.6 / 0.8 = 3.
  return toSingle((static_cast<double>(Y) - mC_) * mkierX_ / mkierY_);
}

float Prosta::OdlegloscOd0() const {
  // The product below would be 0 for a vertical line.
  if (czyPionowa()) return mC_;
  return toSingle(static_cast<double>(mC_) * mkierX_);
}

std::array<float, 3> Prosta::doTabeli() const { return {mkierX_, mkierY_, mC_}; }

void Prosta::zTabeli(std::span<const float> vTabela) {
  if (vTabela.size() < 2) {
    throw InvalidArgumentError(Kod::kZaMaloLiczbWTabeliProstej,
                               {"Prosta.zTabeli", std::to_string(vTabela.size())});
  }
  // The direction is not normalised: {3, 4, 5} makes OdlegloscOd0 return 15, where (0.6, 0.8)
  // gives 3.
  Ustaw(toSingle(vTabela[0]), toSingle(vTabela[1]), vTabela.size() > 2 ? toSingle(vTabela[2]) : 0);
}

void Prosta::printuj() const {
  traceLine("mkierX = ", mkierX_);
  traceLine("mkierY = ", mkierY_);
  traceLine("mC = ", mC_);
}

}  // namespace kinemol
