#pragma once

#include <QPointer>
#include <memory>
#include <span>
#include <string_view>

#include "common/messages.h"
#include "control/program.h"
#include "ui/okno_animacji_qt.h"
#include "ui/okno_o_programie_qt.h"
#include "ui/okno_wykresu_qt.h"
#include "ui/qt_message_sink.h"
#include "ui/qt_uruchamiacz.h"

namespace kinemol::ui {

// The program on the desktop: the plain program and a Qt window for each of its windows. After
// every event a window reports, all of them show the program's new state, and then the messages
// it raised appear, one box after another. It owns every window, the About window too, which it
// deletes when it ends. Needs a QApplication, and must be destroyed before it.
class Aplikacja {
 public:
  // The system's own registry, files, program starts and message boxes.
  Aplikacja();
  // The same with the given services in place of the system's own (tests).
  Aplikacja(Rejestr& rejestr, PlikiSystemu& pliki, Uruchamiacz& uruchamiacz, MessageDisplay& pokaz,
            std::span<const std::string_view> programyZastepcze = kProgramyInformacjiOSystemie);
  ~Aplikacja();
  Aplikacja(const Aplikacja&) = delete;
  Aplikacja& operator=(const Aplikacja&) = delete;

  // Start-up: the presentations, the first set-up, the main window shown with the animation
  // stopped.
  void Uruchom();
  // Every window shows the program's state, then its messages are shown.
  void Odzwierciedl();

  Program& program() { return program_; }
  OknoAnimacjiQt& OknoGlowne() { return glowne_; }
  OknoWykresuQt& OknoStatystyk() { return statystyki_; }
  // The About window now open, or null.
  OknoOProgramieQt* OknoOProgramie() const;

 private:
  struct UslugiDomyslne;
  Aplikacja(std::unique_ptr<UslugiDomyslne> domyslne);
  void OdzwierciedlOknoOProgramie();
  void PokazKomunikaty();

  std::unique_ptr<UslugiDomyslne> domyslne_;
  MessageDisplay& pokaz_;
  Program program_;
  OknoAnimacjiQt glowne_;
  OknoWykresuQt statystyki_;
  QPointer<OknoOProgramieQt> oProgramie_;
  unsigned otwarciaOProgramie_ = 0;
  unsigned przywolaniaOProgramie_ = 0;
  bool wOdzwierciedleniu_ = false;
  bool ponownie_ = false;
  bool wKomunikatach_ = false;
};

}  // namespace kinemol::ui
