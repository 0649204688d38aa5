// Elastic collisions of touching, approaching hard discs, and the running mean speed that
// widens the contact distance and the wall margin.
#include <cmath>

#include "common/rounding.h"
#include "engine/symulacja.h"
#include "geometry/kierunek.h"
#include "geometry/wektor.h"

namespace kinemol {

namespace {

constexpr double kWyprzedzenie = 0.1;  // look-ahead of the approach test, in time units
constexpr float kProgOdleglosci = 5;   // contact distances up to this add no speed sample
constexpr std::int32_t kLimitProbek = 200000;

// The velocity of particle i split along the line of centres n: the part across it (kept)
// and the coordinate along it (exchanged).
struct Rozklad {
  Wektor wPoprzek;
  float wzdluz;
};

Rozklad Rozloz(float vx, float vy, const Kierunek& n, const Kierunek& styczna) {
  Wektor v;
  v.UstawMe(vx, vy);
  Rozklad r;
  r.wPoprzek.zRzutuMe(v, styczna);
  r.wzdluz = v.WspolrzednaRzutu(n);
  return r;
}

// The velocity rebuilt from its kept part and a new coordinate along n.
Wektor Zloz(const Rozklad& r, const Kierunek& n, float noweWzdluz) {
  Wektor wzdluz;
  wzdluz.zKierunkuiWspolrzednej(n, noweWzdluz);
  return r.wPoprzek.Plus(wzdluz);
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
    const double vx = PredkoscX[pierwszaA];
    const double vy = PredkoscY[pierwszaA];
    const double probka = std::sqrt(vx * vx + vy * vy);
    const double n0 = LiczbaProbekPredkosci;
    SredniaPredkosc = toSingle(SredniaPredkosc * n0 / (n0 + 1) + probka / (n0 + 1));
    MarginesKroku = toSingle(static_cast<double>(KrokCzasu) * SredniaPredkosc);
    LiczbaProbekPredkosci = LiczbaProbekPredkosci + 1;
  }
}

bool Symulacja::CzySieZblizaja(std::int16_t i, std::int16_t j) const {
  const double dx = static_cast<double>(PolozenieX[i]) - PolozenieX[j];
  const double dy = static_cast<double>(PolozenieY[i]) - PolozenieY[j];
  const float d0 = toSingle(dx * dx + dy * dy);
  const double dx1 =
      kWyprzedzenie * PredkoscX[i] + PolozenieX[i] - PolozenieX[j] - kWyprzedzenie * PredkoscX[j];
  const double dy1 =
      kWyprzedzenie * PredkoscY[i] + PolozenieY[i] - PolozenieY[j] - kWyprzedzenie * PredkoscY[j];
  return d0 > dx1 * dx1 + dy1 * dy1;
}

void Symulacja::ZderzenieJednegoGazu(std::int16_t i, std::int16_t j, const Kierunek& n) {
  Kierunek styczna;
  styczna.Przypisz(n);
  styczna.Obr90stLewoMe();
  const Rozklad ri = Rozloz(PredkoscX[i], PredkoscY[i], n, styczna);
  const Rozklad rj = Rozloz(PredkoscX[j], PredkoscY[j], n, styczna);
  const float e = toSingle(static_cast<double>(ri.wzdluz) - rj.wzdluz);
  if (e < 0) return;  // separating along the line of centres
  // Equal masses exchange their components along the line.
  UstawPredkosc(i, Zloz(ri, n, toSingle(static_cast<double>(ri.wzdluz) - e)));
  UstawPredkosc(j, Zloz(rj, n, toSingle(static_cast<double>(rj.wzdluz) + e)));
}

void Symulacja::ZderzenieRoznychGazow(std::int16_t i, std::int16_t j, const Kierunek& n) {
  const double m1 = Gaz1.Masa();
  const double m2 = Gaz2.Masa();
  // A mass that is not positive takes no part in the exchange (it would divide by zero).
  if (!(m1 > 0 && m2 > 0)) return;
  Kierunek styczna;
  styczna.Przypisz(n);
  styczna.Obr90stLewoMe();
  const Rozklad ri = Rozloz(PredkoscX[i], PredkoscY[i], n, styczna);
  const Rozklad rj = Rozloz(PredkoscX[j], PredkoscY[j], n, styczna);
  const float e = toSingle((static_cast<double>(ri.wzdluz) - rj.wzdluz) * WspZderzeniaGazow);
  if (e < 0) return;
  // With the coefficient 2·m1·m2/(m1 + m2) this keeps both momentum and kinetic energy.
  UstawPredkosc(i, Zloz(ri, n, toSingle(ri.wzdluz - e / m1)));
  UstawPredkosc(j, Zloz(rj, n, toSingle(rj.wzdluz + e / m2)));
}

void Symulacja::UstawPredkosc(std::int16_t i, const Wektor& v) {
  PredkoscX[i] = v.X();
  PredkoscY[i] = v.Y();
}

}  // namespace kinemol
