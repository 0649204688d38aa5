#pragma once

#include <ostream>

namespace kinemol {

// The debug trace that the printuj operations write to. It exists in debug builds only: with
// NDEBUG defined every write compiles to nothing (the callers still evaluate their arguments).
#ifdef NDEBUG
inline constexpr bool kDiagnosticTrace = false;
#else
inline constexpr bool kDiagnosticTrace = true;
#endif

// Where the trace goes: std::clog unless redirected. setDiagnosticTrace(nullptr) restores
// std::clog; it returns the stream used before.
std::ostream& diagnosticTrace();
std::ostream* setDiagnosticTrace(std::ostream* out);

// One trace line made of the given parts, e.g. traceLine("X= ", x).
template <typename... Parts>
void traceLine([[maybe_unused]] const Parts&... parts) {
  if constexpr (kDiagnosticTrace) {
    std::ostream& out = diagnosticTrace();
    (out << ... << parts) << '\n';
  }
}

}  // namespace kinemol
