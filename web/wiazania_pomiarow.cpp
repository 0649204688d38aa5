// What the browser tests and benchmarks measure in the page, bound with embind: the golden
// runs' fingerprint of a state and the large gases of the native benchmarks.
#include <emscripten/bind.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "duzy_gaz.h"              // bench/
#include "support/odcisk_stanu.h"  // tests/
#include "symulacja_strony.h"

namespace kinemol::web {
namespace {

// As the native golden test writes it: "0x" and 16 hexadecimal digits.
std::string OdciskStanu(const SymulacjaStrony& s) {
  char tekst[24];
  std::snprintf(tekst, sizeof tekst, "0x%016llx",
                static_cast<unsigned long long>(testing::OdciskSymulacji(s.Sim())));
  return tekst;
}

// The gas of n particles of radius r of the native large-gas benchmarks after the same run-up.
// Their simulation has no window's piston acceleration, which a fixed piston never uses.
SymulacjaStrony* DuzyGazPoRozbiegu(std::int32_t n, std::int32_t r) {
  auto s = std::make_unique<SymulacjaStrony>();
  KolekcjaPrezentacji kolekcja;
  s->Sim().UstawPrezentacje(*bench::DuzyGaz(kolekcja, n, r));
  s->Kroki(bench::kKrokiRozbiegu);
  return s.release();
}

}  // namespace

EMSCRIPTEN_BINDINGS(kinemol_pomiary) {
  namespace em = emscripten;
  em::function("OdciskStanu", &OdciskStanu);
  em::function("DuzyGazPoRozbiegu", &DuzyGazPoRozbiegu, em::allow_raw_pointers());
}

}  // namespace kinemol::web
