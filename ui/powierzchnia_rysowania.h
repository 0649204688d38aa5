#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>

#include "engine/pudlo.h"

class QPainter;

namespace kinemol::ui {

// The picture of the box: an image in which the world (0, 0)-(1000, 1000) is stretched over the
// whole image, whatever its size. Primitives draw with a line width of 2 pixels in a colour given
// as 0x00BBGGRR. Only what is drawn changes; Wyczysc clears the whole picture.
//
// Sizes and places are in logical pixels, those of the widget that shows the picture; the image
// itself has the screen's device pixels (devicePixelRatio of them to a logical pixel), so that a
// 2-pixel line stays 2 logical pixels wide and sharp on a high-density screen.
class PowierzchniaRysowania {
 public:
  static constexpr double kBokSwiata = kBokPudla;
  static constexpr int kGruboscLinii = 2;

  PowierzchniaRysowania();
  ~PowierzchniaRysowania();
  PowierzchniaRysowania(const PowierzchniaRysowania&) = delete;
  PowierzchniaRysowania& operator=(const PowierzchniaRysowania&) = delete;

  // A new size in logical pixels (an empty size is kept as 1 by 1) and the device pixels to one
  // of them (1 when not positive); the picture is cleared.
  void UstawRozmiar(QSize piksele, double pikseleUrzadzenia = 1);
  QSize Rozmiar() const { return rozmiar_; }
  double PikseleUrzadzenia() const { return obraz_.devicePixelRatio(); }

  // The colour that erasing draws in and that Wyczysc fills with.
  void UstawKolorTla(std::int32_t kolor);
  std::int32_t KolorTla() const { return kolorTla_; }

  void Wyczysc();

  // A dot of 2 by 2 pixels centred on the point.
  void Punkt(double x, double y, std::int32_t kolor);
  // A circle outline of radius r world units, round on screen: r is scaled by the horizontal
  // scale alone, so the circle keeps its width against the side walls when the window is not
  // square.
  void Okrag(double x, double y, double r, std::int32_t kolor);
  // A filled box between two corners, given in either order, with its 2-pixel edge.
  void Prostokat(double x1, double y1, double x2, double y2, std::int32_t kolor);

  // The picture, with everything drawn so far, in device pixels.
  const QImage& Obraz();
  // The colour of one logical pixel as 0x00BBGGRR (for tests and diagnostics): that of the
  // first device pixel in it.
  std::int32_t KolorPiksela(int x, int y);

  // Logical pixels per world unit.
  double SkalaX() const { return rozmiar_.width() / kBokSwiata; }
  double SkalaY() const { return rozmiar_.height() / kBokSwiata; }

  static std::int32_t KolorZQColor(const QColor& c);
  static QColor QColorZKoloru(std::int32_t kolor);

 private:
  QPainter& Malarz();
  void Zakoncz();

  QSize rozmiar_{1, 1};
  QImage obraz_;
  std::unique_ptr<QPainter> malarz_;  // open while drawing, ended before the image is read
  std::int32_t kolorTla_ = 0xFFFFFF;
  int pikseliUrzadzeniaNaPiksel_ = 1;  // 0 when the ratio is not a whole number
};

}  // namespace kinemol::ui
