/*
 * Builds the simulation and its windows around one message queue, then links them.
 */
#include "control/program.h"

#include <utility>

namespace kinemol {

// A message raised while the caller shows these waits for the next call.
std::vector<std::string> KolejkaKomunikatow::Pobierz() { return std::exchange(teksty_, {}); }

Program::Program(Rejestr& rejestr, PlikiSystemu& pliki, Uruchamiacz& uruchamiacz,
                 std::span<const std::string_view> programyZastepcze,
                 PowierzchniaRysowania::FormatPikseli format)
    : sim_(komunikaty_),
      glowne_(sim_, komunikaty_, format),
      statystyki_(sim_, glowne_),
      oProgramie_(UslugiSystemu{rejestr, pliki, uruchamiacz, komunikaty_, programyZastepcze}) {
  // The statistics window needs glowne_ at construction, so the link back must wait until both
  // exist.
  glowne_.UstawOknoStatystyk(&statystyki_);
  glowne_.UstawOknoOProgramie(&oProgramie_);
}

void Program::Uruchom() { Main(sim_, glowne_); }

}  // namespace kinemol
