/*
 * Runs presentations on the engine without a display and reduces each run to series, averages and
 * distribution distances that can be set against theory. One shared driver builds a new
 * simulation, steps it and tracks the energy balance, while a callback lets a measurement read the
 * state at step 0 and after each later step. The callbacks fill the result through captured
 * references, and the averages are worked out from the settled steps. The full report runs the
 * three special measurements first, then reuses their energy balances and runs the remaining
 * presentations for energy alone.
 */
#include "raport_fizyki/pomiary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>

#include "common/errors.h"
#include "common/rounding.h"
#include "engine/energia.h"
#include "engine/pudlo.h"
#include "engine/symulacja.h"
#include "presentations/prezentacje_wbudowane.h"
#include "statistics/rozklad_teoretyczny.h"

namespace kinemol::raport {
namespace {

constexpr int kTlokRuchomy = 5;

// The built-in presentations, as many as start-up puts into the collection.
int LiczbaPrezentacji() {
  KolekcjaPrezentacji prezentacje;
  UtworzPrezentacje(prezentacje);
  return prezentacje.Count();
}

// Messages of a headless run go to the standard error stream, as their codes and arguments; the
// built-in presentations raise none.
class KomunikatyNaStderr : public MessageSink {
 public:
  void show(const Komunikat& komunikat) override {
    std::cerr << OpisDiagnostyczny(komunikat) << '\n';
  }
};

// Whether step `krok` records a point of the series; every step for an interval below 1.
bool CzyZapisac(int krok, const DlugosciPrzebiegow& d) { return krok % std::max(d.coIle, 1) == 0; }

// One presentation run from a fresh start-up of the program. After every step it hands the state
// to `poKroku` and, every d.coIle steps, records the total energy's change relative to the start.
BilansEnergii Przebieg(int numer, int kroki, const DlugosciPrzebiegow& d,
                       const std::function<void(const Symulacja&, int)>& poKroku) {
  // Declared before the simulation that is given it, so it is destroyed after it.
  KomunikatyNaStderr komunikaty;
  Symulacja sim(komunikaty);
  Main(sim);
  sim.UstawPrzyspieszenieTloka(kPrzyspieszenieTloka);
  sim.UstawPrezentacje(*sim.Prezentacje.Item(numer));

  BilansEnergii bilans;
  bilans.prezentacja = numer;
  bilans.nazwa = sim.BiezacaPrezentacja() ? sim.BiezacaPrezentacja()->NazwaDoMenu() : std::string();
  bilans.tlokRuchomy = sim.TlokRuchomy != 0;
  // The reference energy is read once the presentation is set and before the first step, so the
  // series starts at a change of 0.
  const double e0 = EnergiaCalkowita(sim);
  auto zapisz = [&](int krok) {
    const double zmiana = e0 != 0 ? (EnergiaCalkowita(sim) - e0) / e0 : 0.0;
    // Updated only at recorded steps: a larger swing between two of them does not show here.
    bilans.najwiekszaZmiana = std::max(bilans.najwiekszaZmiana, std::fabs(zmiana));
    bilans.zmianaWzgledna.Dodaj(krok, zmiana);
  };
  zapisz(0);
  if (poKroku) poKroku(sim, 0);
  for (int krok = 1; krok <= kroki; ++krok) {
    sim.KrokSymulacji();
    if (poKroku) poKroku(sim, krok);
    // The last step is recorded even off the interval: 25 steps with coIle 10 give points at 0,
    // 10, 20 and 25. Series filled by the callbacks test CzyZapisac alone and would end at 20.
    if (CzyZapisac(krok, d) || krok == kroki) zapisz(krok);
  }
  return bilans;
}

// The speeds of gas 1 in particle order. The range includes both ends, so an empty gas has its
// last index below its first and gives an empty vector.
std::vector<double> PredkosciGazu1(const Symulacja& sim) {
  const auto [pierwsza, ostatnia] = sim.ZakresCzastek(sim.Gaz1);
  std::vector<double> v;
  for (std::int32_t i = pierwsza; i <= ostatnia; ++i) {
    v.push_back(std::hypot(double(sim.PredkoscX[i]), double(sim.PredkoscY[i])));
  }
  return v;
}

// The mean kinetic energy per particle of one gas, ½·m·⟨v²⟩.
double EnergiaNaCzastke(const Symulacja& sim, const Gaz& gaz) {
  const auto [pierwsza, ostatnia] = sim.ZakresCzastek(gaz);
  if (ostatnia < pierwsza) return 0;
  return EnergiaKinetycznaJednegoGazu(sim, gaz) / (ostatnia - pierwsza + 1);
}

double SredniKwadrat(const std::vector<double>& v) {
  double s = 0;
  for (const double x : v) s += x * x;
  return v.empty() ? 0 : s / static_cast<double>(v.size());
}

// The piston's limit below its edge plus the floor's limit above the floor: the parts of the
// column that the particles' centres never reach, as the step computes them.
double MarginesKolumny(const Symulacja& sim) {
  const double rr = roundToInt16(sim.Gaz1.R());
  const double przyTloku = rr + sim.SredniaPredkosc * std::sqrt(rr) + sim.MarginesKroku;
  const double przyDnie = sim.MarginesKroku + rr;
  return przyTloku + przyDnie;
}

}  // namespace

Mieszanie ZmierzMieszanie(const DlugosciPrzebiegow& d) {
  Mieszanie m;
  std::vector<double> zebrane;
  m.energia = Przebieg(3, d.mieszanieKoniec, d, [&](const Symulacja& sim, int krok) {
    std::vector<double> v = PredkosciGazu1(sim);
    m.czastek = static_cast<int>(v.size());
    // Pooled across steps, so one particle contributes a speed for each settled step.
    if (krok >= d.mieszaniePoczatek) zebrane.insert(zebrane.end(), v.begin(), v.end());
    if (CzyZapisac(krok, d)) m.odlegloscKS.Dodaj(krok, OdlegloscKSOdMaxwella(v));
  });
  // In two dimensions ⟨v²⟩ = 2σ², hence the half.
  m.sigma2 = SredniKwadrat(zebrane) / 2;
  m.odlegloscKSZebranych = OdlegloscKSOdMaxwella(zebrane);
  // Density up to where Maxwell's distribution leaves less than one speed in a million.
  const double koniec = std::sqrt(2 * m.sigma2 * std::log(1e6));
  // The tail above v is exp(−v²/2σ²), which gives the limit above. With σ² = 50 and width 1 the
  // limit is about 37.2, so there are 38 + 1 = 39 intervals.
  m.gestosc.assign(static_cast<std::size_t>(std::ceil(koniec / m.szerokoscPrzedzialu)) + 1, 0.0);
  for (const double v : zebrane) {
    const auto k = static_cast<std::size_t>(v / m.szerokoscPrzedzialu);
    // Faster speeds get no interval but still count in the divisor below, so the density may sum
    // to slightly less than 1.
    if (k < m.gestosc.size()) m.gestosc[k] += 1;
  }
  if (!zebrane.empty()) {
    for (double& g : m.gestosc) g /= static_cast<double>(zebrane.size()) * m.szerokoscPrzedzialu;
  }
  return m;
}

Ekwipartycja ZmierzEkwipartycje(const DlugosciPrzebiegow& d) {
  Ekwipartycja e;
  double suma1 = 0, suma2 = 0;
  e.energia = Przebieg(4, d.rownowagaKoniec, d, [&](const Symulacja& sim, int krok) {
    const double e1 = EnergiaNaCzastke(sim, sim.Gaz1), e2 = EnergiaNaCzastke(sim, sim.Gaz2);
    e.masaG1 = sim.Gaz1.Masa();
    e.masaG2 = sim.Gaz2.Masa();
    if (krok >= d.rownowagaPoczatek) {
      suma1 += e1;
      suma2 += e2;
    }
    if (CzyZapisac(krok, d)) {
      e.energiaNaCzastkeG1.Dodaj(krok, e1);
      e.energiaNaCzastkeG2.Dodaj(krok, e2);
    }
  });
  // Both sums cover the same steps, so their ratio is that of the means; it stays 0 when no step
  // was settled.
  e.stosunek = suma2 > 0 ? suma1 / suma2 : 0;
  return e;
}

Tlok ZmierzTlok(const DlugosciPrzebiegow& d) {
  Tlok t;
  double sumaWysokosci = 0, sumaKT = 0, sumaMarginesu = 0;
  int probki = 0;
  t.energia = Przebieg(kTlokRuchomy, d.tlokKoniec, d, [&](const Symulacja& sim, int krok) {
    const double n = std::max<double>(sim.Gaz1.Ilosc(), 1);
    const double kT = EnergiaKinetycznaGazu(sim) / n;  // two degrees of freedom: ½kT each
    const double ciezar = double(sim.MasaTloka) * sim.PrzyspieszenieTloka();
    // The piston's position is measured downwards from the top, so a larger value means a lower
    // column.
    const double wysokosc = kBokPudla - sim.PolozenieTloka;
    const double margines = MarginesKolumny(sim);
    if (krok >= d.tlokPoczatek) {
      sumaWysokosci += wysokosc;
      sumaKT += kT;
      sumaMarginesu += margines;
      ++probki;
    }
    if (CzyZapisac(krok, d)) {
      t.wysokosc.Dodaj(krok, wysokosc);
      // The gas law gives only the height open to the particles' centres; the margin turns it into
      // the piston's height. With n = 100, kT = 50, weight 10 and margin 12 that is 500 + 12 =
      // 512.
      t.przewidywana.Dodaj(krok, ciezar > 0 ? n * kT / ciezar + margines : 0);
    }
    // Averages are taken inside the last callback, where the weight and particle count are at
    // hand. They keep their zeros if no settled step was sampled.
    if (krok == d.tlokKoniec && probki > 0 && ciezar > 0) {
      t.sredniaWysokosc = sumaWysokosci / probki;
      t.margines = sumaMarginesu / probki;
      t.przewidywanaWysokosc = n * (sumaKT / probki) / ciezar + t.margines;
    }
  });
  return t;
}

BilansEnergii ZmierzEnergie(int numer, const DlugosciPrzebiegow& d) {
  return Przebieg(numer, d.krokiEnergii, d, nullptr);
}

Szereg SredniaRuchoma(const Szereg& s, std::size_t punktow) {
  if (punktow == 0) return s;
  Szereg wynik;
  double suma = 0;
  for (std::size_t i = 0; i < s.wartosci.size(); ++i) {
    suma += s.wartosci[i];
    // The sum slides along: the new value enters and the one leaving the window is taken off. For
    // 3, 6, 9, 12 and three points the means are 3, 4.5, 6 and 9.
    if (i >= punktow) suma -= s.wartosci[i - punktow];
    wynik.Dodaj(s.kroki[i], suma / static_cast<double>(std::min(i + 1, punktow)));
  }
  return wynik;
}

double OdlegloscKSOdMaxwella(std::vector<double>& predkosci) {
  if (predkosci.empty()) return 0;
  std::sort(predkosci.begin(), predkosci.end());
  const Dystrybuanta F = RozkladMaxwella2D(SredniKwadrat(predkosci) / 2);
  const double n = static_cast<double>(predkosci.size());
  double d = 0;
  for (std::size_t i = 0; i < predkosci.size(); ++i) {
    const double f = F(predkosci[i]);
    // The empirical distribution jumps from i/n to (i+1)/n at each sorted speed, so both sides are
    // compared. With n = 4, i = 1 and f = 0.6 the gaps are −0.1 and 0.35, and 0.35 counts.
    d = std::max({d, static_cast<double>(i + 1) / n - f, f - static_cast<double>(i) / n});
  }
  return d;
}

double GestoscMaxwella2D(double v, double sigma2) {
  // Written as a negation so that a NaN variance also gives 0.
  if (!(sigma2 > 0) || v < 0) return 0;
  return v / sigma2 * std::exp(-v * v / (2 * sigma2));
}

Raport ZmierzWszystko(const DlugosciPrzebiegow& d) {
  Raport r;
  r.dlugosci = d;
  r.mieszanie = ZmierzMieszanie(d);
  r.ekwipartycja = ZmierzEkwipartycje(d);
  r.tlok = ZmierzTlok(d);
  for (int numer = 1; numer <= LiczbaPrezentacji(); ++numer) {
    switch (numer) {
      // These cases must match the numbers the measurements pass to Przebieg, or a balance lands
      // under the wrong presentation.
      case 3:
        r.energia.push_back(r.mieszanie.energia);
        break;
      case 4:
        r.energia.push_back(r.ekwipartycja.energia);
        break;
      case kTlokRuchomy:
        r.energia.push_back(r.tlok.energia);
        break;
      default:
        r.energia.push_back(ZmierzEnergie(numer, d));
    }
  }
  return r;
}

}  // namespace kinemol::raport
