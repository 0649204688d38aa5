/*
 * Drives the main animation window through menu commands, timer ticks and window events, then
 * reads the results from captions, timers, simulation data and the pixels of its drawing surface.
 * The fixture starts a whole program on an in-memory registry, so its tests begin with
 * presentation five loaded and stopped. A table of transitions is expanded into concrete start
 * states to cover the run state. Drawing tests place particles and the piston by hand and look at
 * chosen pixels; they set the surface to 1000 by 1000 first wherever world coordinates are used as
 * pixel positions.
 */
#include "control/frm_animacja.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "control/program.h"
#include "support/nazwa_wiersza.h"
#include "sysinfo/rejestr_w_pamieci.h"

namespace kinemol {
namespace {

// Colours keep red in the lowest byte and blue in the third, so 0x0000FF is red and 0xFF0000 is
// blue. The background must differ from the three drawing colours, because the tests tell what was
// drawn by counting pixels of one exact colour.
constexpr std::int32_t kTlo = 0xEFEFEF;
constexpr std::int32_t kCzarny = 0;
constexpr std::int32_t kCzerwony = 0x0000FF;
constexpr std::int32_t kNiebieski = 0xFF0000;

// The whole program after start-up, its main window shown at its designed size.
class FrmAnimacjaTest : public ::testing::Test {
 protected:
  // The background colour is set before the start-up and the resize, so that the clearing they do
  // already uses it; PustyObraz compares against this same colour.
  FrmAnimacjaTest() {
    okno.Powierzchnia().UstawKolorTla(kTlo);
    program.Uruchom();
    okno.Form_Resize(407, 293, 1);
  }

  // The picture at one pixel per world unit, so that pixel rows are world Y values.
  void SwiatNaPiksele() { okno.Powierzchnia().UstawRozmiar(1000, 1000); }
  // The casts cut off the fraction, so a particle at 104.5 is looked up in row 104. The arguments
  // are world coordinates only after SwiatNaPiksele.
  std::int32_t Piksel(double x, double y) const {
    return okno.Powierzchnia().KolorPiksela(static_cast<int>(x), static_cast<int>(y));
  }
  // Counts device pixels over the full surface, so the result depends on the surface size and is
  // comparable only between pictures of the same size.
  int Piksele(std::int32_t kolor) const {
    const PowierzchniaRysowania& p = okno.Powierzchnia();
    int n = 0;
    for (int y = 0; y < p.WysokoscUrzadzenia(); ++y) {
      for (int x = 0; x < p.SzerokoscUrzadzenia(); ++x)
        n += p.KolorPikselaUrzadzenia(x, y) == kolor;
    }
    return n;
  }
  // Blank means that the background count equals width times height: one leftover pixel of another
  // colour makes this false.
  bool PustyObraz() const {
    const PowierzchniaRysowania& p = okno.Powierzchnia();
    return Piksele(kTlo) == p.SzerokoscUrzadzenia() * p.WysokoscUrzadzenia();
  }
  // A copy of the raw picture, four bytes per pixel. Later drawing does not alter it, so it can be
  // compared with the picture after an event. The sizes are widened before multiplying to keep the
  // product out of int.
  std::vector<std::uint8_t> Obraz() const {
    const PowierzchniaRysowania& p = okno.Powierzchnia();
    const std::size_t n = static_cast<std::size_t>(p.SzerokoscUrzadzenia()) *
                          static_cast<std::size_t>(p.WysokoscUrzadzenia()) * 4;
    return {p.Bajty(), p.Bajty() + n};
  }
  // The running flag, the timer and the menu caption must agree at all times: while running the
  // menu offers to stop, and while stopped it offers to start.
  void ExpectBiegnie(bool biegnie) const {
    EXPECT_EQ(okno.IsRunning(), biegnie);
    EXPECT_EQ(okno.Timer1Wlaczony(), biegnie);
    EXPECT_EQ(okno.mnuStartStop().podpis, biegnie ? frmAnimacja::kStop : frmAnimacja::kStart);
  }
  std::vector<std::string> Komunikaty() { return program.Komunikaty().Pobierz(); }

  // The order of these members matters. The program is built on the registry and the system, so
  // they come first and are destroyed last; the references below are taken from the finished
  // program.
  testing::RejestrWPamieci rejestr;
  testing::SystemTestowy system;
  Program program{rejestr, system, system, {}};
  Symulacja& sim = program.Sim();
  frmAnimacja& okno = program.OknoGlowne();
  frmWykres& statystyki = program.OknoStatystyk();
};

// Start-up loads presentation five but draws nothing and opens no statistics window; the picture
// stays blank until a step is made.
TEST_F(FrmAnimacjaTest, AfterStartUpPresentationFiveIsLoadedAndStopped) {
  EXPECT_EQ(okno.Tytul(), "Jeden gaz z rozproszeniami i ruchomym tłokiem");
  EXPECT_EQ(sim.PrzyspieszenieTloka(), kPrzyspieszenieTloka);
  EXPECT_TRUE(okno.CzyWidoczne());
  ExpectBiegnie(false);

  std::vector<std::string> pasek;
  for (const PozycjaMenu& p : okno.Menu()) pasek.push_back(p.podpis);
  // The ampersand marks the letter used as the keyboard shortcut. The hide item has the caption
  // used after a presentation was chosen, which differs by its ampersand from the one after the
  // hide and show command.
  EXPECT_EQ(pasek, (std::vector<std::string>{"&Start", "&Prezentacje", "Pokaż S&tatystyki",
                                             "&Restart", "&Ukryj", "O Kinemol"}));
  EXPECT_EQ(okno.mnuPrezentacje().nazwa, "mnuPrezentacje");

  std::vector<std::string> wpisy;
  for (const PozycjaMenu& p : okno.mnuPrezentacje().pozycje) {
    EXPECT_TRUE(p.widoczna && p.wlaczona) << p.podpis;
    wpisy.push_back(p.podpis);
  }
  EXPECT_EQ(wpisy,
            (std::vector<std::string>{"Ruchy Browna", "Jeden gaz w stałej objętości bez rozproszeń",
                                      "Jeden gaz w stałej objętości z rozproszeniami",
                                      "Dwa podobne gazy w stałej objętości z rozproszeniami",
                                      "Jeden gaz z rozproszeniami i ruchomym tłokiem", "Kulki"}));

  EXPECT_TRUE(PustyObraz());
  EXPECT_FALSE(statystyki.CzyOtwarte());
  EXPECT_TRUE(Komunikaty().empty());
}

TEST(FrmAnimacjaMenu, TheMenuHasAnEntryForEachPresentationOfTheCollection) {
  testing::RejestrWPamieci rejestr;
  testing::SystemTestowy system;
  Program program{rejestr, system, system, {}};
  Symulacja& sim = program.Sim();
  frmAnimacja& okno = program.OknoGlowne();
  // The start values are set directly instead of through the program's start, so that the
  // collection can be changed before Utworz builds the menu from it.
  UstawStartowe(sim);
  // Presentations are numbered from 1, so this takes out the last of the six and leaves five
  // entries.
  sim.Prezentacje.Remove(6);
  sim.Prezentacje.Item(1)->setNazwaDoMenu("Gaz & tłok");
  okno.Utworz();
  ASSERT_EQ(okno.mnuPrezentacje().pozycje.size(), 5u);
  EXPECT_EQ(okno.mnuPrezentacja(1).podpis, "Gaz && tłok");  // the name shown as it is
  // Only 1 to 5 exist now, so both 6 and 0 lie just outside the range. Neither may start the
  // animation.
  okno.Wybierz({Polecenie::mnuPrezentacja, 6});             // no entry, no command
  okno.Wybierz({Polecenie::mnuPrezentacja, 0});
  EXPECT_FALSE(okno.IsRunning());

  // Two more presentations are two more entries; the seventh runs the seventh.
  for (const char* nazwa : {"Szósta", "Siódma"}) {
    sim.Prezentacje.Add(20, 0, 500, 900, 200, 900, -5, 5, -5, 5, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1,
                        0, 1, 20, 0xFF0000, 0, 0, 4, nazwa, "");
  }
  // The menu is built a second time over the first one. Five entries plus the two added make
  // seven, and none of the old ones may be left over as duplicates.
  okno.Utworz();
  ASSERT_EQ(okno.mnuPrezentacje().pozycje.size(), 7u);
  const PozycjaMenu& siodma = okno.mnuPrezentacja(7);
  EXPECT_EQ(siodma.nazwa, "mnuPrezentacja7");
  ASSERT_TRUE(siodma.wybor.has_value());
  // The command stored in the entry itself is used, which proves that the entry carries the right
  // number and not just the right name.
  okno.Wybierz(*siodma.wybor);
  EXPECT_TRUE(okno.IsRunning());
  EXPECT_EQ(sim.BiezacaPrezentacja(), sim.Prezentacje.Item(7));
}

// ---------------------------------------------------------------------------------------------
// The run state: every command and event from every state the menu can show.

enum class Bieg { kStoi, kBiegnie, kDowolny, kBezZmian };
// The base gas as its menu item shows it: shown after a presentation ("&Ukryj") or after the
// hide/show command or Restart ("Ukryj"), or hidden ("Wyświetl").
enum class Gaz1 { kPoWyborze, kPokazany, kUkryty, kDowolny, kBezZmian };
// The statistics window: never opened or closed, shown in its normal state, shown minimised,
// open but hidden.
enum class Stat { kZamkniete, kPokazane, kZminimalizowane, kUkryte, kDowolne, kBezZmian };
// The unchanged value is resolved against the timer's state read just before the event, not
// against a fixed expectation.
enum class Timer2 { kWlaczony, kWylaczony, kBezZmian };

// The first five are menu commands and the last three are window events; Zdarz turns each into the
// matching call.
enum class Zdarzenie {
  kStartStop,
  kPrezentacja,
  kRestart,
  kUkrywanie,
  kStatystyki,
  kZmianaRozmiaru,
  kZamkniecieStatystyk,
  kPrzywrocenieStatystyk,
};

// One row of the table. The fields before the event select start states, where an "any" value
// stands for all concrete ones; the fields after it give the expected result, where "unchanged"
// means the value of the start state. For example, StopKeepsThePicture fixes the run only, so it
// covers 3 gas states times 4 window states, 12 starts in all.
struct Przejscie {
  const char* nazwa;
  Bieg bieg;
  Gaz1 gaz;
  Stat stat;
  Zdarzenie zdarzenie;
  Bieg biegPotem;
  Gaz1 gazPotem;
  Stat statPotem;
  Timer2 timer2Potem;
  bool czysci;  // the picture is cleared
};

// Found by googletest through the namespace of the type. It makes failures show the row's name
// instead of the raw bytes of the struct.
void PrintTo(const Przejscie& p, std::ostream* os) { *os << p.nazwa; }

// clang-format off
const Przejscie kPrzejscia[] = {
    // name                           from run      gas             statistics           event                          run after        gas after        statistics after        Timer2 after        clears
    {"StartOpensNothing",             Bieg::kStoi,    Gaz1::kDowolny, Stat::kZamkniete,       Zdarzenie::kStartStop,          Bieg::kBiegnie, Gaz1::kBezZmian, Stat::kBezZmian,       Timer2::kWylaczony, false},
    {"StartResumesShownStatistics",   Bieg::kStoi,    Gaz1::kDowolny, Stat::kPokazane,        Zdarzenie::kStartStop,          Bieg::kBiegnie, Gaz1::kBezZmian, Stat::kBezZmian,       Timer2::kWlaczony,  false},
    {"StartLeavesMinimisedAlone",     Bieg::kStoi,    Gaz1::kDowolny, Stat::kZminimalizowane, Zdarzenie::kStartStop,          Bieg::kBiegnie, Gaz1::kBezZmian, Stat::kBezZmian,       Timer2::kWylaczony, false},
    {"StartLeavesHiddenAlone",        Bieg::kStoi,    Gaz1::kDowolny, Stat::kUkryte,          Zdarzenie::kStartStop,          Bieg::kBiegnie, Gaz1::kBezZmian, Stat::kBezZmian,       Timer2::kWylaczony, false},
    {"StopKeepsThePicture",           Bieg::kBiegnie, Gaz1::kDowolny, Stat::kDowolne,         Zdarzenie::kStartStop,          Bieg::kStoi,    Gaz1::kBezZmian, Stat::kBezZmian,       Timer2::kBezZmian,  false},
    {"PresentationOpensStatistics",   Bieg::kDowolny, Gaz1::kDowolny, Stat::kZamkniete,       Zdarzenie::kPrezentacja,        Bieg::kBiegnie, Gaz1::kPoWyborze, Stat::kPokazane,      Timer2::kWlaczony,  true},
    {"PresentationRefreshesShown",    Bieg::kDowolny, Gaz1::kDowolny, Stat::kPokazane,        Zdarzenie::kPrezentacja,        Bieg::kBiegnie, Gaz1::kPoWyborze, Stat::kPokazane,      Timer2::kWlaczony,  true},
    {"PresentationKeepsMinimised",    Bieg::kDowolny, Gaz1::kDowolny, Stat::kZminimalizowane, Zdarzenie::kPrezentacja,        Bieg::kBiegnie, Gaz1::kPoWyborze, Stat::kZminimalizowane, Timer2::kWylaczony, true},
    {"PresentationShowsHidden",       Bieg::kDowolny, Gaz1::kDowolny, Stat::kUkryte,          Zdarzenie::kPrezentacja,        Bieg::kBiegnie, Gaz1::kPoWyborze, Stat::kPokazane,      Timer2::kWlaczony,  true},
    {"RestartKeepsTheGasAfterChoice", Bieg::kDowolny, Gaz1::kPoWyborze, Stat::kZamkniete,     Zdarzenie::kRestart,            Bieg::kBiegnie, Gaz1::kPokazany, Stat::kBezZmian,       Timer2::kBezZmian,  true},
    {"RestartKeepsTheGasShown",       Bieg::kDowolny, Gaz1::kPokazany, Stat::kZamkniete,      Zdarzenie::kRestart,            Bieg::kBiegnie, Gaz1::kPokazany, Stat::kBezZmian,       Timer2::kBezZmian,  true},
    {"RestartKeepsTheGasHidden",      Bieg::kDowolny, Gaz1::kUkryty,  Stat::kZamkniete,       Zdarzenie::kRestart,            Bieg::kBiegnie, Gaz1::kUkryty,   Stat::kBezZmian,       Timer2::kBezZmian,  true},
    {"RestartResumesShownStatistics", Bieg::kDowolny, Gaz1::kPokazany, Stat::kPokazane,       Zdarzenie::kRestart,            Bieg::kBiegnie, Gaz1::kPokazany, Stat::kBezZmian,       Timer2::kWlaczony,  true},
    {"RestartLeavesMinimisedAlone",   Bieg::kDowolny, Gaz1::kPokazany, Stat::kZminimalizowane, Zdarzenie::kRestart,           Bieg::kBiegnie, Gaz1::kPokazany, Stat::kBezZmian,       Timer2::kWylaczony, true},
    {"RestartOpensNothing",           Bieg::kDowolny, Gaz1::kPokazany, Stat::kUkryte,         Zdarzenie::kRestart,            Bieg::kBiegnie, Gaz1::kPokazany, Stat::kBezZmian,       Timer2::kBezZmian,  true},
    {"HideAfterChoice",               Bieg::kDowolny, Gaz1::kPoWyborze, Stat::kDowolne,       Zdarzenie::kUkrywanie,          Bieg::kBezZmian, Gaz1::kUkryty,  Stat::kBezZmian,       Timer2::kBezZmian,  true},
    {"Hide",                          Bieg::kDowolny, Gaz1::kPokazany, Stat::kDowolne,        Zdarzenie::kUkrywanie,          Bieg::kBezZmian, Gaz1::kUkryty,  Stat::kBezZmian,       Timer2::kBezZmian,  true},
    {"Show",                          Bieg::kDowolny, Gaz1::kUkryty,  Stat::kDowolne,         Zdarzenie::kUkrywanie,          Bieg::kBezZmian, Gaz1::kPokazany, Stat::kBezZmian,      Timer2::kBezZmian,  true},
    {"StatisticsOpen",                Bieg::kDowolny, Gaz1::kDowolny, Stat::kZamkniete,       Zdarzenie::kStatystyki,         Bieg::kBezZmian, Gaz1::kBezZmian, Stat::kPokazane,      Timer2::kWlaczony,  false},
    {"StatisticsHide",                Bieg::kDowolny, Gaz1::kDowolny, Stat::kPokazane,        Zdarzenie::kStatystyki,         Bieg::kBezZmian, Gaz1::kBezZmian, Stat::kUkryte,        Timer2::kWlaczony,  false},
    {"StatisticsHideMinimised",       Bieg::kDowolny, Gaz1::kDowolny, Stat::kZminimalizowane, Zdarzenie::kStatystyki,         Bieg::kBezZmian, Gaz1::kBezZmian, Stat::kUkryte,        Timer2::kWylaczony, false},
    {"StatisticsShowHidden",          Bieg::kDowolny, Gaz1::kDowolny, Stat::kUkryte,          Zdarzenie::kStatystyki,         Bieg::kBezZmian, Gaz1::kBezZmian, Stat::kPokazane,      Timer2::kWlaczony,  false},
    {"ResizeWhileStopped",            Bieg::kStoi,    Gaz1::kDowolny, Stat::kDowolne,         Zdarzenie::kZmianaRozmiaru,     Bieg::kStoi,    Gaz1::kBezZmian, Stat::kBezZmian,       Timer2::kBezZmian,  true},
    {"ResizeReopensStatistics",       Bieg::kBiegnie, Gaz1::kDowolny, Stat::kZamkniete,       Zdarzenie::kZmianaRozmiaru,     Bieg::kBiegnie, Gaz1::kBezZmian, Stat::kPokazane,       Timer2::kWlaczony,  true},
    {"ResizeRefreshesShown",          Bieg::kBiegnie, Gaz1::kDowolny, Stat::kPokazane,        Zdarzenie::kZmianaRozmiaru,     Bieg::kBiegnie, Gaz1::kBezZmian, Stat::kPokazane,       Timer2::kWlaczony,  true},
    {"ResizeKeepsMinimised",          Bieg::kBiegnie, Gaz1::kDowolny, Stat::kZminimalizowane, Zdarzenie::kZmianaRozmiaru,     Bieg::kBiegnie, Gaz1::kBezZmian, Stat::kZminimalizowane, Timer2::kWylaczony, true},
    {"ResizeShowsHidden",             Bieg::kBiegnie, Gaz1::kDowolny, Stat::kUkryte,          Zdarzenie::kZmianaRozmiaru,     Bieg::kBiegnie, Gaz1::kBezZmian, Stat::kPokazane,       Timer2::kWlaczony,  true},
    {"CloseBoxOfShown",               Bieg::kDowolny, Gaz1::kDowolny, Stat::kPokazane,        Zdarzenie::kZamkniecieStatystyk, Bieg::kBezZmian, Gaz1::kBezZmian, Stat::kZamkniete,    Timer2::kWylaczony, false},
    {"CloseBoxOfMinimised",           Bieg::kDowolny, Gaz1::kDowolny, Stat::kZminimalizowane, Zdarzenie::kZamkniecieStatystyk, Bieg::kBezZmian, Gaz1::kBezZmian, Stat::kZamkniete,    Timer2::kWylaczony, false},
    {"RestoreWhileRunning",           Bieg::kBiegnie, Gaz1::kDowolny, Stat::kZminimalizowane, Zdarzenie::kPrzywrocenieStatystyk, Bieg::kBezZmian, Gaz1::kBezZmian, Stat::kPokazane,   Timer2::kWlaczony,  false},
    {"RestoreWhileStopped",           Bieg::kStoi,    Gaz1::kDowolny, Stat::kZminimalizowane, Zdarzenie::kPrzywrocenieStatystyk, Bieg::kBezZmian, Gaz1::kBezZmian, Stat::kPokazane,   Timer2::kWylaczony, false},
};
// clang-format on

// One start state of a row: the run, the base gas and the statistics window.
struct Stan {
  // Holds concrete values only. "Any" and "unchanged" belong to the table rows and never get this
  // far, as StanyWiersza fills these from lists of real states.
  Bieg bieg;
  Gaz1 gaz;
  Stat stat;
};

class PrzejscieTest : public FrmAnimacjaTest, public ::testing::WithParamInterface<Przejscie> {
 protected:
  // Brings the program to the state through the commands a user gives. The statistics window,
  // where open, has had a tick of its own since, so Timer2 is on exactly when the run asks it.
  void Ustaw(const Stan& s) {
    // One program serves all the start states of a row, so what the previous state left behind is
    // undone here. Without this a window left minimised would stay minimised when the presentation
    // is chosen, and the steps below would start from the wrong state.
    statystyki.ZmianaStanuOkna(true);
    okno.Wybierz({Polecenie::mnuPrezentacja, 3});  // running, the statistics shown
    // The command is a toggle, and the caption remembers how the gas came to be shown. No use of
    // it leaves the state after a choice, one use hides the gas, and a second shows it again with
    // the other caption.
    if (s.gaz != Gaz1::kPoWyborze) okno.Wybierz({Polecenie::mnuUkrywanie});
    if (s.gaz == Gaz1::kPokazany) okno.Wybierz({Polecenie::mnuUkrywanie});
    // The presentation has just set the animation running, so one use of the toggle stops it.
    if (s.bieg == Bieg::kStoi) okno.Wybierz({Polecenie::mnuStartStop});
    switch (s.stat) {
      case Stat::kZamkniete:
        statystyki.Zamknij();
        break;
      case Stat::kZminimalizowane:
        statystyki.ZmianaStanuOkna(false);
        statystyki.UstawTimer2(false);  // what the main window does for a minimised window
        break;
      case Stat::kUkryte:
        okno.Wybierz({Polecenie::mnuStat});
        break;
      // The shown state needs no step, because choosing the presentation has already opened the
      // window or brought it back.
      default:
        break;
    }
    statystyki.TykniecieTimer2();
    okno.TykniecieTimer1();  // something on the picture
    // These checks confirm that the commands really led to the wanted state. A failed one returns
    // from this method only, so the caller has to ask HasFatalFailure before going on.
    ASSERT_EQ(Widoczny(), s.stat);
    ASSERT_EQ(Gaz(), s.gaz);
    ASSERT_EQ(okno.IsRunning(), s.bieg == Bieg::kBiegnie);
  }

  void Zdarz(Zdarzenie z) {
    switch (z) {
      case Zdarzenie::kStartStop:
        return okno.Wybierz({Polecenie::mnuStartStop});
      case Zdarzenie::kPrezentacja:
        // Ustaw loads presentation 3, so choosing 1 here is a real change of presentation and not
        // a reload.
        return okno.Wybierz({Polecenie::mnuPrezentacja, 1});
      case Zdarzenie::kRestart:
        return okno.Wybierz({Polecenie::mnuRestart});
      case Zdarzenie::kUkrywanie:
        return okno.Wybierz({Polecenie::mnuUkrywanie});
      case Zdarzenie::kStatystyki:
        return okno.Wybierz({Polecenie::mnuStat});
      case Zdarzenie::kZmianaRozmiaru:
        return okno.Form_Resize(450, 320, 1);
      case Zdarzenie::kZamkniecieStatystyk:
        return statystyki.Zamknij();
      case Zdarzenie::kPrzywrocenieStatystyk:
        return statystyki.ZmianaStanuOkna(true);
    }
  }

  // The order of the questions matters. A closed window is not visible either, so asking for
  // visibility first would report it as hidden. A window that is both minimised and hidden counts
  // as hidden.
  Stat Widoczny() const {
    if (!statystyki.CzyOtwarte()) return Stat::kZamkniete;
    if (!statystyki.CzyWidoczne()) return Stat::kUkryte;
    return statystyki.CzyStanNormalny() ? Stat::kPokazane : Stat::kZminimalizowane;
  }
  // The state is read from the menu caption, as a user would see it. The test then compares it
  // with the simulation's own flag, so the two sources check each other.
  Gaz1 Gaz() const {
    const std::string& p = okno.mnuUkrywanie().podpis;
    if (p == frmAnimacja::kUkryjPoWyborze) return Gaz1::kPoWyborze;
    if (p == frmAnimacja::kUkryj) return Gaz1::kPokazany;
    return Gaz1::kUkryty;
  }
};

// Builds every combination of run, gas and window state that the row allows.
// PresentationOpensStatistics fixes only the window, which gives 2 times 3 times 1, or 6 states;
// HideAfterChoice fixes only the gas, which gives 2 times 1 times 4, or 8.
std::vector<Stan> StanyWiersza(const Przejscie& p) {
  std::vector<Stan> stany;
  for (Bieg b : {Bieg::kStoi, Bieg::kBiegnie}) {
    if (p.bieg != Bieg::kDowolny && p.bieg != b) continue;
    for (Gaz1 g : {Gaz1::kPoWyborze, Gaz1::kPokazany, Gaz1::kUkryty}) {
      if (p.gaz != Gaz1::kDowolny && p.gaz != g) continue;
      for (Stat s : {Stat::kZamkniete, Stat::kPokazane, Stat::kZminimalizowane, Stat::kUkryte}) {
        if (p.stat == Stat::kDowolne || p.stat == s) stany.push_back({b, g, s});
      }
    }
  }
  return stany;
}

TEST_P(PrzejscieTest, MenuTimersAndWindowsFollowTheEvent) {
  const Przejscie& p = GetParam();
  for (const Stan& s : StanyWiersza(p)) {
    SCOPED_TRACE(::testing::Message()
                 << "from run " << static_cast<int>(s.bieg) << ", gas " << static_cast<int>(s.gaz)
                 << ", statistics " << static_cast<int>(s.stat));
    Ustaw(s);
    // A fatal failure in Ustaw does not end this test by itself. Going on from a wrong start state
    // would only produce misleading failures.
    if (HasFatalFailure()) return;
    // The timer, the picture and the positions are copied before the event, as they are what
    // "unchanged" is measured against.
    const bool timer2 = statystyki.CzyTimer2Wlaczony();
    const auto obraz = Obraz();
    const auto x = sim.PolozenieX;
    Zdarz(p.zdarzenie);

    const Bieg bieg = p.biegPotem == Bieg::kBezZmian ? s.bieg : p.biegPotem;
    ExpectBiegnie(bieg == Bieg::kBiegnie);
    EXPECT_EQ(Gaz(), p.gazPotem == Gaz1::kBezZmian ? s.gaz : p.gazPotem);
    // Three places tell whether the base gas is shown: the menu caption, the simulation and the
    // gas itself. They must agree after the event, whichever event it was.
    EXPECT_EQ(sim.Gaz1Widoczny(), Gaz() != Gaz1::kUkryty);
    EXPECT_EQ(sim.Gaz1.CzyWyswietl(), sim.Gaz1Widoczny());
    EXPECT_EQ(Widoczny(), p.statPotem == Stat::kBezZmian ? s.stat : p.statPotem);
    // The caption offers to hide exactly a window that is shown, minimised or not.
    const bool pokazane = Widoczny() == Stat::kPokazane || Widoczny() == Stat::kZminimalizowane;
    EXPECT_EQ(okno.mnuStat().podpis,
              pokazane ? frmAnimacja::kUkryjStatystyki : frmAnimacja::kPokazStatystyki);
    EXPECT_EQ(statystyki.CzyTimer2Wlaczony(),
              p.timer2Potem == Timer2::kBezZmian ? timer2 : p.timer2Potem == Timer2::kWlaczony);
    // There is nothing in between: an event either leaves a fully blank picture or does not touch
    // a single byte of it.
    if (p.czysci) {
      EXPECT_TRUE(PustyObraz());
    } else {
      EXPECT_EQ(Obraz(), obraz);
    }
    // Starting or stopping moves no particle. The first step waits for the next tick of the timer.
    if (p.zdarzenie == Zdarzenie::kStartStop) {
      EXPECT_EQ(sim.PolozenieX, x);
    }
    EXPECT_TRUE(Komunikaty().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Przejscia, PrzejscieTest, ::testing::ValuesIn(kPrzejscia),
                         testing::NazwaWiersza());

// After the window was minimised while shown, hiding it and showing it again must not start its
// refresh: it is still minimised.
TEST_F(FrmAnimacjaTest, StatisticsShownAgainWhileMinimisedStayOff) {
  okno.Wybierz({Polecenie::mnuStat});
  statystyki.ZmianaStanuOkna(false);
  statystyki.UstawTimer2(false);
  okno.Wybierz({Polecenie::mnuStat});
  okno.Wybierz({Polecenie::mnuStat});
  EXPECT_TRUE(statystyki.CzyWidoczne());
  // Showing a hidden window normally turns its refresh on, as the StatisticsShowHidden row
  // expects; being minimised takes precedence over that.
  EXPECT_FALSE(statystyki.CzyTimer2Wlaczony());
}

TEST_F(FrmAnimacjaTest, ChoosingAPresentationSetsItUpAndNamesTheWindow) {
  okno.Wybierz({Polecenie::mnuPrezentacja, 3});
  EXPECT_EQ(sim.BiezacaPrezentacja(), sim.Prezentacje.Item(3));
  EXPECT_EQ(okno.Tytul(), "Jeden gaz w stałej objętości z rozproszeniami");
  EXPECT_EQ(sim.IloscCzastek(), 128);
  // Restart sets up the presentation chosen last and does not go back to the one loaded at
  // start-up.
  okno.Wybierz({Polecenie::mnuRestart});
  EXPECT_EQ(sim.BiezacaPrezentacja(), sim.Prezentacje.Item(3));
}

// Stopping the timer does not recall a tick that is already on its way, so the window has to
// ignore such a tick itself. The same call moves particles and draws once the animation is
// running.
TEST_F(FrmAnimacjaTest, OnlyTheTimersTicksWhileItIsOnAreSteps) {
  const auto x = sim.PolozenieX;
  okno.TykniecieTimer1();  // a tick that arrives after the timer was switched off
  EXPECT_EQ(sim.PolozenieX, x);
  okno.Wybierz({Polecenie::mnuStartStop});
  okno.TykniecieTimer1();
  EXPECT_NE(sim.PolozenieX, x);
  EXPECT_GT(Piksele(kNiebieski), 0);
}

TEST_F(FrmAnimacjaTest, OnlyTheBaseGasChangesTheMenu) {
  okno.Wybierz({Polecenie::mnuPrezentacja, 1});
  // Hiding the second gas changes that gas only. The menu item and the simulation's flag belong to
  // the base gas and must keep their state.
  okno.UstawWidocznoscGazu(sim.Gaz2, false);
  EXPECT_FALSE(sim.Gaz2.CzyWyswietl());
  EXPECT_TRUE(sim.Gaz1Widoczny());
  EXPECT_EQ(okno.mnuUkrywanie().podpis, "&Ukryj");
}

TEST_F(FrmAnimacjaTest, ClosingTheMainWindowStopsItAndClosesTheStatisticsShownOrHidden) {
  for (bool ukryte : {false, true}) {
    // Choosing a presentation opens the statistics again, so the second pass starts from an open
    // window although the first one closed everything.
    okno.Wybierz({Polecenie::mnuPrezentacja, 3});
    if (ukryte) okno.Wybierz({Polecenie::mnuStat});
    ASSERT_TRUE(statystyki.CzyOtwarte());
    okno.Form_Unload();
    EXPECT_FALSE(statystyki.CzyOtwarte()) << ukryte;
    EXPECT_FALSE(statystyki.CzyWidoczne()) << ukryte;  // a hidden one is not brought back
    EXPECT_FALSE(okno.CzyWidoczne());
    EXPECT_FALSE(okno.IsRunning());
    EXPECT_FALSE(okno.Timer1Wlaczony());
    // The caption has to return to the offer to show, or reopening the main window would present a
    // menu that does not match the closed statistics.
    EXPECT_EQ(okno.mnuStat().podpis, "Pokaż S&tatystyki");
  }
}

TEST_F(FrmAnimacjaTest, AboutCommandOpensItsWindowAndLeavesTheAnimationRunning) {
  okno.Wybierz({Polecenie::mnuStartStop});
  okno.Wybierz({Polecenie::mnuOKinemol});
  EXPECT_TRUE(program.OknoOProgramie().CzyOtwarte());
  EXPECT_EQ(program.OknoOProgramie().Otwarcia(), 1u);
  okno.Wybierz({Polecenie::mnuOKinemol});  // open: only brought to the front
  EXPECT_EQ(program.OknoOProgramie().Otwarcia(), 1u);
  EXPECT_EQ(program.OknoOProgramie().Przywolania(), 1u);
  ExpectBiegnie(true);

  okno.UstawOknoOProgramie(nullptr);  // none: nothing happens
  okno.Wybierz({Polecenie::mnuOKinemol});
  EXPECT_EQ(program.OknoOProgramie().Przywolania(), 1u);
}

TEST_F(FrmAnimacjaTest, WithoutAStatisticsWindowTheCommandsSkipThatSide) {
  // A null pointer is an allowed value and means that there is no such window. The run state must
  // still work, and the program's own statistics window stays closed because the main window no
  // longer reaches it.
  okno.UstawOknoStatystyk(nullptr);
  okno.Wybierz({Polecenie::mnuStat});
  EXPECT_EQ(okno.mnuStat().podpis, "Pokaż S&tatystyki");
  okno.Wybierz({Polecenie::mnuPrezentacja, 1});
  ExpectBiegnie(true);
  okno.Form_Unload();
  EXPECT_FALSE(statystyki.CzyOtwarte());
}

TEST_F(FrmAnimacjaTest, TickThatCannotGoOnStopsTheAnimationWithAMessage) {
  okno.Wybierz({Polecenie::mnuStartStop});
  // The step fails with an overflow when this position is converted. The tick has to catch that,
  // stop the run and report it once, since otherwise each following tick would fail again.
  sim.PolozenieTloka = 1e30f;  // beyond a 16-bit position
  okno.TykniecieTimer1();
  ExpectBiegnie(false);
  const std::vector<std::string> k = Komunikaty();
  ASSERT_EQ(k.size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix.
  EXPECT_EQ(k[0].rfind("Symulacja została zatrzymana: przepełnienie (", 0), 0u)
      << k[0];  // the detail is Polish too
}

TEST_F(FrmAnimacjaTest, CommandThatCannotBeDoneSaysSoAndKeepsTheLoadedPresentation) {
  // The largest signed 16-bit value is 32767, so setting up this presentation must fail.
  sim.Prezentacje.Item(2)->setPromienG1(40000);  // no radius of 16 bits
  okno.Wybierz({Polecenie::mnuPrezentacja, 2});
  const std::vector<std::string> k = Komunikaty();
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0].rfind("Nie można wykonać polecenia: ", 0), 0u) << k[0];
  // Presentation five comes from the start-up. A failed choice must leave it loaded and stopped,
  // with no half-finished change to the second one.
  EXPECT_EQ(sim.BiezacaPrezentacja(), sim.Prezentacje.Item(5));
  ExpectBiegnie(false);
}

// ---------------------------------------------------------------------------------------------
// Drawing

TEST_F(FrmAnimacjaTest, FixedPistonBandAndTheCutLineOfSmallParticles) {
  okno.Wybierz({Polecenie::mnuPrezentacja, 3});  // fixed piston at 100, radius 1
  SwiatNaPiksele();
  // The other particles are moved far below the piston so that they cannot colour the pixels
  // examined. Index 0 belongs to no particle, which is why the numbering starts at 1.
  for (std::size_t i = 3; i < sim.PolozenieY.size(); ++i) sim.PolozenieY[i] = 900;
  // The cut line lies at 104 here and the comparison is strict: a particle at exactly 104 is left
  // out, while one at 104.5 is drawn and shows in row 104.
  sim.PolozenieX[1] = 300, sim.PolozenieY[1] = 104;
  sim.PolozenieX[2] = 600, sim.PolozenieY[2] = 104.5f;
  okno.WyswietlCzastki(sim.Gaz1);
  okno.WyswietlTlok();

  EXPECT_EQ(Piksel(300, 103), kTlo);
  EXPECT_EQ(Piksel(300, 104), kTlo);
  EXPECT_EQ(Piksel(600, 104), kCzarny);
  for (int y = 96; y <= 100; ++y) EXPECT_EQ(Piksel(500, y), kNiebieski) << y;
  EXPECT_NE(Piksel(500, 93), kNiebieski);
  EXPECT_NE(Piksel(500, 102), kNiebieski);
  // Points never touched were not drawn, and the ones above the cut line keep their old place.
  EXPECT_FLOAT_EQ(okno.Rysowanie().StarePolozenieY[1], 104);
}

// The piston is drawn after the particles: a particle right under it may not cut its band.
TEST_F(FrmAnimacjaTest, ThePistonEndsEveryTickWhole) {
  okno.Wybierz(
      {Polecenie::mnuPrezentacja, 1});  // fixed piston at 100; gas 2 drawn as circles of radius 5
  SwiatNaPiksele();
  // All particles are parked in one spot with zero speed, so the two ticks below leave them where
  // they are and only the ring placed by hand can disturb the band.
  for (std::size_t i = 1; i < sim.PolozenieY.size(); ++i) {
    sim.PolozenieX[i] = 500;
    sim.PolozenieY[i] = 900;
    sim.PredkoscX[i] = 0;
    sim.PredkoscY[i] = 0;
  }
  // A particle of gas 2 at rest just under the piston: its ring reaches into the band's rows.
  const auto i = static_cast<std::size_t>(sim.Gaz2.NumPocz());
  sim.PolozenieX[i] = 300;
  // With radius 5 the ring covers rows 98 to 108, which overlaps the band in rows 96 to 100. The
  // columns checked, 290 to 310, include the whole width of the ring, 295 to 305.
  sim.PolozenieY[i] = 103;
  okno.Timer1_Timer();
  // The second tick also erases the ring at its old place before drawing it anew, and that erasing
  // must not leave a hole in the band either.
  okno.Timer1_Timer();
  for (int y = 96; y <= 100; ++y) {
    for (int x = 290; x <= 310; ++x) ASSERT_EQ(Piksel(x, y), kNiebieski) << x << "," << y;
  }
}

// Drawing a gas again where nothing moved erases each image and draws it in the same place:
// the picture stays as it was, for points and for circles.
TEST_F(FrmAnimacjaTest, DrawingTheSameGasTwiceChangesNothing) {
  for (int k : {3, 6}) {  // points, circles
    okno.Wybierz({Polecenie::mnuPrezentacja, k});
    SwiatNaPiksele();
    okno.Timer1_Timer();
    const auto obraz = Obraz();
    okno.WyswietlCzastki(sim.Gaz1);
    // The particles may touch the band, so the piston is drawn last, as in a tick. Without this
    // call the comparison could fail on the band alone.
    okno.WyswietlTlok();
    EXPECT_EQ(Obraz(), obraz) << k;
  }
}

TEST_F(FrmAnimacjaTest, EverySetUpStartsTheDrawingAfresh) {
  const StanRysowania& r = okno.Rysowanie();
  // There are 128 particles and one unused element at index 0.
  EXPECT_EQ(r.StarePolozenieX.size(), 129u);
  EXPECT_EQ(r.NarysowanePolozenieTloka, 300.0f);
  okno.Timer1_Timer();  // the drawing notes where it drew
  okno.Wybierz({Polecenie::mnuPrezentacja, 4});
  // The reference shows the drawing state after the new set-up. Its arrays must match the new
  // number of particles, and the remembered positions must be zero again; positions kept from the
  // old presentation would make the next drawing erase in the wrong places.
  ASSERT_EQ(r.StarePolozenieX.size(), sim.PolozenieX.size());
  ASSERT_EQ(r.StarePolozenieY.size(), sim.PolozenieY.size());
  for (std::size_t i = 0; i < r.StarePolozenieX.size(); ++i) {
    ASSERT_EQ(r.StarePolozenieX[i], 0.0f) << i;
    ASSERT_EQ(r.StarePolozenieY[i], 0.0f) << i;
  }
  // The remembered piston row follows the new presentation too, from 300 to 100, so that no band
  // is erased where none was drawn.
  EXPECT_EQ(r.NarysowanePolozenieTloka, 100.0f);
}

TEST(FrmAnimacjaZycie, AWindowGoneNoLongerHearsTheSetUps) {
  KolejkaKomunikatow komunikaty;
  // The simulation is declared outside the inner block, so it outlives the window. The window must
  // withdraw from it when destroyed, or the set-up below would call into freed memory.
  Symulacja sim(komunikaty);
  { frmAnimacja okno(sim, komunikaty); }
  Main(sim);  // the set-up must not reach the window that is gone
  EXPECT_EQ(sim.IloscCzastek(), 128);
}

// A move of the piston from one position to another. The last field is the pixel row of the band's
// lower edge after the move, that is, the new position rounded to a whole number.
struct RuchTloka {
  float z, na;
  bool wymazuje;  // the band above the old piston
  int dolnaKrawedz;
};

void PrintTo(const RuchTloka& c, std::ostream* os) {
  *os << "piston from " << c.z << " to " << c.na;
}

class RuchTlokaTest : public FrmAnimacjaTest, public ::testing::WithParamInterface<RuchTloka> {};

TEST_P(RuchTlokaTest, OldBandIsErasedOnlyWhenTheRoundedPositionChanges) {
  const RuchTloka r = GetParam();
  SwiatNaPiksele();
  sim.PolozenieTloka = r.z;
  okno.WyswietlTlok();
  // Row 292 lies outside both the old and the new band in every case below; the highest row a band
  // reaches is 295. Only the erasing can therefore remove this red point, which makes it a probe
  // for it.
  okno.Powierzchnia().Punkt(500, 292, kCzerwony);  // something in the margin above the piston
  ASSERT_EQ(Piksel(500, 292), kCzerwony);

  sim.PolozenieTloka = r.na;
  okno.WyswietlTlok();
  EXPECT_EQ(Piksel(500, 292) != kCzerwony, r.wymazuje);
  // The rounded position is remembered, not the exact one, because the next erasing has to hit the
  // rows that were really drawn.
  EXPECT_FLOAT_EQ(okno.Rysowanie().NarysowanePolozenieTloka, static_cast<float>(r.dolnaKrawedz));
  EXPECT_EQ(Piksel(500, r.dolnaKrawedz), kNiebieski);
  EXPECT_EQ(Piksel(500, r.dolnaKrawedz - 4), kNiebieski);
  EXPECT_NE(Piksel(500, r.dolnaKrawedz + 1), kNiebieski);
  EXPECT_NE(Piksel(500, r.dolnaKrawedz - 6), kNiebieski);
}

INSTANTIATE_TEST_SUITE_P(Ruchy, RuchTlokaTest,
                         ::testing::Values(RuchTloka{300.4f, 300.6f, true, 301},
                                           RuchTloka{300.2f, 300.4f, false, 300},
                                           RuchTloka{300.4f, 300.5f, false, 300},  // half to even
                                           RuchTloka{301.2f, 301.5f, true, 302},
                                           RuchTloka{300.4f, 299.4f, true, 299}));

TEST_F(FrmAnimacjaTest, BrownianMotionDrawsBlackPointsAndRedCircles) {
  okno.Wybierz({Polecenie::mnuPrezentacja, 1});
  SwiatNaPiksele();
  okno.Timer1_Timer();

  // Particles at or above this line are hidden by the piston and not drawn, so they are left out
  // of the count.
  const auto l = static_cast<float>(std::lround(sim.PolozenieTloka + sim.GruboscTloka));
  int czarne = 0;
  for (int i = sim.Gaz1.NumPocz(); i <= sim.Gaz1.NumKonc(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (sim.PolozenieY[k] > l) czarne += Piksel(sim.PolozenieX[k], sim.PolozenieY[k]) == kCzarny;
  }
  EXPECT_EQ(czarne, 64);
  for (int i = sim.Gaz2.NumPocz(); i <= sim.Gaz2.NumKonc(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double x = sim.PolozenieX[k], y = sim.PolozenieY[k];
    bool czerwony = false;  // somewhere on the ring of radius 5
    // Centres lie between whole pixels, so the rounding can shift the ring by one. Looking at
    // distances 4 to 6 allows for that.
    for (int d = 4; d <= 6; ++d) czerwony = czerwony || Piksel(x + d, y) == kCzerwony;
    EXPECT_TRUE(czerwony) << i;
    // The centre must stay free of red, which tells an outline from a filled disc.
    EXPECT_NE(Piksel(x, y), kCzerwony) << i;
    EXPECT_FLOAT_EQ(okno.Rysowanie().StarePolozenieX[k], sim.PolozenieX[k]);
  }
  EXPECT_GT(Piksele(kNiebieski), 0);

  // The next tick erases each image where it was drawn: as many black pixels as before.
  const int przed = Piksele(kCzarny);
  okno.Timer1_Timer();
  // Points may overlap differently after the step, so a tenth either way is allowed; with 64 black
  // pixels before, the integer division gives a tolerance of 6. If the old images were not erased,
  // the count would come close to double.
  EXPECT_NEAR(Piksele(kCzarny), przed, przed / 10);
}

// The hide command clears the picture at once: the hidden gas is gone before the next tick.
TEST_F(FrmAnimacjaTest, HidingTheBaseGasRemovesItAtOnceAndTicksLeaveItOut) {
  okno.Wybierz({Polecenie::mnuPrezentacja, 1});
  SwiatNaPiksele();
  okno.Timer1_Timer();
  // Without black pixels to begin with, the zero after the command would prove nothing.
  ASSERT_GT(Piksele(kCzarny), 0);
  okno.Wybierz({Polecenie::mnuUkrywanie});
  EXPECT_EQ(Piksele(kCzarny), 0);
  okno.Timer1_Timer();
  EXPECT_EQ(Piksele(kCzarny), 0);
  EXPECT_GT(Piksele(kCzerwony), 0);
  EXPECT_GT(Piksele(kNiebieski), 0);
}

TEST_F(FrmAnimacjaTest, LargeBallsAreCirclesOfRadiusTwenty) {
  okno.Wybierz({Polecenie::mnuPrezentacja, 6});
  SwiatNaPiksele();
  okno.Timer1_Timer();
  // Most rings of gas 1 show at radius 20 right of their centre (a few may lie under others).
  int kola = 0;
  for (int i = sim.Gaz1.NumPocz(); i <= sim.Gaz1.NumKonc(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double x = sim.PolozenieX[k], y = sim.PolozenieY[k];
    bool czarny = false;
    for (int d = 19; d <= 21; ++d) czarny = czarny || Piksel(x + d, y) == kCzarny;
    kola += czarny;
  }
  // Doubling the count asks for more than half of the rings without the rounding of an integer
  // division.
  EXPECT_GT(2 * kola, sim.Gaz1.Ilosc());
  EXPECT_GT(Piksele(kCzerwony), 0);
}

TEST_F(FrmAnimacjaTest, GasRangeBeyondTheArraysDrawsOnlyExistingParticles) {
  SwiatNaPiksele();
  Gaz obcy(program.Komunikaty());
  // The range given here reaches far beyond the 129 elements that the position arrays have after
  // start-up, so the drawing has to limit it to the elements that exist.
  obcy.Ustaw(1, kCzerwony, 0, 30000, 1, true);
  // Placed well below the piston, the real particles pass the cut line, so the red pixels expected
  // below can appear.
  for (std::size_t i = 0; i < sim.PolozenieY.size(); ++i) sim.PolozenieY[i] = 900;
  okno.WyswietlCzastki(obcy);  // reads no element beyond the arrays (sanitizers watch)
  EXPECT_GT(Piksele(kCzerwony), 0);
}

// A tick asks for the parts it changed and no more: far less than the whole picture.
TEST_F(FrmAnimacjaTest, ATickChangesOnlyWhereTheGasAndThePistonAre) {
  okno.Wybierz({Polecenie::mnuPrezentacja, 3});
  okno.Form_Resize(800, 600, 1);
  // Fetching the changes also empties the list, so what is fetched after the tick comes from the
  // tick alone.
  okno.Powierzchnia().PobierzZmiany();  // the repaints of the set-up and the resize
  okno.TykniecieTimer1();
  int pokryte = 0;
  for (const ProstokatPikseli& z : okno.Powierzchnia().PobierzZmiany()) {
    // Overlapping rectangles are counted more than once, so the sum is never less than the area
    // covered. It must still stay under 240000, half of the 480000 pixels.
    pokryte += z.szerokosc * z.wysokosc;
  }
  EXPECT_GT(pokryte, 0);
  EXPECT_LT(pokryte, 800 * 600 / 2);
}

}  // namespace
}  // namespace kinemol

namespace kinemol {
namespace {

// The main window opens wholly on the screen's free area, as large as designed where that fits.
TEST(MiejsceOknaGlownego, OpensWhollyOnTheScreenAndNoLargerThanIt) {
  // The designed place ends at 443 across and 407 down. It fits the first screen unchanged, while
  // a screen 350 high moves it up to 350 minus 318, which is 32.
  constexpr ProstokatPikseli kProjekt{36, 89, 407, 318};
  const struct {
    const char* nazwa;
    ProstokatPikseli ekran, miejsce;
  } przypadki[] = {
      {"room enough", {0, 0, 1024, 768}, kProjekt},
      {"moved up", {0, 0, 800, 350}, {36, 32, 407, 318}},
      {"made smaller", {0, 0, 400, 300}, {0, 0, 400, 300}},
      {"never below the smallest", {0, 0, 150, 100}, {0, 0, 200, 167}},
      {"a screen not at the origin", {1024, 0, 1024, 768}, {1024, 89, 407, 318}},
  };
  // Size is settled before position. On the 150 by 100 screen the smallest size of 200 by 167
  // still applies, so the window starts at the screen's corner and reaches past its edge. On the
  // screen that begins at 1024, the designed x of 36 is raised to 1024.
  for (const auto& p : przypadki) {
    EXPECT_EQ(MiejsceOknaGlownego(kProjekt, 200, 167, p.ekran), p.miejsce) << p.nazwa;
  }
}

}  // namespace
}  // namespace kinemol
