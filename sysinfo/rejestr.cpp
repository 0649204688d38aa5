/*
 * Picks the registry implementation at compile time and shares one instance, created on first
 * call.
 */
#include "sysinfo/rejestr.h"

namespace kinemol {

Rejestr& RejestrSystemu() {
#ifdef _WIN32
  static RejestrWindows rejestr;
#else
  static BrakRejestru rejestr;
#endif
  return rejestr;
}

}  // namespace kinemol
