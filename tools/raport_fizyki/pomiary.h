#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kinemol::raport {

// The physics report's measurements on the real engine: each built-in presentation run from a
// fresh start-up of the program, with the piston acceleration the main window gives it. Plain
// C++, so that the laws can be checked in the test suite with no display.

// A quantity over time: its value after each recorded step.
struct Szereg {
  std::vector<double> kroki;
  std::vector<double> wartosci;

  void Dodaj(double krok, double wartosc) {
    kroki.push_back(krok);
    wartosci.push_back(wartosc);
  }
};

// The mean of each point and the points before it, up to `punktow` of them: the series with the
// fast swings smoothed out; the series itself for 0.
Szereg SredniaRuchoma(const Szereg& s, std::size_t punktow);

// How long the runs are and which steps count as settled. The defaults are the report's; the
// test runs shorter ones.
struct DlugosciPrzebiegow {
  int coIle = 10;                // every how many steps the series record a point
  int krokiEnergii = 6000;       // every presentation, for the energy balance
  int mieszaniePoczatek = 1000;  // presentation 3: speeds pooled from this step
  int mieszanieKoniec = 6000;    //   to this one
  int rownowagaPoczatek = 3000;  // presentation 4: energies averaged from this step
  int rownowagaKoniec = 12000;
  int tlokPoczatek = 5000;  // presentation 5: heights averaged from this step
  int tlokKoniec = 40000;
};

// The total energy of one presentation over time, relative to its start.
struct BilansEnergii {
  int prezentacja = 0;
  std::string nazwa;
  bool tlokRuchomy = false;
  Szereg zmianaWzgledna;  // (E − E₀)/E₀
  double najwiekszaZmiana = 0;
};

// Presentation 3: one gas with collisions mixes its uniform start into the Maxwell distribution.
struct Mieszanie {
  // The Kolmogorov–Smirnov distance of the speeds of each recorded step from the 2-D Maxwell
  // distribution with the same ⟨v²⟩.
  Szereg odlegloscKS;
  // The speeds of the settled steps pooled: their distance from Maxwell's distribution, the
  // σ² = ⟨v²⟩/2 of that distribution, and their density in intervals of width szerokoscPrzedzialu
  // from 0 (fraction of the speeds per unit of speed).
  double odlegloscKSZebranych = 0;
  double sigma2 = 0;
  double szerokoscPrzedzialu = 1;
  std::vector<double> gestosc;
  int czastek = 0;
  BilansEnergii energia;
};

// Presentation 4: two gases of different masses share their kinetic energy equally per particle.
struct Ekwipartycja {
  Szereg energiaNaCzastkeG1, energiaNaCzastkeG2;
  double masaG1 = 0, masaG2 = 0;
  // The mean energy per particle of gas 1 over that of gas 2, over the settled steps.
  double stosunek = 0;
  BilansEnergii energia;
};

// Presentation 5: the piston settles where the gas's pressure carries its weight.
struct Tlok {
  Szereg wysokosc;      // of the piston's lower edge above the floor
  Szereg przewidywana;  // N·kT/(M·a) plus the margin, from each step's kT
  double margines = 0;  // of the column, next to the piston and the floor, that no centre reaches
  double sredniaWysokosc = 0;       // over the settled steps
  double przewidywanaWysokosc = 0;  // from the mean kT of the settled steps
  BilansEnergii energia;
};

struct Raport {
  DlugosciPrzebiegow dlugosci;
  Mieszanie mieszanie;
  Ekwipartycja ekwipartycja;
  Tlok tlok;
  std::vector<BilansEnergii> energia;  // presentations 1 to 6
};

// Each measurement runs its presentation alone, so a test can run just the one it checks.
Mieszanie ZmierzMieszanie(const DlugosciPrzebiegow& d);
Ekwipartycja ZmierzEkwipartycje(const DlugosciPrzebiegow& d);
Tlok ZmierzTlok(const DlugosciPrzebiegow& d);
// The energy balance alone of presentation `numer` over d.krokiEnergii steps.
BilansEnergii ZmierzEnergie(int numer, const DlugosciPrzebiegow& d);

// The Kolmogorov–Smirnov distance of the speeds from the 2-D Maxwell distribution with σ² =
// ⟨v²⟩/2 of the same speeds; 0 for none. The speeds are sorted in place.
double OdlegloscKSOdMaxwella(std::vector<double>& predkosci);

// The density of the 2-D Maxwell distribution of speeds: v/σ²·exp(−v²/2σ²).
double GestoscMaxwella2D(double v, double sigma2);

// Every measurement; the energy balances of presentations 3 to 5 come from their own runs.
Raport ZmierzWszystko(const DlugosciPrzebiegow& d);

}  // namespace kinemol::raport
