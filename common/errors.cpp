/*
 * Renders a coded message as one line of debugging text.
 */
#include "common/errors.h"

namespace kinemol {

std::string OpisDiagnostyczny(const Komunikat& komunikat) {
  std::string opis(NazwaKodu(komunikat.kod));
  opis += '(';
  // With no arguments the parentheses stay, empty.
  for (std::size_t i = 0; i < komunikat.argumenty.size(); ++i) {
    if (i > 0) opis += ", ";
    opis += komunikat.argumenty[i];
  }
  return opis + ')';
}

}  // namespace kinemol
