/*
 * Runs each reported event on the simulation and its windows, then compares their state with the
 * record of what was last shown (pokazane_) and hands the view only the differences. Events wait
 * in one queue that a single loop drains, so one event's change set is handed over before the next
 * event runs. Messages raised on the way stay in their own queue until that loop has ended. The
 * change set is a member that every pass refills, so each part has to reset what the previous pass
 * left in it.
 */
#include "control/program.h"

#include <utility>

namespace kinemol {

namespace {

// Joins several lambdas into one object with all their call operators, from which std::visit picks
// by the type of the event. An event type that no lambda accepts fails to compile.
template <class... Wersje>
struct Przeciazone : Wersje... {
  using Wersje::operator()...;
};
// Clang before 17 deduces no aggregate's template arguments by itself (emscripten's is 14).
template <class... Wersje>
Przeciazone(Wersje...) -> Przeciazone<Wersje...>;

// Whether two menus have the same items and entries, by name, in the same order.
bool TeSamePozycje(const std::vector<PozycjaMenu>& a, const std::vector<PozycjaMenu>& b) {
  // Equal sizes are settled first, as the loop indexes b by a's positions.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].nazwa != b[i].nazwa || !TeSamePozycje(a[i].pozycje, b[i].pozycje)) return false;
  }
  return true;
}

// An item as the change set gives it: without its entries, which come on their own.
PozycjaMenu BezWpisow(const PozycjaMenu& p) {
  PozycjaMenu pozycja = p;
  pozycja.pozycje.clear();
  return pozycja;
}

// Names and entries are left out: TeSamePozycje has matched the names by then, and
// ZmienionePozycje descends into the entries itself.
bool WygladInny(const PozycjaMenu& a, const PozycjaMenu& b) {
  return a.podpis != b.podpis || a.wlaczona != b.wlaczona || a.widoczna != b.widoczna;
}

// The items and entries of teraz that look other than in pokazane (both with the same items).
void ZmienionePozycje(const std::vector<PozycjaMenu>& teraz,
                      const std::vector<PozycjaMenu>& pokazane, std::vector<PozycjaMenu>& zmiany) {
  // The result is one flat list, a changed item ahead of its changed entries. An entry that
  // changed under an unchanged item is listed alone.
  for (std::size_t i = 0; i < teraz.size(); ++i) {
    if (WygladInny(teraz[i], pokazane[i])) zmiany.push_back(BezWpisow(teraz[i]));
    ZmienionePozycje(teraz[i].pozycje, pokazane[i].pozycje, zmiany);
  }
}

// Sets zmiana to teraz where that differs from pokazane (or always, when wszystko), and records
// it as shown.
template <class T>
void Porownaj(std::optional<T>& zmiana, const T& teraz, T& pokazane, bool wszystko) {
  // The optional still holds the previous pass's value, which would otherwise be sent again.
  zmiana.reset();
  if (wszystko || !(teraz == pokazane)) {
    zmiana = teraz;
    pokazane = teraz;
  }
}

}  // namespace

// The caller gets the texts and the member is left empty, so a message raised while the caller
// walks through them goes to the new queue and not into the list being walked.
std::vector<std::string> KolejkaKomunikatow::Pobierz() { return std::exchange(teksty_, {}); }

Program::Program(Rejestr& rejestr, PlikiSystemu& pliki, Uruchamiacz& uruchamiacz,
                 std::span<const std::string_view> programyZastepcze,
                 PowierzchniaRysowania::FormatPikseli format)
    : sim_(komunikaty_),
      glowne_(sim_, komunikaty_, format),
      statystyki_(sim_, glowne_),
      oProgramie_(UslugiSystemu{rejestr, pliki, uruchamiacz, komunikaty_, programyZastepcze}) {
  // The main window is built before the other two, which exist only now, so it gets their
  // addresses here.
  glowne_.UstawOknoStatystyk(&statystyki_);
  glowne_.UstawOknoOProgramie(&oProgramie_);
}

// Shows nothing by itself; the next pass of Zmiany sends the full state. The view is not owned,
// and null detaches it.
void Program::UstawWidok(WidokProgramu* widok) {
  widok_ = widok;
  wszystko_ = true;
}

void Program::Zglos(const Zdarzenie& zdarzenie) {
  // When the loop is already running, queueing is enough: it goes on until the queue is empty.
  oczekujace_.push_back(zdarzenie);
  if (!wPetli_) Petla(false);
}

void Program::PokazStan() {
  if (!wPetli_) Petla(true);
}

void Program::Petla(bool bezZdarzenia) {
  wPetli_ = true;
  try {
    if (bezZdarzenia && widok_ != nullptr) widok_->Pokaz(Zmiany());
    while (!oczekujace_.empty()) {
      // A copy, since pop_front destroys the element.
      const Zdarzenie z = oczekujace_.front();
      oczekujace_.pop_front();
      Wykonaj(z);
      // Worked out even with no view, so the record keeps up with the state.
      const ZmianyOkien& zmiany = Zmiany();
      if (widok_ != nullptr) widok_->Pokaz(zmiany);
    }
  } catch (...) {
    // The waiting events are dropped and the flag is lowered; left raised, it would make every
    // later Zglos only queue its event.
    oczekujace_.clear();
    wPetli_ = false;
    throw;
  }
  // Lowered before the messages, so that an event reported from an open message box runs at once
  // in a loop of its own.
  wPetli_ = false;
  PokazKomunikaty();
}

void Program::Wykonaj(const Zdarzenie& zdarzenie) {
  using namespace zdarzenia;
  frmAnimacja& g = glowne_;
  frmWykres& s = statystyki_;
  frmAbout& o = oProgramie_;
  std::visit(Przeciazone{
                 [&](const Uruchomienie&) { Main(sim_, g); },
                 [&](const Wybrano& e) { g.Wybierz(e.wybor); },
                 [&](const TykniecieTimer1&) { g.TykniecieTimer1(); },
                 [&](const UlozenieObszaru& e) {
                   g.UlozonoObszar(e.szerokosc, e.wysokosc, e.pikseleUrzadzenia);
                 },
                 [&](const ZmianaRozmiaru& e) {
                   g.Form_Resize(e.szerokosc, e.wysokosc, e.pikseleUrzadzenia);
                 },
                 [&](const ZamkniecieGlownego&) { g.Form_Unload(); },
                 [&](const ZmianaKoloruOkna& e) {
                   g.UstawKolorOkna(e.kolor);
                   g.Odmaluj();
                 },
                 [&](const TykniecieTimer2&) { s.TykniecieTimer2(); },
                 [&](const WybranoWiersz& e) { s.List1_Click(e.wiersz); },
                 [&](const PodwojneKlikniecie&) { s.Form_DblClick(); },
                 [&](const ZmianaStanuStatystyk& e) { s.ZmianaStanuOkna(e.normalny); },
                 [&](const WidocznoscTeorii& e) { s.UstawWidocznoscTeorii(e.widoczna); },
                 [&](const ZamkniecieStatystyk&) { s.Zamknij(); },
                 [&](const KlikniecieOK&) { o.cmdOK_Click(); },
                 [&](const KlikniecieSysInfo&) { o.cmdSysInfo_Click(); },
                 [&](const ZamkniecieOProgramie&) { o.Zamknij(); },
             },
             zdarzenie);
}

const ZmianyOkien& Program::Zmiany() {
  ZmianaOgloszenia(zmiany_.ogloszenie);
  ZmianyGlownego(zmiany_.glowne);
  ZmianyStatystyk(zmiany_.statystyki);
  ZmianyOProgramie(zmiany_.oProgramie);
  // Cleared last, because all four parts read it.
  wszystko_ = false;
  return zmiany_;
}

void Program::ZmianyGlownego(ZmianyOknaGlownego& z) {
  const frmAnimacja& g = glowne_;
  Pokazane& p = pokazane_;
  Porownaj(z.tytul, g.Tytul(), p.tytul, wszystko_);
  z.menu.reset();
  z.pozycje.clear();
  if (wszystko_ || !TeSamePozycje(g.Menu(), p.menu)) {
    z.menu = g.Menu();
  } else {
    ZmienionePozycje(g.Menu(), p.menu, z.pozycje);
  }
  // The menu is copied only when something in it differs, not on every tick.
  if (z.menu || !z.pozycje.empty()) p.menu = g.Menu();
  Porownaj(z.timer1, g.Timer1Wlaczony(), p.timer1, wszystko_);
  // The program never hides the main window: it is gone once the user closes it.
  z.pokaz = g.CzyWidoczne() && !p.glowneWidoczne;
  p.glowneWidoczne = g.CzyWidoczne();
  Porownaj(z.opis, OpisRysunkuSymulacji(sim_, g.IsRunning()), p.opis, wszystko_);
  // Fetching also restarts the picture's record, so it is done once per change set; the list is
  // copied because it lasts only until the next fetch.
  const std::vector<ProstokatPikseli>& obraz = glowne_.Powierzchnia().PobierzZmiany();
  z.obraz.assign(obraz.begin(), obraz.end());
}

void Program::ZmianyStatystyk(ZmianyOknaStatystyk& z) {
  const frmWykres& s = statystyki_;
  Pokazane& p = pokazane_;
  // Comparing counts notices a reload even if the window looks the same before and after.
  z.zaladowano = s.Zaladowania() != p.zaladowania;
  p.zaladowania = s.Zaladowania();
  Porownaj(z.widoczne, s.CzyWidoczne(), p.statystykiWidoczne, wszystko_);
  Porownaj(z.timer2, s.CzyTimer2Wlaczony(), p.timer2, wszystko_);
  // The content and the list change only with the window's revision.
  const bool nowa = wszystko_ || s.Wersja() != p.wersjaStatystyk;
  p.wersjaStatystyk = s.Wersja();
  // Emptied even when the revision is unchanged: at revision 7, shown as 7, all four stay empty
  // and nothing is compared.
  z.tresc.reset();
  z.lista.reset();
  z.wybrany.reset();
  z.teoria.reset();
  if (nowa) {
    Porownaj(z.tresc, s.Tresc(), p.tresc, wszystko_);
    Porownaj(z.lista, s.List1(), p.lista, wszystko_);
    Porownaj(z.wybrany, s.List1Wybrany(), p.wybrany, wszystko_);
    Porownaj(z.teoria, s.CzyTeoriaWidoczna(), p.teoria, wszystko_);
  }
  z.odmaluj = s.Odmalowania() != p.odmalowania;
  p.odmalowania = s.Odmalowania();
}

void Program::ZmianyOProgramie(ZmianyOknaOProgramie& z) {
  const frmAbout& o = oProgramie_;
  Pokazane& p = pokazane_;
  z.otworz.reset();
  z.przywolaj = false;
  z.zamknij = false;
  if (o.Otwarcia() != p.otwarcia) {
    z.otworz = o.Teksty();
    p.otwarcia = o.Otwarcia();
    // An opening takes the summons along: if both counts go from 0 to 1 in one event, only otworz
    // is set and przywolaj stays false.
    p.przywolania = o.Przywolania();
    p.oProgramieOtwarte = true;
  }
  if (o.Przywolania() != p.przywolania) {
    z.przywolaj = true;
    p.przywolania = o.Przywolania();
  }
  // Also holds for a window opened and closed within one event, which then gets both otworz and
  // zamknij.
  if (!o.CzyOtwarte() && p.oProgramieOtwarte) {
    z.zamknij = true;
    p.oProgramieOtwarte = false;
  }
}

void Program::ZmianaOgloszenia(std::string& ogloszenie) {
  Pokazane& p = pokazane_;
  const frmAnimacja& g = glowne_;
  const bool ustawiono = g.Ustawienia() != p.ustawienia;
  const bool zmianaBiegu = g.IsRunning() != p.biegnie;
  // Recorded even when the whole state is sent, so that start-up is not announced with the next
  // event.
  p.ustawienia = g.Ustawienia();
  p.biegnie = g.IsRunning();
  // Start-up is no command: the window itself tells what it shows.
  ogloszenie = wszystko_ ? std::string()
                         : Ogloszenie(sim_.BiezacaPrezentacja() ? g.Tytul() : std::string(),
                                      ustawiono, zmianaBiegu, g.IsRunning());
  const std::vector<std::string>& komunikaty = komunikaty_.Oczekujace();
  // With 3 messages waiting and 2 already announced, only the one at index 2 is added, and the
  // count becomes 3.
  for (std::size_t i = p.ogloszoneKomunikaty; i < komunikaty.size(); ++i) {
    if (!ogloszenie.empty()) ogloszenie += " ";
    ogloszenie += komunikaty[i];
  }
  p.ogloszoneKomunikaty = komunikaty.size();
}

// Without a view the messages stay queued. A call made from inside an open box returns at once and
// leaves its messages to the outer loop.
void Program::PokazKomunikaty() {
  // A message box may wait for the user; the events run meanwhile add their messages to those
  // this loop still shows.
  if (widok_ == nullptr || wKomunikatach_) return;
  wKomunikatach_ = true;
  try {
    while (!komunikaty_.CzyPusta()) {
      // The count refers to positions in the queue about to be emptied; a leftover 2 would leave
      // the next two messages unannounced.
      pokazane_.ogloszoneKomunikaty = 0;
      for (const std::string& tekst : komunikaty_.Pobierz()) widok_->PokazKomunikat(tekst);
    }
  } catch (...) {
    wKomunikatach_ = false;
    throw;
  }
  wKomunikatach_ = false;
}

}  // namespace kinemol
