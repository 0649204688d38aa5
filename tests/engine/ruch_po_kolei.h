#pragma once

#include <cmath>
#include <cstdint>

#include "common/rounding.h"
#include "engine/dostep_testowy.h"
#include "engine/pudlo.h"
#include "engine/symulacja.h"

namespace kinemol::testing {

// The flight of one gas as the plain loop over its particles, one after another: the oracle
// that the engine's flight in blocks must match bit for bit. Kept literally as the engine had
// it. The piston's scratch values (DostepTestowy::PrzygotujOdbicieOdTloka) are the caller's.
inline void RuchPoKolei(Symulacja& s, const Gaz& gaz) {
  const std::int16_t rr = roundToInt16(gaz.R());
  const float granicaTloka =
      toSingle(rr + static_cast<double>(s.PolozenieTloka) +
               s.SredniaPredkosc * std::sqrt(std::abs(rr)) + s.MarginesKroku);
  const float granicaMax = toSingle(static_cast<double>(kBokPudla) - s.MarginesKroku - rr);
  const float granicaMin = toSingle(static_cast<double>(rr) + s.MarginesKroku);

  auto& x = s.PolozenieX;
  auto& y = s.PolozenieY;
  auto& vx = s.PredkoscX;
  auto& vy = s.PredkoscY;
  const auto [pierwsza, ostatnia] = s.ZakresCzastek(gaz);
  for (std::int32_t i = pierwsza; i <= ostatnia; ++i) {
    if (y[i] < granicaTloka) {
      if (s.TlokRuchomy != 0) {
        DostepTestowy::OdbicieOdTloka(s, static_cast<std::int16_t>(i));
      } else {
        vy[i] = std::abs(vy[i]);
      }
    }
    if (x[i] > granicaMax) vx[i] = -std::abs(vx[i]);
    if (x[i] < granicaMin) vx[i] = std::abs(vx[i]);
    if (y[i] > granicaMax) vy[i] = -std::abs(vy[i]);

    x[i] = toSingle(x[i] + toSingle(static_cast<double>(vx[i]) * s.KrokCzasu));
    y[i] = toSingle(y[i] + toSingle(static_cast<double>(vy[i]) * s.KrokCzasu));
  }
}

}  // namespace kinemol::testing
