#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include "control/ekran.h"
#include "control/uklad_okien.h"

namespace kinemol::ui {

inline int twipyNaPiksele(int twipy, double dpi) { return TwipyNaPiksele(twipy, dpi); }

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

// The designed place of that control, in pixels at its window's DPI.
inline QRect miejsceWOknie(const QWidget& okno, const MiejsceKontrolki& k) {
  return miejsceWOknie(okno, k.lewo, k.gora, k.szerokosc, k.wysokosc);
}

inline ProstokatPikseli ProstokatZQRect(const QRect& r) {
  return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace kinemol::ui
