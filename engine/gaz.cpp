/*
 * Keeps one gas's data consistent: Ustaw replaces all of it at once, while the setters take one
 * field each and refuse or adjust bad values.
 */
#include "engine/gaz.h"

#include <cmath>

#include "common/rounding.h"

namespace kinemol {

void Gaz::Ustaw(float vMasa, std::int32_t vKolor, std::int32_t vNumPocz, std::int32_t vNumKonc,
                float vR, const bool& vCzyWyswietl) {
  // Both conversions come before the first store, so an overflow leaves the gas unchanged.
  const std::int16_t pocz = toInt16(vNumPocz);
  const std::int16_t konc = toInt16(vNumKonc);
  masa_ = vMasa;
  kolor_ = vKolor;
  numPocz_ = pocz;
  numKonc_ = konc;
  r_ = vR;
  czyWyswietl_ = vCzyWyswietl;
}

std::int16_t Gaz::Ilosc() const {
  // A new gas, 0 to 0, counts 1; 0 to 32767 gives 32768 and overflows.
  return toInt16(static_cast<std::int64_t>(numKonc_) - numPocz_ + 1);
}

void Gaz::setR(float v) { r_ = std::fabs(v); }

void Gaz::setMasa(float v) { masa_ = std::fabs(v); }

void Gaz::setNumKonc(std::int16_t v) {
  if (v > kLimitCzastek) {
    komunikaty_->show({Kod::kZaDuzoCzastek, {}});
    return;
  }
  numKonc_ = v > numPocz_ ? v : numPocz_;
}

void Gaz::setNumPocz(std::int16_t v) {
  if (v > kLimitCzastek || v < 0) {
    komunikaty_->show({Kod::kNieprawidloweDaneLimitu, {}});
    return;
  }
  // numKonc_ is not moved along, so set the start before the end.
  numPocz_ = v;
}

float WspolczynnikZderzenia(float m1, float m2) {
  // Written as a negation so that NaN masses also give 0.
  if (!(m1 > 0 && m2 > 0)) return 0;
  const double a = m1;
  const double b = m2;
  return toSingle(2 * a * b / (a + b));
}

}  // namespace kinemol
