// The page's application: change sets handed to the windows, the keys that reach the windows
// from anywhere in the page (F10, Alt and a letter going to About's buttons only while About has
// the focus), the messages one box after another, and an error of the page's code reported
// rather than thrown into the program.
import assert from "node:assert/strict";
import { afterEach, beforeEach, describe, test } from "node:test";

import { falszywyKinemol, nacisnij, stronaTestowa, ustawRozmiar } from "./strona.mjs";

const { Aplikacja } = await import("../../../web/strona/aplikacja.js");

let s;
let d;
let aplikacja;
let program;
let widok;

const pozycja = (nazwa, podpis) => ({ nazwa, podpis, wlaczona: true, widoczna: true, wybor: { polecenie: nazwa }, pozycje: [] });
const kMenu = [pozycja("mnuStartStop", "&Start"), pozycja("mnuStat", "Pokaż S&tatystyki"), pozycja("mnuOKinemol", "O Kinemol")];
const kOProgramie = {
  tytul: "O programie",
  etykiety: {},
  przyciski: { cmdOK: "OK", cmdSysInfo: "&System Info..." },
};

beforeEach(() => {
  s = stronaTestowa();
  d = s.document;
  d.documentElement.style.setProperty("--tlo-okna", "#c0c0c0");
  ustawRozmiar(d.documentElement, { clientWidth: 1000, clientHeight: 700 });
  const wywolania = [];
  class ProgramStrony {
    constructor() {
      program = this;
      this.wywolania = wywolania;
      return new Proxy(this, {
        get: (cel, nazwa) =>
          nazwa in cel ? cel[nazwa] : (...a) => wywolania.push([nazwa, ...a]),
      });
    }
    UstawWidok(w) {
      widok = w;
    }
    UstawKolorTla(kolor) {
      wywolania.push(["UstawKolorTla", kolor]);
    }
  }
  aplikacja = new Aplikacja(falszywyKinemol({
    ProgramStrony,
    TytulProgramu: () => "Kinemol",
    PoAngielsku: (tekst) => tekst.startsWith("Cannot") || tekst.includes("System Info"),
  }));
  widok.pokaz({ glowne: { pokaz: true, menu: kMenu }, statystyki: {}, oProgramie: {} });
  d.getElementById("obraz").focus();
});

// No error thrown in an event listener, which the page would report as uncaught.
afterEach(() => assert.deepEqual(s.nieobsluzone.map(String), []));

const wybrane = () => program.wywolania.filter((w) => w[0] === "Wybierz").map((w) => w[1].polecenie);
const alt = (code, key, cel) => nacisnij(d, key, { altKey: true, code }, cel);

describe("The keys of the page", () => {
  test("the background colour handed to the program as 0x00BBGGRR, the locale's decimal separator", () => {
    assert.deepEqual(program.wywolania.find((w) => w[0] === "UstawKolorTla"), ["UstawKolorTla", 0xc0c0c0]);
    const separator = new Intl.NumberFormat().formatToParts(1.5).find((c) => c.type === "decimal").value;
    assert.deepEqual(program.wywolania.find((w) => w[0] === "UstawSeparatorDziesietny"), ["UstawSeparatorDziesietny", separator]);
  });

  test("Alt and a menu item's letter runs that item, wherever the focus is in the page", () => {
    const e = alt("KeyS", "s");
    assert.deepEqual(wybrane(), ["mnuStartStop"]);
    assert.equal(e.defaultPrevented, true);
    alt("KeyT", "†", d.getElementById("obraz")); // the layout's own character for Alt+T
    assert.deepEqual(wybrane(), ["mnuStartStop", "mnuStat"]);
  });

  test("with About open: Alt+S is About's button while About has the focus, Start while the main window has it", () => {
    widok.pokaz({ glowne: {}, statystyki: {}, oProgramie: { otworz: kOProgramie } });
    assert.equal(d.activeElement.id, "cmdOK");
    alt("KeyS", "s");
    assert.deepEqual(program.wywolania.filter((w) => w[0] === "cmdSysInfo_Click").length, 1);
    assert.deepEqual(wybrane(), []);
    d.getElementById("obraz").focus();
    alt("KeyS", "s");
    assert.deepEqual(wybrane(), ["mnuStartStop"]);
    assert.deepEqual(program.wywolania.filter((w) => w[0] === "cmdSysInfo_Click").length, 1);
  });

  test("a plain key, or Alt and a letter no item has, leaves the focus where it is", () => {
    for (const k of ["s", "Enter", "F9", "ArrowDown"]) nacisnij(d, k);
    alt("KeyQ", "q");
    assert.equal(d.activeElement.id, "obraz");
    assert.deepEqual(wybrane(), []);
  });

  test("F10 enters the menu bar at its first item; with a modifier, not", () => {
    for (const opcje of [{ shiftKey: true }, { ctrlKey: true }, { altKey: true }]) {
      nacisnij(d, "F10", opcje);
      assert.equal(d.activeElement.id, "obraz");
    }
    const e = nacisnij(d, "F10");
    assert.deepEqual([d.activeElement.dataset.nazwa, e.defaultPrevented], ["mnuStartStop", true]);
  });

  test("Alt with Ctrl, Meta or AltGraph, or a key taken already, runs nothing", () => {
    nacisnij(d, "s", { altKey: true, ctrlKey: true, code: "KeyS" });
    nacisnij(d, "s", { altKey: true, metaKey: true, code: "KeyS" });
    const e = new s.okno.KeyboardEvent("keydown", { key: "s", code: "KeyS", altKey: true, bubbles: true, cancelable: true });
    e.preventDefault();
    d.activeElement.dispatchEvent(e);
    nacisnij(d, "F", { altKey: true, code: "F1" }); // no letter
    assert.deepEqual(wybrane(), []);
  });
});

describe("The program's messages", () => {
  test("one box after another, each titled with the program's title; the keys wait for them", () => {
    widok.pokazKomunikat("Pierwszy");
    widok.pokazKomunikat("Drugi");
    const okno = d.getElementById("komunikat");
    assert.deepEqual([okno.open, okno.querySelector(".tresc").textContent, okno.querySelector(".tytul").textContent], [true, "Pierwszy", "Kinemol"]);
    alt("KeyS", "s");
    nacisnij(d, "F10");
    assert.deepEqual(wybrane(), []);
    okno.querySelector("button").click();
    assert.equal(okno.querySelector(".tresc").textContent, "Drugi");
    okno.close(); // Esc
    assert.equal(okno.open, false);
    assert.equal(d.activeElement.id, "obraz", "the focus back where it was before the first box");
    alt("KeyS", "s");
    assert.deepEqual(wybrane(), ["mnuStartStop"]);
  });

  test("a message in English is marked so, one in Polish is not", () => {
    const tresc = d.querySelector("#komunikat .tresc");
    widok.pokazKomunikat("Cannot open the file");
    assert.equal(tresc.lang, "en");
    d.querySelector("#komunikat button").click();
    widok.pokazKomunikat("Nie można otworzyć pliku");
    assert.equal(tresc.hasAttribute("lang"), false);
  });

  test("an error in showing a change set is reported, not thrown into the program", () => {
    assert.doesNotThrow(() => widok.pokaz({ glowne: { pozycje: [{ nazwa: "brak" }] }, statystyki: {}, oProgramie: {} }));
    assert.equal(s.bledy.length, 1);
  });

  test("a change set reaches every window", () => {
    widok.pokaz({ glowne: { tytul: "Kulki" }, statystyki: { widoczne: true }, oProgramie: { otworz: kOProgramie } });
    assert.equal(d.title, "Kulki");
    assert.equal(d.getElementById("statystyki").hidden, false);
    assert.equal(d.getElementById("o-programie").hidden, false);
    assert.equal(d.getElementById("cmdSysInfo").lang, "en", "a caption in English read in English");
    assert.equal(d.getElementById("cmdOK").hasAttribute("lang"), false);
  });
});

describe("The page after each change set", () => {
  const pusty = { glowne: {}, statystyki: {}, oProgramie: {} };
  const ogloszenia = () => d.getElementById("ogloszenia");

  test("what a command did is announced; the same words again in a new node; a tick announces nothing", () => {
    widok.pokaz({ ...pusty, ogloszenie: "Animacja uruchomiona" });
    const wpis = ogloszenia().firstElementChild;
    assert.deepEqual([ogloszenia().children.length, wpis.textContent], [1, "Animacja uruchomiona"]);
    widok.pokaz({ ...pusty, ogloszenie: "Animacja uruchomiona" });
    assert.notEqual(ogloszenia().firstElementChild, wpis, "said again, announced again");
    assert.equal(ogloszenia().children.length, 1);
    const ostatni = ogloszenia().firstElementChild;
    widok.pokaz({ ...pusty, ogloszenie: "" });
    widok.pokaz(pusty);
    assert.equal(ogloszenia().firstElementChild, ostatni);
  });

  test("a focus left nowhere, or in a window hidden, goes to the drawing; a focus in a shown window stays", () => {
    d.activeElement.blur();
    widok.pokaz(pusty);
    assert.equal(d.activeElement.id, "obraz");
    widok.pokaz({ ...pusty, statystyki: { widoczne: true } });
    d.getElementById("List1").focus();
    widok.pokaz(pusty);
    assert.equal(d.activeElement.id, "List1");
    d.getElementById("statystyki").hidden = true; // hidden by no change set of the program's
    widok.pokaz(pusty);
    assert.equal(d.activeElement.id, "obraz");
  });

  test("the main window hidden: the focus is not put on its drawing", () => {
    d.getElementById("glowne").hidden = true;
    d.activeElement.blur();
    widok.pokaz(pusty);
    assert.equal(d.activeElement, d.body);
  });

  test("the main window shown takes the page's layout", () => {
    ustawRozmiar(d.documentElement, { clientWidth: 800, clientHeight: 600 });
    widok.pokaz({ ...pusty, glowne: { pokaz: true } });
    const glowne = d.getElementById("glowne").style;
    assert.deepEqual([glowne.left, glowne.top, glowne.width, glowne.height], ["0px", "0px", "640px", "480px"]);
    assert.equal(d.documentElement.style.getPropertyValue("--skala"), "1");
  });
});
