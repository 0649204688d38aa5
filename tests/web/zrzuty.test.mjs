// The screenshots of the page's windows (scripts/web.sh screenshots puts three of them into
// docs/): the script still runs and gives each picture its window's size. This run's pictures,
// the whole pages at 1366x768, 1024x768 and a device pixel ratio of 2 among them, stay in
// build-web/zrzuty/ to look at.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { kKorzen } from "./support/przegladarka.mjs";
import { zrobZrzuty } from "./support/zrzuty.mjs";

// A PNG's width and height, from its header.
function rozmiarPng(plik) {
  const b = readFileSync(plik);
  assert.equal(b.toString("latin1", 1, 4), "PNG", plik);
  return [b.readUInt32BE(16), b.readUInt32BE(20)];
}

test("the screenshots of the three windows and of the whole page", async () => {
  const folder = path.join(kKorzen, "build-web", "zrzuty");
  const pliki = await zrobZrzuty(folder, { strony: true });
  const rozmiary = Object.fromEntries(pliki.map((p) => [path.basename(p), rozmiarPng(p)]));
  assert.deepEqual(rozmiary, {
    "web-main-window.png": [1024, 768],
    // At the page's scale for 1024x768.
    "web-statistics-window.png": [559, 498],
    "web-about-window.png": [436, 301],
    "web-page-classroom-1024x768.png": [1024, 768],
    "web-page-classroom-1920x1080.png": [1920, 1080],
    "web-page-1366x768.png": [1366, 768],
    "web-page-1024x768.png": [1024, 768],
    "web-page-1024x768-dpr2.png": [2048, 1536],
  });
});
