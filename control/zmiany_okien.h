#pragma once

#include <optional>
#include <string>
#include <vector>

#include "control/ekran.h"
#include "control/frm_about.h"
#include "control/frm_wykres.h"
#include "control/menu.h"
#include "control/opis_rysunku.h"

// What changed in the program's windows since a front-end last showed them: after every event
// the program hands the front-end one change set, and the front-end applies it and nothing else.
// A field left empty (or false) means no change there.

namespace kinemol {

struct ZmianyOknaGlownego {
  std::optional<std::string> tytul;
  // The whole menu bar, when its items are not those shown (start-up adds the presentations).
  std::optional<std::vector<PozycjaMenu>> menu;
  // Items and entries whose caption, enabling or visibility changed, each without its entries.
  std::vector<PozycjaMenu> pozycje;
  std::optional<bool> timer1;
  bool pokaz = false;  // the window is to be shown
  // The drawing told in words: its accessible name and description.
  std::optional<OpisRysunku> opis;
  // The parts of the picture that changed, in device pixels; the front-end shows the picture's
  // pixels there. The picture's size is the one it has now.
  std::vector<ProstokatPikseli> obraz;
};

struct ZmianyOknaStatystyk {
  // Loaded again: the window opens at its designed place (MiejsceOknaStatystyk).
  bool zaladowano = false;
  std::optional<bool> widoczne;
  std::optional<bool> timer2;
  std::optional<TrescOknaStatystyk> tresc;
  std::optional<std::vector<std::string>> lista;
  std::optional<int> wybrany;  // the list's row chosen (-1: none)
  std::optional<bool> teoria;  // the theory's line and row shown
  bool odmaluj = false;        // the window repainted, the chart with it
};

struct ZmianyOknaOProgramie {
  // A new window opened, with its texts; the front-end places it (MiejsceOknaOProgramie).
  std::optional<TekstyOProgramie> otworz;
  bool przywolaj = false;  // the open window brought to the front
  bool zamknij = false;
};

struct ZmianyOkien {
  ZmianyOknaGlownego glowne;
  ZmianyOknaStatystyk statystyki;
  ZmianyOknaOProgramie oProgramie;
  // What a screen reader announces, politely, after this event: a presentation set up, the
  // animation started or stopped, an error's message; empty after a tick that changed none of
  // them, and at start-up.
  std::string ogloszenie;
};

}  // namespace kinemol
