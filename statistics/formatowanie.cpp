#include "statistics/formatowanie.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "common/rounding.h"

namespace kinemol {

namespace {

// 10 to a whole power, correctly rounded; 0 or infinity beyond the range of a double. Read back
// from its decimal text rather than taken from std::pow, whose last bit differs between C
// libraries: MinGW-w64's pow(10, -2) is one unit above 0.01, which cut 2.5 to 2.49.
double PotegaDziesieci(double wykladnik) {
  const std::string tekst = "1e" + std::to_string(static_cast<long long>(wykladnik));
  double wynik = 0;
  if (std::from_chars(tekst.data(), tekst.data() + tekst.size(), wynik).ec != std::errc{}) {
    return wykladnik < 0 ? 0.0 : HUGE_VAL;
  }
  return wynik;
}

}  // namespace

double ObetnijDoCyfrZnaczacych(double x, std::int32_t n) {
  if (!std::isfinite(x)) {
    throw std::invalid_argument("ObetnijDoCyfrZnaczacych: liczba nie jest skończona");
  }
  if (n < 1) {
    throw std::invalid_argument("ObetnijDoCyfrZnaczacych: mniej niż jedna cyfra znacząca");
  }
  if (x == 0) return 0;
  const double ax = std::fabs(x);
  if (ax < PotegaDziesieci(n) && ax < 2147483647.0 && x == std::floor(x)) return x;
  // The logarithm is rounded to single precision before the floor on purpose: that is what
  // makes 999.99999 lose a digit, and the figures the window shows depend on it.
  const float lg = static_cast<float>(std::log(ax) / std::log(10.0));
  const double p = PotegaDziesieci(static_cast<double>(std::floor(lg)) - n + 1);
  const double q = x / p;
  // More digits asked for than a double holds (p underflows): nothing to cut.
  if (!(p > 0) || !std::isfinite(q)) return x;
  // x / p carries the rounding of the division: 0.3 / 0.1 gives 2.9999999999999996, whose floor
  // would cut 0.3 to 0.2. A quotient a few units in its last place short of a whole number keeps
  // that number when the cut it gives, rounded once, does not exceed x.
  const double m = std::nearbyint(q);
  if (m > q && m - q <= 4 * std::numeric_limits<double>::epsilon() * std::fabs(q)) {
    const int t = static_cast<int>(std::floor(lg)) - n + 1;
    const double r = t < 0 ? m / PotegaDziesieci(-t) : m * p;
    if (r <= x) return r;
  }
  const double r = p * std::floor(q);
  if (!std::isfinite(r)) throw OverflowError("ObetnijDoCyfrZnaczacych: przepełnienie wyniku");
  return r;
}

std::string TekstLiczby(double x, char separator) {
  if (!std::isfinite(x)) throw std::invalid_argument("TekstLiczby: liczba nie jest skończona");
  if (x == 0) return "0";

  // 15 significant digits, correctly rounded and independent of the C locale.
  char buf[40];
  const auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
  const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  const std::size_t e_pos = text.find('e');
  std::string digits;
  for (const char c : text.substr(0, e_pos)) {
    if (c != '.') digits += c;
  }
  const int exponent = std::atoi(std::string(text.substr(e_pos + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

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
