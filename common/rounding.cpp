#include "common/rounding.h"

#include <cfenv>
#include <cmath>
#include <sstream>

namespace kinemol::detail {

void throwOverflow(Kod kod, double value) {
  std::ostringstream text;
  text.precision(17);
  text << value;
  throw OverflowError(kod, {text.str()});
}

double nearestHalfEven(double x) {
  // std::nearbyint follows the current rounding mode; the program never changes it from
  // round-to-nearest-even, but say so explicitly rather than rely on it silently.
  const int mode = std::fegetround();
  if (mode == FE_TONEAREST) return std::nearbyint(x);
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(x);
  std::fesetround(mode);
  return r;
}

}  // namespace kinemol::detail
