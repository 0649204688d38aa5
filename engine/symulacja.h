#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/messages.h"
#include "engine/gaz.h"
#include "engine/losowanie.h"
#include "engine/siatka_kolizji.h"
#include "engine/tablica_czastek.h"
#include "presentations/kolekcja_prezentacji.h"

namespace kinemol {

class Kierunek;

// The piston's downward acceleration in world units per time step squared, which the program's
// main window gives the simulation when it is created.
inline constexpr float kPrzyspieszenieTloka = 0.2f;

// A presentation that cannot be set up without indexing outside the particle arrays.
class InvalidPresentationError : public Coded<std::invalid_argument> {
 public:
  using Coded::Coded;
};

// The whole shared state of the simulation and the procedures that work on it. The application
// owns one; tests build fresh ones. Particle arrays are indexed by particle number from 1 to
// IloscCzastek (element 0 exists but belongs to no particle).
class Symulacja {
 public:
  explicit Symulacja(MessageSink& komunikaty);

  Symulacja(const Symulacja&) = delete;
  Symulacja& operator=(const Symulacja&) = delete;

  // Start-up and set-up. UstawPrezentacje sets the simulation up from p; ZaladujPrezentacje
  // does the same and, when that succeeded, makes p the loaded presentation.
  void UstawPrezentacje(const UstawieniaPrezentacji& p);
  void ZaladujPrezentacje(std::shared_ptr<UstawieniaPrezentacji> p);

  // Told the presentation's name at the end of every set-up: the main window shows it as its
  // caption. One at a time; an empty function stops the reports.
  using ObserwatorTytulu = std::function<void(const std::string& tytul)>;
  void ObserwujTytul(ObserwatorTytulu obserwator) { obserwatorTytulu_ = std::move(obserwator); }

  // Sizes the four particle arrays to the particle numbers 0 to ilosc, every element 0, and
  // sets IloscCzastek to ilosc (std::invalid_argument when negative). The set-up uses it, and
  // so does any code that places particles by hand.
  void UstawLiczbeCzastek(std::int16_t ilosc);
  std::int16_t IloscCzastek() const { return iloscCzastek_; }

  // The particle numbers of gaz that exist in the arrays (see ZakresGazu in
  // engine/tablica_czastek.h).
  using Zakres = ZakresGazu;
  Zakres ZakresCzastek(const Gaz& gaz) const { return Czastki().Zakres(gaz); }

  // One time step: free flight, walls and piston, collisions, piston motion.
  void KrokSymulacji();
  // Collisions of touching, approaching particles within one gas (A and B with the same first
  // number) or between Gaz1 (A) and Gaz2 (B).
  void Zderzenia(const Gaz& gazA, const Gaz& gazB);

  // The piston's downward acceleration; the main window gives it kPrzyspieszenieTloka on
  // creation, headless runs keep 0.
  float PrzyspieszenieTloka() const { return przyspieszenieTloka_; }
  void UstawPrzyspieszenieTloka(float a) { przyspieszenieTloka_ = a; }

  // Whether gas 1 (the base gas) or gas 2 is drawn: the set-up shows each gas it fills, the
  // main window hides and shows the base gas.
  bool Gaz1Widoczny() const { return gaz1Widoczny_; }
  bool Gaz2Widoczny() const { return gaz2Widoczny_; }
  // Shows or hides gaz (its CzyWyswietl); for the base gas, the one that starts at particle 1,
  // Gaz1Widoczny follows.
  void UstawWidocznoscGazu(Gaz& gaz, bool widoczny);

  // The key of the quantity the statistics window shows ("V" after start-up).
  const std::string& WielkoscNaHistogramie() const { return wielkoscNaHistogramie_; }
  void UstawWielkoscNaHistogramie(const std::string& wielkosc) {
    wielkoscNaHistogramie_ = wielkosc;
  }

  const std::shared_ptr<UstawieniaPrezentacji>& BiezacaPrezentacja() const {
    return biezacaPrezentacja_;
  }

  // The four particle arrays for readers that need nothing else.
  TabliceCzastek Czastki() const { return {&PolozenieX, &PolozenieY, &PredkoscX, &PredkoscY}; }

  // The plain fields below are the engine's own state: the start-up, the set-up and the step
  // write them, tests place a state in them by hand, and the windows only read them.

  // Particle state; the arrays' sizes follow UstawLiczbeCzastek.
  TablicaCzastek PolozenieX, PolozenieY, PredkoscX, PredkoscY;

  // Run-wide values.
  float KrokCzasu = 0;
  float MarginesKroku = 0;
  float SredniaPredkosc = 0;
  std::int32_t LiczbaProbekPredkosci = 0;

  // The loaded presentation.
  std::uint8_t FlagiRozproszen = 0;
  std::int16_t LiczbaGazow = 0;
  Gaz Gaz1;
  Gaz Gaz2;

  // The piston, the top wall; Y of its lower edge grows downwards like every Y.
  float PolozenieTloka = 0;
  float PredkoscTloka = 0;
  std::int16_t TlokRuchomy = 0;
  float MasaTloka = 0;
  std::int16_t GruboscTloka = 0;

  // The momentum factor of a collision between the gases, set by the set-up.
  float WspZderzeniaGazow = 0;

  KolekcjaPrezentacji Prezentacje;

 private:
  // Tests reach the step's inner procedures and scratch values through this one door
  // (tests/engine/dostep_testowy.h); nothing else does.
  friend struct DostepTestowy;

  void RuchCzastek(const Gaz& gaz);
  // The limits of the walls and the piston for the gas being moved.
  struct Granice {
    float tloka;
    float max;
    float min;
  };
  static constexpr std::int32_t kBlokLotu = 16;  // particles moved together
  void LotCzastki(std::int32_t i, const Granice& g);
  bool LotBloku(std::int32_t od, const Granice& g);
  void OdbicieOdTloka(std::int16_t i);
  bool CzySieZblizaja(std::int16_t i, std::int16_t j) const;
  void ZderzenieJednegoGazu(std::int16_t i, std::int16_t j, const Kierunek& n);
  void ZderzenieRoznychGazow(std::int16_t i, std::int16_t j, const Kierunek& n);
  void LosujCzastki(const Gaz& gaz, const UstawieniaPrezentacji& p, bool drugiGaz);

  std::int16_t iloscCzastek_ = 0;
  float przyspieszenieTloka_ = 0;
  bool gaz1Widoczny_ = false;
  bool gaz2Widoczny_ = false;
  std::shared_ptr<UstawieniaPrezentacji> biezacaPrezentacja_;
  std::string wielkoscNaHistogramie_;
  ObserwatorTytulu obserwatorTytulu_;

  // Scratch values of the step, without meaning between calls: the piston's momentum factor
  // with the gas being moved, that gas's mass and its radius rounded.
  float WspZderzeniaTloka = 0;
  float MasaBiezacegoGazu = 0;
  std::int16_t PromienZaokraglony = 0;

  MessageSink* komunikaty_;
  ZrodloLosowe los_;
  SiatkaKolizji siatka_;  // the collision search's scratch, kept so a step allocates nothing
};

// The program's start-up, simulation side, in two halves so that the main window can be created
// between them: UstawStartowe sets the run-wide defaults and builds the built-in presentations,
// ZaladujPrezentacjeStartowa loads presentation 5. Main runs both, for a run without a window.
void UstawStartowe(Symulacja& s);
void ZaladujPrezentacjeStartowa(Symulacja& s);
void Main(Symulacja& s);

}  // namespace kinemol
