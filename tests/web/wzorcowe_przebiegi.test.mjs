// The golden runs computed in the page: the program built to WebAssembly, with SIMD and without,
// must give, bit for bit, the fingerprints that pin the native engine, from the same table.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";

import { bezSimd, kKorzen } from "./support/przegladarka.mjs";
import { opiszStrone } from "./support/strona.mjs";

const kWzorce = JSON.parse(
  readFileSync(path.join(kKorzen, "tests/engine/wzorcowe_odciski.json"), "utf8"),
);

// In the page: a program of its own, started as the page starts its own, the presentations
// chosen in its menu in turn, and after each its engine fingerprinted at every checkpoint's
// step since the choice. Its view keeps the messages.
function przebieg(prezentacje, punktyKontrolne) {
  const m = Kinemol.modul;
  const program = new m.ProgramStrony();
  const komunikaty = [];
  program.UstawWidok({ pokaz() {}, pokazKomunikat: (tekst) => komunikaty.push(tekst) });
  try {
    program.Uruchom();
    const odciski = [];
    for (const p of prezentacje) {
      program.Wybierz({ polecenie: m.Polecenie.mnuPrezentacja, prezentacja: p });
      let krok = 0;
      for (const punkt of punktyKontrolne) {
        m.Kroki(program, punkt - krok);
        krok = punkt;
        odciski.push(m.OdciskStanu(program));
      }
    }
    return { odciski, komunikaty };
  } finally {
    program.delete();
  }
}

// Both builds of the program in the page: with WebAssembly SIMD, and the one a browser without it
// runs.
const kBudowy = [
  { nazwa: "with SIMD", simd: true, wczytaj: undefined },
  { nazwa: "without SIMD", simd: false, wczytaj: bezSimd() },
];

opiszStrone("Golden runs in the page", (test) => {
  for (const { nazwa, simd, wczytaj } of kBudowy) {
    test(`${nazwa}: every presentation from a fresh start-up gives the native fingerprints`, async ({ otworz }) => {
      const strona = await otworz(undefined, { wczytaj });
      assert.equal(await strona.evaluate(() => Kinemol.modul.kZSimd), simd, "the build the page chose");
      for (const { prezentacja, odciski } of kWzorce.prezentacje) {
        const wPrzegladarce = await strona.evaluate(przebieg, [prezentacja], kWzorce.punktyKontrolne);
        assert.deepEqual(wPrzegladarce, { odciski, komunikaty: [] }, `presentation ${prezentacja}, after steps ${kWzorce.punktyKontrolne}`);
      }
    });

    test(`${nazwa}: presentations one to six in turn carry the running mean as natively`, async ({ otworz }) => {
      const strona = await otworz(undefined, { wczytaj });
      assert.equal(await strona.evaluate(() => Kinemol.modul.kZSimd), simd, "the build the page chose");
      const kolejne = kWzorce.lancuch.map((_, i) => i + 1);
      const wPrzegladarce = await strona.evaluate(przebieg, kolejne, [kWzorce.krokiLancucha]);
      assert.deepEqual(wPrzegladarce, { odciski: kWzorce.lancuch, komunikaty: [] });
    });
  }
});
