#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/messages.h"
#include "engine/gaz.h"
#include "engine/losowanie.h"
#include "engine/siatka_kolizji.h"
#include "presentations/kolekcja_prezentacji.h"

namespace kinemol {

class Kierunek;
class Wektor;

// A presentation that cannot be set up without indexing outside the particle arrays.
class InvalidPresentationError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The main window as start-up and set-up see it; the user interface implements it and headless
// runs do without one.
class OknoGlowne {
 public:
  virtual ~OknoGlowne() = default;
  // Creates the window hidden (which gives the piston its acceleration) and labels the
  // presentation menu from the collection.
  virtual void Utworz() = 0;
  virtual void UstawTytul(const std::string& tytul) = 0;
  // Shows the window with the animation stopped.
  virtual void Pokaz() = 0;
};

// The whole shared state of the simulation and the procedures that work on it. The application
// owns one; tests build fresh ones. Particle arrays are indexed by particle number from 1 to
// IloscCzastek (element 0 exists but belongs to no particle).
class Symulacja {
 public:
  explicit Symulacja(MessageSink& komunikaty);

  // Start-up and set-up.
  void UstawPrezentacje(const UstawieniaPrezentacji& p);

  // The particle numbers of a gas that exist in the arrays: its range cut to 1..IloscCzastek.
  // Empty (pierwsza > ostatnia) for the one-gas placeholder 0..0. Every loop over a gas runs
  // over this, so no range set by hand can index outside the arrays.
  struct Zakres {
    std::int32_t pierwsza;
    std::int32_t ostatnia;
  };
  Zakres ZakresCzastek(const Gaz& gaz) const;

  // One time step: free flight, walls and piston, collisions, piston motion.
  void KrokSymulacji();
  void RuchCzastek(const Gaz& gaz);
  void OdbicieOdTloka(std::int16_t i);

  // Collisions of touching, approaching particles within one gas (A and B with the same first
  // number) or between Gaz1 (A) and Gaz2 (B).
  void Zderzenia(const Gaz& gazA, const Gaz& gazB);
  void ZderzenieJednegoGazu(std::int16_t i, std::int16_t j, const Kierunek& n);
  void ZderzenieRoznychGazow(std::int16_t i, std::int16_t j, const Kierunek& n);
  bool CzySieZblizaja(std::int16_t i, std::int16_t j) const;

  // Particle state.
  std::vector<float> PolozenieX, PolozenieY, PredkoscX, PredkoscY;
  std::vector<float> StarePolozenieX, StarePolozenieY;  // where each particle was last drawn

  // Run-wide values.
  float KrokCzasu = 0;
  float MarginesKroku = 0;
  float SredniaPredkosc = 0;
  std::int32_t LiczbaProbekPredkosci = 0;

  // The loaded presentation.
  std::uint8_t FlagiRozproszen = 0;
  std::int16_t LiczbaGazow = 0;
  std::int16_t IloscCzastek = 0;
  Gaz Gaz1;
  Gaz Gaz2;
  bool Gaz1Widoczny = false;
  bool Gaz2Widoczny = false;

  // The piston, the top wall; Y of its lower edge grows downwards like every Y.
  float PolozenieTloka = 0;
  float PredkoscTloka = 0;
  float PrzyspieszenieTloka = 0;
  std::int16_t TlokRuchomy = 0;
  float MasaTloka = 0;
  std::int16_t GruboscTloka = 0;
  float NarysowanePolozenieTloka = 0;

  // Collision coefficients and scratch values of the step and the drawing.
  float WspZderzeniaTloka = 0;
  float WspZderzeniaGazow = 0;
  float MasaBiezacegoGazu = 0;
  std::int16_t PromienZaokraglony = 0;
  std::int16_t LicznikRysowania = 0;

  std::shared_ptr<UstawieniaPrezentacji> BiezacaPrezentacja;
  KolekcjaPrezentacji Prezentacje;
  std::string WielkoscNaHistogramie;

  // The main window whose caption a set-up changes; none in headless runs.
  OknoGlowne* Okno = nullptr;

 private:
  void LosujCzastki(const Gaz& gaz, const UstawieniaPrezentacji& p, bool drugiGaz);
  void UstawPredkosc(std::int16_t i, const Wektor& v);

  MessageSink* komunikaty_;
  ZrodloLosowe los_;
  SiatkaKolizji siatka_;  // the collision search's scratch, kept so a step allocates nothing
};

// The program's start-up: run-wide defaults, the built-in presentations, the main window
// (created hidden, then shown) and the set-up of presentation 5. okno may be null.
void Main(Symulacja& s, OknoGlowne* okno);

}  // namespace kinemol
