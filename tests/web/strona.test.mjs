// The one-file page: it opens from a disk and from a web server alike, starts the engine, makes
// no request but for itself and stores nothing.
import assert from "node:assert/strict";
import { readFileSync, statSync } from "node:fs";
import { test } from "node:test";

import { kStrona } from "./support/przegladarka.mjs";
import { opiszStrone } from "./support/strona.mjs";
import { serwuj } from "../../web/serwer.mjs";

const kTytul = "Kinemol - symulator gazów";

async function pokazanyTytul(strona) {
  return strona.evaluate(() => ({
    dokumentu: document.title,
    naStronie: document.getElementById("tytul").textContent,
  }));
}

// In the page: a short session with the engine, which must leave nothing behind.
function krotkaSesja() {
  const s = new Kinemol.Symulacja();
  try {
    return { tytul: s.Tytul(), blad: s.ZaladujPrezentacje(3) || s.Kroki(50), poZaladowaniu: s.Tytul() };
  } finally {
    s.delete();
  }
}

opiszStrone("The page", (test) => {
  test("opens from the disk and shows the program's title", async ({ otworz }) => {
    const strona = await otworz();
    assert.match(strona.url(), /^file:\/\//);
    assert.deepEqual(await pokazanyTytul(strona), { dokumentu: kTytul, naStronie: kTytul });
  });

  test("opens served by a web server and shows the program's title", async ({ otworz }) => {
    const { serwer, adres } = await serwuj(kStrona);
    try {
      const strona = await otworz(adres);
      assert.deepEqual(await pokazanyTytul(strona), { dokumentu: kTytul, naStronie: kTytul });
    } finally {
      serwer.close();
    }
  });

  for (const zrodlo of ["file", "http"]) {
    test(`runs the engine with no request but for itself (${zrodlo})`, async ({ otworz, obserwator }) => {
      const { serwer, adres } = zrodlo === "http" ? await serwuj(kStrona) : {};
      try {
        const strona = await otworz(adres);
        const sesja = await strona.evaluate(krotkaSesja);
        assert.equal(sesja.blad, "");
        assert.notEqual(sesja.poZaladowaniu, sesja.tytul, "loading presentation 3 reports its name");
        assert.deepEqual(obserwator.zadania, [strona.url()]);
      } finally {
        serwer?.close();
      }
    });
  }

  test("a presentation that does not exist gives its error as text, and the run goes on", async ({ otworz }) => {
    const strona = await otworz();
    const wynik = await strona.evaluate(() => {
      const s = new Kinemol.Symulacja();
      try {
        const tytul = s.Tytul();
        const blad = s.ZaladujPrezentacje(s.LiczbaPrezentacji() + 1);
        return { blad, tytulBezZmian: s.Tytul() === tytul, krok: s.Kroki(1) };
      } finally {
        s.delete();
      }
    });
    assert.equal(typeof wynik.blad, "string");
    assert.notEqual(wynik.blad, "");
    assert.equal(wynik.tytulBezZmian, true);
    assert.equal(wynik.krok, "");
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
