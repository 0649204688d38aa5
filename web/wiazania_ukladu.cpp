// The page's layout as the page's JavaScript reaches it: the windows' places and scales for a
// page size (UlozStrone), and the drawing's size at the page's scale (RysunekWSkali), both as
// control/uklad_strony.h decides them.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>

#include "control/ekran.h"
#include "control/frm_animacja.h"
#include "control/uklad_strony.h"

namespace kinemol::web {
namespace {

using emscripten::val;

RozmiarPikseli RozmiarZJs(const val& r) {
  return {r["szerokosc"].as<int>(), r["wysokosc"].as<int>()};
}

ProjektOkna OknoZJs(const val& o) { return {RozmiarZJs(o), o["ramka"].as<int>()}; }

val NaJs(const ProstokatPikseli& p) {
  val obiekt = val::object();
  obiekt.set("x", p.x);
  obiekt.set("y", p.y);
  obiekt.set("szerokosc", p.szerokosc);
  obiekt.set("wysokosc", p.wysokosc);
  return obiekt;
}

// strona: {strona: {szerokosc, wysokosc}, glowne and statystyki: {szerokosc, wysokosc, ramka},
// statystykiOtwarte, miejsceUzytkownika: {x, y} or undefined}.
val Uloz(const val& strona) {
  StronaDoUlozenia s;
  s.strona = RozmiarZJs(strona["strona"]);
  s.glowne = OknoZJs(strona["glowne"]);
  s.statystyki = OknoZJs(strona["statystyki"]);
  s.statystykiOtwarte = strona["statystykiOtwarte"].as<bool>();
  const val miejsce = strona["miejsceUzytkownika"];
  if (!miejsce.isUndefined() && !miejsce.isNull()) {
    s.miejsceUzytkownika = PunktPikseli{miejsce["x"].as<int>(), miejsce["y"].as<int>()};
  }
  const UkladStrony u = UlozStrone(s);
  val uklad = val::object();
  uklad.set("skala", u.skala);
  uklad.set("glowne", NaJs(u.glowne));
  uklad.set("skalaStatystyk", u.skalaStatystyk);
  uklad.set("statystyki", NaJs(u.statystyki));
  uklad.set("naMiejscuUzytkownika", u.naMiejscuUzytkownika);
  return uklad;
}

val Rysunek(int szerokosc, int wysokosc, double skala, double gestoscPikseli) {
  const RozmiarRysunku r = RysunekWSkali({szerokosc, wysokosc}, skala, gestoscPikseli);
  val rysunek = val::object();
  rysunek.set("szerokosc", r.szerokosc);
  rysunek.set("wysokosc", r.wysokosc);
  rysunek.set("pikseleUrzadzenia", r.pikseleUrzadzenia);
  return rysunek;
}

}  // namespace

EMSCRIPTEN_BINDINGS(kinemol_uklad_strony) {
  emscripten::function("UlozStrone", &Uloz);
  emscripten::function("RysunekWSkali", &Rysunek);
  // The main window's client area as designed, in twips.
  emscripten::constant("kSzerokoscKlientaGlownego", frmAnimacja::kSzerokoscKlienta);
  emscripten::constant("kWysokoscKlientaGlownego", frmAnimacja::kWysokoscKlienta);
}

}  // namespace kinemol::web
