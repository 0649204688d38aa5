// The catalogue of the program's texts as the page reads it: every text by its id's name, for the
// labels of the page's HTML (its data-tekst attributes); and which of the texts shown are English.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <string>

#include "control/teksty.h"

namespace kinemol::web {
namespace {

emscripten::val TekstyProgramu() {
  emscripten::val teksty = emscripten::val::object();
  for (std::size_t i = 0; i < kLiczbaTekstow; ++i) {
    const auto id = static_cast<IdTekstu>(i);
    teksty.set(std::string(NazwaTekstu(id)), std::string(Tekst(id)));
  }
  return teksty;
}

bool PoAngielsku(const std::string& tekst) { return TekstPoAngielsku(tekst); }

}  // namespace

EMSCRIPTEN_BINDINGS(kinemol_teksty) {
  emscripten::function("TekstyProgramu", &TekstyProgramu);
  emscripten::function("PoAngielsku", &PoAngielsku);
}

}  // namespace kinemol::web
