#pragma once

#include <cstdint>
#include <span>

// How far apart two colours are to the eye, as the accessibility guidelines measure it, and the
// colours the windows choose by it. Colours are 0x00BBGGRR.

namespace kinemol {

// The relative luminance of a colour: 0 for black, 1 for white.
double Luminancja(std::int32_t kolor);

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double Kontrast(std::int32_t a, std::int32_t b);

// The least contrast a drawing keeps against its background (the particles and the piston
// against the box), and a text against its own.
inline constexpr double kKontrastRysunku = 3.0;
inline constexpr double kKontrastTekstu = 4.5;

inline constexpr std::int32_t kKolorBialy = 0xFFFFFF;
inline constexpr std::int32_t kKolorCzarny = 0x000000;

// The box's background: the system's window colour where every colour drawn on it keeps
// kKontrastRysunku against it, white otherwise (a dark scheme would hide the black gas).
std::int32_t TloPudla(std::int32_t kolorOkna, std::span<const std::int32_t> rysowane);

// A text's colour on that background: the one designed where it keeps kKontrastTekstu, else
// black or white, whichever stands further from the background.
std::int32_t KolorTekstu(std::int32_t zaprojektowany, std::int32_t tlo);

}  // namespace kinemol
