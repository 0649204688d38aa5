#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/gaz.h"
#include "engine/tablica_czastek.h"
#include "statistics/wielkosci.h"

namespace kinemol {

// One histogram entry: a count, or empty (std::nullopt) when no particle fell in it.
using TabelaHistogramu = std::vector<std::optional<std::int32_t>>;

// The figures and the histogram of one quantity of one gas, chosen by its symbol (the table of
// statistics/wielkosci.h: "V" speed, "V2" squared speed, "Vx"/"Vy" velocity components, "X"/"Y"
// positions; compared exactly). Call Ustaw, then getHistogram with the same symbol.
//
// A call that cannot complete (particles outside the arrays, a value that overflows single
// precision, too few intervals) throws before changing anything, so the previous figures stay.
class Statystyka {
 public:
  // Reads the given particle arrays, over the range of the gas each Ustaw names.
  explicit Statystyka(const TabliceCzastek& czastki);

  // Recomputes every figure from the current particle state of vGaz; always returns 0.
  // std::out_of_range when the gas's particles are not all particles of the arrays (numbers 1
  // to IloscCzastek; a range that starts at 0 too, except the empty placeholder 0..0), for
  // every symbol, one that reads no values included;
  // OverflowError when a sum leaves single precision (or a value is not a number).
  std::int16_t Ustaw(const Gaz& vGaz, const std::string& vWielkosc);

  // Counts the particles of the last Ustaw into intervals and returns a copy of the table.
  // std::logic_error when it cannot follow the last Ustaw (no speeds stored for "V", the
  // particle arrays shrank since), std::invalid_argument when LiczbaPrzedzialow leaves no room.
  TabelaHistogramu getHistogram(const std::string& vTypWielkosci);

  float Srednia() const { return srednia_; }
  float Minimum() const { return minimum_; }
  float Maksimum() const { return maksimum_; }
  float OdchylenieStand() const { return odchylenieStand_; }
  float SumaKwadratow() const { return sumaKwadratow_; }
  float Suma() const { return suma_; }
  // The mean of the squares, SumaKwadratow / LiczbaCzastek, unrounded (the window cuts it to
  // its digits from the double quotient); 0 for a gas with no particles.
  double SredniaKwadratow() const;
  std::int16_t LiczbaCzastek() const { return liczbaCzastek_; }
  std::int16_t IPocz() const { return iPocz_; }
  std::int16_t IKonc() const { return iKonc_; }
  float MinimumDostepne() const { return minimumDostepne_; }
  float SzerPrzedzialu() const { return szerPrzedzialu_; }
  float NajdalszyPrzedzialNaWykresie() const { return najdalszyPrzedzialNaWykresie_; }

  std::int16_t LiczbaPrzedzialow() const { return liczbaPrzedzialow_; }
  void setLiczbaPrzedzialow(std::int16_t v) { liczbaPrzedzialow_ = v; }
  std::int16_t Typ() const { return typ_; }
  void setTyp(std::int16_t v) { typ_ = v; }
  const std::string& Nazwa() const { return nazwa_; }
  void setNazwa(const std::string& v) { nazwa_ = v; }

  // The speed table of the last "V" computation: entry k (1 to LiczbaCzastek) holds the speed
  // of particle IPocz + k - 1; entry 0 means nothing. Read-only: the histogram counts from it,
  // so only Ustaw may fill it.
  const std::vector<float>& Tabela() const { return tabelaWartosci_; }

  // Folds the value of the particle being visited into the extremes and the two sums; Ustaw
  // calls it once per particle.
  void PrzeliczWartosci();

 private:
  // The values of quantity w: the extremes, the sums and the kept values.
  void PrzeliczWielkosc(const OpisWielkosci& w);
  // The value scale under the chart for a quantity of those intervals.
  void UstawSkale(RegulaPrzedzialow regula);

  TabliceCzastek czastki_;
  TabelaHistogramu tabelaHistogramu_;
  std::vector<float> tabelaWartosci_;
  std::string nazwa_;
  std::int16_t iPocz_ = 0;
  std::int16_t iKonc_ = 0;
  float suma_ = 0;
  float maksimum_ = 0;
  float minimum_ = 0;
  std::int16_t liczbaCzastek_ = 0;
  float sumaKwadratow_ = 0;
  float odchylenieStand_ = 0;
  float najdalszyPrzedzialNaWykresie_ = 0;
  std::int16_t typ_ = 0;
  std::int16_t liczbaPrzedzialow_ = 0;
  float szerPrzedzialu_ = 0;
  float srednia_ = 0;
  float minimumDostepne_ = 0;
  float wartosc_ = 0;
  float maksModul_ = 0;
};

}  // namespace kinemol
