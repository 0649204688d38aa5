#pragma once

#include "engine/symulacja.h"
#include "ui/frm_animacja.h"
#include "ui/frm_wykres.h"
#include "ui/qt_message_sink.h"

namespace kinemol::ui {

// The program as it runs: the simulation and its windows, wired together. It owns every one of
// them: the main and the statistics window as members, the About window, which opens and closes
// on its own and deletes itself when closed, by deleting one still open when it ends. Needs a
// QApplication, and must be destroyed before it.
class Aplikacja {
 public:
  Aplikacja();
  ~Aplikacja();
  Aplikacja(const Aplikacja&) = delete;
  Aplikacja& operator=(const Aplikacja&) = delete;

  // Start-up: the presentations, the first set-up, the main window shown with the animation
  // stopped.
  void Uruchom();

  frmAnimacja& OknoGlowne() { return okno_; }
  frmWykres& OknoStatystyk() { return statystyki_; }

 private:
  QtMessageSink komunikaty_;
  Symulacja symulacja_;
  frmAnimacja okno_;
  frmWykres statystyki_;
};

}  // namespace kinemol::ui
