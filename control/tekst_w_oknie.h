#pragma once

#include <string>
#include <string_view>

// The program's texts as a window system takes them.

namespace kinemol {

// A multi-line text with its CR LF line breaks as single LF ones, as text boxes and labels
// break lines.
inline std::string WierszeLF(std::string_view tekst) {
  std::string wynik;
  wynik.reserve(tekst.size());
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    if (tekst[i] == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') continue;
    wynik += tekst[i];
  }
  return wynik;
}

// The decimal separator of the user's locale as the number texts take it: one plain printable
// ASCII character, or '.' where the locale's is none (empty, longer, a space or beyond ASCII).
inline char ZwyklySeparator(std::string_view separator) {
  const bool zwykly = separator.size() == 1 && separator[0] > ' ' && separator[0] < '\x7f';
  return zwykly ? separator[0] : '.';
}

}  // namespace kinemol
