/*
 * Fills the catalogue's patterns at run time. A pattern is looked up by id or by code and handed
 * with its arguments to one substitution routine, which an exception's text goes through as well
 * when it carries a code.
 */
#include "control/teksty.h"

#include "common/errors.h"

namespace kinemol {

std::string Wypelnij(std::string_view wzor, const std::vector<std::string>& argumenty) {
  std::string tekst;
  tekst.reserve(wzor.size());
  for (std::size_t i = 0; i < wzor.size(); ++i) {
    const bool miejsce = wzor[i] == '{' && i + 2 < wzor.size() && wzor[i + 1] >= '0' &&
                         wzor[i + 1] <= '9' && wzor[i + 2] == '}';
    // Here argumenty.size() means "not a place": it fails the test below just as a digit with no
    // argument does, so the brace is copied as plain text.
    const auto k = miejsce ? static_cast<std::size_t>(wzor[i + 1] - '0') : argumenty.size();
    if (k < argumenty.size()) {
      tekst += argumenty[k];
      // With the loop's own ++i this passes all three characters; inserted text is not scanned
      // again.
      i += 2;
    } else {
      tekst += wzor[i];
    }
  }
  return tekst;
}

std::string Tekst(IdTekstu id, const std::vector<std::string>& argumenty) {
  return Wypelnij(Tekst(id), argumenty);
}

std::string Tekst(const Komunikat& komunikat) {
  return Wypelnij(Tekst(komunikat.kod), komunikat.argumenty);
}

std::string TekstBledu(const std::exception& e) {
  if (const auto* zKodem = dynamic_cast<const CodedError*>(&e)) return Tekst(zKodem->komunikat());
  return e.what();
}

bool TekstPoAngielsku(std::string_view tekst) {
  return tekst == Tekst(IdTekstu::kPrzyciskSysInfo) ||
         tekst == Tekst(Kod::kBrakInformacjiOSystemie);
}

}  // namespace kinemol
