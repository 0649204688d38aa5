#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace kinemol {

// The contact test of the collision search: whether particle j lies within the contact distance
// d (d2 = d·d, both single precision) of particle i: |dx| < d, then |dy| < d, then
// dx² + dy² < d2, in double precision. Pure, so any set of candidates filtered by it gives the
// same pairs.
inline bool CzyWZasiegu(float xi, float yi, float xj, float yj, float d, float d2) {
  const double dx = static_cast<double>(xi) - xj;
  if (!(std::abs(dx) < d)) return false;
  const double dy = static_cast<double>(yi) - yj;
  if (!(std::abs(dy) < d)) return false;
  return dx * dx + dy * dy < d2;
}

// The same test with all three comparisons made and no branch, for candidates of which an
// unpredictable share passes; being pure, the comparisons give the same answer in any order.
inline bool CzyWZasieguBezSkokow(float xi, float yi, float xj, float yj, float d, float d2) {
  const double dx = static_cast<double>(xi) - xj;
  const double dy = static_cast<double>(yi) - yj;
  // Bitwise, not logical: all three comparisons are made, with no branch between them.
  return (static_cast<int>(std::abs(dx) < d) & static_cast<int>(std::abs(dy) < d) &
          static_cast<int>(dx * dx + dy * dy < d2)) != 0;
}

// A uniform grid (cell list) over the particles of one number range, rebuilt for each collision
// search. Cells are at least the contact distance wide, so every particle within reach of a
// point lies in the point's cell or in one of the eight around it; the search then costs about
// the number of particles times their neighbours instead of the number of pairs.
//
// The grid covers the particles' bounding box cut to the walls; a particle beyond it (one
// step's overshoot, above the piston, or wherever a hand-made start put it) falls into the
// nearest edge cell, and a coordinate that is not a number into the first cell, so whatever the
// floats are no index leaves the grid. The arrays keep their capacity from one search to the
// next: once the sizes are known a search allocates nothing.
class SiatkaKolizji {
 public:
  // Sorts the particles pierwsza..ostatnia of x and y into cells for the contact distance d
  // (d2 = d·d), for about `wyszukan` searches. The arrays must stay in place and unchanged until
  // the searches are done.
  void Zbuduj(const float* x, const float* y, std::int32_t pierwsza, std::int32_t ostatnia,
              std::int32_t wyszukan, float d, float d2);

  // The particles j >= odJ of the grid within contact distance of particle i (of the same
  // arrays, in the grid or not), in ascending order. Valid until the next call.
  std::span<const std::int32_t> Bliskie(std::int32_t i, std::int32_t odJ) {
    return wMiejscu_ ? BliskieWMiejscu(x_[i], y_[i], odJ) : BliskieWKomorkach(x_[i], y_[i], odJ);
  }

  // Every pair i < j of the particles pierwsza..ostatnia of x and y within the contact distance
  // d (d2 = d·d), for Partnerzy. Among many particles they are found at once: cell by cell,
  // each cell against itself and the four cells after it, so that each pair is tested once and
  // the cells are read in memory order, then ordered as the loop over every pair visits them.
  // Among fewer, whose arrays the cache holds anyway, each particle's are searched when asked
  // for, which saves ordering them. The arrays must stay in place and unchanged until the pairs
  // are used.
  void ZbudujPary(const float* x, const float* y, std::int32_t pierwsza, std::int32_t ostatnia,
                  float d, float d2);

  // After ZbudujPary: the particles j > i within contact distance of particle i
  // (pierwsza <= i <= ostatnia), in ascending order. Valid until the next call.
  std::span<const std::int32_t> Partnerzy(std::int32_t i) {
    if (!paryZgory_) return Bliskie(i, i + 1);
    const auto k = static_cast<std::size_t>(i - pierwsza_);
    const std::int32_t od = poczatkiPartnerow_[k];
    return {partnerzy_.data() + od, static_cast<std::size_t>(poczatkiPartnerow_[k + 1] - od)};
  }

 private:
  // Inline and with the cheapest test first, so that a search among a few particles costs what
  // a loop over them would: most fail at once.
  std::span<const std::int32_t> BliskieWMiejscu(float xi, float yi, std::int32_t odJ) {
    std::size_t n = 0;
    for (std::int32_t j = odJ > pierwsza_ ? odJ : pierwsza_; j <= ostatnia_; ++j) {
      if (CzyWZasiegu(xi, yi, x_[j], y_[j], d_, d2_)) bliskie_[n++] = j;
    }
    return std::span(bliskie_).first(n);
  }
  std::span<const std::int32_t> BliskieWKomorkach(float xi, float yi, std::int32_t odJ);

  // Cells along one axis: the index of a coordinate, clamped into the grid.
  struct Os {
    double poczatek = 0;
    double odwrotnoscBoku = 0;  // cells per unit of length
    std::int32_t komorek = 1;
    std::int32_t Indeks(float v) const;
  };
  // A particle as the cells keep it.
  struct Czastka {
    float x;
    float y;
    std::int32_t numer;
  };

  // The cells around a point, cut to the grid: in each of up to three rows, szerokosc cells
  // from pierwsze[row], which lie next to each other in czastki_.
  struct Blok {
    std::int32_t wierszy;
    std::int32_t szerokosc;
    std::int32_t pierwsze[3];
  };
  Blok BlokWokol(float x, float y) const;

  // A pair within reach, in the order it was found.
  struct Para {
    std::int32_t i;
    std::int32_t j;
  };
  void ParyWKomorkach();
  std::size_t DopiszPary(const Czastka& a, std::int32_t od, std::int32_t do_, std::size_t n);
  void UporzadkujPary(std::int32_t zakres);
  void UstawOsie(const float* x, const float* y, std::int32_t pierwsza, std::int32_t ilosc);
  void Posortuj(const float* x, const float* y, std::int32_t pierwsza, std::int32_t ilosc);
  std::int32_t Komorka(float x, float y) const {
    return osY_.Indeks(y) * osX_.komorek + osX_.Indeks(x);
  }

  const float* x_ = nullptr;
  const float* y_ = nullptr;
  // Few searches among few particles read them in place, as one cell that needs no sorting.
  bool wMiejscu_ = true;
  std::int32_t pierwsza_ = 1;
  std::int32_t ostatnia_ = 0;
  Os osX_, osY_;
  float d_ = 0;
  float d2_ = 0;
  std::vector<std::int32_t> poczatki_;  // cell c holds czastki_[poczatki_[c] .. poczatki_[c + 1])
  std::vector<std::int32_t> komorkaCzastki_;
  std::vector<Czastka> czastki_;
  std::vector<std::int32_t> bliskie_;
  bool paryZgory_ = false;  // whether ZbudujPary found every pair at once
  std::vector<Para> pary_;  // the first liczbaPar_ hold the pairs found
  std::size_t liczbaPar_ = 0;
  std::vector<std::int32_t> partnerzy_;  // the j of each pair, by i, then ascending
  // Particle pierwsza_ + k has partnerzy_[poczatkiPartnerow_[k] .. poczatkiPartnerow_[k + 1]).
  std::vector<std::int32_t> poczatkiPartnerow_;
};

}  // namespace kinemol
