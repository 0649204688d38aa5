#include "statistics/formatowanie.h"

#include <gtest/gtest.h>

#include <charconv>  // std::from_chars in the model of the cut
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ios>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "common/rounding.h"
#include "losowe_liczby.h"
#include "statistics/zapis_dziesietny.h"

namespace kinemol {
namespace {

constexpr double kNajmniejszaNormalna = std::numeric_limits<double>::min();

using testing::LosowaDziesietna;
using testing::LosowaLiczba;

TEST(ObetnijDoCyfrZnaczacych, CutsTowardsMinusInfinity) {
  const struct {
    double x;
    std::int32_t n;
    double wynik;
  } przypadki[] = {
      {-0.01234, 3, -0.0124},  // away from zero for a negative number
      {0.00001234, 3, 0.0000123},
      {0.8165, 2, 0.81},
      {1234.5, 3, 1230},
      {999.99999, 3, 990},                     // the single-precision logarithm rounds up to 3
      {999999999574400, 13, 999999999574000},  // and here up to 15
      {0, 3, 0},
      {42, 3, 42},  // whole and short enough: unchanged
      {-7, 2, -7},
      {12345, 3, 12300},  // whole but longer than n digits
      {-12345, 3, -12400},
      {3e9, 3, 3e9},  // whole, beyond 32 bits: cut, which changes nothing
      {2.5, 3, 2.5},
      {0.1 + 0.2, 15, 0.3},
      {0.3, 1, 0.3},  // 0.3 / 0.1 rounds to just below 3, yet the digit 3 is kept
      {0.3, 3, 0.3},
      {-0.3, 1, -0.3},
      {2.3, 2, 2.3},
      {1e-320, 3, 1e-320},  // more digits than the number has: as it is
      {123.456, 400, 123.456},
      // The logarithm places the first digit one too high, yet the digit stays.
      {9.9999999, 1, 9},
      {-9.9999999, 1, -10},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(::testing::Message() << p.x << " to " << p.n << " digits");
    EXPECT_DOUBLE_EQ(ObetnijDoCyfrZnaczacych(p.x, p.n), p.wynik);
  }
}

// The cut never exceeds the number and takes away less than one unit of its last kept digit.
TEST(ObetnijDoCyfrZnaczacych, StaysWithinOneUnitOfTheLastDigit) {
  for (double m = 1.0001; m < 10; m *= 1.173) {
    for (int e = -7; e <= 9; e += 2) {
      for (const double x : {m * std::pow(10.0, e), -m * std::pow(10.0, e)}) {
        for (const std::int32_t n : {1, 2, 3, 6}) {
          const double r = ObetnijDoCyfrZnaczacych(x, n);
          // One unit of the last digit kept.
          const double jednostka = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - n + 1);
          EXPECT_LE(r, x) << x << " " << n;
          EXPECT_LT(x - r, jednostka) << x << " " << n;
        }
      }
    }
  }
}

// Down to the smallest doubles a cut keeps the sign and is never 0. (A division by a power of
// ten below 10^-308, subnormal or 0, made the smallest normal double 0.)
TEST(ObetnijDoCyfrZnaczacych, KeepsTheSignAndIsNeverZero) {
  EXPECT_EQ(TekstLiczby(ObetnijDoCyfrZnaczacych(kNajmniejszaNormalna, 15), ','),
            "2,2250738585072E-308");
  EXPECT_EQ(TekstLiczby(ObetnijDoCyfrZnaczacych(-kNajmniejszaNormalna, 15), ','),
            "-2,22507385850721E-308");
  for (int e = -1074; e <= -960; ++e) {
    for (const double m : {1.0, 1.3, 1.9999999}) {
      for (const double x : {std::ldexp(m, e), -std::ldexp(m, e)}) {
        for (std::int32_t n = 1; n <= 17; ++n) {
          const double r = ObetnijDoCyfrZnaczacych(x, n);
          ASSERT_NE(r, 0) << x << " to " << n;
          ASSERT_EQ(std::signbit(r), std::signbit(x)) << x << " to " << n;
          ASSERT_LE(r, x) << x << " to " << n;
        }
      }
    }
  }
}

TEST(ObetnijDoCyfrZnaczacych, RejectsWhatItCannotCut) {
  EXPECT_THROW(ObetnijDoCyfrZnaczacych(std::nan(""), 3), std::invalid_argument);
  EXPECT_THROW(ObetnijDoCyfrZnaczacych(-HUGE_VAL, 3), std::invalid_argument);
  EXPECT_THROW(ObetnijDoCyfrZnaczacych(1.5, 0), std::invalid_argument);
  // Cutting away from zero past the largest double.
  EXPECT_THROW(ObetnijDoCyfrZnaczacych(-std::numeric_limits<double>::max(), 3), OverflowError);
}

TEST(TekstLiczby, WritesFifteenDigitsPlainOrInExponentForm) {
  const struct {
    double x;
    const char* tekst;
  } przypadki[] = {
      {0, "0"},
      {-0.0, "0"},
      {42, "42"},
      {-7, "-7"},
      {1230, "1230"},
      {999999999999999, "999999999999999"},
      {1234.5, "1234,5"},
      {0.1 + 0.2, "0,3"},  // 15 digits hide the binary error
      {2.0 / 3, "0,666666666666667"},
      {-2.0 / 3 * 1e6, "-666666,666666667"},
      {0.0001, "0,0001"},
      {0.00009999, "9,999E-05"},
      {-1.5e-7, "-1,5E-07"},
      {1e-100, "1E-100"},
      {1e15, "1E+15"},
      {999999999999999.9, "1E+15"},  // rounds up to the exponent range
      {123456789012345678.0, "1,23456789012346E+17"},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(TekstLiczby(p.x, ','), p.tekst) << p.x;
  }
  EXPECT_EQ(TekstLiczby(1234.5, '.'), "1234.5");
  EXPECT_EQ(TekstLiczby(1.23e-5, '.'), "1.23E-05");
}

TEST(TekstLiczby, RejectsWhatIsNotANumber) {
  EXPECT_THROW(TekstLiczby(std::nan(""), ','), std::invalid_argument);
  EXPECT_THROW(TekstLiczby(HUGE_VAL, ','), std::invalid_argument);
}

// The figures of the statistics window: a cut value written out.
TEST(TekstLiczby, OfCutFigures) {
  const struct {
    double x;
    std::int32_t n;
    const char* tekst;
  } przypadki[] = {
      {-0.01234, 3, "-0,0124"},
      {0.00001234, 3, "1,23E-05"},
      {0.8165, 2, "0,81"},
      {1234.5, 3, "1230"},
      {999.99999, 3, "990"},
      {static_cast<float>(0.1), 3, "0,1"},
      {3.0 / 10, 3, "0,3"},  // a mean of squares: 3 over 10 particles
      // Beyond 10^22 or below 10^-22, where a power of ten is not exact in a double.
      {1e-20, 12, "1E-20"},
      {5.999999999999999e-20, 7, "5,999999E-20"},
      {7.47513766955469e+184, 15, "7,47513766955469E+184"},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(TekstLiczby(ObetnijDoCyfrZnaczacych(p.x, p.n), ','), p.tekst) << p.x;
  }
}

#if defined(__cpp_lib_to_chars)

// The cut worked out on whole numbers: x's shortest decimal D · 10^k (std::to_chars), D
// divided by a power of ten in 64-bit arithmetic, read back with std::from_chars. The place of
// the last digit kept comes from the single-precision logarithm, as the cut's own rule says;
// empty where the result leaves the double range.
std::optional<double> ModelObciecia(double x, std::int32_t n) {
  const double ax = std::fabs(x);
  if (ax < 2147483647.0 && x == std::floor(x) && (n > 9 || ax < std::pow(10.0, n))) return x;
  const ZapisDziesietny z = testing::ZapisZToChars(ax);
  const auto liczbaCyfr = static_cast<std::int64_t>(z.cyfry.size());
  const std::int64_t w = z.wykladnik;
  const std::uint64_t d = std::stoull(z.cyfry);
  const float lg = static_cast<float>(std::log(ax) / std::log(10.0));
  const std::int64_t ostatnie = static_cast<std::int64_t>(std::floor(lg)) - n + 1;
  // Digits of D dropped, so that the first one always stays.
  const std::int64_t odrzucone = std::min(ostatnie - (w - liczbaCyfr + 1), liczbaCyfr - 1);
  if (odrzucone <= 0) return x;
  std::uint64_t p = 1;
  for (std::int64_t i = 0; i < odrzucone; ++i) p *= 10;
  std::uint64_t q = d / p;
  if (x < 0 && d % p != 0) ++q;  // towards minus infinity
  const std::string obciety =
      std::to_string(q) + "e" + std::to_string(w - liczbaCyfr + 1 + odrzucone);
  double r = 0;
  if (std::from_chars(obciety.data(), obciety.data() + obciety.size(), r).ec != std::errc{}) {
    return std::nullopt;
  }
  return x < 0 ? -r : r;
}

// The cut against the model over random numbers of every magnitude, in both forms, bit for bit.
TEST(ObetnijDoCyfrZnaczacych, MatchesAnExactModelAtEveryMagnitude) {
  std::mt19937_64 los(24);
  int porownane = 0;
  for (int k = 0; k < 100000; ++k) {
    const double x = k % 2 == 0 ? LosowaLiczba(los) : LosowaDziesietna(los);
    const auto n = static_cast<std::int32_t>(1 + los() % 17);
    const std::optional<double> model = ModelObciecia(x, n);
    // (The case is described only when it fails: a trace for each would take most of the time.)
    if (!model) {
      ASSERT_THROW(ObetnijDoCyfrZnaczacych(x, n), OverflowError)
          << std::hexfloat << x << " to " << n;
      continue;
    }
    const double r = ObetnijDoCyfrZnaczacych(x, n);
    ASSERT_EQ(std::memcmp(&r, &*model, sizeof r), 0)
        << std::hexfloat << x << " to " << n << " digits: " << TekstLiczby(r, ',') << " (" << r
        << ") instead of " << TekstLiczby(*model, ',') << " (" << *model << ")";
    ++porownane;
  }
  EXPECT_GT(porownane, 99000);
}

#endif  // __cpp_lib_to_chars

// The figures of many random numbers, pinned: the browser edition builds this with another C++
// and C library (no floating-point std::to_chars there), and the same constant there shows the
// same texts. A changed constant is a changed text.
TEST(TekstLiczby, SameFiguresOnEveryPlatform) {
  std::mt19937_64 los(2025);
  std::uint64_t odcisk = 14695981039346656037ull;  // FNV-1a
  const auto dopisz = [&odcisk](const std::string& tekst) {
    for (const char c : tekst + '|') {
      odcisk = (odcisk ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
  };
  for (int k = 0; k < 20000; ++k) {
    const double x = k % 2 == 0 ? LosowaLiczba(los) : LosowaDziesietna(los);
    const auto n = static_cast<std::int32_t>(1 + los() % 17);
    dopisz(TekstLiczby(x, ','));
    try {
      dopisz(TekstLiczby(ObetnijDoCyfrZnaczacych(x, n), '.'));
    } catch (const OverflowError&) {
      dopisz("przepełnienie");
    }
  }
  EXPECT_EQ(odcisk, 0xbce458029b60617dull) << std::hex << odcisk;
}

}  // namespace
}  // namespace kinemol
