#include "control/uklad_strony.h"

#include <algorithm>
#include <cmath>

namespace kinemol {
namespace {

bool Pozioma(RozmiarPikseli strona) { return strona.szerokosc >= strona.wysokosc; }

// The designed arrangement's outer size at scale 1: the two windows side by side, or one above
// the other.
RozmiarPikseli Zestawienie(const StronaDoUlozenia& s) {
  const RozmiarPikseli g = RozmiarWSkali(s.glowne, 1), st = RozmiarWSkali(s.statystyki, 1);
  if (Pozioma(s.strona)) return {g.szerokosc + st.szerokosc, std::max(g.wysokosc, st.wysokosc)};
  return {std::max(g.szerokosc, st.szerokosc), g.wysokosc + st.wysokosc};
}

// The largest scale at which the arrangement fits the page.
double Dopasowanie(const StronaDoUlozenia& s) {
  const RozmiarPikseli z = Zestawienie(s);
  if (z.szerokosc <= 0 || z.wysokosc <= 0) return 1;
  return std::min(static_cast<double>(s.strona.szerokosc) / z.szerokosc,
                  static_cast<double>(s.strona.wysokosc) / z.wysokosc);
}

// The statistics window at scale: at the page's right edge, its top at the page's, or at the
// bottom edge, its left at the page's; the main window in what remains.
void UlozObok(const StronaDoUlozenia& s, UkladStrony& u) {
  const RozmiarPikseli st = RozmiarWSkali(s.statystyki, u.skalaStatystyk);
  const RozmiarPikseli strona = s.strona;
  if (Pozioma(strona)) {
    const int szerokosc = std::min(st.szerokosc, strona.szerokosc);
    u.statystyki = {strona.szerokosc - szerokosc, 0, szerokosc,
                    std::min(st.wysokosc, strona.wysokosc)};
    u.glowne = {0, 0, strona.szerokosc - szerokosc, strona.wysokosc};
  } else {
    const int wysokosc = std::min(st.wysokosc, strona.wysokosc);
    u.statystyki = {0, strona.wysokosc - wysokosc, std::min(st.szerokosc, strona.szerokosc),
                    wysokosc};
    u.glowne = {0, 0, strona.szerokosc, strona.wysokosc - wysokosc};
  }
}

}  // namespace

RozmiarPikseli RozmiarWSkali(const ProjektOkna& okno, double skala) {
  const auto w = [&](int v) { return static_cast<int>(std::ceil(v * skala)) + 2 * okno.ramka; };
  return {w(okno.wnetrze.szerokosc), w(okno.wnetrze.wysokosc)};
}

UkladStrony UlozStrone(const StronaDoUlozenia& s) {
  UkladStrony u;
  const double dopasowanie = Dopasowanie(s);
  u.skala = std::max(1.0, dopasowanie);
  u.skalaStatystyk = std::min(u.skala, dopasowanie);
  const ProstokatPikseli strona{0, 0, s.strona.szerokosc, s.strona.wysokosc};
  u.glowne = strona;
  if (!s.statystykiOtwarte) return u;
  UlozObok(s, u);
  if (s.miejsceUzytkownika) {
    const RozmiarPikseli st = RozmiarWSkali(s.statystyki, u.skalaStatystyk);
    const ProstokatPikseli tam{s.miejsceUzytkownika->x, s.miejsceUzytkownika->y, st.szerokosc,
                               st.wysokosc};
    if (strona.Zawiera(tam)) {
      u.statystyki = tam;
      u.naMiejscuUzytkownika = true;
    }
  }
  return u;
}

RozmiarRysunku RysunekWSkali(RozmiarPikseli obszar, double skala, double gestoscPikseli) {
  const auto logiczne = [&](int v) { return std::max(static_cast<int>(std::floor(v / skala)), 1); };
  return {logiczne(obszar.szerokosc), logiczne(obszar.wysokosc), gestoscPikseli * skala};
}

}  // namespace kinemol
