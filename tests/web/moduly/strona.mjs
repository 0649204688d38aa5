// The page's modules in Node: the page's own HTML in jsdom, with small fakes of what jsdom lacks
// (a canvas that records its drawing, ResizeObserver, matchMedia, ImageData, the device pixel
// ratio), a clock of fake timers, and a fake program that records the events it is told.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { JSDOM, VirtualConsole } from "jsdom";

const kKorzen = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");
const kHtml = readFileSync(path.join(kKorzen, "web/strona/index.html"), "utf8")
  .replace(/<script[^>]*><\/script>/g, "")
  .replace(/<link rel="stylesheet"[^>]*>/, "")
  .replace(
    /<link rel="icon"[^>]*>/,
    `<link rel="icon" href="data:image/svg+xml;base64,${btoa('<svg xmlns="http://www.w3.org/2000/svg"><title>K</title></svg>')}">`,
  );

// A 2-D context that records every call and every style set, in order.
export class FalszywyKontekst {
  wywolania = [];
  constructor(plotno) {
    this.canvas = plotno;
    return new Proxy(this, {
      get: (cel, nazwa) => {
        if (nazwa in cel) return cel[nazwa];
        if (`_${String(nazwa)}` in cel) return cel[`_${String(nazwa)}`];
        return (...argumenty) => cel.wywolania.push([nazwa, ...argumenty]);
      },
      set: (cel, nazwa, wartosc) => {
        cel.wywolania.push([`=${String(nazwa)}`, wartosc]);
        cel[`_${String(nazwa)}`] = wartosc;
        return true;
      },
    });
  }
  getImageData() {
    return { data: new Uint8ClampedArray(4) };
  }
  // The calls of this name.
  ile(nazwa) {
    return this.wywolania.filter((w) => w[0] === nazwa);
  }
  wyczysc() {
    this.wywolania.length = 0;
  }
}

// Fake timers: a clock moved by hand; setTimeout and setInterval as the page would get them.
export class Zegar {
  teraz = 0;
  #zadania = new Map();
  #nastepny = 1;

  zainstaluj(g) {
    g.setInterval = (f, ms) => this.#dodaj(f, ms, true);
    g.setTimeout = (f, ms) => this.#dodaj(f, ms, false);
    g.clearInterval = g.clearTimeout = (id) => this.#zadania.delete(id);
  }

  get aktywne() {
    return this.#zadania.size;
  }

  #dodaj(f, ms, powtarzaj) {
    const id = this.#nastepny++;
    const okres = Math.max(ms ?? 0, 1);
    this.#zadania.set(id, { f, okres, kiedy: this.teraz + okres, powtarzaj });
    return id;
  }

  // Moves the clock on by ms, running every timer that falls due, in time order.
  przesun(ms) {
    const koniec = this.teraz + ms;
    for (;;) {
      let id = null;
      let z = null;
      for (const [i, q] of this.#zadania) if (q.kiedy <= koniec && (!z || q.kiedy < z.kiedy)) [id, z] = [i, q];
      if (!z) break;
      this.teraz = z.kiedy;
      if (z.powtarzaj) z.kiedy += z.okres;
      else this.#zadania.delete(id);
      z.f();
    }
    this.teraz = koniec;
  }
}

// The page's document in jsdom, its window's globals set for the modules, which read them when
// they run. Returns the window, the clock, the ResizeObservers and a way to change the device
// pixel ratio as a zoom does.
export function stronaTestowa({ pikseleUrzadzenia = 1 } = {}) {
  // An error thrown in an event listener, which a browser reports as uncaught.
  const nieobsluzone = [];
  const konsola = new VirtualConsole();
  konsola.on("jsdomError", (blad) => nieobsluzone.push(blad));
  const dom = new JSDOM(kHtml, { pretendToBeVisual: true, virtualConsole: konsola });
  const w = dom.window;
  const g = globalThis;
  for (const nazwa of ["window", "document", "HTMLElement", "Element", "Node", "KeyboardEvent",
    "MouseEvent", "FocusEvent", "Event", "DOMParser", "getComputedStyle"]) {
    g[nazwa] = nazwa === "getComputedStyle" ? w.getComputedStyle.bind(w) : w[nazwa];
  }
  const zegar = new Zegar();
  zegar.zainstaluj(g);
  Object.defineProperty(w, "devicePixelRatio", { value: pikseleUrzadzenia, writable: true, configurable: true });
  const konteksty = new Map();
  w.HTMLCanvasElement.prototype.getContext = function getContext() {
    if (!konteksty.has(this)) konteksty.set(this, new FalszywyKontekst(this));
    return konteksty.get(this);
  };
  g.ImageData = class ImageData {
    constructor(data, width, height) {
      Object.assign(this, { data, width, height });
    }
  };
  const obserwatorzy = [];
  g.ResizeObserver = class ResizeObserver {
    constructor(f) {
      this.f = f;
      obserwatorzy.push(this);
    }
    observe() {}
  };
  let zapytania = [];
  g.matchMedia = w.matchMedia = (zapytanie) => ({
    addEventListener: (_typ, f) => zapytania.push({ zapytanie, f }),
  });
  const bledy = [];
  g.reportError = (blad) => bledy.push(blad);
  // A modal dialog as far as the page uses one (jsdom has none).
  Object.assign(w.HTMLDialogElement.prototype, {
    showModal() {
      this.setAttribute("open", "");
    },
    close() {
      if (!this.hasAttribute("open")) return;
      this.removeAttribute("open");
      this.dispatchEvent(new w.Event("close"));
    },
  });
  Object.defineProperty(w.HTMLDialogElement.prototype, "open", {
    get() {
      return this.hasAttribute("open");
    },
    configurable: true,
  });
  return {
    okno: w,
    document: w.document,
    bledy, // what reportError was given
    nieobsluzone,
    zegar,
    kontekst: (plotno) => plotno.getContext("2d"),
    // Every ResizeObserver told that its element's size changed.
    zmienionoRozmiar: () => obserwatorzy.forEach((o) => o.f([])),
    // A new device pixel ratio: the media queries of the old one report a change.
    ustawPikseleUrzadzenia: (dpr) => {
      w.devicePixelRatio = dpr;
      const stare = zapytania;
      zapytania = [];
      for (const z of stare) z.f();
    },
  };
}

// An element's layout sizes, which jsdom does not compute.
export function ustawRozmiar(element, rozmiary) {
  for (const [nazwa, wartosc] of Object.entries(rozmiary)) {
    Object.defineProperty(element, nazwa, { value: wartosc, configurable: true });
  }
}

// A key pressed on the element that has the focus (or on cel), as a browser sends it.
export function nacisnij(document, klawisz, opcje = {}, cel = document.activeElement) {
  const e = new document.defaultView.KeyboardEvent("keydown", { key: klawisz, bubbles: true, cancelable: true, ...opcje });
  cel.dispatchEvent(e);
  return e;
}

// The program as the windows see it: every method records its call.
export function falszywyProgram(wlasne = {}) {
  const wywolania = [];
  const program = new Proxy(wlasne, {
    get: (cel, nazwa) => {
      if (nazwa === "wywolania") return wywolania;
      if (nazwa in cel) return cel[nazwa];
      return (...argumenty) => wywolania.push([nazwa, ...argumenty]);
    },
  });
  return program;
}

// What the bound module gives the windows, as far as they use it; places in twips map to pixels
// at 15 twips a pixel.
export function falszywyKinemol(wlasne = {}) {
  // A line is given with no height, as the program gives it.
  const miejsca = (nazwy) =>
    Object.fromEntries(nazwy.map((n, i) => [n, [0, i * 300, 1200, n.startsWith("Line") ? 0 : 300]]));
  return {
    kInterwalTimer1: 25,
    kInterwalTimer2: 1000,
    kMinSzerokoscGlownego: 3000,
    kMinWysokoscGlownego: 2000,
    kSzerokoscStatystyk: 7500,
    kWysokoscStatystyk: 6000,
    kWierszRozkladu: 300,
    kSzerokoscOProgramie: 6000,
    kWysokoscOProgramie: 4000,
    kPolecenieTeorii: "Rozkład teoretyczny",
    TwipyNaPiksele: (t) => Math.round(t / 15),
    KontrolkiOknaStatystyk: () =>
      miejsca(["MSChart1", "LblNaWykresie0", "Line1", "LblLiczbaCzastek", "List1", "Text1", "LblRozkladTeoretyczny"]),
    EtykietyOknaStatystyk: () => [
      { nazwa: "LblNaWykresie0", podzialka: true },
      { nazwa: "LblLiczbaCzastek", podzialka: false },
    ],
    KontrolkiOknaOProgramie: () => miejsca(["picIcon", "lblTitle", "cmdOK", "cmdSysInfo", "Line1_1"]),
    WygladWykresu: () => ({
      kolorSlupkow: "#0000ff",
      kolorTeorii: "#ff0000",
      kolorSiatki: "#c0c0c0",
      kolorOsi: "#000000",
      szerokoscSlupka: 0.8,
      gruboscTeorii: 2,
      srednicaZnacznika: 5,
      obszar: { lewo: 40, gora: 10, prawo: 390, dol: 240 },
    }),
    KrokSiatki: () => 5,
    MiejsceOknaStatystyk: () => ({ x: 500, y: 20 }),
    MiejsceOknaOProgramie: () => ({ x: 100, y: 80 }),
    // Moved wholly into the rectangle where it fits, as control/ does.
    NaEkranie: (m, szerokosc, wysokosc, d) => ({
      x: Math.min(Math.max(m.x, d.x), Math.max(d.x, d.x + d.szerokosc - szerokosc)),
      y: Math.min(Math.max(m.y, d.y), Math.max(d.y, d.y + d.wysokosc - wysokosc)),
    }),
    // The page's layout: the main window at the page's top left, the statistics window at its
    // designed place beside it, or where the user put it.
    kSzerokoscKlientaGlownego: 9600,
    kWysokoscKlientaGlownego: 7200,
    UlozStrone: ({ miejsceUzytkownika }) => ({
      skala: 1,
      glowne: { x: 0, y: 0, szerokosc: 640, wysokosc: 480 },
      skalaStatystyk: 1,
      statystyki: { ...(miejsceUzytkownika ?? { x: 500, y: 20 }), szerokosc: 400, wysokosc: 300 },
      naMiejscuUzytkownika: miejsceUzytkownika !== undefined,
    }),
    // As the program decides it: whole logical pixels at the scale, device pixels to one of them.
    RysunekWSkali: (szerokosc, wysokosc, skala, gestosc) => ({
      szerokosc: Math.max(Math.floor(szerokosc / skala), 1),
      wysokosc: Math.max(Math.floor(wysokosc / skala), 1),
      pikseleUrzadzenia: gestosc * skala,
    }),
    // The one English text the program shows.
    PoAngielsku: (tekst) => tekst.includes("System Info"),
    ...wlasne,
  };
}
