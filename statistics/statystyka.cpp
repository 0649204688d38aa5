#include "statistics/statystyka.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "common/rounding.h"
#include "engine/pudlo.h"

namespace kinemol {
namespace {

enum class Wielkosc { V, V2, Vx, Vy, X, Y, Inna };

Wielkosc Rozpoznaj(const std::string& symbol) {
  if (symbol == "V") return Wielkosc::V;
  if (symbol == "V2") return Wielkosc::V2;
  if (symbol == "Vx") return Wielkosc::Vx;
  if (symbol == "Vy") return Wielkosc::Vy;
  if (symbol == "X") return Wielkosc::X;
  if (symbol == "Y") return Wielkosc::Y;
  return Wielkosc::Inna;
}

constexpr std::int16_t kPrzedzialowPredkosci = 30;
constexpr std::int16_t kPrzedzialowPolozenia = 20;
constexpr double kRozmiarPudla = kBokPudla;

// Throws unless particles first to first + count - 1 all exist: numbers 1 to the array's last.
// Element 0 belongs to no particle, so a range that starts there is refused like one that
// reaches past the end, rather than cut: what the figures count must be what LiczbaCzastek and
// IPocz report (IKonc - IPocz + 1 particles from IPocz).
void SprawdzZakres(const TablicaCzastek& tablica, std::int64_t first, std::int64_t count,
                   const char* operacja) {
  if (count <= 0) return;
  const std::int64_t last = first + count - 1;
  const auto ostatniaCzastka = static_cast<std::int64_t>(tablica.size()) - 1;
  if (first < 1 || last > ostatniaCzastka) {
    throw OutOfRangeError(
        Kod::kCzastkiPozaTablicami,
        {operacja, std::to_string(first), std::to_string(last), std::to_string(ostatniaCzastka)});
  }
}

// The interval nearest to the fractional position p, kept within 0 to last; values beyond
// either end count into the end interval.
std::size_t Przedzial(double p, std::int32_t last) {
  const double clamped = std::min(std::max(p, 0.0), static_cast<double>(last));
  return static_cast<std::size_t>(roundToInt32(clamped));  // NaN: OverflowError
}

void Dodaj(TabelaHistogramu& tabela, std::size_t k) { tabela[k] = tabela[k].value_or(0) + 1; }

}  // namespace

Statystyka::Statystyka(const TabliceCzastek& czastki) : czastki_(czastki) {}

double Statystyka::SredniaKwadratow() const {
  if (liczbaCzastek_ <= 0) return 0;
  return static_cast<double>(sumaKwadratow_) / liczbaCzastek_;
}

void Statystyka::PrzeliczWartosci() {
  if (wartosc_ > maksimum_) maksimum_ = wartosc_;
  if (wartosc_ < minimum_) minimum_ = wartosc_;
  const double w = wartosc_;
  suma_ = toSingle(suma_ + w);
  sumaKwadratow_ = toSingle(sumaKwadratow_ + w * w);
}

std::int16_t Statystyka::Ustaw(const Gaz& vGaz, const std::string& vWielkosc) {
  // Worked out on a copy, so that a failure leaves the previous figures as they were.
  Statystyka s(*this);
  const TabliceCzastek& czastki = czastki_;
  const Wielkosc w = Rozpoznaj(vWielkosc);

  s.liczbaPrzedzialow_ = kPrzedzialowPredkosci;
  s.iPocz_ = vGaz.NumPocz();
  s.iKonc_ = vGaz.NumKonc();
  s.suma_ = 0;
  s.sumaKwadratow_ = 0;
  // The particles the engine moves: a range that ends before it starts, or the one-gas
  // placeholder 0..0 (particle 0 does not exist), holds none. A range reaching past the arrays
  // is still an error below.
  const ZakresGazu zakres = czastki.Zakres(vGaz);
  s.liczbaCzastek_ = zakres.pierwsza > zakres.ostatnia
                         ? std::int16_t{0}
                         : toInt16(static_cast<std::int64_t>(s.iKonc_) - s.iPocz_ + 1);
  const std::int16_t n = s.liczbaCzastek_;
  const std::int16_t p0 = s.iPocz_;

  const TablicaCzastek* tablica = nullptr;
  switch (w) {
    case Wielkosc::V:
    case Wielkosc::V2:
      SprawdzZakres(*czastki.PredkoscX, p0, n, "Statystyka::Ustaw");
      SprawdzZakres(*czastki.PredkoscY, p0, n, "Statystyka::Ustaw");
      break;
    case Wielkosc::Vx:
      tablica = czastki.PredkoscX;
      break;
    case Wielkosc::Vy:
      tablica = czastki.PredkoscY;
      break;
    case Wielkosc::X:
      tablica = czastki.PolozenieX;
      break;
    case Wielkosc::Y:
      tablica = czastki.PolozenieY;
      break;
    case Wielkosc::Inna:
      break;
  }
  if (tablica != nullptr) SprawdzZakres(*tablica, p0, n, "Statystyka::Ustaw");

  auto kwadratPredkosci = [&czastki](std::size_t i) {
    const double vx = (*czastki.PredkoscX)[i];
    const double vy = (*czastki.PredkoscY)[i];
    return vx * vx + vy * vy;
  };
  auto wartosc = [&](std::size_t i) -> float {
    switch (w) {
      case Wielkosc::V:
        return toSingle(std::sqrt(kwadratPredkosci(i)));
      case Wielkosc::V2:
        return toSingle(kwadratPredkosci(i));
      default:
        return (*tablica)[i];
    }
  };

  if (w == Wielkosc::V) s.tabelaWartosci_.assign(static_cast<std::size_t>(n) + 1, 0.0f);
  if (w != Wielkosc::Inna) {
    // An empty gas has no first particle to start the extremes from: they are 0.
    s.maksimum_ = s.minimum_ = n > 0 ? wartosc(static_cast<std::size_t>(p0)) : 0.0f;
    for (std::int32_t k = 1; k <= n; ++k) {  // wider than n: k reaches n + 1 = 32768
      const auto i = static_cast<std::size_t>(p0 + k - 1);
      s.wartosc_ = wartosc(i);
      if (w == Wielkosc::V) s.tabelaWartosci_[static_cast<std::size_t>(k)] = s.wartosc_;
      s.PrzeliczWartosci();
    }
  }

  // No particles: every figure is 0 rather than 0/0. A variance that rounding pushes slightly
  // below 0 (all values equal) counts as 0.
  if (n > 0) {
    const double m = static_cast<double>(s.suma_) / n;
    s.srednia_ = toSingle(m);
    const double wariancja = static_cast<double>(s.sumaKwadratow_) / n - m * m;
    s.odchylenieStand_ = toSingle(std::sqrt(std::max(wariancja, 0.0)));
  } else {
    s.srednia_ = 0;
    s.odchylenieStand_ = 0;
  }

  s.maksModul_ = std::fabs(s.minimum_) < std::fabs(s.maksimum_) ? std::fabs(s.maksimum_)
                                                                : std::fabs(s.minimum_);
  switch (w) {
    case Wielkosc::V:
      s.minimumDostepne_ = 0;
      s.najdalszyPrzedzialNaWykresie_ =
          toSingle(static_cast<double>(s.liczbaPrzedzialow_) * s.szerPrzedzialu_);
      break;
    case Wielkosc::Vx:
    case Wielkosc::Vy:
      s.najdalszyPrzedzialNaWykresie_ = s.maksModul_;
      s.minimumDostepne_ = -s.maksModul_;
      break;
    case Wielkosc::X:
    case Wielkosc::Y:
      // Positions: the whole box, as their histogram spans it (labels 0, 500, 1000).
      s.minimumDostepne_ = 0;
      s.najdalszyPrzedzialNaWykresie_ = static_cast<float>(kRozmiarPudla);
      break;
    case Wielkosc::V2:
    case Wielkosc::Inna:
      break;
  }

  *this = std::move(s);
  return 0;
}

TabelaHistogramu Statystyka::getHistogram(const std::string& vTypWielkosci) {
  const TabliceCzastek& czastki = czastki_;
  const Wielkosc w = Rozpoznaj(vTypWielkosci);
  const bool polozenie = w == Wielkosc::X || w == Wielkosc::Y;
  const bool liczy = polozenie || w == Wielkosc::V || w == Wielkosc::Vx || w == Wielkosc::Vy;

  const std::int16_t liczba = polozenie ? kPrzedzialowPolozenia : liczbaPrzedzialow_;
  if (liczba < 0 || (liczy && liczba < 1)) {
    throw InvalidArgumentError(Kod::kZaMaloPrzedzialow,
                               {"Statystyka::getHistogram", std::to_string(liczba)});
  }
  // Positions have an interval centred on each end of the box: one entry more than intervals.
  TabelaHistogramu tabela(static_cast<std::size_t>(polozenie ? liczba + 1 : liczba));
  float szer = szerPrzedzialu_;
  float maksModul = maksModul_;
  const std::int16_t n = liczbaCzastek_;
  const std::int64_t p0 = iPocz_;

  switch (w) {
    case Wielkosc::V: {
      if (tabelaWartosci_.size() < static_cast<std::size_t>(n) + 1) {
        throw LogicError(Kod::kBrakZapisanychPredkosci,
                         {"Statystyka::getHistogram", std::to_string(n)});
      }
      szer = 1;
      for (std::int32_t k = 1; k <= n; ++k) {  // wider than n, which may be 32767
        const double v = tabelaWartosci_[static_cast<std::size_t>(k)];
        Dodaj(tabela, Przedzial(v / szer, liczba - 1));
      }
      break;
    }
    case Wielkosc::Vx:
    case Wielkosc::Vy: {
      const TablicaCzastek& v = w == Wielkosc::Vx ? *czastki.PredkoscX : *czastki.PredkoscY;
      SprawdzZakres(v, p0, n, "Statystyka::getHistogram");
      maksModul =
          std::fabs(minimum_) < std::fabs(maksimum_) ? std::fabs(maksimum_) : std::fabs(minimum_);
      const double r = maksModul;
      szer = toSingle(detail::nearestHalfEven(2 * r / liczba));
      for (std::int64_t i = p0; i < p0 + n; ++i) {
        if (r == 0) {
          // No spread at all: every particle sits in the middle interval (15 of 30).
          Dodaj(tabela, static_cast<std::size_t>(liczba / 2));
          continue;
        }
        const double p = ((v[static_cast<std::size_t>(i)] + r) + 0.00001) / r * liczba / 2;
        Dodaj(tabela, Przedzial(p, liczba - 1));
      }
      break;
    }
    case Wielkosc::X:
    case Wielkosc::Y: {
      const TablicaCzastek& a = w == Wielkosc::X ? *czastki.PolozenieX : *czastki.PolozenieY;
      SprawdzZakres(a, p0, n, "Statystyka::getHistogram");
      szer = static_cast<float>(kRozmiarPudla / liczba);
      for (std::int64_t i = p0; i < p0 + n; ++i) {
        const float y = a[static_cast<std::size_t>(i)];
        const float x = w == Wielkosc::X ? y : toSingle(kRozmiarPudla - y);
        // A particle past a wall by one step, or above a sunk piston, counts into the end
        // interval instead of outside the table.
        Dodaj(tabela, Przedzial(liczba * static_cast<double>(x) / kRozmiarPudla, liczba));
      }
      break;
    }
    case Wielkosc::V2:
    case Wielkosc::Inna:
      break;
  }

  tabelaHistogramu_ = std::move(tabela);
  szerPrzedzialu_ = szer;
  maksModul_ = maksModul;
  liczbaPrzedzialow_ = liczba;
  return tabelaHistogramu_;
}

}  // namespace kinemol
