#include "control/frm_about.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "control/program.h"
#include "support/nazwa_wiersza.h"
#include "sysinfo/rejestr_w_pamieci.h"

namespace kinemol {
namespace {

using kinemol::testing::RejestrWPamieci;
using kinemol::testing::SystemTestowy;

// Splits at CR LF by cutting the front off a working copy until no separator is left; the
// remainder becomes the last row. The result is therefore never empty: "a\r\nb" gives two rows, an
// empty text gives one empty row, and a trailing separator adds an empty row at the end.
std::vector<std::string> Wiersze(const std::string& tekst) {
  std::vector<std::string> w;
  std::string t = tekst;
  for (std::size_t p; (p = t.find("\r\n")) != std::string::npos; t.erase(0, p + 2)) {
    w.push_back(t.substr(0, p));
  }
  w.push_back(t);
  return w;
}

class FrmAboutTest : public ::testing::Test {
 protected:
  RejestrWPamieci rejestr;
  SystemTestowy system;
  // Built after the registry and the system it is given, and destroyed before them. Tests change
  // both after this point and expect the program to see it, so the order of these members matters;
  // okno refers into program and comes last.
  Program program{rejestr, system, system, {}};
  frmAbout& okno = program.OknoOProgramie();
};

TEST_F(FrmAboutTest, OpeningFillsTheTexts) {
  EXPECT_FALSE(okno.CzyOtwarte());
  okno.Pokaz();
  ASSERT_TRUE(okno.CzyOtwarte());
  const TekstyOProgramie& t = okno.Teksty();
  EXPECT_EQ(t.tytulOkna, "O Kinemol - symulator gazów");
  EXPECT_EQ(t.lblVersion, "Versja 0.9.0");
  EXPECT_EQ(t.lblTitle, "Kinemol - symulator gazów");
  const std::vector<std::string> opis = Wiersze(t.lblDescription);
  // Fatal, because the rows are indexed up to 3 below.
  ASSERT_EQ(opis.size(), 4u);
  EXPECT_EQ(opis[0], "Program edukacyjny demonstrujący idee fizyki statystycznej. ");
  EXPECT_NE(opis[1].find("MIT"), std::string::npos);
  for (const std::string& credit : {opis[2], opis[3], t.Label1}) {
    EXPECT_NE(credit.find("Zespół Kinemol"), std::string::npos) << credit;
  }
  EXPECT_EQ(Wiersze(t.lblDisclaimer).size(), 2u);
  EXPECT_EQ(t.cmdOK, "OK");
  EXPECT_EQ(t.cmdSysInfo, "&System Info...");
}

TEST_F(FrmAboutTest, EveryOpeningIsANewWindowAndTheCommandWhileOpenOnlyRaisesIt) {
  okno.Pokaz();
  // A copy, so that the texts of the second opening are compared with those of the first.
  const TekstyOProgramie przed = okno.Teksty();
  okno.Pokaz();
  EXPECT_EQ(okno.Otwarcia(), 1u);
  EXPECT_EQ(okno.Przywolania(), 1u);
  okno.cmdOK_Click();
  EXPECT_FALSE(okno.CzyOtwarte());
  okno.Zamknij();  // closing what is closed changes nothing
  okno.Pokaz();
  EXPECT_EQ(okno.Otwarcia(), 2u);
  EXPECT_EQ(okno.Teksty(), przed);
}

TEST_F(FrmAboutTest, SysInfoStartsTheToolTheRegistryNames) {
  rejestr.Dodaj(kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                kinemol::testing::Tekst("C:\\msinfo32.exe"));
  system.pliki = {"C:\\msinfo32.exe"};
  okno.Pokaz();
  okno.cmdSysInfo_Click();
  EXPECT_EQ(system.proby, std::vector<std::string>{"C:\\msinfo32.exe"});
  EXPECT_TRUE(program.Komunikaty().CzyPusta());
  EXPECT_TRUE(okno.CzyOtwarte());
}

TEST_F(FrmAboutTest, SysInfoWithoutAToolShowsTheMessageAndStaysOpen) {
  okno.Pokaz();
  okno.cmdSysInfo_Click();
  EXPECT_EQ(program.Komunikaty().Pobierz(),
            std::vector<std::string>{"System Information Is Unavailable At This Time"});
  EXPECT_TRUE(okno.CzyOtwarte());
}

// Where the About window opens, by the room on the screen and the windows it should not cover.
// The screen is 1000 by 700; the window is 382 by 237, as at 96 DPI.
enum class Gdzie { kProjekt, kPod, kNaPrawo, kNaLewo };

// A row without a main window has to expect kProjekt: for the other places the test dereferences
// glowne.
struct Ustawienie {
  const char* nazwa;
  std::optional<ProstokatPikseli> glowne;
  std::vector<ProstokatPikseli> inne;
  Gdzie gdzie;
  bool odkryte;  // whether it covers none of them
};

void PrintTo(const Ustawienie& u, std::ostream* os) { *os << u.nazwa; }

class MiejsceOknaOProgramieTest : public ::testing::TestWithParam<Ustawienie> {};

TEST_P(MiejsceOknaOProgramieTest, OpensWhereItCoversNoOtherWindow) {
  const Ustawienie& u = GetParam();
  const ProstokatPikseli ekran{0, 0, 1000, 700};
  const PunktPikseli p = MiejsceOknaOProgramie(u.glowne, 382, 237, ekran, u.inne, 96);
  const ProstokatPikseli about{p.x, p.y, 382, 237};
  EXPECT_TRUE(ekran.Zawiera(about));
  if (u.gdzie == Gdzie::kProjekt) {
    // At 96 DPI a pixel is 15 twips, so 2340 / 15 = 156 and 1935 / 15 = 129.
    EXPECT_EQ(p, (PunktPikseli{156, 129}));  // 2340, 1935 twips
    return;
  }
  const ProstokatPikseli& g = *u.glowne;
  switch (u.gdzie) {
    case Gdzie::kPod:
      EXPECT_GE(about.y, g.Dol());
      EXPECT_EQ(about.x, g.x);
      break;
    case Gdzie::kNaPrawo:
      EXPECT_GE(about.x, g.Prawo());
      break;
    default:
      EXPECT_LE(about.Prawo(), g.x);
      break;
  }
  bool odkryte = !about.Przecina(g);
  for (const ProstokatPikseli& w : u.inne) odkryte = odkryte && !about.Przecina(w);
  EXPECT_EQ(odkryte, u.odkryte);
}

INSTANTIATE_TEST_SUITE_P(
    Ekrany, MiejsceOknaOProgramieTest,
    ::testing::Values(
        Ustawienie{"NoMainWindow", std::nullopt, {}, Gdzie::kProjekt, true},
        // The program's own layout: the statistics beside the main window, About below it.
        Ustawienie{"BelowTheMainWindow",
                   ProstokatPikseli{10, 50, 300, 200},
                   {{400, 120, 350, 300}},
                   Gdzie::kPod,
                   true},
        // Nothing in the way: below, before the place on the right.
        Ustawienie{
            "BothPlacesFreeBelowFirst", ProstokatPikseli{10, 50, 300, 200}, {}, Gdzie::kPod, true},
        // The right has room on the screen but holds the statistics window, below is taken too:
        // the left, a whole window's width left of the main window.
        Ustawienie{"LeftWithItsOwnWidth",
                   ProstokatPikseli{395, 50, 215, 200},
                   {{618, 0, 382, 700}, {395, 258, 215, 300}},
                   Gdzie::kNaLewo,
                   true},
        // A small main window with the statistics window just below it.
        Ustawienie{"BesideWhereTheStatisticsAreBelow",
                   ProstokatPikseli{10, 50, 300, 200},
                   {{10, 258, 300, 300}},
                   Gdzie::kNaPrawo,
                   true},
        // In the screen's bottom right corner.
        Ustawienie{"BelowHasNoRoomRightHasNone",
                   ProstokatPikseli{690, 510, 300, 180},
                   {},
                   Gdzie::kNaLewo,
                   true},
        // Nowhere clear: beside the main window as before, over the other window.
        Ustawienie{"NowhereClear",
                   ProstokatPikseli{10, 50, 300, 200},
                   {{0, 260, 1000, 440}, {320, 0, 680, 260}},
                   Gdzie::kNaPrawo,
                   false}),
    testing::NazwaWiersza());

}  // namespace
}  // namespace kinemol
