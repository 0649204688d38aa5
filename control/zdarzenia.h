#pragma once

#include <cstdint>
#include <variant>

#include "control/menu.h"

// What a front-end reports to the program: the user's commands and the window system's events,
// each named after what happened. The program runs it on the window it belongs to.

namespace kinemol::zdarzenia {

// The program's start-up: the presentations, the first set-up, the main window shown.
struct Uruchomienie {};

// The main window.
struct Wybrano {  // a menu item chosen
  Wybor wybor;
};
struct TykniecieTimer1 {};
struct ZmianaRozmiaru {  // the client area's size in logical pixels
  int szerokosc = 0, wysokosc = 0;
  double pikseleUrzadzenia = 1;  // device pixels to a logical one
};
// The client area took another size because the page laid its windows out again (the statistics
// window took or gave back its share), not because the user resized the window.
struct UlozenieObszaru {
  int szerokosc = 0, wysokosc = 0;
  double pikseleUrzadzenia = 1;
};
struct ZamkniecieGlownego {};
struct ZmianaKoloruOkna {  // the system's window colour, at creation and when the scheme changes
  std::int32_t kolor = 0;  // 0x00BBGGRR
};

// The statistics window.
struct TykniecieTimer2 {};
struct WybranoWiersz {  // a row of the list chosen (-1: none)
  int wiersz = -1;
};
struct PodwojneKlikniecie {};  // on the window's own surface
struct ZmianaStanuStatystyk {  // back in the normal state (true), or minimised or maximised
  bool normalny = true;
};
struct WidocznoscTeorii {  // the theory's command on the chart
  bool widoczna = true;
};
struct ZamkniecieStatystyk {};  // its close box

// The About window.
struct KlikniecieOK {};  // OK, Enter or Esc
struct KlikniecieSysInfo {};
struct ZamkniecieOProgramie {};  // its close box

}  // namespace kinemol::zdarzenia

namespace kinemol {

using Zdarzenie = std::variant<
    zdarzenia::Uruchomienie, zdarzenia::Wybrano, zdarzenia::TykniecieTimer1,
    zdarzenia::ZmianaRozmiaru, zdarzenia::UlozenieObszaru, zdarzenia::ZamkniecieGlownego,
    zdarzenia::ZmianaKoloruOkna, zdarzenia::TykniecieTimer2, zdarzenia::WybranoWiersz,
    zdarzenia::PodwojneKlikniecie, zdarzenia::ZmianaStanuStatystyk, zdarzenia::WidocznoscTeorii,
    zdarzenia::ZamkniecieStatystyk, zdarzenia::KlikniecieOK, zdarzenia::KlikniecieSysInfo,
    zdarzenia::ZamkniecieOProgramie>;

}  // namespace kinemol
