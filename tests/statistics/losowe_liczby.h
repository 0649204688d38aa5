#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "statistics/zapis_dziesietny.h"

#if defined(__cpp_lib_to_chars)
#include <charconv>
#endif

namespace kinemol::testing {

// A double of any bit pattern that is a finite number other than 0: every magnitude equally
// often, the subnormal ones included.
inline double LosowaLiczba(std::mt19937_64& los) {
  for (;;) {
    const std::uint64_t bity = los();
    double x = 0;
    std::memcpy(&x, &bity, sizeof x);
    if (std::isfinite(x) && x != 0) return x;
  }
}

// A number of up to 17 random digits, often runs of 9s or 0s, of either sign, at any decimal
// exponent: the numbers a cut meets most (figures of a few digits, values just below a power of
// ten).
inline double LosowaDziesietna(std::mt19937_64& los) {
  for (;;) {
    std::string cyfry;
    const auto dlugosc = 1 + los() % 17;
    const char powtarzana = los() % 2 == 0 ? '9' : '0';
    for (std::uint64_t i = 0; i < dlugosc; ++i) {
      cyfry += los() % 3 == 0 ? static_cast<char>('0' + los() % 10) : powtarzana;
    }
    cyfry[0] = static_cast<char>('1' + los() % 9);
    cyfry.erase(cyfry.find_last_not_of('0') + 1);
    const double x = ZZapisu({cyfry, static_cast<std::int32_t>(los() % 640) - 330});
    if (std::isfinite(x) && x != 0) return los() % 2 == 0 ? -x : x;
  }
}

#if defined(__cpp_lib_to_chars)

// |x| as the standard library writes it (where it can: not in the browser edition's): its
// shortest form, or with `cyfr` significant digits.
template <typename T>
ZapisDziesietny ZapisZToChars(T x, std::int32_t cyfr = 0) {
  std::string bufor(static_cast<std::size_t>(cyfr) + 40, '\0');
  char* const poczatek = bufor.data();
  char* const koniec = poczatek + bufor.size();
  const T ax = x < 0 ? -x : x;
  const auto wynik =
      cyfr == 0 ? std::to_chars(poczatek, koniec, ax, std::chars_format::scientific)
                : std::to_chars(poczatek, koniec, ax, std::chars_format::scientific, cyfr - 1);
  const std::string tekst(poczatek, wynik.ptr);
  const std::size_t e = tekst.find('e');
  ZapisDziesietny z{{}, std::stoi(tekst.substr(e + 1))};
  for (const char c : tekst.substr(0, e)) {
    if (c != '.') z.cyfry += c;
  }
  z.cyfry.erase(z.cyfry.find_last_not_of('0') + 1);
  return z;
}

#endif  // __cpp_lib_to_chars

}  // namespace kinemol::testing
