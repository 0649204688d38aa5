#pragma once

#include <cstdint>
#include <vector>

#include "control/ekran.h"
#include "engine/pudlo.h"

namespace kinemol {

// The picture of the box: a plain RGBA image in which the world (0, 0)-(1000, 1000) is
// stretched over the whole image, whatever its size. Primitives draw with a line width of 2
// pixels in a colour given as 0x00BBGGRR. Only what is drawn changes; Wyczysc clears the whole
// picture.
//
// Sizes and places are in logical pixels, those of the window that shows the picture; the image
// itself has the screen's device pixels (PikseleUrzadzenia of them to a logical pixel each way),
// so that a 2-pixel line stays 2 logical pixels wide and sharp on a high-density screen. Its
// memory holds every device pixel in 4 bytes, row after row with no gap, in the layout the
// front-end shows without a copy or a conversion (FormatPikseli).
//
// The picture notes which parts of it each primitive changed, so that a front-end repaints only
// those (PobierzZmiany).
class PowierzchniaRysowania {
 public:
  static constexpr double kBokSwiata = kBokPudla;
  static constexpr int kGruboscLinii = 2;

  // How a pixel lies in memory: the bytes R, G, B and 255 (a browser's ImageData, Qt's RGBX8888),
  // or the 32-bit word 0xFFRRGGBB in the processor's own byte order (Qt's RGB32, which Qt draws
  // from without converting).
  enum class FormatPikseli { kBajtyRgba, kSlowoXrgb };

  explicit PowierzchniaRysowania(FormatPikseli format = FormatPikseli::kBajtyRgba);
  FormatPikseli Format() const { return format_; }

  // A new size in logical pixels (a side below 1 is kept as 1) and the device pixels to one of
  // them (1 when not positive or not a number); the picture is cleared. The image has the
  // logical size times the ratio, rounded.
  void UstawRozmiar(int szerokosc, int wysokosc, double pikseleUrzadzenia = 1);
  int Szerokosc() const { return szerokosc_; }
  int Wysokosc() const { return wysokosc_; }
  double PikseleUrzadzenia() const { return dpr_; }

  // The colour that erasing draws in and that Wyczysc fills with.
  void UstawKolorTla(std::int32_t kolor);
  std::int32_t KolorTla() const { return kolorTla_; }

  void Wyczysc();

  // A dot of 2 by 2 logical pixels centred on the point, at its position rounded to whole
  // logical pixels, halves away from zero.
  void Punkt(double x, double y, std::int32_t kolor);
  // A circle outline of radius r world units, round on screen: r is scaled by the horizontal
  // scale alone, so the circle keeps its width against the side walls when the window is not
  // square. The outline is the ring of the line's width centred on the circle.
  void Okrag(double x, double y, double r, std::int32_t kolor);
  // A filled box between two corners, given in either order, with its 2-pixel edge.
  void Prostokat(double x1, double y1, double x2, double y2, std::int32_t kolor);

  // The image in device pixels, SzerokoscUrzadzenia() * WysokoscUrzadzenia() of them.
  int SzerokoscUrzadzenia() const { return szerokoscUrzadzenia_; }
  int WysokoscUrzadzenia() const { return wysokoscUrzadzenia_; }
  const std::uint8_t* Bajty() const {
    return reinterpret_cast<const std::uint8_t*>(piksele_.data());
  }
  // The colour of one device pixel as 0x00BBGGRR; -1 outside the image.
  std::int32_t KolorPikselaUrzadzenia(int x, int y) const;
  // The colour of one logical pixel: that of the first device pixel in it; -1 outside.
  std::int32_t KolorPiksela(int x, int y) const;

  // The device pixels changed since the last call, within a few rectangles that do not overlap,
  // from the top down; the whole image after Wyczysc or a new size. The record starts afresh;
  // the list is valid until the next call.
  const std::vector<ProstokatPikseli>& PobierzZmiany();

  // Logical pixels per world unit.
  double SkalaX() const { return skalaX_; }
  double SkalaY() const { return skalaY_; }

 private:
  // The device pixel edge of the logical pixel edge v, cut to 0..granica.
  int NaUrzadzenie(int v, int granica) const;
  // Fills device pixels [odX, doX) x [odY, doY), already cut to the image, and notes the change.
  void Wypelnij(int odX, int doX, int odY, int doY, std::uint32_t piksel);
  void Zaznacz(int odX, int doX, int odY, int doY);
  std::uint32_t Piksel(std::int32_t kolor) const;

  FormatPikseli format_;
  int szerokosc_ = 1, wysokosc_ = 1;
  double dpr_ = 1;
  int calkowityDpr_ = 1;  // the ratio where it is a whole number, else 0
  double skalaX_ = 1 / kBokSwiata, skalaY_ = 1 / kBokSwiata;
  int szerokoscUrzadzenia_ = 1, wysokoscUrzadzenia_ = 1;
  std::vector<std::uint32_t> piksele_;
  std::int32_t kolorTla_ = 0xFFFFFF;

  // The changes, noted on a grid of square tiles of kKafel device pixels.
  static constexpr int kKafel = 16;
  int kafliWWierszu_ = 1;
  std::vector<std::uint8_t> zmienioneKafle_;
  bool zmiany_ = false;
  // PobierzZmiany's list, kept so that a tick allocates nothing.
  std::vector<ProstokatPikseli> zmienione_;
};

}  // namespace kinemol
