/*
 * Tests the 2x2 matrix: its arithmetic, rotation, inverse, table form and its products with a
 * Wektor. Matrices are built from four numbers in row order and read back through doTabeli(), so
 * one helper can compare results in most tests. Methods that change the matrix are also checked
 * for what they leave behind when no result exists or it doesn't fit in single precision. The two
 * inverse methods differ in what the target holds afterwards, which matters to any caller that
 * reuses it.
 */
#include "geometry/macierz.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "common/rounding.h"
#include "geometry/wektor.h"

namespace kinemol {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr float kMax = std::numeric_limits<float>::max();

using Elementy = std::array<float, 4>;

// Elements go in row by row: a11, a12, a21, a22.
Macierz mac(const Elementy& e) {
  Macierz m;
  m.UstawMe(e[0], e[1], e[2], e[3]);
  return m;
}

// A tolerance of 0 doesn't mean exact equality but EXPECT_FLOAT_EQ, which allows 4 units in the
// last place. That is too strict where 0 is expected and rounding leaves something like 4e-8, so
// rotations and inverse products pass an absolute tolerance.
void expectElementy(const Macierz& m, const Elementy& e, double tol = 0) {
  const Elementy t = m.doTabeli();
  for (int i = 0; i < 4; ++i) {
    if (tol == 0) {
      EXPECT_FLOAT_EQ(t[i], e[i]) << "element " << i;
    } else {
      EXPECT_NEAR(t[i], e[i], tol) << "element " << i;
    }
  }
}

Wektor wek(float x, float y) {
  Wektor w;
  w.UstawMe(x, y);
  return w;
}

TEST(MacierzTest, NewMatrixIsZeroAndTheAccessorsMatchTheTableOrder) {
  Macierz m;
  expectElementy(m, {0, 0, 0, 0});
  m.seta11(1);
  m.seta12(2);
  m.seta21(3);
  m.seta22(4);
  expectElementy(m, {1, 2, 3, 4});
  EXPECT_EQ(m.a11(), 1);
  EXPECT_EQ(m.a12(), 2);
  EXPECT_EQ(m.a21(), 3);
  EXPECT_EQ(m.a22(), 4);
}

TEST(MacierzTest, SumScalingProductAndDeterminant) {
  const Macierz a = mac({1, 2, 3, 4});
  Macierz m;
  m.zSumyMe(a, mac({5, 6, 7, 8}));
  expectElementy(m, {6, 8, 10, 12});
  m.RazyLiczbaMe(0.5f);
  expectElementy(m, {3, 4, 5, 6});
  m.PrzypiszMe(a);
  // The first element is 1 * 5 + 2 * 7 = 19. With the order swapped below it is 5 * 1 + 6 * 3 =
  // 23.
  m.RazyMacierzMe(mac({5, 6, 7, 8}));
  expectElementy(m, {19, 22, 43, 50});
  // the product is not commutative: the argument multiplies from the right
  m = mac({5, 6, 7, 8});
  m.RazyMacierzMe(a);
  expectElementy(m, {23, 34, 31, 46});
  EXPECT_FLOAT_EQ(a.Det(), -2);
  expectElementy(a, {1, 2, 3, 4});
}

// A quarter turn has the rows (0, -1) and (1, 0), which take (1, 0) to (0, 1). A rotation keeps
// areas, so its determinant is 1.
TEST(MacierzTest, RotationMatrixTurnsVectorsLeft) {
  Macierz m;
  m.zKataMe(static_cast<float>(kPi / 2));
  expectElementy(m, {0, -1, 1, 0}, 1e-7);
  const Wektor obraz = wek(1, 0).xMacierz(m);
  EXPECT_NEAR(obraz.X(), 0, 1e-7);
  EXPECT_FLOAT_EQ(obraz.Y(), 1);
  EXPECT_NEAR(m.Det(), 1, 1e-7);
}

// With the vector as a column, X = 1 * 5 + 2 * (-1) = 3 and Y = 3 * 5 + 4 * (-1) = 11. As a row it
// would give (2, 6). xMacierz returns the image and leaves w alone, while RazyMacierzMe replaces
// w.
TEST(MacierzTest, VectorProductsUseColumnVectors) {
  const Macierz m = mac({1, 2, 3, 4});
  Wektor w = wek(5, -1);
  const Wektor obraz = w.xMacierz(m);
  EXPECT_FLOAT_EQ(obraz.X(), 3);
  EXPECT_FLOAT_EQ(obraz.Y(), 11);
  EXPECT_FLOAT_EQ(w.X(), 5);
  w.RazyMacierzMe(m);
  EXPECT_FLOAT_EQ(w.X(), 3);
  EXPECT_FLOAT_EQ(w.Y(), 11);
}

struct OdwrotnaCase {
  Elementy a;
  Elementy odwrotna;
};

// How a row shows in test names and failure messages.
void PrintTo(const OdwrotnaCase& c, std::ostream* os) {
  *os << "(" << c.a[0] << ", " << c.a[1] << ", " << c.a[2] << ", " << c.a[3] << ")";
}

class MacierzOdwrotnaTest : public ::testing::TestWithParam<OdwrotnaCase> {};

// ReverseMe inverts the matrix in place. Odwrotnosc returns the inverse of its argument and leaves
// a copy of the argument, not the inverse, in the object it is called on. The nines show that the
// old elements are really replaced.
TEST_P(MacierzOdwrotnaTest, ReverseMeAndOdwrotnoscGiveTheInverse) {
  const OdwrotnaCase& c = GetParam();
  Macierz m = mac(c.a);
  m.ReverseMe();
  expectElementy(m, c.odwrotna);

  Macierz cel = mac({9, 9, 9, 9});
  const std::optional<Macierz> wynik = cel.Odwrotnosc(mac(c.a));
  ASSERT_TRUE(wynik.has_value());
  expectElementy(*wynik, c.odwrotna);
  expectElementy(cel, c.a);
}

// For (1, 2, 3, 4) the determinant is -2, so the inverse is (4, -2, -3, 1) / -2 = (-2, 1, 1.5,
// -0.5).
INSTANTIATE_TEST_SUITE_P(Przypadki, MacierzOdwrotnaTest,
                         ::testing::Values(OdwrotnaCase{{1, 2, 3, 4}, {-2, 1, 1.5f, -0.5f}},
                                           OdwrotnaCase{{2, 0, 0, 4}, {0.5f, 0, 0, 0.25f}},
                                           OdwrotnaCase{{0, 1, -1, 0},
                                                        {0, -1, 1, 0}},  // quarter turn back
                                           OdwrotnaCase{{2, 1, 0, 1}, {0.5f, -0.5f, 0, 1}}));

TEST(MacierzTest, MatrixTimesItsInverseIsTheIdentity) {
  const std::vector<Elementy> probki = {{1, 2, 3, 4},     {2, 1, 0, 1},
                                        {-3, 7, 0.5f, 2}, {1e-3f, 5, -2, 8},
                                        {100, -1, 3, 0},  {0.3f, 0.7f, 0.9f, -0.1f}};
  for (const Elementy& e : probki) {
    // Matrix products depend on the order, so the inverse is tried both as the left and as the
    // right factor.
    for (bool zLewej : {false, true}) {
      Macierz odwrotna = mac(e);
      odwrotna.ReverseMe();
      Macierz iloczyn = zLewej ? odwrotna : mac(e);
      iloczyn.RazyMacierzMe(zLewej ? mac(e) : odwrotna);
      expectElementy(iloczyn, {1, 0, 0, 1}, 1e-5);
    }
  }
  for (int stopnie = 0; stopnie < 360; stopnie += 30) {
    Macierz obrot;
    obrot.zKataMe(static_cast<float>(stopnie * kPi / 180));
    Macierz odwrotna;
    ASSERT_TRUE(odwrotna.Odwrotnosc(obrot).has_value());
    odwrotna.ReverseMe();  // back from the copy of the argument to the inverse
    odwrotna.RazyMacierzMe(obrot);
    expectElementy(odwrotna, {1, 0, 0, 1}, 1e-6);
  }
}

// For (1, 2, 2, 4) the determinant is 1 * 4 - 2 * 2 = 0. ReverseMe then changes nothing and
// doesn't report it, while Odwrotnosc returns no value but still copies its argument into the
// target.
TEST(MacierzTest, SingularMatrixHasNoInverse) {
  for (const Elementy& e : {Elementy{1, 2, 2, 4}, Elementy{0, 0, 0, 0}, Elementy{0, 5, 0, 3}}) {
    Macierz m = mac(e);
    m.ReverseMe();
    expectElementy(m, e);
    Macierz cel = mac({9, 9, 9, 9});
    EXPECT_FALSE(cel.Odwrotnosc(mac(e)).has_value());
    expectElementy(cel, e);
  }
  // A tiny but non-zero determinant is not singular, and an inverse too large to store fails.
  Macierz m = mac({1e-40f, 0, 0, 1e-40f});
  EXPECT_THROW(m.ReverseMe(), OverflowError);
  expectElementy(m, {1e-40f, 0, 0, 1e-40f});
  Macierz cel = mac({9, 9, 9, 9});
  EXPECT_THROW(cel.Odwrotnosc(m), OverflowError);
  expectElementy(cel, {9, 9, 9, 9});
}

// The matrix is also passed as its own argument, and a failing call must still leave all four
// elements as they were.
TEST(MacierzTest, OverflowFailsAndKeepsTheElements) {
  Macierz m = mac({kMax, 1, 1, 1});
  EXPECT_THROW(m.RazyLiczbaMe(2), OverflowError);
  EXPECT_THROW(m.RazyMacierzMe(m), OverflowError);
  EXPECT_THROW(m.zSumyMe(m, m), OverflowError);
  expectElementy(m, {kMax, 1, 1, 1});
  EXPECT_THROW(mac({kMax, kMax, -kMax, kMax}).Det(), OverflowError);
  Wektor w = wek(kMax, 0);
  // Only X overflows, as 2 * kMax, and the vector must keep its old value.
  EXPECT_THROW(w.RazyMacierzMe(mac({2, 0, 0, 1})), OverflowError);
  EXPECT_EQ(w.X(), kMax);
}

TEST(MacierzTest, TableRoundTripsExactlyAndBadTablesAreRejected) {
  for (const Elementy& e : {Elementy{1, 2, 3, 4}, Elementy{-0.0f, 1e-45f, kMax, -1.0f / 3}}) {
    Macierz kopia = mac({9, 9, 9, 9});
    kopia.zTabeliMe(mac(e).doTabeli());
    const Elementy t = kopia.doTabeli();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t[i], e[i]);
  }
  Macierz m = mac({1, 2, 3, 4});
  const std::vector<float> krotka = {1, 2, 3};
  EXPECT_THROW(m.zTabeliMe(krotka), std::invalid_argument);
  const std::vector<float> nan = {1, 2, 3, std::numeric_limits<float>::quiet_NaN()};
  EXPECT_THROW(m.zTabeliMe(nan), OverflowError);
  expectElementy(m, {1, 2, 3, 4});
}

}  // namespace
}  // namespace kinemol
