// One time step: the particles fly after the walls and the piston have turned their velocities,
// then collide, then a movable piston moves.
#include <algorithm>
#include <cmath>

#include "common/procesor.h"
#include "common/rounding.h"
#include "engine/pudlo.h"
#include "engine/symulacja.h"

namespace kinemol {

void Symulacja::KrokSymulacji() {
  // A window's drawing may leave the AVX registers dirty, which slows every SSE instruction of
  // the step on many processors.
  ZwolnijRejestryAvx();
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
  const Granice g{toSingle(rr + static_cast<double>(PolozenieTloka) +
                           SredniaPredkosc * std::sqrt(std::abs(rr)) + MarginesKroku),
                  toSingle(static_cast<double>(kBokPudla) - MarginesKroku - rr),
                  toSingle(static_cast<double>(rr) + MarginesKroku)};

  const auto [pierwsza, ostatnia] = ZakresCzastek(gaz);
  for (std::int32_t od = pierwsza; od <= ostatnia; od += kBlokLotu) {
    const std::int32_t ile = std::min(kBlokLotu, ostatnia - od + 1);
    if (ile == kBlokLotu && LotBloku(od, g)) continue;
    for (std::int32_t i = od; i < od + ile; ++i) LotCzastki(i, g);
  }
}

void Symulacja::LotCzastki(std::int32_t i, const Granice& g) {
  // Each rule sets a sign rather than negating, so a particle already heading back from
  // beyond a limit is left alone. All comparisons are strict.
  if (PolozenieY[i] < g.tloka) {
    if (TlokRuchomy != 0) {
      OdbicieOdTloka(static_cast<std::int16_t>(i));
    } else {
      PredkoscY[i] = std::abs(PredkoscY[i]);
    }
  }
  if (PolozenieX[i] > g.max) PredkoscX[i] = -std::abs(PredkoscX[i]);
  if (PolozenieX[i] < g.min) PredkoscX[i] = std::abs(PredkoscX[i]);
  if (PolozenieY[i] > g.max) PredkoscY[i] = -std::abs(PredkoscY[i]);

  PolozenieX[i] = toSingle(PolozenieX[i] + toSingle(static_cast<double>(PredkoscX[i]) * KrokCzasu));
  PolozenieY[i] = toSingle(PolozenieY[i] + toSingle(static_cast<double>(PredkoscY[i]) * KrokCzasu));
}

// LotCzastki for each particle of the block, with no branch: a few particles meet a wall in a
// step, in no order a processor could learn, and a block without branches is computed several
// particles at a time. It stores nothing and answers false when a particle of the block needs
// what only LotCzastki does (a movable piston's exchange, or a value that fails toSingle).
bool Symulacja::LotBloku(std::int32_t od, const Granice& g) {
  float* x = PolozenieX.data() + od;
  float* y = PolozenieY.data() + od;
  float* vx = PredkoscX.data() + od;
  float* vy = PredkoscY.data() + od;
  const bool tlokRuchomy = TlokRuchomy != 0;
  const double krok = KrokCzasu;
  const float granicaTloka = g.tloka;
  const float granicaMax = g.max;
  const float granicaMin = g.min;
  float noweX[kBlokLotu], noweY[kBlokLotu], noweVx[kBlokLotu], noweVy[kBlokLotu];
  int wZakresie = 1;
  for (std::int32_t k = 0; k < kBlokLotu; ++k) {
    const float xk = x[k];
    const float yk = y[k];
    const bool podTlokiem = yk < granicaTloka;
    float wx = vx[k];
    float wy = podTlokiem ? std::abs(vy[k]) : vy[k];
    wx = xk > granicaMax ? -std::abs(wx) : wx;
    wx = xk < granicaMin ? std::abs(wx) : wx;
    wy = yk > granicaMax ? -std::abs(wy) : wy;
    const double sx = wx * krok;
    const double sy = wy * krok;
    // The sums are single precision, as in LotCzastki: float + float. A product out of range
    // becomes infinite here, and the test below sends its block to LotCzastki.
    const float px = xk + static_cast<float>(sx);
    const float py = yk + static_cast<float>(sy);
    // Integers combined bitwise, not booleans: every particle is tested, with no branch.
    wZakresie &= static_cast<int>(!(podTlokiem && tlokRuchomy)) & static_cast<int>(fitsSingle(sx)) &
                 static_cast<int>(fitsSingle(sy)) & static_cast<int>(fitsSingle(px)) &
                 static_cast<int>(fitsSingle(py));
    noweX[k] = px;
    noweY[k] = py;
    noweVx[k] = wx;
    noweVy[k] = wy;
  }
  if (!wZakresie) return false;
  for (std::int32_t k = 0; k < kBlokLotu; ++k) {
    x[k] = noweX[k];
    y[k] = noweY[k];
    vx[k] = noweVx[k];
    vy[k] = noweVy[k];
  }
  return true;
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
