#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>

class QPainter;

namespace kinemol::ui {

// The picture of the box: an image in which the world (0, 0)-(1000, 1000) is stretched over the
// whole image, whatever its size. Primitives draw with a line width of 2 pixels in a colour given
// as 0x00BBGGRR. Only what is drawn changes; Wyczysc clears the whole picture.
class PowierzchniaRysowania {
 public:
  static constexpr double kBokSwiata = 1000;
  static constexpr int kGruboscLinii = 2;

  PowierzchniaRysowania();
  ~PowierzchniaRysowania();
  PowierzchniaRysowania(const PowierzchniaRysowania&) = delete;
  PowierzchniaRysowania& operator=(const PowierzchniaRysowania&) = delete;

  // A new size in pixels (an empty size is kept as 1 by 1); the picture is cleared.
  void UstawRozmiar(QSize piksele);
  QSize Rozmiar() const { return obraz_.size(); }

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

  // The picture, with everything drawn so far.
  const QImage& Obraz();
  // The colour of one pixel as 0x00BBGGRR (for tests and diagnostics).
  std::int32_t KolorPiksela(int x, int y);

  // Pixels per world unit.
  double SkalaX() const { return obraz_.width() / kBokSwiata; }
  double SkalaY() const { return obraz_.height() / kBokSwiata; }

  static std::int32_t KolorZQColor(const QColor& c);
  static QColor QColorZKoloru(std::int32_t kolor);

 private:
  QPainter& Malarz();
  void Zakoncz();

  QImage obraz_;
  std::unique_ptr<QPainter> malarz_;  // open while drawing, ended before the image is read
  std::int32_t kolorTla_ = 0xFFFFFF;
};

}  // namespace kinemol::ui
