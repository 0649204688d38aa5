#pragma once

#include <emscripten/val.h>

#include <exception>
#include <string>

#include "control/teksty.h"

namespace kinemol::web {

// Runs polecenie; an error it raises becomes a JavaScript Error with its text from the catalogue.
// The C++ exception is done with before the Error leaves, so nothing of it is left behind.
template <typename Polecenie>
void BezWyjatku(Polecenie&& polecenie) {
  emscripten::val blad = emscripten::val::undefined();
  try {
    polecenie();
  } catch (const std::exception& e) {
    blad = emscripten::val::global("Error").new_(emscripten::val(TekstBledu(e)));
  }
  if (!blad.isUndefined()) blad.throw_();
}

}  // namespace kinemol::web
