#include "control/opis_rysunku.h"

#include <cmath>

#include "common/rounding.h"
#include "control/teksty.h"
#include "engine/pudlo.h"

namespace kinemol {

std::string Czastek(std::int32_t n) {
  const std::int32_t jednosci = n % 10, dziesiatki = n % 100;
  if (n == 1) return Tekst(IdTekstu::kCzastka);
  if (jednosci >= 2 && jednosci <= 4 && (dziesiatki < 12 || dziesiatki > 14)) {
    return Tekst(IdTekstu::kCzastki);
  }
  return Tekst(IdTekstu::kCzastek);
}

namespace {

std::string OpisGazu(IdTekstu id, const Symulacja& s, const Gaz& gaz) {
  const auto [pierwsza, ostatnia] = s.ZakresCzastek(gaz);
  const std::int32_t n = ostatnia >= pierwsza ? ostatnia - pierwsza + 1 : 0;
  return Tekst(id, {std::to_string(n), Czastek(n)});
}

// The piston's height above the floor to the nearest ten: a figure that holds still while the
// piston trembles by a unit or two. A piston far beyond the box (a step that could not go on)
// is told at the edge of what is told at all.
std::string WysokoscTloka(const Symulacja& s) {
  constexpr double kGranica = 1e6;
  double wysokosc = static_cast<double>(kBokPudla) - s.PolozenieTloka;
  if (!(std::abs(wysokosc) <= kGranica)) wysokosc = std::signbit(wysokosc) ? -kGranica : kGranica;
  return std::to_string(roundToInt32(wysokosc / 10) * 10);
}

}  // namespace

OpisRysunku OpisRysunkuSymulacji(const Symulacja& s, bool biegnie) {
  OpisRysunku o;
  o.nazwa = Tekst(IdTekstu::kEtykietaObrazu);
  if (s.BiezacaPrezentacja()) o.opis = s.BiezacaPrezentacja()->NazwaDoMenu() + ". ";
  o.opis += OpisGazu(
      s.Gaz1Widoczny() ? IdTekstu::kOpisGazuPodstawowego : IdTekstu::kOpisGazuUkrytego, s, s.Gaz1);
  if (s.LiczbaGazow > 1) o.opis += " " + OpisGazu(IdTekstu::kOpisDrugiegoGazu, s, s.Gaz2);
  if (s.TlokRuchomy != 0) o.opis += " " + Tekst(IdTekstu::kOpisTloka, {WysokoscTloka(s)});
  o.opis += " ";
  o.opis += Tekst(biegnie ? IdTekstu::kOpisBiegnie : IdTekstu::kOpisStoi);
  return o;
}

std::string Ogloszenie(const std::string& prezentacja, bool ustawiono, bool zmianaBiegu,
                       bool biegnie) {
  std::string o;
  if (ustawiono) o = Tekst(IdTekstu::kOgloszeniePrezentacji, {prezentacja});
  if (zmianaBiegu) {
    if (!o.empty()) o += " ";
    o += Tekst(biegnie ? IdTekstu::kOgloszenieStartu : IdTekstu::kOgloszenieStopu);
  }
  return o;
}

}  // namespace kinemol
