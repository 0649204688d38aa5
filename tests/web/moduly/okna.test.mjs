// The statistics and About windows and the window in the page under them: their keys and focus,
// the list's arrows, the chart drawn when the window shows, which window lies in front, and the
// title bar kept in the viewport.
import assert from "node:assert/strict";
import { afterEach, beforeEach, describe, test } from "node:test";

import { falszywyKinemol, falszywyProgram, nacisnij, stronaTestowa, ustawRozmiar } from "./strona.mjs";

const { OknoOProgramie } = await import("../../../web/strona/okno_o_programie.js");
const { OknoStatystyk } = await import("../../../web/strona/okno_statystyk.js");
const { OknoWStronie } = await import("../../../web/strona/okno_w_stronie.js");
const { OknoAnimacji } = await import("../../../web/strona/okno_animacji.js");
const { RozkladStrony, Uklad } = await import("../../../web/strona/uklad.js");

let s;
let d;
let program;
let oProgramie;
let statystyki;
let ulozenia; // what the page's layout was asked to lay out
let nastepnyUklad; // a layout of the test's own, in place of the fake program's
let glowne; // the main window, with a program of its own
let programGlownego;

const kTekstyOProgramie = {
  tytul: "O programie Kinemol",
  etykiety: { lblTitle: "Kinemol", lblVersion: "Wersja 1.0" },
  przyciski: { cmdOK: "OK", cmdSysInfo: "&Informacje o systemie..." },
};
const kTresc = {
  tytul: "Statystyka: prędkość",
  etykiety: { LblNaWykresie0: "0", LblLiczbaCzastek: "Liczba cząstek: 100" },
  text1: "1-2: 5\n2-3: 7",
  wykres: {
    slupki: [1, 4, 2],
    teoria: [2, 3, 2],
    opisTeorii: "Rozkład Maxwella",
    opis: "Wykres słupkowy: 3 przedziały, liczba cząstek od 0 do 5 co 1.",
    os: { gora: 5, krok: 1 },
  },
  skala: ["Skala od 0", "Środek skali 1,5", "Skala do 3"],
};

beforeEach(() => {
  s = stronaTestowa();
  d = s.document;
  program = falszywyProgram();
  ulozenia = [];
  nastepnyUklad = null;
  const ulozStrone = falszywyKinemol().UlozStrone;
  const kinemol = falszywyKinemol({
    UlozStrone: (strona) => {
      ulozenia.push(strona);
      return { ...ulozStrone(strona), ...nastepnyUklad };
    },
  });
  const uklad = new Uklad(kinemol);
  d.getElementById("glowne").hidden = false;
  oProgramie = new OknoOProgramie(kinemol, program, d.getElementById("o-programie"), uklad);
  let rozklad = null;
  statystyki = new OknoStatystyk(kinemol, program, d.getElementById("statystyki"), uklad, () => rozklad);
  // The main window reports to a program of its own: these tests count the others' events.
  programGlownego = falszywyProgram();
  glowne = new OknoAnimacji(kinemol, programGlownego, d.getElementById("glowne"));
  rozklad = new RozkladStrony(kinemol, glowne, statystyki, oProgramie);
  ustawRozmiar(d.getElementById("MSChart1"), { clientWidth: 415, clientHeight: 270 });
  ustawRozmiar(d.documentElement, { clientWidth: 1000, clientHeight: 700 });
  for (const id of ["o-programie", "statystyki"]) ustawRozmiar(d.getElementById(id), { offsetWidth: 400, offsetHeight: 300 });
});

// No error thrown in an event listener, which the page would report as uncaught.
afterEach(() => assert.deepEqual(s.nieobsluzone.map(String), []));

const zdarzenia = () => program.wywolania.map((w) => w[0]);
const fokus = () => d.activeElement.id;

describe("The About window", () => {
  beforeEach(() => {
    d.getElementById("obraz").focus();
    oProgramie.pokaz({ otworz: kTekstyOProgramie });
  });

  test("opens with its texts, at its place, OK focused; closed, gives the focus back", () => {
    assert.equal(oProgramie.widoczne, true);
    assert.equal(d.getElementById("o-programie-tytul").textContent, "O programie Kinemol");
    assert.equal(d.getElementById("lblVersion").textContent, "Wersja 1.0");
    assert.equal(d.getElementById("cmdSysInfo").textContent, "Informacje o systemie...");
    assert.equal(fokus(), "cmdOK");
    assert.equal(d.getElementById("o-programie").style.left, "100px");
    oProgramie.pokaz({ zamknij: true });
    assert.deepEqual([oProgramie.widoczne, fokus()], [false, "obraz"]);
  });

  const klawisze = [
    { klawisz: "Enter", na: "cmdOK", zdarzenia: ["cmdOK_Click"] },
    { klawisz: "Enter", na: "cmdSysInfo", zdarzenia: ["cmdSysInfo_Click"], opis: "presses that button, not OK" },
    { klawisz: " ", na: "cmdSysInfo", zdarzenia: [], opis: "left to the button itself" },
    { klawisz: "Escape", na: "cmdSysInfo", zdarzenia: ["cmdOK_Click"] },
    { klawisz: "Escape", na: "o-programie", zdarzenia: ["cmdOK_Click"] },
    { klawisz: "Enter", na: "o-programie", zdarzenia: ["cmdOK_Click"] },
    { klawisz: "Enter", na: "cmdOK", opcje: { altKey: true }, zdarzenia: [] },
    { klawisz: "Escape", na: "cmdOK", opcje: { ctrlKey: true }, zdarzenia: [] },
    { klawisz: "x", na: "cmdOK", zdarzenia: [] },
  ];
  for (const p of klawisze) {
    const z = p.opcje ? ` with ${Object.keys(p.opcje)[0]}` : "";
    test(`${JSON.stringify(p.klawisz)}${z} on ${p.na}${p.opis ? `: ${p.opis}` : ""}`, () => {
      const cel = d.getElementById(p.na);
      cel.focus();
      const e = nacisnij(d, p.klawisz, p.opcje ?? {}, cel);
      // As a browser does, Enter on a button clicks it unless its default is prevented.
      if (p.klawisz === "Enter" && !e.defaultPrevented && cel.tagName === "BUTTON" && !p.opcje) cel.click();
      assert.deepEqual(zdarzenia(), p.zdarzenia);
    });
  }

  const dostepu = [
    { fokus: "cmdOK", code: "KeyI", key: "i", wynik: true, zdarzenia: ["cmdSysInfo_Click"] },
    { fokus: "cmdOK", code: "KeyI", key: "ı", wynik: true, zdarzenia: ["cmdSysInfo_Click"], opis: "whatever Alt makes of the key" },
    { fokus: "cmdSysInfo", code: "KeyS", key: "s", wynik: false, zdarzenia: [], opis: "no button's key" },
    { fokus: "obraz", code: "KeyI", key: "i", wynik: false, zdarzenia: [], opis: "the focus in the main window" },
  ];
  for (const p of dostepu) {
    test(`Alt+${p.key} with the focus on ${p.fokus}${p.opis ? ` (${p.opis})` : ""}`, () => {
      d.getElementById(p.fokus).focus();
      assert.equal(oProgramie.klawiszDostepu({ code: p.code, key: p.key, altKey: true }), p.wynik);
      assert.deepEqual(zdarzenia(), p.zdarzenia);
    });
  }

  test("a change set that leaves About out neither raises it nor takes the focus", () => {
    d.getElementById("obraz").focus();
    oProgramie.pokaz({});
    assert.equal(fokus(), "obraz");
  });

  test("closed while the focus is elsewhere: the focus stays there", () => {
    d.getElementById("List1").focus();
    oProgramie.pokaz({ zamknij: true });
    assert.equal(fokus(), "List1");
  });

  test("Alt with no letter presses no button", () => {
    assert.equal(oProgramie.klawiszDostepu({ code: "F1", key: "F1", altKey: true }), false);
    assert.deepEqual(zdarzenia(), []);
  });

  test("its client area and etched rule at their sizes: the rule's lines 1 and 2 pixels high", () => {
    const styl = (id) => d.querySelector(id).style;
    assert.deepEqual([styl("#o-programie .klient").width, styl("#o-programie .klient").height], ["400px", "267px"]);
    assert.equal(styl("#Line1_1").height, "1px");
    assert.equal(styl("#cmdOK").height, "20px");
  });

  test("Alt and a button's key once the window is closed: not taken", () => {
    oProgramie.pokaz({ zamknij: true });
    d.getElementById("cmdOK").focus();
    assert.equal(oProgramie.klawiszDostepu({ code: "KeyI", key: "i", altKey: true }), false);
  });

  test("its buttons and close box report to the program", () => {
    d.getElementById("cmdOK").click();
    d.getElementById("cmdSysInfo").click();
    d.querySelector("#o-programie .zamknij").click();
    assert.deepEqual(zdarzenia(), ["cmdOK_Click", "cmdSysInfo_Click", "ZamknijOProgramie"]);
  });
});

const zIndex = (id) => Number(d.getElementById(id).style.zIndex);

describe("Which window lies in front", () => {
  test("a statistics window shown again comes to the front over About", () => {
    statystyki.pokaz({ widoczne: true, zaladowano: true });
    oProgramie.pokaz({ otworz: kTekstyOProgramie });
    assert.ok(zIndex("o-programie") > zIndex("statystyki"));
    statystyki.pokaz({ widoczne: false });
    statystyki.pokaz({ widoczne: true });
    assert.ok(zIndex("statystyki") > zIndex("o-programie"));
  });

  test("About brought back comes to the front with OK focused; a press on a window brings it forward", () => {
    oProgramie.pokaz({ otworz: kTekstyOProgramie });
    statystyki.pokaz({ widoczne: true });
    d.getElementById("List1").focus();
    oProgramie.pokaz({ przywolaj: true });
    assert.ok(zIndex("o-programie") > zIndex("statystyki"));
    assert.equal(fokus(), "cmdOK");
    d.getElementById("Text1").dispatchEvent(new s.okno.MouseEvent("pointerdown", { bubbles: true }));
    assert.ok(zIndex("statystyki") > zIndex("o-programie"));
    const przed = zIndex("statystyki");
    d.getElementById("List1").dispatchEvent(new s.okno.MouseEvent("pointerdown", { bubbles: true }));
    assert.equal(zIndex("statystyki"), przed, "already in front: no new layer");
  });
});

describe("The statistics window's list", () => {
  beforeEach(() => {
    statystyki.pokaz({ widoczne: true, lista: ["prędkość", "energia", "droga"], wybrany: 0 });
    d.getElementById("List1").focus();
  });

  const wybrane = () => program.wywolania.filter((w) => w[0] === "List1_Click").map((w) => w[1]);
  const przypadki = [
    { wybrany: 0, klawisz: "ArrowUp", wybrane: [], opis: "the first row keeps it" },
    { wybrany: 0, klawisz: "ArrowDown", wybrane: [1] },
    { wybrany: 1, klawisz: "ArrowUp", wybrane: [0] },
    { wybrany: 2, klawisz: "ArrowDown", wybrane: [], opis: "the last row keeps it" },
    { wybrany: 2, klawisz: "Home", wybrane: [0] },
    { wybrany: 0, klawisz: "End", wybrane: [2] },
    { wybrany: 0, klawisz: "Home", wybrane: [] },
    { wybrany: -1, klawisz: "ArrowDown", wybrane: [0], opis: "none chosen yet" },
    { wybrany: -1, klawisz: "ArrowUp", wybrane: [0], opis: "none chosen yet" },
    { wybrany: 0, klawisz: "ArrowDown", opcje: { altKey: true }, wybrane: [] },
    { wybrany: 0, klawisz: "x", wybrane: [] },
  ];
  for (const p of przypadki) {
    test(`${p.klawisz}${p.opcje ? " with Alt" : ""} on row ${p.wybrany}${p.opis ? `: ${p.opis}` : ""}`, () => {
      statystyki.pokaz({ wybrany: p.wybrany });
      const e = nacisnij(d, p.klawisz, p.opcje ?? {});
      assert.deepEqual(wybrane(), p.wybrane);
      assert.equal(e.defaultPrevented, !p.opcje && p.klawisz !== "x");
    });
  }

  test("the row chosen as the program says, kept when the list is filled again; a click chooses", () => {
    statystyki.pokaz({ wybrany: 1 });
    statystyki.pokaz({ lista: ["a", "b", "c"] });
    const lista = d.getElementById("List1");
    assert.deepEqual([...lista.children].map((o) => o.getAttribute("aria-selected")), ["false", "true", "false"]);
    assert.equal(lista.getAttribute("aria-activedescendant"), "List1-1");
    lista.children[2].click();
    assert.deepEqual(wybrane(), [2]);
    statystyki.pokaz({ wybrany: -1 });
    assert.equal(lista.hasAttribute("aria-activedescendant"), false);
  });

  test("row 0 chosen is the active row; a click on the list but on no row chooses nothing", () => {
    const lista = d.getElementById("List1");
    assert.equal(lista.getAttribute("aria-activedescendant"), "List1-0");
    assert.equal(d.getElementById("List1-0")?.textContent, "prędkość");
    assert.deepEqual([...lista.children].map((o) => o.getAttribute("role")), ["option", "option", "option"]);
    lista.click();
    assert.deepEqual(wybrane(), []);
  });

  test("an empty list takes no arrow", () => {
    statystyki.pokaz({ lista: [] });
    assert.equal(nacisnij(d, "ArrowDown").defaultPrevented, false);
    assert.deepEqual(wybrane(), []);
  });
});

describe("The statistics window's content and chart", () => {
  const wykres = () => s.kontekst(d.getElementById("MSChart1"));
  const rysunki = () => wykres().ile("clearRect").length;

  test("shown while stopped (no tick to come), the chart is drawn at once, at its laid-out size", () => {
    statystyki.pokaz({ tresc: kTresc, teoria: true });
    const przed = rysunki();
    // The chart has its size only once the layout has placed the window: drawn after that.
    const wykresElement = d.getElementById("MSChart1");
    ustawRozmiar(wykresElement, { clientWidth: 0, clientHeight: 0 });
    const zapisz = ulozenia.push.bind(ulozenia);
    ulozenia.push = (strona) => {
      ustawRozmiar(wykresElement, { clientWidth: 415, clientHeight: 270 });
      return zapisz(strona);
    };
    statystyki.pokaz({ widoczne: true });
    assert.ok(rysunki() > przed);
    const potem = rysunki();
    statystyki.pokaz({ odmaluj: true });
    assert.equal(rysunki(), potem + 1);
  });

  test("its content: title, labels, text and chart; the text set again only when it changed", () => {
    statystyki.pokaz({ widoczne: true, tresc: kTresc, teoria: true });
    assert.equal(d.getElementById("statystyki-tytul").textContent, kTresc.tytul);
    assert.equal(d.getElementById("LblLiczbaCzastek").textContent, "Liczba cząstek: 100");
    assert.equal(d.getElementById("LblRozkladTeoretyczny").textContent, "Rozkład Maxwella");
    assert.deepEqual([d.getElementById("LblNaWykresie0").className, d.getElementById("LblLiczbaCzastek").className], ["etykieta podzialka", "etykieta"]);
    const tekst = d.getElementById("Text1");
    assert.equal(tekst.value, kTresc.text1);
    tekst.setSelectionRange(1, 3);
    statystyki.pokaz({ tresc: { ...kTresc } });
    assert.deepEqual([tekst.selectionStart, tekst.selectionEnd], [1, 3], "what the user selected stays");
    assert.deepEqual(statystyki.wykres.dane, kTresc.wykres);
    // The chart and its scale told in words.
    assert.equal(d.getElementById("MSChart1-opis").textContent, kTresc.wykres.opis);
    assert.equal(d.getElementById("MSChart1").nextElementSibling.textContent, kTresc.skala.join("\n"));
    assert.equal(d.getElementById("LblNaWykresie0").getAttribute("aria-hidden"), "true");
  });

  test("the theory turned off: its row hidden, its line and markers no longer drawn; on again, drawn", () => {
    statystyki.pokaz({ widoczne: true, tresc: kTresc, teoria: true });
    const czerwone = () => wykres().wywolania.filter((w) => w[0] === "arc").length;
    wykres().wyczysc();
    statystyki.pokaz({ odmaluj: true });
    assert.equal(czerwone(), 3, "a marker at each entry");
    assert.ok(wykres().wywolania.some((w) => w[0] === "=strokeStyle" && w[1] === "#ff0000"));
    wykres().wyczysc();
    statystyki.pokaz({ teoria: false });
    assert.equal(rysunki(), 1, "drawn again at once");
    assert.equal(czerwone(), 0);
    assert.ok(!wykres().wywolania.some((w) => w[0] === "=strokeStyle" && w[1] === "#ff0000"));
    assert.equal(d.getElementById("LblRozkladTeoretyczny").hidden, true);
    assert.equal(d.querySelector('#statystyki [role="menuitemcheckbox"]').getAttribute("aria-checked"), "false");
    statystyki.pokaz({ teoria: true });
    assert.equal(czerwone(), 3);
  });

  test("Timer2 refreshes the window every interval while on, one beat however often switched on", () => {
    statystyki.pokaz({ timer2: true });
    s.zegar.przesun(500);
    statystyki.pokaz({ timer2: true });
    s.zegar.przesun(2600);
    const tykniecia = () => program.wywolania.filter((w) => w[0] === "TykniecieTimer2").length;
    assert.equal(tykniecia(), 3);
    statystyki.pokaz({ timer2: false });
    s.zegar.przesun(5000);
    assert.equal(tykniecia(), 3);
  });

  test("a double-click on the window reports itself; on the list or the text it is theirs", () => {
    const dwa = (id) => d.getElementById(id).dispatchEvent(new s.okno.MouseEvent("dblclick", { bubbles: true }));
    statystyki.pokaz({ widoczne: true, lista: ["a"] });
    dwa("LblLiczbaCzastek");
    dwa("List1");
    d.getElementById("List1").children[0].dispatchEvent(new s.okno.MouseEvent("dblclick", { bubbles: true }));
    dwa("Text1");
    assert.deepEqual(zdarzenia().filter((z) => z === "Form_DblClick"), ["Form_DblClick"]);
  });

  test("a change set that leaves a part out changes nothing of it: shown, in place, Timer2 on", () => {
    statystyki.pokaz({ widoczne: true, zaladowano: true, timer2: true });
    statystyki.okno.przesun(30, 40);
    statystyki.pokaz({});
    assert.deepEqual([statystyki.element.hidden, statystyki.element.style.left, statystyki.element.style.top], [false, "30px", "40px"]);
    s.zegar.przesun(2000);
    assert.equal(program.wywolania.filter((w) => w[0] === "TykniecieTimer2").length, 2);
  });

  test("its client area with the theory's row, and the line under the chart 1 pixel high", () => {
    const klient = d.querySelector("#statystyki .klient").style;
    assert.deepEqual([klient.width, klient.height], ["500px", "420px"]);
    assert.equal(d.getElementById("Line1").style.height, "1px");
    assert.equal(d.getElementById("List1").style.height, "20px");
  });

  test("loaded again: at the layout's place, where the user dragged it forgotten; the close box reports", () => {
    const miejsce = () => [statystyki.element.style.left, statystyki.element.style.top];
    statystyki.pokaz({ widoczne: true, zaladowano: true });
    assert.deepEqual(miejsce(), ["500px", "20px"]);
    statystyki.okno.przesun(30, 40);
    statystyki.element.getBoundingClientRect = () => ({ left: 30, top: 40, width: 400, height: 300 });
    statystyki.element.dispatchEvent(new s.okno.Event("przeciagnieto"));
    assert.deepEqual(ulozenia.at(-1).miejsceUzytkownika, { x: 30, y: 40 });
    assert.deepEqual(miejsce(), ["30px", "40px"], "kept where the user put it");
    statystyki.pokaz({ widoczne: true, zaladowano: true });
    assert.equal(ulozenia.at(-1).miejsceUzytkownika, undefined);
    assert.deepEqual(miejsce(), ["500px", "20px"]);
    d.querySelector("#statystyki .zamknij").click();
    assert.deepEqual(zdarzenia(), ["ZamknijStatystyki"]);
  });

  test("shown or hidden, it takes or gives back its share of the page", () => {
    statystyki.pokaz({ widoczne: true });
    assert.equal(ulozenia.at(-1).statystykiOtwarte, true);
    statystyki.pokaz({ widoczne: false });
    assert.equal(ulozenia.at(-1).statystykiOtwarte, false);
    const ile = ulozenia.length;
    statystyki.pokaz({ lista: ["a"] });
    assert.equal(ulozenia.length, ile, "laid out again only when shown or hidden");
  });
});

describe("A window in the page", () => {
  let element;
  let okno;
  let zamkniecia;

  beforeEach(() => {
    element = d.getElementById("o-programie");
    zamkniecia = 0;
    okno = new OknoWStronie(element, () => zamkniecia++);
    ustawRozmiar(d.documentElement, { clientWidth: 1000, clientHeight: 700 });
    ustawRozmiar(element, { offsetWidth: 400, offsetHeight: 300 });
    ustawRozmiar(element.querySelector(".pasek-tytulu"), { offsetHeight: 20 });
    okno.pokaz(true);
  });

  const miejsca = [
    { do: [100, 50], jest: [100, 50] },
    { do: [-1000, 50], jest: [48 - 400, 50], opis: "a piece of the title bar left in view on the left" },
    { do: [2000, 50], jest: [1000 - 48, 50], opis: "on the right" },
    { do: [100, -30], jest: [100, 0], opis: "the title bar not above the viewport" },
    { do: [100, 900], jest: [100, 700 - 20], opis: "nor below it" },
  ];
  for (const p of miejsca) {
    test(`moved to ${p.do}${p.opis ? `: ${p.opis}` : ""}`, () => {
      okno.przesun(...p.do);
      assert.deepEqual([element.style.left, element.style.top], p.jest.map((v) => `${v}px`));
    });
  }

  test("dragged by its title bar with the main button; not by its close box", () => {
    const pasek = element.querySelector(".pasek-tytulu");
    pasek.setPointerCapture = () => {};
    ustawRozmiar(element, { offsetLeft: 100, offsetTop: 50 });
    const wskaznik = (cel, typ, x, y, button = 0) =>
      cel.dispatchEvent(new s.okno.MouseEvent(typ, { bubbles: true, cancelable: true, clientX: x, clientY: y, button }));
    wskaznik(pasek, "pointerdown", 10, 10);
    wskaznik(pasek, "pointermove", 60, 40);
    assert.deepEqual([element.style.left, element.style.top], ["150px", "80px"]);
    wskaznik(pasek, "pointerup", 60, 40);
    wskaznik(pasek, "pointermove", 500, 400);
    assert.equal(element.style.left, "150px", "released: no longer moves");
    wskaznik(pasek, "pointerdown", 10, 10, 2);
    wskaznik(pasek, "pointermove", 30, 30);
    wskaznik(element.querySelector(".zamknij"), "pointerdown", 10, 10);
    wskaznik(pasek, "pointermove", 30, 30);
    assert.equal(element.style.left, "150px");
    element.querySelector(".zamknij").click();
    assert.equal(zamkniecia, 1);
  });

  test("a drag that moved the window tells the page's layout once it ends; a press without a move, not", () => {
    // A window of its own: About's element has About's window on it too, which would tell it again.
    element = element.cloneNode(true);
    element.id = "inne";
    d.body.append(element);
    new OknoWStronie(element, () => {}).pokaz(true);
    const pasek = element.querySelector(".pasek-tytulu");
    pasek.setPointerCapture = () => {};
    Object.defineProperty(element, "offsetLeft", { get: () => parseInt(element.style.left, 10) || 0, configurable: true });
    Object.defineProperty(element, "offsetTop", { get: () => parseInt(element.style.top, 10) || 0, configurable: true });
    let przeciagniecia = 0;
    element.addEventListener("przeciagnieto", () => przeciagniecia++);
    const wskaznik = (typ, x, y) =>
      pasek.dispatchEvent(new s.okno.MouseEvent(typ, { bubbles: true, cancelable: true, clientX: x, clientY: y, button: 0 }));
    wskaznik("pointerdown", 10, 10);
    wskaznik("pointerup", 10, 10);
    assert.equal(przeciagniecia, 0);
    [[[30, 10], "pointerup"], [[30, 40], "pointercancel"]].forEach(([ruch, koniec], i) => {
      wskaznik("pointerdown", 10, 10);
      wskaznik("pointermove", ...ruch);
      assert.equal(przeciagniecia, i, "not while dragging");
      wskaznik(koniec, ...ruch);
      assert.equal(przeciagniecia, i + 1);
    });
    assert.equal(przeciagniecia, 2);
    wskaznik("pointermove", 90, 90);
    wskaznik("pointerup", 90, 90);
    assert.equal(przeciagniecia, 2, "cancelled: no longer dragged");
  });

  test("its frame in page pixels, the page scrolled", () => {
    element.getBoundingClientRect = () => ({ left: 10.4, top: 20.6, width: 400, height: 300 });
    Object.assign(s.okno, { scrollX: 5, scrollY: 7 });
    assert.deepEqual(okno.ramka(), { x: 15, y: 28, szerokosc: 400, wysokosc: 300 });
  });

  test("shown and hidden as told; shown again, in front", () => {
    okno.pokaz(false);
    assert.equal(okno.widoczne, false);
    const inne = new OknoWStronie(d.getElementById("statystyki"), () => {});
    inne.pokaz(true);
    okno.pokaz(true);
    assert.ok(zIndex("o-programie") > zIndex("statystyki"));
    inne.pokaz(true); // shown already: left where it lies
    assert.ok(zIndex("o-programie") > zIndex("statystyki"));
  });
});

describe("The page's layout after the browser window changed", () => {
  const miejsce = (id) => [d.getElementById(id).style.left, d.getElementById(id).style.top];
  const zmniejsz = () => {
    ustawRozmiar(d.documentElement, { clientWidth: 500, clientHeight: 400 });
    s.okno.dispatchEvent(new s.okno.Event("resize"));
  };

  test("About moved by the user: kept wholly inside the page, near where it was", () => {
    oProgramie.pokaz({ otworz: kTekstyOProgramie });
    const about = d.getElementById("o-programie");
    about.getBoundingClientRect = () => ({ left: 900, top: 650, width: 400, height: 300 });
    about.dispatchEvent(new s.okno.Event("przeciagnieto"));
    zmniejsz();
    assert.deepEqual(miejsce("o-programie"), ["100px", "100px"]);
  });

  test("About where it opened: at its designed place; the statistics window at the layout's", () => {
    oProgramie.pokaz({ otworz: kTekstyOProgramie });
    statystyki.pokaz({ widoczne: true });
    statystyki.okno.przesun(5, 5);
    zmniejsz();
    assert.deepEqual(ulozenia.at(-1).strona, { x: 0, y: 0, szerokosc: 500, wysokosc: 400 });
    assert.deepEqual(miejsce("o-programie"), ["100px", "80px"]);
    assert.deepEqual(miejsce("statystyki"), ["452px", "20px"], "its title bar in view");
  });
});

describe("A window's keys and focus", () => {
  let element;
  let pasek;
  const miejsce = () => [element.style.left, element.style.top];

  beforeEach(() => {
    element = statystyki.element;
    pasek = element.querySelector(".pasek-tytulu");
    // Where the window lies, as a browser lays it out from its style.
    const polozenie = (strona) => () => parseInt(element.style[strona], 10) || 0;
    Object.defineProperty(element, "offsetLeft", { get: polozenie("left"), configurable: true });
    Object.defineProperty(element, "offsetTop", { get: polozenie("top"), configurable: true });
    element.getBoundingClientRect = () => ({ left: element.offsetLeft, top: element.offsetTop, width: 400, height: 300 });
    d.getElementById("obraz").focus();
    statystyki.pokaz({ widoczne: true, zaladowano: true, lista: ["a", "b"], wybrany: 0 });
    d.getElementById("List1").focus();
  });

  const przypadki = [
    { klawisz: "Escape", zamyka: true },
    { klawisz: "Escape", opcje: { ctrlKey: true }, zamyka: false },
    { klawisz: "Escape", opcje: { altKey: true }, zamyka: false },
    { klawisz: "Enter", zamyka: false },
    { klawisz: "Escape", zajety: true, zamyka: false, opis: "taken already by a control in it" },
  ];
  for (const p of przypadki) {
    const z = p.opcje ? ` with ${Object.keys(p.opcje)[0]}` : "";
    test(`${p.klawisz}${z} in the statistics window ${p.zamyka ? "closes it" : "leaves it open"}${p.opis ? `: ${p.opis}` : ""}`, () => {
      const lista = d.getElementById("List1");
      if (p.zajety) lista.addEventListener("keydown", (e) => e.preventDefault());
      const e = nacisnij(d, p.klawisz, p.opcje ?? {});
      assert.deepEqual([zdarzenia().includes("ZamknijStatystyki"), e.defaultPrevented], [p.zamyka, p.zamyka || !!p.zajety]);
    });
  }

  test("Escape taken by the chart's context menu closes only the menu", () => {
    const wykres = d.getElementById("MSChart1");
    wykres.dispatchEvent(new s.okno.MouseEvent("contextmenu", { bubbles: true, cancelable: true, button: 2, clientX: 9, clientY: 9 }));
    nacisnij(d, "Escape");
    assert.deepEqual([d.querySelector("#statystyki .menu-podreczne").hidden, d.activeElement], [true, wykres]);
    assert.deepEqual(zdarzenia(), []);
  });

  test("Alt+F7 gives the title bar the focus; the arrows move the window, by a pixel with Shift", () => {
    assert.deepEqual(miejsce(), ["500px", "20px"]);
    nacisnij(d, "F7", { altKey: true });
    assert.equal(d.activeElement, pasek);
    const ruchy = [
      ["ArrowRight", {}, ["510px", "20px"]],
      ["ArrowDown", {}, ["510px", "30px"]],
      ["ArrowLeft", { shiftKey: true }, ["509px", "30px"]],
      ["ArrowUp", { shiftKey: true }, ["509px", "29px"]],
      ["ArrowUp", { ctrlKey: true }, ["509px", "29px"]],
    ];
    for (const [klawisz, opcje, jest] of ruchy) {
      nacisnij(d, klawisz, opcje);
      assert.deepEqual(miejsce(), jest, `${klawisz} ${JSON.stringify(opcje)}`);
    }
    // Moved by the user: the page's layout keeps it there.
    assert.deepEqual(ulozenia.at(-1).miejsceUzytkownika, { x: 509, y: 29 });
    // An arrow on the close box is the close box's.
    element.querySelector(".zamknij").focus();
    nacisnij(d, "ArrowRight");
    assert.deepEqual(miejsce(), ["509px", "29px"]);
    assert.deepEqual(zdarzenia().filter((z) => z !== "List1_Click"), []);
  });

  for (const klawisz of ["Enter", "Escape"]) {
    test(`${klawisz} on the title bar gives the focus back where it was, the window left open`, () => {
      nacisnij(d, "F7", { altKey: true });
      nacisnij(d, klawisz);
      assert.equal(fokus(), "List1");
      assert.deepEqual([element.hidden, zdarzenia()], [false, []]);
    });
  }

  test("another key on the title bar is left to the page; Alt+F7 again keeps the place to go back to", () => {
    nacisnij(d, "F7", { altKey: true });
    assert.equal(nacisnij(d, "x").defaultPrevented, false);
    assert.equal(d.activeElement, pasek);
    nacisnij(d, "F7", { altKey: true });
    nacisnij(d, "Enter");
    assert.equal(fokus(), "List1");
  });

  test("F7 without Alt, or with Shift too, leaves the focus where it is", () => {
    nacisnij(d, "F7");
    nacisnij(d, "F7", { altKey: true, shiftKey: true });
    assert.equal(fokus(), "List1");
  });

  test("hidden with the focus in it: the focus back where it came from; hidden without it: left alone", () => {
    d.getElementById("Text1").focus(); // moved within the window: it still came from the drawing
    statystyki.pokaz({ widoczne: false });
    assert.equal(fokus(), "obraz");
    statystyki.pokaz({ widoczne: true });
    d.getElementById("Text1").focus();
    d.getElementById("obraz").focus();
    d.getElementById("cmdOK").focus();
    statystyki.pokaz({ widoczne: false });
    assert.equal(fokus(), "cmdOK");
  });
});

describe("The page's layout", () => {
  const e = (id) => d.getElementById(id);
  const obszar = () => e("obszar");
  const ulozone = () => programGlownego.wywolania.filter((w) => w[0] === "UlozonoObszar").map((w) => w.slice(1));
  const zmienStrone = () => s.okno.dispatchEvent(new s.okno.Event("resize"));

  test("asked with the page in page pixels and each window's designed size at scale 1, title bar and menu in it", () => {
    nastepnyUklad = { skala: 2 };
    zmienStrone();
    // Laid out at 2: the title bar and the menu as tall on the page as twice their designed height.
    e("glowne").querySelector(".pasek-tytulu").getBoundingClientRect = () => ({ height: 30 });
    e("glowne").querySelector(".pasek-menu").getBoundingClientRect = () => ({ height: 40 });
    e("glowne").style.borderLeftWidth = "3.4px";
    Object.assign(s.okno, { scrollX: 5, scrollY: 7 });
    zmienStrone();
    const { strona, glowne: g, statystyki: st, statystykiOtwarte } = ulozenia.at(-1);
    assert.deepEqual(strona, { x: 5, y: 7, szerokosc: 1000, wysokosc: 700 });
    assert.deepEqual(g, { szerokosc: 9600 / 15, wysokosc: 7200 / 15 + 15 + 20, ramka: 3 });
    assert.deepEqual(st, { szerokosc: 7500 / 15, wysokosc: (6000 + 300) / 15 + 15, ramka: 3 });
    assert.equal(statystykiOtwarte, false);
  });

  test("applied: the scales, the main window's place past the page's scroll, the statistics window's", () => {
    Object.assign(s.okno, { scrollX: 5, scrollY: 7 });
    nastepnyUklad = {
      skala: 1.5,
      skalaStatystyk: 1.25,
      glowne: { x: 10, y: 20, szerokosc: 600, wysokosc: 400 },
      statystyki: { x: 620, y: 30, szerokosc: 300, wysokosc: 200 },
    };
    statystyki.pokaz({ widoczne: true });
    const styl = e("glowne").style;
    assert.deepEqual([styl.left, styl.top, styl.width, styl.height], ["15px", "27px", "600px", "400px"]);
    assert.deepEqual([statystyki.element.style.left, statystyki.element.style.top], ["625px", "37px"]);
    assert.equal(d.documentElement.style.getPropertyValue("--skala"), "1.5");
    assert.equal(statystyki.element.style.getPropertyValue("--skala"), "1.25");
    statystyki.pokaz({ widoczne: false });
    nastepnyUklad.statystyki = { x: 0, y: 0, szerokosc: 0, wysokosc: 0 };
    zmienStrone();
    assert.deepEqual([statystyki.element.style.left, statystyki.element.style.top], ["625px", "37px"], "a hidden window not moved");
  });

  test("laid out again on a new device pixel ratio; not while the main window is hidden", () => {
    const ile = ulozenia.length;
    s.ustawPikseleUrzadzenia(2);
    assert.equal(ulozenia.length, ile + 1);
    e("glowne").hidden = true;
    zmienStrone();
    statystyki.pokaz({ widoczne: true });
    assert.equal(ulozenia.length, ile + 1);
  });

  test("the main window's new size from the layout is told as such; from the browser window, it is not", () => {
    ustawRozmiar(obszar(), { clientWidth: 640, clientHeight: 480 });
    glowne.poUkladzie();
    const przyklady = [
      () => statystyki.pokaz({ widoczne: true }),
      () => statystyki.pokaz({ widoczne: true, zaladowano: true }),
      () => statystyki.element.dispatchEvent(new s.okno.Event("przeciagnieto")),
    ];
    przyklady.forEach((zmiana, i) => {
      ustawRozmiar(obszar(), { clientWidth: 400 + i });
      zmiana();
      assert.deepEqual(ulozone().at(-1), [400 + i, 480, 1]);
    });
    const ile = ulozone().length;
    ustawRozmiar(obszar(), { clientWidth: 300 });
    zmienStrone();
    assert.equal(ulozone().length, ile);
  });

  test("the user's place forgotten once the layout no longer keeps it; kept while the window is hidden", () => {
    statystyki.pokaz({ widoczne: true });
    statystyki.element.getBoundingClientRect = () => ({ left: 30, top: 40, width: 400, height: 300 });
    statystyki.element.dispatchEvent(new s.okno.Event("przeciagnieto"));
    statystyki.pokaz({ widoczne: false });
    nastepnyUklad = { naMiejscuUzytkownika: false };
    zmienStrone();
    zmienStrone();
    assert.deepEqual(ulozenia.at(-1).miejsceUzytkownika, { x: 30, y: 40 }, "hidden: kept");
    statystyki.pokaz({ widoczne: true });
    zmienStrone();
    assert.equal(ulozenia.at(-1).miejsceUzytkownika, undefined);
  });
});
