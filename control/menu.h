#pragma once

#include <string>
#include <vector>

namespace kinemol {

// One item of a window's menu as the front-end shows it. Its caption marks the access key with
// an ampersand before its letter ("&Start"); "&&" stands for an ampersand itself.
struct PozycjaMenu {
  std::string nazwa;  // the item's own name ("mnuStartStop"), by which the front-end reports it
  std::string podpis;
  bool wlaczona = true;
  bool widoczna = true;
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
