#include "engine/siatka_kolizji.h"

#include <algorithm>
#include <limits>
#include <utility>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "engine/pudlo.h"

namespace kinemol {

namespace {

// Cells a little wider than the contact distance, so that rounding in the cell index can never
// put two particles closer than d two cells apart.
constexpr double kZapasBoku = 1 + 1e-6;

// About this many cells per particle, where the contact distance allows cells that small: a
// particle's neighbourhood then holds few particles beyond its reach, and there are few enough
// cells that building the grid stays cheap.
constexpr double kKomorekNaCzastke = 2;

// Up to this many candidate pairs the particles are tested in place, every one against every
// other: sorting them into cells would cost more than it saves.
constexpr std::int64_t kParBezKomorek = 32 * 32;

// Room for this many pairs per particle is made at once, so that the usual counts of later steps
// fit without allocating.
constexpr std::size_t kParNaCzastke = 16;

// At most this many pairs per particle are kept (a dense gas of radius 5 has about 50): beyond
// them the pairs' memory would grow with the square of the particle count.
constexpr std::size_t kMaksParNaCzastke = 256;

// The cells along one axis for coordinates from od to do_, each at least bok long, at most
// limit of them.
std::int32_t LiczbaKomorek(double od, double do_, double bok, std::int32_t limit) {
  const double k = std::floor((do_ - od) / bok);
  if (!(k >= 1)) return 1;
  return k < limit ? static_cast<std::int32_t>(k) : limit;
}

}  // namespace

std::int32_t SiatkaKolizji::Os::Indeks(float v) const {
  double t = (v - poczatek) * odwrotnoscBoku;
  t = t > 0 ? t : 0;  // below the grid, or not a number: the first cell
  const double ostatnia = komorek - 1;
  t = t < ostatnia ? t : ostatnia;
  return static_cast<std::int32_t>(t);
}

SiatkaKolizji::Pary SiatkaKolizji::ParyWGazie(const float* x, const float* y, std::int32_t pierwsza,
                                              std::int32_t ostatnia, float d, float d2) {
  d_ = d;
  d2_ = d2;
  // With a contact distance that is not positive (or not a number) no pair is within reach.
  const std::int32_t ilosc = d > 0 ? std::max(ostatnia - pierwsza + 1, 0) : 0;
  if (static_cast<std::int64_t>(ilosc) * ilosc <= kParBezKomorek) {
    ParyWMiejscu(x, y, pierwsza, pierwsza + ilosc - 1, pierwsza, pierwsza + ilosc - 1, true);
    return std::span(pary_).first(liczbaPar_);
  }
  Zbuduj(x, y, pierwsza, ilosc);
  if (!ParyWKomorkach()) return std::nullopt;
  return Uporzadkowane(pierwsza, pierwsza + ilosc - 1, pierwsza, pierwsza + ilosc - 1);
}

SiatkaKolizji::Pary SiatkaKolizji::ParyMiedzyGazami(const float* x, const float* y,
                                                    std::int32_t pierwszaA, std::int32_t ostatniaA,
                                                    std::int32_t pierwszaB, std::int32_t ostatniaB,
                                                    float d, float d2) {
  d_ = d;
  d2_ = d2;
  const std::int32_t iloscA = d > 0 ? std::max(ostatniaA - pierwszaA + 1, 0) : 0;
  const std::int32_t iloscB = d > 0 ? std::max(ostatniaB - pierwszaB + 1, 0) : 0;
  if (static_cast<std::int64_t>(iloscA) * iloscB <= kParBezKomorek) {
    ParyWMiejscu(x, y, pierwszaA, pierwszaA + iloscA - 1, pierwszaB, pierwszaB + iloscB - 1, false);
    return std::span(pary_).first(liczbaPar_);
  }
  Zbuduj(x, y, pierwszaB, iloscB);
  if (!ParyZBlokow(x, y, pierwszaA, pierwszaA + iloscA - 1)) return std::nullopt;
  return Uporzadkowane(pierwszaA, pierwszaA + iloscA - 1, pierwszaB, pierwszaB + iloscB - 1);
}

void SiatkaKolizji::ParyWMiejscu(const float* x, const float* y, std::int32_t pierwszaA,
                                 std::int32_t ostatniaA, std::int32_t pierwszaB,
                                 std::int32_t ostatniaB, bool jedenGaz) {
  // i ascending, then j ascending: found in the order they are visited in.
  std::size_t n = 0;
  for (std::int32_t i = pierwszaA; i <= ostatniaA; ++i) {
    const std::int32_t odJ = jedenGaz ? i + 1 : pierwszaB;
    // Up to kParBezKomorek pairs, which always fit.
    static_cast<void>(
        ZapewnijMiejsce(n, static_cast<std::size_t>(std::max(ostatniaB - odJ + 1, 0))));
    // Most candidates here are far apart, so the test's first comparison fails and predicts
    // well: the loop over every pair's own test, which stops there, is the cheapest.
    for (std::int32_t j = odJ; j <= ostatniaB; ++j) {
      const double dx = static_cast<double>(x[i]) - x[j];
      if (!(std::abs(dx) < d_)) continue;
      if (CzyWZasiegu(x[i], y[i], x[j], y[j], d_, d2_)) pary_[n++] = ParaCzastek(i, j);
    }
  }
  liczbaPar_ = n;
}

void SiatkaKolizji::Zbuduj(const float* x, const float* y, std::int32_t pierwsza,
                           std::int32_t ilosc) {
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
  const double bok =
      std::max(d_ * kZapasBoku, std::sqrt(szerokosc * wysokosc / (kKomorekNaCzastke * ilosc)));
  const auto limit = static_cast<std::int32_t>(kKomorekNaCzastke * ilosc);
  osX_.komorek = LiczbaKomorek(odX, odX + szerokosc, bok, limit);
  osY_.komorek = LiczbaKomorek(odY, odY + wysokosc, bok, limit / osX_.komorek);
  osX_.poczatek = odX;
  osY_.poczatek = odY;
  osX_.odwrotnoscBoku = osX_.komorek > 1 ? osX_.komorek / szerokosc : 0;
  osY_.odwrotnoscBoku = osY_.komorek > 1 ? osY_.komorek / wysokosc : 0;
  // A frame of empty cells on every side: the neighbours of any cell exist.
  szerokosc_ = osX_.komorek + 2;
}

void SiatkaKolizji::Posortuj(const float* x, const float* y, std::int32_t pierwsza,
                             std::int32_t ilosc) {
  // A counting sort: cell sizes, their running sums, then each particle into its place. Filled
  // from the last particle down, so each cell lists its particles in ascending order.
  const auto komorek = static_cast<std::size_t>(szerokosc_) * (osY_.komorek + 2);
  const auto n = static_cast<std::size_t>(ilosc);
  // The most cells this many particles can have, so that a grid of other proportions in a later
  // step does not allocate again.
  poczatki_.reserve(3 * static_cast<std::size_t>(kKomorekNaCzastke * ilosc) + 7);
  poczatki_.assign(komorek + 1, 0);
  komorkaWejscia_.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::int32_t c = Komorka(x[pierwsza + k], y[pierwsza + k]);
    komorkaWejscia_[k] = c;
    ++poczatki_[c];
  }
  for (std::size_t c = 1; c <= komorek; ++c) poczatki_[c] += poczatki_[c - 1];
  // Whole last blocks to read past the end, with coordinates in no one's reach.
  constexpr float kNieLiczba = std::numeric_limits<float>::quiet_NaN();
  czastki_.resize(n + kBlok);
  std::fill(czastki_.begin() + ilosc, czastki_.end(), Czastka{kNieLiczba, kNieLiczba, 0, 0});
  for (std::size_t k = n; k-- > 0;) {
    const std::int32_t c = komorkaWejscia_[k];
    czastki_[--poczatki_[c]] = {x[pierwsza + k], y[pierwsza + k],
                                pierwsza + static_cast<std::int32_t>(k), c};
  }
  wSiatce_ = ilosc;
}

bool SiatkaKolizji::ParyWKomorkach() {
  // Each particle against the rest of its cell and the next cell of its row, which lie next to
  // each other in the sorted arrays, and against the three cells below it, which do too: the
  // other four neighbours see its cell among the ones after them. Each pair is tested once, and
  // the cells are read in memory order.
  std::size_t n = 0;
  for (std::int32_t p = 0; p < wSiatce_; ++p) {
    const Czastka& a = czastki_[p];
    const std::int32_t c = a.komorka;
    const std::int32_t koniecWiersza = poczatki_[c + 2];
    const std::int32_t odNizej = poczatki_[c + szerokosc_ - 1];
    const std::int32_t doNizej = poczatki_[c + szerokosc_ + 2];
    if (!ZapewnijMiejsce(n, static_cast<std::size_t>(koniecWiersza - p + doNizej - odNizej))) {
      return false;
    }
    n = DopiszZZakresu(a.x, a.y, a.numer, p + 1, koniecWiersza, true, n);
    n = DopiszZZakresu(a.x, a.y, a.numer, odNizej, doNizej, true, n);
  }
  liczbaPar_ = n;
  return true;
}

bool SiatkaKolizji::ParyZBlokow(const float* x, const float* y, std::int32_t pierwszaA,
                                std::int32_t ostatniaA) {
  // Each particle of the other gas against the three rows of three cells around its own.
  std::size_t n = 0;
  for (std::int32_t i = pierwszaA; i <= ostatniaA; ++i) {
    const std::int32_t c = Komorka(x[i], y[i]);
    for (const std::int32_t wiersz : {c - szerokosc_, c, c + szerokosc_}) {
      const std::int32_t od = poczatki_[wiersz - 1];
      const std::int32_t do_ = poczatki_[wiersz + 2];
      if (!ZapewnijMiejsce(n, static_cast<std::size_t>(do_ - od))) return false;
      n = DopiszZZakresu(x[i], y[i], i, od, do_, false, n);
    }
  }
  liczbaPar_ = n;
  return true;
}

inline std::uint32_t SiatkaKolizji::DwieWZasiegu(float xi, float yi, const Czastka* b) const {
#if defined(__SSE2__) || defined(_M_X64)
  // Both tests side by side in the two halves of a register, with the same double operations.
  const __m128 xy = _mm_unpacklo_ps(_mm_loadu_ps(&b[0].x), _mm_loadu_ps(&b[1].x));  // x0 x1 y0 y1
  const __m128d dx = _mm_sub_pd(_mm_set1_pd(xi), _mm_cvtps_pd(xy));
  const __m128d dy = _mm_sub_pd(_mm_set1_pd(yi), _mm_cvtps_pd(_mm_movehl_ps(xy, xy)));
  const __m128d bezZnaku = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
  const __m128d d = _mm_set1_pd(d_);
  const __m128d blisko = _mm_and_pd(_mm_cmplt_pd(_mm_and_pd(dx, bezZnaku), d),
                                    _mm_cmplt_pd(_mm_and_pd(dy, bezZnaku), d));
  const __m128d r2 = _mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy));
  return static_cast<std::uint32_t>(
      _mm_movemask_pd(_mm_and_pd(blisko, _mm_cmplt_pd(r2, _mm_set1_pd(d2_)))));
#else
  return static_cast<std::uint32_t>(CzyWZasiegu(xi, yi, b[0].x, b[0].y, d_, d2_)) |
         static_cast<std::uint32_t>(CzyWZasiegu(xi, yi, b[1].x, b[1].y, d_, d2_)) << 1;
#endif
}

inline std::size_t SiatkaKolizji::DopiszZZakresu(float xi, float yi, std::int32_t numer,
                                                 std::int32_t od, std::int32_t do_, bool jedenGaz,
                                                 std::size_t n) {
  // Every candidate written, counted only when within reach: no mispredicted branch. Within one
  // gas the pair is numbered lower first, as the loop over every pair meets it. The first block
  // is tested even when the range is empty, so that only a range longer than a block branches.
  std::int32_t q = od;
  do {
    const std::uint32_t wZasiegu = DwieWZasiegu(xi, yi, &czastki_[q]);
    for (std::int32_t k = 0; k < kBlok; ++k) {
      const std::int32_t j = czastki_[q + k].numer;
      pary_[n] = jedenGaz ? ParaCzastek::Nieuporzadkowana(numer, j) : ParaCzastek(numer, j);
      n += (wZasiegu >> k) & static_cast<std::uint32_t>(q + k < do_);
    }
    q += kBlok;
  } while (q < do_);
  return n;
}

bool SiatkaKolizji::Powieksz(std::size_t potrzeba) {
  // Never less than a search in place can find.
  const std::size_t najwiecej =
      std::max(kMaksParNaCzastke * (static_cast<std::size_t>(wSiatce_) + 1),
               static_cast<std::size_t>(kParBezKomorek + kBlok));
  if (potrzeba > najwiecej) return false;
  const std::size_t zwykle = kParNaCzastke * (static_cast<std::size_t>(wSiatce_) + 1);
  pary_.resize(std::min(std::max(2 * potrzeba, zwykle), najwiecej));
  return true;
}

template <std::int32_t (ParaCzastek::*numer)() const>
void SiatkaKolizji::PoliczOdkladajac(std::span<const ParaCzastek> z, std::span<ParaCzastek> do_,
                                     std::int32_t od, std::int32_t doNumeru) {
  // Where the pairs of each number begin: their counts shifted by one, then running sums.
  licznik_.assign(static_cast<std::size_t>(doNumeru - od) + 2, 0);
  for (const ParaCzastek p : z) ++licznik_[static_cast<std::size_t>((p.*numer)() - od + 1)];
  for (std::size_t k = 1; k < licznik_.size(); ++k) licznik_[k] += licznik_[k - 1];
  for (const ParaCzastek p : z) do_[static_cast<std::size_t>(licznik_[(p.*numer)() - od]++)] = p;
}

SiatkaKolizji::Pary SiatkaKolizji::Uporzadkowane(std::int32_t odI, std::int32_t doI,
                                                 std::int32_t odJ, std::int32_t doJ) {
  // By j, then stably by i: ordered by i, then j. Each a counting sort over the numbers the
  // pairs can hold, so that its cost follows the gas, not the largest number.
  if (paryPomocnicze_.size() < pary_.size()) paryPomocnicze_.resize(pary_.size());
  const std::span<const ParaCzastek> pary(pary_.data(), liczbaPar_);
  const std::span<ParaCzastek> pomocnicze(paryPomocnicze_.data(), liczbaPar_);
  PoliczOdkladajac<&ParaCzastek::J>(pary, pomocnicze, odJ, doJ);
  PoliczOdkladajac<&ParaCzastek::I>(pomocnicze, std::span(pary_.data(), liczbaPar_), odI, doI);
  return pary;
}

}  // namespace kinemol
