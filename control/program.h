#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/messages.h"
#include "control/frm_about.h"
#include "control/frm_animacja.h"
#include "control/frm_wykres.h"
#include "control/teksty.h"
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

 private:
  std::vector<std::string> teksty_;
};

// The whole program without a window system: the simulation and its three windows, wired
// together as the program runs them, and the queue of its messages. A front-end owns one, shows
// its windows' state and reports every event to them.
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

  // Start-up: the presentations, the first set-up, the main window shown with the animation
  // stopped.
  void Uruchom();

  Symulacja& Sim() { return sim_; }
  frmAnimacja& OknoGlowne() { return glowne_; }
  frmWykres& OknoStatystyk() { return statystyki_; }
  frmAbout& OknoOProgramie() { return oProgramie_; }
  KolejkaKomunikatow& Komunikaty() { return komunikaty_; }

 private:
  KolejkaKomunikatow komunikaty_;
  Symulacja sim_;
  frmAnimacja glowne_;
  frmWykres statystyki_;
  frmAbout oProgramie_;
};

}  // namespace kinemol
