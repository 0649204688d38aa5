#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/gaz.h"
#include "engine/tablica_czastek.h"
#include "statistics/statystyka.h"

namespace kinemol {

// What the theory of a gas in equilibrium expects of a histogram: the expected count of every
// interval, for the same gas, the same intervals and the same number of particles, so that it
// can stand next to the counted bars. Each quantity's distribution is in the table of
// statistics/wielkosci.h (RozkladWielkosci).
//
// The intervals are those of the histogram: each centred on a grid point, the first holding
// everything below its upper edge and the last everything from its lower edge up, so the
// expected counts add up to the number of particles. A gas with no spread (σ² = 0, or a piston
// on the floor) has all its particles at 0, and the expected counts say so.

// A distribution by its cumulative distribution function F(x) = P(value < x).
using Dystrybuanta = std::function<double(double)>;

// The two-dimensional Maxwell distribution of speeds: F(v) = 1 − exp(−v²/2σ²) for v > 0.
Dystrybuanta RozkladMaxwella2D(double sigma2);
// The normal distribution with mean 0 and variance sigma2.
Dystrybuanta RozkladNormalny(double sigma2);
// The uniform distribution over [0, dlugosc].
Dystrybuanta RozkladJednostajny(double dlugosc);

// The expected counts of `przedzialy` intervals for n particles of distribution F: interval k
// ends at pierwszaGranica + k·szerokosc, the first one starts at −∞, the last ends at +∞.
std::vector<double> OczekiwaneLiczebnosci(std::int32_t n, std::size_t przedzialy,
                                          double pierwszaGranica, double szerokosc,
                                          const Dystrybuanta& F);

// The expected histogram of quantity `symbol` of gas `gaz`, for the histogram that `st` has just
// counted from the particle arrays `czastki` (Ustaw and getHistogram with that symbol): one entry
// per entry of that table. Heights need the piston's lower edge, polozenieTloka. Empty for a
// symbol that has no distribution ("V2" and unknown symbols). The errors of Statystyka reach the
// caller.
std::vector<double> RozkladTeoretyczny(const TabliceCzastek& czastki, float polozenieTloka,
                                       const Gaz& gaz, const Statystyka& st,
                                       const std::string& symbol);

// The agreement of a histogram with its expected counts: the largest difference between the
// counted and the expected cumulative counts, interval by interval, as a fraction of the
// counted particles (0 is perfect agreement, 1 the largest possible disagreement). Nothing for
// a histogram with no particles or tables of different lengths.
std::optional<double> RoznicaDystrybuant(const TabelaHistogramu& h,
                                         const std::vector<double>& oczekiwane);

}  // namespace kinemol
