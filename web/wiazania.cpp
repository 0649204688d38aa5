// What the page's JavaScript reaches of the program, bound with embind: the program and its
// three windows as control/ has them, their state as plain JavaScript values (objects, arrays,
// strings, numbers) and their events. The page shows that state and reports its events; every
// decision stays in control/.
//
// The windows' events catch the errors of what they run and queue a message instead, so no C++
// exception is meant to reach JavaScript; one that does all the same arrives as an Error with
// its text, not as the bare number embind would give.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bez_wyjatku.h"
#include "control/ekran.h"
#include "control/menu.h"
#include "control/program.h"
#include "control/teksty.h"
#include "control/uklad_okien.h"
#include "program_strony.h"

namespace kinemol::web {
namespace {

using emscripten::val;

template <typename T>
val Tablica(const std::vector<T>& elementy) {
  val tablica = val::array();
  for (const T& e : elementy) tablica.call<void>("push", val(e));
  return tablica;
}

val NaJs(const PozycjaMenu& p) {
  val pozycja = val::object();
  pozycja.set("nazwa", p.nazwa);
  pozycja.set("podpis", p.podpis);
  pozycja.set("wlaczona", p.wlaczona);
  pozycja.set("widoczna", p.widoczna);
  val pozycje = val::array();
  for (const PozycjaMenu& wpis : p.pozycje) pozycje.call<void>("push", NaJs(wpis));
  pozycja.set("pozycje", pozycje);
  return pozycja;
}

val NaJs(const ProstokatPikseli& p) {
  val prostokat = val::object();
  prostokat.set("x", p.x);
  prostokat.set("y", p.y);
  prostokat.set("szerokosc", p.szerokosc);
  prostokat.set("wysokosc", p.wysokosc);
  return prostokat;
}

ProstokatPikseli ProstokatZJs(const val& p) {
  return {p["x"].as<int>(), p["y"].as<int>(), p["szerokosc"].as<int>(), p["wysokosc"].as<int>()};
}

// The controls' designed places by name, each [left, top, width, height] in twips.
val NaJs(std::span<const MiejsceKontrolki> kontrolki) {
  val miejsca = val::object();
  for (const MiejsceKontrolki& k : kontrolki) {
    val miejsce = val::array();
    for (const int v : {k.lewo, k.gora, k.szerokosc, k.wysokosc}) miejsce.call<void>("push", v);
    miejsca.set(std::string(k.nazwa), miejsce);
  }
  return miejsca;
}

val KontrolkiOknaStatystyk() { return NaJs(kKontrolkiOknaStatystyk); }
val KontrolkiOknaOProgramie() { return NaJs(kKontrolkiOknaOProgramie); }

val NaJs(const PunktPikseli& p) {
  val punkt = val::object();
  punkt.set("x", p.x);
  punkt.set("y", p.y);
  return punkt;
}

// ---------------------------------------------------------------------------------------------
// The main window

std::string Tytul(const frmAnimacja& o) { return o.Tytul(); }

val Menu(const frmAnimacja& o) {
  val menu = val::array();
  for (const PozycjaMenu& p : o.Menu()) menu.call<void>("push", NaJs(p));
  return menu;
}

void Wybierz(frmAnimacja& o, const std::string& nazwa) {
  BezWyjatku([&] { o.Wybierz(nazwa); });
}

void TykniecieTimer1(frmAnimacja& o) {
  BezWyjatku([&] { o.TykniecieTimer1(); });
}

void FormResize(frmAnimacja& o, int szerokosc, int wysokosc, double pikseleUrzadzenia) {
  BezWyjatku([&] { o.Form_Resize(szerokosc, wysokosc, pikseleUrzadzenia); });
}

void FormUnload(frmAnimacja& o) {
  BezWyjatku([&] { o.Form_Unload(); });
}

void UstawKolorTla(frmAnimacja& o, std::int32_t kolor) { o.Powierzchnia().UstawKolorTla(kolor); }
std::int32_t KolorTla(const frmAnimacja& o) { return o.Powierzchnia().KolorTla(); }
int SzerokoscUrzadzenia(const frmAnimacja& o) { return o.Powierzchnia().SzerokoscUrzadzenia(); }
int WysokoscUrzadzenia(const frmAnimacja& o) { return o.Powierzchnia().WysokoscUrzadzenia(); }

// The picture's bytes as a Uint8Array over this module's memory, without a copy. It is valid
// until the picture is resized or the memory grows; the page asks for it again after every
// event.
val Bajty(const frmAnimacja& o) {
  const PowierzchniaRysowania& p = o.Powierzchnia();
  const auto n = static_cast<std::size_t>(p.SzerokoscUrzadzenia()) *
                 static_cast<std::size_t>(p.WysokoscUrzadzenia()) * 4;
  return val(emscripten::typed_memory_view(n, p.Bajty()));
}

val PobierzZmiany(frmAnimacja& o) {
  val zmiany = val::array();
  for (const ProstokatPikseli& z : o.Powierzchnia().PobierzZmiany()) {
    zmiany.call<void>("push", NaJs(z));
  }
  return zmiany;
}

// ---------------------------------------------------------------------------------------------
// The statistics window

val Tresc(const frmWykres& o) {
  const TrescOknaStatystyk& t = o.Tresc();
  val tresc = val::object();
  tresc.set("tytul", t.tytul);
  val podWykresem = val::array();
  for (const std::string& s : t.lblNaWykresie) podWykresem.call<void>("push", val(s));
  tresc.set("lblNaWykresie", podWykresem);
  tresc.set("lblLiczbaCzastek", t.lblLiczbaCzastek);
  tresc.set("lblSrednia", t.lblSrednia);
  tresc.set("lblMaksimum", t.lblMaksimum);
  tresc.set("lblOdchylenieStand", t.lblOdchylenieStand);
  tresc.set("lblMinimum", t.lblMinimum);
  tresc.set("lblSzerokoscPrzedzialu", t.lblSzerokoscPrzedzialu);
  tresc.set("lblSumaKwadratow", t.lblSumaKwadratow);
  tresc.set("text1", t.text1);
  val wykres = val::object();
  wykres.set("slupki", Tablica(t.wykres.slupki));
  wykres.set("teoria", Tablica(t.wykres.teoria));
  wykres.set("opisTeorii", t.wykres.opisTeorii);
  val os = val::object();
  os.set("gora", t.wykres.os.gora);
  os.set("krok", t.wykres.os.krok);
  wykres.set("os", os);
  tresc.set("wykres", wykres);
  return tresc;
}

val List1(const frmWykres& o) { return Tablica(o.List1()); }

void TykniecieTimer2(frmWykres& o) {
  BezWyjatku([&] { o.TykniecieTimer2(); });
}

void List1Click(frmWykres& o, int wiersz) {
  BezWyjatku([&] { o.List1_Click(wiersz); });
}

void FormDblClick(frmWykres& o) {
  BezWyjatku([&] { o.Form_DblClick(); });
}

void ZamknijStatystyki(frmWykres& o) {
  BezWyjatku([&] { o.Zamknij(); });
}

void ZmianaStanuOkna(frmWykres& o, bool normalny) {
  BezWyjatku([&] { o.ZmianaStanuOkna(normalny); });
}

void UstawWidocznoscTeorii(frmWykres& o, bool widoczna) {
  BezWyjatku([&] { o.UstawWidocznoscTeorii(widoczna); });
}

// The decimal separator of the user's locale, as the page finds it: one plain character, or
// '.' where it is none.
void UstawSeparatorDziesietny(frmWykres& o, const std::string& separator) {
  const bool zwykly = separator.size() == 1 && separator[0] > ' ' && separator[0] < '\x7f';
  o.setSeparatorDziesietny(zwykly ? separator[0] : '.');
}

// ---------------------------------------------------------------------------------------------
// The About window

val Teksty(const frmAbout& o) {
  const TekstyOProgramie& t = o.Teksty();
  val teksty = val::object();
  teksty.set("tytulOkna", t.tytulOkna);
  teksty.set("lblTitle", t.lblTitle);
  teksty.set("Label1", t.Label1);
  teksty.set("lblVersion", t.lblVersion);
  teksty.set("lblDescription", t.lblDescription);
  teksty.set("lblDisclaimer", t.lblDisclaimer);
  teksty.set("cmdOK", t.cmdOK);
  teksty.set("cmdSysInfo", t.cmdSysInfo);
  return teksty;
}

void CmdOkClick(frmAbout& o) {
  BezWyjatku([&] { o.cmdOK_Click(); });
}

void ZamknijOProgramie(frmAbout& o) {
  BezWyjatku([&] { o.Zamknij(); });
}

void CmdSysInfoClick(frmAbout& o) {
  BezWyjatku([&] { o.cmdSysInfo_Click(); });
}

// ---------------------------------------------------------------------------------------------
// The program

void Uruchom(ProgramStrony& p) {
  BezWyjatku([&] { p.program().Uruchom(); });
}

frmAnimacja* OknoGlowne(ProgramStrony& p) { return &p.program().OknoGlowne(); }
frmWykres* OknoStatystyk(ProgramStrony& p) { return &p.program().OknoStatystyk(); }
frmAbout* OknoOProgramie(ProgramStrony& p) { return &p.program().OknoOProgramie(); }

val PobierzKomunikaty(ProgramStrony& p) { return Tablica(p.program().Komunikaty().Pobierz()); }

std::string TytulProgramu() { return Tekst(IdTekstu::kTytulProgramu); }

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
  em::function("TytulProgramu", &TytulProgramu);
  em::function("MiejsceOknaStatystyk", &MiejsceStatystyk);
  em::function("MiejsceOknaOProgramie", &MiejsceOProgramie);
  em::function("NaEkranie", &WObszarze);
  em::function("TwipyNaPiksele", &TwipyNaPikseleStrony);
  em::function("KontrolkiOknaStatystyk", &KontrolkiOknaStatystyk);
  em::function("KontrolkiOknaOProgramie", &KontrolkiOknaOProgramie);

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

  em::class_<ProgramStrony>("ProgramStrony")
      .constructor<>()
      .function("Uruchom", &Uruchom)
      .function("OknoGlowne", &OknoGlowne, em::allow_raw_pointers())
      .function("OknoStatystyk", &OknoStatystyk, em::allow_raw_pointers())
      .function("OknoOProgramie", &OknoOProgramie, em::allow_raw_pointers())
      .function("PobierzKomunikaty", &PobierzKomunikaty);

  em::class_<frmAnimacja>("frmAnimacja")
      .function("Tytul", &Tytul)
      .function("Menu", &Menu)
      .function("Timer1Wlaczony", &frmAnimacja::Timer1Wlaczony)
      .function("CzyWidoczne", &frmAnimacja::CzyWidoczne)
      .function("IsRunning", &frmAnimacja::IsRunning)
      .function("Wybierz", &Wybierz)
      .function("TykniecieTimer1", &TykniecieTimer1)
      .function("Form_Resize", &FormResize)
      .function("Form_Unload", &FormUnload)
      .function("UstawKolorTla", &UstawKolorTla)
      .function("KolorTla", &KolorTla)
      .function("SzerokoscUrzadzenia", &SzerokoscUrzadzenia)
      .function("WysokoscUrzadzenia", &WysokoscUrzadzenia)
      .function("Bajty", &Bajty)
      .function("PobierzZmiany", &PobierzZmiany);

  em::class_<frmWykres>("frmWykres")
      .function("Tresc", &Tresc)
      .function("List1", &List1)
      .function("List1Wybrany", &frmWykres::List1Wybrany)
      .function("CzyOtwarte", &frmWykres::CzyOtwarte)
      .function("CzyWidoczne", &frmWykres::CzyWidoczne)
      .function("CzyStanNormalny", &frmWykres::CzyStanNormalny)
      .function("CzyTimer2Wlaczony", &frmWykres::CzyTimer2Wlaczony)
      .function("CzyTeoriaWidoczna", &frmWykres::CzyTeoriaWidoczna)
      .function("Wersja", &frmWykres::Wersja)
      .function("Zaladowania", &frmWykres::Zaladowania)
      .function("Odmalowania", &frmWykres::Odmalowania)
      .function("TykniecieTimer2", &TykniecieTimer2)
      .function("List1_Click", &List1Click)
      .function("Form_DblClick", &FormDblClick)
      .function("Zamknij", &ZamknijStatystyki)
      .function("ZmianaStanuOkna", &ZmianaStanuOkna)
      .function("UstawWidocznoscTeorii", &UstawWidocznoscTeorii)
      .function("UstawSeparatorDziesietny", &UstawSeparatorDziesietny);

  em::class_<frmAbout>("frmAbout")
      .function("Teksty", &Teksty)
      .function("CzyOtwarte", &frmAbout::CzyOtwarte)
      .function("Otwarcia", &frmAbout::Otwarcia)
      .function("Przywolania", &frmAbout::Przywolania)
      .function("cmdOK_Click", &CmdOkClick)
      .function("Zamknij", &ZamknijOProgramie)
      .function("cmdSysInfo_Click", &CmdSysInfoClick);
}

}  // namespace kinemol::web
