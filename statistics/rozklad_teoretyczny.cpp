#include "statistics/rozklad_teoretyczny.h"

#include <algorithm>
#include <cmath>

#include "engine/pudlo.h"
#include "statistics/wielkosci.h"

namespace kinemol {
namespace {

constexpr double kRozmiarPudla = kBokPudla;

// Every value exactly 0: what a distribution of no spread becomes.
double WszystkoWZerze(double x) { return x > 0 ? 1 : 0; }

}  // namespace

Dystrybuanta RozkladMaxwella2D(double sigma2) {
  if (!(sigma2 > 0)) return WszystkoWZerze;
  return [sigma2](double v) { return v > 0 ? -std::expm1(-v * v / (2 * sigma2)) : 0.0; };
}

Dystrybuanta RozkladNormalny(double sigma2) {
  if (!(sigma2 > 0)) return WszystkoWZerze;
  const double skala = std::sqrt(2 * sigma2);
  return [skala](double x) { return 0.5 * std::erfc(-x / skala); };
}

Dystrybuanta RozkladJednostajny(double dlugosc) {
  if (!(dlugosc > 0)) return WszystkoWZerze;
  return [dlugosc](double x) { return std::clamp(x / dlugosc, 0.0, 1.0); };
}

std::vector<double> OczekiwaneLiczebnosci(std::int32_t n, std::size_t przedzialy,
                                          double pierwszaGranica, double szerokosc,
                                          const Dystrybuanta& F) {
  std::vector<double> liczebnosci(przedzialy, 0.0);
  double ponizej = 0;  // the expected fraction below the interval being filled
  for (std::size_t k = 0; k < przedzialy; ++k) {
    const double doGornej =
        k + 1 < przedzialy ? F(pierwszaGranica + static_cast<double>(k) * szerokosc) : 1.0;
    liczebnosci[k] = n * std::max(doGornej - ponizej, 0.0);
    ponizej = std::max(ponizej, doGornej);
  }
  return liczebnosci;
}

std::vector<double> RozkladTeoretyczny(const TabliceCzastek& czastki, float polozenieTloka,
                                       const Gaz& gaz, const Statystyka& st,
                                       const std::string& symbol) {
  const OpisWielkosci* wielkosc = ZnajdzWielkosc(symbol);
  const std::int32_t n = st.LiczbaCzastek();
  const std::int16_t liczba = st.LiczbaPrzedzialow();
  if (wielkosc == nullptr || liczba < 1) return {};
  const auto ile = static_cast<std::size_t>(liczba);

  switch (wielkosc->rozklad) {
    case RozkladWielkosci::Maxwella2D: {
      // σ² = ⟨v²⟩/2 from the same figures; speed intervals are centred on multiples of the width.
      const double w = st.SzerPrzedzialu();
      return OczekiwaneLiczebnosci(n, ile, w / 2, w, RozkladMaxwella2D(st.SredniaKwadratow() / 2));
    }
    case RozkladWielkosci::Normalny: {
      // Equipartition: each direction holds half of ⟨v²⟩ of the whole gas.
      Statystyka predkosci(czastki);
      predkosci.Ustaw(gaz, std::string(Opis(Wielkosc::Predkosc).symbol));
      const double sigma2 = predkosci.SredniaKwadratow() / 2;
      if (!(sigma2 > 0)) {
        // A gas at rest: every component is 0, which the histogram counts into the middle
        // interval.
        std::vector<double> wszystkie(ile, 0.0);
        wszystkie[ile / 2] = n;
        return wszystkie;
      }
      // The intervals spread over −R..R, R the largest magnitude counted (as the histogram
      // takes it); the histogram's 0.00001 nudge of the edges is far below any interval width.
      // With R = 0 (no motion in this direction but some in the other) the end intervals take
      // the two halves of the distribution.
      const double r = std::max(std::fabs(st.Maksimum()), std::fabs(st.Minimum()));
      const double w = 2 * r / liczba;
      return OczekiwaneLiczebnosci(n, ile, -r + w / 2, w, RozkladNormalny(sigma2));
    }
    case RozkladWielkosci::JednostajnyWPudle:
    case RozkladWielkosci::JednostajnyPodTlokiem: {
      // Positions: one interval centred on each multiple of the width, both ends of the box
      // included, so one entry more than intervals. Heights are measured from the floor.
      const double w = kRozmiarPudla / liczba;
      const double dlugosc = wielkosc->rozklad == RozkladWielkosci::JednostajnyWPudle
                                 ? kRozmiarPudla
                                 : std::max(kRozmiarPudla - polozenieTloka, 0.0);
      return OczekiwaneLiczebnosci(n, ile + 1, w / 2, w, RozkladJednostajny(dlugosc));
    }
    case RozkladWielkosci::Brak:
      break;
  }
  return {};
}

std::optional<double> RoznicaDystrybuant(const TabelaHistogramu& h,
                                         const std::vector<double>& oczekiwane) {
  if (h.size() != oczekiwane.size()) return std::nullopt;
  double zmierzone = 0, teoretyczne = 0, najwieksza = 0;
  for (std::size_t k = 0; k < h.size(); ++k) {
    zmierzone += h[k].value_or(0);
    teoretyczne += oczekiwane[k];
    najwieksza = std::max(najwieksza, std::fabs(zmierzone - teoretyczne));
  }
  if (zmierzone <= 0) return std::nullopt;
  return najwieksza / zmierzone;
}

}  // namespace kinemol
