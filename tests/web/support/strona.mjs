// The fixture of every browser test: opiszStrone(name, body) starts one Chromium for a group of
// tests, and each test that the body declares with its test(name, fn) runs in a fresh browser
// context (no cookies, no storage, no cache shared with another test). fn gets
// otworz(adres, opcje), which opens the test build of the page (or the page at adres) in a new
// tab of that context (opcje.ekran: the viewport, as puppeteer's setViewport takes it;
// opcje.jezyk: the browser's locale, such as "pl-PL"; opcje.wczytaj: how the page is loaded and
// awaited, wczytajStrone unless given). After fn, every test also checks that no page of it
// logged a console error or an uncaught exception, that no request failed, that no request went
// anywhere but to the page itself, and that the page stored nothing.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { kAdresStronyTestowej, uruchomPrzegladarke, wczytajStrone } from "./przegladarka.mjs";

// A message as long as it takes to recognise it (a data: URL can run to megabytes).
const kDlugoscWpisu = 400;
const wpis = (tekst) => (tekst.length > kDlugoscWpisu ? `${tekst.slice(0, kDlugoscWpisu)}…` : tekst);

// What one test's pages did that a page must not do.
class Obserwator {
  bledy = [];
  zadania = [];
  adresyStron = new Set();

  obserwuj(strona) {
    strona.on("console", (m) => {
      if (m.type() === "error" || m.type() === "assert") this.bledy.push(wpis(`console: ${m.text()}`));
    });
    strona.on("pageerror", (e) => this.bledy.push(wpis(`uncaught: ${e.message ?? e}`)));
    strona.on("requestfailed", (z) => {
      this.bledy.push(wpis(`request failed: ${z.url()} (${z.failure()?.errorText})`));
    });
    strona.on("response", (o) => {
      if (o.status() >= 400) this.bledy.push(wpis(`request failed: ${o.url()} (${o.status()})`));
    });
    strona.on("request", (z) => this.zadania.push(wpis(z.url())));
  }

  // The requests that did not load a page the test opened.
  obce() {
    return this.zadania.filter((adres) => !this.adresyStron.has(adres));
  }
}

// What the page keeps of its own in the browser; all empty for a page that stores nothing.
export function przechowywane(strona) {
  return strona.evaluate(async () => {
    const lub = async (odczyt, brak) => {
      try {
        return await odczyt();
      } catch {
        return brak; // not offered to this page (file:// has no caches, for one)
      }
    };
    return {
      ciasteczka: document.cookie,
      localStorage: await lub(() => Object.keys(localStorage), []),
      sessionStorage: await lub(() => Object.keys(sessionStorage), []),
      indexedDB: await lub(async () => (await indexedDB.databases()).map((b) => b.name), []),
      caches: await lub(() => caches.keys(), []),
      serviceWorker: await lub(
        async () => (await navigator.serviceWorker.getRegistrations()).map((r) => r.scope),
        [],
      ),
    };
  });
}

export const kNicNiePrzechowuje = {
  ciasteczka: "",
  localStorage: [],
  sessionStorage: [],
  indexedDB: [],
  caches: [],
  serviceWorker: [],
};

export function opiszStrone(nazwa, cialo) {
  describe(nazwa, () => {
    let przegladarka;
    before(async () => {
      przegladarka = await uruchomPrzegladarke();
    });
    after(async () => {
      await przegladarka?.close();
    });

    const testStrony = (nazwaTestu, fn) =>
      test(nazwaTestu, async () => {
        const kontekst = await przegladarka.createBrowserContext();
        const obserwator = new Obserwator();
        const strony = [];
        const otworz = async (adres = kAdresStronyTestowej, { ekran, jezyk, wczytaj = wczytajStrone } = {}) => {
          const strona = await kontekst.newPage();
          if (ekran) await strona.setViewport(ekran);
          if (jezyk) {
            const cdp = await strona.createCDPSession();
            await cdp.send("Emulation.setLocaleOverride", { locale: jezyk });
          }
          obserwator.obserwuj(strona);
          obserwator.adresyStron.add(adres);
          strony.push(strona);
          await wczytaj(strona, adres);
          return strona;
        };
        try {
          await fn({ otworz, obserwator });
          for (const strona of strony.filter((s) => !s.isClosed())) {
            assert.deepEqual(await przechowywane(strona), kNicNiePrzechowuje, "the page stored something");
          }
          assert.deepEqual(obserwator.bledy, [], "errors on the page");
          assert.deepEqual(obserwator.obce(), [], "requests besides the page itself");
        } finally {
          await kontekst.close();
        }
      });
    cialo(testStrony);
  });
}
