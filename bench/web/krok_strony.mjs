// The engine's step in the page against the native build's, on the same machine in one run: the
// large gases of the native benchmarks (bench/duzy_gaz.h, radius 1, after their run-up) at 128,
// 1 000 and 32 767 particles. Prints the time of one step in each and their ratio; measures,
// asserts nothing.
//
//   node bench/web/krok_strony.mjs [NATIVE_BENCHMARK] [PAGE.html]
//
// NATIVE_BENCHMARK is build/bench/zderzenia_bench unless given (its BM_KrokDuzegoGazu); the
// page is build-web/kinemol.html unless given. The ratio is the median of the runs' ratios.
import { execFileSync } from "node:child_process";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { kKorzen, kStrona, uruchomPrzegladarke, wczytajStrone } from "../../tests/web/support/przegladarka.mjs";

const kLiczebnosci = [128, 1000, 32767];
const kPromien = 1;
// Native and page runs alternate, so that what else the machine does weighs on both alike; each
// run steps for at least kCzasPomiaru seconds, the page in batches of at least kPartia seconds
// (its clock is coarse).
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

// In the page: the gas of n particles after its run-up, kept for the runs that follow.
function przygotujGaz(n, promien) {
  globalThis.gazPomiaru?.delete();
  globalThis.gazPomiaru = Kinemol.DuzyGazPoRozbiegu(n, promien);
}

// In the page: microseconds per step of that gas, one run.
function krokWStronie(czasPomiaru, partia) {
  const kroki = (k) => {
    const blad = globalThis.gazPomiaru.Kroki(k);
    if (blad) throw new Error(blad);
  };
  let wPartii = 1;
  for (;;) {
    const t0 = performance.now();
    kroki(wPartii);
    if (performance.now() - t0 >= partia * 1000) break;
    wPartii *= 2;
  }
  let krokow = 0;
  const t0 = performance.now();
  let t = t0;
  while (t - t0 < czasPomiaru * 1000) {
    kroki(wPartii);
    krokow += wPartii;
    t = performance.now();
  }
  return ((t - t0) * 1000) / krokow;
}

const program = path.resolve(process.argv[2] ?? path.join(kKorzen, "build/bench/zderzenia_bench"));
const strona = pathToFileURL(process.argv[3] ? path.resolve(process.argv[3]) : kStrona).href;

const wyniki = [];
const przegladarka = await uruchomPrzegladarke();
try {
  const karta = await przegladarka.newPage();
  await wczytajStrone(karta, strona);
  for (const n of kLiczebnosci) {
    await karta.evaluate(przygotujGaz, n, kPromien);
    const natywne = [];
    const wStronie = [];
    for (let p = 0; p < kPowtorzenia; ++p) {
      natywne.push(krokNatywny(program, n));
      wStronie.push(await karta.evaluate(krokWStronie, kCzasPomiaru, kPartia));
    }
    const ilorazy = wStronie.map((t, p) => t / natywne[p]);
    wyniki.push({ n, natywny: mediana(natywne), strona: mediana(wStronie), iloraz: mediana(ilorazy) });
  }
  await karta.evaluate(() => globalThis.gazPomiaru.delete());
} finally {
  await przegladarka.close();
}

const kolumny = (...k) => k.map((t, i) => String(t).padStart(i === 0 ? 9 : 16)).join("");
console.log(
  `One step of the large gas (radius ${kPromien}): medians of ${kPowtorzenia} alternating runs of ${kCzasPomiaru} s each`,
);
console.log(kolumny("particles", "native [us]", "page [us]", "page / native"));
for (const { n, natywny, strona: t, iloraz } of wyniki) {
  console.log(kolumny(n, natywny.toFixed(2), t.toFixed(2), iloraz.toFixed(2)));
}
