#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "common/errors.h"

namespace kinemol {

// An integer or single-precision result that does not fit its target type.
class OverflowError : public Coded<std::overflow_error> {
 public:
  using Coded::Coded;
};

namespace detail {
// OverflowError of that code, the value its argument.
[[noreturn]] void throwOverflow(Kod kod, double value);
double nearestHalfEven(double x);
}  // namespace detail

// The nearest whole number, a value exactly halfway going to the even neighbour
// (2.5 gives 2, 3.5 gives 4); OverflowError when the result does not fit T, or for NaN.
template <std::signed_integral T>
T roundToWhole(double x) {
  const double r = detail::nearestHalfEven(x);
  if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
        r <= static_cast<double>(std::numeric_limits<T>::max()))) {
    detail::throwOverflow(Kod::kPrzepelnienieZaokraglenia, x);
  }
  return static_cast<T>(r);
}

inline std::int16_t roundToInt16(double x) { return roundToWhole<std::int16_t>(x); }
inline std::int32_t roundToInt32(double x) { return roundToWhole<std::int32_t>(x); }

// An integer converted to a narrower signed type; OverflowError when it does not fit.
template <std::signed_integral T>
T toChecked(std::int64_t value) {
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
    detail::throwOverflow(Kod::kPrzepelnienieZamiany, static_cast<double>(value));
  }
  return static_cast<T>(value);
}

inline std::int16_t toInt16(std::int64_t value) { return toChecked<std::int16_t>(value); }
inline std::int32_t toInt32(std::int64_t value) { return toChecked<std::int32_t>(value); }

// Whether x lies in the single-precision range (false also for a value that is not a number).
inline bool fitsSingle(double x) { return std::abs(x) <= std::numeric_limits<float>::max(); }

// A value computed in double precision, stored in single precision. OverflowError when it lies
// outside the single-precision range or is not a number at all, so no stored value is ever NaN
// or infinite.
inline float toSingle(double x) {
  if (!fitsSingle(x)) detail::throwOverflow(Kod::kPrzepelnieniePojedynczej, x);
  return static_cast<float>(x);
}

}  // namespace kinemol
