// The main window in the page: Timer1 as the change sets switch it, each new size of the client
// area or device pixel ratio reported once to the program and given to the canvas, and the
// picture's changed parts put into the canvas whole.
import assert from "node:assert/strict";
import { afterEach, beforeEach, describe, test } from "node:test";

import { falszywyKinemol, falszywyProgram, stronaTestowa, ustawRozmiar } from "./strona.mjs";

const { OknoAnimacji } = await import("../../../web/strona/okno_animacji.js");

let s;
let program;
let okno;
let obszar;
let obraz; // the program's picture: its size in device pixels and its bytes

beforeEach(() => {
  s = stronaTestowa({ pikseleUrzadzenia: 1 });
  obraz = { szerokosc: 30, wysokosc: 200 };
  obraz.bajty = new Uint8Array(30 * 200 * 4);
  program = falszywyProgram({
    SzerokoscUrzadzenia: () => obraz.szerokosc,
    WysokoscUrzadzenia: () => obraz.wysokosc,
    Bajty: () => obraz.bajty,
  });
  const element = s.document.getElementById("glowne");
  okno = new OknoAnimacji(falszywyKinemol(), program, element);
  obszar = element.querySelector(".obszar-klienta");
  ustawRozmiar(obszar, { clientWidth: 640.6, clientHeight: 480 });
  okno.pokaz({ pokaz: true });
});

// No error thrown in an event listener, which the page would report as uncaught.
afterEach(() => assert.deepEqual(s.nieobsluzone.map(String), []));

const zgloszoneRozmiary = (zdarzenie = "Form_Resize") =>
  program.wywolania.filter((w) => w[0] === zdarzenie).map((w) => w.slice(1));

// The program's answer to a reported size: its picture in device pixels, shown whole.
function narysuj([szerokosc, wysokosc, piksele]) {
  Object.assign(obraz, { szerokosc: Math.round(szerokosc * piksele), wysokosc: Math.round(wysokosc * piksele) });
  obraz.bajty = new Uint8Array(obraz.szerokosc * obraz.wysokosc * 4);
  okno.pokaz({ obraz: [{ x: 0, y: 0, szerokosc: obraz.szerokosc, wysokosc: obraz.wysokosc }] });
}
const rozmiarPlotna = () => [okno.plotno.width, okno.plotno.height, okno.plotno.style.width, okno.plotno.style.height];

describe("The main window's size", () => {
  test("nothing is reported while the window is hidden; once shown, its whole logical pixels", () => {
    const e = s.document.getElementById("glowne");
    e.hidden = true;
    s.zmienionoRozmiar();
    assert.deepEqual(zgloszoneRozmiary(), []);
    e.hidden = false;
    s.zmienionoRozmiar();
    assert.deepEqual(zgloszoneRozmiary(), [[640, 480, 1]]);
    narysuj([640, 480, 1]);
    assert.deepEqual(rozmiarPlotna(), [640, 480, "640px", "480px"]);
  });

  const przypadki = [
    { nazwa: "only the height", zmiana: () => ustawRozmiar(obszar, { clientHeight: 300 }), po: [640, 300, 1], plotno: [640, 300, "640px", "300px"] },
    { nazwa: "only the width", zmiana: () => ustawRozmiar(obszar, { clientWidth: 500 }), po: [500, 480, 1], plotno: [500, 480, "500px", "480px"] },
    // The same logical size on a screen of another density: no ResizeObserver reports it.
    { nazwa: "only the device pixel ratio", zmiana: () => s.ustawPikseleUrzadzenia(1.25), po: [640, 480, 1.25], plotno: [800, 600, "640px", "480px"], bezObserwatora: true },
    // Half the logical size at twice the density: the same device pixels, laid out at half the size.
    {
      nazwa: "the size and the ratio, to as many device pixels",
      zmiana: () => {
        ustawRozmiar(obszar, { clientWidth: 320, clientHeight: 240 });
        s.ustawPikseleUrzadzenia(2);
      },
      po: [320, 240, 2],
      plotno: [640, 480, "320px", "240px"],
    },
  ];
  for (const { nazwa, zmiana, po, plotno, bezObserwatora } of przypadki) {
    test(`a change of ${nazwa} reaches the program and the canvas`, () => {
      s.zmienionoRozmiar();
      narysuj([640, 480, 1]);
      zmiana();
      if (!bezObserwatora) s.zmienionoRozmiar();
      assert.deepEqual(zgloszoneRozmiary(), [[640, 480, 1], po]);
      narysuj(po);
      assert.deepEqual(rozmiarPlotna(), plotno);
    });
  }

  test("at the page's scale: the designed desktop's logical pixels, each drawn on more device pixels", () => {
    s.zmienionoRozmiar();
    okno.ustawSkale(2);
    okno.ustawSkale(2);
    assert.deepEqual(zgloszoneRozmiary(), [[640, 480, 1], [320, 240, 2]]);
    narysuj([320, 240, 2]);
    assert.deepEqual(rozmiarPlotna(), [640, 480, "640px", "480px"], "the client area filled");
  });

  test("a size the page's layout gave is no resize of the user's; the next one of the browser window is", () => {
    s.zmienionoRozmiar();
    ustawRozmiar(obszar, { clientWidth: 400 });
    okno.poUkladzie();
    assert.deepEqual(zgloszoneRozmiary("UlozonoObszar"), [[400, 480, 1]]);
    okno.poUkladzie(); // the same size: nothing to draw anew
    ustawRozmiar(obszar, { clientWidth: 300 });
    s.zmienionoRozmiar();
    assert.deepEqual(zgloszoneRozmiary(), [[640, 480, 1], [300, 480, 1]]);
    assert.deepEqual(zgloszoneRozmiary("UlozonoObszar"), [[400, 480, 1]]);
  });

  test("the same size again is not reported again; a pinned size stays whatever the window does", async () => {
    s.zmienionoRozmiar();
    s.zmienionoRozmiar();
    await okno.poPierwszymRozmiarze();
    okno.przypnijRozmiar(200, 600, 2);
    ustawRozmiar(obszar, { clientHeight: 100 });
    s.zmienionoRozmiar();
    s.ustawPikseleUrzadzenia(3);
    assert.deepEqual(zgloszoneRozmiary(), [[640, 480, 1], [200, 600, 2]]);
  });
});

describe("The main window's picture", () => {
  test("the canvas takes the picture's size in device pixels; each changed run of tiles is put whole", () => {
    const kontekst = s.kontekst(okno.plotno);
    const prostokaty = [
      { x: 0, y: 0, szerokosc: 30, wysokosc: 200 },
      { x: 16, y: 32, szerokosc: 8, wysokosc: 160 }, // tall and narrow
      { x: 2, y: 190, szerokosc: 20, wysokosc: 10 },
    ];
    okno.pokaz({ obraz: prostokaty });
    assert.deepEqual([okno.plotno.width, okno.plotno.height], [30, 200]);
    const wlozone = kontekst.ile("putImageData");
    assert.deepEqual(wlozone.map((w) => w.slice(2)), prostokaty.map((p) => [0, 0, p.x, p.y, p.szerokosc, p.wysokosc]));
    const dane = wlozone[0][1];
    assert.deepEqual([dane.width, dane.height], [30, 200]);
    assert.equal(dane.data.buffer, obraz.bajty.buffer, "straight from the program's memory");
  });

  test("a new size or moved memory makes a new view of the bytes; otherwise the same one is kept", () => {
    const kontekst = s.kontekst(okno.plotno);
    const caly = (o) => [{ x: 0, y: 0, szerokosc: o.szerokosc, wysokosc: o.wysokosc }];
    okno.pokaz({ obraz: caly(obraz) });
    okno.pokaz({ obraz: caly(obraz) });
    obraz.bajty = new Uint8Array(30 * 200 * 4); // the memory grown
    const nowe = obraz.bajty.buffer;
    okno.pokaz({ obraz: caly(obraz) });
    Object.assign(obraz, { szerokosc: 40, wysokosc: 10, bajty: new Uint8Array(40 * 10 * 4) });
    okno.pokaz({ obraz: caly(obraz) });
    const widoki = kontekst.ile("putImageData").map((w) => w[1]);
    assert.equal(widoki[0], widoki[1]);
    assert.notEqual(widoki[1], widoki[2]);
    assert.equal(widoki[2].data.buffer, nowe);
    assert.deepEqual([widoki[3].width, widoki[3].height, okno.plotno.width, okno.plotno.height], [40, 10, 40, 10]);
  });
});

describe("The main window's picture at a new size", () => {
  const caly = (o) => [{ x: 0, y: 0, szerokosc: o.szerokosc, wysokosc: o.wysokosc }];
  for (const [nazwa, rozmiar] of [["only its height", { wysokosc: 120 }], ["only its width", { szerokosc: 20 }]]) {
    test(`${nazwa} changed, in the same memory: the canvas and the view of the bytes take it`, () => {
      okno.pokaz({ obraz: caly(obraz) });
      Object.assign(obraz, rozmiar);
      obraz.bajty = new Uint8Array(obraz.bajty.buffer, 0, obraz.szerokosc * obraz.wysokosc * 4);
      okno.pokaz({ obraz: caly(obraz) });
      const widok = s.kontekst(okno.plotno).ile("putImageData").at(-1)[1];
      assert.deepEqual([okno.plotno.width, okno.plotno.height], [obraz.szerokosc, obraz.wysokosc]);
      assert.deepEqual([widok.width, widok.height], [obraz.szerokosc, obraz.wysokosc]);
    });
  }

  test("the bytes moved within the memory: a new view", () => {
    okno.pokaz({ obraz: caly(obraz) });
    obraz.bajty = new Uint8Array(new ArrayBuffer(16 + 30 * 200 * 4), 16, 30 * 200 * 4);
    const przesuniete = obraz.bajty;
    okno.pokaz({ obraz: caly(obraz) });
    obraz.bajty = new Uint8Array(przesuniete.buffer, 0, 30 * 200 * 4);
    okno.pokaz({ obraz: caly(obraz) });
    const widoki = s.kontekst(okno.plotno).ile("putImageData").map((w) => w[1].data);
    assert.deepEqual(widoki.slice(1).map((v) => v.byteOffset), [16, 0]);
  });

  test("the same size: the canvas is not set again, which would clear what it shows", () => {
    okno.pokaz({ obraz: caly(obraz) });
    let ustawienia = 0;
    for (const nazwa of ["width", "height"]) {
      const opis = Object.getOwnPropertyDescriptor(s.okno.HTMLCanvasElement.prototype, nazwa);
      Object.defineProperty(okno.plotno, nazwa, { get: () => opis.get.call(okno.plotno), set: (v) => { ustawienia++; opis.set.call(okno.plotno, v); } });
    }
    okno.pokaz({ obraz: [{ x: 0, y: 0, szerokosc: 4, wysokosc: 4 }] });
    assert.equal(ustawienia, 0);
  });
});

describe("The main window's change sets", () => {
  test("the drawing told in words: its name and description as the program gives them, kept when left out", () => {
    const opis = { nazwa: "Ruchy Browna: 100 cząstek", opis: "Cząstki w pudełku, tłok na wysokości 5." };
    okno.pokaz({ opis });
    okno.pokaz({});
    assert.equal(okno.plotno.getAttribute("aria-label"), opis.nazwa);
    assert.equal(s.document.getElementById(okno.plotno.getAttribute("aria-describedby")).textContent, opis.opis);
  });

  test("the menu bar left with nowhere to go back to: the focus goes to the drawing", () => {
    const pozycja = (nazwa, podpis) => ({ nazwa, podpis, wlaczona: true, widoczna: true, wybor: { polecenie: 0 }, pozycje: [] });
    okno.pokaz({ menu: [pozycja("mnuStartStop", "&Start")] });
    s.document.activeElement.blur();
    okno.pasek.wejdz(0);
    const e = new s.okno.KeyboardEvent("keydown", { key: "Escape", bubbles: true, cancelable: true });
    s.document.activeElement.dispatchEvent(e);
    assert.equal(s.document.activeElement, okno.plotno);
  });

  test("a change set that leaves a part out changes nothing of it", () => {
    okno.pokaz({ tytul: "Kulki", timer1: true });
    okno.pokaz({});
    s.zegar.przesun(100);
    assert.equal(s.document.title, "Kulki");
    assert.equal(program.wywolania.filter((w) => w[0] === "TykniecieTimer1").length, 4);
  });

  test("Timer1 ticks the program at its interval, once per interval however often it is switched on", () => {
    okno.pokaz({ timer1: true });
    for (let i = 0; i < 100; ++i) {
      okno.pokaz({ timer1: true });
      s.zegar.przesun(20);
    }
    const tykniecia = () => program.wywolania.filter((w) => w[0] === "TykniecieTimer1").length;
    assert.equal(tykniecia(), 80);
    okno.pokaz({ timer1: false });
    s.zegar.przesun(1000);
    assert.equal(tykniecia(), 80);
  });

  test("the caption names the window and the page; the menu is built and its items changed", () => {
    const pozycja = (nazwa, podpis, wlaczona = true) => ({ nazwa, podpis, wlaczona, widoczna: true, wybor: { polecenie: 0 }, pozycje: [] });
    okno.pokaz({ tytul: "Ruchy Browna", menu: [pozycja("mnuStartStop", "&Start"), pozycja("mnuStat", "S&tatystyki")] });
    assert.equal(s.document.title, "Ruchy Browna");
    assert.equal(s.document.getElementById("glowne-tytul").textContent, "Ruchy Browna");
    okno.pokaz({ pozycje: [pozycja("mnuStartStop", "&Stop", false)] });
    const start = s.document.querySelector('[data-nazwa="mnuStartStop"]');
    assert.deepEqual([start.textContent, start.getAttribute("aria-disabled")], ["Stop", "true"]);
  });
});
