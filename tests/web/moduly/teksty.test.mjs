// The page's HTML labelled from the program's catalogue, and the controls placed from twips.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { falszywyKinemol, stronaTestowa } from "./strona.mjs";

const { wypelnijTeksty } = await import("../../../web/strona/teksty.js");
const { Uklad } = await import("../../../web/strona/uklad.js");

describe("The page's texts", () => {
  test("every data-tekst fills its element's content, every data-tekst-<attribute> that attribute", () => {
    const { document: d } = stronaTestowa();
    const teksty = new Proxy({}, { get: (_, n) => `tekst ${String(n)}`, has: () => true, getOwnPropertyDescriptor: (_, n) => ({ value: `tekst ${String(n)}`, enumerable: true, configurable: true }) });
    wypelnijTeksty(d, teksty);
    assert.equal(d.querySelector("#komunikat button").textContent, "tekst kPrzyciskOK");
    const zamknij = d.querySelector("#statystyki .zamknij");
    assert.deepEqual([zamknij.getAttribute("aria-label"), zamknij.title], ["tekst kZamknij", "tekst kZamknij"]);
    assert.equal(d.getElementById("pasek-menu").getAttribute("aria-label"), "tekst kEtykietaPaskaMenu");
    assert.equal(zamknij.textContent, "×", "an element with no data-tekst keeps its content");
    // What a screen reader is told of moving a window and of the chart's menu.
    assert.equal(d.querySelector("#o-programie .pasek-tytulu").getAttribute("aria-label"), "tekst kPrzesuwanieOkna");
    assert.equal(d.getElementById("MSChart1-menu").textContent, "tekst kOpisMenuWykresu");
  });

  test("a text the catalogue lacks is an error that names it", () => {
    const { document: d } = stronaTestowa();
    assert.throws(() => wypelnijTeksty(d, { kZamknij: "Zamknij" }), /kEtykietaPaskaMenu|kEtykietaObrazu|kSlupkiWykresu|kEtykietaListy|kPrzyciskOK/);
  });
});

describe("The controls' places", () => {
  test("left, top, width and height from twips to page pixels, each its own", () => {
    const { document: d } = stronaTestowa();
    const e = d.createElement("div");
    new Uklad(falszywyKinemol()).umiesc(e, 150, 300, 450, 600);
    assert.deepEqual([e.style.left, e.style.top, e.style.width, e.style.height], ["10px", "20px", "30px", "40px"]);
  });
});
