// What the page's JavaScript reaches of the program, bound with embind. A C++ exception must not
// reach JavaScript, where it arrives as a bare number: every call that can fail returns its
// error's text instead, empty when it succeeded.
#include <emscripten/bind.h>

#include <cstdint>
#include <exception>
#include <string>

#include "common/version.h"
#include "symulacja_strony.h"

namespace kinemol::web {
namespace {

template <typename Polecenie>
std::string TekstBledu(Polecenie&& polecenie) {
  try {
    polecenie();
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

std::string TytulProgramu() { return kApplicationTitle; }

std::string ZaladujPrezentacje(SymulacjaStrony& s, std::int32_t k) {
  return TekstBledu([&] { s.ZaladujPrezentacje(k); });
}

std::string Kroki(SymulacjaStrony& s, std::int32_t n) {
  return TekstBledu([&] { s.Kroki(n); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(kinemol_program) {
  namespace em = emscripten;
  em::function("TytulProgramu", &TytulProgramu);
  em::class_<SymulacjaStrony>("Symulacja")
      .constructor<>()
      .function("ZaladujPrezentacje", &ZaladujPrezentacje)
      .function("LiczbaPrezentacji", &SymulacjaStrony::LiczbaPrezentacji)
      .function("Tytul", &SymulacjaStrony::Tytul)
      .function("Kroki", &Kroki);
}

}  // namespace kinemol::web
