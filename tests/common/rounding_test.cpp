/*
 * Pins down how doubles are rounded to 16-bit and 32-bit integers, with halves going to the even
 * neighbour, and how values that do not fit end in OverflowError. The parameterized suite puts one
 * table through both widths, so its values have to fit in 16 bits. The plain tests then take the
 * edges of the target types, NaN and infinity, and the narrowing of integers and of doubles to
 * float. No state passes between the tests.
 */
#include "common/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace kinemol {
namespace {

struct RoundCase {
  double value;
  std::int32_t expected;
};

// How a row shows in test names and failure messages.
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.value << " to " << c.expected; }

class RoundToWholeTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToWholeTest, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(roundToInt32(GetParam().value), GetParam().expected);
  EXPECT_EQ(roundToInt16(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundToWholeTest,
                         ::testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2},
                                           RoundCase{3.5, 4}, RoundCase{-0.5, 0},
                                           RoundCase{-1.5, -2}, RoundCase{-2.5, -2},
                                           RoundCase{2.4999, 2}, RoundCase{2.5001, 3},
                                           RoundCase{-7.6, -8}, RoundCase{300.5, 300},
                                           RoundCase{301.5, 302}));

TEST(RoundToWhole, SixteenBitLimitsFitAndOneBeyondOverflows) {
  EXPECT_EQ(roundToInt16(32767.4), 32767);
  EXPECT_EQ(roundToInt16(-32768.5), -32768);  // halfway, to the even -32768
  // The limit applies to the rounded value: 32767.4 goes to 32767 and fits, while 32767.5 is
  // halfway, goes to the even 32768 and is one too many.
  EXPECT_THROW(roundToInt16(32767.5), OverflowError);
  EXPECT_THROW(roundToInt16(-32768.6), OverflowError);
}

TEST(RoundToWhole, ThirtyTwoBitLimitsFitAndOneBeyondOverflows) {
  EXPECT_EQ(roundToInt32(2147483647.0), 2147483647);
  EXPECT_EQ(roundToInt32(-2147483648.0), std::numeric_limits<std::int32_t>::min());
  // A double holds 2147483647.5 exactly, so the half really reaches the function; its even
  // neighbour is 2147483648, one above the 32-bit maximum.
  EXPECT_THROW(roundToInt32(2147483647.5), OverflowError);
  EXPECT_THROW(roundToInt32(-2147483648.6), OverflowError);
}

TEST(RoundToWhole, NotANumberOrInfinityIsAnError) {
  EXPECT_THROW(roundToInt16(std::nan("")), OverflowError);
  EXPECT_THROW(roundToInt32(std::numeric_limits<double>::infinity()), OverflowError);
}

TEST(CheckedConversion, FailsOutsideTheTargetWidth) {
  EXPECT_EQ(toInt16(32767), 32767);
  EXPECT_EQ(toInt16(-32768), -32768);
  EXPECT_THROW(toInt16(32768), OverflowError);
  EXPECT_THROW(toInt16(-32769), OverflowError);
  // Built as 64 bits so that 2147483648, one above the 32-bit maximum, arrives whole.
  EXPECT_THROW(toInt32(std::int64_t{2147483648}), OverflowError);
}

TEST(SinglePrecision, StoresInRangeValuesAndRejectsTheRest) {
  // A value in range that float cannot hold exactly is rounded, not refused.
  EXPECT_EQ(toSingle(0.1), 0.1f);
  EXPECT_EQ(toSingle(-3.0e38), -3.0e38f);
  EXPECT_THROW(toSingle(3.5e38), OverflowError);
  EXPECT_THROW(toSingle(std::nan("")), OverflowError);
  EXPECT_THROW(toSingle(-std::numeric_limits<double>::infinity()), OverflowError);
  // The range ends at the largest float on either side, though the next double would round to it.
  constexpr double kMax = std::numeric_limits<float>::max();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(toSingle(kMax), std::numeric_limits<float>::max());
  EXPECT_EQ(toSingle(-kMax), -std::numeric_limits<float>::max());
  EXPECT_THROW(toSingle(std::nextafter(kMax, kInf)), OverflowError);
  EXPECT_THROW(toSingle(std::nextafter(-kMax, -kInf)), OverflowError);
}

}  // namespace
}  // namespace kinemol
