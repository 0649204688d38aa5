// The three windows in the page as a user meets them: the main window's menu bar with the mouse
// and the keyboard, its picture in device pixels, the statistics window moved, hidden, closed and
// opened again, its list, chart and theory command, the About window, and the program's messages
// in modal boxes.
import assert from "node:assert/strict";

import { kliknijMenu, menuKlawiszami, pokazane, pozycja, zamknijStatystyki } from "./support/okna.mjs";
import { opiszStrone } from "./support/strona.mjs";

const kTytulProgramu = "Kinemol - symulator gazów";
const kPrezentacje = [
  "Ruchy Browna",
  "Jeden gaz w stałej objętości bez rozproszeń",
  "Jeden gaz w stałej objętości z rozproszeniami",
  "Dwa podobne gazy w stałej objętości z rozproszeniami",
  "Jeden gaz z rozproszeniami i ruchomym tłokiem",
  "Kulki",
];

const testy = (s, f, ...a) => s.evaluate(f, ...a);
const wstrzymaj = (s) => testy(s, () => Kinemol.testy.wstrzymajCzasomierze());
const tyknij = (s, n = 1) => testy(s, (k) => Kinemol.testy.tykniecia(k), n);
const odswiez = (s) => testy(s, () => Kinemol.testy.odswiezenie());

async function alt(strona, klawisz) {
  await strona.keyboard.down("Alt");
  await strona.keyboard.press(klawisz);
  await strona.keyboard.up("Alt");
}

// In the page: the focused element, by its menu name or id, and whether its focus shows.
function fokus() {
  const e = document.activeElement;
  return { nazwa: e.dataset.nazwa ?? e.id, widoczny: e.matches(":focus-visible") };
}

function ramka(strona, wybor) {
  return strona.$eval(wybor, (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left, y: r.top, prawo: r.right, dol: r.bottom, szerokosc: r.width, wysokosc: r.height };
  });
}

// In the page: the message box, if one is open.
function komunikat() {
  const d = document.getElementById("komunikat");
  return d.open ? { tytul: d.querySelector(".tytul").textContent, tresc: d.querySelector(".tresc").textContent } : null;
}

opiszStrone("The main window", (test) => {
  test("its menu bar: six items with their access keys underlined, the presentations in a drop-down, ARIA roles", async ({ otworz }) => {
    const strona = await otworz();
    const p = await pokazane(strona);
    assert.deepEqual(p.menu, ["&Start", "&Prezentacje", "Pokaż S&tatystyki", "&Restart", "&Ukryj", "O Kinemol"]);
    assert.deepEqual(p.prezentacje, kPrezentacje);
    const aria = await strona.evaluate(() => {
      const pasek = document.getElementById("pasek-menu");
      const prezentacje = pasek.querySelector('[data-nazwa="mnuPrezentacje"]');
      const lista = document.getElementById(prezentacje.getAttribute("aria-controls"));
      return {
        pasek: pasek.getAttribute("role"),
        pozycje: [...pasek.querySelectorAll(".pasek-pozycja")].map((e) => [e.getAttribute("role"), e.getAttribute("aria-keyshortcuts")]),
        rozwijana: [prezentacje.getAttribute("aria-haspopup"), prezentacje.getAttribute("aria-expanded")],
        lista: [lista.getAttribute("role"), lista.hidden, [...lista.children].map((e) => e.getAttribute("role"))],
        podkreslone: getComputedStyle(pasek.querySelector(".klawisz")).textDecorationLine,
      };
    });
    assert.deepEqual(aria, {
      pasek: "menubar",
      pozycje: [["menuitem", "Alt+S"], ["menuitem", "Alt+P"], ["menuitem", "Alt+T"], ["menuitem", "Alt+R"], ["menuitem", "Alt+U"], ["menuitem", null]],
      rozwijana: ["menu", "false"],
      lista: ["menu", true, Array(6).fill("menuitem")],
      podkreslone: "underline",
    });
    await strona.click(pozycja("mnuPrezentacje"));
    assert.equal(await strona.$eval(pozycja("mnuPrezentacje"), (e) => e.getAttribute("aria-expanded")), "true");
    await strona.click("#obszar"); // a click elsewhere closes it
    assert.equal(await strona.$eval("#menu-mnuPrezentacje", (e) => e.hidden), true);
  });

  test("F10 enters the menu bar at its first item with the focus shown; arrows, Enter and Esc go on from there", async ({ otworz }) => {
    const strona = await otworz();
    await wstrzymaj(strona);
    await strona.keyboard.press("F10");
    assert.deepEqual(await strona.evaluate(fokus), { nazwa: "mnuStartStop", widoczny: true });
    await strona.keyboard.press("ArrowLeft"); // round to the last item
    assert.equal((await strona.evaluate(fokus)).nazwa, "mnuOKinemol");
    await strona.keyboard.press("ArrowRight");
    await strona.keyboard.press("ArrowRight");
    assert.equal((await strona.evaluate(fokus)).nazwa, "mnuPrezentacje");
    await strona.keyboard.press("ArrowDown"); // opens the drop-down at its first entry
    assert.equal((await strona.evaluate(fokus)).nazwa, "mnuPrezentacja1");
    await strona.keyboard.press("ArrowUp"); // round to the last entry
    assert.equal((await strona.evaluate(fokus)).nazwa, "mnuPrezentacja6");
    await strona.keyboard.press("Escape"); // closes the drop-down, back on its item
    assert.equal((await strona.evaluate(fokus)).nazwa, "mnuPrezentacje");
    assert.equal(await strona.$eval("#menu-mnuPrezentacje", (e) => e.hidden), true);
    await strona.keyboard.press("Escape"); // leaves the bar
    assert.equal((await strona.evaluate(fokus)).nazwa, "obraz");
    assert.equal((await pokazane(strona)).menu[0], "&Start", "nothing ran");

    await strona.keyboard.press("F10");
    await strona.keyboard.press("ArrowRight");
    await strona.keyboard.press("Enter"); // the drop-down opens at its first entry
    await strona.keyboard.press("ArrowDown");
    await strona.keyboard.press("Enter"); // presentation 2 runs
    assert.equal((await pokazane(strona)).tytul, kPrezentacje[1]);
    assert.equal((await strona.evaluate(fokus)).nazwa, "obraz", "the focus back on the drawing");

    await strona.keyboard.press("F10");
    await strona.keyboard.press("s"); // an access key's letter alone, in the bar
    assert.equal((await pokazane(strona)).menu[0], "&Start");
  });

  test("Alt and an access key run the item; a caption without one has no key", async ({ otworz }) => {
    const strona = await otworz();
    await wstrzymaj(strona);
    await alt(strona, "KeyS");
    assert.equal((await pokazane(strona)).menu[0], "&Stop");
    await alt(strona, "KeyU"); // "&Ukryj": hides the base gas, the caption "Wyświetl" then has no key
    assert.equal((await pokazane(strona)).menu[4], "Wyświetl");
    await alt(strona, "KeyU");
    assert.equal((await pokazane(strona)).menu[4], "Wyświetl");
    await alt(strona, "KeyT");
    assert.equal((await pokazane(strona)).statystyki.widoczne, true);
    await alt(strona, "KeyP"); // the drop-down at its first entry
    assert.equal((await strona.evaluate(fokus)).nazwa, "mnuPrezentacja1");
    await strona.keyboard.press("Enter");
    assert.equal((await pokazane(strona)).tytul, kPrezentacje[0]);
  });

  for (const dpr of [1, 1.25, 2]) {
    test(`the canvas shows the picture device pixel for device pixel at a device pixel ratio of ${dpr}`, async ({ otworz }) => {
      const strona = await otworz(undefined, { ekran: { width: 1024, height: 700, deviceScaleFactor: dpr } });
      await wstrzymaj(strona);
      await kliknijMenu(strona, "mnuPrezentacja1");
      await tyknij(strona, 20);
      const wynik = await strona.evaluate(() => {
        const p = document.getElementById("obraz");
        const okno = Kinemol.aplikacja.program;
        const obraz = p.getContext("2d").getImageData(0, 0, p.width, p.height).data;
        const bajty = okno.Bajty();
        let rozne = 0;
        for (let i = 0; i < bajty.length; ++i) rozne += obraz[i] !== bajty[i];
        const r = p.getBoundingClientRect();
        const obszar = document.getElementById("obszar");
        return {
          plotno: [p.width, p.height],
          obraz: [okno.SzerokoscUrzadzenia(), okno.WysokoscUrzadzenia()],
          wUrzadzeniu: [Math.round(r.width * devicePixelRatio), Math.round(r.height * devicePixelRatio)],
          logiczny: [r.width, r.height],
          obszar: [Math.floor(obszar.clientWidth), Math.floor(obszar.clientHeight)],
          skala: Kinemol.aplikacja.rozklad.uklad.skala,
          rozne,
          dlugosci: [obraz.length, bajty.length],
        };
      });
      assert.deepEqual(wynik.plotno, wynik.obraz);
      assert.deepEqual(wynik.wUrzadzeniu, wynik.obraz, "one canvas pixel to a device pixel");
      // The designed desktop drawn at the page's scale: whole logical pixels of it.
      assert.ok(wynik.skala > 1, `${wynik.skala}: a page larger than the designed arrangement`);
      for (const i of [0, 1]) {
        const [plotno, obszar] = [wynik.logiczny[i], wynik.obszar[i]];
        assert.ok(plotno <= obszar && plotno > obszar - wynik.skala - 1, `the canvas fills the client area: ${plotno} of ${obszar}`);
      }
      assert.deepEqual(wynik.dlugosci, [wynik.obraz[0] * wynik.obraz[1] * 4, wynik.obraz[0] * wynik.obraz[1] * 4]);
      assert.equal(wynik.rozne, 0);
    });
  }

  test("resizes with the browser window: the picture takes the new client area", async ({ otworz }) => {
    const strona = await otworz(undefined, { ekran: { width: 1024, height: 700 } });
    await wstrzymaj(strona);
    await kliknijMenu(strona, "mnuStartStop");
    await tyknij(strona, 3);
    await strona.setViewport({ width: 700, height: 520 });
    await strona.waitForFunction(() => {
      const o = Kinemol.aplikacja.program;
      const obszar = document.getElementById("obszar");
      return o.SzerokoscUrzadzenia() === obszar.clientWidth && o.WysokoscUrzadzenia() === obszar.clientHeight;
    });
    const po = await strona.evaluate(() => {
      const o = Kinemol.aplikacja.program;
      const obszar = document.getElementById("obszar");
      return { obraz: [o.SzerokoscUrzadzenia(), o.WysokoscUrzadzenia()], obszar: [obszar.clientWidth, obszar.clientHeight] };
    });
    assert.deepEqual(po.obraz, po.obszar);
    // Smaller than the window's smallest size, the page scrolls instead.
    await strona.setViewport({ width: 150, height: 120 });
    await strona.waitForFunction(() => Kinemol.aplikacja.rozklad.uklad.glowne.wysokosc === 120);
    const najmniejsze = await ramka(strona, "#glowne");
    assert.deepEqual([najmniejsze.szerokosc, najmniejsze.wysokosc], [200, 167]);
  });
});

opiszStrone("The statistics window", (test) => {
  for (const [szerokosc, wysokosc] of [[1366, 768], [1024, 768], [1366, 657]]) {
    test(`opens inside a ${szerokosc}x${wysokosc} viewport at its right edge, beside the box, at the page's scale`, async ({ otworz }) => {
      const strona = await otworz(undefined, { ekran: { width: szerokosc, height: wysokosc } });
      await kliknijMenu(strona, "mnuStat");
      const r = await ramka(strona, "#statystyki");
      const skala = await strona.evaluate(() => Kinemol.aplikacja.rozklad.uklad.skalaStatystyk);
      // Its client area of 7350 by 6150 twips and its title bar, at the scale; the frame as it is.
      assert.ok(Math.abs(r.szerokosc - (2 + 490 * skala)) <= 1, `${r.szerokosc} at ${skala}`);
      assert.ok(Math.abs(r.wysokosc - (2 + 436 * skala)) <= 1, `${r.wysokosc} at ${skala}`);
      assert.ok(Math.abs(r.prawo - szerokosc) <= 1);
      assert.equal(r.y, 0);
      const obraz = await ramka(strona, "#obraz");
      assert.ok(obraz.prawo <= r.x, "the box beside it, not under it");
      assert.ok(await strona.evaluate(() => document.documentElement.scrollHeight <= innerHeight && document.documentElement.scrollWidth <= innerWidth));
    });
  }

  test("is moved by its title bar, keeps its place when hidden and shown, and opens in the layout again after a close", async ({ otworz }) => {
    const strona = await otworz(undefined, { ekran: { width: 1366, height: 768 } });
    await kliknijMenu(strona, "mnuStat");
    const poczatek = await ramka(strona, "#statystyki");
    await strona.mouse.move(poczatek.x + 100, poczatek.y + 12);
    await strona.mouse.down();
    await strona.mouse.move(poczatek.x, poczatek.y + 100, { steps: 5 });
    await strona.mouse.up();
    const przesuniete = await ramka(strona, "#statystyki");
    assert.deepEqual([przesuniete.x, przesuniete.y], [poczatek.x - 100, poczatek.y + 88]);
    // Dragged too far up, its title bar stays in view.
    await strona.mouse.move(przesuniete.x + 100, przesuniete.y + 12);
    await strona.mouse.down();
    await strona.mouse.move(przesuniete.x + 100, -400, { steps: 3 });
    await strona.mouse.up();
    assert.equal((await ramka(strona, "#statystyki")).y, 0);

    await kliknijMenu(strona, "mnuStat"); // hidden
    assert.equal((await pokazane(strona)).statystyki.widoczne, false);
    await kliknijMenu(strona, "mnuStat"); // shown where it was
    assert.deepEqual((await ramka(strona, "#statystyki")).x, przesuniete.x);
    await zamknijStatystyki(strona);
    assert.equal((await pokazane(strona)).menu[2], "Pokaż S&tatystyki");
    await kliknijMenu(strona, "mnuStat");
    const znowu = await ramka(strona, "#statystyki");
    assert.deepEqual([znowu.x, znowu.y], [poczatek.x, poczatek.y]);
  });

  test("its list chooses the quantity, which a double-click on the window shows while the animation is stopped", async ({ otworz }) => {
    const strona = await otworz(undefined, { ekran: { width: 1366, height: 768 }, jezyk: "pl-PL" });
    await wstrzymaj(strona);
    await kliknijMenu(strona, "mnuPrezentacja3");
    await tyknij(strona, 10);
    await kliknijMenu(strona, "mnuStartStop"); // stopped
    await odswiez(strona); // the last refresh; the timer goes off
    const przed = await pokazane(strona);
    assert.equal(przed.statystyki.tytul, "Histogram - prędkości cząstek gazu podstawowego");
    assert.equal(przed.statystyki.wybrany, 0);
    assert.match(przed.statystyki.etykiety.LblSrednia, /^Średnia: \d+,\d+$/, "a decimal comma in Polish");
    assert.equal((await testy(strona, () => Kinemol.testy.czasomierze())).timer2, false);

    await strona.click("#List1-3"); // "położenia X-owe cząstek"
    const wybrane = await pokazane(strona);
    assert.equal(wybrane.statystyki.wybrany, 3);
    assert.equal(wybrane.statystyki.tytul, przed.statystyki.tytul, "nothing recomputed at once");
    await odswiez(strona);
    assert.equal((await pokazane(strona)).statystyki.tytul, przed.statystyki.tytul, "the timer is off");

    await strona.click("#LblSrednia", { count: 2 }); // a label passes it on to the window
    assert.equal((await testy(strona, () => Kinemol.testy.czasomierze())).timer2, true);
    await odswiez(strona);
    const po = await pokazane(strona);
    assert.equal(po.statystyki.tytul, "Histogram - położenia X-owe cząstek gazu podstawowego");
    assert.equal(po.statystyki.text1.split("\r\n").length, 21, "position histograms have 21 intervals");
    assert.equal((await testy(strona, () => Kinemol.testy.czasomierze())).timer2, false);

    await strona.click("#List1-0");
    await strona.keyboard.press("ArrowDown"); // the arrows choose as clicks do
    assert.equal((await pokazane(strona)).statystyki.wybrany, 1);
    await strona.click("#Text1", { count: 2 }); // the text box takes its own double-click
    assert.equal((await testy(strona, () => Kinemol.testy.czasomierze())).timer2, false);
  });

  test("a right-click on the chart offers the theory's command, which hides and shows the line and its row", async ({ otworz }) => {
    const strona = await otworz(undefined, { ekran: { width: 1366, height: 768 } });
    await wstrzymaj(strona);
    await kliknijMenu(strona, "mnuPrezentacja3");
    await tyknij(strona, 5);
    await odswiez(strona);
    const teoria = () => strona.evaluate(() => ({
      wykres: Kinemol.aplikacja.oknoStatystyk.wykres.teoriaWidoczna,
      wiersz: !document.getElementById("LblRozkladTeoretyczny").hidden,
      zaznaczone: document.querySelector('#statystyki [role="menuitemcheckbox"]').getAttribute("aria-checked"),
    }));
    assert.deepEqual(await teoria(), { wykres: true, wiersz: true, zaznaczone: "true" });
    assert.ok((await pokazane(strona)).statystyki.wykres.teoria.length > 0);
    for (const widoczna of [false, true]) {
      await strona.click("#MSChart1", { button: "right" });
      const polecenie = '#statystyki [role="menuitemcheckbox"]';
      assert.equal(await strona.$eval(polecenie, (e) => e.textContent), "Pokaż rozkład teoretyczny");
      await strona.click(polecenie);
      assert.deepEqual(await teoria(), { wykres: widoczna, wiersz: widoczna, zaznaczone: String(widoczna) });
      assert.equal(await strona.$eval(".menu-podreczne", (e) => e.hidden), true);
    }
    // From the keyboard: the context menu key on the focused chart, then Enter.
    await strona.focus("#MSChart1");
    await strona.keyboard.press("ContextMenu");
    await strona.keyboard.press("Enter");
    assert.equal((await teoria()).wykres, false);
  });
});

opiszStrone("The About window", (test) => {
  test("shows its texts, closes by OK, Enter, Esc and its close box, and the same texts each time", async ({ otworz }) => {
    const strona = await otworz(undefined, { ekran: { width: 1024, height: 768 } });
    const teksty = () => strona.evaluate(() => {
      const t = (id) => document.getElementById(id).textContent.replaceAll("\n", "\r\n");
      const o = document.getElementById("o-programie");
      return {
        widoczne: !o.hidden,
        tytul: o.querySelector(".tytul").textContent,
        teksty: ["lblTitle", "Label1", "lblVersion", "lblDescription", "lblDisclaimer", "cmdOK", "cmdSysInfo"].map(t),
        fokus: document.activeElement.id,
      };
    });
    const zamykanie = [
      () => strona.click("#cmdOK"),
      () => strona.keyboard.press("Enter"),
      () => strona.keyboard.press("Escape"),
      () => strona.click("#o-programie .zamknij"),
    ];
    let pierwsze;
    for (const zamknij of zamykanie) {
      await kliknijMenu(strona, "mnuOKinemol");
      const t = await teksty();
      const r = await ramka(strona, "#o-programie");
      const skala = await strona.evaluate(() => Kinemol.aplikacja.rozklad.uklad.skala);
      const px = (twipy) => Math.round((twipy * 96 * skala) / 1440);
      assert.deepEqual([r.x, r.y], [px(2340), px(1935)], "its designed place, 2340 by 1935 twips, at the page's scale");
      pierwsze ??= t;
      assert.deepEqual(t, pierwsze);
      await zamknij();
      assert.equal((await teksty()).widoczne, false);
    }
    assert.equal(pierwsze.tytul, `O ${kTytulProgramu}`);
    assert.equal(pierwsze.fokus, "cmdOK");
    assert.deepEqual(pierwsze.teksty.slice(0, 3), [kTytulProgramu, "Zespół Kinemol", "Versja 0.9.0"]);
    assert.ok(pierwsze.teksty[3].startsWith("Program edukacyjny demonstrujący idee fizyki statystycznej. \r\n"));
    assert.equal(pierwsze.teksty[3].split("\r\n").length, 4);
    assert.equal(pierwsze.teksty[4].split("\r\n").length, 2);
    assert.deepEqual(pierwsze.teksty.slice(5), ["OK", "System Info..."]);
  });

  test("opens non-modal and stays open while the animation runs; the command brings it to the front", async ({ otworz }) => {
    const strona = await otworz(undefined, { ekran: { width: 1024, height: 768 } });
    await wstrzymaj(strona);
    await kliknijMenu(strona, "mnuPrezentacja1"); // the statistics window opens too
    await kliknijMenu(strona, "mnuOKinemol");
    await tyknij(strona, 2);
    // Moved away from its designed place, where a window opened anew would stand.
    const otwarte = await ramka(strona, "#o-programie");
    await strona.mouse.move(otwarte.x + 100, otwarte.y + 12);
    await strona.mouse.down();
    await strona.mouse.move(otwarte.x + 140, otwarte.y + 42, { steps: 3 });
    await strona.mouse.up();
    await strona.click("#statystyki .pasek-tytulu"); // the statistics window to the front
    await kliknijMenu(strona, "mnuOKinemol");
    const z = await strona.evaluate(() => ["statystyki", "o-programie"].map((id) => Number(document.getElementById(id).style.zIndex)));
    assert.ok(z[1] > z[0], `${z}`);
    const przywolane = await ramka(strona, "#o-programie");
    assert.deepEqual([przywolane.x, przywolane.y], [otwarte.x + 40, otwarte.y + 30], "the same window, not a new one");
    assert.equal(await strona.evaluate(() => document.activeElement.id), "cmdOK");
    assert.equal((await pokazane(strona)).menu[0], "&Stop");
  });

  test("System Info shows that it is unavailable, since a page can start nothing; Alt+S presses it", async ({ otworz }) => {
    const strona = await otworz();
    await kliknijMenu(strona, "mnuOKinemol");
    for (const nacisnij of [() => strona.click("#cmdSysInfo"), () => alt(strona, "KeyS")]) {
      await nacisnij();
      assert.deepEqual(await strona.evaluate(komunikat), {
        tytul: kTytulProgramu,
        tresc: "System Information Is Unavailable At This Time",
      });
      await strona.keyboard.press("Enter");
      assert.equal(await strona.evaluate(komunikat), null);
      assert.equal(await strona.$eval("#o-programie", (e) => e.hidden), false, "the window stays open");
    }
    assert.equal((await pokazane(strona)).menu[0], "&Start", "Alt+S went to the About window");
  });
});

opiszStrone("The program's messages", (test) => {
  test("a step that cannot go on shows its Polish message in a modal box and stops the animation", async ({ otworz }) => {
    const strona = await otworz();
    await wstrzymaj(strona);
    await kliknijMenu(strona, "mnuStartStop");
    await testy(strona, () => Kinemol.testy.polozenieTloka(1e30)); // beyond a 16-bit position
    await tyknij(strona);
    const k = await strona.evaluate(komunikat);
    assert.equal(k?.tytul, kTytulProgramu);
    assert.match(k.tresc, /^Symulacja została zatrzymana: przepełnienie \(/);
    assert.equal((await pokazane(strona)).menu[0], "&Start");
    assert.deepEqual(await testy(strona, () => Kinemol.testy.czasomierze()), { timer1: false, timer2: false });
    assert.equal(await strona.evaluate(() => document.activeElement.closest("dialog")?.id), "komunikat");

    // While it is open nothing else takes a click or a key.
    await strona.click(pozycja("mnuStartStop")).catch(() => {});
    await alt(strona, "KeyS");
    await strona.keyboard.press("F10");
    assert.equal((await pokazane(strona)).menu[0], "&Start");
    assert.notEqual(await strona.evaluate(komunikat), null);
    await strona.click("#komunikat button");
    assert.equal(await strona.evaluate(komunikat), null);
  });

  test("messages that come while a box is open follow it one box after another, in order", async ({ otworz }) => {
    const strona = await otworz();
    await wstrzymaj(strona);
    await kliknijMenu(strona, "mnuStartStop");
    await strona.evaluate(() => {
      const program = Kinemol.aplikacja.program;
      program.cmdSysInfo_Click();
      Kinemol.testy.polozenieTloka(1e30);
      program.TykniecieTimer1();
    });
    assert.equal((await strona.evaluate(komunikat)).tresc, "System Information Is Unavailable At This Time");
    await strona.keyboard.press("Escape"); // Esc closes a box as OK does
    await strona.waitForFunction(() => document.getElementById("komunikat").open);
    assert.match((await strona.evaluate(komunikat)).tresc, /^Symulacja została zatrzymana/);
    await strona.keyboard.press("Enter");
    await strona.waitForFunction(() => !document.getElementById("komunikat").open);
  });

  test("the number texts take the browser's decimal separator", async ({ otworz }) => {
    for (const [jezyk, wzorzec] of [["en-US", /^Średnia: \d+\.\d+$/], ["pl-PL", /^Średnia: \d+,\d+$/]]) {
      const strona = await otworz(undefined, { jezyk });
      await wstrzymaj(strona);
      await kliknijMenu(strona, "mnuPrezentacja3");
      await menuKlawiszami(strona, "mnuStartStop");
      assert.match((await pokazane(strona)).statystyki.etykiety.LblSrednia, wzorzec, jezyk);
    }
  });
});
