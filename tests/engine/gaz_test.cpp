/*
 * Checks how Gaz stores its particle range, radius, mass, colour and display flag, and the
 * collision coefficient of two masses. The single setters correct or refuse a bad value, some
 * refusals leaving a message in the recording sink, while Ustaw takes the whole set at once and
 * rejects only by throwing. Each test gets a fresh fixture, so the comparisons of recorded
 * messages start from an empty list.
 */
#include "engine/gaz.h"

#include <gtest/gtest.h>

#include <ostream>

#include "common/rounding.h"
#include "support/recording_sink.h"

namespace kinemol {
namespace {

class GazTest : public ::testing::Test {
 protected:
  testing::RecordingSink messages;
  // Must stay below messages: members are initialised in the order of declaration, and this one is
  // constructed from it.
  Gaz gaz{messages};
};

TEST_F(GazTest, NewGasHasEverythingZero) {
  EXPECT_EQ(gaz.NumPocz(), 0);
  EXPECT_EQ(gaz.NumKonc(), 0);
  EXPECT_EQ(gaz.Masa(), 0.0f);
  EXPECT_EQ(gaz.R(), 0.0f);
  EXPECT_EQ(gaz.Kolor(), 0);
  EXPECT_FALSE(gaz.CzyWyswietl());
}

TEST_F(GazTest, NumPoczOutsideTheLimitIsRejectedWithAMessage) {
  gaz.setNumPocz(5);
  for (const std::int16_t bad : {std::int16_t{1001}, std::int16_t{-1}}) {
    gaz.setNumPocz(bad);
    EXPECT_EQ(gaz.NumPocz(), 5);
  }
  // One message for each refused value, neither with arguments.
  EXPECT_EQ(messages.komunikaty,
            (std::vector<Komunikat>(2, Komunikat{Kod::kNieprawidloweDaneLimitu, {}})));
  gaz.setNumPocz(0);
  EXPECT_EQ(gaz.NumPocz(), 0);
}

TEST_F(GazTest, NumKoncAboveTheLimitIsRejectedWithAMessage) {
  gaz.setNumKonc(20);
  gaz.setNumKonc(1001);
  EXPECT_EQ(gaz.NumKonc(), 20);
  EXPECT_EQ(messages.komunikaty, (std::vector<Komunikat>{{Kod::kZaDuzoCzastek, {}}}));
}

TEST_F(GazTest, NumKoncNotAboveNumPoczStoresNumPocz) {
  gaz.setNumPocz(10);
  // The end 3 lies below the start 10, so the start is stored in its place and the range becomes
  // 10 to 10, without a message.
  gaz.setNumKonc(3);
  EXPECT_EQ(gaz.NumKonc(), 10);
  gaz.setNumKonc(1000);
  EXPECT_EQ(gaz.NumKonc(), 1000);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(GazTest, RadiusAndMassSettersStoreTheAbsoluteValueButUstawDoesNot) {
  gaz.setR(-3);
  gaz.setMasa(-2);
  EXPECT_EQ(gaz.R(), 3.0f);
  EXPECT_EQ(gaz.Masa(), 2.0f);
  // The mass comes first and the radius fifth, the same -2 and -3 as given to the setters above.
  gaz.Ustaw(-2, 7, 1, 4, -3, true);
  EXPECT_EQ(gaz.R(), -3.0f);
  EXPECT_EQ(gaz.Masa(), -2.0f);
}

TEST_F(GazTest, UstawStoresAllFieldsUncheckedButWithinSixteenBits) {
  gaz.Ustaw(30, 255, 65, 68, 5, true);
  EXPECT_EQ(gaz.NumPocz(), 65);
  EXPECT_EQ(gaz.NumKonc(), 68);
  // Both ends count: 68 - 65 + 1 = 4.
  EXPECT_EQ(gaz.Ilosc(), 4);
  EXPECT_EQ(gaz.Kolor(), 255);
  EXPECT_TRUE(gaz.CzyWyswietl());
  gaz.Ustaw(1, 1, 2000, 3000, 1, false);  // beyond the program's limit, but unchecked
  EXPECT_EQ(gaz.NumKonc(), 3000);
  EXPECT_THROW(gaz.Ustaw(1, 0, 1, 40000, 1, false), OverflowError);
  EXPECT_EQ(gaz.NumPocz(), 2000);  // a failed Ustaw leaves the gas as it was
  EXPECT_EQ(gaz.NumKonc(), 3000);
  EXPECT_FALSE(gaz.CzyWyswietl());
}

TEST_F(GazTest, IloscOfThePlaceholderRangeIsOne) {
  gaz.Ustaw(0, 0, 0, 0, 0, false);
  EXPECT_EQ(gaz.Ilosc(), 1);
}

TEST_F(GazTest, IloscOutsideSixteenBitsIsAnOverflow) {
  gaz.Ustaw(1, 0, -32768, 32767, 1, false);
  // Each end fits in sixteen bits, so Ustaw accepts them; the count 32767 + 32768 + 1 = 65536 does
  // not fit.
  EXPECT_THROW((void)gaz.Ilosc(), OverflowError);
}

struct CoefficientCase {
  float m1, m2, expected;
};

// How a row shows in test names and failure messages.
void PrintTo(const CoefficientCase& c, std::ostream* os) {
  *os << "masses " << c.m1 << " and " << c.m2;
}

class WspolczynnikZderzeniaTest : public ::testing::TestWithParam<CoefficientCase> {};

TEST_P(WspolczynnikZderzeniaTest, IsSymmetricAndZeroForNonPositiveMasses) {
  const auto& c = GetParam();
  EXPECT_FLOAT_EQ(WspolczynnikZderzenia(c.m1, c.m2), c.expected);
  // Symmetry is asked for exactly, where the value itself may differ by a few units of rounding.
  EXPECT_EQ(WspolczynnikZderzenia(c.m1, c.m2), WspolczynnikZderzenia(c.m2, c.m1));
}

// The rows of positive masses follow 2 · m1 · m2 / (m1 + m2): 3 and 2 give 12 / 5 = 2.4. The row 5
// and -1 shows that zero is a rule of its own, since the formula would give -2.5.
INSTANTIATE_TEST_SUITE_P(Masses, WspolczynnikZderzeniaTest,
                         ::testing::Values(CoefficientCase{1, 1, 1},
                                           CoefficientCase{76.8f, 1, 1.9742931f},
                                           CoefficientCase{1, 30, 60.0f / 31},
                                           CoefficientCase{3, 2, 2.4f}, CoefficientCase{0, 5, 0},
                                           CoefficientCase{5, -1, 0}));

}  // namespace
}  // namespace kinemol
