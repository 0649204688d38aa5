/*
 * Keeps a non-owning pointer to the trace stream, where null selects std::clog.
 */
#include "geometry/diagnostic_trace.h"

#include <iostream>

namespace kinemol {

namespace {
std::ostream* traceStream = nullptr;
}  // namespace

std::ostream& diagnosticTrace() { return traceStream != nullptr ? *traceStream : std::clog; }

std::ostream* setDiagnosticTrace(std::ostream* out) {
  // Must precede the assignment, or the new stream would be returned.
  std::ostream* previous = &diagnosticTrace();
  traceStream = out;
  return previous;
}

}  // namespace kinemol
