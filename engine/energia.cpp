/*
 * Sums kinetic energy gas by gas, then adds a movable piston's kinetic and potential energy to
 * give the system's total.
 */
#include "engine/energia.h"

#include "engine/pudlo.h"

namespace kinemol {

double EnergiaKinetycznaJednegoGazu(const Symulacja& s, const Gaz& gaz) {
  const auto [pierwsza, ostatnia] = s.ZakresCzastek(gaz);
  double suma = 0;
  // Both ends are included; an end below the start adds nothing.
  for (std::int32_t i = pierwsza; i <= ostatnia; ++i) {
    const double vx = s.PredkoscX[i];
    const double vy = s.PredkoscY[i];
    suma += vx * vx + vy * vy;
  }
  return 0.5 * gaz.Masa() * suma;
}

double EnergiaKinetycznaGazu(const Symulacja& s) {
  double e = EnergiaKinetycznaJednegoGazu(s, s.Gaz1);
  if (s.LiczbaGazow == 2) e += EnergiaKinetycznaJednegoGazu(s, s.Gaz2);
  return e;
}

double EnergiaCalkowita(const Symulacja& s) {
  double e = EnergiaKinetycznaGazu(s);
  if (s.TlokRuchomy != 0) {
    const double m = s.MasaTloka;
    const double v = s.PredkoscTloka;
    // Height is measured up from the floor at kBokPudla, since positions grow downwards.
    e += 0.5 * m * v * v + m * s.PrzyspieszenieTloka() * (kBokPudla - s.PolozenieTloka);
  }
  return e;
}

}  // namespace kinemol
