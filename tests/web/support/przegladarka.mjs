// Debian's Chromium, headless, as the page's tests and benchmarks start it: a fresh profile that
// is removed afterwards, and nothing that would reach the network on the browser's own account
// (this machine's network is closed). The sandbox cannot run as root, and only then is it off.
import { mkdtemp, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

import puppeteer from "puppeteer-core";

export const kKorzen = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");
// The page that is shipped, as scripts/web.sh builds it; KINEMOL_STRONA names another.
export const kStrona = path.resolve(
  process.env.KINEMOL_STRONA ?? path.join(kKorzen, "build-web", "kinemol.html"),
);
export const kAdresStrony = pathToFileURL(kStrona).href;
// The test build of the page, which the browser tests and benchmarks load: the same page with the
// test access, globalThis.Kinemol; KINEMOL_STRONA_TESTOWA names another.
export const kStronaTestowa = path.resolve(
  process.env.KINEMOL_STRONA_TESTOWA ?? path.join(kKorzen, "build-web", "kinemol_test.html"),
);
export const kAdresStronyTestowej = pathToFileURL(kStronaTestowa).href;

export async function uruchomPrzegladarke() {
  const profil = await mkdtemp(path.join(os.tmpdir(), "kinemol-chromium-"));
  const argumenty = [
    "--disable-gpu",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
    `--user-data-dir=${profil}`,
  ];
  if (process.getuid?.() === 0) argumenty.push("--no-sandbox");
  let przegladarka;
  try {
    przegladarka = await puppeteer.launch({
      executablePath: process.env.KINEMOL_CHROMIUM ?? "/usr/bin/chromium",
      headless: true,
      args: argumenty,
    });
  } catch (e) {
    await rm(profil, { recursive: true, force: true });
    throw e;
  }
  const zamknij = przegladarka.close.bind(przegladarka);
  przegladarka.close = async () => {
    await zamknij();
    await rm(profil, { recursive: true, force: true });
  };
  return przegladarka;
}

// Loads the test build at adres into strona and waits until the page has started the program
// and offers its test access.
export async function wczytajStrone(strona, adres = kAdresStronyTestowej) {
  await strona.goto(adres, { waitUntil: "load" });
  await strona.waitForFunction(() => globalThis.Kinemol !== undefined, { timeout: 30_000 });
}

// Loads the shipped page at adres into strona and waits until it shows its main window, with the
// first presentation's caption, as a pupil sees it start.
export async function wczytajWysylanaStrone(strona, adres = kAdresStrony) {
  await strona.goto(adres, { waitUntil: "load" });
  await strona.waitForFunction(
    () => !document.getElementById("glowne").hidden && document.getElementById("glowne-tytul").textContent !== "",
    { timeout: 30_000 },
  );
}

// The page as a browser without WebAssembly SIMD opens it (no browser here lacks it, and no switch
// turns it off): every module the page asks WebAssembly.validate about is refused, so the page's
// own feature detection chooses the program built without SIMD. Then loads the page with wczytaj.
export function bezSimd(wczytaj = wczytajStrone) {
  return async (strona, adres) => {
    await strona.evaluateOnNewDocument(() => {
      WebAssembly.validate = () => false;
    });
    await wczytaj(strona, adres);
  };
}
