#include "control/uklad_strony.h"

#include <gtest/gtest.h>

#include <string>

namespace kinemol {
namespace {

// The page's windows as designed: the main window's client area with its title bar and menu,
// the statistics window's with its title bar, each in a frame of one pixel.
constexpr ProjektOkna kGlowne{{407, 346}, 1};
constexpr ProjektOkna kStatystyki{{490, 436}, 1};

StronaDoUlozenia Strona(int szerokosc, int wysokosc, bool statystyki = true) {
  StronaDoUlozenia s;
  s.strona = {szerokosc, wysokosc};
  s.glowne = kGlowne;
  s.statystyki = kStatystyki;
  s.statystykiOtwarte = statystyki;
  return s;
}

std::string Opis(const StronaDoUlozenia& s) {
  return std::to_string(s.strona.szerokosc) + "x" + std::to_string(s.strona.wysokosc);
}

// What every layout keeps: both windows wholly in the page, apart, and together filling it.
void SprawdzPodzial(const StronaDoUlozenia& s, const UkladStrony& u) {
  SCOPED_TRACE(Opis(s));
  const ProstokatPikseli strona{0, 0, s.strona.szerokosc, s.strona.wysokosc};
  EXPECT_TRUE(strona.Zawiera(u.glowne));
  EXPECT_TRUE(strona.Zawiera(u.statystyki));
  EXPECT_FALSE(u.glowne.Przecina(u.statystyki));
  const RozmiarPikseli st = RozmiarWSkali(s.statystyki, u.skalaStatystyk);
  EXPECT_LE(st.szerokosc, s.strona.szerokosc);
  EXPECT_LE(st.wysokosc, s.strona.wysokosc);
  // The statistics window holds its whole content at its scale.
  EXPECT_GE(u.statystyki.szerokosc, st.szerokosc - 1);
  EXPECT_GE(u.statystyki.wysokosc, st.wysokosc - 1);
  EXPECT_EQ(
      u.glowne.szerokosc * u.glowne.wysokosc + (u.glowne.x == 0 && u.statystyki.y == 0
                                                    ? u.statystyki.szerokosc * s.strona.wysokosc
                                                    : s.strona.szerokosc * u.statystyki.wysokosc),
      s.strona.szerokosc * s.strona.wysokosc);
}

TEST(UkladStrony, TheStatisticsWindowLiesBesideTheBoxOnEveryPage) {
  for (const auto& [szerokosc, wysokosc] : {std::pair{800, 600},
                                            {1024, 768},
                                            {1280, 720},
                                            {1366, 768},
                                            {1920, 1080},
                                            {3840, 2160},
                                            {683, 512},
                                            {600, 900},
                                            {768, 1024},
                                            {320, 240},
                                            {1080, 1920}}) {
    const StronaDoUlozenia s = Strona(szerokosc, wysokosc);
    const UkladStrony u = UlozStrone(s);
    SprawdzPodzial(s, u);
    if (szerokosc >= wysokosc) {  // beside it, at the right edge, from the top
      EXPECT_EQ(u.statystyki.Prawo(), szerokosc) << Opis(s);
      EXPECT_EQ(u.statystyki.y, 0) << Opis(s);
    } else {  // under it, at the bottom edge
      EXPECT_EQ(u.statystyki.Dol(), wysokosc) << Opis(s);
      EXPECT_EQ(u.statystyki.x, 0) << Opis(s);
    }
  }
}

TEST(UkladStrony, EverythingGrowsWithThePageAndShrinksNoFurtherThanDesigned) {
  const double przy1024 = UlozStrone(Strona(1024, 768)).skala;
  EXPECT_GE(przy1024, 1.0);
  EXPECT_GE(UlozStrone(Strona(1920, 1080)).skala, 1.5 * przy1024);
  EXPECT_GE(UlozStrone(Strona(3840, 2160)).skala, 3 * przy1024);
  // The statistics window grows with the page wherever the arrangement fits.
  EXPECT_DOUBLE_EQ(UlozStrone(Strona(1920, 1080)).skalaStatystyk,
                   UlozStrone(Strona(1920, 1080)).skala);
  // A page smaller than the arrangement keeps the designed size, all but the statistics window,
  // which shrinks to leave the box its share.
  for (const auto& [szerokosc, wysokosc] : {std::pair{800, 600}, {683, 512}, {480, 700}}) {
    const UkladStrony u = UlozStrone(Strona(szerokosc, wysokosc));
    EXPECT_DOUBLE_EQ(u.skala, 1) << szerokosc;
    EXPECT_LT(u.skalaStatystyk, 1) << szerokosc;
  }
  // The scale is the page's, open or closed: opening the statistics window changes no size.
  EXPECT_DOUBLE_EQ(UlozStrone(Strona(1920, 1080, false)).skala,
                   UlozStrone(Strona(1920, 1080)).skala);
}

TEST(UkladStrony, ClosedTheMainWindowFillsThePage) {
  const UkladStrony u = UlozStrone(Strona(1366, 768, false));
  EXPECT_EQ(u.glowne, (ProstokatPikseli{0, 0, 1366, 768}));
  EXPECT_TRUE(u.statystyki.Pusty());
}

TEST(UkladStrony, ADraggedWindowStaysWhileInsideThePageAndReturnsOtherwise) {
  StronaDoUlozenia s = Strona(1366, 768);
  s.miejsceUzytkownika = PunktPikseli{40, 30};
  const UkladStrony tam = UlozStrone(s);
  EXPECT_TRUE(tam.naMiejscuUzytkownika);
  EXPECT_EQ(tam.statystyki.x, 40);
  EXPECT_EQ(tam.statystyki.y, 30);
  // The main window keeps its share all the same.
  EXPECT_EQ(tam.glowne, UlozStrone(Strona(1366, 768)).glowne);

  // The laptop's page moved to a smaller projector: the place is outside it there.
  s.miejsceUzytkownika = PunktPikseli{600, 30};
  EXPECT_TRUE(UlozStrone(s).naMiejscuUzytkownika);
  s.strona = {1024, 768};
  const UkladStrony potem = UlozStrone(s);
  EXPECT_FALSE(potem.naMiejscuUzytkownika);
  EXPECT_EQ(potem, UlozStrone(Strona(1024, 768)));
  // Partly above or left of the page is outside too.
  for (const PunktPikseli poza : {PunktPikseli{-1, 10}, PunktPikseli{10, -1}}) {
    s.miejsceUzytkownika = poza;
    EXPECT_FALSE(UlozStrone(s).naMiejscuUzytkownika);
  }
}

TEST(UkladStrony, ShrunkAndGrownAgainThePageIsLaidOutAsBefore) {
  const UkladStrony przed = UlozStrone(Strona(1366, 768));
  UlozStrone(Strona(400, 300));
  EXPECT_EQ(UlozStrone(Strona(1366, 768)), przed);
}

TEST(UkladStrony, TheDrawingIsTheDesignedDesktopDrawnLargerOnWholeDevicePixels) {
  EXPECT_EQ(RysunekWSkali({407, 293}, 1, 1), (RozmiarRysunku{407, 293, 1}));
  EXPECT_EQ(RysunekWSkali({407, 293}, 1, 1.5), (RozmiarRysunku{407, 293, 1.5}));
  // Twice the page: the same logical box, twice the device pixels to each of its pixels.
  EXPECT_EQ(RysunekWSkali({814, 587}, 2, 1), (RozmiarRysunku{407, 293, 2}));
  EXPECT_EQ(RysunekWSkali({0, 0}, 2, 1), (RozmiarRysunku{1, 1, 2}));
}

}  // namespace
}  // namespace kinemol
