// The number texts of the statistics window and the significant-digit cut over arbitrary
// doubles.
//
// Input: a double (8 bytes), a number of digits (DaneFuzz::Liczba) and a byte whose lowest bit
// picks the decimal separator (',' or '.'); repeated while bytes remain.
//
// Properties: a number that is not finite and fewer than one digit are refused with
// std::invalid_argument, nothing else fails but an overflowing cut; TekstLiczby reads back as the
// number rounded to 15 significant digits, in the stated form; the cut keeps at most n
// significant digits, cuts towards minus infinity by less than one unit of the digit before the
// last it keeps, and gives back a number that has no more than n digits unchanged.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "common/rounding.h"
#include "fuzz/dane_fuzz.h"
#include "statistics/formatowanie.h"

namespace kinemol::fuzz {
namespace {

// Smallest magnitude from which a cut of up to 15 digits has a normal unit p: below it p is
// subnormal and not a power of ten at all.
constexpr double kNormalnaJednostka = 1e-290;

std::string Wykladniczo15(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", x);
  return buf;
}

// The significant digits of a number text: leading and trailing zeros dropped.
std::string CyfryZnaczace(const std::string& tekst) {
  std::string cyfry;
  for (char c : tekst) {
    if (c == 'E') break;
    if (c >= '0' && c <= '9') cyfry += c;
  }
  const auto pierwsza = cyfry.find_first_not_of('0');
  if (pierwsza == std::string::npos) return {};
  cyfry.erase(0, pierwsza);
  cyfry.erase(cyfry.find_last_not_of('0') + 1);
  return cyfry;
}

void SprawdzTekst(double x, char separator) {
  std::string t;
  const bool udane = Udane<std::invalid_argument>([&] { t = TekstLiczby(x, separator); });
  KINEMOL_WYMAGAJ(udane == std::isfinite(x), "TekstLiczby refused a finite number or took another");
  if (!udane) return;

  // Form: -?digits(sep digits)?(E[+-]dd+)?, no trailing zeros after the separator.
  std::size_t i = t[0] == '-' ? 1 : 0;
  KINEMOL_WYMAGAJ((t[0] == '-') == (x < 0), "the minus sign of " + t);
  const std::size_t poczatekCyfr = i;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
  KINEMOL_WYMAGAJ(i > poczatekCyfr, "no whole digits in " + t);
  KINEMOL_WYMAGAJ(t[poczatekCyfr] != '0' || i == poczatekCyfr + 1, "a leading zero in " + t);
  if (i < t.size() && t[i] == separator) {
    const std::size_t ulamek = ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    KINEMOL_WYMAGAJ(i > ulamek && t[i - 1] != '0', "an empty or zero-ended fraction in " + t);
  }
  const bool wykladnik = i < t.size();
  if (wykladnik) {
    KINEMOL_WYMAGAJ(t.size() - i >= 4 && t[i] == 'E' && (t[i + 1] == '+' || t[i + 1] == '-'),
                    "a malformed exponent in " + t);
    for (std::size_t k = i + 2; k < t.size(); ++k) {
      KINEMOL_WYMAGAJ(std::isdigit(static_cast<unsigned char>(t[k])), "stray text in " + t);
    }
  }
  KINEMOL_WYMAGAJ(CyfryZnaczace(t).size() <= 15, "more than 15 significant digits in " + t);

  // Read back as the number rounded to 15 significant digits.
  std::string c = t;
  for (char& z : c) {
    if (z == separator) z = '.';
  }
  const double wstecz = std::strtod(c.c_str(), nullptr);
  const double oczekiwana = std::strtod(Wykladniczo15(x).c_str(), nullptr);
  KINEMOL_WYMAGAJ(wstecz == oczekiwana, t + " does not read back as " + Wykladniczo15(x));
  const double m = std::fabs(oczekiwana);
  KINEMOL_WYMAGAJ(wykladnik == (m != 0 && (m < 1e-4 || m >= 1e15)),
                  "exponent form chosen wrongly for " + t);
}

void SprawdzObciecie(double x, std::int32_t n) {
  double r = 0;
  const bool udane =
      Udane<std::invalid_argument, OverflowError>([&] { r = ObetnijDoCyfrZnaczacych(x, n); });
  const bool dozwolone = std::isfinite(x) && n >= 1;
  if (!dozwolone) {
    KINEMOL_WYMAGAJ(!udane, "a cut of a number that is not finite, or to no digits, succeeded");
    return;
  }
  if (!udane) {
    // Only a result beyond the double range may fail: a cut of a number near it.
    KINEMOL_WYMAGAJ(std::fabs(x) > 1e307, "a cut of an ordinary number failed");
    return;
  }
  KINEMOL_WYMAGAJ(std::isfinite(r), "a cut is not finite");
  const double ax = std::fabs(x);
  if (x == 0 || (ax < std::pow(10.0, n) && ax < 2147483647.0 && x == std::floor(x))) {
    KINEMOL_WYMAGAJ(r == x, "a whole number below 10^n was cut");
    return;
  }
  if (ax < kNormalnaJednostka || n > 15) return;

  const std::string tekst = TekstLiczby(r, ',');
  KINEMOL_WYMAGAJ(
      CyfryZnaczace(tekst).size() <= static_cast<std::size_t>(n),
      "the cut of " + Wykladniczo15(x) + " to " + std::to_string(n) + " digits is " + tekst);
  // Towards minus infinity, by less than one unit of the last digit kept (one digit more may go
  // where the single-precision logarithm rounds up to the next power of ten).
  const double jednostka = std::pow(10.0, std::floor(std::log10(ax)) - n + 2);
  const double luz = 4 * (ax - std::nextafter(ax, 0.0));
  KINEMOL_WYMAGAJ(r <= x + luz, "the cut of " + Wykladniczo15(x) + " went up to " + tekst);
  KINEMOL_WYMAGAJ(x - r < jednostka + luz, "the cut of " + Wykladniczo15(x) + " lost too much");

  // A number that is the double of a decimal of no more than n digits keeps them, wherever the
  // unit of its last digit is an exact power of ten in double (10^-22 to 10^22; beyond, x / p is
  // as inexact as the digits), and unless the single-precision logarithm rounds up to the next
  // power of ten, which drops one digit more.
  const double wykladnik = std::floor(std::log10(ax));
  const float lg = static_cast<float>(std::log(ax) / std::log(10.0));
  if (std::floor(lg) != wykladnik) return;
  if (std::fabs(wykladnik - n + 1) > 22) return;
  const std::string wlasny = TekstLiczby(x, ',');
  std::string kropka = wlasny;
  for (char& z : kropka) {
    if (z == ',') z = '.';
  }
  if (CyfryZnaczace(wlasny).size() <= static_cast<std::size_t>(n) &&
      std::strtod(kropka.c_str(), nullptr) == x) {
    KINEMOL_WYMAGAJ(tekst == wlasny, "the cut of " + wlasny + " to " + std::to_string(n) +
                                         " digits changed it to " + tekst);
  }
}

}  // namespace
}  // namespace kinemol::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kinemol::fuzz::DaneFuzz d(data, size);
  do {
    const double x = d.Double();
    const std::int32_t n = d.Liczba();
    const char separator = d.Flaga() ? '.' : ',';
    kinemol::fuzz::SprawdzTekst(x, separator);
    kinemol::fuzz::SprawdzObciecie(x, n);
  } while (!d.Koniec());
  return 0;
}
