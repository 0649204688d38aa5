// One time step: the particles fly after the walls and the piston have turned their velocities,
// then collide, then a movable piston moves.
#include <cmath>

#include "common/rounding.h"
#include "engine/pudlo.h"
#include "engine/symulacja.h"

namespace kinemol {

void Symulacja::KrokSymulacji() {
  WspZderzeniaTloka = WspolczynnikZderzenia(MasaTloka, Gaz1.Masa());
  RuchCzastek(Gaz1);
  if (LiczbaGazow == 2) {
    WspZderzeniaTloka = WspolczynnikZderzenia(MasaTloka, Gaz2.Masa());
    RuchCzastek(Gaz2);
  }

  if (FlagiRozproszen & UstawieniaPrezentacji::kRozproszeniaGaz1) Zderzenia(Gaz1, Gaz1);
  if (FlagiRozproszen & UstawieniaPrezentacji::kRozproszeniaGaz2) Zderzenia(Gaz2, Gaz2);
  // With one gas, Gaz2 is the placeholder 0..0: there is nothing to pair gas 1 with.
  if ((FlagiRozproszen & UstawieniaPrezentacji::kRozproszeniaMiedzy) && LiczbaGazow == 2) {
    Zderzenia(Gaz1, Gaz2);
  }

  if (TlokRuchomy != 0) {
    // Exact motion under constant acceleration: the position advances by the mean of the old
    // and the new velocity. Advancing it by the new velocity alone would take ½·M·a² of energy
    // from the gas and piston in every step, and the piston would sink through the floor.
    const double v0 = PredkoscTloka;
    PredkoscTloka = toSingle(v0 + static_cast<double>(przyspieszenieTloka_) * KrokCzasu);
    PolozenieTloka = toSingle(PolozenieTloka + 0.5 * (v0 + PredkoscTloka) * KrokCzasu);
  }
}

void Symulacja::RuchCzastek(const Gaz& gaz) {
  MasaBiezacegoGazu = gaz.Masa();
  const std::int16_t rr = roundToInt16(gaz.R());
  PromienZaokraglony = rr;
  // A radius enters the piston's limit by its size, as it does the contact distance.
  const float granicaTloka = toSingle(rr + static_cast<double>(PolozenieTloka) +
                                      SredniaPredkosc * std::sqrt(std::abs(rr)) + MarginesKroku);
  const float granicaMax = toSingle(static_cast<double>(kBokPudla) - MarginesKroku - rr);
  const float granicaMin = toSingle(static_cast<double>(rr) + MarginesKroku);

  const auto [pierwsza, ostatnia] = ZakresCzastek(gaz);
  for (std::int32_t i = pierwsza; i <= ostatnia; ++i) {
    // Each rule sets a sign rather than negating, so a particle already heading back from
    // beyond a limit is left alone. All comparisons are strict.
    if (PolozenieY[i] < granicaTloka) {
      if (TlokRuchomy != 0) {
        OdbicieOdTloka(static_cast<std::int16_t>(i));
      } else {
        PredkoscY[i] = std::abs(PredkoscY[i]);
      }
    }
    if (PolozenieX[i] > granicaMax) PredkoscX[i] = -std::abs(PredkoscX[i]);
    if (PolozenieX[i] < granicaMin) PredkoscX[i] = std::abs(PredkoscX[i]);
    if (PolozenieY[i] > granicaMax) PredkoscY[i] = -std::abs(PredkoscY[i]);

    PolozenieX[i] =
        toSingle(PolozenieX[i] + toSingle(static_cast<double>(PredkoscX[i]) * KrokCzasu));
    PolozenieY[i] =
        toSingle(PolozenieY[i] + toSingle(static_cast<double>(PredkoscY[i]) * KrokCzasu));
  }
}

void Symulacja::OdbicieOdTloka(std::int16_t i) {
  const float v = PredkoscY[i];
  if (v > PredkoscTloka) return;  // moving down faster than the piston: they separate

  if (TlokRuchomy == 0) {
    PredkoscY[i] = std::abs(v);
    return;
  }
  if (WspZderzeniaTloka == 0) {
    // A mass that is not positive exchanges no momentum (the exchange would be 0/0): the
    // particle bounces off the piston as off a wall moving at the piston's velocity.
    PredkoscY[i] = toSingle(2.0 * PredkoscTloka - v);
    return;
  }
  // One-dimensional elastic collision: b is the momentum given to the piston (0 or negative).
  const double b = (static_cast<double>(v) - PredkoscTloka) * WspZderzeniaTloka;
  PredkoscTloka = toSingle(PredkoscTloka + b / MasaTloka);
  PredkoscY[i] = toSingle(PredkoscY[i] - b / MasaBiezacegoGazu);
}

}  // namespace kinemol
