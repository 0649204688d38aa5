// The page against the native build, on the same machine in one run; measures, asserts nothing.
//
// 1. The engine's step in the page against the native build's: the large gases of the native
//    benchmarks (bench/duzy_gaz.h, radius 1, after their run-up) at 128, 1 000 and 32 767
//    particles, each in a program of its own.
// 2. The main window's tick in the page (the step, the drawing into the picture, and the page
//    showing the new state: the menu, the windows and the changed parts of the picture put into
//    the canvas with putImageData) against the page's own step, in the page's own program with the
//    gas of 32 767 points loaded, its main window 1024 by 768 at one device pixel per pixel.
//
//   node bench/web/krok_strony.mjs [NATIVE_BENCHMARK] [PAGE.html]
//
// NATIVE_BENCHMARK is build/bench/zderzenia_bench unless given (its BM_KrokDuzegoGazu); the
// page is the test build, build-web/kinemol_test.html, unless given (it alone binds the large
// gases; its program is the shipped page's). Each ratio is the median of the runs' ratios.
import { execFileSync } from "node:child_process";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { kKorzen, kStronaTestowa, uruchomPrzegladarke, wczytajStrone } from "../../tests/web/support/przegladarka.mjs";

const kLiczebnosci = [128, 1000, 32767];
const kPromien = 1;
const kPunktyTykniecia = 32767;
const kEkran = { width: 1024, height: 768, deviceScaleFactor: 1 };
// The runs alternate (native and page, tick and step), so that what else the machine does weighs
// on both alike; each run measures for at least kCzasPomiaru seconds, the page in batches of at
// least kPartia seconds (its clock is coarse).
const kPowtorzenia = 7;
const kCzasPomiaru = 0.5;
const kPartia = 0.05;

const mediana = (liczby) => {
  const s = [...liczby].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// Microseconds per step of the native benchmark of n particles, one run.
function krokNatywny(program, n) {
  const wynik = JSON.parse(
    execFileSync(
      program,
      [
        `--benchmark_filter=^BM_KrokDuzegoGazu/n:${n}/r:${kPromien}$`,
        `--benchmark_min_time=${kCzasPomiaru}`,
        "--benchmark_format=json",
      ],
      { encoding: "utf8", maxBuffer: 1 << 24 },
    ),
  );
  const [b] = wynik.benchmarks;
  return b.real_time * { ns: 1e-3, us: 1, ms: 1e3, s: 1e6 }[b.time_unit];
}

// In the page: a program of its own with the gas of n particles after its run-up, kept for the
// runs that follow.
function przygotujGaz(n, promien) {
  globalThis.gazPomiaru?.delete();
  globalThis.gazPomiaru = Kinemol.modul.DuzyGazPoRozbiegu(n, promien);
}

// In the page: microseconds per call of what (by name: the step of the program of its own, the
// step of the page's own program, or the page's own tick), one run.
function mierzWStronie(co, czasPomiaru, partia) {
  const t = Kinemol.testy;
  const wykonaj = {
    krok: (k) => Kinemol.modul.Kroki(globalThis.gazPomiaru, k),
    krokStrony: (k) => t.kroki(k),
    tykniecieStrony: (k) => t.tykniecia(k),
  }[co];
  let wPartii = 1;
  for (;;) {
    const t0 = performance.now();
    wykonaj(wPartii);
    if (performance.now() - t0 >= partia * 1000) break;
    wPartii *= 2;
  }
  let razy = 0;
  const t0 = performance.now();
  let teraz = t0;
  while (teraz - t0 < czasPomiaru * 1000) {
    wykonaj(wPartii);
    razy += wPartii;
    teraz = performance.now();
  }
  return ((teraz - t0) * 1000) / razy;
}

// In the page: its own program with the large gas loaded and running, its timers stopped.
function przygotujTykniecie(n, promien) {
  Kinemol.testy.wstrzymajCzasomierze();
  Kinemol.testy.zaladujDuzyGaz(n, promien);
  // Started as the user starts it, where it is not running yet.
  if (!Kinemol.testy.czasomierze().timer1) document.querySelector('[data-nazwa="mnuStartStop"]').click();
  Kinemol.testy.tykniecia(1); // every point drawn once
  const p = document.getElementById("obraz");
  return { plotno: [p.width, p.height], punkty: n };
}

const program = path.resolve(process.argv[2] ?? path.join(kKorzen, "build/bench/zderzenia_bench"));
const strona = pathToFileURL(process.argv[3] ? path.resolve(process.argv[3]) : kStronaTestowa).href;

const kroki = [];
let tykniecie;
const przegladarka = await uruchomPrzegladarke();
try {
  const karta = await przegladarka.newPage();
  await karta.setViewport(kEkran);
  await wczytajStrone(karta, strona);
  for (const n of kLiczebnosci) {
    await karta.evaluate(przygotujGaz, n, kPromien);
    const natywne = [];
    const wStronie = [];
    for (let p = 0; p < kPowtorzenia; ++p) {
      natywne.push(krokNatywny(program, n));
      wStronie.push(await karta.evaluate(mierzWStronie, "krok", kCzasPomiaru, kPartia));
    }
    const ilorazy = wStronie.map((t, p) => t / natywne[p]);
    kroki.push({ n, natywny: mediana(natywne), strona: mediana(wStronie), iloraz: mediana(ilorazy) });
  }
  await karta.evaluate(() => globalThis.gazPomiaru.delete());

  const { plotno } = await karta.evaluate(przygotujTykniecie, kPunktyTykniecia, kPromien);
  const krokiStrony = [];
  const tykniecia = [];
  for (let p = 0; p < kPowtorzenia; ++p) {
    krokiStrony.push(await karta.evaluate(mierzWStronie, "krokStrony", kCzasPomiaru, kPartia));
    tykniecia.push(await karta.evaluate(mierzWStronie, "tykniecieStrony", kCzasPomiaru, kPartia));
  }
  tykniecie = {
    plotno,
    krok: mediana(krokiStrony),
    tykniecie: mediana(tykniecia),
    iloraz: mediana(tykniecia.map((t, p) => t / krokiStrony[p])),
  };
} finally {
  await przegladarka.close();
}

const kolumny = (...k) => k.map((t, i) => String(t).padStart(i === 0 ? 9 : 16)).join("");
console.log(
  `One step of the large gas (radius ${kPromien}): medians of ${kPowtorzenia} alternating runs of ${kCzasPomiaru} s each`,
);
console.log(kolumny("particles", "native [us]", "page [us]", "page / native"));
for (const { n, natywny, strona: t, iloraz } of kroki) {
  console.log(kolumny(n, natywny.toFixed(2), t.toFixed(2), iloraz.toFixed(2)));
}
console.log();
console.log(
  `The page's tick at ${kPunktyTykniecia} points (canvas ${tykniecie.plotno.join(" x ")}) against its step: medians of ${kPowtorzenia} alternating runs`,
);
console.log(kolumny("points", "step [us]", "tick [us]", "tick / step"));
console.log(kolumny(kPunktyTykniecia, tykniecie.krok.toFixed(1), tykniecie.tykniecie.toFixed(1), tykniecie.iloraz.toFixed(2)));
