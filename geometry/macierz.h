#pragma once

#include <array>
#include <optional>
#include <span>

namespace kinemol {

// A 2x2 matrix acting on column vectors: (X, Y) maps to (a11·X + a12·Y, a21·X + a22·Y).
// Elements are stored in single precision and computed in double; a result outside the
// single-precision range is an OverflowError and the matrix keeps its elements.
class Macierz {
 public:
  // A new matrix is all zeros.
  Macierz() = default;

  float a11() const { return a11_; }
  void seta11(float v) { a11_ = v; }
  float a12() const { return a12_; }
  void seta12(float v) { a12_ = v; }
  float a21() const { return a21_; }
  void seta21(float v) { a21_ = v; }
  float a22() const { return a22_; }
  void seta22(float v) { a22_ = v; }

  void UstawMe(float a11, float a12, float a21, float a22) {
    a11_ = a11;
    a12_ = a12;
    a21_ = a21;
    a22_ = a22;
  }
  void PrzypiszMe(const Macierz& vMacierz) { *this = vMacierz; }
  // Element-wise sum of the two matrices.
  void zSumyMe(const Macierz& vMacierz1, const Macierz& vMacierz2);
  void RazyLiczbaMe(float vLiczba);
  // This matrix := this matrix · B.
  void RazyMacierzMe(const Macierz& vMatrix);
  // Rotation by vKat radians: (cos, -sin, sin, cos).
  void zKataMe(float vKat);

  float Det() const;
  // This matrix := its inverse; unchanged when the determinant is exactly 0.
  void ReverseMe();
  // This matrix := vMacierz, and the inverse of vMacierz is returned; no matrix when it is
  // singular. When the inverse overflows, nothing is copied.
  std::optional<Macierz> Odwrotnosc(const Macierz& vMacierz);

  // {a11, a12, a21, a22}.
  std::array<float, 4> doTabeli() const;
  // a11, a12, a21, a22 := elements 0 to 3. std::invalid_argument for fewer than four numbers,
  // OverflowError for one that is not finite; either way the matrix keeps its elements.
  void zTabeliMe(std::span<const float> vTabela);

  // The four elements to the diagnostic trace.
  void printuj() const;

 private:
  // The inverse, or no matrix when the determinant is exactly 0.
  std::optional<Macierz> odwrotna() const;

  float a11_ = 0;
  float a12_ = 0;
  float a21_ = 0;
  float a22_ = 0;
};

}  // namespace kinemol
