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
      glowne_(program_.OknoGlowne(), [this](const Zdarzenie& z) { Zglos(z); }),
      statystyki_(program_.OknoStatystyk(), &glowne_, [this](const Zdarzenie& z) { Zglos(z); }),
      ogloszenia_(new Oglaszacz(&glowne_)) {
  program_.UstawWidok(this);
}

Aplikacja::~Aplikacja() {
  program_.UstawWidok(nullptr);
  delete oProgramie_.data();
}

void Aplikacja::Uruchom() { program_.Uruchom(); }

void Aplikacja::Pokaz(const ZmianyOkien& zmiany) {
  glowne_.Pokaz(zmiany.glowne);
  statystyki_.Pokaz(zmiany.statystyki);
  PokazOknoOProgramie(zmiany.oProgramie);
  if (!zmiany.ogloszenie.empty()) ogloszenia_->Oglos(QString::fromStdString(zmiany.ogloszenie));
}

void Aplikacja::PokazKomunikat(const std::string& tekst) { pokaz_.show(tekst); }

OknoOProgramieQt* Aplikacja::OknoOProgramie() const {
  return oProgramie_ && oProgramie_->isVisible() ? oProgramie_.data() : nullptr;
}

void Aplikacja::PokazOknoOProgramie(const ZmianyOknaOProgramie& z) {
  if (z.otworz) {
    // A window closed a moment ago may still wait for its deletion.
    if (oProgramie_) oProgramie_->deleteLater();
    // No owner: the About window is a window of its own and keeps the program running when the
    // main window closes first. It deletes itself when closed.
    oProgramie_ = new OknoOProgramieQt(*z.otworz, [this](const Zdarzenie& e) { Zglos(e); });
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
  if (z.przywolaj) {
    oProgramie_->raise();
    oProgramie_->activateWindow();
  }
  if (z.zamknij && oProgramie_->isVisible()) oProgramie_->close();
}

}  // namespace kinemol::ui
