// The program's loop: an event goes in, one change set per window comes out to the front-end's
// view, then the messages.
#include "control/program.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sysinfo/rejestr_w_pamieci.h"

namespace kinemol {
namespace {

using namespace zdarzenia;

// A view that keeps what it was shown, in order, and can report an event while it shows one.
class WidokTestowy : public WidokProgramu {
 public:
  void Pokaz(const ZmianyOkien& zmiany) override {
    zmiany_.push_back(zmiany);
    kolejnosc.push_back("zmiany");
    if (przyPokazie) std::exchange(przyPokazie, nullptr)();
  }
  void PokazKomunikat(const std::string& tekst) override {
    kolejnosc.push_back(tekst);
    if (przyKomunikacie) std::exchange(przyKomunikacie, nullptr)();
  }
  const ZmianyOkien& Ostatnie() const { return zmiany_.back(); }
  std::size_t Ile() const { return zmiany_.size(); }

  std::vector<std::string> kolejnosc;
  std::function<void()> przyPokazie, przyKomunikacie;

 private:
  std::vector<ZmianyOkien> zmiany_;
};

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    program.UstawWidok(&widok);
    program.Uruchom();
    program.Zglos(ZmianaRozmiaru{400, 300, 1});
  }
  void Wybierz(Polecenie p, int prezentacja = 0) { program.Zglos(Wybrano{{p, prezentacja}}); }

  testing::RejestrWPamieci rejestr;
  testing::SystemTestowy system;
  Program program{rejestr, system, system, {}};
  WidokTestowy widok;
};

TEST(ProgramStart, TheFirstChangeSetHoldsEveryWindowsWholeState) {
  testing::RejestrWPamieci rejestr;
  testing::SystemTestowy system;
  Program program{rejestr, system, system, {}};
  WidokTestowy widok;
  program.UstawWidok(&widok);
  program.Uruchom();
  ASSERT_EQ(widok.Ile(), 1u);
  const ZmianyOkien& z = widok.Ostatnie();
  const ZmianyOknaGlownego& g = z.glowne;
  EXPECT_EQ(g.tytul, "Jeden gaz z rozproszeniami i ruchomym tłokiem");
  ASSERT_TRUE(g.menu.has_value());
  EXPECT_EQ(*g.menu, program.OknoGlowne().Menu());
  EXPECT_EQ(g.menu->at(1).pozycje.size(), 6u);  // the presentations, from the collection
  EXPECT_TRUE(g.pozycje.empty());
  EXPECT_EQ(g.timer1, false);
  EXPECT_TRUE(g.pokaz);
  const ZmianyOknaStatystyk& s = z.statystyki;
  EXPECT_EQ(s.widoczne, false);
  EXPECT_EQ(s.timer2, false);
  ASSERT_TRUE(s.tresc.has_value());
  EXPECT_EQ(s.tresc->tytul, "Wykres");
  EXPECT_EQ(s.lista, std::vector<std::string>{});
  EXPECT_EQ(s.wybrany, -1);
  EXPECT_EQ(s.teoria, true);
  EXPECT_FALSE(z.oProgramie.otworz || z.oProgramie.przywolaj || z.oProgramie.zamknij);
}

TEST_F(ProgramTest, ATickChangesThePictureAndNothingElse) {
  Wybierz(Polecenie::mnuStartStop);
  program.Zglos(TykniecieTimer1{});
  const ZmianyOkien& z = widok.Ostatnie();
  EXPECT_FALSE(z.glowne.obraz.empty());
  EXPECT_FALSE(z.glowne.tytul || z.glowne.menu || z.glowne.timer1 || z.glowne.pokaz);
  EXPECT_TRUE(z.glowne.pozycje.empty());
  const ZmianyOknaStatystyk& s = z.statystyki;
  EXPECT_FALSE(s.zaladowano || s.widoczne || s.timer2 || s.tresc || s.lista || s.wybrany ||
               s.teoria || s.odmaluj);
}

TEST_F(ProgramTest, ACommandGivesTheItemsItChangedAndTheTimer) {
  Wybierz(Polecenie::mnuStartStop);
  const ZmianyOknaGlownego& g = widok.Ostatnie().glowne;
  EXPECT_FALSE(g.menu.has_value());
  ASSERT_EQ(g.pozycje.size(), 1u);
  EXPECT_EQ(g.pozycje[0].nazwa, "mnuStartStop");
  EXPECT_EQ(g.pozycje[0].podpis, frmAnimacja::kStop);
  EXPECT_EQ(g.timer1, true);

  // A presentation: Stop stays, the caption and the statistics window change.
  Wybierz(Polecenie::mnuPrezentacja, 3);
  const ZmianyOkien& z = widok.Ostatnie();
  EXPECT_EQ(z.glowne.tytul, "Jeden gaz w stałej objętości z rozproszeniami");
  ASSERT_EQ(z.glowne.pozycje.size(), 1u);
  EXPECT_EQ(z.glowne.pozycje[0].podpis, frmAnimacja::kUkryjStatystyki);
  EXPECT_FALSE(z.glowne.timer1.has_value());
  EXPECT_TRUE(z.statystyki.zaladowano);
  EXPECT_EQ(z.statystyki.widoczne, true);
  EXPECT_EQ(z.statystyki.timer2, true);
  ASSERT_TRUE(z.statystyki.lista.has_value());
  EXPECT_EQ(z.statystyki.lista->size(), 5u);
  EXPECT_EQ(z.statystyki.wybrany, 0);
  ASSERT_TRUE(z.statystyki.tresc.has_value());
  EXPECT_EQ(*z.statystyki.tresc, program.OknoStatystyk().Tresc());

  // Loaded once: a refresh brings new content but no new load, and a repaint.
  program.Zglos(TykniecieTimer1{});
  program.Zglos(TykniecieTimer2{});
  EXPECT_FALSE(widok.Ostatnie().statystyki.zaladowano);
  EXPECT_TRUE(widok.Ostatnie().statystyki.odmaluj);
  EXPECT_FALSE(widok.Ostatnie().statystyki.lista.has_value());
}

TEST_F(ProgramTest, TheAboutWindowOpensIsBroughtBackAndCloses) {
  Wybierz(Polecenie::mnuOKinemol);
  ASSERT_TRUE(widok.Ostatnie().oProgramie.otworz.has_value());
  EXPECT_EQ(*widok.Ostatnie().oProgramie.otworz, program.OknoOProgramie().Teksty());
  Wybierz(Polecenie::mnuOKinemol);
  EXPECT_FALSE(widok.Ostatnie().oProgramie.otworz.has_value());
  EXPECT_TRUE(widok.Ostatnie().oProgramie.przywolaj);
  program.Zglos(KlikniecieOK{});
  EXPECT_TRUE(widok.Ostatnie().oProgramie.zamknij);
  program.Zglos(TykniecieTimer1{});
  EXPECT_FALSE(widok.Ostatnie().oProgramie.zamknij);
  Wybierz(Polecenie::mnuOKinemol);  // every opening is a new window
  EXPECT_TRUE(widok.Ostatnie().oProgramie.otworz.has_value());
}

// Showing a change set may raise an event (a window shown gets its first size): it runs after
// that change set is shown, with a change set of its own, not inside it.
TEST_F(ProgramTest, AnEventReportedWhileAChangeSetIsShownRunsAfterIt) {
  const std::size_t przed = widok.Ile();
  widok.przyPokazie = [this] {
    program.Zglos(ZmianaRozmiaru{300, 200, 2});
    EXPECT_EQ(program.OknoGlowne().Powierzchnia().SzerokoscUrzadzenia(), 400);  // not yet
  };
  Wybierz(Polecenie::mnuStartStop);
  ASSERT_EQ(widok.Ile(), przed + 2);
  EXPECT_EQ(program.OknoGlowne().Powierzchnia().SzerokoscUrzadzenia(), 600);
  EXPECT_FALSE(widok.Ostatnie().glowne.obraz.empty());
  for (const PozycjaMenu& p : widok.Ostatnie().glowne.pozycje) {
    EXPECT_NE(p.nazwa, "mnuStartStop");  // Stop went with the first
  }
}

// A message comes after the change set of its event, once; while its box waits for the user,
// events run on, and their messages follow it.
TEST_F(ProgramTest, MessagesFollowTheirChangeSetAndWaitForTheBoxBefore) {
  Wybierz(Polecenie::mnuOKinemol);
  widok.kolejnosc.clear();
  widok.przyKomunikacie = [this] {
    program.Zglos(KlikniecieSysInfo{});  // a second message while the first box is open
    EXPECT_EQ(widok.kolejnosc.back(), "zmiany");
  };
  program.Zglos(KlikniecieSysInfo{});
  ASSERT_EQ(widok.kolejnosc.size(), 4u);
  EXPECT_EQ(widok.kolejnosc[0], "zmiany");
  EXPECT_EQ(widok.kolejnosc[2], "zmiany");
  EXPECT_EQ(widok.kolejnosc[1], widok.kolejnosc[3]);
  EXPECT_NE(widok.kolejnosc[1], "zmiany");
  EXPECT_TRUE(program.Komunikaty().CzyPusta());
}

// Without a view the program runs all the same and keeps its messages.
TEST(ProgramBezWidoku, RunsAndKeepsTheMessages) {
  testing::RejestrWPamieci rejestr;
  testing::SystemTestowy system;
  Program program{rejestr, system, system, {}};
  program.Uruchom();
  program.Zglos(Wybrano{{Polecenie::mnuOKinemol}});
  program.Zglos(KlikniecieSysInfo{});
  EXPECT_EQ(program.Komunikaty().Pobierz().size(), 1u);
}

}  // namespace
}  // namespace kinemol

namespace kinemol {
namespace {

using namespace zdarzenia;

// A new size from the page's own layout draws the picture anew and leaves the run state alone: a
// statistics window closed while the animation runs stays closed, as it would not after a resize
// by the user.
TEST(ProgramUlozenie, TheLayoutsNewSizeOpensNoWindow) {
  testing::RejestrWPamieci rejestr;
  testing::SystemTestowy system;
  Program program{rejestr, system, system, {}};
  program.Uruchom();
  program.Zglos(ZmianaRozmiaru{400, 300, 1});
  program.Zglos(Wybrano{{Polecenie::mnuPrezentacja, 3}});  // runs, with the statistics shown
  program.Zglos(ZamkniecieStatystyk{});
  program.Zglos(UlozenieObszaru{600, 300, 1.5});
  EXPECT_EQ(program.OknoGlowne().Powierzchnia().SzerokoscUrzadzenia(), 900);
  EXPECT_FALSE(program.OknoStatystyk().CzyOtwarte());
  EXPECT_TRUE(program.OknoGlowne().IsRunning());
  program.Zglos(ZmianaRozmiaru{500, 300, 1});  // the user's resize: as the program has it
  EXPECT_TRUE(program.OknoStatystyk().CzyOtwarte());
}

}  // namespace
}  // namespace kinemol
