#include "geometry/kat_nachylenia.h"

#include <cmath>
#include <string>

#include "geometry/diagnostic_trace.h"
#include "geometry/undefined_result_error.h"

namespace kinemol::detail {

namespace {
[[noreturn]] void brakKata(const char* kto) {
  throw UndefinedResultError(Kod::kKatWektoraZerowego, {kto});
}
}  // namespace

// On the Y axis the sign of y decides: y·pi/2 subtracted from pi is right only for y = ±1.
double KatNachyleniaRad(float x, float y, const char* kto) {
  if (x != 0) return std::atan(static_cast<double>(y) / x);
  if (y > 0) return kPiPolowa;
  if (y < 0) return kPi + kPiPolowa;
  brakKata(kto);
}

double KatNachyleniaSt(float x, float y, const char* kto) {
  if (x != 0) return std::atan(static_cast<double>(y) / x) * 180.0 / kPi;
  if (y > 0) return 90.0;
  if (y < 0) return 270.0;
  brakKata(kto);
}

void PrintujZKatami(float x, float y, float katRad, float katSt) {
  traceLine("X= ", x);
  traceLine("Y= ", y);
  traceLine("Kąt nachylenia w rad ", katRad);
  traceLine("Kąt nachylenia w st ", katSt);
}

}  // namespace kinemol::detail
