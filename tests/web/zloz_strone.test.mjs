// Putting the page together: the modules joined in the order they import each other with their
// names as imported, and every reference that would make the page fetch something refused.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { afterEach, beforeEach, test } from "node:test";

import { BladSkladania, zlozStrone } from "../../web/zloz_strone.mjs";

const kSzablon = (glowa) => `<!DOCTYPE html>
<html><head><meta charset="utf-8">
${glowa}
</head><body></body></html>
`;

let folder;
beforeEach(() => {
  folder = mkdtempSync(path.join(os.tmpdir(), "kinemol-strona-"));
});
afterEach(() => rmSync(folder, { recursive: true, force: true }));

function zapisz(pliki) {
  for (const [nazwa, tekst] of Object.entries(pliki)) writeFileSync(path.join(folder, nazwa), tekst);
  return path.join(folder, "index.html");
}

// Runs the page's module script as the browser would, with top-level await, and returns what
// it left in wynik.
async function uruchomModuly(html) {
  const skrypt = html.match(/<script type="module">\n([\s\S]*?)\n<\/script>/)[1];
  const AsyncFunction = (async () => {}).constructor;
  const wynik = [];
  await new AsyncFunction("wynik", skrypt)(wynik);
  return wynik;
}

test("modules run once each, after what they import, with the names they import", async () => {
  const szablon = zapisz({
    "index.html": kSzablon('<script type="module" src="glowny.js"></script>'),
    "glowny.js": [
      'import { podwojona as dwa, Licznik } from "./liczby.js";',
      'import * as teksty from "./teksty.js";',
      'import "./liczby.js";',
      "wynik.push(`glowny ${dwa(21)} ${new Licznik().n} ${teksty.powitanie}`);",
    ].join("\n"),
    "liczby.js": [
      'import { powitanie } from "./teksty.js";',
      'wynik.push(`liczby ${powitanie}`);',
      "export function podwojona(x) { return 2 * x; }",
      "export class Licznik { n = 1; }",
    ].join("\n"),
    "teksty.js": [
      'const zamiennik = "zażółć";',
      "export const powitanie = await Promise.resolve(zamiennik);",
      "export { zamiennik as inny };",
    ].join("\n"),
  });
  assert.deepEqual(await uruchomModuly(zlozStrone(szablon)), ["liczby zażółć", "glowny 42 1 zażółć"]);
});

test("an added module joins the page's module script after its entry and imports what the entry exports", async () => {
  const szablon = zapisz({
    "index.html": kSzablon('<script type="module" src="glowny.js"></script>'),
    "glowny.js": 'export const stan = await Promise.resolve("gotowy");\nwynik.push("glowny");',
    "dodatek.js": 'import { stan } from "./glowny.js";\nwynik.push(`dodatek ${stan}`);',
  });
  const dodatek = path.join(folder, "dodatek.js");
  const html = zlozStrone(szablon, [], [dodatek]);
  assert.equal(html.match(/<script type="module">/g).length, 1);
  assert.deepEqual(await uruchomModuly(html), ["glowny", "dodatek gotowy"]);
  assert.deepEqual(await uruchomModuly(zlozStrone(szablon)), ["glowny"], "nothing added unless asked");
});

test("styles, scripts and icons go inside the page under a policy that forbids fetching", () => {
  const szablon = zapisz({
    "index.html": kSzablon(
      '<link rel="icon" href="i.svg">\n<link rel="stylesheet" href="s.css">\n<script src="k.js"></script>',
    ),
    "i.svg": "<svg/>",
    "s.css": "body { margin: 0; }",
    "k.js": "var K = 1;",
  });
  const html = zlozStrone(szablon);
  assert.match(html, /<style>\nbody \{ margin: 0; \}\n<\/style>/);
  assert.match(html, /<script>\nvar K = 1;\n<\/script>/);
  assert.match(html, /<link rel="icon" type="image\/svg\+xml" href="data:image\/svg\+xml;base64,PHN2Zy8\+">/);
  assert.match(html, /<meta charset="utf-8">\n<meta http-equiv="Content-Security-Policy" content="default-src 'none';/);
});

// Each a page that would fetch something, or modules that cannot be joined faithfully.
const kOdrzucane = [
  ["an image left to fetch", { "index.html": kSzablon('<img src="x.png">') }, /would fetch/],
  ["a missing file", { "index.html": kSzablon('<script src="brak.js"></script>') }, /brak\.js: no such file/],
  ["a style sheet that names another file", { "index.html": kSzablon('<link rel="stylesheet" href="s.css">'), "s.css": "a { background: url(t.png); }" }, /refers to another file/],
  ["a script that would end its element", { "index.html": kSzablon('<script src="k.js"></script>'), "k.js": 'var s = "</script>";' }, /cannot stand inline/],
  ["a default export", { "index.html": kSzablon('<script type="module" src="m.js"></script>'), "m.js": "export default 1;" }, /cannot join "export default 1;"/],
  ["a default import", { "index.html": kSzablon('<script type="module" src="m.js"></script>'), "m.js": 'import x from "./n.js";', "n.js": "" }, /cannot join/],
  ["a package instead of a file", { "index.html": kSzablon('<script type="module" src="m.js"></script>'), "m.js": 'import { a } from "pakiet";' }, /only "\.\/" and "\.\.\/" paths join/],
  ["a dynamic import", { "index.html": kSzablon('<script type="module" src="m.js"></script>'), "m.js": 'const n = await import("./n.js");' }, /cannot join/],
  ["modules that import each other", { "index.html": kSzablon('<script type="module" src="a.js"></script>'), "a.js": 'import "./b.js";', "b.js": 'import "./a.js";' }, /in a circle: a\.js -> b\.js -> a\.js/],
];

// Each a module added (the file named) to a template that cannot take it.
const kOdrzucaneDodatki = [
  ["an added module with no module script to join", { "index.html": kSzablon(""), "d.js": "" }, "d.js", /0 module scripts/],
  ["an added module with two module scripts to choose from", { "index.html": kSzablon('<script type="module" src="a.js"></script>\n<script type="module" src="b.js"></script>'), "a.js": "", "b.js": "", "d.js": "" }, "d.js", /2 module scripts/],
  ["an added module that is missing", { "index.html": kSzablon('<script type="module" src="a.js"></script>'), "a.js": "" }, "brak.js", /brak\.js: no such file/],
];

for (const [opis, pliki, dodatek, komunikat] of kOdrzucaneDodatki) {
  test(`refused: ${opis}`, () => {
    const szablon = zapisz(pliki);
    assert.throws(
      () => zlozStrone(szablon, [], [path.join(folder, dodatek)]),
      (e) => e instanceof BladSkladania && komunikat.test(e.message),
    );
  });
}

for (const [opis, pliki, komunikat] of kOdrzucane) {
  test(`refused: ${opis}`, () => {
    const szablon = zapisz(pliki);
    assert.throws(() => zlozStrone(szablon), (e) => e instanceof BladSkladania && komunikat.test(e.message));
  });
}
