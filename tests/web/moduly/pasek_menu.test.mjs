// The main window's menu bar with the keyboard and the mouse, as on the desktop: the arrows,
// Home and End on the bar and in a drop-down in each direction (going round, past items that are
// disabled or hidden), Enter, Space and Down running or opening, Esc closing and then leaving, the
// access keys' letters in either case with and without Alt, and where the focus goes after.
import assert from "node:assert/strict";
import { afterEach, beforeEach, describe, test } from "node:test";

import { nacisnij, stronaTestowa } from "./strona.mjs";

const { PasekMenu } = await import("../../../web/strona/pasek_menu.js");

const pozycja = (nazwa, podpis, { wlaczona = true, widoczna = true, pozycje = [] } = {}) => ({
  nazwa, podpis, wlaczona, widoczna, wybor: pozycje.length ? null : { polecenie: nazwa }, pozycje,
});

// As the program's menu: a drop-down between commands, one disabled item and one hidden.
const kMenu = [
  pozycja("mnuStartStop", "&Start"),
  pozycja("mnuPrezentacje", "&Prezentacje", {
    pozycje: [
      pozycja("p1", "Ruchy &Browna"),
      pozycja("p2", "Jeden &gaz", { wlaczona: false }),
      pozycja("p3", "&Dwa gazy"),
      pozycja("p4", "&Kulki"),
    ],
  }),
  pozycja("mnuStat", "Pokaż S&tatystyki"),
  pozycja("mnuUkryte", "&Niewidoczne", { widoczna: false }),
  pozycja("mnuRestart", "R&estart", { wlaczona: false }),
  pozycja("mnuZrodla", "Ź&ródła", { pozycje: [pozycja("z1", "&Efekt"), pozycja("z2", "&Łączność")] }),
  pozycja("mnuOKinemol", "O Kinemol"),
];

let s;
let d;
let pasek;
let wybrane;
let powroty;
let rysunek; // the drawing, where the focus goes back in the main window

beforeEach(() => {
  s = stronaTestowa();
  d = s.document;
  d.getElementById("glowne").hidden = false;
  wybrane = [];
  powroty = 0;
  rysunek = d.getElementById("obraz");
  pasek = new PasekMenu(d.getElementById("pasek-menu"), (w) => wybrane.push(w.polecenie), () => {
    powroty++;
    rysunek.focus();
  });
  pasek.zbuduj(kMenu);
  rysunek.focus();
});

// No error thrown in an event listener, which the page would report as uncaught.
afterEach(() => assert.deepEqual(s.nieobsluzone.map(String), []));

const przycisk = (nazwa) => d.querySelector(`#pasek-menu [data-nazwa="${nazwa}"]`);
const fokus = () => d.activeElement.dataset.nazwa ?? d.activeElement.id;
const otwarte = () => [...d.querySelectorAll(".lista-menu")].filter((l) => !l.hidden).map((l) => l.id);
const klawisze = (...k) => k.forEach((klawisz) => nacisnij(d, klawisz));

describe("The menu bar from the keyboard", () => {
  test("entered at its first item, with one item in the tab order", () => {
    pasek.wejdz(0);
    assert.equal(fokus(), "mnuStartStop");
    const wKolejnosci = [...d.querySelectorAll(".pasek-pozycja")].filter((p) => p.tabIndex === 0);
    assert.deepEqual(wKolejnosci.map((p) => p.dataset.nazwa), ["mnuStartStop"]);
    klawisze("ArrowRight");
    assert.equal(przycisk("mnuPrezentacje").tabIndex, 0);
    assert.equal(przycisk("mnuStartStop").tabIndex, -1);
  });

  test("entered at an unavailable item: at the first available one", () => {
    pasek.wejdz(4);
    assert.equal(fokus(), "mnuStartStop");
  });

  const wzdluzPaska = [
    { klawisze: ["ArrowRight"], fokus: "mnuPrezentacje" },
    { klawisze: ["ArrowRight", "ArrowRight", "ArrowRight"], fokus: "mnuZrodla", opis: "past the hidden and the disabled" },
    { klawisze: ["ArrowLeft"], fokus: "mnuOKinemol", opis: "round from the first to the last" },
    { klawisze: ["End", "ArrowRight"], fokus: "mnuStartStop", opis: "round from the last to the first" },
    { klawisze: ["End", "ArrowLeft", "ArrowLeft"], fokus: "mnuStat" },
    { klawisze: ["ArrowRight", "ArrowRight", "Home"], fokus: "mnuStartStop" },
  ];
  for (const p of wzdluzPaska) {
    test(`${p.klawisze.join(", ")} along the bar${p.opis ? ` (${p.opis})` : ""}`, () => {
      pasek.wejdz(0);
      klawisze(...p.klawisze);
      assert.equal(fokus(), p.fokus);
      assert.deepEqual(otwarte(), [], "no drop-down opens on the way");
      assert.deepEqual(wybrane, []);
    });
  }

  for (const klawisz of ["Enter", " ", "ArrowDown"]) {
    test(`${JSON.stringify(klawisz)} on a command runs it and gives the focus back`, () => {
      pasek.wejdz(0);
      klawisze("End", "ArrowLeft", "ArrowLeft", klawisz);
      assert.deepEqual(wybrane, ["mnuStat"]);
      assert.equal(fokus(), "obraz");
      assert.equal(powroty, 0, "back where it was, not by the fallback");
    });
    test(`${JSON.stringify(klawisz)} on a drop-down opens it at its first available entry`, () => {
      pasek.wejdz(1);
      klawisze(klawisz);
      assert.deepEqual(otwarte(), ["menu-mnuPrezentacje"]);
      assert.equal(przycisk("mnuPrezentacje").getAttribute("aria-expanded"), "true");
      assert.equal(fokus(), "p1");
      assert.deepEqual(wybrane, []);
    });
  }

  test("Up on a drop-down opens it at its last entry; Up on a command does nothing", () => {
    pasek.wejdz(1);
    klawisze("ArrowUp");
    assert.equal(fokus(), "p4");
    pasek.wejdz(0);
    const e = nacisnij(d, "ArrowUp");
    assert.equal(e.defaultPrevented, false);
    assert.deepEqual([fokus(), otwarte(), wybrane], ["mnuStartStop", [], []]);
  });

  const wLiscie = [
    { klawisze: ["ArrowDown"], fokus: "p3", opis: "past the disabled entry" },
    { klawisze: ["ArrowDown", "ArrowDown", "ArrowDown"], fokus: "p1", opis: "round from the last to the first" },
    { klawisze: ["ArrowUp"], fokus: "p4", opis: "round from the first to the last" },
    { klawisze: ["End", "ArrowUp", "ArrowUp"], fokus: "p1" },
    { klawisze: ["End", "Home"], fokus: "p1" },
  ];
  for (const p of wLiscie) {
    test(`${p.klawisze.join(", ")} in a drop-down (${p.opis ?? "Home and End"})`, () => {
      pasek.wejdz(1);
      klawisze("Enter", ...p.klawisze);
      assert.equal(fokus(), p.fokus);
      assert.deepEqual(otwarte(), ["menu-mnuPrezentacje"]);
    });
  }

  for (const klawisz of ["Enter", " "]) {
    test(`${JSON.stringify(klawisz)} in a drop-down runs the entry, closes it and gives the focus back`, () => {
      pasek.wejdz(1);
      klawisze("Enter", "ArrowDown", klawisz);
      assert.deepEqual(wybrane, ["p3"]);
      assert.deepEqual(otwarte(), []);
      assert.equal(przycisk("mnuPrezentacje").getAttribute("aria-expanded"), "false");
      assert.equal(fokus(), "obraz");
    });
  }

  test("Esc in a drop-down closes it back to its item; Esc again leaves the bar", () => {
    pasek.wejdz(1);
    klawisze("Enter", "Escape");
    assert.deepEqual([otwarte(), fokus()], [[], "mnuPrezentacje"]);
    klawisze("Escape");
    assert.equal(fokus(), "obraz");
    assert.deepEqual(wybrane, []);
  });

  test("leaving the bar with nowhere to go back: the fallback takes the focus", () => {
    d.activeElement.blur();
    pasek.wejdz(0);
    klawisze("Escape");
    assert.equal(powroty, 1);
    assert.equal(fokus(), "obraz");
  });

  const zListy = [
    { klawisz: "ArrowRight", z: 1, fokus: "mnuStat", otwarte: [], opis: "to a command: not run" },
    { klawisz: "ArrowLeft", z: 1, fokus: "mnuStartStop", otwarte: [] },
    { klawisz: "ArrowRight", z: 5, fokus: "mnuOKinemol", otwarte: [] },
    { klawisz: "ArrowLeft", z: 5, fokus: "mnuStat", otwarte: [] },
  ];
  for (const p of zListy) {
    test(`${p.klawisz} in the drop-down before item ${p.z}: ${p.opis ?? "to the next item"}`, () => {
      pasek.wejdz(p.z);
      klawisze("Enter", p.klawisz);
      assert.equal(fokus(), p.fokus);
      assert.deepEqual(otwarte(), p.otwarte);
      assert.deepEqual(wybrane, []);
    });
  }

  test("Right and Left in a drop-down to a drop-down: open at its first entry, going round", () => {
    pasek.zbuduj([
      pozycja("a", "&A", { pozycje: [pozycja("a1", "A1"), pozycja("a2", "A2")] }),
      pozycja("b", "&B", { pozycje: [pozycja("b1", "B1", { wlaczona: false }), pozycja("b2", "B2")] }),
    ]);
    pasek.wejdz(0);
    klawisze("Enter", "ArrowDown", "ArrowRight");
    assert.deepEqual([fokus(), otwarte()], ["b2", ["menu-b"]]);
    klawisze("ArrowRight");
    assert.deepEqual([fokus(), otwarte()], ["a1", ["menu-a"]]);
    klawisze("ArrowLeft");
    assert.deepEqual([fokus(), otwarte()], ["b2", ["menu-b"]]);
    klawisze("ArrowLeft", "ArrowLeft");
    assert.deepEqual([fokus(), otwarte(), wybrane], ["b2", ["menu-b"], []]);
    klawisze("Escape"); // on the bar, closed: the arrows open nothing
    klawisze("ArrowLeft");
    assert.deepEqual([fokus(), otwarte()], ["a", []]);
    przycisk("a").click(); // open from the mouse: the focus on the item, the next one opens too
    klawisze("ArrowRight");
    assert.deepEqual([fokus(), otwarte()], ["b", ["menu-b"]]);
  });

  test("moving along the bar from an open drop-down to a command closes it", () => {
    pasek.wejdz(1);
    klawisze("Enter", "Escape"); // closed: the arrows open nothing
    klawisze("ArrowRight", "ArrowRight", "ArrowRight");
    assert.deepEqual([fokus(), otwarte()], ["mnuOKinemol", []]);
    pasek.wejdz(1);
    przycisk("mnuPrezentacje").click(); // open from the mouse, the focus on the item
    assert.equal(fokus(), "mnuPrezentacje");
    klawisze("ArrowRight");
    assert.deepEqual([fokus(), otwarte()], ["mnuStat", []]);
  });

  const litery = [
    { klawisz: "s", wybrane: ["mnuStartStop"] },
    { klawisz: "S", wybrane: ["mnuStartStop"], opis: "Shift" },
    { klawisz: "t", wybrane: ["mnuStat"] },
    { klawisz: "E", wybrane: [], opis: "a disabled item" },
    { klawisz: "n", wybrane: [], opis: "a hidden item" },
    { klawisz: "x", wybrane: [], opis: "no item" },
  ];
  for (const p of litery) {
    test(`the letter ${p.klawisz} alone on the bar${p.opis ? ` (${p.opis})` : ""}`, () => {
      pasek.wejdz(0);
      const e = nacisnij(d, p.klawisz);
      assert.deepEqual(wybrane, p.wybrane);
      assert.equal(e.defaultPrevented, p.wybrane.length > 0);
    });
  }

  test("a letter alone opens a drop-down at its first entry, a Polish one in either case too", () => {
    pasek.wejdz(0);
    klawisze("P");
    assert.deepEqual([fokus(), otwarte()], ["p1", ["menu-mnuPrezentacje"]]);
    klawisze("Escape");
    klawisze("R"); // "Ź&ródła"
    assert.deepEqual([fokus(), otwarte()], ["z1", ["menu-mnuZrodla"]]);
  });

  test("with Ctrl or Meta, and Alt on a letter, the bar takes no key", () => {
    pasek.wejdz(0);
    for (const opcje of [{ ctrlKey: true }, { metaKey: true }]) {
      for (const k of ["ArrowRight", "Enter", "s"]) assert.equal(nacisnij(d, k, opcje).defaultPrevented, false);
    }
    assert.equal(nacisnij(d, "s", { altKey: true }).defaultPrevented, false);
    assert.deepEqual([fokus(), wybrane], ["mnuStartStop", []]);
  });

  test("built: the first item alone in the tab order, no entry in it", () => {
    const wKolejnosci = [...d.querySelectorAll("#pasek-menu button")].filter((p) => p.tabIndex === 0);
    assert.deepEqual(wKolejnosci.map((p) => p.dataset.nazwa), ["mnuStartStop"]);
  });

  test("Enter on the first entry of a drop-down runs it", () => {
    pasek.wejdz(1);
    klawisze("Enter", "Enter");
    assert.deepEqual(wybrane, ["p1"]);
  });

  test("Esc on an item whose drop-down the mouse opened closes it and stays on the bar", () => {
    przycisk("mnuPrezentacje").click();
    klawisze("Escape");
    assert.deepEqual([otwarte(), fokus()], [[], "mnuPrezentacje"]);
  });

  test("with Alt, Ctrl or Meta a drop-down takes no key", () => {
    pasek.wejdz(1);
    klawisze("Enter");
    for (const opcje of [{ altKey: true }, { ctrlKey: true }, { metaKey: true }]) {
      assert.equal(nacisnij(d, "ArrowDown", opcje).defaultPrevented, false);
    }
    assert.equal(fokus(), "p1");
  });

  test("after a command from the bar the focus goes back to where it was, anywhere in the page", () => {
    const lista = d.getElementById("List1");
    d.getElementById("statystyki").hidden = false;
    lista.focus();
    assert.equal(pasek.klawiszDostepu("p"), true);
    klawisze("ArrowDown", "Enter");
    assert.deepEqual([wybrane, fokus(), powroty], [["p3"], "List1", 0]);
    lista.focus();
    pasek.wejdz(0);
    pasek.wejdz(2); // entered again from within the bar: still back to the list
    klawisze("Escape");
    assert.equal(fokus(), "List1");
  });

  test("a bar with nothing available, or a drop-down with no entry available, takes keys without failing", () => {
    pasek.zbuduj([pozycja("a", "&A", { wlaczona: false }), pozycja("c", "&C", { widoczna: false })]);
    pasek.wejdz(0);
    assert.equal(fokus(), "obraz");
    pasek.zbuduj([pozycja("b", "&B", { pozycje: [pozycja("b1", "B1", { wlaczona: false })] })]);
    pasek.wejdz(0);
    klawisze("Enter", "ArrowUp", "ArrowRight", "ArrowLeft");
    assert.equal(fokus(), "b");
  });

  test("Tab closes the drop-down and lets the focus go on", () => {
    pasek.wejdz(1);
    klawisze("Enter");
    const e = nacisnij(d, "Tab");
    assert.deepEqual([otwarte(), e.defaultPrevented], [[], false]);
    pasek.wejdz(1);
    assert.equal(nacisnij(d, "Tab").defaultPrevented, false);
  });
});

describe("The menu bar's access keys with Alt", () => {
  const przypadki = [
    { litera: "s", wynik: true, wybrane: ["mnuStartStop"], fokus: "obraz" },
    { litera: "p", wynik: true, wybrane: [], fokus: "p1" },
    { litera: "r", wynik: true, wybrane: [], fokus: "z1" }
    , { litera: "e", wynik: false, wybrane: [], fokus: "obraz", opis: "disabled" },
    { litera: "n", wynik: false, wybrane: [], fokus: "obraz", opis: "hidden" },
    { litera: "q", wynik: false, wybrane: [], fokus: "obraz" },
    { litera: "", wynik: false, wybrane: [], fokus: "obraz", opis: "no letter" },
  ];
  for (const p of przypadki) {
    test(`Alt+${p.litera || "(none)"}${p.opis ? ` (${p.opis})` : ""}`, () => {
      assert.equal(pasek.klawiszDostepu(p.litera), p.wynik);
      assert.deepEqual([wybrane, fokus()], [p.wybrane, p.fokus]);
    });
  }

  test("an item made disabled or hidden by a change loses its access key; enabled again, has it", () => {
    pasek.zmien([pozycja("mnuStartStop", "&Stop", { wlaczona: false })]);
    assert.equal(pasek.klawiszDostepu("s"), false);
    assert.equal(przycisk("mnuStartStop").getAttribute("aria-disabled"), "true");
    pasek.zmien([pozycja("mnuStartStop", "&Stop")]);
    assert.equal(pasek.klawiszDostepu("s"), true);
    assert.equal(przycisk("mnuStartStop").getAttribute("aria-keyshortcuts"), "Alt+S");
    pasek.zmien([pozycja("mnuStat", "Pokaż S&tatystyki", { widoczna: false })]);
    assert.equal(przycisk("mnuStat").hidden, true);
    assert.equal(pasek.klawiszDostepu("t"), false);
    assert.deepEqual(wybrane, ["mnuStartStop"]);
  });
});

describe("The menu bar with the mouse", () => {
  test("a click on a command runs it; on a disabled one, nothing", () => {
    przycisk("mnuStat").click();
    przycisk("mnuRestart").click();
    assert.deepEqual(wybrane, ["mnuStat"]);
    assert.equal(fokus(), "obraz");
  });

  test("a click on a drop-down opens it and again closes it; an entry's click runs it, a disabled one's not", () => {
    przycisk("mnuPrezentacje").click();
    assert.deepEqual(otwarte(), ["menu-mnuPrezentacje"]);
    przycisk("p2").click();
    assert.deepEqual([wybrane, otwarte()], [[], ["menu-mnuPrezentacje"]]);
    przycisk("p4").click();
    assert.deepEqual([wybrane, otwarte()], [["p4"], []]);
    przycisk("mnuPrezentacje").click();
    przycisk("mnuPrezentacje").click();
    assert.deepEqual(otwarte(), []);
    przycisk("p1").click(); // an entry of a closed drop-down
    assert.deepEqual(wybrane, ["p4"]);
  });

  test("a press elsewhere in the page, or the focus leaving the bar, closes the drop-down", () => {
    przycisk("mnuPrezentacje").click();
    rysunek.dispatchEvent(new s.okno.MouseEvent("pointerdown", { bubbles: true }));
    assert.deepEqual(otwarte(), []);
    pasek.wejdz(1);
    klawisze("Enter");
    rysunek.focus();
    assert.deepEqual(otwarte(), []);
  });

  test("a press on an item keeps the focus where it is, unless the item has it; pointing at an entry focuses it", () => {
    const wcisnij = (e) => {
      const z = new s.okno.MouseEvent("pointerdown", { bubbles: true, cancelable: true });
      e.dispatchEvent(z);
      return z.defaultPrevented;
    };
    assert.equal(wcisnij(przycisk("mnuStat")), true);
    pasek.wejdz(0);
    assert.equal(wcisnij(przycisk("mnuStartStop")), false);
    przycisk("mnuPrezentacje").click();
    przycisk("p3").dispatchEvent(new s.okno.MouseEvent("pointerenter"));
    assert.equal(fokus(), "p3");
    const wpisy = [...d.querySelectorAll("#pasek-menu .lista-wpis")];
    assert.ok(wpisy.every((w) => w.tabIndex === -1), "no entry in the tab order");
  });

  test("a press and click on the open drop-down's own item closes it", () => {
    przycisk("mnuPrezentacje").click();
    przycisk("mnuPrezentacje").dispatchEvent(new s.okno.MouseEvent("pointerdown", { bubbles: true }));
    przycisk("mnuPrezentacje").click();
    assert.deepEqual(otwarte(), []);
  });

  test("its roles and states: a menubar of menuitems, each drop-down a menu it controls, collapsed", () => {
    const pozycjaPaska = przycisk("mnuPrezentacje");
    const lista = d.getElementById(pozycjaPaska.getAttribute("aria-controls"));
    assert.deepEqual(
      [pozycjaPaska.type, pozycjaPaska.getAttribute("role"), pozycjaPaska.getAttribute("aria-haspopup"), pozycjaPaska.getAttribute("aria-expanded")],
      ["button", "menuitem", "menu", "false"],
    );
    assert.deepEqual([lista.getAttribute("role"), lista.className, lista.hidden], ["menu", "lista-menu", true]);
    assert.equal(pozycjaPaska.parentElement.getAttribute("role"), "none");
    assert.equal(pozycjaPaska.parentElement.className, "pasek-miejsce");
    const wpis = przycisk("p1");
    assert.deepEqual([wpis.type, wpis.getAttribute("role"), wpis.className], ["button", "menuitem", "lista-wpis"]);
    assert.equal(przycisk("mnuOKinemol").hasAttribute("aria-keyshortcuts"), false);
    assert.equal(wpis.hasAttribute("aria-keyshortcuts"), false, "an entry's key needs its drop-down open");
  });

  test("the captions show their access keys underlined, && as an ampersand", () => {
    pasek.zbuduj([pozycja("a", "Ź&ródła"), pozycja("b", "A && B")]);
    assert.equal(przycisk("a").innerHTML, 'Ź<span class="klawisz">r</span>ódła');
    assert.equal(przycisk("b").textContent, "A & B");
    assert.equal(przycisk("b").hasAttribute("aria-keyshortcuts"), false);
  });
});
