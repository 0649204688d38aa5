#include "statistics/zapis_dziesietny.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "losowe_liczby.h"

namespace kinemol {

// How a decimal shows in failure messages.
void PrintTo(const ZapisDziesietny& z, std::ostream* os) {
  *os << z.cyfry << " · 10^" << z.wykladnik;
}

namespace {

constexpr double kNajmniejsza = std::numeric_limits<double>::denorm_min();
constexpr double kNajmniejszaNormalna = std::numeric_limits<double>::min();
constexpr double kNajwieksza = std::numeric_limits<double>::max();

ZapisDziesietny Zapis(const char* cyfry, std::int32_t wykladnik) { return {cyfry, wykladnik}; }

using testing::LosowaLiczba;

TEST(NajkrotszyZapis, FewestDigitsThatReadBack) {
  const struct {
    double x;
    ZapisDziesietny zapis;
  } przypadki[] = {
      {0.3, Zapis("3", -1)},
      {0.1 + 0.2, Zapis("30000000000000004", -1)},
      {-2.5, Zapis("25", 0)},  // the magnitude
      {123, Zapis("123", 2)},
      {1e23, Zapis("1", 23)},  // the double just below 10^23
      {kNajmniejsza, Zapis("5", -324)},
      {kNajmniejszaNormalna, Zapis("22250738585072014", -308)},
      {kNajwieksza, Zapis("17976931348623157", 308)},
      // A power of two has a gap below it half the one above: 2^-44 reads back from the
      // 16-digit number above it only.
      {0x1p-44, Zapis("5684341886080802", -14)},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(NajkrotszyZapis(p.x), p.zapis) << p.x;
  }
}

TEST(ZaokraglonyZapis, HalvesGoToTheEvenDigit) {
  const struct {
    double x;
    std::int32_t cyfr;
    ZapisDziesietny zapis;
  } przypadki[] = {
      {0.125, 2, Zapis("12", -1)},  // exactly halfway: to 2
      {0.375, 2, Zapis("38", -1)},  // to 8
      {2.5, 1, Zapis("2", 0)},
      {3.5, 1, Zapis("4", 0)},
      {0.3, 1, Zapis("3", -1)},  // 0.29999999999999998889...
      {0.3, 17, Zapis("29999999999999999", -1)},
      {0.3, 60, Zapis("299999999999999988897769753748434595763683319091796875", -1)},
      {999999999999999.9, 15, Zapis("1", 15)},  // carried into the next power
      {-1.0 / 3, 5, Zapis("33333", -1)},
      {kNajmniejsza, 3, Zapis("494", -324)},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(ZaokraglonyZapis(p.x, p.cyfr), p.zapis) << p.x << " to " << p.cyfr;
  }
}

TEST(ObcietyZapis, CutsTowardsOrAwayFromZero) {
  const ZapisDziesietny z = Zapis("129951", 3);
  EXPECT_EQ(ObcietyZapis(z, 3, false), Zapis("129", 3));
  EXPECT_EQ(ObcietyZapis(z, 3, true), Zapis("13", 3));  // 1300: trailing zeros dropped
  EXPECT_EQ(ObcietyZapis(Zapis("9996", -2), 3, true), Zapis("1", -1));  // carried upwards
  EXPECT_THROW(ObcietyZapis(z, 0, false), std::invalid_argument);
  EXPECT_THROW(ObcietyZapis(z, 6, false), std::invalid_argument);  // nothing to cut
}

TEST(ZZapisu, NearestDoubleAtTheEndsOfTheRange) {
  const struct {
    ZapisDziesietny zapis;
    double x;
  } przypadki[] = {
      {Zapis("3", -1), 0.3},
      {Zapis("1", 23), 1e23},
      {Zapis("17976931348623157", 308), kNajwieksza},
      // Up to half a unit above the largest double still reads as it; beyond, infinity.
      {Zapis("17976931348623158", 308), kNajwieksza},
      {Zapis("17976931348623159", 308), HUGE_VAL},
      {Zapis("1", 309), HUGE_VAL},
      {Zapis("5", -324), kNajmniejsza},
      // Half the smallest double is 2.4703282292062327208...e-324.
      {Zapis("24703282292062328", -324), kNajmniejsza},
      {Zapis("24703282292062327", -324), 0},
      {Zapis("1", -325), 0},
      {Zapis("22250738585072014", -308), kNajmniejszaNormalna},
      // Exactly halfway between 1 and the next double: to the even 1.
      {Zapis("100000000000000011102230246251565404236316680908203125", 0), 1},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(ZZapisu(p.zapis), p.x) << p.zapis.cyfry << "e" << p.zapis.wykladnik;
  }
}

TEST(ZapisDziesietny, RejectsWhatIsNotANumberOrNotDigits) {
  for (const double x : {0.0, -0.0, HUGE_VAL, std::nan("")}) {
    EXPECT_THROW(NajkrotszyZapis(x), std::invalid_argument) << x;
    EXPECT_THROW(ZaokraglonyZapis(x, 3), std::invalid_argument) << x;
  }
  EXPECT_THROW(ZaokraglonyZapis(1.5, 0), std::invalid_argument);
  for (const char* cyfry : {"", "012", "120", "1.2", "1e5", "-1"}) {
    EXPECT_THROW(ZZapisu(Zapis(cyfry, 0)), std::invalid_argument) << cyfry;
  }
}

// Read back, the shortest form of a random double, its 17 digits and all its digits give the
// double they came from.
TEST(ZapisDziesietny, ReadsBackWhatItWrites) {
  std::mt19937_64 los(24);
  for (int k = 0; k < 20000; ++k) {
    const double x = LosowaLiczba(los);
    ASSERT_EQ(ZZapisu(NajkrotszyZapis(x)), std::fabs(x)) << std::hexfloat << x;
    ASSERT_EQ(ZZapisu(ZaokraglonyZapis(x, 17)), std::fabs(x)) << std::hexfloat << x;
    ASSERT_EQ(ZZapisu(ZaokraglonyZapis(x, 800)), std::fabs(x)) << std::hexfloat << x;  // all
  }
}

#if defined(__cpp_lib_to_chars)

using testing::ZapisZToChars;

// The number as std::from_chars reads it: d.ddd...e<wykladnik>.
std::string Tekst(const ZapisDziesietny& z) {
  return z.cyfry.substr(0, 1) + "." + z.cyfry.substr(1) + "e" + std::to_string(z.wykladnik);
}

double ZFromChars(const std::string& tekst) {
  double x = 0;
  const auto wynik = std::from_chars(tekst.data(), tekst.data() + tekst.size(), x);
  // Out of range: infinity, or 0 below half the smallest double.
  if (wynik.ec == std::errc::result_out_of_range) {
    return tekst.find("e-") == std::string::npos ? HUGE_VAL : 0;
  }
  return x;
}

TEST(ZapisDziesietny, SameDigitsAsTheStandardLibraryAtEveryMagnitude) {
  std::mt19937_64 los(2024);
  for (int k = 0; k < 50000; ++k) {
    const double x = LosowaLiczba(los);
    ASSERT_EQ(NajkrotszyZapis(x), ZapisZToChars(x)) << std::hexfloat << x;
    const auto cyfr = static_cast<std::int32_t>(1 + los() % 20);
    ASSERT_EQ(ZaokraglonyZapis(x, cyfr), ZapisZToChars(x, cyfr))
        << std::hexfloat << x << " to " << cyfr << " digits";
  }
  // Powers of two, whose gap below is half the one above, and exact halves at the rounded digit:
  // an odd multiple of a small power of two has an exact decimal that ends in 5.
  for (int e = -1074; e <= 1023; ++e) {
    const double x = std::ldexp(1.0, e);
    ASSERT_EQ(NajkrotszyZapis(x), ZapisZToChars(x)) << "2^" << e;
  }
  for (int k = 0; k < 20000; ++k) {
    const double x = std::ldexp(static_cast<double>(2 * (los() % 1000000) + 1),
                                -static_cast<int>(los() % 12) - 1);
    const ZapisDziesietny dokladny = ZaokraglonyZapis(x, 800);
    const auto cyfr = static_cast<std::int32_t>(dokladny.cyfry.size()) - 1;
    if (cyfr < 1) continue;
    ASSERT_EQ(ZaokraglonyZapis(x, cyfr), ZapisZToChars(x, cyfr)) << x << " to " << cyfr;
  }
}

TEST(ZZapisu, SameDoubleAsTheStandardLibrary) {
  std::mt19937_64 los(7);
  // Random digits at every magnitude, past both ends of the range too.
  for (int k = 0; k < 50000; ++k) {
    ZapisDziesietny z{std::string(1, static_cast<char>('1' + los() % 9)),
                      static_cast<std::int32_t>(los() % 680) - 345};
    const auto dlugosc = los() % 40;
    for (std::uint64_t i = 0; i < dlugosc; ++i) z.cyfry += static_cast<char>('0' + los() % 10);
    z.cyfry.erase(z.cyfry.find_last_not_of('0') + 1);
    ASSERT_EQ(ZZapisu(z), ZFromChars(Tekst(z))) << Tekst(z);
  }
  // Exactly halfway between two doubles (to the even one) and just either side of it. The
  // midpoint is exact in a long double of 64 bits.
  if (std::numeric_limits<long double>::digits < 64) GTEST_SKIP() << "no 64-bit long double";
  for (int k = 0; k < 5000; ++k) {
    const double x = std::fabs(LosowaLiczba(los));
    const double nastepna = std::nextafter(x, HUGE_VAL);
    if (!std::isfinite(nastepna)) continue;
    const long double srodek = (static_cast<long double>(x) + nastepna) / 2;
    const ZapisDziesietny z = ZapisZToChars(srodek, 1100);  // every digit
    std::uint64_t bity = 0;
    std::memcpy(&bity, &x, sizeof bity);
    ASSERT_EQ(ZZapisu(z), bity % 2 == 0 ? x : nastepna) << std::hexfloat << x;
    ASSERT_EQ(ZZapisu(z), ZFromChars(Tekst(z))) << std::hexfloat << x;
    ZapisDziesietny ponizej = z;  // less by a unit of the 20th digit after the midpoint's last
    --ponizej.cyfry.back();       // which is not 0
    ponizej.cyfry += std::string(20, '9');
    ASSERT_EQ(ZZapisu(ponizej), x) << std::hexfloat << x;
    ASSERT_EQ(ZZapisu({z.cyfry + "1", z.wykladnik}), nastepna) << std::hexfloat << x;
  }
}

#endif  // __cpp_lib_to_chars

}  // namespace
}  // namespace kinemol
