// Captions with an access key: the letter after "&", "&&" as an ampersand, and the letter of a
// key pressed with Alt whatever the layout makes of it.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { stronaTestowa } from "./strona.mjs";

stronaTestowa();
const { literaDostepu, literaKlawisza, rozbierzPodpis } = await import("../../../web/strona/podpis.js");

describe("A caption", () => {
  const przypadki = [
    { podpis: "&Start", tekst: "Start", klawisz: 0, litera: "s" },
    { podpis: "Pokaż S&tatystyki", tekst: "Pokaż Statystyki", klawisz: 7, litera: "t" },
    { podpis: "Ź&ródła", tekst: "Źródła", klawisz: 1, litera: "r" },
    { podpis: "&Źródła", tekst: "Źródła", klawisz: 0, litera: "ź" },
    { podpis: "A && B", tekst: "A & B", klawisz: -1, litera: "" },
    { podpis: "A && &B", tekst: "A & B", klawisz: 4, litera: "b" },
    { podpis: "&A &B", tekst: "A B", klawisz: 0, litera: "a", opis: "the first key counts" },
    { podpis: "Koniec&", tekst: "Koniec&", klawisz: -1, litera: "", opis: "an ampersand at the end is itself" },
    { podpis: "O Kinemol", tekst: "O Kinemol", klawisz: -1, litera: "" },
    { podpis: "", tekst: "", klawisz: -1, litera: "" },
  ];
  for (const p of przypadki) {
    test(`${JSON.stringify(p.podpis)}${p.opis ? `: ${p.opis}` : ""}`, () => {
      assert.deepEqual(rozbierzPodpis(p.podpis), { tekst: p.tekst, klawisz: p.klawisz });
      assert.equal(literaDostepu(p.podpis), p.litera);
    });
  }
});

describe("The letter of a key with Alt", () => {
  const przypadki = [
    { zdarzenie: { code: "KeyS", key: "ß" }, litera: "s", opis: "Option+S on a Mac" },
    { zdarzenie: { code: "KeyA", key: "ą" }, litera: "a", opis: "Polish programmer's layout" },
    { zdarzenie: { code: "Digit1", key: "1" }, litera: "1" },
    { zdarzenie: { code: "", key: "Ś" }, litera: "ś", opis: "no code: the key, in lower case" },
    { zdarzenie: { key: "S" }, litera: "s" },
    { zdarzenie: { code: "F1", key: "F1" }, litera: "" },
    { zdarzenie: { code: "KeyS1", key: "x" }, litera: "x", opis: "not a plain letter key's code" },
  ];
  for (const p of przypadki) {
    test(`${JSON.stringify(p.zdarzenie)}${p.opis ? `: ${p.opis}` : ""}`, () => {
      assert.equal(literaKlawisza(p.zdarzenie), p.litera);
    });
  }
});
