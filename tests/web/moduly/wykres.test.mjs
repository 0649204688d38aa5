// The statistics window's chart on a canvas that records its drawing: its size in device pixels,
// the count axis's labels and lines at every step, the bars, the theory's line and markers only
// while shown, and the context menu's command.
import assert from "node:assert/strict";
import { afterEach, beforeEach, describe, test } from "node:test";

import { falszywyKinemol, nacisnij, stronaTestowa, ustawRozmiar } from "./strona.mjs";

const { Wykres } = await import("../../../web/strona/wykres.js");

let s;
let plotno;
let wykres;
let przelaczenia;
const kWyglad = { ...falszywyKinemol().WygladWykresu(), krokSiatki: () => 2 };
const { lewo, prawo, gora, dol } = kWyglad.obszar;

// The canvas's size as laid out in its window, and on the page, where the window's scale zooms it.
function ustawPlotno({ szerokosc = plotno.clientWidth, wysokosc = plotno.clientHeight, skala = 1 }) {
  ustawRozmiar(plotno, { clientWidth: szerokosc, clientHeight: wysokosc });
  plotno.getBoundingClientRect = () => ({ left: 0, top: 0, width: szerokosc * skala, height: wysokosc * skala });
}

function nowy(dpr, skala = 1) {
  s = stronaTestowa({ pikseleUrzadzenia: dpr });
  plotno = s.document.getElementById("MSChart1");
  ustawPlotno({ szerokosc: 415, wysokosc: 270, skala });
  przelaczenia = [];
  wykres = new Wykres(plotno, s.document.querySelector("#statystyki .menu-podreczne"), kWyglad, (w) => przelaczenia.push(w), "Rozkład teoretyczny");
}

beforeEach(() => nowy(1));

const g = () => s.kontekst(plotno);
const napisy = () => g().ile("fillText").map((w) => w[1]);

describe("The chart's count axis", () => {
  const przypadki = [
    { os: { gora: 5, krok: 1 }, napisy: ["0", "1", "2", "3", "4", "5"] },
    { os: { gora: 400, krok: 100 }, napisy: ["0", "100", "200", "300", "400"] },
    { os: { gora: 0.5, krok: 0.1 }, napisy: ["0", "0", "0", "0", "0", "1"], opis: "rounded, no step lost to rounding" },
  ];
  for (const p of przypadki) {
    test(`from 0 to ${p.os.gora} in steps of ${p.os.krok}${p.opis ? `: ${p.opis}` : ""}`, () => {
      wykres.dane = { slupki: [1, 2], teoria: [], os: p.os };
      wykres.rysuj();
      assert.deepEqual(napisy(), p.napisy);
      // Each label at its count's height, a tick beside it.
      const wysokosci = g().ile("fillText").map((w) => w[3]);
      const n = p.napisy.length - 1;
      assert.deepEqual(wysokosci.map((y) => Math.round(y * 1000)), p.napisy.map((_, k) => Math.round((dol - (k / n) * (dol - gora)) * 1000)));
    });
  }

  test("the labels right of nothing but the axis, each with its tick from the axis outwards", () => {
    wykres.dane = { slupki: [1], teoria: [], os: { gora: 5, krok: 1 } };
    wykres.rysuj();
    assert.ok(g().ile("fillText").every((w) => w[2] === lewo - 5));
    const kreski = g().ile("moveTo").filter((w) => w[1] === lewo - 3);
    assert.equal(kreski.length, 6);
  });

  test("no grid line on the frame's right edge when the bars divide evenly", () => {
    wykres.dane = { slupki: [1, 2, 3, 4], teoria: [], os: { gora: 5, krok: 1 } };
    wykres.rysuj();
    const pionowe = g().ile("moveTo").filter((w) => w[2] === gora && w[1] !== lewo + 0.5);
    const naSrodku = (v) => Math.round(v - 0.5) + 0.5; // of a device pixel, at a ratio of 1
    assert.deepEqual(pionowe.map((w) => w[1]), [naSrodku(lewo + (prawo - lewo) / 2)]);
  });

  test("a grid line across the chart at every step above 0 and after every so many bars", () => {
    wykres.dane = { slupki: [1, 2, 3, 4, 5], teoria: [], os: { gora: 5, krok: 1 } };
    wykres.rysuj();
    const poziome = g().ile("lineTo").filter((w) => w[1] === prawo && w[2] !== dol + 0.5);
    assert.equal(poziome.length, 5);
    const pionowe = g().ile("moveTo").filter((w) => w[2] === gora && w[1] !== lewo + 0.5); // the axis left out
    assert.deepEqual(pionowe.map((w) => w[1]), [lewo + (2 / 5) * (prawo - lewo), lewo + (4 / 5) * (prawo - lewo)].map((x) => Math.round(x - 0.5) + 0.5));
  });
});

// No error thrown in an event listener, which the page would report as uncaught.
afterEach(() => assert.deepEqual(s.nieobsluzone.map(String), []));

describe("The chart's bars and theory", () => {
  test("one bar per entry at its count, none for an empty entry", () => {
    wykres.dane = { slupki: [5, 0, 2.5], teoria: [], os: { gora: 5, krok: 1 } };
    wykres.rysuj();
    const slupki = g().ile("fillRect");
    assert.equal(slupki.length, 2);
    const szerokosc = ((prawo - lewo) / 3) * 0.8;
    assert.deepEqual(slupki[0].slice(1).map(Math.round), [lewo + (prawo - lewo) / 6 - szerokosc / 2, gora, szerokosc, dol - gora].map(Math.round));
    assert.equal(Math.round(slupki[1][4]), Math.round((dol - gora) / 2));
  });

  test("the theory's line through each entry's expected count with a marker at each; hidden, neither", () => {
    wykres.dane = { slupki: [1, 2, 3], teoria: [1, 4, 2], os: { gora: 5, krok: 1 } };
    wykres.rysuj();
    const luki = g().ile("arc");
    assert.equal(luki.length, 3);
    assert.deepEqual(luki.map((w) => w[2]), [1, 4, 2].map((v) => dol - (v / 5) * (dol - gora)));
    assert.ok(g().wywolania.some((w) => w[0] === "=strokeStyle" && w[1] === kWyglad.kolorTeorii));
    // One line from the first entry through the others, then round markers of their diameter.
    const x = (k) => lewo + ((k + 0.5) / 3) * (prawo - lewo);
    const y = (v) => dol - (v / 5) * (dol - gora);
    const linia = g().wywolania.filter((w) => ["moveTo", "lineTo"].includes(w[0])).slice(-3);
    assert.deepEqual(linia, [["moveTo", x(0), y(1)], ["lineTo", x(1), y(4)], ["lineTo", x(2), y(2)]]);
    assert.deepEqual(luki[0].slice(1), [x(0), y(1), kWyglad.srednicaZnacznika / 2, 0, 2 * Math.PI]);
    g().wyczysc();
    wykres.pokazTeorie(false);
    wykres.rysuj();
    assert.equal(g().ile("arc").length, 0);
    assert.ok(!g().wywolania.some((w) => w[1] === kWyglad.kolorTeorii));
  });
});

describe("The chart's canvas", () => {
  for (const [dpr, skala] of [[1, 1], [1.25, 1], [2, 1], [1, 1.5], [1.25, 2]]) {
    const wSkali = skala === 1 ? "" : `, its window at a scale of ${skala}`;
    test(`at a device pixel ratio of ${dpr}${wSkali}: a canvas pixel to a device pixel, drawn in page pixels`, () => {
      nowy(dpr, skala);
      wykres.rysuj();
      const [w, h] = [Math.round(415 * skala * dpr), Math.round(270 * skala * dpr)];
      assert.deepEqual([plotno.width, plotno.height], [w, h]);
      const [, a, , , d] = g().ile("setTransform")[0];
      assert.deepEqual([a, d], [w / 415, h / 270]);
    });
  }

  test("at a device pixel ratio of 2: lines one device pixel thick, on a device pixel's centre", () => {
    nowy(2);
    wykres.dane = { slupki: [1, 2], teoria: [], os: { gora: 3, krok: 1 } };
    wykres.rysuj();
    assert.equal(g().wywolania.find((w) => w[0] === "=lineWidth")[1], 0.5);
    const siatka = g().ile("lineTo").filter((w) => w[1] === prawo).map((w) => w[2]);
    const naSrodku = (y) => (Math.round(y * 2 - 0.5) + 0.5) / 2;
    assert.deepEqual(siatka.slice(0, 3), [1, 2, 3].map((v) => naSrodku(dol - (v / 3) * (dol - gora))));
  });

  test("a new height alone: the canvas takes it", () => {
    wykres.rysuj();
    ustawPlotno({ wysokosc: 100 });
    wykres.rysuj();
    assert.deepEqual([plotno.width, plotno.height], [415, 100]);
    ustawPlotno({ szerokosc: 300 });
    wykres.rysuj();
    assert.deepEqual([plotno.width, plotno.height], [300, 100]);
  });

  test("a new device pixel ratio redraws it at the new resolution", () => {
    wykres.rysuj();
    s.ustawPikseleUrzadzenia(2);
    assert.deepEqual([plotno.width, plotno.height], [830, 540]);
  });

  test("not shown (no size): nothing drawn", () => {
    ustawPlotno({ szerokosc: 0 });
    wykres.rysuj();
    assert.equal(g().ile("clearRect").length, 0);
  });
});

describe("The chart's context menu", () => {
  const menu = () => s.document.querySelector("#statystyki .menu-podreczne");
  const polecenie = () => menu().querySelector('[role="menuitemcheckbox"]');
  const otworz = () => plotno.dispatchEvent(new s.okno.MouseEvent("contextmenu", { bubbles: true, cancelable: true, button: 2, clientX: 30, clientY: 40 }));

  test("a right-click opens it with the command focused; choosing it turns the theory off, and then on", () => {
    assert.equal(polecenie().textContent, "Rozkład teoretyczny");
    otworz();
    assert.deepEqual([menu().hidden, s.document.activeElement], [false, polecenie()]);
    polecenie().click();
    assert.deepEqual([menu().hidden, przelaczenia], [true, [false]]);
    wykres.pokazTeorie(false);
    otworz();
    nacisnij(s.document, "Enter");
    assert.deepEqual(przelaczenia, [false, true]);
    assert.equal(s.document.activeElement, plotno);
  });

  for (const klawisz of ["Escape", "Tab"]) {
    test(`${klawisz} closes it without choosing, the focus back on the chart`, () => {
      otworz();
      const e = nacisnij(s.document, klawisz);
      assert.deepEqual([menu().hidden, przelaczenia, e.defaultPrevented], [true, [], true]);
      assert.equal(s.document.activeElement, plotno);
    });
  }

  test("Space chooses as Enter does; another key is left alone", () => {
    otworz();
    assert.equal(nacisnij(s.document, "x").defaultPrevented, false);
    assert.equal(menu().hidden, false);
    nacisnij(s.document, " ");
    assert.deepEqual([menu().hidden, przelaczenia], [true, [false]]);
  });

  test("opened at the pointer, or from the keyboard at the chart's corner, within the window", () => {
    menu().parentElement.getBoundingClientRect = () => ({ left: 100, top: 50 });
    plotno.getBoundingClientRect = () => ({ left: 110, top: 80 });
    otworz();
    assert.deepEqual([menu().style.left, menu().style.top], [`${30 - 100}px`, `${40 - 50}px`]);
    plotno.dispatchEvent(new s.okno.MouseEvent("contextmenu", { bubbles: true, cancelable: true }));
    assert.deepEqual([menu().style.left, menu().style.top], ["18px", "38px"]);
    for (const opcje of [{ clientX: 5 }, { clientY: 5 }]) {
      plotno.dispatchEvent(new s.okno.MouseEvent("contextmenu", { bubbles: true, cancelable: true, ...opcje }));
      assert.deepEqual([menu().style.left, menu().style.top], [`${(opcje.clientX ?? 0) - 100}px`, `${(opcje.clientY ?? 0) - 50}px`]);
    }
  });

  const klawiszeMenu = [
    { klawisz: "ContextMenu", otwiera: true },
    { klawisz: "F10", opcje: { shiftKey: true }, otwiera: true },
    { klawisz: "F10", otwiera: false, opis: "the menu bar's key" },
    { klawisz: "F10", opcje: { shiftKey: true, altKey: true }, otwiera: false },
    { klawisz: "ContextMenu", opcje: { ctrlKey: true }, otwiera: false },
  ];
  for (const p of klawiszeMenu) {
    const z = Object.keys(p.opcje ?? {}).map((o) => `${o[0].toUpperCase()}${o.slice(1, -3)}+`).join("");
    test(`${z}${p.klawisz} on the chart ${p.otwiera ? "opens it at the chart's corner" : "leaves it closed"}${p.opis ? `: ${p.opis}` : ""}`, () => {
      menu().parentElement.getBoundingClientRect = () => ({ left: 100, top: 50 });
      plotno.getBoundingClientRect = () => ({ left: 110, top: 80, width: 415, height: 270 });
      plotno.focus();
      const e = nacisnij(s.document, p.klawisz, p.opcje ?? {});
      assert.deepEqual([menu().hidden, e.defaultPrevented], [!p.otwiera, p.otwiera]);
      if (p.otwiera) {
        assert.deepEqual([menu().style.left, menu().style.top, s.document.activeElement], ["18px", "38px", polecenie()]);
      }
    });
  }

  test("closed by a press elsewhere or the focus leaving it, not by a press on it", () => {
    otworz();
    polecenie().dispatchEvent(new s.okno.MouseEvent("pointerdown", { bubbles: true }));
    assert.equal(menu().hidden, false);
    s.document.getElementById("List1").dispatchEvent(new s.okno.MouseEvent("pointerdown", { bubbles: true }));
    assert.equal(menu().hidden, true);
    otworz();
    s.document.getElementById("List1").focus();
    assert.equal(menu().hidden, true);
  });
});
