#include "control/kontrast.h"

#include <gtest/gtest.h>

#include <vector>

#include "control/program.h"
#include "sysinfo/rejestr_w_pamieci.h"

namespace kinemol {
namespace {

constexpr std::int32_t kSzary = 0x777777;
constexpr std::int32_t kJasnoszary = 0xEFEFEF;  // the usual light window colour
constexpr std::int32_t kCiemny = 0x2D2D2D;      // a dark scheme's window colour
constexpr std::int32_t kCzerwony = 0x0000FF;
constexpr std::int32_t kNiebieski = 0xFF0000;

TEST(Kontrast, AsTheGuidelinesMeasureIt) {
  EXPECT_DOUBLE_EQ(Kontrast(kKolorCzarny, kKolorBialy), 21);
  EXPECT_DOUBLE_EQ(Kontrast(kKolorBialy, kKolorCzarny), 21);
  EXPECT_DOUBLE_EQ(Kontrast(kSzary, kSzary), 1);
  EXPECT_NEAR(Kontrast(kSzary, kKolorBialy), 4.48, 0.01);  // just short of text's 4.5
  EXPECT_NEAR(Kontrast(kCzerwony, kKolorBialy), 4.0, 0.01);
  // The channels in their places: pure green is far lighter than pure blue.
  EXPECT_GT(Luminancja(0x00FF00), Luminancja(kCzerwony));
  EXPECT_GT(Luminancja(kCzerwony), Luminancja(kNiebieski));
}

TEST(Kontrast, TheBoxKeepsTheWindowColourOnlyWhereEverythingDrawnStaysVisible) {
  const std::vector<std::int32_t> rysowane{kKolorCzarny, kCzerwony, kNiebieski};
  EXPECT_EQ(TloPudla(kJasnoszary, rysowane), kJasnoszary);
  EXPECT_EQ(TloPudla(kCiemny, rysowane), kKolorBialy);  // black on dark
  EXPECT_EQ(TloPudla(kCiemny, std::vector<std::int32_t>{kKolorBialy}), kCiemny);
  EXPECT_EQ(TloPudla(kJasnoszary, std::vector<std::int32_t>{}), kJasnoszary);
}

TEST(Kontrast, ATextKeepsItsColourWhereLegibleAndOtherwiseTakesBlackOrWhite) {
  EXPECT_EQ(KolorTekstu(kKolorCzarny, kJasnoszary), kKolorCzarny);
  EXPECT_EQ(KolorTekstu(kKolorCzarny, kCiemny), kKolorBialy);
  EXPECT_EQ(KolorTekstu(kSzary, kKolorBialy), kKolorCzarny);
  EXPECT_EQ(KolorTekstu(kSzary, kKolorCzarny), kSzary);  // 4.69: legible
}

// The main window clears its box as the rule says for the colours of every presentation: black
// gas, red gas, the blue piston.
TEST(Kontrast, TheMainWindowChoosesTheBoxBackgroundFromTheWindowColour) {
  testing::RejestrWPamieci rejestr;
  testing::SystemTestowy system;
  for (const auto& [okna, tlo] : {std::pair{kJasnoszary, kJasnoszary}, {kCiemny, kKolorBialy}}) {
    Program program{rejestr, system, system, {}};
    frmAnimacja& okno = program.OknoGlowne();
    okno.UstawKolorOkna(okna);  // before start-up, as a front-end gives it
    program.Uruchom();
    EXPECT_EQ(okno.Powierzchnia().KolorTla(), tlo) << okna;
    okno.UstawKolorOkna(kCiemny == okna ? kJasnoszary : kCiemny);
    EXPECT_EQ(okno.Powierzchnia().KolorTla(), kCiemny == okna ? kJasnoszary : kKolorBialy);
  }
}

}  // namespace
}  // namespace kinemol
