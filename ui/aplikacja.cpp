#include "ui/aplikacja.h"

#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "ui/twipy.h"

namespace kinemol::ui {

struct Aplikacja::UslugiDomyslne {
  PlikiLokalne pliki;
  QtUruchamiacz uruchamiacz;
  QtMessageSink komunikaty;
};

Aplikacja::Aplikacja() : Aplikacja(std::make_unique<UslugiDomyslne>()) {}

Aplikacja::Aplikacja(std::unique_ptr<UslugiDomyslne> domyslne)
    : Aplikacja(RejestrSystemu(), domyslne->pliki, domyslne->uruchamiacz, domyslne->komunikaty) {
  domyslne_ = std::move(domyslne);
}

Aplikacja::Aplikacja(Rejestr& rejestr, PlikiSystemu& pliki, Uruchamiacz& uruchamiacz,
                     MessageDisplay& pokaz, std::span<const std::string_view> programyZastepcze)
    : pokaz_(pokaz),
      // The picture in the layout of Qt's RGB32 images, which Qt draws without converting.
      program_(rejestr, pliki, uruchamiacz, programyZastepcze,
               PowierzchniaRysowania::FormatPikseli::kSlowoXrgb),
      glowne_(program_.OknoGlowne(), [this] { Odzwierciedl(); }),
      statystyki_(program_.OknoStatystyk(), &glowne_, [this] { Odzwierciedl(); }) {}

Aplikacja::~Aplikacja() { delete oProgramie_.data(); }

void Aplikacja::Uruchom() {
  program_.Uruchom();
  Odzwierciedl();
}

void Aplikacja::Odzwierciedl() {
  // Showing a state may raise events of its own (a window shown gets its first resize): they
  // are reported while this runs, and the state is shown again once it is done.
  if (wOdzwierciedleniu_) {
    ponownie_ = true;
    return;
  }
  wOdzwierciedleniu_ = true;
  do {
    ponownie_ = false;
    glowne_.Odzwierciedl();
    statystyki_.Odzwierciedl();
    OdzwierciedlOknoOProgramie();
  } while (ponownie_);
  wOdzwierciedleniu_ = false;
  PokazKomunikaty();
}

void Aplikacja::PokazKomunikaty() {
  // A message box waits for the user; events that come meanwhile add their messages to those
  // still to show here.
  if (wKomunikatach_) return;
  wKomunikatach_ = true;
  while (!program_.Komunikaty().CzyPusta()) {
    for (const std::string& tekst : program_.Komunikaty().Pobierz()) pokaz_.show(tekst);
  }
  wKomunikatach_ = false;
}

OknoOProgramieQt* Aplikacja::OknoOProgramie() const {
  return oProgramie_ && oProgramie_->isVisible() ? oProgramie_.data() : nullptr;
}

void Aplikacja::OdzwierciedlOknoOProgramie() {
  frmAbout& about = program_.OknoOProgramie();
  if (about.Otwarcia() != otwarciaOProgramie_) {
    otwarciaOProgramie_ = about.Otwarcia();
    przywolaniaOProgramie_ = about.Przywolania();
    // A window closed a moment ago may still wait for its deletion.
    if (oProgramie_) oProgramie_->deleteLater();
    // No owner: the About window is a window of its own and keeps the program running when the
    // main window closes first. It deletes itself when closed.
    oProgramie_ = new OknoOProgramieQt(about, [this] { Odzwierciedl(); });
    std::vector<ProstokatPikseli> omijane;
    if (statystyki_.isVisible()) omijane.push_back(ProstokatZQRect(statystyki_.frameGeometry()));
    const QRect glowne = glowne_.frameGeometry();
    // A window not shown yet has no frame: it will get one like the main window's.
    const QSize rozmiar = oProgramie_->size() + (glowne.size() - glowne_.size());
    const QScreen* ekran = glowne_.screen();
    const PunktPikseli p = MiejsceOknaOProgramie(
        ProstokatZQRect(glowne), rozmiar.width(), rozmiar.height(),
        ekran != nullptr ? std::optional(ProstokatZQRect(ekran->availableGeometry()))
                         : std::nullopt,
        omijane, dpiOkna(*oProgramie_));
    oProgramie_->move(p.x, p.y);
    oProgramie_->show();
  }
  if (!oProgramie_) return;
  if (about.Przywolania() != przywolaniaOProgramie_) {
    przywolaniaOProgramie_ = about.Przywolania();
    oProgramie_->raise();
    oProgramie_->activateWindow();
  }
  if (!about.CzyOtwarte() && oProgramie_->isVisible()) oProgramie_->close();
}

}  // namespace kinemol::ui
