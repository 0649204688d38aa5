/*
 * Moves and measures a point, computing in double and rounding through toSingle. The angles come
 * from the helpers shared with Wektor, which receive the operation's name for their error text.
 */
#include "geometry/punkt.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/rounding.h"
#include "geometry/kat_nachylenia.h"

namespace kinemol {

void Punkt::ruch(float dx, float dy) {
  // The new x waits in a local, so an overflow in y leaves both coordinates unchanged.
  const float x = toSingle(static_cast<double>(x_) + dx);
  y_ = toSingle(static_cast<double>(y_) + dy);
  x_ = x;
}

float Punkt::R() const {
  const double x = x_;
  const double y = y_;
  return toSingle(std::sqrt(x * x + y * y));
}

float Punkt::KatRad() const { return toSingle(detail::KatNachyleniaRad(x_, y_, "Punkt.KatRad")); }

float Punkt::KatSt() const { return toSingle(detail::KatNachyleniaSt(x_, y_, "Punkt.KatSt")); }

void Punkt::RzutNaProsta(const Prosta& /*vProsta*/, MessageSink& komunikaty) const {
  komunikaty.show({Kod::kNieZaimplementowano, {}});
}

std::array<float, 2> Punkt::doTabeli() const { return {x_, y_}; }

void Punkt::zTabeli(std::span<const float> vTabela) {
  if (vTabela.size() < 2) {
    throw InvalidArgumentError(Kod::kZaMaloLiczbWTabeli,
                               {"Punkt.zTabeli", "2", std::to_string(vTabela.size())});
  }
  // Both numbers must convert before x_ changes.
  const float x = toSingle(vTabela[0]);
  y_ = toSingle(vTabela[1]);
  x_ = x;
}

void Punkt::printuj() const {
  // The angles come first, so (0, 0) fails before a line is written.
  const float katRad = KatRad();
  const float katSt = KatSt();
  detail::PrintujZKatami(x_, y_, katRad, katSt);
}

}  // namespace kinemol
