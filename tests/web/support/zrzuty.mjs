// Screenshots of the page's three windows, the same on every run: the page's own timers stopped
// and a fixed number of ticks reported instead.
//
//   node tests/web/support/zrzuty.mjs FOLDER [--strony]
//
// writes FOLDER/web-main-window.png (the main window alone, 1024x768), web-statistics-window.png
// and web-about-window.png (each window by itself), and the page as a projector shows it, the box
// beside the statistics window, at 1024x768 and 1920x1080 (web-page-classroom-*.png): the
// README's pictures; with --strony also the
// whole page with all three windows open at 1366x768, at 1024x768 and at a device pixel ratio of
// 2 (web-page-*.png), to look at.
import { mkdir } from "node:fs/promises";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { kliknijMenu } from "./okna.mjs";
import { uruchomPrzegladarke, wczytajStrone } from "./przegladarka.mjs";

// Presentation 3 long enough for the collisions to spread the speeds, and the piston of
// presentation 5 falling onto its gas.
const kTykniecia = { statystyki: 1500, glowne: 400 };

async function otworzStrone(przegladarka, ekran) {
  const kontekst = await przegladarka.createBrowserContext();
  const strona = await kontekst.newPage();
  await strona.setViewport(ekran);
  const cdp = await strona.createCDPSession();
  await cdp.send("Emulation.setLocaleOverride", { locale: "pl-PL" });
  await wczytajStrone(strona);
  await strona.evaluate(() => Kinemol.testy.wstrzymajCzasomierze());
  return { strona, zamknij: () => kontekst.close() };
}

// Presentation 3 with its statistics after n ticks, refreshed once a second's worth of ticks.
async function statystykiPo(strona, n) {
  await kliknijMenu(strona, "mnuPrezentacja3");
  await strona.evaluate((k) => {
    for (let i = 0; i < k; ++i) {
      Kinemol.testy.tykniecia(1);
      if (i % 20 === 19) Kinemol.testy.odswiezenie();
    }
  }, n);
}

// Takes the screenshots into folder, the whole pages too where strony; returns the files written.
export async function zrobZrzuty(folder, { strony = false } = {}) {
  await mkdir(folder, { recursive: true });
  const pliki = [];
  const zapisz = async (strona, obiekt, nazwa) => {
    const plik = path.join(folder, nazwa);
    await strona.mouse.move(0, 0); // no item under the pointer lit up
    await obiekt.screenshot({ path: plik });
    pliki.push(plik);
  };
  const przegladarka = await uruchomPrzegladarke();
  try {
    {
      const { strona, zamknij } = await otworzStrone(przegladarka, { width: 1024, height: 768 });
      await kliknijMenu(strona, "mnuStartStop");
      await strona.evaluate((k) => Kinemol.testy.tykniecia(k), kTykniecia.glowne);
      await zapisz(strona, strona, "web-main-window.png");
      await zamknij();
    }
    {
      const { strona, zamknij } = await otworzStrone(przegladarka, { width: 1024, height: 768 });
      await statystykiPo(strona, kTykniecia.statystyki);
      await zapisz(strona, await strona.$("#statystyki"), "web-statistics-window.png");
      await kliknijMenu(strona, "mnuOKinemol");
      await zapisz(strona, await strona.$("#o-programie"), "web-about-window.png");
      await zamknij();
    }
    for (const [szerokosc, wysokosc] of [[1024, 768], [1920, 1080]]) {
      const { strona, zamknij } = await otworzStrone(przegladarka, { width: szerokosc, height: wysokosc });
      await statystykiPo(strona, kTykniecia.statystyki);
      await zapisz(strona, strona, `web-page-classroom-${szerokosc}x${wysokosc}.png`);
      await zamknij();
    }
    const kStrony = [
      ["web-page-1366x768.png", { width: 1366, height: 768 }],
      ["web-page-1024x768.png", { width: 1024, height: 768 }],
      ["web-page-1024x768-dpr2.png", { width: 1024, height: 768, deviceScaleFactor: 2 }],
    ];
    for (const [nazwa, ekran] of strony ? kStrony : []) {
      const { strona, zamknij } = await otworzStrone(przegladarka, ekran);
      await statystykiPo(strona, kTykniecia.statystyki);
      await kliknijMenu(strona, "mnuOKinemol");
      await zapisz(strona, strona, nazwa);
      await zamknij();
    }
  } finally {
    await przegladarka.close();
  }
  return pliki;
}

if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
  const [folder, ...opcje] = process.argv.slice(2);
  if (!folder || opcje.some((o) => o !== "--strony")) {
    console.error("usage: node tests/web/support/zrzuty.mjs FOLDER [--strony]");
    process.exit(2);
  }
  for (const plik of await zrobZrzuty(path.resolve(folder), { strony: opcje.length > 0 })) console.log(plik);
}
