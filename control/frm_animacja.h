#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/messages.h"
#include "control/menu.h"
#include "control/okna.h"
#include "control/powierzchnia_rysowania.h"
#include "control/teksty.h"
#include "engine/symulacja.h"

namespace kinemol {

// Where the drawing last put each particle (indexed like the particle arrays) and the piston.
// Only the drawing reads it; every set-up starts it afresh, with every old position 0 and the
// piston where the set-up put it.
struct StanRysowania {
  std::vector<float> StarePolozenieX, StarePolozenieY;
  float NarysowanePolozenieTloka = 0;
};

// The main window's behaviour: the picture of the gas, the 50 ms animation timer and the menu
// that runs everything, with no window system of its own. A front-end shows its state (the menu
// as data, the caption, whether Timer1 runs, the picture) and reports the user's commands, the
// timer's ticks and the window's resizing and closing; after each it shows the state again.
//
// The picture is kept between ticks and cleared by every repaint that the commands or a resize
// ask for (Odmaluj); a tick draws only what moved, and the picture records which parts changed.
class frmAnimacja : public StanAnimacji {
 public:
  static constexpr int kInterwalTimer1 = 50;  // ms
  static constexpr std::int32_t kKolorTloka = 0xFF0000;

  // Menu captions. Start/Stop shows the run state; the others are the state of their commands.
  static constexpr const char* kStart = Tekst(IdTekstu::kMenuStart);
  static constexpr const char* kStop = Tekst(IdTekstu::kMenuStop);
  static constexpr const char* kPrezentacje = Tekst(IdTekstu::kMenuPrezentacje);
  static constexpr const char* kPokazStatystyki = Tekst(IdTekstu::kMenuPokazStatystyki);
  static constexpr const char* kUkryjStatystyki = Tekst(IdTekstu::kMenuUkryjStatystyki);
  static constexpr const char* kRestart = Tekst(IdTekstu::kMenuRestart);
  static constexpr const char* kUkryjPoWyborze = Tekst(IdTekstu::kMenuUkryjPoWyborze);
  static constexpr const char* kUkryj = Tekst(IdTekstu::kMenuUkryj);
  static constexpr const char* kWyswietl = Tekst(IdTekstu::kMenuWyswietl);
  static constexpr const char* kOKinemol = Tekst(IdTekstu::kMenuOKinemol);
  static constexpr const char* kTytulPoczatkowy = Tekst(IdTekstu::kTytulPoczatkowy);

  // Window places and sizes, in twips: the designed place and client area, and the smallest
  // outer size.
  static constexpr int kLewo = 540, kGora = 1335;
  static constexpr int kSzerokoscKlienta = 6105, kWysokoscKlienta = 4395;
  static constexpr int kMinSzerokosc = 3000, kMinWysokosc = 2500;

  // Creating the window gives the piston its acceleration (kPrzyspieszenieTloka), and from then
  // on every set-up
  // changes the caption and starts the drawing afresh. Errors of a command or a tick are shown
  // through komunikaty. The picture's pixels lie in memory as format says.
  frmAnimacja(Symulacja& sim, MessageSink& komunikaty,
              PowierzchniaRysowania::FormatPikseli format =
                  PowierzchniaRysowania::FormatPikseli::kBajtyRgba);
  ~frmAnimacja() override;
  frmAnimacja(const frmAnimacja&) = delete;
  frmAnimacja& operator=(const frmAnimacja&) = delete;

  // The window as start-up sees it.
  void Utworz();  // a presentation entry for each presentation of the collection
  void Pokaz();
  bool CzyWidoczne() const { return widoczne_; }

  // What the front-end shows.
  const std::string& Tytul() const { return tytul_; }
  // The menu bar's items, left to right; "mnuPrezentacje" holds the presentation entries, one
  // for each presentation of the collection ("mnuPrezentacja1", ...), none before Utworz.
  const std::vector<PozycjaMenu>& Menu() const { return menu_; }
  const PozycjaMenu& mnuStartStop() const { return menu_[kPozStartStop]; }
  const PozycjaMenu& mnuPrezentacje() const { return menu_[kPozPrezentacje]; }
  const PozycjaMenu& mnuPrezentacja(int k) const {
    return menu_[kPozPrezentacje].pozycje.at(static_cast<std::size_t>(k - 1));
  }
  const PozycjaMenu& mnuStat() const { return menu_[kPozStat]; }
  const PozycjaMenu& mnuRestart() const { return menu_[kPozRestart]; }
  const PozycjaMenu& mnuUkrywanie() const { return menu_[kPozUkrywanie]; }
  const PozycjaMenu& mnuOKinemol() const { return menu_[kPozOKinemol]; }
  // Timer1 runs exactly while the animation does.
  bool Timer1Wlaczony() const { return biegnie_; }
  PowierzchniaRysowania& Powierzchnia() { return powierzchnia_; }
  // The system's window colour, which the front-end gives: the box is cleared to it where the
  // gases and the piston stay visible on it, and to white otherwise.
  void UstawKolorOkna(std::int32_t kolor);
  const PowierzchniaRysowania& Powierzchnia() const { return powierzchnia_; }
  const StanRysowania& Rysowanie() const { return rysowanie_; }
  // How many set-ups the window has seen: a new one is a presentation loaded or restarted.
  unsigned Ustawienia() const { return ustawienia_; }

  // The window as the statistics window sees it.
  bool IsRunning() const override { return biegnie_; }
  void ZamknietoStatystyki() override;

  // The other windows; null means none, and the commands skip that side.
  void UstawOknoStatystyk(OknoStatystyk* okno) { oknoStatystyk_ = okno; }
  void UstawOknoOProgramie(OknoOProgramie* okno) { oknoOProgramie_ = okno; }

  // What the front-end reports. Wybierz runs a menu item's command; a presentation that the
  // menu has no entry for does nothing. TykniecieTimer1 is a tick of the window system's timer,
  // which may still arrive after the timer was switched off: it runs Timer1_Timer only while
  // Timer1 is on.
  void Wybierz(const Wybor& wybor);
  void TykniecieTimer1();
  // The client area's new size in logical pixels and the device pixels to one of them.
  void Form_Resize(int szerokosc, int wysokosc, double pikseleUrzadzenia);
  void Form_Unload();
  // The client area's new size where the page laid its windows out again: the picture is made
  // anew at that size, and the run state and the statistics window are left as they are (a
  // resize while running would open the statistics window again that closing it just shrank).
  void UlozonoObszar(int szerokosc, int wysokosc, double pikseleUrzadzenia);

  // Run control.
  void PrzelaczStartStop();
  void OdswiezStanAnimacji();
  void UstawWidocznoscGazu(Gaz& gaz, bool widoczny);

  // Menu commands.
  void mnuStartStop_Click();
  void mnuPrezentacja_Click(int k);  // k: the presentation's position in the collection
  void mnuStat_Click();
  void mnuRestart_Click();
  void mnuUkrywanie_Click();
  void mnuOKinemol_Click();

  // Animation and drawing.
  void Timer1_Timer();
  void WyswietlCzastki(const Gaz& vGaz);
  void WyswietlTlok();
  // A repaint request: clears the picture; nothing shows until the next tick draws.
  void Odmaluj();

 private:
  // The menu bar's items by their place in it.
  enum : std::size_t {
    kPozStartStop,
    kPozPrezentacje,
    kPozStat,
    kPozRestart,
    kPozUkrywanie,
    kPozOKinemol
  };
  void UstawPodpis(std::size_t pozycja, const char* podpis) { menu_[pozycja].podpis = podpis; }
  bool CzytaPodpis(std::size_t pozycja, const char* podpis) const {
    return menu_[pozycja].podpis == podpis;
  }
  // After every set-up: the presentation's name as the caption, the drawing started afresh.
  void PoUstawieniu(const std::string& tytul);
  // The old positions sized to the particle arrays, every one 0.
  void ZerujStarePolozenia();
  // The same, only when the arrays' size has changed without a set-up (a state made by hand).
  void DopasujRysowanie();
  // The run state: the animation and Timer1 run or stop together, and Start/Stop says which.
  void UstawBieg(bool biegnie);
  // The box's background for the window colour and every colour the presentations draw.
  void UstawTlo();
  void WznowStatystyki();
  void Zatrzymaj();
  // Runs a command; an error it raises is shown to the user instead of reaching the front-end.
  template <class Polecenie>
  void Wykonaj(Polecenie polecenie);

  Symulacja& sim_;
  MessageSink& komunikaty_;
  OknoStatystyk* oknoStatystyk_ = nullptr;
  OknoOProgramie* oknoOProgramie_ = nullptr;

  std::vector<PozycjaMenu> menu_;
  std::string tytul_ = kTytulPoczatkowy;
  bool widoczne_ = false;
  bool biegnie_ = false;
  unsigned ustawienia_ = 0;
  std::optional<std::int32_t> kolorOkna_;
  StanRysowania rysowanie_;
  PowierzchniaRysowania powierzchnia_;
};

// Where the main window opens, its outer frame: the designed one (projekt), made smaller where the
// screen's free area (ekran) is smaller, though never below the smallest outer size (najmniejszy),
// and moved wholly onto that area where it fits.
ProstokatPikseli MiejsceOknaGlownego(const ProstokatPikseli& projekt, int najmniejszaSzerokosc,
                                     int najmniejszaWysokosc, const ProstokatPikseli& ekran);

// The program's start-up with its main window: the run-wide defaults and the presentations, the
// window created hidden and its menu labelled, presentation 5 loaded, the window shown.
void Main(Symulacja& s, frmAnimacja& okno);

}  // namespace kinemol
