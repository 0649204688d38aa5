#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kinemol {

// The contact test of the collision search: whether particle j lies within the contact distance
// d (d2 = d·d, both single precision) of particle i: |dx| < d, |dy| < d and dx² + dy² < d2, in
// double precision. The comparisons are pure, so making all three at once gives the answer of
// the loop over every pair, which makes them one after another. Symmetric: a difference of
// floats in double rounds to the negation of the reverse one.
inline bool CzyWZasiegu(float xi, float yi, float xj, float yj, float d, float d2) {
  const double dx = static_cast<double>(xi) - xj;
  const double dy = static_cast<double>(yi) - yj;
  // Bitwise, not logical: all three comparisons are made, with no branch between them.
  return (static_cast<int>(std::abs(dx) < d) & static_cast<int>(std::abs(dy) < d) &
          static_cast<int>(dx * dx + dy * dy < d2)) != 0;
}

// A pair of particle numbers i and j, packed into one word. A particle number has 15 bits (the
// particle count is a 16-bit whole number).
class ParaCzastek {
 public:
  ParaCzastek() = default;
  ParaCzastek(std::int32_t i, std::int32_t j)
      : klucz_(static_cast<std::uint32_t>(i) << kBitowNumeru | static_cast<std::uint32_t>(j)) {}

  // The pair of two numbers in either order, the lower first; computed without a branch, which
  // would mispredict for every other pair.
  static ParaCzastek Nieuporzadkowana(std::int32_t a, std::int32_t b) {
    const std::int32_t roznica = a - b;
    const std::int32_t nizszy =
        b + (roznica & (roznica >> 31));  // a < b: the difference is negative
    return ParaCzastek(nizszy, a + b - nizszy);
  }

  std::int32_t I() const { return static_cast<std::int32_t>(klucz_ >> kBitowNumeru); }
  std::int32_t J() const { return static_cast<std::int32_t>(klucz_ & kMaskaNumeru); }
  static constexpr int kBitowNumeru = 15;

 private:
  static constexpr std::uint32_t kMaskaNumeru = (1u << kBitowNumeru) - 1;
  std::uint32_t klucz_ = 0;
};

// The collision search's pairs: every pair of particles within the contact distance, found
// through a uniform grid (cell list) and given in the order of the loop over every pair, so that
// visiting them in turn is that loop without the pairs out of reach. Cells are at least the
// contact distance wide, so every particle within reach of a point lies in the point's cell or
// in one of the eight around it; the search then costs about the number of particles times
// their neighbours instead of the number of pairs.
//
// The grid covers the particles' bounding box cut to the walls; a particle beyond it (one
// step's overshoot, above the piston, or wherever a hand-made start put it) falls into the
// nearest edge cell, and a coordinate that is not a number into the first cell, so whatever the
// floats are no index leaves the grid. The arrays keep their capacity from one search to the
// next: once the sizes are known a search allocates nothing.
class SiatkaKolizji {
 public:
  // The pairs of a search, or none when there are more within reach than the grid keeps (a
  // crowd of particles on a few cells, which only a hand-made start can give): the caller then
  // visits them from the loop over every pair, which needs no memory for them.
  using Pary = std::optional<std::span<const ParaCzastek>>;

  // Every pair i < j of the particles pierwsza..ostatnia of x and y within the contact distance
  // d (d2 = d·d). Valid until the next search.
  Pary ParyWGazie(const float* x, const float* y, std::int32_t pierwsza, std::int32_t ostatnia,
                  float d, float d2);

  // Every pair of a particle i of pierwszaA..ostatniaA and a particle j of pierwszaB..ostatniaB
  // within the contact distance. Valid until the next search.
  Pary ParyMiedzyGazami(const float* x, const float* y, std::int32_t pierwszaA,
                        std::int32_t ostatniaA, std::int32_t pierwszaB, std::int32_t ostatniaB,
                        float d, float d2);

 private:
  // A particle as the cells keep it: one record, so that sorting writes one place for it.
  struct Czastka {
    float x;
    float y;
    std::int32_t numer;
    std::int32_t komorka;
  };
  // Cells along one axis: the index of a coordinate, clamped into the grid.
  struct Os {
    double poczatek = 0;
    double odwrotnoscBoku = 0;  // cells per unit of length
    std::int32_t komorek = 1;
    std::int32_t Indeks(float v) const;
  };

  void Zbuduj(const float* x, const float* y, std::int32_t pierwsza, std::int32_t ilosc);
  void UstawOsie(const float* x, const float* y, std::int32_t pierwsza, std::int32_t ilosc);
  void Posortuj(const float* x, const float* y, std::int32_t pierwsza, std::int32_t ilosc);
  // The cell of a point, in the grid framed by one empty cell on every side.
  std::int32_t Komorka(float x, float y) const {
    return (osY_.Indeks(y) + 1) * szerokosc_ + osX_.Indeks(x) + 1;
  }

  bool ParyWKomorkach();
  bool ParyZBlokow(const float* x, const float* y, std::int32_t pierwszaA, std::int32_t ostatniaA);
  void ParyWMiejscu(const float* x, const float* y, std::int32_t pierwszaA, std::int32_t ostatniaA,
                    std::int32_t pierwszaB, std::int32_t ostatniaB, bool jedenGaz);
  // Bit k set when particle b[k] (k = 0, 1) is within reach of (xi, yi).
  std::uint32_t DwieWZasiegu(float xi, float yi, const Czastka* b) const;
  std::size_t DopiszZZakresu(float xi, float yi, std::int32_t numer, std::int32_t od,
                             std::int32_t do_, bool jedenGaz, std::size_t n);
  // Room in pary_ for wiecej more pairs after the first n, and for a whole block beyond them;
  // false when that is more than the grid keeps.
  bool ZapewnijMiejsce(std::size_t n, std::size_t wiecej) {
    const std::size_t potrzeba = n + wiecej + kBlok;
    return potrzeba <= pary_.size() || Powieksz(potrzeba);
  }
  bool Powieksz(std::size_t potrzeba);

  // Candidates are tested in blocks of two (DwieWZasiegu), side by side, the block's end masked
  // rather than branched on: a cell's neighbourhood holds a few particles, and a loop over them one
  // by one would mispredict its end for nearly every particle.
  static constexpr std::int32_t kBlok = 2;
  Pary Uporzadkowane(std::int32_t odI, std::int32_t doI, std::int32_t odJ, std::int32_t doJ);
  // A stable counting sort of the pairs from z into do_ by one of their numbers (od..doNumeru).
  template <std::int32_t (ParaCzastek::*numer)() const>
  void PoliczOdkladajac(std::span<const ParaCzastek> z, std::span<ParaCzastek> do_, std::int32_t od,
                        std::int32_t doNumeru);

  Os osX_, osY_;
  std::int32_t szerokosc_ = 1;  // cells in a row, with the frame
  float d_ = 0;
  float d2_ = 0;
  // Cell c holds the particles czastki_[poczatki_[c] .. poczatki_[c + 1] - 1].
  std::vector<std::int32_t> poczatki_;
  std::vector<Czastka> czastki_;              // the particles sorted by cell
  std::vector<std::int32_t> komorkaWejscia_;  // the cell of each particle in the given order
  std::int32_t wSiatce_ = 0;                  // particles in the grid
  std::vector<ParaCzastek> pary_;             // the first liczbaPar_ hold the pairs found
  std::vector<ParaCzastek> paryPomocnicze_;   // the sort's second buffer
  std::size_t liczbaPar_ = 0;
  std::vector<std::int32_t> licznik_;  // the sort's counts
};

}  // namespace kinemol
