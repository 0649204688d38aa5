#pragma once

#include <optional>
#include <span>
#include <string>

#include "control/ekran.h"
#include "control/okna.h"
#include "sysinfo/informacje_o_systemie.h"

namespace kinemol {

// The About window's texts, as its loading fills them.
struct TekstyOProgramie {
  std::string tytulOkna, lblTitle, Label1, lblVersion, lblDescription, lblDisclaimer;
  std::string cmdOK, cmdSysInfo;  // the buttons' captions, the access key marked by '&'
  bool operator==(const TekstyOProgramie&) const = default;
};

// Form_Load: every text of the window, lines joined by CR LF.
TekstyOProgramie TekstyOknaOProgramie();

// The About window's behaviour: title, version, description, author credit and distribution
// notice, and a command that starts the system's information tool. Non-modal: it opens beside the
// main window and leaves it running. Every opening is a new window that fills its texts again;
// the command while it is open only brings it to the front.
//
// A front-end makes a window for every opening (Otwarcia() grows), brings it to the front when
// Przywolania() grows, removes it when the window is no longer open, and reports the buttons and
// the close box.
class frmAbout : public OknoOProgramie {
 public:
  // The designed place and client area, in twips.
  static constexpr int kLewo = 2340, kGora = 1935;
  static constexpr int kSzerokosc = 5730, kWysokosc = 3555;

  explicit frmAbout(UslugiSystemu uslugi);

  void Pokaz() override;
  // OK, Enter, Esc and the close box: the window closes.
  void cmdOK_Click();
  void Zamknij();
  void cmdSysInfo_Click();

  bool CzyOtwarte() const { return otwarte_; }
  unsigned Otwarcia() const { return otwarcia_; }
  unsigned Przywolania() const { return przywolania_; }
  const TekstyOProgramie& Teksty() const { return teksty_; }

 private:
  UslugiSystemu uslugi_;
  bool otwarte_ = false;
  unsigned otwarcia_ = 0;
  unsigned przywolania_ = 0;
  TekstyOProgramie teksty_;
};

// Where the About window of that outer size opens: below the main window's frame (glowne), then
// on its right, then on its left, each moved onto the screen's free area (ekran) where it reaches
// beyond an edge; the first of these places that covers neither the main window nor a window of
// omijane (their frames); beside the main window when none does. Its designed place when there is
// no main window; right of it when the screen is not known.
PunktPikseli MiejsceOknaOProgramie(const std::optional<ProstokatPikseli>& glowne, int szerokosc,
                                   int wysokosc, const std::optional<ProstokatPikseli>& ekran,
                                   std::span<const ProstokatPikseli> omijane, double dpi);

}  // namespace kinemol
