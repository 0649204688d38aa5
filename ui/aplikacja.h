#pragma once

#include <QPointer>
#include <memory>
#include <span>
#include <string_view>

#include "common/messages.h"
#include "control/program.h"
#include "ui/oglaszacz.h"
#include "ui/okno_animacji_qt.h"
#include "ui/okno_o_programie_qt.h"
#include "ui/okno_wykresu_qt.h"
#include "ui/qt_message_sink.h"
#include "ui/qt_uruchamiacz.h"

namespace kinemol::ui {

// The program on the desktop: the plain program and a Qt window for each of its windows, which
// report their events to it and apply its change sets; its messages appear one box after another.
// It owns every window, the About window too, which it deletes when it ends. Needs a
// QApplication, and must be destroyed before it.
class Aplikacja : private WidokProgramu {
 public:
  // The system's own registry, files, program starts and message boxes.
  Aplikacja();
  // The same with the given services in place of the system's own (tests).
  Aplikacja(Rejestr& rejestr, PlikiSystemu& pliki, Uruchamiacz& uruchamiacz, MessageDisplay& pokaz,
            std::span<const std::string_view> programyZastepcze = kProgramyInformacjiOSystemie);
  ~Aplikacja() override;
  Aplikacja(const Aplikacja&) = delete;
  Aplikacja& operator=(const Aplikacja&) = delete;

  // Start-up: the presentations, the first set-up, the main window shown with the animation
  // stopped.
  void Uruchom();
  // The windows show what changed in the program with no event (a state set by hand), then its
  // messages are shown.
  void PokazStan() { program_.PokazStan(); }

  Program& program() { return program_; }
  OknoAnimacjiQt& OknoGlowne() { return glowne_; }
  OknoWykresuQt& OknoStatystyk() { return statystyki_; }
  // Where the announcements after commands reach a screen reader, in the main window.
  Oglaszacz& Ogloszenia() { return *ogloszenia_; }
  // The About window now open, or null.
  OknoOProgramieQt* OknoOProgramie() const;

 private:
  struct UslugiDomyslne;
  Aplikacja(std::unique_ptr<UslugiDomyslne> domyslne);
  void Pokaz(const ZmianyOkien& zmiany) override;
  void PokazKomunikat(const std::string& tekst) override;
  void PokazOknoOProgramie(const ZmianyOknaOProgramie& zmiany);
  void Zglos(const Zdarzenie& zdarzenie) { program_.Zglos(zdarzenie); }

  std::unique_ptr<UslugiDomyslne> domyslne_;
  MessageDisplay& pokaz_;
  Program program_;
  OknoAnimacjiQt glowne_;
  OknoWykresuQt statystyki_;
  Oglaszacz* ogloszenia_;  // owned by glowne_
  QPointer<OknoOProgramieQt> oProgramie_;
};

}  // namespace kinemol::ui
