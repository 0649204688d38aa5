// What the page's JavaScript reaches of the program, bound with embind: the program as events in
// and change sets out. Every event a window of the page reports is a method of ProgramStrony that
// hands it to Program::Zglos; the page's view, a JavaScript object given to UstawWidok, then gets
// each change set as a plain JavaScript object that holds only what changed (pokaz), and each
// message (pokazKomunikat). Besides that: the picture's bytes straight from this module's
// memory, and what the windows are built from (their controls' designed places, the statistics
// window's labels, the chart's look). Every decision stays in control/.
//
// The windows' events catch the errors of what they run and queue a message instead, so no C++
// exception is meant to reach JavaScript; one that does all the same arrives as an Error with
// its text, not as the bare number embind would give.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bez_wyjatku.h"
#include "control/ekran.h"
#include "control/menu.h"
#include "control/opis_rysunku.h"
#include "control/program.h"
#include "control/tekst_w_oknie.h"
#include "control/teksty.h"
#include "control/uklad_okien.h"
#include "control/wykres.h"
#include "control/zdarzenia.h"
#include "control/zmiany_okien.h"
#include "program_strony.h"

namespace kinemol::web {
namespace {

using emscripten::val;

// Values as JavaScript takes them: texts as UTF-8, records as plain objects, vectors as arrays,
// an empty optional as undefined, a command as the Wybor object the page hands back.
val NaJs(bool v) { return val(v); }
val NaJs(int v) { return val(v); }
val NaJs(double v) { return val(v); }
val NaJs(const std::string& v) { return val(v); }
val NaJs(const Wybor& w) { return val(w); }
val NaJs(const PozycjaMenu& p);
val NaJs(const ProstokatPikseli& p);
val NaJs(const PunktPikseli& p);
val NaJs(const PodzialkaOsi& o);
val NaJs(const OpisRysunku& o);
val NaJs(const TrescWykresu& w);
val NaJs(const TrescOknaStatystyk& t);
val NaJs(const TekstyOProgramie& t);
val NaJs(const ZmianyOknaGlownego& z);
val NaJs(const ZmianyOknaStatystyk& z);
val NaJs(const ZmianyOknaOProgramie& z);

template <typename T>
val NaJs(const std::vector<T>& elementy) {
  val tablica = val::array();
  for (const T& e : elementy) tablica.call<void>("push", NaJs(e));
  return tablica;
}

template <typename T>
val NaJs(const std::optional<T>& wartosc) {
  return wartosc ? NaJs(*wartosc) : val::undefined();
}

// A field of a record and its name in JavaScript.
template <class Rekord, class Typ>
struct Pole {
  const char* nazwa;
  Typ Rekord::*wartosc;
};
template <class Rekord, class Typ>
Pole(const char*, Typ Rekord::*) -> Pole<Rekord, Typ>;

// A record as an object with these fields.
template <class Rekord, class... Typy>
val Obiekt(const Rekord& rekord, Pole<Rekord, Typy>... pola) {
  val obiekt = val::object();
  (obiekt.set(pola.nazwa, NaJs(rekord.*pola.wartosc)), ...);
  return obiekt;
}

// Sets obiekt[nazwa] where wartosc holds something; a field left out is one that did not change.
template <typename T>
void UstawJesli(val& obiekt, const char* nazwa, const std::optional<T>& wartosc) {
  if (wartosc) obiekt.set(nazwa, NaJs(*wartosc));
}

void UstawJesli(val& obiekt, const char* nazwa, bool wartosc) {
  if (wartosc) obiekt.set(nazwa, true);
}

template <typename T>
void UstawJesli(val& obiekt, const char* nazwa, const std::vector<T>& wartosc) {
  if (!wartosc.empty()) obiekt.set(nazwa, NaJs(wartosc));
}

// A window's change set with only those of these fields that changed.
template <class Rekord, class... Typy>
val Zmienione(const Rekord& zmiany, Pole<Rekord, Typy>... pola) {
  val obiekt = val::object();
  (UstawJesli(obiekt, pola.nazwa, zmiany.*pola.wartosc), ...);
  return obiekt;
}

// A menu item with its entries; its command (none for a drop-down) is what the page hands back
// to Wybierz when the item is chosen.
val NaJs(const PozycjaMenu& p) {
  using P = PozycjaMenu;
  return Obiekt(p, Pole{"nazwa", &P::nazwa}, Pole{"podpis", &P::podpis},
                Pole{"wlaczona", &P::wlaczona}, Pole{"widoczna", &P::widoczna},
                Pole{"wybor", &P::wybor}, Pole{"pozycje", &P::pozycje});
}

val NaJs(const ProstokatPikseli& p) {
  using P = ProstokatPikseli;
  return Obiekt(p, Pole{"x", &P::x}, Pole{"y", &P::y}, Pole{"szerokosc", &P::szerokosc},
                Pole{"wysokosc", &P::wysokosc});
}

val NaJs(const PunktPikseli& p) {
  return Obiekt(p, Pole{"x", &PunktPikseli::x}, Pole{"y", &PunktPikseli::y});
}

val NaJs(const PodzialkaOsi& o) {
  return Obiekt(o, Pole{"gora", &PodzialkaOsi::gora}, Pole{"krok", &PodzialkaOsi::krok});
}

val NaJs(const OpisRysunku& o) {
  return Obiekt(o, Pole{"nazwa", &OpisRysunku::nazwa}, Pole{"opis", &OpisRysunku::opis});
}

val NaJs(const TrescWykresu& w) {
  using W = TrescWykresu;
  return Obiekt(w, Pole{"slupki", &W::slupki}, Pole{"teoria", &W::teoria},
                Pole{"opisTeorii", &W::opisTeorii}, Pole{"opis", &W::opis}, Pole{"os", &W::os});
}

// The scale's numbers under the chart as a screen reader reads them: what each one marks.
val SkalaDoCzytania(const TrescOknaStatystyk& t) {
  constexpr IdTekstu kSkala[] = {IdTekstu::kSkalaOd, IdTekstu::kSkalaSrodek, IdTekstu::kSkalaDo};
  static_assert(std::size(kSkala) ==
                std::tuple_size_v<decltype(TrescOknaStatystyk::lblNaWykresie)>);
  val skala = val::array();
  for (std::size_t i = 0; i < std::size(kSkala); ++i) {
    skala.call<void>("push", Tekst(kSkala[i], {t.lblNaWykresie[i]}));
  }
  return skala;
}

ProstokatPikseli ProstokatZJs(const val& p) {
  return {p["x"].as<int>(), p["y"].as<int>(), p["szerokosc"].as<int>(), p["wysokosc"].as<int>()};
}

// The statistics window's content; its labels by their controls' names, in the table's order,
// and the text with the line breaks a text box takes.
val NaJs(const TrescOknaStatystyk& t) {
  val tresc = val::object();
  tresc.set("tytul", t.tytul);
  val etykiety = val::object();
  for (const EtykietaOknaStatystyk& e : kEtykietyOknaStatystyk) etykiety.set(e.nazwa, e.tekst(t));
  tresc.set("etykiety", etykiety);
  tresc.set("text1", WierszeLF(t.text1));
  tresc.set("wykres", NaJs(t.wykres));
  tresc.set("skala", SkalaDoCzytania(t));
  return tresc;
}

// The About window's texts by the controls that show them: the labels' lines broken as labels
// break them, the buttons' captions with their access keys.
val NaJs(const TekstyOProgramie& t) {
  const std::pair<const char*, const std::string*> kEtykiety[] = {
      {"lblTitle", &t.lblTitle},           {"Label1", &t.Label1},
      {"lblVersion", &t.lblVersion},       {"lblDescription", &t.lblDescription},
      {"lblDisclaimer", &t.lblDisclaimer},
  };
  val etykiety = val::object();
  for (const auto& [nazwa, tekst] : kEtykiety) etykiety.set(nazwa, WierszeLF(*tekst));
  val przyciski = val::object();
  przyciski.set("cmdOK", t.cmdOK);
  przyciski.set("cmdSysInfo", t.cmdSysInfo);
  val teksty = val::object();
  teksty.set("tytul", t.tytulOkna);
  teksty.set("etykiety", etykiety);
  teksty.set("przyciski", przyciski);
  return teksty;
}

val NaJs(const ZmianyOknaGlownego& z) {
  using Z = ZmianyOknaGlownego;
  return Zmienione(z, Pole{"tytul", &Z::tytul}, Pole{"menu", &Z::menu},
                   Pole{"pozycje", &Z::pozycje}, Pole{"timer1", &Z::timer1},
                   Pole{"pokaz", &Z::pokaz}, Pole{"opis", &Z::opis}, Pole{"obraz", &Z::obraz});
}

val NaJs(const ZmianyOknaStatystyk& z) {
  using Z = ZmianyOknaStatystyk;
  return Zmienione(z, Pole{"zaladowano", &Z::zaladowano}, Pole{"widoczne", &Z::widoczne},
                   Pole{"timer2", &Z::timer2}, Pole{"tresc", &Z::tresc}, Pole{"lista", &Z::lista},
                   Pole{"wybrany", &Z::wybrany}, Pole{"teoria", &Z::teoria},
                   Pole{"odmaluj", &Z::odmaluj});
}

val NaJs(const ZmianyOknaOProgramie& z) {
  using Z = ZmianyOknaOProgramie;
  return Zmienione(z, Pole{"otworz", &Z::otworz}, Pole{"przywolaj", &Z::przywolaj},
                   Pole{"zamknij", &Z::zamknij});
}

val NaJs(const ZmianyOkien& z) {
  using Z = ZmianyOkien;
  return Obiekt(z, Pole{"glowne", &Z::glowne}, Pole{"statystyki", &Z::statystyki},
                Pole{"oProgramie", &Z::oProgramie}, Pole{"ogloszenie", &Z::ogloszenie});
}

// The program shown by the page's view, a JavaScript object with the methods pokaz(zmiany) and
// pokazKomunikat(tekst).
class WidokStrony : public WidokProgramu {
 public:
  explicit WidokStrony(val widok) : widok_(std::move(widok)) {}
  void Pokaz(const ZmianyOkien& zmiany) override { widok_.call<void>("pokaz", NaJs(zmiany)); }
  void PokazKomunikat(const std::string& tekst) override {
    widok_.call<void>("pokazKomunikat", tekst);
  }

 private:
  val widok_;
};

// ---------------------------------------------------------------------------------------------
// The program

void UstawWidok(ProgramStrony& p, val widok) {
  p.UstawWidok(std::make_unique<WidokStrony>(std::move(widok)));
}

// An event of the page's windows, made from the arguments of its method.
template <class Z, class... Argumenty>
void Zglos(ProgramStrony& p, Argumenty... argumenty) {
  BezWyjatku([&] { p.program().Zglos(Z{argumenty...}); });
}

void UstawKolorTla(ProgramStrony& p, std::int32_t kolor) {
  p.program().OknoGlowne().Powierzchnia().UstawKolorTla(kolor);
}

// The decimal separator of the user's locale, as the page finds it.
void UstawSeparatorDziesietny(ProgramStrony& p, const std::string& separator) {
  p.program().OknoStatystyk().setSeparatorDziesietny(ZwyklySeparator(separator));
}

const PowierzchniaRysowania& Obraz(ProgramStrony& p) {
  return p.program().OknoGlowne().Powierzchnia();
}
int SzerokoscUrzadzenia(ProgramStrony& p) { return Obraz(p).SzerokoscUrzadzenia(); }
int WysokoscUrzadzenia(ProgramStrony& p) { return Obraz(p).WysokoscUrzadzenia(); }

// The picture's bytes as a Uint8Array over this module's memory, without a copy. It is valid
// until the picture is resized or the memory grows; the page asks for it again after every
// change set that changes the picture.
val Bajty(ProgramStrony& p) {
  const PowierzchniaRysowania& o = Obraz(p);
  const auto n = static_cast<std::size_t>(o.SzerokoscUrzadzenia()) *
                 static_cast<std::size_t>(o.WysokoscUrzadzenia()) * 4;
  return val(emscripten::typed_memory_view(n, o.Bajty()));
}

// ---------------------------------------------------------------------------------------------
// What the windows are built from

std::string TytulProgramu() { return Tekst(IdTekstu::kTytulProgramu); }

// The controls' designed places by name, in their table's order, each [left, top, width, height]
// in twips.
val Miejsca(std::span<const MiejsceKontrolki> kontrolki) {
  val miejsca = val::object();
  for (const MiejsceKontrolki& k : kontrolki) {
    val miejsce = val::array();
    for (const int v : {k.lewo, k.gora, k.szerokosc, k.wysokosc}) miejsce.call<void>("push", v);
    miejsca.set(std::string(k.nazwa), miejsce);
  }
  return miejsca;
}

val KontrolkiOknaStatystyk() { return Miejsca(kKontrolkiOknaStatystyk); }
val KontrolkiOknaOProgramie() { return Miejsca(kKontrolkiOknaOProgramie); }

// The statistics window's labels in their table's order, each {nazwa, podzialka}: the scale
// under the chart comes first.
val EtykietyOknaStatystyk() {
  constexpr std::size_t kSkala = std::tuple_size_v<decltype(TrescOknaStatystyk::lblNaWykresie)>;
  val etykiety = val::array();
  std::size_t i = 0;
  for (const EtykietaOknaStatystyk& e : kEtykietyOknaStatystyk) {
    val etykieta = val::object();
    etykieta.set("nazwa", std::string(e.nazwa));
    etykieta.set("podzialka", i++ < kSkala);
    etykiety.call<void>("push", etykieta);
  }
  return etykiety;
}

// A colour 0x00BBGGRR as CSS writes it, "#rrggbb".
std::string KolorCss(std::int32_t kolor) {
  char tekst[8];
  std::snprintf(tekst, sizeof tekst, "#%02x%02x%02x", kolor & 0xff, (kolor >> 8) & 0xff,
                (kolor >> 16) & 0xff);
  return tekst;
}

// The chart's look, its colours in CSS, and its plot area inside the chart in pixels at dpi (the
// twips cut to whole ones first, as the page has always placed it).
val WygladWykresu(double dpi) {
  const auto& w = kWygladWykresu;
  val wyglad = val::object();
  wyglad.set("kolorSlupkow", KolorCss(w.kolorSlupkow));
  wyglad.set("kolorTeorii", KolorCss(w.kolorTeorii));
  wyglad.set("kolorSiatki", KolorCss(w.kolorSiatki));
  wyglad.set("kolorOsi", KolorCss(w.kolorOsi));
  wyglad.set("szerokoscSlupka", w.szerokoscSlupka);
  wyglad.set("gruboscTeorii", w.gruboscTeorii);
  wyglad.set("srednicaZnacznika", w.srednicaZnacznika);
  const ObszarWykresu o = ObszarWykresuStatystyk();
  const auto piksele = [dpi](double twipy) { return TwipyNaPiksele(static_cast<int>(twipy), dpi); };
  val obszar = val::object();
  obszar.set("lewo", piksele(o.lewo));
  obszar.set("gora", piksele(o.gora));
  obszar.set("prawo", piksele(o.prawo));
  obszar.set("dol", piksele(o.dol));
  wyglad.set("obszar", obszar);
  return wyglad;
}

// The grid line across the bars after every so many of n intervals.
int KrokSiatki(int n) { return kWygladWykresu.KrokSiatki(static_cast<std::size_t>(n)); }

// Where the windows open, in page pixels (96 to the inch) from the rectangles given as
// {x, y, szerokosc, wysokosc}: the statistics window beside the main window's frame, the About
// window at its designed place, and a place moved into the viewport.
val MiejsceStatystyk(const val& glowne, int szerokosc, int wysokosc, double dpi) {
  return NaJs(MiejsceOknaStatystyk(ProstokatZJs(glowne), szerokosc, wysokosc, dpi));
}

val MiejsceOProgramie(int szerokosc, int wysokosc, double dpi) {
  return NaJs(MiejsceOknaOProgramie(std::nullopt, szerokosc, wysokosc, std::nullopt, {}, dpi));
}

val WObszarze(const val& miejsce, int szerokosc, int wysokosc, const val& dostepne) {
  const PunktPikseli p{miejsce["x"].as<int>(), miejsce["y"].as<int>()};
  return NaJs(NaEkranie(p, szerokosc, wysokosc, ProstokatZJs(dostepne)));
}

int TwipyNaPikseleStrony(int twipy, double dpi) { return TwipyNaPiksele(twipy, dpi); }

}  // namespace

EMSCRIPTEN_BINDINGS(kinemol_program) {
  namespace em = emscripten;
  namespace z = zdarzenia;

  em::enum_<Polecenie>("Polecenie")
      .value("mnuStartStop", Polecenie::mnuStartStop)
      .value("mnuPrezentacja", Polecenie::mnuPrezentacja)
      .value("mnuStat", Polecenie::mnuStat)
      .value("mnuRestart", Polecenie::mnuRestart)
      .value("mnuUkrywanie", Polecenie::mnuUkrywanie)
      .value("mnuOKinemol", Polecenie::mnuOKinemol);
  em::value_object<Wybor>("Wybor")
      .field("polecenie", &Wybor::polecenie)
      .field("prezentacja", &Wybor::prezentacja);

  em::function("TytulProgramu", &TytulProgramu);
  em::function("MiejsceOknaStatystyk", &MiejsceStatystyk);
  em::function("MiejsceOknaOProgramie", &MiejsceOProgramie);
  em::function("NaEkranie", &WObszarze);
  em::function("TwipyNaPiksele", &TwipyNaPikseleStrony);
  em::function("KontrolkiOknaStatystyk", &KontrolkiOknaStatystyk);
  em::function("KontrolkiOknaOProgramie", &KontrolkiOknaOProgramie);
  em::function("EtykietyOknaStatystyk", &EtykietyOknaStatystyk);
  em::function("WygladWykresu", &WygladWykresu);
  em::function("KrokSiatki", &KrokSiatki);

  // Each window's designed sizes in twips and its timer's interval.
  em::constant("kInterwalTimer1", frmAnimacja::kInterwalTimer1);
  em::constant("kInterwalTimer2", frmWykres::kInterwalTimer2);
  em::constant("kMinSzerokoscGlownego", frmAnimacja::kMinSzerokosc);
  em::constant("kMinWysokoscGlownego", frmAnimacja::kMinWysokosc);
  em::constant("kSzerokoscStatystyk", frmWykres::kSzerokoscOkna);
  em::constant("kWysokoscStatystyk", frmWykres::kWysokoscOkna);
  em::constant("kWierszRozkladu", frmWykres::kWierszRozkladu);
  em::constant("kSzerokoscOProgramie", frmAbout::kSzerokosc);
  em::constant("kWysokoscOProgramie", frmAbout::kWysokosc);
  em::constant("kPolecenieTeorii", std::string(frmWykres::kPolecenieTeorii));

  // The events, one method each, named as the windows name them.
  em::class_<ProgramStrony>("ProgramStrony")
      .constructor<>()
      .function("UstawWidok", &UstawWidok)
      .function("Uruchom", &Zglos<z::Uruchomienie>)
      .function("Wybierz", &Zglos<z::Wybrano, Wybor>)
      .function("TykniecieTimer1", &Zglos<z::TykniecieTimer1>)
      .function("Form_Resize", &Zglos<z::ZmianaRozmiaru, int, int, double>)
      .function("UlozonoObszar", &Zglos<z::UlozenieObszaru, int, int, double>)
      .function("Form_Unload", &Zglos<z::ZamkniecieGlownego>)
      .function("TykniecieTimer2", &Zglos<z::TykniecieTimer2>)
      .function("List1_Click", &Zglos<z::WybranoWiersz, int>)
      .function("Form_DblClick", &Zglos<z::PodwojneKlikniecie>)
      .function("ZmianaStanuOkna", &Zglos<z::ZmianaStanuStatystyk, bool>)
      .function("UstawWidocznoscTeorii", &Zglos<z::WidocznoscTeorii, bool>)
      .function("ZamknijStatystyki", &Zglos<z::ZamkniecieStatystyk>)
      .function("cmdOK_Click", &Zglos<z::KlikniecieOK>)
      .function("cmdSysInfo_Click", &Zglos<z::KlikniecieSysInfo>)
      .function("ZamknijOProgramie", &Zglos<z::ZamkniecieOProgramie>)
      .function("UstawKolorTla", &UstawKolorTla)
      .function("UstawSeparatorDziesietny", &UstawSeparatorDziesietny)
      .function("SzerokoscUrzadzenia", &SzerokoscUrzadzenia)
      .function("WysokoscUrzadzenia", &WysokoscUrzadzenia)
      .function("Bajty", &Bajty);
}

}  // namespace kinemol::web
