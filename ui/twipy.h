#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <cmath>

namespace kinemol::ui {

// Window places and sizes are given in twips (1/1440 inch): 15 twips are one pixel at 96 dots
// per inch, and the pixel count follows the screen's logical DPI.
inline int twipyNaPiksele(int twipy, double dpi) {
  return static_cast<int>(std::lround(twipy * dpi / 1440.0));
}

inline double dpiOkna(const QWidget& okno) { return okno.logicalDpiX(); }

inline QSize twipyNaPiksele(int szerokosc, int wysokosc, double dpi) {
  return {twipyNaPiksele(szerokosc, dpi), twipyNaPiksele(wysokosc, dpi)};
}

inline QRect twipyNaPiksele(int lewo, int gora, int szerokosc, int wysokosc, double dpi) {
  return {twipyNaPiksele(lewo, dpi), twipyNaPiksele(gora, dpi), twipyNaPiksele(szerokosc, dpi),
          twipyNaPiksele(wysokosc, dpi)};
}

// A control's place and size given in twips, in pixels at its window's DPI.
inline QRect miejsceWOknie(const QWidget& okno, int lewo, int gora, int szerokosc, int wysokosc) {
  return twipyNaPiksele(lewo, gora, szerokosc, wysokosc, dpiOkna(okno));
}

}  // namespace kinemol::ui
