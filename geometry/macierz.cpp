/*
 * Computes 2x2 matrix results in double and passes them through zElementow, which builds a
 * separate matrix that is then assigned whole. An overflow therefore strikes before any element of
 * the target changes, and an argument may be the target itself. ReverseMe and Odwrotnosc both rely
 * on odwrotna for the inverse.
 */
#include "geometry/macierz.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/rounding.h"
#include "geometry/diagnostic_trace.h"

namespace kinemol {

namespace {
Macierz zElementow(double a11, double a12, double a21, double a22) {
  Macierz m;
  m.UstawMe(toSingle(a11), toSingle(a12), toSingle(a21), toSingle(a22));
  return m;
}
}  // namespace

void Macierz::zSumyMe(const Macierz& vMacierz1, const Macierz& vMacierz2) {
  *this = zElementow(static_cast<double>(vMacierz1.a11_) + vMacierz2.a11_,
                     static_cast<double>(vMacierz1.a12_) + vMacierz2.a12_,
                     static_cast<double>(vMacierz1.a21_) + vMacierz2.a21_,
                     static_cast<double>(vMacierz1.a22_) + vMacierz2.a22_);
}

// Widening the factor first makes all four products double, so only the final rounding can
// overflow.
void Macierz::RazyLiczbaMe(float vLiczba) {
  const double k = vLiczba;
  *this = zElementow(a11_ * k, a12_ * k, a21_ * k, a22_ * k);
}

// The order matters: (1, 2, 3, 4) times (0, 1, 1, 0) gives (2, 1, 4, 3), the columns swapped.
void Macierz::RazyMacierzMe(const Macierz& vMatrix) {
  const double a11 = a11_, a12 = a12_, a21 = a21_, a22 = a22_;
  const Macierz& b = vMatrix;
  *this = zElementow(a11 * b.a11_ + a12 * b.a21_, a11 * b.a12_ + a12 * b.a22_,
                     a21 * b.a11_ + a22 * b.a21_, a21 * b.a12_ + a22 * b.a22_);
}

void Macierz::zKataMe(float vKat) {
  const double c = std::cos(static_cast<double>(vKat));
  const double s = std::sin(static_cast<double>(vKat));
  *this = zElementow(c, -s, s, c);
}

// The rounding to single precision can fail where an inverse still exists: with 1e30 twice on the
// diagonal the determinant 1e60 is an OverflowError, yet odwrotna works in double and finds 1e-30.
float Macierz::Det() const {
  return toSingle(static_cast<double>(a11_) * a22_ - static_cast<double>(a21_) * a12_);
}

// The true inverse: the diagonal swapped, the off-diagonal elements negated in place (taking
// them crosswise would give the inverse of the transpose).
std::optional<Macierz> Macierz::odwrotna() const {
  // Products of two floats are exact in double, so d is 0 exactly when the matrix is singular.
  const double d = static_cast<double>(a11_) * a22_ - static_cast<double>(a21_) * a12_;
  if (d == 0) return std::nullopt;
  // For (1, 2, 3, 4) d is -2 and the inverse is (-2, 1, 1.5, -0.5).
  return zElementow(a22_ / d, -a12_ / d, -a21_ / d, a11_ / d);
}

void Macierz::ReverseMe() {
  if (const std::optional<Macierz> m = odwrotna()) *this = *m;
}

std::optional<Macierz> Macierz::Odwrotnosc(const Macierz& vMacierz) {
  // Taken before the copy, so an overflow leaves this matrix alone; a singular vMacierz is still
  // copied.
  std::optional<Macierz> wynik = vMacierz.odwrotna();
  *this = vMacierz;
  return wynik;
}

std::array<float, 4> Macierz::doTabeli() const { return {a11_, a12_, a21_, a22_}; }

void Macierz::zTabeliMe(std::span<const float> vTabela) {
  // Numbers after the fourth are ignored.
  if (vTabela.size() < 4) {
    throw InvalidArgumentError(Kod::kZaMaloLiczbWTabeli,
                               {"Macierz.zTabeliMe", "4", std::to_string(vTabela.size())});
  }
  *this = zElementow(vTabela[0], vTabela[1], vTabela[2], vTabela[3]);
}

void Macierz::printuj() const {
  traceLine("a11 = ", a11_);
  traceLine("a12 = ", a12_);
  traceLine("a21 = ", a21_);
  traceLine("a22 = ", a22_);
}

}  // namespace kinemol
