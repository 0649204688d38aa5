#pragma once

#include "engine/symulacja.h"
#include "support/recording_sink.h"

namespace kinemol::testing {

// A simulation with hand-placed particles: gas 1 holds particles 1..n1, gas 2 the next n2,
// all at rest at (500, 500); a fixed piston at 100; the start-up's time step and margin.
class StanTestowy {
 public:
  StanTestowy(int n1, float masa1, float promien1, int n2 = 0, float masa2 = 0, float promien2 = 0)
      : sim(messages) {
    sim.KrokCzasu = 1;
    sim.MarginesKroku = 6;
    const int all = n1 + n2;
    sim.UstawLiczbeCzastek(static_cast<std::int16_t>(all));
    for (int i = 1; i <= all; ++i) sim.PolozenieX[i] = sim.PolozenieY[i] = 500;
    sim.Gaz1.Ustaw(masa1, 0, 1, n1, promien1, true);
    if (n2 > 0) {
      sim.Gaz2.Ustaw(masa2, 255, n1 + 1, all, promien2, true);
      sim.LiczbaGazow = 2;
      sim.WspZderzeniaGazow = WspolczynnikZderzenia(masa1, masa2);
    } else {
      sim.Gaz2.Ustaw(0, 0, 0, 0, 0, false);
      sim.LiczbaGazow = 1;
    }
    sim.PolozenieTloka = 100;
    sim.MasaTloka = 76.8f;
    sim.GruboscTloka = 4;
  }

  StanTestowy(const StanTestowy&) = delete;
  StanTestowy& operator=(const StanTestowy&) = delete;

  void Umiesc(int i, float x, float y, float vx, float vy) {
    sim.PolozenieX[i] = x;
    sim.PolozenieY[i] = y;
    sim.PredkoscX[i] = vx;
    sim.PredkoscY[i] = vy;
  }

  RecordingSink messages;
  Symulacja sim;
};

}  // namespace kinemol::testing
