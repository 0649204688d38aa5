// The one-file page: it opens from a disk and from a web server alike as the program's main
// window, runs the animation and the statistics on their own timers, makes no request but for
// itself and stores nothing.
import assert from "node:assert/strict";
import { readFileSync, statSync } from "node:fs";
import { test } from "node:test";

import { kliknijMenu } from "./support/okna.mjs";
import { kStrona } from "./support/przegladarka.mjs";
import { opiszStrone } from "./support/strona.mjs";
import { serwuj } from "../../web/serwer.mjs";

const kTytulPoStarcie = "Jeden gaz z rozproszeniami i ruchomym tłokiem";

// In the page: the main window as the program leaves it after start-up.
function poStarcie() {
  const plotno = document.getElementById("obraz");
  const obszar = document.getElementById("obszar");
  return {
    widoczne: !document.getElementById("glowne").hidden,
    tytul: document.getElementById("glowne-tytul").textContent,
    tytulDokumentu: document.title,
    start: document.querySelector('[data-nazwa="mnuStartStop"]').textContent,
    // The canvas fills the client area in whole pixels, its pixels the picture's.
    plotno: [plotno.width, plotno.height],
    obszar: [Math.floor(obszar.clientWidth), Math.floor(obszar.clientHeight)],
  };
}

// In the page: what the statistics window shows as text, its figures and its histogram.
function trescStatystyk() {
  const okno = document.getElementById("statystyki");
  return [...okno.querySelectorAll(".etykieta"), okno.querySelector("textarea")]
    .map((e) => e.value ?? e.textContent)
    .join("\n");
}

// In the page: how many of the canvas's pixels have the piston's blue.
function niebieskie() {
  const p = document.getElementById("obraz");
  const d = p.getContext("2d").getImageData(0, 0, p.width, p.height).data;
  let n = 0;
  for (let i = 0; i < d.length; i += 4) n += d[i] === 0 && d[i + 1] === 0 && d[i + 2] === 255;
  return n;
}

opiszStrone("The page", (test) => {
  for (const zrodlo of ["file", "http"]) {
    test(`opens as the main window and animates on its own timer, with no request but for itself (${zrodlo})`, async ({ otworz, obserwator }) => {
      const { serwer, adres } = zrodlo === "http" ? await serwuj(kStrona) : {};
      try {
        const strona = await otworz(adres);
        assert.match(strona.url(), zrodlo === "http" ? /^http:\/\/127\.0\.0\.1:/ : /^file:\/\//);
        const stan = await strona.evaluate(poStarcie);
        assert.deepEqual(stan, {
          widoczne: true,
          tytul: kTytulPoStarcie,
          tytulDokumentu: kTytulPoStarcie,
          start: "Start",
          plotno: stan.obszar,
          obszar: stan.obszar,
        });
        assert.equal(await strona.evaluate(niebieskie), 0, "the client area is empty after start-up");
        await kliknijMenu(strona, "mnuStartStop");
        await strona.waitForFunction(niebieskie, { timeout: 5000 });
        // The statistics window's own timer refreshes it once a second: the gas moves, and its
        // histogram and figures with it.
        await kliknijMenu(strona, "mnuPrezentacja3");
        const tresc = await strona.evaluate(trescStatystyk);
        await strona.waitForFunction(`(${trescStatystyk})() !== ${JSON.stringify(tresc)}`, { timeout: 5000 });
        assert.deepEqual(obserwator.zadania, [strona.url()]);
      } finally {
        serwer?.close();
      }
    });
  }

  test("an error of the page's own code while it shows a change set is reported, and the program goes on", async ({ otworz, obserwator }) => {
    const strona = await otworz();
    await strona.evaluate(() => {
      const okno = Kinemol.aplikacja.oknoAnimacji;
      okno.pokaz = () => {
        delete okno.pokaz; // once
        throw new Error("a fault of the page");
      };
    });
    const start = () => strona.$eval('[data-nazwa="mnuStartStop"]', (p) => p.textContent);
    await kliknijMenu(strona, "mnuStartStop"); // shown in no window
    assert.equal(await start(), "Start");
    await kliknijMenu(strona, "mnuStartStop");
    assert.equal(await start(), "Start", "stopped again");
    await kliknijMenu(strona, "mnuStartStop");
    assert.equal(await start(), "Stop");
    assert.equal(obserwator.bledy.length, 1, `${obserwator.bledy}`);
    assert.match(obserwator.bledy[0], /^uncaught: .*a fault of the page/);
    obserwator.bledy.length = 0;
  });

  test("an error of the program reaches the page's code as an Error with its Polish text", async ({ otworz }) => {
    const strona = await otworz();
    const blad = await strona.evaluate(() => {
      const m = Kinemol.modul;
      const program = new m.ProgramStrony();
      try {
        program.Uruchom();
        m.UstawPolozenieTloka(program, NaN);
        m.Kroki(program, 1);
        return null;
      } catch (e) {
        return { jestBledem: e instanceof Error, tekst: e.message };
      } finally {
        program.delete();
      }
    });
    assert.equal(blad?.jestBledem, true);
    assert.match(blad.tekst, /^przepełnienie \(/);
  });
});

// What the file itself says, read without a browser.
const kHtml = readFileSync(kStrona, "utf8");

test("the page is one file under 1 MB", () => {
  assert.ok(statSync(kStrona).size < 1_000_000, `${statSync(kStrona).size} bytes`);
});

test("the page names no file to fetch and forbids fetching under its security policy", () => {
  assert.deepEqual(kHtml.match(/\s(?:src|href)="(?!data:)[^"]*"/g), null);
  const polityka = kHtml.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)?.[1];
  assert.ok(polityka, "no Content-Security-Policy");
  assert.match(polityka, /(^|; )default-src 'none'(;|$)/);
  for (const dyrektywa of ["connect-src", "frame-src", "worker-src", "font-src", "media-src"]) {
    assert.doesNotMatch(polityka, new RegExp(dyrektywa), `${dyrektywa} would fall back to nothing`);
  }
});

test("the page's code uses no browser storage", () => {
  for (const api of ["localStorage", "sessionStorage", "indexedDB", "document.cookie", "caches.", "serviceWorker", "openDatabase"]) {
    assert.equal(kHtml.includes(api), false, api);
  }
});
