/*
 * Reduces each colour to its luminance, compares two luminances as a ratio, and picks the box
 * background and text colour by that ratio.
 */
#include "control/kontrast.h"

#include <algorithm>
#include <cmath>

namespace kinemol {

namespace {

// One sRGB channel of 0 to 255 as linear light.
double Liniowo(std::int32_t kanal) {
  const double c = kanal / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double Luminancja(std::int32_t kolor) {
  const std::int32_t r = kolor & 0xFF, g = (kolor >> 8) & 0xFF, b = (kolor >> 16) & 0xFF;
  return 0.2126 * Liniowo(r) + 0.7152 * Liniowo(g) + 0.0722 * Liniowo(b);
}

double Kontrast(std::int32_t a, std::int32_t b) {
  const double la = Luminancja(a), lb = Luminancja(b);
  // Argument order does not matter; white and black give 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::int32_t TloPudla(std::int32_t kolorOkna, std::span<const std::int32_t> rysowane) {
  // With an empty list all_of is true, so the window colour stays.
  const bool widac = std::all_of(rysowane.begin(), rysowane.end(), [&](std::int32_t k) {
    return Kontrast(k, kolorOkna) >= kKontrastRysunku;
  });
  return widac ? kolorOkna : kKolorBialy;
}

std::int32_t KolorTekstu(std::int32_t zaprojektowany, std::int32_t tlo) {
  if (Kontrast(zaprojektowany, tlo) >= kKontrastTekstu) return zaprojektowany;
  // The two ratios multiply to 21, so the larger is at least 4.58 and meets kKontrastTekstu on
  // every background.
  return Kontrast(kKolorCzarny, tlo) >= Kontrast(kKolorBialy, tlo) ? kKolorCzarny : kKolorBialy;
}

}  // namespace kinemol
