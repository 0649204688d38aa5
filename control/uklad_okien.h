#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "control/teksty.h"

// Where the controls of the statistics and the About window stand: their designed places in the
// window's client area, in twips, the same for every front-end. A line is given with no height:
// how thick it is drawn is the front-end's.

namespace kinemol {

struct MiejsceKontrolki {
  const char* nazwa;
  int lewo, gora, szerokosc, wysokosc;
};

inline constexpr MiejsceKontrolki kKontrolkiOknaStatystyk[] = {
    {"MSChart1", 60, 60, 6225, 4050},
    {"LblNaWykresie0", 600, 4110, 945, 195},
    {"LblNaWykresie1", 2925, 4110, 945, 195},
    {"LblNaWykresie2", 5160, 4110, 945, 195},
    {"Line1", 60, 4350, 6195 - 60, 0},
    {"LblLiczbaCzastek", 75, 4485, 1680, 240},
    {"LblSrednia", 1890, 4485, 1785, 240},
    {"LblMaksimum", 120, 4830, 1680, 240},
    {"LblOdchylenieStand", 1890, 4830, 1995, 240},
    {"LblMinimum", 120, 5160, 1680, 240},
    {"LblSzerokoscPrzedzialu", 1890, 5160, 1995, 240},
    {"LblSumaKwadratow", 75, 5430, 2565, 225},
    {"List1", 3945, 4380, 2370, 1425},
    {"Text1", 6345, 0, 990, 5805},
    // The theory's row, under every other control (the window is a row taller for it).
    {"LblRozkladTeoretyczny", 75, 5850, 7200, 240},
};

inline constexpr MiejsceKontrolki kKontrolkiOknaOProgramie[] = {
    {"picIcon", 240, 240, 540, 540},
    {"lblTitle", 1050, 120, 3885, 225},
    {"Label1", 1005, 465, 3990, 285},
    {"lblVersion", 1050, 780, 3885, 225},
    {"lblDescription", 135, 1125, 4800, 1170},
    // The etched rule: the grey upper half, then the white lower half below it.
    {"Line1_1", 90, 2445, 5654 - 90, 0},
    {"Line1_0", 105, 2460, 5654 - 105, 0},
    {"lblDisclaimer", 255, 2625, 3870, 825},
    {"cmdOK", 4245, 2625, 1260, 345},
    {"cmdSysInfo", 4260, 3075, 1245, 345},
};

// The control of that name; std::out_of_range when there is none.
constexpr const MiejsceKontrolki& Kontrolka(std::span<const MiejsceKontrolki> kontrolki,
                                            std::string_view nazwa) {
  for (const MiejsceKontrolki& k : kontrolki) {
    if (nazwa == k.nazwa) return k;
  }
  throw std::out_of_range(Tekst(IdTekstu::kBrakKontrolki, {std::string(nazwa)}));
}

}  // namespace kinemol
