#pragma once

#include <algorithm>
#include <cmath>

// Places and sizes of windows on the screen, in pixels, and the twips they are designed in.

namespace kinemol {

// Window places and sizes are given in twips (1/1440 inch): 15 twips are one pixel at 96 dots
// per inch, and the pixel count follows the screen's logical DPI.
inline int TwipyNaPiksele(int twipy, double dpi) {
  return static_cast<int>(std::lround(twipy * dpi / 1440.0));
}

struct PunktPikseli {
  int x = 0, y = 0;
  bool operator==(const PunktPikseli&) const = default;
};

// A rectangle of pixels: its left column and top row, width and height.
struct ProstokatPikseli {
  int x = 0, y = 0, szerokosc = 0, wysokosc = 0;

  int Prawo() const { return x + szerokosc; }  // the first column past it
  int Dol() const { return y + wysokosc; }     // the first row past it
  bool Pusty() const { return szerokosc <= 0 || wysokosc <= 0; }
  bool Przecina(const ProstokatPikseli& p) const {
    return !Pusty() && !p.Pusty() && x < p.Prawo() && p.x < Prawo() && y < p.Dol() && p.y < Dol();
  }
  bool Zawiera(const ProstokatPikseli& p) const {
    return p.x >= x && p.y >= y && p.Prawo() <= Prawo() && p.Dol() <= Dol();
  }
  bool operator==(const ProstokatPikseli&) const = default;
};

// The place nearest to miejsce for a window of that size that keeps it inside dostepne (its top
// left corner inside, when the window is larger).
inline PunktPikseli NaEkranie(PunktPikseli miejsce, int szerokosc, int wysokosc,
                              const ProstokatPikseli& dostepne) {
  return {std::clamp(miejsce.x, dostepne.x, std::max(dostepne.x, dostepne.Prawo() - szerokosc)),
          std::clamp(miejsce.y, dostepne.y, std::max(dostepne.y, dostepne.Dol() - wysokosc))};
}

}  // namespace kinemol
