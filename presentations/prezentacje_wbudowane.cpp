#include "presentations/prezentacje_wbudowane.h"

#include <array>

namespace kinemol {

namespace {
constexpr std::int32_t kNiebieski = 0xFF0000;  // colours are 0x00BBGGRR
constexpr std::int32_t kCzarny = 0;
constexpr std::int32_t kCzerwony = 0x0000FF;
constexpr std::int32_t kMasaDomyslna = 0;  // 0.6 times the total gas mass
}  // namespace

void UtworzPrezentacje(KolekcjaPrezentacji& p) {
  // Each call, line by line: the two counts; gas 1 start rectangle (X min, max, Y min, max),
  // velocity bounds (VX min, max, VY min, max), mass, radius; the same for gas 2; movable
  // piston, piston mass, thickness and colour; gas colours; collision kinds; name, description.
  const auto add = [&p](const std::array<std::int32_t, 22>& g, std::int32_t ruchomy,
                        std::int32_t grubosc, std::uint8_t kolizje, const std::string& nazwa) {
    // clang-format off
    p.Add(g[0], g[1],                                    //
          g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], g[10], g[11],
          g[12], g[13], g[14], g[15], g[16], g[17], g[18], g[19], g[20], g[21],
          ruchomy, kMasaDomyslna, grubosc, kNiebieski, kCzarny, kCzerwony, kolizje, nazwa, nazwa);
    // clang-format on
  };
  // clang-format off
  //  counts    gas 1: X, Y, VX, VY, mass, radius          gas 2: X, Y, VX, VY, mass, radius
  add({64, 4,   200, 400, 600, 800, 8, 9, -2, 2, 1, 1,    800, 900, 600, 800, 0, 0, 0, 0, 30, 5},
      0, 1, 7, "Ruchy Browna");
  add({256, 0,  200, 400, 600, 800, 8, 9, -2, 2, 1, 1,    800, 900, 700, 800, 0, 1, 1, 2, 30, 5},
      0, 1, 0, "Jeden gaz w stałej objętości bez rozproszeń");
  add({128, 0,  200, 400, 600, 800, 8, 9, -2, 2, 1, 1,    800, 900, 700, 800, 0, 1, 1, 2, 30, 5},
      0, 1, 4, "Jeden gaz w stałej objętości z rozproszeniami");
  add({96, 96,  200, 400, 600, 800, 8, 9, -2, 2, 3, 1,    800, 900, 600, 800, 0, 0, 0, 0, 2, 1},
      0, 3, 7, "Dwa podobne gazy w stałej objętości z rozproszeniami");
  add({128, 0,  200, 400, 600, 800, 8, 9, -2, 2, 1, 1,    800, 900, 700, 800, 0, 1, 1, 2, 30, 5},
      1, 2, 4, "Jeden gaz z rozproszeniami i ruchomym tłokiem");
  add({6, 6,    200, 400, 600, 800, 8, 9, -2, 2, 10, 20,  700, 900, 200, 800, 1, 2, 1, 2, 20, 20},
      0, 3, 7, "Kulki");
  // clang-format on
}

}  // namespace kinemol
