// The one-file page: it opens from a disk and from a web server alike as the program's main
// window, runs the animation and the statistics on their own timers, makes no request but for
// itself and stores nothing. The page that is shipped holds no test code; its test build holds
// the test access and bindings.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

import { kliknijMenu } from "./support/okna.mjs";
import { bezSimd, kAdresStrony, kStrona, kStronaTestowa, kKorzen, wczytajWysylanaStrone } from "./support/przegladarka.mjs";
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
      const { serwer, adres } = zrodlo === "http" ? await serwuj(kStronaTestowa) : {};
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

  // A browser without WebAssembly SIMD runs the page's other build of the program.
  for (const zrodlo of ["file", "http", "file, a browser without SIMD"]) {
    test(`the shipped page opens as the main window and animates, with no request but for itself and no test access (${zrodlo})`, async ({ otworz, obserwator }) => {
      const { serwer, adres } = zrodlo === "http" ? await serwuj(kStrona) : { adres: kAdresStrony };
      const wczytaj = zrodlo.endsWith("SIMD") ? bezSimd(wczytajWysylanaStrone) : wczytajWysylanaStrone;
      try {
        const strona = await otworz(adres, { wczytaj });
        const stan = await strona.evaluate(poStarcie);
        assert.equal(stan.tytul, kTytulPoStarcie);
        assert.deepEqual(stan.plotno, stan.obszar);
        await kliknijMenu(strona, "mnuStartStop");
        await strona.waitForFunction(niebieskie, { timeout: 5000 });
        assert.equal(await strona.evaluate(() => typeof globalThis.Kinemol), "undefined");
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

  test("the page's own labels are the program's texts, from its catalogue", async ({ otworz }) => {
    const strona = await otworz();
    const etykiety = await strona.evaluate(() => {
      const aria = (e) => e.getAttribute("aria-label");
      return {
        menu: aria(document.getElementById("pasek-menu")),
        obraz: aria(document.getElementById("obraz")),
        zamknij: [...document.querySelectorAll(".zamknij")].map((z) => [aria(z), z.title]),
        wykres: aria(document.getElementById("MSChart1")),
        lista: aria(document.getElementById("List1")),
        tekst: aria(document.getElementById("Text1")),
        menuWykresu: aria(document.querySelector(".menu-podreczne")),
        ok: document.querySelector("#komunikat button").textContent,
      };
    });
    assert.deepEqual(etykiety, {
      menu: "Menu",
      obraz: "Cząstki gazu w pudle",
      zamknij: [["Zamknij", "Zamknij"], ["Zamknij", "Zamknij"]],
      wykres: "Histogram",
      lista: "Wielkość na histogramie",
      tekst: "Histogram jako tekst",
      menuWykresu: "Wykres",
      ok: "OK",
    });
  });
});

// What the files themselves say, read without a browser: the shipped page and its test build.
const kStrony = [
  ["the shipped page", kStrona],
  ["the test build", kStronaTestowa],
].map(([nazwa, plik]) => ({ nazwa, plik, html: readFileSync(plik, "utf8") }));
const [kWysylana, kTestowa] = kStrony;

test("the page's HTML writes no label of its own: each names its text in the catalogue", () => {
  const zrodlo = readFileSync(new URL("../../web/strona/index.html", import.meta.url), "utf8");
  assert.deepEqual(zrodlo.match(/[ąćęłńóśźż]/giu), null);
  assert.deepEqual(zrodlo.match(/\s(?:aria-label|title)="[^"]*"/g), null);
  assert.ok((zrodlo.match(/data-tekst(?:-[a-z-]+)?="k[A-Za-z]+"/g) ?? []).length >= 9);
});

// Its program twice: with WebAssembly SIMD and without.
test("the shipped page is one file under 1.5 MB", () => {
  assert.ok(statSync(kStrona).size < 1_500_000, `${statSync(kStrona).size} bytes`);
});

for (const { nazwa, html } of kStrony) {
  test(`${nazwa} names no file to fetch and forbids fetching under its security policy`, () => {
    assert.deepEqual(html.match(/\s(?:src|href)="(?!data:)[^"]*"/g), null);
    const polityka = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)?.[1];
    assert.ok(polityka, "no Content-Security-Policy");
    assert.match(polityka, /(^|; )default-src 'none'(;|$)/);
    for (const dyrektywa of ["connect-src", "frame-src", "worker-src", "font-src", "media-src"]) {
      assert.doesNotMatch(polityka, new RegExp(dyrektywa), `${dyrektywa} would fall back to nothing`);
    }
  });

  test(`${nazwa}'s code uses no browser storage`, () => {
    for (const api of ["localStorage", "sessionStorage", "indexedDB", "document.cookie", "caches.", "serviceWorker", "openDatabase"]) {
      assert.equal(html.includes(api), false, api);
    }
  });
}

// The page's text and, decoded, everything inside it as base64 (the WebAssemblies, whose data
// hold the bound functions' names), as one Latin-1 text to search.
function calaTresc(html) {
  const zawartosc = [...html.matchAll(/data:[\w+./-]*;base64,([A-Za-z0-9+/=]+)/g)].map((m) => Buffer.from(m[1], "base64"));
  const wasm = zawartosc.filter((b) => b.subarray(0, 4).equals(Buffer.from("\0asm", "latin1")));
  // The program with SIMD, and without.
  assert.equal(wasm.length, 2, "the page holds two WebAssembly programs");
  return [html, ...zawartosc.map((b) => b.toString("latin1"))].join("\n");
}

// The page's WebAssembly programs in the order the page holds them.
function programy(html) {
  return [...html.matchAll(/data:[\w+./-]*;base64,([A-Za-z0-9+/=]+)/g)]
    .map((m) => Buffer.from(m[1], "base64"))
    .filter((b) => b.subarray(0, 4).equals(Buffer.from("\0asm", "latin1")));
}

const kWasmDis = "/usr/bin/wasm-dis";

// Whether a program uses a SIMD value anywhere, as binaryen's disassembly shows it.
function uzywaSimd(program) {
  const folder = mkdtempSync(path.join(os.tmpdir(), "kinemol-wasm-"));
  try {
    const plik = path.join(folder, "program.wasm");
    writeFileSync(plik, program);
    const wynik = spawnSync(kWasmDis, [plik], { encoding: "utf8", maxBuffer: 1 << 30 });
    assert.equal(wynik.status, 0, wynik.stderr);
    return /\bv128\b/.test(wynik.stdout);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

for (const { nazwa, html } of kStrony) {
  test(`${nazwa} holds its program with SIMD and then without it`, { skip: !existsSync(kWasmDis) && `no ${kWasmDis}` }, () => {
    assert.deepEqual(programy(html).map(uzywaSimd), [true, false]);
  });
}

// What only the test build may hold: the test-only bindings (each name that the test build's
// binding source binds), the test access module and what it defines, and a global hook.
const kZrodloTestowe = readFileSync(path.join(kKorzen, "web", "wiazania_pomiarow.cpp"), "utf8");
const kKodTestowy = [
  ...[...kZrodloTestowe.matchAll(/em::function\("(\w+)"/g)].map((m) => [`the binding ${m[1]}`, new RegExp(`\\b${m[1]}\\b`)]),
  ["the test access module", /dostep_testowy\.js/],
  ["the test access", /\bdostepTestowy\b/],
  ["a global hook", /\b(?:globalThis|window|self)\.Kinemol\b|\bKinemol\.testy\b/],
];

test("the shipped page holds no test code, which its test build holds", () => {
  assert.ok(kKodTestowy.length > 5, "the test build's binding source names its bindings");
  const wysylana = calaTresc(kWysylana.html);
  const testowa = calaTresc(kTestowa.html);
  const wWysylanej = kKodTestowy.filter(([, wzor]) => wzor.test(wysylana)).map(([opis]) => opis);
  const brakWTestowej = kKodTestowy.filter(([, wzor]) => !wzor.test(testowa)).map(([opis]) => opis);
  assert.deepEqual(wWysylanej, [], "test code in the shipped page");
  assert.deepEqual(brakWTestowej, [], "the test build lacks it (the search would not find it)");
});

// The build's record of its compile commands, beside the page it built.
const kPolecenia = path.join(path.dirname(kStrona), "compile_commands.json");

test("the shipped page's bindings compile without the tests' and the benchmarks' folders", {
  skip: !existsSync(kPolecenia) && `no ${kPolecenia}`,
}, () => {
  const zakazane = ["tests", "bench"].map((f) => path.join(kKorzen, f));
  const wysylane = JSON.parse(readFileSync(kPolecenia, "utf8")).filter(({ command }) => {
    const cel = command.match(/\s-o\s+(\S+)/)?.[1] ?? "";
    return cel.includes("web/CMakeFiles/") && !cel.includes("/kinemol_web_test.dir/");
  });
  assert.ok(wysylane.length > 0, "no compile command of the shipped page's bindings");
  for (const { file, command } of wysylane) {
    const foldery = [...command.matchAll(/\s-(?:I|isystem\s*)(\S+)/g)].map((m) => path.resolve(m[1]));
    assert.deepEqual(foldery.filter((f) => zakazane.includes(f)), [], file);
  }
});
