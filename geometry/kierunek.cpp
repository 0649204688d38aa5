/*
 * Builds a direction from other geometry or from angles and reads angles and slope back from it.
 * The conversions from a vector, point or table meet in zSkladowych, which divides by the length,
 * while zProstej copies and the angle methods use sine and cosine. Methods that compute both
 * components hold the new X in a local until the new Y has passed toSingle.
 */
#include "geometry/kierunek.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/rounding.h"
#include "geometry/diagnostic_trace.h"
#include "geometry/kat_nachylenia.h"
#include "geometry/prosta.h"
#include "geometry/punkt.h"
#include "geometry/undefined_result_error.h"
#include "geometry/wektor.h"

namespace kinemol {

void Kierunek::zWektora(const Wektor& vWektor) { zSkladowych(vWektor.X(), vWektor.Y()); }

void Kierunek::zPunktu(const Punkt& Pkt, MessageSink& komunikaty) {
  zSkladowych(Pkt.X(), Pkt.Y());
  // The zero direction is already stored when the message goes out.
  if (CzyZero()) komunikaty.show({Kod::kNieprawidloweDane, {}});
}

void Kierunek::zProstej(const Prosta& vProsta) {
  mX_ = vProsta.mX();
  mY_ = vProsta.mY();
}

void Kierunek::zTabeliWekt(std::span<const float> vTabela) {
  if (vTabela.size() < 2) {
    throw InvalidArgumentError(Kod::kZaMaloLiczbWTabeli,
                               {"Kierunek.zTabeliWekt", "2", std::to_string(vTabela.size())});
  }
  zSkladowych(toSingle(vTabela[0]), toSingle(vTabela[1]));
}

// Angle 0 gives (0, -1) and pi/2 gives (1, 0).
void Kierunek::zRad(float alfa) {
  const float x = toSingle(std::sin(static_cast<double>(alfa)));
  mY_ = toSingle(-std::cos(static_cast<double>(alfa)));
  mX_ = x;
}

void Kierunek::zSumyRad(float katRad1, float katRad2) {
  // The sum is rounded to single precision before the sine and cosine are taken.
  const double a = toSingle(static_cast<double>(katRad1) + katRad2);
  const float x = toSingle(std::cos(a));
  mY_ = toSingle(std::sin(a));
  mX_ = x;
}

void Kierunek::Obr90stLewoMe() {
  const float x = mX_;
  mX_ = -mY_;
  mY_ = x;
}

void Kierunek::PlusKat(float Kat) {
  const double c = std::cos(static_cast<double>(Kat));
  const double s = std::sin(static_cast<double>(Kat));
  // Both formulas need the old mX_, so the new one waits in x until mY_ is done.
  const float x = toSingle(mX_ * c - mY_ * s);
  mY_ = toSingle(mX_ * s + mY_ * c);
  mX_ = x;
}

float Kierunek::rad() const {
  // The quotient loses the quadrant: (0.6, 0.8) and (-0.6, -0.8) give the same angle.
  if (mX_ != 0) return toSingle(std::atan(static_cast<double>(mY_) / mX_));
  return toSingle((1.0 - mY_ / 2.0) * detail::kPi);
}

float Kierunek::st() const { return toSingle(static_cast<double>(rad()) * 180.0 / detail::kPi); }

float Kierunek::WspKier() const {
  if (mX_ == 0) {
    throw UndefinedResultError(Kod::kNachylenieKierunkuPionowego, {"Kierunek.WspKier"});
  }
  return toSingle(static_cast<double>(mY_) / mX_);
}

std::array<float, 2> Kierunek::doTabeli() const { return {mX_, mY_}; }

void Kierunek::printuj() const {
  const float katSt = st();
  const float katRad = rad();
  const double x = mX_;
  const double y = mY_;
  traceLine("cosfi, czyli mX ", mX_);
  traceLine("sinf, czyli mY = ", mY_);
  traceLine("kat w stopniach = ", katSt);
  traceLine("kat w radianach = ", katRad);
  traceLine("Długość kwadrat= ", x * x + y * y);
}

}  // namespace kinemol
