// What the browser tests and benchmarks reach in the test build of the page (kinemol_test.html)
// besides the windows, bound with embind: the golden runs' fingerprint of a state, steps of the
// engine alone, a state no command makes (for a step that cannot go on) and the large gases of
// the native benchmarks. The page that is shipped binds none of them.
#include <emscripten/bind.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "bez_wyjatku.h"
#include "duzy_gaz.h"  // bench/
#include "program_strony.h"
#include "support/odcisk_stanu.h"  // tests/

namespace kinemol::web {
namespace {

// As the native golden test writes it: "0x" and 16 hexadecimal digits.
std::string OdciskStanu(ProgramStrony& p) {
  char tekst[24];
  std::snprintf(tekst, sizeof tekst, "0x%016llx",
                static_cast<unsigned long long>(testing::OdciskSymulacji(p.program().Sim())));
  return tekst;
}

// n time steps of the engine alone, without the window's drawing; the first that fails ends
// them with its error, as an Error in JavaScript.
void Kroki(ProgramStrony& p, std::int32_t n) {
  BezWyjatku([&] {
    for (std::int32_t k = 0; k < n; ++k) p.program().Sim().KrokSymulacji();
  });
}

void UstawPolozenieTloka(ProgramStrony& p, float polozenie) {
  p.program().Sim().PolozenieTloka = polozenie;
}

// The gas of n particles of radius r of the native large-gas benchmarks, loaded into the
// program's simulation and run up as they run it up; the window starts drawing it afresh.
void ZaladujDuzyGaz(ProgramStrony& p, std::int32_t n, std::int32_t r) {
  KolekcjaPrezentacji kolekcja;
  p.program().Sim().ZaladujPrezentacje(bench::DuzyGaz(kolekcja, n, r));
  Kroki(p, bench::kKrokiRozbiegu);
}

// The same in a program of its own, started as the page starts its own.
ProgramStrony* DuzyGazPoRozbiegu(std::int32_t n, std::int32_t r) {
  auto p = std::make_unique<ProgramStrony>();
  p->program().Uruchom();
  ZaladujDuzyGaz(*p, n, r);
  return p.release();
}

}  // namespace

EMSCRIPTEN_BINDINGS(kinemol_pomiary) {
  namespace em = emscripten;
  em::function("OdciskStanu", &OdciskStanu);
  em::function("Kroki", &Kroki);
  em::function("UstawPolozenieTloka", &UstawPolozenieTloka);
  em::function("ZaladujDuzyGaz", &ZaladujDuzyGaz);
  em::function("DuzyGazPoRozbiegu", &DuzyGazPoRozbiegu, em::allow_raw_pointers());
  // Which of the page's two builds of the program this is: with WebAssembly SIMD or without.
#ifdef __wasm_simd128__
  em::constant("kZSimd", true);
#else
  em::constant("kZSimd", false);
#endif
}

}  // namespace kinemol::web
