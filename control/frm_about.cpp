#include "control/frm_about.h"

#include <algorithm>
#include <vector>

#include "common/version.h"
#include "control/teksty.h"

namespace kinemol {

namespace {

constexpr const char* kNowaLinia = "\r\n";

constexpr const char* kOpis = Tekst(IdTekstu::kOpisProgramu);
constexpr const char* kAutorzy = Tekst(IdTekstu::kAutorzy);
constexpr const char* kLicencja = Tekst(IdTekstu::kLicencja);
constexpr const char* kAutorzyOpis = Tekst(IdTekstu::kAutorzyOpis);
// The application's comment text, the last part of the author credit.
constexpr const char* kKomentarzAplikacji = Tekst(IdTekstu::kKomentarzAplikacji);
constexpr const char* kZastrzezenie1 = Tekst(IdTekstu::kZastrzezenie1);
// The licence travels with the program as LICENSE, or as the copyright file of its package.
constexpr const char* kZastrzezenie2 = Tekst(IdTekstu::kZastrzezenie2);

// Gap between the main window and the About window placed beside it, in pixels.
constexpr int kOdstep = 8;

// Beside the main window on the right, or on the left where the right has no room, kept on the
// screen.
PunktPikseli MiejsceObok(const ProstokatPikseli& glowne, int szerokosc, int wysokosc,
                         const ProstokatPikseli& ekran) {
  PunktPikseli miejsce{glowne.Prawo() + kOdstep, glowne.y};
  if (miejsce.x + szerokosc > ekran.Prawo()) miejsce.x = glowne.x - kOdstep - szerokosc;
  return NaEkranie(miejsce, szerokosc, wysokosc, ekran);
}

}  // namespace

TekstyOProgramie TekstyOknaOProgramie() {
  const std::string tytul = Tekst(IdTekstu::kTytulProgramu);
  TekstyOProgramie t;
  t.tytulOkna = Tekst(IdTekstu::kTytulOProgramie, {tytul});
  t.lblVersion =
      Tekst(IdTekstu::kWersja, {std::to_string(kVersionMajor), std::to_string(kVersionMinor),
                                std::to_string(kVersionRevision)});
  t.lblTitle = tytul;
  t.lblDescription = std::string(kOpis) + kNowaLinia + kLicencja + kNowaLinia + kAutorzyOpis +
                     kNowaLinia + kKomentarzAplikacji;
  t.lblDisclaimer = std::string(kZastrzezenie1) + kNowaLinia + kZastrzezenie2;
  t.Label1 = kAutorzy;
  t.cmdOK = Tekst(IdTekstu::kPrzyciskOK);
  t.cmdSysInfo = Tekst(IdTekstu::kPrzyciskSysInfo);
  return t;
}

frmAbout::frmAbout(UslugiSystemu uslugi) : uslugi_(uslugi) {}

void frmAbout::Pokaz() {
  if (otwarte_) {
    ++przywolania_;
    return;
  }
  otwarte_ = true;
  ++otwarcia_;
  teksty_ = TekstyOknaOProgramie();
}

void frmAbout::cmdOK_Click() { Zamknij(); }

void frmAbout::Zamknij() { otwarte_ = false; }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(uslugi_); }

PunktPikseli MiejsceOknaOProgramie(const std::optional<ProstokatPikseli>& glowne, int szerokosc,
                                   int wysokosc, const std::optional<ProstokatPikseli>& ekran,
                                   std::span<const ProstokatPikseli> omijane, double dpi) {
  if (!glowne) return {TwipyNaPiksele(frmAbout::kLewo, dpi), TwipyNaPiksele(frmAbout::kGora, dpi)};
  const ProstokatPikseli& g = *glowne;
  if (!ekran) return {g.Prawo() + kOdstep, g.y};
  std::vector<ProstokatPikseli> zajete{g};
  zajete.insert(zajete.end(), omijane.begin(), omijane.end());
  const PunktPikseli miejsca[] = {
      {g.x, g.Dol() + kOdstep},
      {g.Prawo() + kOdstep, g.y},
      {g.x - kOdstep - szerokosc, g.y},
  };
  for (const PunktPikseli& miejsce : miejsca) {
    // Moved onto the screen where it reaches beyond an edge; that may bring it over a window.
    const PunktPikseli naEkranie = NaEkranie(miejsce, szerokosc, wysokosc, *ekran);
    const ProstokatPikseli prostokat{naEkranie.x, naEkranie.y, szerokosc, wysokosc};
    if (std::none_of(zajete.begin(), zajete.end(),
                     [&](const ProstokatPikseli& z) { return z.Przecina(prostokat); })) {
      return naEkranie;
    }
  }
  return MiejsceObok(g, szerokosc, wysokosc, *ekran);
}

}  // namespace kinemol
