#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kinemol {

// The main window's menu commands, each named after the menu item that runs it.
enum class Polecenie : std::uint8_t {
  mnuStartStop,
  mnuPrezentacja,
  mnuStat,
  mnuRestart,
  mnuUkrywanie,
  mnuOKinemol,
};

// A command as a menu item gives it; a presentation entry names its presentation's position in
// the collection (from 1).
struct Wybor {
  Polecenie polecenie = Polecenie::mnuStartStop;
  int prezentacja = 0;
  bool operator==(const Wybor&) const = default;
};

// One item of a window's menu as the front-end shows it. Its caption marks the access key with
// an ampersand before its letter ("&Start"); "&&" stands for an ampersand itself.
struct PozycjaMenu {
  std::string nazwa;  // the item's own name ("mnuStartStop"), unique in the menu
  std::string podpis;
  bool wlaczona = true;
  bool widoczna = true;
  // What choosing the item runs; none for a drop-down item.
  std::optional<Wybor> wybor;
  // The entries of a drop-down item; empty for a command.
  std::vector<PozycjaMenu> pozycje;

  bool operator==(const PozycjaMenu&) const = default;
};

// A text as a caption that shows it as it is: every ampersand doubled.
inline std::string PodpisDoslowny(const std::string& tekst) {
  std::string podpis;
  for (char c : tekst) {
    if (c == '&') podpis += '&';
    podpis += c;
  }
  return podpis;
}

}  // namespace kinemol
