#include "control/powierzchnia_rysowania.h"

#include <algorithm>
#include <bit>
#include <cmath>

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

PowierzchniaRysowania::PowierzchniaRysowania() { UstawRozmiar(1, 1); }

void PowierzchniaRysowania::UstawRozmiar(int szerokosc, int wysokosc, double pikseleUrzadzenia) {
  dpr_ = pikseleUrzadzenia > 0 && std::isfinite(pikseleUrzadzenia) ? pikseleUrzadzenia : 1;
  szerokosc_ = std::max(szerokosc, 1);
  wysokosc_ = std::max(wysokosc, 1);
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
  // A logical pixel edge v lies at device v * ratio; a device pixel belongs to the dot when its
  // centre lies past the dot's first edge and not past its last one.
  auto naUrzadzenie = [this](int v, int granica) {
    return std::clamp(static_cast<int>(std::floor(v * dpr_ + 0.5)), 0, granica);
  };
  Wypelnij(naUrzadzenie(lewo, szerokoscUrzadzenia_),
           naUrzadzenie(lewo + kGruboscLinii, szerokoscUrzadzenia_),
           naUrzadzenie(gora, wysokoscUrzadzenia_),
           naUrzadzenie(gora + kGruboscLinii, wysokoscUrzadzenia_), Piksel(kolor));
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
  auto naUrzadzenie = [this](int v, int granica) {
    return std::clamp(static_cast<int>(std::floor(v * dpr_ + 0.5)), 0, granica);
  };
  Wypelnij(naUrzadzenie(Calkowite(lewo) - r, szerokoscUrzadzenia_),
           naUrzadzenie(Calkowite(prawo) + r, szerokoscUrzadzenia_),
           naUrzadzenie(Calkowite(gora) - r, wysokoscUrzadzenia_),
           naUrzadzenie(Calkowite(dol) + r, wysokoscUrzadzenia_), Piksel(kolor));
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
  // The runs of changed tiles in each row of tiles; a run right below one of the same columns
  // lengthens that one.
  otwarte_.clear();
  const int kafliWKolumnie = static_cast<int>(zmienioneKafle_.size()) / kafliWWierszu_;
  for (int ky = 0; ky < kafliWKolumnie; ++ky) {
    noweOtwarte_.clear();
    std::uint8_t* const wiersz =
        zmienioneKafle_.data() +
        static_cast<std::size_t>(ky) * static_cast<std::size_t>(kafliWWierszu_);
    const int y = ky * kKafel;
    const int wysokosc = std::min(kKafel, wysokoscUrzadzenia_ - y);
    for (int kx = 0; kx < kafliWWierszu_;) {
      if (wiersz[kx] == 0) {
        ++kx;
        continue;
      }
      const int od = kx;
      while (kx < kafliWWierszu_ && wiersz[kx] != 0) wiersz[kx++] = 0;
      const int x = od * kKafel;
      const int szerokosc = std::min(kx * kKafel, szerokoscUrzadzenia_) - x;
      const auto powyzej = std::find_if(otwarte_.begin(), otwarte_.end(), [&](std::size_t i) {
        return zmienione_[i].x == x && zmienione_[i].szerokosc == szerokosc;
      });
      if (powyzej != otwarte_.end()) {
        zmienione_[*powyzej].wysokosc += wysokosc;
        noweOtwarte_.push_back(*powyzej);
      } else {
        zmienione_.push_back({x, y, szerokosc, wysokosc});
        noweOtwarte_.push_back(zmienione_.size() - 1);
      }
    }
    std::swap(otwarte_, noweOtwarte_);
  }
  zmiany_ = false;
  return zmienione_;
}

std::int32_t PowierzchniaRysowania::KolorPikselaUrzadzenia(int x, int y) const {
  if (x < 0 || y < 0 || x >= szerokoscUrzadzenia_ || y >= wysokoscUrzadzenia_) return -1;
  const std::uint32_t p =
      piksele_[static_cast<std::size_t>(y) * static_cast<std::size_t>(szerokoscUrzadzenia_) +
               static_cast<std::size_t>(x)];
  if constexpr (std::endian::native == std::endian::little) {
    return static_cast<std::int32_t>(p & 0xFFFFFFu);
  } else {
    return static_cast<std::int32_t>(((p >> 24) & 0xFFu) | ((p >> 8) & 0xFF00u) |
                                     ((p << 8) & 0xFF0000u));
  }
}

std::int32_t PowierzchniaRysowania::KolorPiksela(int x, int y) const {
  if (x < 0 || y < 0 || x >= szerokosc_ || y >= wysokosc_) return -1;
  return KolorPikselaUrzadzenia(static_cast<int>(x * dpr_), static_cast<int>(y * dpr_));
}

std::uint32_t PowierzchniaRysowania::Piksel(std::int32_t kolor) {
  const auto k = static_cast<std::uint32_t>(kolor);
  if constexpr (std::endian::native == std::endian::little) {
    return 0xFF000000u | (k & 0xFFFFFFu);
  } else {
    return ((k & 0xFFu) << 24) | ((k & 0xFF00u) << 8) | ((k >> 8) & 0xFF00u) | 0xFFu;
  }
}

}  // namespace kinemol
