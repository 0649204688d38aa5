// The main window in the page: shows what changed in it (its caption, menu, Timer1, being shown,
// its picture and the picture told in words) and reports its events to the program. It fills the browser window and
// resizes with it, as the desktop window resizes: each new size of its client area, or a new
// device pixel ratio, is a Form_Resize. The picture lies in the program's memory in device
// pixels, the bytes of an ImageData; the canvas has as many pixels, and only the parts that
// changed are put into it.
import { Czasomierz } from "./czasomierz.js";
import { PasekMenu } from "./pasek_menu.js";
import { kDpiStrony, poZmianieGestosciPikseli } from "./uklad.js";

export class OknoAnimacji {
  #kinemol;
  #program; // ProgramStrony
  #element;
  #tytul;
  #obszar;
  #plotno;
  #opis;
  #kontekst;
  #pasek;
  #timer1;
  // The size last reported: logical pixels and the device pixels to one of them.
  #rozmiar = null;
  // A size the tests set, which the browser window's size then no longer changes.
  #przypietyRozmiar = null;
  // The page's scale, which the picture is drawn at: the designed desktop drawn larger.
  #skala = 1;
  #pikseleStrony = 1; // device pixels to a CSS pixel of the canvas
  #obraz = null; // an ImageData over the program's memory
  #poRozmiarze = [];
  #zUkladu = false; // the next size is the layout's, not the user's

  constructor(kinemol, program, element) {
    this.#kinemol = kinemol;
    this.#program = program;
    this.#element = element;
    this.#tytul = element.querySelector(".pasek-tytulu .tytul");
    this.#obszar = element.querySelector(".obszar-klienta");
    this.#plotno = element.querySelector("canvas");
    this.#opis = element.querySelector(`#${this.#plotno.getAttribute("aria-describedby")}`);
    this.#kontekst = this.#plotno.getContext("2d");
    this.#pasek = new PasekMenu(
      element.querySelector('[role="menubar"]'),
      (wybor) => program.Wybierz(wybor),
      () => this.#plotno.focus({ preventScroll: true }),
    );
    this.#timer1 = new Czasomierz(kinemol.kInterwalTimer1, () => program.TykniecieTimer1());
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

  // The page's layout gave the window another size (the statistics window took or gave back its
  // share of the page): no resize of the user's, so the program only draws its picture anew.
  poUkladzie() {
    this.#zUkladu = true;
    this.#zglosRozmiar();
  }

  // The page laid out at a new scale: the picture drawn at it.
  ustawSkale(skala) {
    if (skala === this.#skala) return;
    this.#skala = skala;
    this.#zglosRozmiar();
  }

  // What changed in the window, as the program's change set gives it.
  pokaz(zmiany) {
    if (zmiany.tytul !== undefined) {
      this.#tytul.textContent = zmiany.tytul;
      document.title = zmiany.tytul;
    }
    if (zmiany.menu) this.#pasek.zbuduj(zmiany.menu);
    if (zmiany.pozycje) this.#pasek.zmien(zmiany.pozycje);
    if (zmiany.timer1 !== undefined) this.#timer1.ustaw(zmiany.timer1);
    if (zmiany.pokaz) this.#element.hidden = false;
    if (zmiany.opis) {
      this.#plotno.setAttribute("aria-label", zmiany.opis.nazwa);
      this.#opis.textContent = zmiany.opis.opis;
    }
    if (zmiany.obraz) this.#pokazObraz(zmiany.obraz);
  }

  // The picture's parts that changed.
  #pokazObraz(prostokaty) {
    const program = this.#program;
    const szerokosc = program.SzerokoscUrzadzenia();
    const wysokosc = program.WysokoscUrzadzenia();
    const p = this.#plotno;
    if (p.width !== szerokosc || p.height !== wysokosc) {
      p.width = szerokosc;
      p.height = wysokosc;
    }
    // One canvas pixel on each device pixel, so that the dots stay crisp; set also when only the
    // device pixel ratio changed, to a picture of as many device pixels as before.
    p.style.width = `${szerokosc / this.#pikseleStrony}px`;
    p.style.height = `${wysokosc / this.#pikseleStrony}px`;
    // The view into the program's memory is made anew when the picture or the memory has moved
    // (a new size, or the memory grown).
    const bajty = program.Bajty();
    const o = this.#obraz;
    if (!o || o.width !== szerokosc || o.height !== wysokosc || o.data.buffer !== bajty.buffer ||
        o.data.byteOffset !== bajty.byteOffset) {
      const piksele = new Uint8ClampedArray(bajty.buffer, bajty.byteOffset, bajty.length);
      this.#obraz = new ImageData(piksele, szerokosc, wysokosc);
    }
    for (const z of prostokaty) {
      this.#kontekst.putImageData(this.#obraz, 0, 0, z.x, z.y, z.szerokosc, z.wysokosc);
    }
  }

  #zglosRozmiar() {
    const zUkladu = this.#zUkladu;
    this.#zUkladu = false;
    const przypiety = this.#przypietyRozmiar;
    // Whole logical pixels of the designed desktop drawn at the page's scale; the canvas is laid
    // out at as many CSS pixels as its device pixels make.
    const gestosc = window.devicePixelRatio || 1;
    const rozmiar = przypiety ??
      this.#kinemol.RysunekWSkali(this.#obszar.clientWidth, this.#obszar.clientHeight, this.#skala, gestosc);
    this.#pikseleStrony = przypiety ? przypiety.pikseleUrzadzenia : gestosc;
    if (this.#element.hidden) return; // a window not shown has no size yet
    const r = this.#rozmiar;
    if (r && r.szerokosc === rozmiar.szerokosc && r.wysokosc === rozmiar.wysokosc &&
        r.pikseleUrzadzenia === rozmiar.pikseleUrzadzenia) {
      return;
    }
    this.#rozmiar = rozmiar;
    const zglos = zUkladu ? "UlozonoObszar" : "Form_Resize";
    this.#program[zglos](rozmiar.szerokosc, rozmiar.wysokosc, rozmiar.pikseleUrzadzenia);
    for (const r of this.#poRozmiarze.splice(0)) r();
  }
}
