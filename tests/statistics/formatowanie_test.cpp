#include "statistics/formatowanie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/rounding.h"

namespace kinemol {
namespace {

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
      {999.99999, 3, 990},  // the single-precision logarithm rounds up to 3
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
      {-0.01234, 3, "-0,0124"}, {0.00001234, 3, "1,23E-05"}, {0.8165, 2, "0,81"},
      {1234.5, 3, "1230"},      {999.99999, 3, "990"},       {static_cast<float>(0.1), 3, "0,1"},
      {3.0 / 10, 3, "0,3"},  // a mean of squares: 3 over 10 particles
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(TekstLiczby(ObetnijDoCyfrZnaczacych(p.x, p.n), ','), p.tekst) << p.x;
  }
}

}  // namespace
}  // namespace kinemol
