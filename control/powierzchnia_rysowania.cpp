#include "control/powierzchnia_rysowania.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

namespace kinemol {

namespace {

// How far outside the picture a logical coordinate may lie before it is cut there. Positions far
// outside the box are not visible anyway, and the cut keeps every conversion to int in range.
constexpr double kZapas = 16;

double Przytnij(double v, double granica) { return std::clamp(v, -kZapas, granica + kZapas); }

// The nearest whole number, halves away from zero (as std::lround, without its library call: a
// tick of a large gas rounds four coordinates for each particle). For cut coordinates only.
int Calkowite(double v) {
  const auto calkowite = static_cast<int>(v);  // towards zero
  const double reszta = v - calkowite;         // exact
  return calkowite + static_cast<int>(reszta >= 0.5) - static_cast<int>(reszta <= -0.5);
}

// A device pixel coordinate cut to 0..granica.
int WUrzadzeniu(double v, int granica) {
  return static_cast<int>(std::clamp(std::floor(v), 0.0, static_cast<double>(granica)));
}

}  // namespace

PowierzchniaRysowania::PowierzchniaRysowania(FormatPikseli format) : format_(format) {
  UstawRozmiar(1, 1);
}

void PowierzchniaRysowania::UstawRozmiar(int szerokosc, int wysokosc, double pikseleUrzadzenia) {
  dpr_ = pikseleUrzadzenia > 0 && std::isfinite(pikseleUrzadzenia) ? pikseleUrzadzenia : 1;
  szerokosc_ = std::max(szerokosc, 1);
  wysokosc_ = std::max(wysokosc, 1);
  skalaX_ = szerokosc_ / kBokSwiata;
  skalaY_ = wysokosc_ / kBokSwiata;
  // At most 8, so that a dot of 2 logical pixels fits a tile of 16 device pixels.
  const int calkowity = dpr_ <= 8 ? static_cast<int>(dpr_) : 0;
  calkowityDpr_ = calkowity == dpr_ ? calkowity : 0;
  szerokoscUrzadzenia_ = std::max(static_cast<int>(std::floor(szerokosc_ * dpr_ + 0.5)), 1);
  wysokoscUrzadzenia_ = std::max(static_cast<int>(std::floor(wysokosc_ * dpr_ + 0.5)), 1);
  piksele_.assign(static_cast<std::size_t>(szerokoscUrzadzenia_) *
                      static_cast<std::size_t>(wysokoscUrzadzenia_),
                  Piksel(kolorTla_));
  kafliWWierszu_ = (szerokoscUrzadzenia_ + kKafel - 1) / kKafel;
  const int kafliWKolumnie = (wysokoscUrzadzenia_ + kKafel - 1) / kKafel;
  zmienioneKafle_.assign(
      static_cast<std::size_t>(kafliWWierszu_) * static_cast<std::size_t>(kafliWKolumnie), 0);
  Wyczysc();
}

void PowierzchniaRysowania::UstawKolorTla(std::int32_t kolor) { kolorTla_ = kolor; }

void PowierzchniaRysowania::Wyczysc() {
  std::fill(piksele_.begin(), piksele_.end(), Piksel(kolorTla_));
  std::fill(zmienioneKafle_.begin(), zmienioneKafle_.end(), std::uint8_t{1});
  zmiany_ = true;
}

void PowierzchniaRysowania::Punkt(double x, double y, std::int32_t kolor) {
  const double px = x * SkalaX();
  const double py = y * SkalaY();
  // A dot wholly outside the picture is not drawn at all.
  if (!(px > -kZapas && px < szerokosc_ + kZapas && py > -kZapas && py < wysokosc_ + kZapas)) {
    return;
  }
  const int r = kGruboscLinii / 2;
  const int lewo = Calkowite(px) - r;
  const int gora = Calkowite(py) - r;
  if (calkowityDpr_ != 0 && lewo >= 0 && gora >= 0 && lewo + kGruboscLinii <= szerokosc_ &&
      gora + kGruboscLinii <= wysokosc_) {
    // The usual dot, whole inside a picture of a whole number of device pixels to a logical one:
    // written and noted straight away, as a tick of a large gas draws two dots for each
    // particle. Its side is at most a tile's, so it lies on at most four tiles.
    const int k = calkowityDpr_;
    const int bok = kGruboscLinii * k;
    const auto w = static_cast<std::size_t>(szerokoscUrzadzenia_);
    std::uint32_t* wiersz = piksele_.data() + static_cast<std::size_t>(gora * k) * w +
                            static_cast<std::size_t>(lewo * k);
    const std::uint32_t piksel = Piksel(kolor);
    if (k == 1) {
      wiersz[0] = wiersz[1] = wiersz[w] = wiersz[w + 1] = piksel;
    } else {
      for (int i = 0; i < bok; ++i, wiersz += w) std::fill(wiersz, wiersz + bok, piksel);
    }
    std::uint8_t* const kafle = zmienioneKafle_.data();
    const auto kafliWiersza = static_cast<std::size_t>(kafliWWierszu_);
    const auto kx0 = static_cast<std::size_t>(lewo * k / kKafel);
    const auto kx1 = static_cast<std::size_t>((lewo * k + bok - 1) / kKafel);
    const auto ky0 = static_cast<std::size_t>(gora * k / kKafel) * kafliWiersza;
    const auto ky1 = static_cast<std::size_t>((gora * k + bok - 1) / kKafel) * kafliWiersza;
    kafle[ky0 + kx0] = kafle[ky0 + kx1] = kafle[ky1 + kx0] = kafle[ky1 + kx1] = 1;
    zmiany_ = true;
    return;
  }
  Wypelnij(NaUrzadzenie(lewo, szerokoscUrzadzenia_),
           NaUrzadzenie(lewo + kGruboscLinii, szerokoscUrzadzenia_),
           NaUrzadzenie(gora, wysokoscUrzadzenia_),
           NaUrzadzenie(gora + kGruboscLinii, wysokoscUrzadzenia_), Piksel(kolor));
}

int PowierzchniaRysowania::NaUrzadzenie(int v, int granica) const {
  // A logical pixel edge v lies at device v * ratio; a device pixel belongs to what is drawn
  // when its centre lies past the first edge and not past the last one. At a whole ratio that
  // is the edge itself, found without a floating-point step: a tick of a large gas draws two
  // dots for each particle.
  const int urzadzenie =
      calkowityDpr_ != 0 ? v * calkowityDpr_ : static_cast<int>(std::floor(v * dpr_ + 0.5));
  return std::clamp(urzadzenie, 0, granica);
}

void PowierzchniaRysowania::Okrag(double x, double y, double r, std::int32_t kolor) {
  const double px = x * SkalaX();
  const double py = y * SkalaY();
  const double pr = std::abs(r) * SkalaX();
  const double zasieg = pr + kGruboscLinii;
  if (!(px > -zasieg && px < szerokosc_ + zasieg && py > -zasieg && py < wysokosc_ + zasieg)) {
    return;
  }
  // Every device pixel whose centre lies at least half the line's width inside the radius and
  // less than half the width outside it.
  const double cx = px * dpr_, cy = py * dpr_;
  const double polowa = kGruboscLinii / 2.0 * dpr_;
  const double zewnetrzny = pr * dpr_ + polowa;
  const double wewnetrzny = pr * dpr_ - polowa;
  const std::uint32_t piksel = Piksel(kolor);
  const int w = szerokoscUrzadzenia_;
  const int odWiersza = WUrzadzeniu(cy - zewnetrzny, wysokoscUrzadzenia_);
  const int doWiersza = WUrzadzeniu(cy + zewnetrzny + 1, wysokoscUrzadzenia_);
  for (int wiersz = odWiersza; wiersz < doWiersza; ++wiersz) {
    const double dy = wiersz + 0.5 - cy;
    const double zew2 = zewnetrzny * zewnetrzny - dy * dy;
    if (!(zew2 > 0)) continue;
    const double zew = std::sqrt(zew2);
    const double wew2 = wewnetrzny > 0 ? wewnetrzny * wewnetrzny - dy * dy : 0;
    const double wew = wew2 > 0 ? std::sqrt(wew2) : 0;
    // Pixels i with wew <= |i + 0.5 - cx| < zew, on the left and on the right of the centre.
    const int lewyOd = WUrzadzeniu(std::floor(cx - zew - 0.5) + 1, w);
    const int lewyDo = WUrzadzeniu(std::floor(cx - wew - 0.5) + 1, w);
    const int prawyOd = std::max(lewyDo, WUrzadzeniu(std::ceil(cx + wew - 0.5), w));
    const int prawyDo = WUrzadzeniu(std::ceil(cx + zew - 0.5), w);
    Wypelnij(lewyOd, lewyDo, wiersz, wiersz + 1, piksel);
    Wypelnij(prawyOd, prawyDo, wiersz, wiersz + 1, piksel);
  }
}

void PowierzchniaRysowania::Prostokat(double x1, double y1, double x2, double y2,
                                      std::int32_t kolor) {
  const double w = szerokosc_;
  const double h = wysokosc_;
  const double lewo = Przytnij(std::min(x1, x2) * SkalaX(), w);
  const double prawo = Przytnij(std::max(x1, x2) * SkalaX(), w);
  const double gora = Przytnij(std::min(y1, y2) * SkalaY(), h);
  const double dol = Przytnij(std::max(y1, y2) * SkalaY(), h);
  if (std::isnan(lewo + prawo + gora + dol)) return;
  // The edge line is centred on the box's outline, so it widens the box by half its width: the
  // logical pixels from Calkowite(lewo) - r to Calkowite(prawo) + r - 1, and so down.
  const int r = kGruboscLinii / 2;
  Wypelnij(NaUrzadzenie(Calkowite(lewo) - r, szerokoscUrzadzenia_),
           NaUrzadzenie(Calkowite(prawo) + r, szerokoscUrzadzenia_),
           NaUrzadzenie(Calkowite(gora) - r, wysokoscUrzadzenia_),
           NaUrzadzenie(Calkowite(dol) + r, wysokoscUrzadzenia_), Piksel(kolor));
}

void PowierzchniaRysowania::Wypelnij(int odX, int doX, int odY, int doY, std::uint32_t piksel) {
  if (odX >= doX || odY >= doY) return;
  const auto szerokosc = static_cast<std::size_t>(szerokoscUrzadzenia_);
  for (int wiersz = odY; wiersz < doY; ++wiersz) {
    std::uint32_t* const linia = piksele_.data() + static_cast<std::size_t>(wiersz) * szerokosc;
    std::fill(linia + odX, linia + doX, piksel);
  }
  Zaznacz(odX, doX, odY, doY);
}

void PowierzchniaRysowania::Zaznacz(int odX, int doX, int odY, int doY) {
  for (int ky = odY / kKafel; ky <= (doY - 1) / kKafel; ++ky) {
    std::uint8_t* const wiersz =
        zmienioneKafle_.data() +
        static_cast<std::size_t>(ky) * static_cast<std::size_t>(kafliWWierszu_);
    for (int kx = odX / kKafel; kx <= (doX - 1) / kKafel; ++kx) wiersz[kx] = 1;
  }
  zmiany_ = true;
}

const std::vector<ProstokatPikseli>& PowierzchniaRysowania::PobierzZmiany() {
  zmienione_.clear();
  if (!zmiany_) return zmienione_;
  // Each row of tiles gives one rectangle from its first changed tile to its last, which joins
  // the rectangle of the row above where it spans the same columns. A front-end then repaints a
  // few rectangles, each a little more than what changed in it: a toolkit spends more on every
  // rectangle than on the pixels of a small one.
  const int kafliWKolumnie = static_cast<int>(zmienioneKafle_.size()) / kafliWWierszu_;
  for (int ky = 0; ky < kafliWKolumnie; ++ky) {
    std::uint8_t* const wiersz =
        zmienioneKafle_.data() +
        static_cast<std::size_t>(ky) * static_cast<std::size_t>(kafliWWierszu_);
    std::uint8_t* const koniec = wiersz + kafliWWierszu_;
    std::uint8_t* const pierwszy = std::find(wiersz, koniec, std::uint8_t{1});
    if (pierwszy == koniec) continue;
    std::uint8_t* const ostatni = std::find(std::make_reverse_iterator(koniec),
                                            std::make_reverse_iterator(pierwszy), std::uint8_t{1})
                                      .base();
    std::fill(pierwszy, ostatni, std::uint8_t{0});
    const int y = ky * kKafel;
    const int x = static_cast<int>(pierwszy - wiersz) * kKafel;
    const int szerokosc =
        std::min(static_cast<int>(ostatni - wiersz) * kKafel, szerokoscUrzadzenia_) - x;
    const int wysokosc = std::min(kKafel, wysokoscUrzadzenia_ - y);
    if (!zmienione_.empty() && zmienione_.back().x == x &&
        zmienione_.back().szerokosc == szerokosc && zmienione_.back().Dol() == y) {
      zmienione_.back().wysokosc += wysokosc;
    } else {
      zmienione_.push_back({x, y, szerokosc, wysokosc});
    }
  }
  zmiany_ = false;
  return zmienione_;
}

std::int32_t PowierzchniaRysowania::KolorPikselaUrzadzenia(int x, int y) const {
  if (x < 0 || y < 0 || x >= szerokoscUrzadzenia_ || y >= wysokoscUrzadzenia_) return -1;
  const std::uint32_t p =
      piksele_[static_cast<std::size_t>(y) * static_cast<std::size_t>(szerokoscUrzadzenia_) +
               static_cast<std::size_t>(x)];
  std::uint32_t r, g, b;
  if (format_ == FormatPikseli::kSlowoXrgb || std::endian::native == std::endian::big) {
    // The word holds its bytes from the most significant: 0xFFRRGGBB, or R, G, B, 255.
    const bool xrgb = format_ == FormatPikseli::kSlowoXrgb;
    r = (p >> (xrgb ? 16 : 24)) & 0xFFu;
    g = (p >> (xrgb ? 8 : 16)) & 0xFFu;
    b = (p >> (xrgb ? 0 : 8)) & 0xFFu;
  } else {
    r = p & 0xFFu;
    g = (p >> 8) & 0xFFu;
    b = (p >> 16) & 0xFFu;
  }
  return static_cast<std::int32_t>(r | (g << 8) | (b << 16));
}

std::int32_t PowierzchniaRysowania::KolorPiksela(int x, int y) const {
  if (x < 0 || y < 0 || x >= szerokosc_ || y >= wysokosc_) return -1;
  return KolorPikselaUrzadzenia(static_cast<int>(x * dpr_), static_cast<int>(y * dpr_));
}

std::uint32_t PowierzchniaRysowania::Piksel(std::int32_t kolor) const {
  const auto k = static_cast<std::uint32_t>(kolor);
  const std::uint32_t r = k & 0xFFu, g = (k >> 8) & 0xFFu, b = (k >> 16) & 0xFFu;
  if (format_ == FormatPikseli::kSlowoXrgb) return 0xFF000000u | (r << 16) | (g << 8) | b;
  if constexpr (std::endian::native == std::endian::little) {
    return 0xFF000000u | (b << 16) | (g << 8) | r;
  } else {
    return (r << 24) | (g << 16) | (b << 8) | 0xFFu;
  }
}

}  // namespace kinemol
