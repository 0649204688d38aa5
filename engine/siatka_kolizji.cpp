#include "engine/siatka_kolizji.h"

#include <algorithm>
#include <limits>

#include "engine/pudlo.h"

namespace kinemol {

namespace {

// Cells a little wider than the contact distance, so that rounding in the cell index can never
// put two particles closer than d two cells apart.
constexpr double kZapasBoku = 1 + 1e-6;

// About this many cells per particle: small enough cells that a search reads few particles
// beyond its reach, few enough that building the grid stays cheap.
constexpr std::int32_t kKomorekNaCzastke = 8;

// Below this many candidate pairs (searches times particles) the particles are read in place:
// sorting them into cells would cost more than it saves.
constexpr std::int64_t kParBezKomorek = 64 * 64;

// Candidates examined together by the search.
constexpr std::int32_t kBlok = 2;

// From this many particles on, the pairs within one gas are found at once in cell order: their
// arrays no longer fit the fastest caches, and reading them in particle order would wait on
// memory. Below it the cheaper search per particle wins.
constexpr std::int32_t kCzastekNaParyZgory = 2048;

// Room for this many pairs per particle is made at once, so that the usual counts of later steps
// fit without allocating.
constexpr std::size_t kParNaCzastke = 16;

// The cells along one axis for coordinates from od to do_, each at least bok long, at most
// limit of them.
std::int32_t LiczbaKomorek(double od, double do_, double bok, std::int32_t limit) {
  const double k = std::floor((do_ - od) / bok);
  if (!(k >= 1)) return 1;
  return k < limit ? static_cast<std::int32_t>(k) : limit;
}

}  // namespace

std::int32_t SiatkaKolizji::Os::Indeks(float v) const {
  const double t = (v - poczatek) * odwrotnoscBoku;
  if (!(t >= 1)) return 0;  // below the grid, in its first cell, or not a number
  if (!(t < komorek)) return komorek - 1;
  return static_cast<std::int32_t>(t);
}

void SiatkaKolizji::Zbuduj(const float* x, const float* y, std::int32_t pierwsza,
                           std::int32_t ostatnia, std::int32_t wyszukan, float d, float d2) {
  x_ = x;
  y_ = y;
  d_ = d;
  d2_ = d2;
  // With a contact distance that is not positive (or not a number) no pair is within reach.
  const std::int32_t ilosc = d > 0 ? std::max(ostatnia - pierwsza + 1, 0) : 0;
  pierwsza_ = pierwsza;
  ostatnia_ = pierwsza + ilosc - 1;
  bliskie_.resize(static_cast<std::size_t>(ilosc) + 1);  // room for BliskieWKomorkach's extra write
  wMiejscu_ = static_cast<std::int64_t>(std::max(wyszukan, 0)) * ilosc <= kParBezKomorek;
  if (wMiejscu_) return;
  UstawOsie(x, y, pierwsza, ilosc);
  Posortuj(x, y, pierwsza, ilosc);
}

void SiatkaKolizji::UstawOsie(const float* x, const float* y, std::int32_t pierwsza,
                              std::int32_t ilosc) {
  // The bounding box of the coordinates that are numbers (a comparison with NaN is false).
  constexpr float kNieskonczonosc = std::numeric_limits<float>::infinity();
  float minX = kNieskonczonosc, maxX = -kNieskonczonosc;
  float minY = kNieskonczonosc, maxY = -kNieskonczonosc;
  for (std::int32_t i = pierwsza; i < pierwsza + ilosc; ++i) {
    minX = std::min(minX, x[i]);
    maxX = std::max(maxX, x[i]);
    minY = std::min(minY, y[i]);
    maxY = std::max(maxY, y[i]);
  }
  // Cut to the walls, so that one particle far outside cannot stretch every cell.
  const double odX = std::max<double>(minX, 0), doX = std::min<double>(maxX, kBokPudla);
  const double odY = std::max<double>(minY, 0), doY = std::min<double>(maxY, kBokPudla);
  const double szerokosc = doX > odX ? doX - odX : 0;
  const double wysokosc = doY > odY ? doY - odY : 0;

  // No cell narrower than the contact distance.
  const double bok = std::max(
      d_ * kZapasBoku, std::sqrt(szerokosc * wysokosc / (kKomorekNaCzastke * std::max(ilosc, 1))));
  const std::int32_t limit = kKomorekNaCzastke * std::max(ilosc, 1);
  osX_.komorek = LiczbaKomorek(odX, odX + szerokosc, bok, limit);
  osY_.komorek = LiczbaKomorek(odY, odY + wysokosc, bok, limit / osX_.komorek);
  osX_.poczatek = odX;
  osY_.poczatek = odY;
  osX_.odwrotnoscBoku = osX_.komorek > 1 ? osX_.komorek / szerokosc : 0;
  osY_.odwrotnoscBoku = osY_.komorek > 1 ? osY_.komorek / wysokosc : 0;
}

void SiatkaKolizji::Posortuj(const float* x, const float* y, std::int32_t pierwsza,
                             std::int32_t ilosc) {
  // A counting sort: cell sizes, their running sums, then each particle into its place. Filled
  // from the last particle down, so each cell lists its particles in ascending order.
  const auto komorek = static_cast<std::size_t>(osX_.komorek) * osY_.komorek;
  // The most cells this many particles can have, so that a grid of other proportions in a later
  // step does not allocate again.
  poczatki_.reserve(static_cast<std::size_t>(kKomorekNaCzastke) * std::max(ilosc, 1) + 1);
  poczatki_.assign(komorek + 1, 0);
  komorkaCzastki_.resize(static_cast<std::size_t>(ilosc));
  for (std::int32_t k = 0; k < ilosc; ++k) {
    const std::int32_t c = Komorka(x[pierwsza + k], y[pierwsza + k]);
    komorkaCzastki_[k] = c;
    ++poczatki_[c];
  }
  for (std::size_t c = 1; c <= komorek; ++c) poczatki_[c] += poczatki_[c - 1];
  czastki_.resize(static_cast<std::size_t>(ilosc) + kBlok - 1);  // a whole last block to read
  for (std::int32_t k = ilosc - 1; k >= 0; --k) {
    const std::int32_t i = pierwsza + k;
    czastki_[--poczatki_[komorkaCzastki_[k]]] = {x[i], y[i], i};
  }
}

SiatkaKolizji::Blok SiatkaKolizji::BlokWokol(float x, float y) const {
  const std::int32_t cx = osX_.Indeks(x);
  const std::int32_t cy = osY_.Indeks(y);
  const std::int32_t odKolumny = std::max(cx - 1, 0);
  const std::int32_t odWiersza = std::max(cy - 1, 0);
  Blok b{};
  b.wierszy = std::min(cy + 1, osY_.komorek - 1) - odWiersza + 1;
  b.szerokosc = std::min(cx + 1, osX_.komorek - 1) - odKolumny + 1;
  for (std::int32_t k = 0; k < b.wierszy; ++k) {
    b.pierwsze[k] = (odWiersza + k) * osX_.komorek + odKolumny;
  }
  return b;
}

std::span<const std::int32_t> SiatkaKolizji::BliskieWKomorkach(float xi, float yi,
                                                               std::int32_t odJ) {
  const Blok b = BlokWokol(xi, yi);
  std::size_t n = 0;
  for (std::int32_t w = 0; w < b.wierszy; ++w) {
    const std::int32_t od = poczatki_[b.pierwsze[w]];
    const std::int32_t do_ = poczatki_[b.pierwsze[w] + b.szerokosc];
    // In blocks of kBlok candidates, the block's end masked rather than branched on (the
    // array is padded for the last block), and every candidate written but counted only when
    // it passes: a row of a few particles then costs no mispredicted branch.
    for (std::int32_t p = od; p < do_; p += kBlok) {
      for (std::int32_t k = 0; k < kBlok; ++k) {
        const Czastka& c = czastki_[p + k];
        bliskie_[n] = c.numer;
        n += static_cast<std::size_t>(
            static_cast<int>(p + k < do_) & static_cast<int>(c.numer >= odJ) &
            static_cast<int>(CzyWZasieguBezSkokow(xi, yi, c.x, c.y, d_, d2_)));
      }
    }
  }
  const auto wynik = std::span(bliskie_).first(n);
  if (!std::is_sorted(wynik.begin(), wynik.end())) std::sort(wynik.begin(), wynik.end());
  return wynik;
}

void SiatkaKolizji::ZbudujPary(const float* x, const float* y, std::int32_t pierwsza,
                               std::int32_t ostatnia, float d, float d2) {
  const std::int32_t zakres = std::max(ostatnia - pierwsza + 1, 0);
  Zbuduj(x, y, pierwsza, ostatnia, zakres, d, d2);
  // A contact distance that is not positive leaves no particle in the grid, to be read in place.
  paryZgory_ = zakres >= kCzastekNaParyZgory && !wMiejscu_;
  if (!paryZgory_) return;
  if (pary_.size() < kParNaCzastke * static_cast<std::size_t>(zakres)) {
    pary_.resize(kParNaCzastke * static_cast<std::size_t>(zakres));
  }
  ParyWKomorkach();
  UporzadkujPary(zakres);
}

void SiatkaKolizji::ParyWKomorkach() {
  const std::int32_t kolumn = osX_.komorek;
  const std::int32_t wierszy = osY_.komorek;
  std::size_t n = 0;
  for (std::int32_t cy = 0; cy < wierszy; ++cy) {
    for (std::int32_t cx = 0; cx < kolumn; ++cx) {
      const std::int32_t c = cy * kolumn + cx;
      // The rest of this cell and the next cell of the row lie next to each other in czastki_,
      // and so do the three cells below (cut to the grid): the other four neighbours see this
      // cell among the ones after them.
      const std::int32_t koniecWiersza = poczatki_[c + (cx + 1 < kolumn ? 2 : 1)];
      std::int32_t odNizej = 0, doNizej = 0;
      if (cy + 1 < wierszy) {
        odNizej = poczatki_[c + kolumn - (cx > 0 ? 1 : 0)];
        doNizej = poczatki_[c + kolumn + (cx + 1 < kolumn ? 2 : 1)];
      }
      for (std::int32_t p = poczatki_[c]; p < poczatki_[c + 1]; ++p) {
        n = DopiszPary(czastki_[p], p + 1, koniecWiersza, n);
        n = DopiszPary(czastki_[p], odNizej, doNizej, n);
      }
    }
  }
  liczbaPar_ = n;
}

std::size_t SiatkaKolizji::DopiszPary(const Czastka& a, std::int32_t od, std::int32_t do_,
                                      std::size_t n) {
  if (do_ > od && n + static_cast<std::size_t>(do_ - od) > pary_.size()) {
    pary_.resize(2 * (n + static_cast<std::size_t>(do_ - od)));
  }
  // Every candidate written, counted only when within reach: no mispredicted branch. The test
  // is symmetric (a difference of floats in double rounds to the negation of the reverse one),
  // so testing a against b gives the pair loop's answer for the lower number against the higher.
  for (std::int32_t q = od; q < do_; ++q) {
    const Czastka& b = czastki_[q];
    pary_[n] = {std::min(a.numer, b.numer), std::max(a.numer, b.numer)};
    n += CzyWZasieguBezSkokow(a.x, a.y, b.x, b.y, d_, d2_);
  }
  return n;
}

void SiatkaKolizji::UporzadkujPary(std::int32_t zakres) {
  // A counting sort by i: the count of particle k at poczatkiPartnerow_[k + 2], running sums, and
  // each pair placed through poczatkiPartnerow_[k + 1], which leaves it at k's end.
  poczatkiPartnerow_.assign(static_cast<std::size_t>(zakres) + 2, 0);
  for (std::size_t p = 0; p < liczbaPar_; ++p) ++poczatkiPartnerow_[pary_[p].i - pierwsza_ + 2];
  for (std::size_t k = 2; k < poczatkiPartnerow_.size(); ++k) {
    poczatkiPartnerow_[k] += poczatkiPartnerow_[k - 1];
  }
  if (partnerzy_.size() < pary_.size()) partnerzy_.resize(pary_.size());
  for (std::size_t p = 0; p < liczbaPar_; ++p) {
    partnerzy_[poczatkiPartnerow_[pary_[p].i - pierwsza_ + 1]++] = pary_[p].j;
  }
  // Each particle has a few partners: an insertion sort puts them in ascending order.
  for (std::int32_t k = 0; k < zakres; ++k) {
    std::int32_t* const od = partnerzy_.data() + poczatkiPartnerow_[k];
    std::int32_t* const do_ = partnerzy_.data() + poczatkiPartnerow_[k + 1];
    for (std::int32_t* p = od + 1; p < do_; ++p) {
      const std::int32_t j = *p;
      std::int32_t* q = p;
      for (; q > od && q[-1] > j; --q) *q = q[-1];
      *q = j;
    }
  }
}

}  // namespace kinemol
