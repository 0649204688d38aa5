// The golden runs computed in the page: the engine built to WebAssembly must give, bit for bit,
// the fingerprints that pin the native engine, from the same table.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";

import { kKorzen } from "./support/przegladarka.mjs";
import { opiszStrone } from "./support/strona.mjs";

const kWzorce = JSON.parse(
  readFileSync(path.join(kKorzen, "tests/engine/wzorcowe_odciski.json"), "utf8"),
);

// In the page: from the program's start-up, presentation p loaded as the menu loads it and
// fingerprinted after each checkpoint's step.
function przebiegPrezentacji(p, punktyKontrolne) {
  const s = new Kinemol.Symulacja();
  try {
    const blad = s.ZaladujPrezentacje(p);
    if (blad) throw new Error(blad);
    const odciski = [];
    let krok = 0;
    for (const punkt of punktyKontrolne) {
      const bladKroku = s.Kroki(punkt - krok);
      if (bladKroku) throw new Error(bladKroku);
      krok = punkt;
      odciski.push(Kinemol.OdciskStanu(s));
    }
    return odciski;
  } finally {
    s.delete();
  }
}

// In the page: from the program's start-up, presentations 1 to n in turn, each stepped kroki
// times and fingerprinted.
function lancuch(n, kroki) {
  const s = new Kinemol.Symulacja();
  try {
    const odciski = [];
    for (let p = 1; p <= n; ++p) {
      const blad = s.ZaladujPrezentacje(p) || s.Kroki(kroki);
      if (blad) throw new Error(blad);
      odciski.push(Kinemol.OdciskStanu(s));
    }
    return odciski;
  } finally {
    s.delete();
  }
}

opiszStrone("Golden runs in the page", (test) => {
  test("every presentation from a fresh start-up gives the native fingerprints", async ({ otworz }) => {
    const strona = await otworz();
    for (const { prezentacja, odciski } of kWzorce.prezentacje) {
      const wPrzegladarce = await strona.evaluate(przebiegPrezentacji, prezentacja, kWzorce.punktyKontrolne);
      assert.deepEqual(wPrzegladarce, odciski, `presentation ${prezentacja}, after steps ${kWzorce.punktyKontrolne}`);
    }
  });

  test("presentations one to six in turn carry the running mean as natively", async ({ otworz }) => {
    const strona = await otworz();
    const wPrzegladarce = await strona.evaluate(lancuch, kWzorce.lancuch.length, kWzorce.krokiLancucha);
    assert.deepEqual(wPrzegladarce, kWzorce.lancuch);
  });
});
