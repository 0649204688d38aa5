#include "statistics/formatowanie.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "common/rounding.h"
#include "statistics/zapis_dziesietny.h"

namespace kinemol {

namespace {

// Whether ax lies below 10^n; the powers of ten that are compared are exact in a double.
bool PonizejPotegiDziesieci(double ax, std::int32_t n) {
  double potega = 1;
  for (std::int32_t k = 0; k < n && !(ax < potega); ++k) potega *= 10;
  return ax < potega;
}

}  // namespace

double ObetnijDoCyfrZnaczacych(double x, std::int32_t n) {
  if (!std::isfinite(x)) {
    throw InvalidArgumentError(Kod::kLiczbaNieskonczona, {"ObetnijDoCyfrZnaczacych"});
  }
  if (n < 1) {
    throw InvalidArgumentError(Kod::kMniejNizJednaCyfraZnaczaca, {"ObetnijDoCyfrZnaczacych"});
  }
  if (x == 0) return 0;
  const double ax = std::fabs(x);
  if (ax < 2147483647.0 && x == std::floor(x) && PonizejPotegiDziesieci(ax, n)) return x;
  // The logarithm is rounded to single precision before the floor on purpose: that is what
  // makes 999.99999 lose a digit, and the figures the window shows depend on it.
  const float lg = static_cast<float>(std::log(ax) / std::log(10.0));
  const std::int64_t ostatnieMiejsce = static_cast<std::int64_t>(std::floor(lg)) - n + 1;

  // The cut is made on the number's own digits, the shortest decimal that reads back as x: 0.3
  // is 3 tenths here, not the double just below them, and no power of ten (inexact from 10^23,
  // subnormal below 10^-308) divides it. At least the first digit stays: where the logarithm
  // places it one too high, a cut to one digit would leave nothing of 9.9999999 (9, not 0).
  const ZapisDziesietny z = NajkrotszyZapis(x);
  const std::int64_t zostaje =
      std::max<std::int64_t>(std::int64_t{z.wykladnik} - ostatnieMiejsce + 1, 1);
  if (zostaje >= static_cast<std::int64_t>(z.cyfry.size())) return x;
  // Towards minus infinity: a negative number, whose dropped digits are never all zeros in its
  // shortest form, moves one unit of its last kept digit away from zero.
  const double r = ZZapisu(ObcietyZapis(z, static_cast<std::int32_t>(zostaje), x < 0));
  if (!std::isfinite(r))
    throw OverflowError(Kod::kPrzepelnienieWyniku, {"ObetnijDoCyfrZnaczacych"});
  return x < 0 ? -r : r;
}

std::string TekstLiczby(double x, char separator) {
  if (!std::isfinite(x)) throw InvalidArgumentError(Kod::kLiczbaNieskonczona, {"TekstLiczby"});
  if (x == 0) return "0";

  // 15 significant digits, correctly rounded and independent of the C locale.
  const ZapisDziesietny z = ZaokraglonyZapis(x, 15);
  const std::string& digits = z.cyfry;
  const int exponent = z.wykladnik;

  std::string out = x < 0 ? "-" : "";
  if (exponent < -4 || exponent >= 15) {
    out += digits[0];
    if (digits.size() > 1) {
      out += separator;
      out.append(digits, 1);
    }
    const int ae = std::abs(exponent);
    out += exponent < 0 ? "E-" : "E+";
    if (ae < 10) out += '0';
    out += std::to_string(ae);
  } else if (exponent >= 0) {
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out += digits;
      out.append(whole - digits.size(), '0');
    } else {
      out.append(digits, 0, whole);
      out += separator;
      out.append(digits, whole);
    }
  } else {
    out += '0';
    out += separator;
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  }
  return out;
}

}  // namespace kinemol
