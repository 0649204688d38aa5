#pragma once

#include <optional>

#include "control/ekran.h"

// The browser page's layout: where its windows lie in the page and at what scale, decided here
// once for every page size; the page applies it.
//
// The page's scale is that of the designed arrangement (the main window at its designed size
// with the statistics window beside it, or under it on a portrait page) fitted to the page, and
// never below 1: the arrangement is drawn as large as the page holds, so a projected page shows
// the figures as large in the picture as the desktop does on its screen. Title bars, the menu,
// the statistics window, the About window, the message boxes and the drawing grow by it. The
// scale comes from the page's size in CSS pixels, so browser zoom makes a page smaller than the
// arrangement larger still on top of it.
//
// The statistics window, while open, shares the page with the main window: beside it on a
// landscape page, under it on a portrait one, at the page's scale or, where the arrangement does
// not fit the page, scaled down to fit it; the main window (its box) fills what remains. It
// never lies over the box unless the user put it there: a window the user dragged stays at that
// place while it is wholly inside the page, and goes back into the layout otherwise.

namespace kinemol {

struct RozmiarPikseli {
  int szerokosc = 0, wysokosc = 0;
  bool operator==(const RozmiarPikseli&) const = default;
};

// A window of the page as designed: the size of what scales in it (title bar, menu, client area)
// at scale 1, and the width of its frame, which does not scale.
struct ProjektOkna {
  RozmiarPikseli wnetrze;
  int ramka = 0;
};

struct StronaDoUlozenia {
  RozmiarPikseli strona;  // the viewport, CSS pixels
  ProjektOkna glowne, statystyki;
  bool statystykiOtwarte = false;
  // The statistics window's top left corner where the user dragged it.
  std::optional<PunktPikseli> miejsceUzytkownika;
};

struct UkladStrony {
  double skala = 1;  // the page's: title bars, menu, About, messages, the drawing
  ProstokatPikseli glowne;
  double skalaStatystyk = 1;
  ProstokatPikseli statystyki;        // empty while the window is closed
  bool naMiejscuUzytkownika = false;  // the statistics window kept where the user put it
  bool operator==(const UkladStrony&) const = default;
};

UkladStrony UlozStrone(const StronaDoUlozenia& s);

// The outer size of a window drawn at that scale.
RozmiarPikseli RozmiarWSkali(const ProjektOkna& okno, double skala);

// The drawing's size for a client area of `obszar` CSS pixels at the page's scale: whole logical
// pixels of the designed desktop, and device pixels to one of them (so that the drawing, its line
// width included, grows with the page while each dot stays on whole device pixels).
struct RozmiarRysunku {
  int szerokosc = 0, wysokosc = 0;
  double pikseleUrzadzenia = 1;
  bool operator==(const RozmiarRysunku&) const = default;
};
RozmiarRysunku RysunekWSkali(RozmiarPikseli obszar, double skala, double gestoscPikseli);

}  // namespace kinemol
