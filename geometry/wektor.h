#pragma once

#include <array>
#include <span>

#include "common/rounding.h"
#include "geometry/kierunek.h"

namespace kinemol {

class Macierz;

// A free vector of the plane in world units (Y grows downwards). Components are stored in
// single precision; every operation computes in double and stores or returns through toSingle,
// so a result outside the single-precision range is an OverflowError and the vector keeps its
// old components.
class Wektor {
 public:
  // A new vector is (0, 0).
  Wektor() = default;

  float X() const { return x_; }
  void setX(float v) { x_ = v; }
  float Y() const { return y_; }
  void setY(float v) { y_ = v; }

  void UstawMe(float vvX, float vvY) {
    x_ = vvX;
    y_ = vvY;
  }

  // New vector (X + v.X, Y + v.Y).
  Wektor Plus(const Wektor& vWektor) const;
  // This vector := vWektor + vWekt2.
  void zSumyMe(const Wektor& vWektor, const Wektor& vWekt2);
  // New vector (X · Liczba, Y · Liczba).
  Wektor Razya(float Liczba) const;
  // Scalar product.
  float razyWektor(const Wektor& vWektor) const;
  // Length.
  float Modul() const;

  // Coordinate of this vector along the (unit) direction: its scalar product with it.
  float WspolrzednaRzutu(const Kierunek& vKierunek) const;
  // This vector := the projection of vWektor on the direction; (0, 0) when vWektor is (0, 0).
  void zRzutuMe(const Wektor& vWektor, const Kierunek& vKierunek);
  // This vector := vWspolrzedna · direction; unchanged when vWspolrzedna is 0 or the direction
  // is the zero direction.
  void zKierunkuiWspolrzednej(const Kierunek& vKierunek, float vWspolrzedna);
  // Component-wise product with the direction's components.
  void RzutujMe(const Kierunek& vKierunek);

  // Slope Y / X; 0 when X is 0.
  float WspolczynnikKierunkowy() const;
  // Inclination of the line through the origin and (X, Y), not a full-circle bearing:
  // arctan(Y / X) when X is not 0; pi/2 (90) for Y > 0 and 3pi/2 (270) for Y < 0 when X is 0.
  // UndefinedResultError for the zero vector.
  float KatRad() const;
  float KatSt() const;

  // New vector M · (X, Y).
  Wektor xMacierz(const Macierz& vMacierz) const;
  // This vector := M · (X, Y).
  void RazyMacierzMe(const Macierz& vMacierz);

  // {X, Y}.
  std::array<float, 2> doTabeli() const;
  // X := element 0, Y := element 1. std::invalid_argument for a table of fewer than two
  // numbers, OverflowError for one that is not a finite single-precision number; either way
  // the vector keeps its components.
  void zTabeliMe(std::span<const float> vTabela);

  // Components and both angles to the diagnostic trace; the angles are computed in every
  // build, so it fails for the zero vector as they do.
  void printuj() const;

 private:
  // The vector (x, y) stored through toSingle.
  static Wektor zeSkladowych(double x, double y);

  float x_ = 0;
  float y_ = 0;
};

// The operations of the collision search, inline: it calls them for every colliding pair.

inline Wektor Wektor::zeSkladowych(double x, double y) {
  Wektor w;
  w.UstawMe(toSingle(x), toSingle(y));
  return w;
}

inline Wektor Wektor::Plus(const Wektor& vWektor) const {
  return zeSkladowych(static_cast<double>(x_) + vWektor.x_, static_cast<double>(y_) + vWektor.y_);
}

inline float Wektor::WspolrzednaRzutu(const Kierunek& vKierunek) const {
  return toSingle(static_cast<double>(y_) * vKierunek.Y() +
                  static_cast<double>(x_) * vKierunek.X());
}

inline void Wektor::zRzutuMe(const Wektor& vWektor, const Kierunek& vKierunek) {
  if (vWektor.x_ == 0 && vWektor.y_ == 0) {
    UstawMe(0, 0);
    return;
  }
  const double kx = vKierunek.X();
  const double ky = vKierunek.Y();
  const double s = kx * vWektor.x_ + ky * vWektor.y_;
  *this = zeSkladowych(kx * s, s * ky);
}

inline void Wektor::zKierunkuiWspolrzednej(const Kierunek& vKierunek, float vWspolrzedna) {
  if (vWspolrzedna == 0 || vKierunek.CzyZero()) return;
  *this = zeSkladowych(static_cast<double>(vWspolrzedna) * vKierunek.X(),
                       static_cast<double>(vWspolrzedna) * vKierunek.Y());
}

}  // namespace kinemol
