// The page as a class sees it on a projector: at each page size, with the statistics window open
// in every presentation, no particle of the box lies under a window over the ten seconds after
// its start, every window is wholly in the page, and the figures grow with the page; a page
// shrunk and grown again, or moved to a smaller screen, keeps every window inside and the box
// uncovered.
import assert from "node:assert/strict";

import { kliknijMenu, zamknijStatystyki } from "./support/okna.mjs";
import { opiszStrone } from "./support/strona.mjs";

const kStrony = [
  { width: 800, height: 600 },
  { width: 1024, height: 768 },
  { width: 1280, height: 720 },
  { width: 1366, height: 768 },
  { width: 1920, height: 1080 },
  { width: 3840, height: 2160 },
  // A 1024x768 projector at 150 % zoom.
  { width: 683, height: 512, deviceScaleFactor: 1.5 },
  // A portrait screen: the statistics window under the box.
  { width: 768, height: 1024 },
];
const kPrezentacje = [1, 2, 3, 4, 5, 6];
// Ten seconds of Timer1 (50 ms), the picture looked at after these many ticks.
const kProbki = [1, 50, 100, 200];

const opis = (e) => `${e.width}x${e.height}${e.deviceScaleFactor ? `@${e.deviceScaleFactor}` : ""}`;

// In the page: the canvas's drawn pixels (all that is not the window background), those of them
// under a window open over it, the windows' frames, and the height of a figure's text.
function pomiar() {
  const ramka = (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left, y: r.top, prawo: r.right, dol: r.bottom };
  };
  const plotno = document.getElementById("obraz");
  const p = ramka(plotno);
  const naPiksel = plotno.width / (p.prawo - p.x);
  const dane = plotno.getContext("2d").getImageData(0, 0, plotno.width, plotno.height).data;
  const okna = ["statystyki", "o-programie", "komunikat"]
    .map((id) => document.getElementById(id))
    .filter((e) => !e.hidden && e.getClientRects().length > 0 && (e.tagName !== "DIALOG" || e.open));
  const narysowany = (i) => dane[i] !== 0xef || dane[i + 1] !== 0xef || dane[i + 2] !== 0xef;
  let wszystkie = 0;
  for (let i = 0; i < dane.length; i += 4) wszystkie += narysowany(i);
  // Only the canvas's part under each window is read again.
  let zakryte = 0;
  for (const okno of okna.filter((e) => e.id === "statystyki")) {
    const o = ramka(okno);
    const x0 = Math.max(0, Math.floor((o.x - p.x) * naPiksel));
    const x1 = Math.min(plotno.width, Math.ceil((o.prawo - p.x) * naPiksel));
    const y0 = Math.max(0, Math.floor((o.y - p.y) * naPiksel));
    const y1 = Math.min(plotno.height, Math.ceil((o.dol - p.y) * naPiksel));
    for (let y = y0; y < y1; ++y) {
      for (let x = x0; x < x1; ++x) zakryte += narysowany((y * plotno.width + x) * 4);
    }
  }
  const tekst = document.getElementById("LblSrednia").firstChild;
  const zakres = document.createRange();
  if (tekst) zakres.selectNodeContents(tekst);
  return {
    wszystkie,
    zakryte,
    strona: { szerokosc: document.documentElement.clientWidth, wysokosc: document.documentElement.clientHeight },
    okna: Object.fromEntries(["glowne", ...okna.map((e) => e.id)].map((id) => [id, ramka(document.getElementById(id))])),
    obraz: p,
    wysokoscCyfr: tekst ? zakres.getBoundingClientRect().height : 0,
  };
}

const wStronie = (r, s) => r.x >= 0 && r.y >= 0 && r.prawo <= s.szerokosc + 0.5 && r.dol <= s.wysokosc + 0.5;
const przecina = (a, b) => a.x < b.prawo - 0.5 && b.x < a.prawo - 0.5 && a.y < b.dol - 0.5 && b.y < a.dol - 0.5;

function sprawdzOkna(m, gdzie) {
  for (const [id, r] of Object.entries(m.okna)) {
    assert.ok(wStronie(r, m.strona), `${gdzie}: ${id} ${JSON.stringify(r)} outside ${JSON.stringify(m.strona)}`);
  }
  if (m.okna.statystyki) {
    assert.ok(!przecina(m.okna.statystyki, m.obraz), `${gdzie}: the statistics window over the box`);
  }
}

async function otworzStatystyki(strona) {
  const otwarte = await strona.evaluate(() => !document.getElementById("statystyki").hidden);
  if (!otwarte) await kliknijMenu(strona, "mnuStat");
}

// Waits until the page has laid its windows out for its size and the picture has taken it.
function poUkladzie(strona) {
  return strona.waitForFunction(() => {
    const u = Kinemol.aplikacja.rozklad.uklad;
    if (!u) return false;
    const d = document.documentElement;
    const o = document.getElementById("obszar");
    const p = Kinemol.aplikacja.program;
    return u.glowne.szerokosc + (u.statystyki.y === 0 ? u.statystyki.szerokosc : 0) === d.clientWidth &&
      Math.abs(p.SzerokoscUrzadzenia() / devicePixelRatio - o.clientWidth) <= u.skala + 1;
  });
}

// Every size's figure height, for the comparison once all sizes ran.
const wysokosci = new Map();

opiszStrone("The page on a projector", (test) => {
  for (const ekran of kStrony) {
    test(`at ${opis(ekran)}: the statistics window beside the box in every presentation, every window inside`, async ({ otworz }) => {
      const strona = await otworz(undefined, { ekran });
      await strona.evaluate(() => Kinemol.testy.wstrzymajCzasomierze());
      const wyniki = [];
      for (const n of kPrezentacje) {
        await kliknijMenu(strona, `mnuPrezentacja${n}`);
        await otworzStatystyki(strona);
        await poUkladzie(strona);
        let zrobione = 0;
        for (const tykniecia of kProbki) {
          await strona.evaluate((k) => Kinemol.testy.tykniecia(k), tykniecia - zrobione);
          zrobione = tykniecia;
          const m = await strona.evaluate(pomiar);
          const gdzie = `${opis(ekran)}, presentation ${n}, tick ${tykniecia}`;
          assert.ok(m.wszystkie > 0, `${gdzie}: something drawn`);
          assert.equal(m.zakryte, 0, `${gdzie}: ${m.zakryte} of ${m.wszystkie} drawn pixels under the statistics window`);
          sprawdzOkna(m, gdzie);
          wyniki.push(m);
        }
      }
      // The About window may lie over the box, inside the page.
      await kliknijMenu(strona, "mnuOKinemol");
      sprawdzOkna(await strona.evaluate(pomiar), `${opis(ekran)}, About`);
      const cyfry = wyniki.map((m) => m.wysokoscCyfr);
      wysokosci.set(opis(ekran), Math.min(...cyfry));
      assert.ok(Math.min(...cyfry) > 0);
    });
  }

  test("the figures grow with the page", () => {
    const przy = (e) => wysokosci.get(e);
    if (![...wysokosci.keys()].length) return; // the sizes ran in another process
    console.log(`figure heights: ${JSON.stringify(Object.fromEntries(wysokosci))}`);
    assert.ok(przy("1920x1080") >= 1.5 * przy("1024x768"), JSON.stringify(Object.fromEntries(wysokosci)));
    assert.ok(przy("3840x2160") >= 3 * przy("1024x768"), JSON.stringify(Object.fromEntries(wysokosci)));
  });

  test("shrunk and grown again, and moved to a smaller screen, every window stays inside and off the box", async ({ otworz }) => {
    const strona = await otworz(undefined, { ekran: { width: 1366, height: 768 } });
    await strona.evaluate(() => Kinemol.testy.wstrzymajCzasomierze());
    await kliknijMenu(strona, "mnuPrezentacja3");
    await kliknijMenu(strona, "mnuOKinemol");
    await poUkladzie(strona);
    const przed = await strona.evaluate(pomiar);
    const ekrany = [
      { width: 500, height: 400 },
      { width: 1366, height: 768 },
      { width: 1024, height: 768 },
      { width: 683, height: 512, deviceScaleFactor: 1.5 },
    ];
    for (const ekran of ekrany) {
      await strona.setViewport(ekran);
      await poUkladzie(strona);
      const m = await strona.evaluate(pomiar);
      sprawdzOkna(m, opis(ekran));
      if (ekran.width === 1366) {
        assert.deepEqual(m.okna.statystyki, przed.okna.statystyki, "grown again, laid out as before");
      }
    }
    // A window the user put at the laptop's right edge, then the projector: back in the layout.
    await strona.click("#cmdOK");
    await strona.setViewport({ width: 1366, height: 768, deviceScaleFactor: 1 });
    await strona.setViewport({ width: 1366, height: 768 });
    await poUkladzie(strona);
    const r = (await strona.evaluate(pomiar)).okna.statystyki;
    await strona.mouse.move(r.x + 100, r.y + 12);
    await strona.mouse.down();
    await strona.mouse.move(r.x + 50, r.y + 62, { steps: 4 });
    await strona.mouse.up();
    assert.equal((await strona.evaluate(pomiar)).okna.statystyki.x, r.x - 50, "kept where the user put it");
    await strona.setViewport({ width: 1024, height: 768 });
    await poUkladzie(strona);
    sprawdzOkna(await strona.evaluate(pomiar), "1366x768 to 1024x768");
    await zamknijStatystyki(strona);
  });
});
