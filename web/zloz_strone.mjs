// Puts the page together into one HTML file with nothing to fetch: the one place where every
// style sheet, script, JavaScript module and icon that the template names goes inside the page.
//
//   node zloz_strone.mjs [--modul MODULE]... TEMPLATE.html OUTPUT.html [FOLDER...]
//
// A file the template names is looked up beside the template, then in each FOLDER in turn (the
// build puts the engine's loader, kinemol.js, in one). What it inlines:
//   <link rel="icon" href="F">          F as a data: URL
//   <link rel="stylesheet" href="F">    a <style> element
//   <script src="F"></script>           a classic <script> element
//   <script type="module" src="F">      F and every module it imports, in one module <script>
// and it adds a content security policy under which the page can fetch nothing at all. Any other
// reference to a file fails the build, so a page that would make a request is never made.
//
// Each MODULE, a module file that the template does not name, joins that module <script> after
// its entry, with what it imports (the test build of the page adds its test access so; the page
// that is shipped takes none). A template with no module <script>, or more, takes no MODULE.
//
// The modules are joined in the order they import each other, each in its own function scope;
// their imports and exports are these forms, written at the start of a line:
//   import { a, b as c } from "./m.js";     import * as m from "./m.js";     import "./m.js";
//   export function f() / export async function f() / export class K / export const x = ...
//   export { a, b as c };
// (one name per exported declaration). An importer sees the values an export has when the
// exporting module's body has run.
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

// Nothing is fetched: scripts and styles only inline, images only from data: and blob: URLs
// (what a canvas makes), no connection, frame, font, form or worker. 'unsafe-eval' lets the
// WebAssembly compile in every browser (older Safari knows no 'wasm-unsafe-eval'), and embind's
// loader builds its wrappers with new Function.
const kPolityka = [
  "default-src 'none'",
  "script-src 'unsafe-inline' 'unsafe-eval'",
  "style-src 'unsafe-inline'",
  "img-src data: blob:",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");

const kTypyObrazow = { ".svg": "image/svg+xml", ".png": "image/png", ".ico": "image/x-icon" };

export class BladSkladania extends Error {}

function znajdz(nazwa, foldery) {
  for (const folder of foldery) {
    const plik = path.resolve(folder, nazwa);
    try {
      return { plik, tekst: readFileSync(plik) };
    } catch (e) {
      if (e.code !== "ENOENT") throw e;
    }
  }
  throw new BladSkladania(`${nazwa}: no such file in ${foldery.join(", ")}`);
}

// Text that goes inside <script> or <style> unchanged must not end that element early nor open
// an HTML comment in it.
function doWnetrza(tekst, element, skad) {
  for (const zakazany of [`</${element}`, "<!--"]) {
    if (tekst.toLowerCase().includes(zakazany)) {
      throw new BladSkladania(`${skad}: contains "${zakazany}", which cannot stand inline`);
    }
  }
  return tekst;
}

const kNazwa = String.raw`[A-Za-z_$][\w$]*`;
const kImportNazw = new RegExp(
  String.raw`^import\s*\{([^}]*)\}\s*from\s*(["'])([^"']+)\2[ \t]*;?[ \t]*$`,
  "gm",
);
const kImportWszystkiego = new RegExp(
  String.raw`^import\s*\*\s*as\s+(${kNazwa})\s+from\s*(["'])([^"']+)\2[ \t]*;?[ \t]*$`,
  "gm",
);
const kImportSam = /^import\s*(["'])([^"']+)\1[ \t]*;?[ \t]*$/gm;
const kEksportDeklaracji = new RegExp(
  String.raw`^export\s+((?:async\s+)?function\s*\*?\s*(${kNazwa})|class\s+(${kNazwa})|(?:const|let|var)\s+(${kNazwa}))`,
  "gm",
);
const kEksportListy = /^export\s*\{([^}]*)\}[ \t]*;?[ \t]*$/gm;

// "a, b as c" as pairs [name, alias].
function lista(tekst, skad) {
  return tekst
    .split(",")
    .map((s) => s.trim())
    .filter((s) => s !== "")
    .map((s) => {
      const m = s.match(new RegExp(String.raw`^(${kNazwa})(?:\s+as\s+(${kNazwa}))?$`));
      if (!m || m[1] === "default") throw new BladSkladania(`${skad}: cannot join "${s}"`);
      return [m[1], m[2] ?? m[1]];
    });
}

// One module read and taken apart: its body without imports and exports, what it imports from
// which module (by path from the page's folder) and what it exports.
function rozbierzModul(plik, korzen) {
  const skad = path.relative(korzen, plik);
  let tekst = readFileSync(plik, "utf8");
  const zaleznosci = [];
  const deklaracje = [];
  const doModulu = (specyfikator) => {
    if (!/^\.\.?\//.test(specyfikator)) {
      throw new BladSkladania(`${skad}: imports "${specyfikator}"; only "./" and "../" paths join`);
    }
    const cel = path.relative(korzen, path.resolve(path.dirname(plik), specyfikator));
    zaleznosci.push(cel);
    return JSON.stringify(cel);
  };
  tekst = tekst.replace(kImportNazw, (_, nazwy, _c, zrodlo) => {
    const pary = lista(nazwy, skad).map(([n, a]) => (n === a ? n : `${n}: ${a}`));
    deklaracje.push(`const { ${pary.join(", ")} } = __modulyStrony.get(${doModulu(zrodlo)});`);
    return "";
  });
  tekst = tekst.replace(kImportWszystkiego, (_, nazwa, _c, zrodlo) => {
    deklaracje.push(`const ${nazwa} = __modulyStrony.get(${doModulu(zrodlo)});`);
    return "";
  });
  tekst = tekst.replace(kImportSam, (_, _c, zrodlo) => {
    doModulu(zrodlo);
    return "";
  });
  const eksporty = [];
  tekst = tekst.replace(kEksportDeklaracji, (_, deklaracja, f, k, z) => {
    eksporty.push([f ?? k ?? z, f ?? k ?? z]);
    return deklaracja;
  });
  tekst = tekst.replace(kEksportListy, (_, nazwy) => {
    eksporty.push(...lista(nazwy, skad));
    return "";
  });
  const reszta = tekst.match(/^[ \t]*(import|export)\b.*$/m) ?? tekst.match(/\bimport\s*[(.]/);
  if (reszta) throw new BladSkladania(`${skad}: cannot join "${reszta[0].trim()}"`);
  return { skad, tekst, zaleznosci, deklaracje, eksporty };
}

// The entry modules and every module they import, each after the modules it imports, the
// entries in their order.
function zlozModuly(wejscia, korzen) {
  const moduly = [];
  const stan = new Map();
  const odwiedz = (sciezka, przez) => {
    if (stan.get(sciezka) === "gotowy") return;
    if (stan.get(sciezka) === "w toku") {
      throw new BladSkladania(`modules import each other in a circle: ${[...przez, sciezka].join(" -> ")}`);
    }
    stan.set(sciezka, "w toku");
    const modul = rozbierzModul(path.resolve(korzen, sciezka), korzen);
    for (const z of modul.zaleznosci) odwiedz(z, [...przez, sciezka]);
    stan.set(sciezka, "gotowy");
    moduly.push(modul);
  };
  for (const wejscie of wejscia) odwiedz(path.relative(korzen, wejscie), []);
  const czesci = moduly.map((m) => {
    const eksporty = m.eksporty.map(([n, a]) => (n === a ? n : `${a}: ${n}`)).join(", ");
    return [
      `// ${m.skad}`,
      `__modulyStrony.set(${JSON.stringify(m.skad)}, await (async () => {`,
      ...m.deklaracje,
      m.tekst.trimEnd(),
      `return { ${eksporty} };`,
      `})());`,
    ].join("\n");
  });
  return doWnetrza(["const __modulyStrony = new Map();", ...czesci].join("\n"), "script", wejscia[0]);
}

// The page of the template szablon with everything it names inside it, as text; each of the
// module files dodatkoweModuly joins its module script after the entry.
export function zlozStrone(szablon, foldery = [], dodatkoweModuly = []) {
  const korzen = path.dirname(szablon);
  const szukaj = [korzen, ...foldery];
  let html = readFileSync(szablon, "utf8");
  const skryptyModulow = html.match(/<script\b[^>]*\stype="module"[^>]*><\/script>/g) ?? [];
  if (dodatkoweModuly.length > 0 && skryptyModulow.length !== 1) {
    throw new BladSkladania(`${szablon}: ${skryptyModulow.length} module scripts to join modules to, not one`);
  }
  const dodatkowe = dodatkoweModuly.map((m) => znajdz(path.basename(m), [path.dirname(path.resolve(m))]).plik);
  const atrybut = (znacznik, nazwa) => znacznik.match(new RegExp(`\\s${nazwa}="([^"]*)"`))?.[1];

  html = html.replace(/<link\b[^>]*>/g, (znacznik) => {
    const href = atrybut(znacznik, "href");
    const rel = atrybut(znacznik, "rel");
    if (href === undefined || href.startsWith("data:")) return znacznik;
    const { plik, tekst } = znajdz(href, szukaj);
    if (rel === "stylesheet") {
      const css = tekst.toString("utf8");
      if (/@import|url\(\s*["']?(?!data:)/i.test(css)) {
        throw new BladSkladania(`${href}: refers to another file`);
      }
      return `<style>\n${doWnetrza(css, "style", href).trimEnd()}\n</style>`;
    }
    if (rel === "icon") {
      const typ = kTypyObrazow[path.extname(plik).toLowerCase()];
      if (!typ) throw new BladSkladania(`${href}: not an image the page can inline`);
      return `<link rel="icon" type="${typ}" href="data:${typ};base64,${tekst.toString("base64")}">`;
    }
    throw new BladSkladania(`<link rel="${rel}" href="${href}">: cannot be inlined`);
  });

  html = html.replace(/<script\b([^>]*)><\/script>/g, (znacznik) => {
    const src = atrybut(znacznik, "src");
    if (src === undefined) return znacznik;
    if (atrybut(znacznik, "type") === "module") {
      const wejscia = [znajdz(src, [korzen]).plik, ...dodatkowe];
      return `<script type="module">\n${zlozModuly(wejscia, korzen)}\n</script>`;
    }
    const js = doWnetrza(znajdz(src, szukaj).tekst.toString("utf8"), "script", src);
    return `<script>\n${js.trimEnd()}\n</script>`;
  });

  // Whatever names a file still would fetch it.
  const zostalo = html.match(/\s(src|href)="(?!data:|#)[^"]*"/);
  if (zostalo) throw new BladSkladania(`the page would fetch${zostalo[0]}`);
  const kodowanie = '<meta charset="utf-8">';
  if (!html.includes(kodowanie)) throw new BladSkladania(`${szablon}: no ${kodowanie}`);
  return html.replace(
    kodowanie,
    `${kodowanie}\n<meta http-equiv="Content-Security-Policy" content="${kPolityka}">`,
  );
}

if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
  const argumenty = process.argv.slice(2);
  const moduly = [];
  while (argumenty[0] === "--modul" && argumenty.length > 1) moduly.push(argumenty.splice(0, 2)[1]);
  const [szablon, wyjscie, ...foldery] = argumenty;
  if (!szablon || !wyjscie || szablon.startsWith("--")) {
    console.error("usage: node zloz_strone.mjs [--modul MODULE]... TEMPLATE.html OUTPUT.html [FOLDER...]");
    process.exit(2);
  }
  try {
    const strona = zlozStrone(szablon, foldery, moduly);
    writeFileSync(wyjscie, strona);
    console.log(`${wyjscie}: ${Buffer.byteLength(strona)} bytes`);
  } catch (e) {
    if (!(e instanceof BladSkladania)) throw e;
    console.error(`zloz_strone: ${e.message}`);
    process.exit(1);
  }
}
