/*
 * Carries out vector arithmetic in double and stores results through zeSkladowych, which rounds
 * both components before the vector is assigned. The compound operations reuse the ones that
 * return a new vector, so an argument may be the target itself.
 */
#include "geometry/wektor.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/rounding.h"
#include "geometry/kat_nachylenia.h"
#include "geometry/kierunek.h"
#include "geometry/macierz.h"

namespace kinemol {

void Wektor::zSumyMe(const Wektor& vWektor, const Wektor& vWekt2) { *this = vWekt2.Plus(vWektor); }

Wektor Wektor::Razya(float Liczba) const {
  return zeSkladowych(static_cast<double>(x_) * Liczba, static_cast<double>(y_) * Liczba);
}

float Wektor::razyWektor(const Wektor& vWektor) const {
  return toSingle(static_cast<double>(y_) * vWektor.y_ + static_cast<double>(x_) * vWektor.x_);
}

// The squares are formed in double: (3e20, 4e20) gives 5e20, though 9e40 is beyond single
// precision.
float Wektor::Modul() const {
  const double x = x_;
  const double y = y_;
  return toSingle(std::sqrt(x * x + y * y));
}

// Unlike zRzutuMe, each axis is scaled separately: (3, 4) with (0.6, 0.8) becomes (1.8, 3.2),
// while zRzutuMe gives (3, 4).
void Wektor::RzutujMe(const Kierunek& vKierunek) {
  *this = zeSkladowych(static_cast<double>(x_) * vKierunek.X(),
                       static_cast<double>(y_) * vKierunek.Y());
}

float Wektor::WspolczynnikKierunkowy() const {
  // No error for a vertical vector, unlike Kierunek.WspKier.
  if (x_ == 0) return 0;
  return toSingle(static_cast<double>(y_) / x_);
}

float Wektor::KatRad() const { return toSingle(detail::KatNachyleniaRad(x_, y_, "Wektor.KatRad")); }

float Wektor::KatSt() const { return toSingle(detail::KatNachyleniaSt(x_, y_, "Wektor.KatSt")); }

Wektor Wektor::xMacierz(const Macierz& vMacierz) const {
  const double x = x_;
  const double y = y_;
  // Both rows use the old x and y, which RazyMacierzMe replaces only afterwards.
  return zeSkladowych(vMacierz.a11() * x + vMacierz.a12() * y,
                      vMacierz.a21() * x + vMacierz.a22() * y);
}

void Wektor::RazyMacierzMe(const Macierz& vMacierz) { *this = xMacierz(vMacierz); }

std::array<float, 2> Wektor::doTabeli() const { return {x_, y_}; }

void Wektor::zTabeliMe(std::span<const float> vTabela) {
  // Numbers after the second are ignored.
  if (vTabela.size() < 2) {
    throw InvalidArgumentError(Kod::kZaMaloLiczbWTabeli,
                               {"Wektor.zTabeliMe", "2", std::to_string(vTabela.size())});
  }
  *this = zeSkladowych(vTabela[0], vTabela[1]);
}

void Wektor::printuj() const {
  const float katRad = KatRad();
  const float katSt = KatSt();
  detail::PrintujZKatami(x_, y_, katRad, katSt);
}

}  // namespace kinemol
