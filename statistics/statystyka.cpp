#include "statistics/statystyka.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "common/rounding.h"
#include "engine/pudlo.h"
#include "statistics/wielkosci.h"

namespace kinemol {
namespace {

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

// The range against every particle array, whatever the quantity reads of them: a symbol that
// reads none (an unknown one) is held to it too, or LiczbaCzastek would count element 0.
void SprawdzZakresGazu(const TabliceCzastek& czastki, std::int64_t first, std::int64_t count,
                       const char* operacja) {
  for (const TablicaCzastek* t :
       {czastki.PolozenieX, czastki.PolozenieY, czastki.PredkoscX, czastki.PredkoscY}) {
    SprawdzZakres(*t, first, count, operacja);
  }
}

// The interval nearest to the fractional position p, kept within 0 to last; values beyond
// either end count into the end interval.
std::size_t Przedzial(double p, std::int32_t last) {
  const double clamped = std::min(std::max(p, 0.0), static_cast<double>(last));
  return static_cast<std::size_t>(roundToInt32(clamped));  // NaN: OverflowError
}

void Dodaj(TabelaHistogramu& tabela, std::size_t k) { tabela[k] = tabela[k].value_or(0) + 1; }

// Calls f with what the histogram of quantity w counts of each particle of the last Ustaw: the
// values that Ustaw kept, or what the quantity reads of the arrays.
template <typename F>
void KazdaWartosc(const OpisWielkosci& w, const TabliceCzastek& czastki,
                  const std::vector<float>& zapisane, std::int16_t n, std::int64_t p0, F f) {
  if (w.wartosciWTabeli) {
    if (zapisane.size() < static_cast<std::size_t>(n) + 1) {
      throw LogicError(Kod::kBrakZapisanychPredkosci,
                       {"Statystyka::getHistogram", std::to_string(n), std::string(w.symbol)});
    }
    for (std::int32_t k = 1; k <= n; ++k) f(zapisane[static_cast<std::size_t>(k)]);  // n + 1 fits
    return;
  }
  SprawdzZakresGazu(czastki, p0, n, "Statystyka::getHistogram");
  for (std::int64_t i = p0; i < p0 + n; ++i) {
    f(w.naHistogramie(czastki, static_cast<std::size_t>(i)));
  }
}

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
  const OpisWielkosci* w = ZnajdzWielkosc(vWielkosc);

  s.liczbaPrzedzialow_ = kPrzedzialowPredkosci;
  s.iPocz_ = vGaz.NumPocz();
  s.iKonc_ = vGaz.NumKonc();
  s.suma_ = 0;
  s.sumaKwadratow_ = 0;
  // The particles the engine moves: a range that ends before it starts, or the one-gas
  // placeholder 0..0 (particle 0 does not exist), holds none. A range reaching past the arrays
  // is an error, for every symbol: LiczbaCzastek reports it whether or not values are read.
  const ZakresGazu zakres = czastki_.Zakres(vGaz);
  s.liczbaCzastek_ = zakres.pierwsza > zakres.ostatnia
                         ? std::int16_t{0}
                         : toInt16(static_cast<std::int64_t>(s.iKonc_) - s.iPocz_ + 1);
  SprawdzZakresGazu(czastki_, s.iPocz_, s.liczbaCzastek_, "Statystyka::Ustaw");

  // An unknown symbol reads no values: the extremes and the scale stay as they were.
  if (w != nullptr) s.PrzeliczWielkosc(*w);

  // No particles: every figure is 0 rather than 0/0. A variance that rounding pushes slightly
  // below 0 (all values equal) counts as 0.
  const std::int16_t n = s.liczbaCzastek_;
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
  s.UstawSkale(w != nullptr ? w->przedzialy : RegulaPrzedzialow::Brak);

  *this = std::move(s);
  return 0;
}

void Statystyka::PrzeliczWielkosc(const OpisWielkosci& w) {
  const std::int16_t n = liczbaCzastek_;
  const std::int16_t p0 = iPocz_;
  if (w.wartosciWTabeli) tabelaWartosci_.assign(static_cast<std::size_t>(n) + 1, 0.0f);
  // An empty gas has no first particle to start the extremes from: they are 0.
  maksimum_ = minimum_ = n > 0 ? w.wartosc(czastki_, static_cast<std::size_t>(p0)) : 0.0f;
  for (std::int32_t k = 1; k <= n; ++k) {  // wider than n: k reaches n + 1 = 32768
    const auto i = static_cast<std::size_t>(p0 + k - 1);
    wartosc_ = w.wartosc(czastki_, i);
    if (w.wartosciWTabeli) tabelaWartosci_[static_cast<std::size_t>(k)] = wartosc_;
    PrzeliczWartosci();
  }
}

void Statystyka::UstawSkale(RegulaPrzedzialow regula) {
  switch (regula) {
    case RegulaPrzedzialow::OdZera:
      minimumDostepne_ = 0;
      najdalszyPrzedzialNaWykresie_ =
          toSingle(static_cast<double>(liczbaPrzedzialow_) * szerPrzedzialu_);
      break;
    case RegulaPrzedzialow::Symetrycznie:
      najdalszyPrzedzialNaWykresie_ = maksModul_;
      minimumDostepne_ = -maksModul_;
      break;
    case RegulaPrzedzialow::PrzezPudlo:
      // Positions: the whole box, as their histogram spans it (labels 0, 500, 1000).
      minimumDostepne_ = 0;
      najdalszyPrzedzialNaWykresie_ = static_cast<float>(kRozmiarPudla);
      break;
    case RegulaPrzedzialow::Brak:
      break;
  }
}

TabelaHistogramu Statystyka::getHistogram(const std::string& vTypWielkosci) {
  const OpisWielkosci* w = ZnajdzWielkosc(vTypWielkosci);
  const RegulaPrzedzialow regula = w != nullptr ? w->przedzialy : RegulaPrzedzialow::Brak;
  const bool polozenie = regula == RegulaPrzedzialow::PrzezPudlo;

  const std::int16_t liczba = polozenie ? kPrzedzialowPolozenia : liczbaPrzedzialow_;
  if (liczba < 0 || (regula != RegulaPrzedzialow::Brak && liczba < 1)) {
    throw InvalidArgumentError(Kod::kZaMaloPrzedzialow,
                               {"Statystyka::getHistogram", std::to_string(liczba)});
  }
  // Positions have an interval centred on each end of the box: one entry more than intervals.
  TabelaHistogramu tabela(static_cast<std::size_t>(polozenie ? liczba + 1 : liczba));
  float szer = szerPrzedzialu_;
  float maksModul = maksModul_;
  auto kazda = [&](auto f) {
    KazdaWartosc(*w, czastki_, tabelaWartosci_, liczbaCzastek_, iPocz_, f);
  };

  switch (regula) {
    case RegulaPrzedzialow::OdZera: {
      szer = 1;
      kazda([&](double v) { Dodaj(tabela, Przedzial(v / szer, liczba - 1)); });
      break;
    }
    case RegulaPrzedzialow::Symetrycznie: {
      maksModul =
          std::fabs(minimum_) < std::fabs(maksimum_) ? std::fabs(maksimum_) : std::fabs(minimum_);
      const double r = maksModul;
      szer = toSingle(detail::nearestHalfEven(2 * r / liczba));
      kazda([&](float v) {
        if (r == 0) {
          // No spread at all: every particle sits in the middle interval (15 of 30).
          Dodaj(tabela, static_cast<std::size_t>(liczba / 2));
          return;
        }
        const double p = ((v + r) + 0.00001) / r * liczba / 2;
        Dodaj(tabela, Przedzial(p, liczba - 1));
      });
      break;
    }
    case RegulaPrzedzialow::PrzezPudlo: {
      szer = static_cast<float>(kRozmiarPudla / liczba);
      // A particle past a wall by one step, or above a sunk piston, counts into the end
      // interval instead of outside the table.
      kazda([&](float x) {
        Dodaj(tabela, Przedzial(liczba * static_cast<double>(x) / kRozmiarPudla, liczba));
      });
      break;
    }
    case RegulaPrzedzialow::Brak:
      break;
  }

  tabelaHistogramu_ = std::move(tabela);
  szerPrzedzialu_ = szer;
  maksModul_ = maksModul;
  liczbaPrzedzialow_ = liczba;
  return tabelaHistogramu_;
}

}  // namespace kinemol
