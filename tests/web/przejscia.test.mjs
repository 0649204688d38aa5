// The run state in the page: every command and event from every state the menu can show, given
// as a user gives them (real clicks on the menu and the close box, real keys, the browser window
// resized), with the run, the base gas, the statistics window, its timer and the picture checked
// as the page shows them. The table is the native one (tests/control/frm_animacja_test.cpp,
// kPrzejscia), row for row and under the same names, without the rows of a minimised statistics
// window: the page's statistics window has no minimise button, as its design has none.
import assert from "node:assert/strict";

import { kliknijMenu, menuKlawiszami, pozycja, zamknijStatystyki } from "./support/okna.mjs";
import { opiszStrone } from "./support/strona.mjs";

// The run, the base gas as its menu item shows it ("&Ukryj" after a presentation, "Ukryj" after
// the hide/show command or Restart, "Wyświetl" hidden), and the statistics window (never opened
// or closed, shown, open but hidden). Dowolny: every state; BezZmian: as before the event.
const Bieg = { Stoi: "stoi", Biegnie: "biegnie", Dowolny: "dowolny", BezZmian: "bez zmian" };
const Gaz1 = { PoWyborze: "&Ukryj", Pokazany: "Ukryj", Ukryty: "Wyświetl", Dowolny: "dowolny", BezZmian: "bez zmian" };
const Stat = { Zamkniete: "zamknięte", Pokazane: "pokazane", Ukryte: "ukryte", Dowolne: "dowolne", BezZmian: "bez zmian" };
const Timer2 = { Wlaczony: true, Wylaczony: false, BezZmian: "bez zmian" };
const Zdarzenie = {
  StartStop: "mnuStartStop",
  Prezentacja: "mnuPrezentacja1",
  Restart: "mnuRestart",
  Ukrywanie: "mnuUkrywanie",
  Statystyki: "mnuStat",
  ZmianaRozmiaru: "zmiana rozmiaru",
  ZamkniecieStatystyk: "zamknięcie statystyk",
};

const { Stoi, Biegnie } = Bieg;
const { PoWyborze, Pokazany, Ukryty } = Gaz1;
const { Zamkniete, Pokazane, Ukryte } = Stat;
const { Wlaczony, Wylaczony } = Timer2;
const Z = Zdarzenie;
const D = { b: Bieg.Dowolny, g: Gaz1.Dowolny, s: Stat.Dowolne };
const BZ = { b: Bieg.BezZmian, g: Gaz1.BezZmian, s: Stat.BezZmian, t: Timer2.BezZmian };

const kPrzejscia = [
  // name                           from run, gas, statistics     event                 run after, gas after, statistics after, Timer2 after  clears
  ["StartOpensNothing",             Stoi,    D.g,      Zamkniete,  Z.StartStop,           Biegnie, BZ.g,      BZ.s,      Wylaczony, false],
  ["StartResumesShownStatistics",   Stoi,    D.g,      Pokazane,   Z.StartStop,           Biegnie, BZ.g,      BZ.s,      Wlaczony,  false],
  ["StartLeavesHiddenAlone",        Stoi,    D.g,      Ukryte,     Z.StartStop,           Biegnie, BZ.g,      BZ.s,      Wylaczony, false],
  ["StopKeepsThePicture",           Biegnie, D.g,      D.s,        Z.StartStop,           Stoi,    BZ.g,      BZ.s,      BZ.t,      false],
  ["PresentationOpensStatistics",   D.b,     D.g,      Zamkniete,  Z.Prezentacja,         Biegnie, PoWyborze, Pokazane,  Wlaczony,  true],
  ["PresentationRefreshesShown",    D.b,     D.g,      Pokazane,   Z.Prezentacja,         Biegnie, PoWyborze, Pokazane,  Wlaczony,  true],
  ["PresentationShowsHidden",       D.b,     D.g,      Ukryte,     Z.Prezentacja,         Biegnie, PoWyborze, Pokazane,  Wlaczony,  true],
  ["RestartKeepsTheGasAfterChoice", D.b,     PoWyborze, Zamkniete, Z.Restart,             Biegnie, Pokazany,  BZ.s,      BZ.t,      true],
  ["RestartKeepsTheGasShown",       D.b,     Pokazany, Zamkniete,  Z.Restart,             Biegnie, Pokazany,  BZ.s,      BZ.t,      true],
  ["RestartKeepsTheGasHidden",      D.b,     Ukryty,   Zamkniete,  Z.Restart,             Biegnie, Ukryty,    BZ.s,      BZ.t,      true],
  ["RestartResumesShownStatistics", D.b,     Pokazany, Pokazane,   Z.Restart,             Biegnie, Pokazany,  BZ.s,      Wlaczony,  true],
  ["RestartOpensNothing",           D.b,     Pokazany, Ukryte,     Z.Restart,             Biegnie, Pokazany,  BZ.s,      BZ.t,      true],
  ["HideAfterChoice",               D.b,     PoWyborze, D.s,       Z.Ukrywanie,           BZ.b,    Ukryty,    BZ.s,      BZ.t,      true],
  ["Hide",                          D.b,     Pokazany, D.s,        Z.Ukrywanie,           BZ.b,    Ukryty,    BZ.s,      BZ.t,      true],
  ["Show",                          D.b,     Ukryty,   D.s,        Z.Ukrywanie,           BZ.b,    Pokazany,  BZ.s,      BZ.t,      true],
  ["StatisticsOpen",                D.b,     D.g,      Zamkniete,  Z.Statystyki,          BZ.b,    BZ.g,      Pokazane,  Wlaczony,  false],
  ["StatisticsHide",                D.b,     D.g,      Pokazane,   Z.Statystyki,          BZ.b,    BZ.g,      Ukryte,    Wlaczony,  false],
  ["StatisticsShowHidden",          D.b,     D.g,      Ukryte,     Z.Statystyki,          BZ.b,    BZ.g,      Pokazane,  Wlaczony,  false],
  ["ResizeWhileStopped",            Stoi,    D.g,      D.s,        Z.ZmianaRozmiaru,      Stoi,    BZ.g,      BZ.s,      BZ.t,      true],
  ["ResizeReopensStatistics",       Biegnie, D.g,      Zamkniete,  Z.ZmianaRozmiaru,      Biegnie, BZ.g,      Pokazane,  Wlaczony,  true],
  ["ResizeRefreshesShown",          Biegnie, D.g,      Pokazane,   Z.ZmianaRozmiaru,      Biegnie, BZ.g,      Pokazane,  Wlaczony,  true],
  ["ResizeShowsHidden",             Biegnie, D.g,      Ukryte,     Z.ZmianaRozmiaru,      Biegnie, BZ.g,      Pokazane,  Wlaczony,  true],
  ["CloseBoxOfShown",               D.b,     D.g,      Pokazane,   Z.ZamkniecieStatystyk, BZ.b,    BZ.g,      Zamkniete, Wylaczony, false],
].map(([nazwa, bieg, gaz, stat, zdarzenie, biegPotem, gazPotem, statPotem, timer2Potem, czysci]) =>
  ({ nazwa, bieg, gaz, stat, zdarzenie, biegPotem, gazPotem, statPotem, timer2Potem, czysci }));

// The start states of a row.
function stanyWiersza(p) {
  const stany = [];
  for (const bieg of [Stoi, Biegnie]) {
    if (p.bieg !== Bieg.Dowolny && p.bieg !== bieg) continue;
    for (const gaz of [PoWyborze, Pokazany, Ukryty]) {
      if (p.gaz !== Gaz1.Dowolny && p.gaz !== gaz) continue;
      for (const stat of [Zamkniete, Pokazane, Ukryte]) {
        if (p.stat === Stat.Dowolne || p.stat === stat) stany.push({ bieg, gaz, stat });
      }
    }
  }
  return stany;
}

// Two browser window sizes to switch between.
const kEkran = { width: 900, height: 640 };
// The picture's two sizes, which the tests pin: about the client area at those pages.
const kObrazy = [
  { width: 520, height: 560 },
  { width: 480, height: 520 },
];

// In the page: what it shows of the run state. The statistics window that is hidden with its
// controls unloaded (no list) is a closed one.
function stanStrony() {
  const podpis = (nazwa) => {
    const p = document.querySelector(`#pasek-menu [data-nazwa="${nazwa}"]`);
    return [...p.childNodes].map((w) => (w.nodeType === Node.ELEMENT_NODE ? `&${w.textContent}` : w.textContent)).join("");
  };
  const okno = document.getElementById("statystyki");
  const lista = document.querySelectorAll('#List1 [role="option"]').length;
  const { timer1, timer2 } = Kinemol.testy.czasomierze();
  return {
    startStop: podpis("mnuStartStop"),
    ukrywanie: podpis("mnuUkrywanie"),
    stat: podpis("mnuStat"),
    okno: !okno.hidden ? "pokazane" : lista > 0 ? "ukryte" : "zamknięte",
    timer1,
    timer2,
    komunikat: document.getElementById("komunikat").open,
  };
}

// In the page: the canvas's pixels kept for a later comparison, or compared with those kept.
function zapamietajObraz() {
  const p = document.getElementById("obraz");
  globalThis.obrazPrzed = p.getContext("2d").getImageData(0, 0, p.width, p.height).data;
}
function obrazPotem() {
  const p = document.getElementById("obraz");
  const d = p.getContext("2d").getImageData(0, 0, p.width, p.height).data;
  const przed = globalThis.obrazPrzed;
  let pusty = true;
  let takiSam = d.length === przed.length;
  for (let i = 0; i < d.length; i += 4) {
    if (d[i] !== 0xef || d[i + 1] !== 0xef || d[i + 2] !== 0xef) pusty = false;
    if (takiSam && (d[i] !== przed[i] || d[i + 1] !== przed[i + 1] || d[i + 2] !== przed[i + 2])) takiSam = false;
  }
  return { pusty, takiSam };
}

class Uzytkownik {
  constructor(strona, klawiatura) {
    this.strona = strona;
    this.klawiatura = klawiatura;
    this.ekran = 0;
  }

  menu(nazwa) {
    return kliknijMenu(this.strona, nazwa);
  }

  // The event of a row, with the keyboard where it has a key and this user takes it.
  async zdarz(zdarzenie) {
    const s = this.strona;
    if (zdarzenie === Z.ZmianaRozmiaru) {
      // The picture's size pinned (see kObrazy), so that the page's own layout, which gives the
      // main window another share of the page as the statistics window shows or hides, changes
      // nothing here: this row's resize is the one the picture sees.
      this.ekran = 1 - this.ekran;
      const { width, height } = kObrazy[this.ekran];
      await s.evaluate((w, h) => Kinemol.testy.rozmiar(w, h, 1), width, height);
    } else if (zdarzenie === Z.ZamkniecieStatystyk) {
      await zamknijStatystyki(s);
    } else if (this.klawiatura) {
      await menuKlawiszami(s, zdarzenie);
    } else {
      await this.menu(zdarzenie);
    }
  }

  // Brings the program to the state through the commands a user gives. The statistics window,
  // where open, has had a tick of its own since.
  async ustaw(st) {
    await this.menu("mnuPrezentacja3"); // running, the statistics shown
    if (st.gaz !== PoWyborze) await this.menu("mnuUkrywanie");
    if (st.gaz === Pokazany) await this.menu("mnuUkrywanie");
    if (st.bieg === Stoi) await this.menu("mnuStartStop");
    if (st.stat === Zamkniete) await zamknijStatystyki(this.strona);
    if (st.stat === Ukryte) await this.menu("mnuStat");
    await this.strona.evaluate(() => {
      Kinemol.testy.odswiezenie();
      Kinemol.testy.tykniecia(1); // something on the picture
    });
  }
}

async function sprawdzWiersz(strona, uzytkownik, p) {
  for (const st of stanyWiersza(p)) {
    const gdzie = `${p.nazwa}, from ${JSON.stringify(st)}`;
    await uzytkownik.ustaw(st);
    const przed = await strona.evaluate(stanStrony);
    assert.equal(przed.okno, st.stat, gdzie);
    assert.equal(przed.ukrywanie, st.gaz, gdzie);
    assert.equal(przed.startStop, st.bieg === Biegnie ? "&Stop" : "&Start", gdzie);
    await strona.evaluate(zapamietajObraz);
    const silnik = await strona.evaluate(() => Kinemol.modul.OdciskStanu(Kinemol.aplikacja.program));

    await uzytkownik.zdarz(p.zdarzenie);

    const po = await strona.evaluate(stanStrony);
    const bieg = p.biegPotem === Bieg.BezZmian ? st.bieg : p.biegPotem;
    const okno = p.statPotem === Stat.BezZmian ? st.stat : p.statPotem;
    assert.deepEqual(po, {
      startStop: bieg === Biegnie ? "&Stop" : "&Start",
      ukrywanie: p.gazPotem === Gaz1.BezZmian ? st.gaz : p.gazPotem,
      // The caption offers to hide exactly a window that is shown.
      stat: okno === Pokazane ? "Ukryj S&tatystyki" : "Pokaż S&tatystyki",
      okno,
      timer1: bieg === Biegnie,
      timer2: p.timer2Potem === Timer2.BezZmian ? przed.timer2 : p.timer2Potem,
      komunikat: false,
    }, gdzie);
    const obraz = await strona.evaluate(obrazPotem);
    if (p.czysci) assert.equal(obraz.pusty, true, `${gdzie}: the picture is cleared`);
    else assert.equal(obraz.takiSam, true, `${gdzie}: the picture stays`);
    if (p.zdarzenie === Z.StartStop) {
      assert.equal(await strona.evaluate(() => Kinemol.modul.OdciskStanu(Kinemol.aplikacja.program)), silnik,
        `${gdzie}: the particles stay`);
    }
  }
}

opiszStrone("The run state in the page", (test) => {
  for (const klawiatura of [false, true]) {
    const sposob = klawiatura ? "keys" : "clicks";
    test(`every row of the run-state table, the commands by ${sposob}`, async ({ otworz }) => {
      const strona = await otworz(undefined, { ekran: kEkran });
      await strona.evaluate(() => Kinemol.testy.wstrzymajCzasomierze());
      await strona.evaluate((w, h) => Kinemol.testy.rozmiar(w, h, 1), kObrazy[0].width, kObrazy[0].height);
      const uzytkownik = new Uzytkownik(strona, klawiatura);
      for (const p of kPrzejscia) await sprawdzWiersz(strona, uzytkownik, p);
    });
  }

  test("right after start-up: stopped, the menu as designed and the client area empty", async ({ otworz }) => {
    const strona = await otworz();
    const stan = await strona.evaluate(stanStrony);
    assert.deepEqual(stan, {
      startStop: "&Start",
      ukrywanie: "&Ukryj",
      stat: "Pokaż S&tatystyki",
      okno: "zamknięte",
      timer1: false,
      timer2: false,
      komunikat: false,
    });
    await strona.evaluate(zapamietajObraz);
    assert.equal((await strona.evaluate(obrazPotem)).pusty, true);
    assert.equal(await strona.$eval(pozycja("mnuOKinemol"), (p) => p.textContent), "O Kinemol");
  });
});
