#include "control/frm_animacja.h"

#include <algorithm>
#include <exception>

#include "common/rounding.h"
#include "control/kontrast.h"

namespace kinemol {

namespace {

PozycjaMenu Pozycja(const char* nazwa, const char* podpis, std::optional<Wybor> wybor) {
  PozycjaMenu p;
  p.nazwa = nazwa;
  p.podpis = podpis;
  p.wybor = wybor;
  return p;
}

PozycjaMenu Pozycja(const char* nazwa, const char* podpis, Polecenie polecenie) {
  return Pozycja(nazwa, podpis, Wybor{polecenie});
}

}  // namespace

frmAnimacja::frmAnimacja(Symulacja& sim, MessageSink& komunikaty,
                         PowierzchniaRysowania::FormatPikseli format)
    : sim_(sim), komunikaty_(komunikaty), powierzchnia_(format) {
  menu_ = {
      Pozycja("mnuStartStop", kStart, Polecenie::mnuStartStop),
      Pozycja("mnuPrezentacje", kPrezentacje, std::nullopt),
      Pozycja("mnuStat", kPokazStatystyki, Polecenie::mnuStat),
      Pozycja("mnuRestart", kRestart, Polecenie::mnuRestart),
      Pozycja("mnuUkrywanie", kUkryjPoWyborze, Polecenie::mnuUkrywanie),
      Pozycja("mnuOKinemol", kOKinemol, Polecenie::mnuOKinemol),
  };
  // Form_Load.
  sim_.UstawPrzyspieszenieTloka(kPrzyspieszenieTloka);
  sim_.ObserwujTytul([this](const std::string& tytul) { PoUstawieniu(tytul); });
}

frmAnimacja::~frmAnimacja() { sim_.ObserwujTytul(nullptr); }

void frmAnimacja::PoUstawieniu(const std::string& tytul) {
  ++ustawienia_;
  tytul_ = tytul;
  ZerujStarePolozenia();
  rysowanie_.NarysowanePolozenieTloka = sim_.PolozenieTloka;
}

void frmAnimacja::ZerujStarePolozenia() {
  rysowanie_.StarePolozenieX.assign(sim_.PolozenieX.size(), 0.0f);
  rysowanie_.StarePolozenieY.assign(sim_.PolozenieY.size(), 0.0f);
}

void frmAnimacja::DopasujRysowanie() {
  const std::size_t n = sim_.PolozenieX.size();
  if (rysowanie_.StarePolozenieX.size() != n || rysowanie_.StarePolozenieY.size() != n) {
    ZerujStarePolozenia();
  }
}

void frmAnimacja::UstawKolorOkna(std::int32_t kolor) {
  kolorOkna_ = kolor;
  UstawTlo();
}

void frmAnimacja::UstawTlo() {
  if (!kolorOkna_) return;
  std::vector<std::int32_t> rysowane{kKolorTloka};
  for (const auto& p : sim_.Prezentacje) {
    if (p->IloscCzasteczekG1() > 0) rysowane.push_back(p->KolorG1());
    if (p->IloscCzasteczekG2() > 0) rysowane.push_back(p->KolorG2());
  }
  powierzchnia_.UstawKolorTla(TloPudla(*kolorOkna_, rysowane));
}

void frmAnimacja::Utworz() {
  std::vector<PozycjaMenu>& wpisy = menu_[kPozPrezentacje].pozycje;
  wpisy.clear();
  for (int k = 1; k <= sim_.Prezentacje.Count(); ++k) {
    PozycjaMenu wpis = Pozycja("mnuPrezentacja", "", Wybor{Polecenie::mnuPrezentacja, k});
    wpis.nazwa += std::to_string(k);
    wpis.podpis = PodpisDoslowny(sim_.Prezentacje.Item(k)->NazwaDoMenu());
    wpisy.push_back(std::move(wpis));
  }
  UstawTlo();  // the presentations' colours are known now
}

void frmAnimacja::Pokaz() { widoczne_ = true; }

// ---------------------------------------------------------------------------------------------
// What the front-end reports

void frmAnimacja::Wybierz(const Wybor& wybor) {
  switch (wybor.polecenie) {
    case Polecenie::mnuStartStop:
      return mnuStartStop_Click();
    case Polecenie::mnuPrezentacja: {
      const std::size_t wpisy = mnuPrezentacje().pozycje.size();
      const int k = wybor.prezentacja;
      if (k >= 1 && static_cast<std::size_t>(k) <= wpisy && mnuPrezentacja(k).widoczna) {
        mnuPrezentacja_Click(k);
      }
      return;
    }
    case Polecenie::mnuStat:
      return mnuStat_Click();
    case Polecenie::mnuRestart:
      return mnuRestart_Click();
    case Polecenie::mnuUkrywanie:
      return mnuUkrywanie_Click();
    case Polecenie::mnuOKinemol:
      return mnuOKinemol_Click();
  }
}

void frmAnimacja::TykniecieTimer1() {
  if (biegnie_) Timer1_Timer();
}

void frmAnimacja::Form_Resize(int szerokosc, int wysokosc, double pikseleUrzadzenia) {
  // The smallest outer size is the front-end's to keep (it knows the window's frame). Then the
  // repaint, the world (0, 0)-(1000, 1000) over the client area with the 2-pixel line width,
  // and the run state.
  powierzchnia_.UstawRozmiar(szerokosc, wysokosc, pikseleUrzadzenia);
  Odmaluj();
  OdswiezStanAnimacji();
}

void frmAnimacja::UlozonoObszar(int szerokosc, int wysokosc, double pikseleUrzadzenia) {
  powierzchnia_.UstawRozmiar(szerokosc, wysokosc, pikseleUrzadzenia);
  Odmaluj();
}

void frmAnimacja::Form_Unload() {
  UstawBieg(false);
  widoczne_ = false;
  if (oknoStatystyk_ != nullptr && oknoStatystyk_->CzyOtwarte()) oknoStatystyk_->Zamknij();
}

// ---------------------------------------------------------------------------------------------
// Run control

void frmAnimacja::UstawBieg(bool biegnie) {
  biegnie_ = biegnie;
  UstawPodpis(kPozStartStop, biegnie ? kStop : kStart);
}

void frmAnimacja::PrzelaczStartStop() {
  UstawBieg(!biegnie_);
  // On stopping, the statistics window's timer stops by itself on its next tick.
  if (biegnie_) WznowStatystyki();
}

// On starting, the statistics refresh resumes in a window that is shown and in its normal state;
// starting never opens a window that is not open.
void frmAnimacja::WznowStatystyki() {
  OknoStatystyk* s = oknoStatystyk_;
  if (s == nullptr || !s->CzyOtwarte() || !s->CzyWidoczne()) return;
  if (s->CzyStanNormalny() && !s->CzyTimer2Wlaczony()) s->UstawTimer2(true);
}

void frmAnimacja::OdswiezStanAnimacji() {
  OknoStatystyk* s = oknoStatystyk_;
  if (biegnie_ && s != nullptr) {
    // A window that is open but hidden is shown as well, so that the caption and the refresh
    // follow what the user sees.
    if (!s->CzyOtwarte() || !s->CzyWidoczne()) s->Pokaz();
    // The window is shown now, minimised or not, and the caption says so: "Pokaż" over a
    // minimised window would make the statistics command show a window that is shown already
    // instead of hiding it. Only a window in its normal state is refreshed.
    UstawPodpis(kPozStat, kUkryjStatystyki);
    s->UstawTimer2(s->CzyStanNormalny());
    if (s->CzyStanNormalny()) s->Odmaluj();
  }

  Odmaluj();
}

void frmAnimacja::UstawWidocznoscGazu(Gaz& gaz, bool widoczny) {
  sim_.UstawWidocznoscGazu(gaz, widoczny);
  if (gaz.NumPocz() != 1) return;  // only the base gas has a menu item
  UstawPodpis(kPozUkrywanie, widoczny ? kUkryjPoWyborze : kWyswietl);
}

void frmAnimacja::ZamknietoStatystyki() {
  // The window is going away: only the caption follows. Running the whole statistics command
  // here would show a window that is being closed while hidden (for instance by the main
  // window's own closing) and keep the program alive.
  UstawPodpis(kPozStat, kPokazStatystyki);
}

// ---------------------------------------------------------------------------------------------
// Menu commands

void frmAnimacja::mnuStartStop_Click() {
  Wykonaj([this] { PrzelaczStartStop(); });
}

void frmAnimacja::mnuPrezentacja_Click(int k) {
  Wykonaj([this, k] {
    // The set-up checks the record before it changes anything; on an error the loaded
    // presentation stays the one that is running.
    sim_.ZaladujPrezentacje(sim_.Prezentacje.Item(k));
    UstawPodpis(kPozUkrywanie, kUkryjPoWyborze);
    UstawBieg(true);
    OdswiezStanAnimacji();
    Odmaluj();
  });
}

void frmAnimacja::mnuStat_Click() {
  Wykonaj([this] {
    OknoStatystyk* s = oknoStatystyk_;
    if (s == nullptr) return;
    if (CzytaPodpis(kPozStat, kUkryjStatystyki)) {
      UstawPodpis(kPozStat, kPokazStatystyki);
      s->Ukryj();
    } else {
      UstawPodpis(kPozStat, kUkryjStatystyki);
      s->Pokaz();
    }
    if (!s->CzyTimer2Wlaczony() && s->CzyStanNormalny()) s->UstawTimer2(true);
  });
}

void frmAnimacja::mnuRestart_Click() {
  Wykonaj([this] {
    if (!sim_.BiezacaPrezentacja()) return;
    const bool bylWidoczny = sim_.Gaz1Widoczny();
    sim_.UstawPrezentacje(*sim_.BiezacaPrezentacja());
    UstawWidocznoscGazu(sim_.Gaz1, bylWidoczny);
    UstawPodpis(kPozUkrywanie, bylWidoczny ? kUkryj : kWyswietl);
    Odmaluj();
    UstawBieg(true);
    WznowStatystyki();  // a shown statistics window refreshes whenever the animation runs
  });
}

void frmAnimacja::mnuUkrywanie_Click() {
  Wykonaj([this] {
    const bool pokaz = CzytaPodpis(kPozUkrywanie, kWyswietl);
    UstawWidocznoscGazu(sim_.Gaz1, pokaz);
    Odmaluj();
    UstawPodpis(kPozUkrywanie, pokaz ? kUkryj : kWyswietl);
  });
}

void frmAnimacja::mnuOKinemol_Click() {
  Wykonaj([this] {
    if (oknoOProgramie_ != nullptr) oknoOProgramie_->Pokaz();
  });
}

// ---------------------------------------------------------------------------------------------
// Animation and drawing

void frmAnimacja::Timer1_Timer() {
  try {
    sim_.KrokSymulacji();
    if (sim_.Gaz1Widoczny()) WyswietlCzastki(sim_.Gaz1);
    if (sim_.LiczbaGazow > 1 && sim_.Gaz2Widoczny()) WyswietlCzastki(sim_.Gaz2);
    WyswietlTlok();
  } catch (const std::exception& e) {
    // A step that cannot go on (a value beyond its range) stops the animation where it is.
    Zatrzymaj();
    komunikaty_.show({Kod::kSymulacjaZatrzymana, {TekstBledu(e)}});
  }
}

void frmAnimacja::WyswietlCzastki(const Gaz& vGaz) {
  const std::int32_t c = vGaz.Kolor();
  const std::int32_t tlo = powierzchnia_.KolorTla();
  const std::int16_t rr = roundToInt16(vGaz.R());
  // The cut line lies 4 units below the piston's lower edge.
  const auto l = static_cast<float>(
      roundToInt32(static_cast<double>(sim_.GruboscTloka) + sim_.PolozenieTloka));

  // Only particle numbers that exist in the arrays are drawn (the one-gas placeholder 0..0 has
  // none).
  const auto [pierwsza, ostatnia] = sim_.ZakresCzastek(vGaz);

  auto& x = sim_.PolozenieX;
  auto& y = sim_.PolozenieY;
  DopasujRysowanie();
  auto& sx = rysowanie_.StarePolozenieX;
  auto& sy = rysowanie_.StarePolozenieY;
  for (std::int32_t i = pierwsza; i <= ostatnia; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (rr == 1) {
      if (sy[k] > l) powierzchnia_.Punkt(sx[k], sy[k], tlo);
      if (y[k] > l) powierzchnia_.Punkt(x[k], y[k], c);
    } else {
      powierzchnia_.Okrag(sx[k], sy[k], rr, tlo);
      powierzchnia_.Okrag(x[k], y[k], rr, c);
    }
    sx[k] = x[k];
    sy[k] = y[k];
  }
}

void frmAnimacja::WyswietlTlok() {
  const std::int16_t p = roundToInt16(sim_.PolozenieTloka);
  if (p != rysowanie_.NarysowanePolozenieTloka) {
    const double n = rysowanie_.NarysowanePolozenieTloka;
    powierzchnia_.Prostokat(0, n - sim_.GruboscTloka - sim_.MarginesKroku, kBokPudla, n,
                            powierzchnia_.KolorTla());
    rysowanie_.NarysowanePolozenieTloka = p;
  }
  powierzchnia_.Prostokat(0, p, kBokPudla, static_cast<double>(p) - sim_.GruboscTloka, kKolorTloka);
}

void frmAnimacja::Odmaluj() { powierzchnia_.Wyczysc(); }

// ---------------------------------------------------------------------------------------------

void frmAnimacja::Zatrzymaj() {
  if (biegnie_) PrzelaczStartStop();
}

template <class Polecenie>
void frmAnimacja::Wykonaj(Polecenie polecenie) {
  try {
    polecenie();
  } catch (const std::exception& e) {
    komunikaty_.show({Kod::kNieMoznaWykonacPolecenia, {TekstBledu(e)}});
  }
}

ProstokatPikseli MiejsceOknaGlownego(const ProstokatPikseli& projekt, int najmniejszaSzerokosc,
                                     int najmniejszaWysokosc, const ProstokatPikseli& ekran) {
  const int szerokosc =
      std::max(std::min(projekt.szerokosc, ekran.szerokosc), najmniejszaSzerokosc);
  const int wysokosc = std::max(std::min(projekt.wysokosc, ekran.wysokosc), najmniejszaWysokosc);
  const PunktPikseli p = NaEkranie({projekt.x, projekt.y}, szerokosc, wysokosc, ekran);
  return {p.x, p.y, szerokosc, wysokosc};
}

void Main(Symulacja& s, frmAnimacja& okno) {
  UstawStartowe(s);
  okno.Utworz();
  ZaladujPrezentacjeStartowa(s);
  okno.Pokaz();
}

}  // namespace kinemol
