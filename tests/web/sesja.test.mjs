// The scripted session of tests/control/sesja_test.cpp replayed through the page: its commands
// as real clicks on the menu and the statistics window's close box, its ticks and sizes through
// the page's test hook (its own timers stopped), in a Polish browser with the desktop's window
// background. After every step the canvas's pixels and the windows' texts, as the page shows
// them, give the native program's fingerprints, from the one table both read.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";

import { OdciskStanu, liczbaG, odciskObrazu } from "./support/odcisk.mjs";

const kCyfrTeorii = 12;
import { kliknijMenu, obrazStrony, pokazane, zamknijStatystyki } from "./support/okna.mjs";
import { kKorzen } from "./support/przegladarka.mjs";
import { opiszStrone } from "./support/strona.mjs";

const kWzorce = JSON.parse(readFileSync(path.join(kKorzen, "tests/control/odciski_sesji.json"), "utf8"));

const menu = (nazwa) => (s) => kliknijMenu(s, nazwa);
const tykniecia = (n) => (s) => s.evaluate((k) => Kinemol.testy.tykniecia(k), n);
const odswiezenie = () => (s) => s.evaluate(() => Kinemol.testy.odswiezenie());
const rozmiar = (w, h, dpr) => (s) => s.evaluate((...r) => Kinemol.testy.rozmiar(...r), w, h, dpr);
// The statistics window closed: by its close box where it is shown. The native session closes
// it while it is hidden, which no user can do; the page's test hook reports that close instead.
const zamkniecie = () => async (s) => {
  if (await s.$eval("#statystyki", (e) => e.hidden)) await s.evaluate(() => Kinemol.testy.zamknijStatystyki());
  else await zamknijStatystyki(s);
};

// The native session, step by step: what happens before each fingerprint.
const kSesja = [
  ["start-up", [rozmiar(400, 300, 1)]],
  ["Start, 5 ticks", [menu("mnuStartStop"), tykniecia(5)]],
  ["presentation 1, 5 ticks", [menu("mnuPrezentacja1"), tykniecia(5)]],
  ["statistics shown", [menu("mnuStat"), odswiezenie(), tykniecia(2)]],
  ["presentation 3, 5 ticks", [menu("mnuPrezentacja3"), tykniecia(5), odswiezenie()]],
  ["Ukryj, 3 ticks", [menu("mnuUkrywanie"), tykniecia(3)]],
  ["Wyswietl, 3 ticks", [menu("mnuUkrywanie"), tykniecia(3)]],
  ["statistics hidden, presentation 5, 5 ticks", [menu("mnuStat"), menu("mnuPrezentacja5"), tykniecia(5), odswiezenie()]],
  ["statistics shown, Restart, 4 ticks", [menu("mnuStat"), odswiezenie(), menu("mnuRestart"), tykniecia(4), odswiezenie()]],
  ["statistics closed, presentation 6, 5 ticks", [zamkniecie(), menu("mnuPrezentacja6"), tykniecia(5), odswiezenie()]],
  ["resize, 3 ticks", [rozmiar(500, 350, 1), tykniecia(3), odswiezenie()]],
  ["Stop", [menu("mnuStartStop"), tykniecia(2), odswiezenie()]],
];

// The texts in the native test's order: the main window's caption and menu, then the statistics
// window's caption, visibility, scale, figures, theory row, text, list choice, bars and theory.
function odciskTekstow(p) {
  const o = new OdciskStanu();
  const t = p.statystyki;
  o.dodajTekst(p.tytul);
  for (const podpis of p.menu) o.dodajTekst(podpis);
  o.dodajTekst(t.tytul);
  o.dodajTekst(t.widoczne ? "1" : "0");
  for (const s of [...Object.values(t.etykiety), t.opisTeorii, t.text1]) o.dodajTekst(s);
  o.dodajTekst(String(t.wybrany));
  for (const h of t.wykres.slupki) o.dodajTekst(liczbaG(h));
  // The theory's expected counts to 12 digits, as the native test takes them.
  for (const y of t.wykres.teoria) o.dodajTekst(liczbaG(y, kCyfrTeorii));
  return o.wartosc();
}

opiszStrone("The scripted session in the page", (test) => {
  test("gives the native picture and texts after every step", async ({ otworz }) => {
    assert.deepEqual(kSesja.map(([nazwa]) => nazwa), kWzorce.kroki.map((k) => k.nazwa));
    const strona = await otworz(undefined, { jezyk: "pl-PL", ekran: { width: 1024, height: 768 } });
    await strona.evaluate(() => Kinemol.testy.wstrzymajCzasomierze());
    for (const [k, [nazwa, kroki]] of kSesja.entries()) {
      for (const krok of kroki) await krok(strona);
      const { szerokosc, wysokosc, piksele } = await obrazStrony(strona);
      const p = await pokazane(strona);
      const wzorzec = kWzorce.kroki[k];
      assert.equal(odciskObrazu(szerokosc, wysokosc, piksele), wzorzec.obraz, `${nazwa}: the picture`);
      assert.equal(odciskTekstow(p), wzorzec.teksty, `${nazwa}: the texts ${JSON.stringify(p)}`);
      assert.equal(p.tytulDokumentu, p.tytul);
    }
  });
});
