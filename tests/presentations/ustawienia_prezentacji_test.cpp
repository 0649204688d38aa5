/*
 * Checks a single presentation record: the figures derived from its particle counts, the start
 * data it hands out for each gas, and the default piston mass. The number of gases and the total
 * reflect the counts set before they are read. The piston mass default is instead fixed inside
 * setTlokMasa, so counts and masses must be set before that call. Results that do not fit their
 * type end in OverflowError.
 */
#include "presentations/ustawienia_prezentacji.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "common/rounding.h"

namespace kinemol {
namespace {

TEST(UstawieniaPrezentacji, FreshRecordHasNoGasesAndNoParticles) {
  const UstawieniaPrezentacji r;
  EXPECT_EQ(r.IloscGazow(), 0);
  EXPECT_EQ(r.IloscCzasteczekAll(), 0);
  EXPECT_FALSE(r.CzyTlokRuchomy());
  EXPECT_TRUE(r.NazwaDoMenu().empty());
}

// g1 and g2 are the counts put in; gazow and all are the number of gases and the total expected
// back.
struct CountCase {
  std::int32_t g1, g2, gazow, all;
};

// How a row shows in test names and failure messages.
void PrintTo(const CountCase& c, std::ostream* os) {
  *os << c.g1 << " and " << c.g2 << " particles";
}

class CountsTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountsTest, GasesAndTotalFollowTheCounts) {
  UstawieniaPrezentacji r;
  r.setIloscCzasteczekG1(GetParam().g1);
  r.setIloscCzasteczekG2(GetParam().g2);
  EXPECT_EQ(r.IloscGazow(), GetParam().gazow);
  EXPECT_EQ(r.IloscCzasteczekAll(), GetParam().all);
}

// A negative count makes no gas yet still enters the sum: 10 and -3 give one gas and a total of 7.
INSTANTIATE_TEST_SUITE_P(Counts, CountsTest,
                         ::testing::Values(CountCase{64, 4, 2, 68}, CountCase{128, 0, 1, 128},
                                           CountCase{0, 5, 1, 5}, CountCase{10, -3, 1, 7}));

TEST(UstawieniaPrezentacji, EachGasStartIsItsOwnRectangleAndVelocityRanges) {
  UstawieniaPrezentacji r;
  r.setXminPoczG1(1), r.setXmaxPoczG1(2), r.setYminPoczG1(3), r.setYmaxPoczG1(4);
  r.setVXminPoczG1(5), r.setVXmaxPoczG1(6), r.setVYminPoczG1(7), r.setVYmaxPoczG1(8);
  r.setXminPoczG2(11), r.setXmaxPoczG2(12), r.setYminPoczG2(13), r.setYmaxPoczG2(14);
  r.setVXminPoczG2(15), r.setVXmaxPoczG2(16), r.setVYminPoczG2(17), r.setVYmaxPoczG2(18);
  for (const bool drugi : {false, true}) {
    SCOPED_TRACE(drugi ? "gas 2" : "gas 1");
    const PoczatekGazu g = r.Poczatek(drugi);
    // Gas 2 was given the values of gas 1 plus 10, so a field taken from the wrong gas is off by
    // 10 and one from the wrong range by less.
    const int o = drugi ? 10 : 0;
    EXPECT_EQ(g.XminPocz, o + 1);
    EXPECT_EQ(g.XmaxPocz, o + 2);
    EXPECT_EQ(g.YminPocz, o + 3);
    EXPECT_EQ(g.YmaxPocz, o + 4);
    EXPECT_EQ(g.VXminPocz, o + 5);
    EXPECT_EQ(g.VXmaxPocz, o + 6);
    EXPECT_EQ(g.VYminPocz, o + 7);
    EXPECT_EQ(g.VYmaxPocz, o + 8);
  }
}

TEST(UstawieniaPrezentacji, TotalOutsideThirtyTwoBitsIsAnOverflow) {
  UstawieniaPrezentacji r;
  r.setIloscCzasteczekG1(std::numeric_limits<std::int32_t>::max());
  r.setIloscCzasteczekG2(1);
  // The setters accept both counts; the sum, 2147483648, fails only when the total is read.
  EXPECT_THROW((void)r.IloscCzasteczekAll(), OverflowError);
}

TEST(UstawieniaPrezentacji, ZeroPistonMassDefaultsToSixTenthsOfTheGasMass) {
  UstawieniaPrezentacji one;
  one.setIloscCzasteczekG1(128);
  one.setMasaG1(1);
  one.setTlokMasa(0);
  EXPECT_FLOAT_EQ(one.TlokMasa(), 76.8f);
  // Exact equality: the product is worked out in double precision and rounded to float once.
  EXPECT_EQ(one.TlokMasa(), static_cast<float>(0.6 * 128));

  UstawieniaPrezentacji two;
  two.setIloscCzasteczekG1(96);
  two.setIloscCzasteczekG2(96);
  two.setMasaG1(3);
  two.setMasaG2(2);
  two.setTlokMasa(0);
  // 0.6 · (96 · 3 + 96 · 2) = 0.6 · 480 = 288, so both gases count.
  EXPECT_FLOAT_EQ(two.TlokMasa(), 288.0f);
}

TEST(UstawieniaPrezentacji, PistonMassDefaultDoesNotFollowLaterChanges) {
  UstawieniaPrezentacji r;
  r.setTlokMasa(0);
  r.setIloscCzasteczekG1(100);
  r.setMasaG1(5);
  // The default was taken while there were no particles. Worked out now, it would be 0.6 · 500 =
  // 300.
  EXPECT_EQ(r.TlokMasa(), 0.0f);
}

TEST(UstawieniaPrezentacji, NonZeroPistonMassIsStoredUnchanged) {
  UstawieniaPrezentacji r;
  // Only zero asks for the default; a negative mass is kept.
  r.setTlokMasa(-5);
  EXPECT_EQ(r.TlokMasa(), -5.0f);
}

TEST(UstawieniaPrezentacji, PistonMassDefaultBeyondSinglePrecisionIsAnOverflow) {
  UstawieniaPrezentacji r;
  r.setIloscCzasteczekG1(std::numeric_limits<std::int32_t>::max());
  r.setMasaG1(3e38f);
  // A known mass goes in first, to show that the failing call below, with about 3.9e47 against a
  // float limit near 3.4e38, leaves the old value in place.
  r.setTlokMasa(7);
  EXPECT_THROW(r.setTlokMasa(0), OverflowError);
  EXPECT_EQ(r.TlokMasa(), 7.0f);
}

}  // namespace
}  // namespace kinemol
