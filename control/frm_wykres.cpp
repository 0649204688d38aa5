#include "control/frm_wykres.h"

#include <exception>

#include "common/rounding.h"
#include "control/teksty_wielkosci.h"
#include "control/uklad_okien.h"
#include "statistics/formatowanie.h"
#include "statistics/rozklad_teoretyczny.h"
#include "statistics/wielkosci.h"

namespace kinemol {

namespace {

// Gap between the main window and the statistics window placed beside it, in pixels.
constexpr int kOdstep = 8;

}  // namespace

frmWykres::frmWykres(Symulacja& s, StanAnimacji& glowne)
    : s_(s), glowne_(glowne), statystyka_(s.Czastki()) {
  StanPoczatkowy();
}

void frmWykres::StanPoczatkowy() {
  TrescOknaStatystyk t;
  t.tytul = Tekst(IdTekstu::kTytulWykresu);
  t.lblNaWykresie = {Tekst(IdTekstu::kLblMinIndeks), Tekst(IdTekstu::kLblSrIndeks),
                     Tekst(IdTekstu::kLblMaksIndeks)};
  t.lblLiczbaCzastek = Tekst(IdTekstu::kLblLiczbaCzastek);
  t.lblSrednia = Tekst(IdTekstu::kLblSrednia);
  t.lblMaksimum = Tekst(IdTekstu::kLblMaksimum);
  t.lblOdchylenieStand = Tekst(IdTekstu::kLblOdchylenieStand);
  t.lblMinimum = Tekst(IdTekstu::kLblMinimum);
  t.lblSzerokoscPrzedzialu = Tekst(IdTekstu::kLblSzerokoscPrzedzialu);
  t.lblSumaKwadratow = Tekst(IdTekstu::kLblSumaKwadratow);
  t.text1 = Tekst(IdTekstu::kText1);
  tresc_ = std::move(t);
  // Emptying the list is no choice of the user's: the quantity last chosen stays.
  list1_.clear();
  list1Wybrany_ = -1;
  Zmieniono();
}

void frmWykres::Aktualizacja(const Gaz& vGaz, const std::string& vWielkosc) {
  // The window shows itself here; a window that is shown is a loaded one, whose close box
  // unloads it and tells the main window.
  if (!zaladowane_) Zaladuj();
  statystyka_.Ustaw(vGaz, vWielkosc);
  const TabelaHistogramu h = statystyka_.getHistogram(vWielkosc);
  const Statystyka& st = statystyka_;

  // Every text first, so that a figure that cannot be written leaves the window as it was.
  auto liczba = [this](double x, std::int32_t cyfry) {
    return TekstLiczby(ObetnijDoCyfrZnaczacych(x, cyfry), separator_);
  };
  TrescOknaStatystyk t;
  const std::string wybrany = WybranaWielkosc();
  t.tytul = Tekst(IdTekstu::kTytulHistogramu, {wybrany});
  t.lblSrednia = Tekst(IdTekstu::kSrednia, {liczba(st.Srednia(), 3)});
  t.lblMaksimum = Tekst(IdTekstu::kMaksimum, {liczba(st.Maksimum(), 3)});
  t.lblSzerokoscPrzedzialu =
      Tekst(IdTekstu::kSzerokoscPrzedzialu, {liczba(st.SzerPrzedzialu(), 3)});
  t.lblSumaKwadratow = Tekst(IdTekstu::kSredniaKwadratow, {liczba(st.SredniaKwadratow(), 3)});
  t.lblMinimum = Tekst(IdTekstu::kMinimum, {liczba(st.Minimum(), 3)});
  t.lblLiczbaCzastek = Tekst(IdTekstu::kLiczbaCzastek, {std::to_string(st.LiczbaCzastek())});
  t.lblOdchylenieStand = Tekst(IdTekstu::kOdchylenieStand, {liczba(st.OdchylenieStand(), 2)});
  const double od = st.MinimumDostepne();
  const double doKonca = st.NajdalszyPrzedzialNaWykresie();
  t.lblNaWykresie = {std::to_string(roundToInt32(od)),
                     std::to_string(roundToInt32((od + doKonca) / 2)),
                     std::to_string(roundToInt32(doKonca))};
  t.text1 = HistogramJakoTekst(h);
  t.wykres.slupki = WysokosciSlupkow(h);
  Teoria(vGaz, vWielkosc, h, t.wykres);
  t.wykres.os = OsLicznosci(t.wykres.slupki, t.wykres.teoria, teoriaWidoczna_);
  t.wykres.opis = OpisWykresu(wybrany, t.wykres);

  tresc_ = std::move(t);
  widoczne_ = true;
  Zmieniono();
}

void frmWykres::Teoria(const Gaz& vGaz, const std::string& vWielkosc, const TabelaHistogramu& h,
                       TrescWykresu& wykres) const {
  // The theory is an addition to the window's content: a gas for which it cannot be computed
  // (a value far beyond any a step makes) still gets its histogram and figures.
  try {
    wykres.teoria =
        RozkladTeoretyczny(s_.Czastki(), s_.PolozenieTloka, vGaz, statystyka_, vWielkosc);
    wykres.opisTeorii = wykres.teoria.empty()
                            ? std::string()
                            : OpisZgodnosci(NazwaRozkladu(vWielkosc),
                                            RoznicaDystrybuant(h, wykres.teoria), separator_);
  } catch (const std::exception& e) {
    wykres.teoria.clear();
    wykres.opisTeorii = OpisBleduTeorii(vWielkosc, TekstBledu(e));
  }
}

void frmWykres::Odswiez() {
  try {
    Aktualizacja(s_.Gaz1, s_.WielkoscNaHistogramie());
  } catch (const std::exception&) {
    // A statistic that cannot be computed or written (a figure beyond the integer range, a gas
    // outside the particle arrays): the window keeps its last refresh, the next tick tries again.
  }
}

void frmWykres::ZmianaStanuAnimacji() { UstawTimer2(glowne_.IsRunning()); }

// List1's rows are the quantities of the statistics' table that are in the list, in its order.
std::string frmWykres::PobierzZListyWielkoscNaHistogramie() const {
  const OpisWielkosci* w = WielkoscWWierszu(list1Wybrany_);
  return w != nullptr ? std::string(w->symbol) : std::string();
}

void frmWykres::Zaladuj() {
  zaladowane_ = true;
  ++zaladowania_;
  UstawTimer2(true);
  Odswiez();  // before the list is filled: the caption names no quantity yet
  widoczne_ = true;
  for (const OpisWielkosci& w : WielkosciNaLiscie()) list1_.emplace_back(Teksty(w.klucz).naLiscie);
  List1_Click(0);
}

void frmWykres::Zamknij() {
  if (!zaladowane_) return;
  UstawTimer2(false);
  zaladowane_ = false;
  StanPoczatkowy();
  widoczne_ = false;
  glowne_.ZamknietoStatystyki();
}

void frmWykres::List1_Click(int wiersz) {
  list1Wybrany_ = wiersz >= 0 && wiersz < static_cast<int>(list1_.size()) ? wiersz : -1;
  Zmieniono();
  s_.UstawWielkoscNaHistogramie(PobierzZListyWielkoscNaHistogramie());
}

void frmWykres::TykniecieTimer2() {
  if (timer2_) Timer2_Timer();
}

void frmWykres::Timer2_Timer() {
  if (widoczne_) {
    Odmaluj();
    Odswiez();
  }
  if (!glowne_.IsRunning()) UstawTimer2(false);
}

void frmWykres::Pokaz() {
  if (!zaladowane_) {
    Zaladuj();
  } else {
    widoczne_ = true;
  }
}

void frmWykres::Ukryj() { widoczne_ = false; }

// A window restored from its minimised state while the animation runs refreshes again: the
// main window switched Timer2 off while it was minimised, and no command of its own follows the
// restore.
void frmWykres::ZmianaStanuOkna(bool normalny) {
  normalny_ = normalny;
  if (zaladowane_ && widoczne_ && normalny_ && glowne_.IsRunning()) UstawTimer2(true);
}

// A double-click anywhere on the window that no control takes for itself refreshes it at the
// next tick, even with the animation stopped.
void frmWykres::Form_DblClick() { UstawTimer2(true); }

std::string frmWykres::WybranaWielkosc() const {
  return list1Wybrany_ >= 0 ? list1_.at(static_cast<std::size_t>(list1Wybrany_)) : std::string();
}

void frmWykres::UstawWidocznoscTeorii(bool widoczna) {
  teoriaWidoczna_ = widoczna;
  tresc_.wykres.os = OsLicznosci(tresc_.wykres.slupki, tresc_.wykres.teoria, widoczna);
  if (!tresc_.wykres.opis.empty())
    tresc_.wykres.opis = OpisWykresu(WybranaWielkosc(), tresc_.wykres);
  Zmieniono();
}

ObszarWykresu ObszarWykresuStatystyk() {
  const MiejsceKontrolki& wykres = Kontrolka(kKontrolkiOknaStatystyk, "MSChart1");
  auto srodek = [&](std::string_view etykieta) {
    const MiejsceKontrolki& k = Kontrolka(kKontrolkiOknaStatystyk, etykieta);
    return k.lewo + k.szerokosc / 2.0 - wykres.lewo;
  };
  return {srodek("LblNaWykresie0"), static_cast<double>(kWygladWykresu.marginesGorny),
          srodek("LblNaWykresie2"),
          static_cast<double>(wykres.wysokosc - kWygladWykresu.marginesDolny)};
}

PunktPikseli MiejsceOknaStatystyk(const ProstokatPikseli& glowne, int szerokosc, int wysokosc,
                                  double dpi, const std::optional<ProstokatPikseli>& ekran) {
  const PunktPikseli projekt{TwipyNaPiksele(frmWykres::kLewo, dpi),
                             TwipyNaPiksele(frmWykres::kGora, dpi)};
  const PunktPikseli obok{glowne.Prawo() + kOdstep, projekt.y};
  auto wolne = [&](PunktPikseli p) {
    return !ProstokatPikseli{p.x, p.y, szerokosc, wysokosc}.Przecina(glowne);
  };
  if (!ekran) return wolne(projekt) ? projekt : obok;
  const PunktPikseli miejsca[] = {projekt,
                                  obok,
                                  {glowne.x, glowne.Dol() + kOdstep},
                                  {glowne.x - kOdstep - szerokosc, projekt.y}};
  for (const PunktPikseli& m : miejsca) {
    const PunktPikseli naEkranie = NaEkranie(m, szerokosc, wysokosc, *ekran);
    if (wolne(naEkranie)) return naEkranie;
  }
  return NaEkranie(projekt, szerokosc, wysokosc, *ekran);
}

}  // namespace kinemol
