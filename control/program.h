#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/messages.h"
#include "control/frm_about.h"
#include "control/frm_animacja.h"
#include "control/frm_wykres.h"
#include "control/teksty.h"
#include "control/zdarzenia.h"
#include "control/zmiany_okien.h"
#include "engine/symulacja.h"
#include "sysinfo/informacje_o_systemie.h"

namespace kinemol {

// The messages the program has for the user, kept as their texts (from the catalogue) until the
// front-end shows them: after the command or tick that raised them, once its windows show the new
// state, each in a box with an OK button, in the order raised.
class KolejkaKomunikatow : public MessageSink {
 public:
  void show(const Komunikat& komunikat) override { teksty_.push_back(Tekst(komunikat)); }
  // The messages not shown yet; the queue is empty afterwards.
  std::vector<std::string> Pobierz();
  bool CzyPusta() const { return teksty_.empty(); }
  // The messages not shown yet, left in the queue.
  const std::vector<std::string>& Oczekujace() const { return teksty_; }

 private:
  std::vector<std::string> teksty_;
};

// How a front-end shows the program: each change set as it comes, then each message.
class WidokProgramu {
 public:
  virtual ~WidokProgramu() = default;
  virtual void Pokaz(const ZmianyOkien& zmiany) = 0;
  // A box with an OK button. The front-end may wait for the user here; the events it reports
  // meanwhile run, and their messages follow this one.
  virtual void PokazKomunikat(const std::string& tekst) = 0;
};

// The whole program without a window system: the simulation and its three windows, wired
// together as the program runs them, and the queue of its messages. A front-end owns one, reports
// every event to it (Zglos) and shows the change set that comes back for each through its view.
class Program {
 public:
  // The About window's command works with the registry, the files and the program starts given;
  // the main window's picture has the pixel format the front-end shows.
  Program(Rejestr& rejestr, PlikiSystemu& pliki, Uruchamiacz& uruchamiacz,
          std::span<const std::string_view> programyZastepcze = kProgramyInformacjiOSystemie,
          PowierzchniaRysowania::FormatPikseli format =
              PowierzchniaRysowania::FormatPikseli::kBajtyRgba);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The front-end that shows the program; none shows nothing. The first change set it gets
  // holds every window's whole state.
  void UstawWidok(WidokProgramu* widok);

  // Runs the event on its window, then hands the view what changed in every window, then the
  // messages raised. An event reported while a change set is being shown (showing a window may
  // resize it) runs once that one is shown, with a change set of its own.
  void Zglos(const Zdarzenie& zdarzenie);

  // Start-up: the presentations, the first set-up, the main window shown with the animation
  // stopped.
  void Uruchom() { Zglos(zdarzenia::Uruchomienie{}); }

  // Hands the view what changed with no event: a state that tests or benchmarks set by hand
  // through the windows below.
  void PokazStan();

  Symulacja& Sim() { return sim_; }
  frmAnimacja& OknoGlowne() { return glowne_; }
  frmWykres& OknoStatystyk() { return statystyki_; }
  frmAbout& OknoOProgramie() { return oProgramie_; }
  KolejkaKomunikatow& Komunikaty() { return komunikaty_; }

 private:
  // The windows as the view last showed them.
  struct Pokazane {
    std::string tytul;
    std::vector<PozycjaMenu> menu;
    bool timer1 = false, glowneWidoczne = false;
    unsigned wersjaStatystyk = 0, zaladowania = 0, odmalowania = 0;
    bool statystykiWidoczne = false, timer2 = false, teoria = true;
    TrescOknaStatystyk tresc;
    std::vector<std::string> lista;
    int wybrany = -1;
    unsigned otwarcia = 0, przywolania = 0;
    bool oProgramieOtwarte = false;
    OpisRysunku opis;
    unsigned ustawienia = 0;
    bool biegnie = false;
    std::size_t ogloszoneKomunikaty = 0;  // of those waiting in the queue
  };

  // Runs the events waiting, each followed by its change set, then shows the messages; the
  // change set of no event first when bezZdarzenia.
  void Petla(bool bezZdarzenia);
  void Wykonaj(const Zdarzenie& zdarzenie);
  // What changed since pokazane_, which then records it as shown.
  const ZmianyOkien& Zmiany();
  void ZmianyGlownego(ZmianyOknaGlownego& z);
  void ZmianyStatystyk(ZmianyOknaStatystyk& z);
  void ZmianyOProgramie(ZmianyOknaOProgramie& z);
  void ZmianaOgloszenia(std::string& ogloszenie);
  void PokazKomunikaty();

  KolejkaKomunikatow komunikaty_;
  Symulacja sim_;
  frmAnimacja glowne_;
  frmWykres statystyki_;
  frmAbout oProgramie_;

  WidokProgramu* widok_ = nullptr;
  std::deque<Zdarzenie> oczekujace_;
  bool wPetli_ = false;
  bool wKomunikatach_ = false;
  bool wszystko_ = true;  // the next change set holds the whole state
  Pokazane pokazane_;
  ZmianyOkien zmiany_;  // kept between events, so that a tick allocates nothing new
};

}  // namespace kinemol
