#pragma once

#include <cstdint>
#include <string>

namespace kinemol {

// A positive number in decimal: the significant digits d1 d2 ... dk (d1 not 0, no trailing
// zeros) and the place of the first one, so that the number is d1.d2...dk · 10^wykladnik.
//
// The conversions below are exact, worked out on whole numbers of any length, and give the
// same digits on every platform: the C++ library of the browser edition has no floating-point
// std::to_chars or std::from_chars, and the C library's printf and strtod depend on the locale
// and, on some platforms, round wrongly.
struct ZapisDziesietny {
  std::string cyfry;
  std::int32_t wykladnik = 0;

  friend bool operator==(const ZapisDziesietny&, const ZapisDziesietny&) = default;
};

// |x| with the fewest digits that read back as x; of several such, the nearest to x (a tie
// goes to the even last digit). std::invalid_argument for x not finite or 0.
ZapisDziesietny NajkrotszyZapis(double x);

// |x| rounded to `cyfr` significant digits, a value exactly halfway going to the even last
// digit; trailing zeros dropped. std::invalid_argument for x not finite or 0, or cyfr < 1.
ZapisDziesietny ZaokraglonyZapis(double x, std::int32_t cyfr);

// The first `cyfr` digits of z, which has more: cut towards zero, or with `odZera` raised by
// one unit of the last digit kept (away from zero); trailing zeros dropped.
// std::invalid_argument for cyfr < 1 or not below the number of digits of z.
ZapisDziesietny ObcietyZapis(const ZapisDziesietny& z, std::int32_t cyfr, bool odZera);

// The double nearest to the number, a value exactly halfway going to the even one: HUGE_VAL
// above the largest double's reach, 0 below half the smallest. std::invalid_argument for
// digits that are not a ZapisDziesietny's (empty, not digits, a leading or trailing 0).
double ZZapisu(const ZapisDziesietny& zapis);

}  // namespace kinemol
