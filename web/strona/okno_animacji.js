// The main window in the page: shows frmAnimacja's state (its caption, menu, Timer1 and picture)
// and reports every event to it. It fills the browser window and resizes with it, as the desktop
// window resizes: each new size of its client area, or a new device pixel ratio, is a
// Form_Resize. The picture lies in the program's memory in device pixels, the bytes of an
// ImageData; the canvas has as many pixels, and after every event only the parts that changed
// are put into it.
import { Czasomierz } from "./czasomierz.js";
import { PasekMenu } from "./pasek_menu.js";
import { kDpiStrony, poZmianieGestosciPikseli } from "./uklad.js";

export class OknoAnimacji {
  #okno; // frmAnimacja
  #zglos;
  #element;
  #tytul;
  #obszar;
  #plotno;
  #kontekst;
  #pasek;
  #timer1;
  #pokazanyTytul = null;
  // The size last reported: logical pixels and the device pixels to one of them.
  #rozmiar = null;
  // A size the tests set, which the browser window's size then no longer changes.
  #przypietyRozmiar = null;
  #obraz = null; // an ImageData over the program's memory
  #poRozmiarze = [];

  constructor(kinemol, okno, element, zglos) {
    this.#okno = okno;
    this.#zglos = zglos;
    this.#element = element;
    this.#tytul = element.querySelector(".pasek-tytulu .tytul");
    this.#obszar = element.querySelector(".obszar-klienta");
    this.#plotno = element.querySelector("canvas");
    this.#kontekst = this.#plotno.getContext("2d");
    this.#pasek = new PasekMenu(
      element.querySelector('[role="menubar"]'),
      (nazwa) => zglos(() => okno.Wybierz(nazwa)),
      () => this.#obszar.focus({ preventScroll: true }),
    );
    this.#timer1 = new Czasomierz(kinemol.kInterwalTimer1, () => zglos(() => okno.TykniecieTimer1()));
    // The smallest outer size; a browser window smaller still scrolls the page.
    element.style.minWidth = `${kinemol.TwipyNaPiksele(kinemol.kMinSzerokoscGlownego, kDpiStrony)}px`;
    element.style.minHeight = `${kinemol.TwipyNaPiksele(kinemol.kMinWysokoscGlownego, kDpiStrony)}px`;
    new ResizeObserver(() => this.#zglosRozmiar()).observe(this.#obszar);
    // A new device pixel ratio with the same logical size is a resize too.
    poZmianieGestosciPikseli(() => this.#zglosRozmiar());
  }

  get pasek() {
    return this.#pasek;
  }
  get timer1() {
    return this.#timer1;
  }
  get plotno() {
    return this.#plotno;
  }
  get element() {
    return this.#element;
  }

  // Resolves once the client area's size has been reported.
  poPierwszymRozmiarze() {
    return this.#rozmiar ? Promise.resolve() : new Promise((r) => this.#poRozmiarze.push(r));
  }

  // The tests' fixed size of the client area in logical pixels, at the device pixel ratio given.
  przypnijRozmiar(szerokosc, wysokosc, pikseleUrzadzenia) {
    this.#przypietyRozmiar = { szerokosc, wysokosc, pikseleUrzadzenia };
    this.#zglosRozmiar();
  }

  odzwierciedl() {
    const okno = this.#okno;
    const tytul = okno.Tytul();
    if (tytul !== this.#pokazanyTytul) {
      this.#pokazanyTytul = tytul;
      this.#tytul.textContent = tytul;
      document.title = tytul;
    }
    this.#pasek.odzwierciedl(okno.Menu());
    this.#timer1.ustaw(okno.Timer1Wlaczony());
    if (okno.CzyWidoczne() && this.#element.hidden) this.#element.hidden = false;
    this.#odzwierciedlObraz();
  }

  #odzwierciedlObraz() {
    const okno = this.#okno;
    const zmiany = okno.PobierzZmiany();
    if (zmiany.length === 0) return;
    const szerokosc = okno.SzerokoscUrzadzenia();
    const wysokosc = okno.WysokoscUrzadzenia();
    const p = this.#plotno;
    if (p.width !== szerokosc || p.height !== wysokosc) {
      p.width = szerokosc;
      p.height = wysokosc;
    }
    // The view into the program's memory is made anew when the picture or the memory has moved
    // (a new size, or the memory grown).
    const bajty = okno.Bajty();
    const o = this.#obraz;
    if (!o || o.width !== szerokosc || o.height !== wysokosc || o.data.buffer !== bajty.buffer ||
        o.data.byteOffset !== bajty.byteOffset) {
      const piksele = new Uint8ClampedArray(bajty.buffer, bajty.byteOffset, bajty.length);
      this.#obraz = new ImageData(piksele, szerokosc, wysokosc);
    }
    for (const z of zmiany) {
      this.#kontekst.putImageData(this.#obraz, 0, 0, z.x, z.y, z.szerokosc, z.wysokosc);
    }
  }

  #zglosRozmiar() {
    const przypiety = this.#przypietyRozmiar;
    const rozmiar = przypiety ?? {
      // Whole logical pixels: the canvas is laid out at this size, its pixels the picture's.
      szerokosc: Math.max(Math.floor(this.#obszar.clientWidth), 1),
      wysokosc: Math.max(Math.floor(this.#obszar.clientHeight), 1),
      pikseleUrzadzenia: window.devicePixelRatio || 1,
    };
    if (this.#element.hidden) return; // a window not shown has no size yet
    const r = this.#rozmiar;
    if (r && r.szerokosc === rozmiar.szerokosc && r.wysokosc === rozmiar.wysokosc &&
        r.pikseleUrzadzenia === rozmiar.pikseleUrzadzenia) {
      return;
    }
    this.#rozmiar = rozmiar;
    this.#plotno.style.width = `${rozmiar.szerokosc}px`;
    this.#plotno.style.height = `${rozmiar.wysokosc}px`;
    this.#zglos(() =>
      this.#okno.Form_Resize(rozmiar.szerokosc, rozmiar.wysokosc, rozmiar.pikseleUrzadzenia),
    );
    for (const r of this.#poRozmiarze.splice(0)) r();
  }
}
