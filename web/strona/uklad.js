// The windows' designed places and sizes are in twips (1/1440 inch); a page pixel is 1/96 inch.
import { obszarStrony } from "./okno_w_stronie.js";

export const kDpiStrony = 96;

export class Uklad {
  #kinemol;

  constructor(kinemol) {
    this.#kinemol = kinemol;
  }

  piksele(twipy) {
    return this.#kinemol.TwipyNaPiksele(twipy, kDpiStrony);
  }

  // Places element at (lewo, gora) in its window's client area with that size, all in twips.
  umiesc(element, lewo, gora, szerokosc, wysokosc) {
    Object.assign(element.style, {
      left: `${this.piksele(lewo)}px`,
      top: `${this.piksele(gora)}px`,
      width: `${this.piksele(szerokosc)}px`,
      height: `${this.piksele(wysokosc)}px`,
    });
  }
}

// Runs zmiana whenever the device pixel ratio changes: the page zoomed, or the browser window
// moved to a screen of another density.
export function poZmianieGestosciPikseli(zmiana) {
  const sledz = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
      "change",
      () => {
        zmiana();
        sledz();
      },
      { once: true },
    );
  };
  sledz();
}

// The page's windows laid out as the program decides it (UlozStrone): the main window and the
// statistics window sharing the page, each window's scale (--skala, which the styles zoom the
// windows' parts by), the About window kept inside the page. Laid out again after every change of
// the page's size or device pixel ratio, when the statistics window shows, hides or is loaded
// again, and when the user has dragged it (which it then keeps while that place is in the page).
export class RozkladStrony {
  #kinemol;
  #glowne;
  #statystyki;
  #oProgramie;
  #skala = 1;
  #miejsceUzytkownika = null;
  #uklad = null;

  constructor(kinemol, oknoAnimacji, oknoStatystyk, oknoOProgramie) {
    this.#kinemol = kinemol;
    this.#glowne = oknoAnimacji;
    this.#statystyki = oknoStatystyk;
    this.#oProgramie = oknoOProgramie;
    window.addEventListener("resize", () => this.uloz());
    poZmianieGestosciPikseli(() => this.uloz());
    oknoStatystyk.element.addEventListener("przeciagnieto", () => {
      const { x, y } = oknoStatystyk.okno.ramka();
      this.#miejsceUzytkownika = { x, y };
      this.uloz(true);
    });
  }

  get uklad() {
    return this.#uklad;
  }

  // The statistics window loaded again starts from the layout, not where the user left it.
  zaladowanoStatystyki() {
    this.#miejsceUzytkownika = null;
    this.uloz(true);
  }

  // zUkladu: the page itself changed (a window shown, hidden or moved), not the browser window,
  // so the main window's new size is none of the user's.
  uloz(zUkladu = false) {
    const glowne = this.#glowne.element;
    if (glowne.hidden) return;
    const k = this.#kinemol;
    const strona = obszarStrony();
    const statystyki = this.#statystyki.okno;
    const u = k.UlozStrone({
      strona,
      glowne: this.#projektGlownego(),
      statystyki: this.#projektStatystyk(),
      statystykiOtwarte: statystyki.widoczne,
      miejsceUzytkownika: this.#miejsceUzytkownika ?? undefined,
    });
    this.#uklad = u;
    // A place no longer inside the page is forgotten; a hidden window keeps it.
    if (statystyki.widoczne && !u.naMiejscuUzytkownika) this.#miejsceUzytkownika = null;
    this.#skala = u.skala;
    document.documentElement.style.setProperty("--skala", String(u.skala));
    statystyki.element.style.setProperty("--skala", String(u.skalaStatystyk));
    Object.assign(glowne.style, {
      left: `${strona.x + u.glowne.x}px`,
      top: `${strona.y + u.glowne.y}px`,
      width: `${u.glowne.szerokosc}px`,
      height: `${u.glowne.wysokosc}px`,
    });
    if (statystyki.widoczne) statystyki.przesun(strona.x + u.statystyki.x, strona.y + u.statystyki.y);
    this.#oProgramie.wStronie(u.skala);
    this.#glowne.ustawSkale(u.skala);
    if (zUkladu) this.#glowne.poUkladzie();
    this.#statystyki.wykres.rysuj();
  }

  // The sizes at scale 1 of what scales in a window: its title bar (and menu), its client area.
  #pasekTytulu() {
    return this.#glowne.element.querySelector(".pasek-tytulu").getBoundingClientRect().height / this.#skala;
  }

  #ramka() {
    return Math.round(parseFloat(getComputedStyle(this.#glowne.element).borderLeftWidth) || 0);
  }

  #projektGlownego() {
    const k = this.#kinemol;
    const menu = this.#glowne.element.querySelector(".pasek-menu").getBoundingClientRect().height;
    return {
      szerokosc: k.TwipyNaPiksele(k.kSzerokoscKlientaGlownego, kDpiStrony),
      wysokosc: Math.ceil(k.TwipyNaPiksele(k.kWysokoscKlientaGlownego, kDpiStrony) +
                          this.#pasekTytulu() + menu / this.#skala),
      ramka: this.#ramka(),
    };
  }

  #projektStatystyk() {
    const k = this.#kinemol;
    return {
      szerokosc: k.TwipyNaPiksele(k.kSzerokoscStatystyk, kDpiStrony),
      wysokosc: Math.ceil(k.TwipyNaPiksele(k.kWysokoscStatystyk + k.kWierszRozkladu, kDpiStrony) +
                          this.#pasekTytulu()),
      ramka: this.#ramka(),
    };
  }
}
