// Elastic collisions of touching, approaching hard discs, and the running mean speed that
// widens the contact distance and the wall margin.
#include <cmath>
#include <cstdint>

#include "common/rounding.h"
#include "engine/symulacja.h"
#include "geometry/kierunek.h"

namespace kinemol {

namespace {

constexpr double kWyprzedzenie = 0.1;  // look-ahead of the approach test, in time units
constexpr float kProgOdleglosci = 5;   // contact distances up to this add no speed sample
constexpr std::int32_t kLimitProbek = 200000;

// The search visits tens of thousands of pairs per step, so a pair's arithmetic is written out
// on plain values, inline. It is the geometry classes' own (Kierunek, Wektor): the same
// operations in the same order, rounded by toSingle at the same points, so the results and the
// overflow errors are theirs, bit for bit.

// One particle's centre and velocity.
struct Czastka {
  float x;
  float y;
  float vx;
  float vy;
};

// Whether a and b get closer: the squared distance now, rounded, against the squared distance
// once both have flown kWyprzedzenie at their velocities.
inline bool Zblizaja(const Czastka& a, const Czastka& b) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  const float d0 = toSingle(dx * dx + dy * dy);
  const double dx1 = kWyprzedzenie * a.vx + a.x - b.x - kWyprzedzenie * b.vx;
  const double dy1 = kWyprzedzenie * a.vy + a.y - b.y - kWyprzedzenie * b.vy;
  return d0 > dx1 * dx1 + dy1 * dy1;
}

// A velocity split along the line of centres (nx, ny): the part across it (kept) and the
// coordinate along it (exchanged). Wektor::zRzutuMe on the tangent (-ny, nx), which is
// Kierunek::Obr90stLewoMe of the line, then Wektor::WspolrzednaRzutu on the line.
struct Rozklad {
  float poprzekX;
  float poprzekY;
  float wzdluz;
};

inline Rozklad Rozloz(float vx, float vy, float nx, float ny) {
  const double tx = -ny;
  const double ty = nx;
  const double s = tx * vx + ty * vy;
  const float px = toSingle(tx * s);
  const float py = toSingle(s * ty);
  // The projection of the zero vector is (0, 0) itself, not a zero of the other sign. (Its
  // products above are zeros, which toSingle takes.)
  const bool zerowa = (vx == 0) & (vy == 0);
  return {zerowa ? 0.0f : px, zerowa ? 0.0f : py,
          toSingle(static_cast<double>(vy) * ny + static_cast<double>(vx) * nx)};
}

// The velocity rebuilt from its kept part and the new coordinate u along (nx, ny):
// Wektor::zKierunkuiWspolrzednej, then Wektor::Plus, both components formed before either is
// stored. A zero coordinate makes the part along the line (0, 0) itself; a zero direction
// always gives a zero coordinate, so it needs no test of its own.
inline void Zloz(const Rozklad& r, float nx, float ny, float u, float& vx, float& vy) {
  const float ax = toSingle(static_cast<double>(u) * nx);
  const float ay = toSingle(static_cast<double>(u) * ny);
  const bool zerowa = u == 0;
  const float x = toSingle(static_cast<double>(r.poprzekX) + (zerowa ? 0.0f : ax));
  vy = toSingle(static_cast<double>(r.poprzekY) + (zerowa ? 0.0f : ay));
  vx = x;
}

// What a collision exchanges along the line: e, and the two new coordinates from it.
struct WymianaRownychMas {
  // Equal masses swap their coordinates.
  static float E(float ui, float uj) { return toSingle(static_cast<double>(ui) - uj); }
  static float NoweI(float ui, float e) { return toSingle(static_cast<double>(ui) - e); }
  static float NoweJ(float uj, float e) { return toSingle(static_cast<double>(uj) + e); }
};

struct WymianaRoznychMas {
  // With wsp = 2·m1·m2/(m1 + m2) this keeps both momentum and kinetic energy.
  double wsp;
  double m1;
  double m2;
  float E(float ui, float uj) const { return toSingle((static_cast<double>(ui) - uj) * wsp); }
  float NoweI(float ui, float e) const { return toSingle(ui - e / m1); }
  float NoweJ(float uj, float e) const { return toSingle(uj + e / m2); }
};

// The elastic collision along (nx, ny) of particles i and j with the velocities (vxi, vyi) and
// (vxj, vyj): the coordinates along the line change by the exchange, the parts across it stay.
// Nothing changes when e < 0 (the pair separates along the line). i's new velocity is stored
// before j's is formed.
template <typename Wymiana>
inline void Zderz(float nx, float ny, float& vxi, float& vyi, float& vxj, float& vyj,
                  const Wymiana& wymiana) {
  const Rozklad ri = Rozloz(vxi, vyi, nx, ny);
  const Rozklad rj = Rozloz(vxj, vyj, nx, ny);
  const float e = wymiana.E(ri.wzdluz, rj.wzdluz);
  if (e < 0) return;
  Zloz(ri, nx, ny, wymiana.NoweI(ri.wzdluz, e), vxi, vyi);
  Zloz(rj, nx, ny, wymiana.NoweJ(rj.wzdluz, e), vxj, vyj);
}

}  // namespace

void Symulacja::Zderzenia(const Gaz& gazA, const Gaz& gazB) {
  const bool jedenGaz = gazA.NumPocz() == gazB.NumPocz();
  const auto [pierwszaA, ostatniaA] = ZakresCzastek(gazA);
  const auto [pierwszaB, ostatniaB] = ZakresCzastek(gazB);
  const double rB = gazB.R();
  const float d = toSingle(gazA.R() + rB + 2 +
                           static_cast<double>(SredniaPredkosc) * KrokCzasu *
                               std::sqrt(KrokCzasu * std::sqrt(rB * rB)));
  const float d2 = toSingle(static_cast<double>(d) * d);

  const float* x = PolozenieX.data();
  const float* y = PolozenieY.data();
  // The pairs within the contact distance are visited in the order of a loop over every pair
  // (i ascending, then j ascending), so each sees the velocities earlier pairs left.
  Kierunek n;
  const auto zderz = [&](std::int32_t i, std::int32_t j) {
    const auto ii = static_cast<std::int16_t>(i);
    const auto jj = static_cast<std::int16_t>(j);
    if (!CzySieZblizaja(ii, jj)) return;
    n.z2Punktow(x[i], y[i], x[j], y[j]);
    if (n.CzyZero()) return;  // coincident centres: no line of centres
    if (jedenGaz) {
      ZderzenieJednegoGazu(ii, jj, n);
    } else {
      ZderzenieRoznychGazow(ii, jj, n);
    }
  };
  const auto pary =
      jedenGaz ? siatka_.ParyWGazie(x, y, pierwszaA, ostatniaA, d, d2)
               : siatka_.ParyMiedzyGazami(x, y, pierwszaA, ostatniaA, pierwszaB, ostatniaB, d, d2);
  if (pary) {
    for (const ParaCzastek para : *pary) zderz(para.I(), para.J());
  } else {
    // More pairs within reach than the grid keeps: the loop over every pair finds them in turn.
    for (std::int32_t i = pierwszaA; i <= ostatniaA; ++i) {
      for (std::int32_t j = jedenGaz ? i + 1 : pierwszaB; j <= ostatniaB; ++j) {
        if (CzyWZasiegu(x[i], y[i], x[j], y[j], d, d2)) zderz(i, j);
      }
    }
  }

  // The speed sample is taken from the first particle of gas A.
  if (d > kProgOdleglosci && LiczbaProbekPredkosci < kLimitProbek && pierwszaA <= ostatniaA) {
    // The plain formula, not std::hypot, which differs from it in the last bit for some pairs.
    const double vx0 = PredkoscX[pierwszaA];
    const double vy0 = PredkoscY[pierwszaA];
    const double probka = std::sqrt(vx0 * vx0 + vy0 * vy0);
    const double n0 = LiczbaProbekPredkosci;
    SredniaPredkosc = toSingle(SredniaPredkosc * n0 / (n0 + 1) + probka / (n0 + 1));
    MarginesKroku = toSingle(static_cast<double>(KrokCzasu) * SredniaPredkosc);
    LiczbaProbekPredkosci = LiczbaProbekPredkosci + 1;
  }
}

bool Symulacja::CzySieZblizaja(std::int16_t i, std::int16_t j) const {
  return Zblizaja({PolozenieX[i], PolozenieY[i], PredkoscX[i], PredkoscY[i]},
                  {PolozenieX[j], PolozenieY[j], PredkoscX[j], PredkoscY[j]});
}

void Symulacja::ZderzenieJednegoGazu(std::int16_t i, std::int16_t j, const Kierunek& n) {
  Zderz(n.X(), n.Y(), PredkoscX[i], PredkoscY[i], PredkoscX[j], PredkoscY[j], WymianaRownychMas{});
}

void Symulacja::ZderzenieRoznychGazow(std::int16_t i, std::int16_t j, const Kierunek& n) {
  const double m1 = Gaz1.Masa();
  const double m2 = Gaz2.Masa();
  // A mass that is not positive takes no part in the exchange (it would divide by zero).
  if (!(m1 > 0 && m2 > 0)) return;
  Zderz(n.X(), n.Y(), PredkoscX[i], PredkoscY[i], PredkoscX[j], PredkoscY[j],
        WymianaRoznychMas{WspZderzeniaGazow, m1, m2});
}

}  // namespace kinemol
