// The golden runs computed in the page: the program built to WebAssembly must give, bit for bit,
// the fingerprints that pin the native engine, from the same table.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";

import { kKorzen } from "./support/przegladarka.mjs";
import { opiszStrone } from "./support/strona.mjs";

const kWzorce = JSON.parse(
  readFileSync(path.join(kKorzen, "tests/engine/wzorcowe_odciski.json"), "utf8"),
);

// In the page: a program of its own, started as the page starts its own, presentation p chosen in
// its menu and its engine fingerprinted after each checkpoint's step. Its view keeps the messages.
function przebiegPrezentacji(p, punktyKontrolne) {
  const m = Kinemol.modul;
  const program = new m.ProgramStrony();
  const komunikaty = [];
  program.UstawWidok({ pokaz() {}, pokazKomunikat: (tekst) => komunikaty.push(tekst) });
  try {
    program.Uruchom();
    program.Wybierz({ polecenie: m.Polecenie.mnuPrezentacja, prezentacja: p });
    const odciski = [];
    let krok = 0;
    for (const punkt of punktyKontrolne) {
      m.Kroki(program, punkt - krok);
      krok = punkt;
      odciski.push(m.OdciskStanu(program));
    }
    return { odciski, komunikaty };
  } finally {
    program.delete();
  }
}

// In the page: the same for presentations 1 to n in turn, each stepped kroki times.
function lancuch(n, kroki) {
  const m = Kinemol.modul;
  const program = new m.ProgramStrony();
  const komunikaty = [];
  program.UstawWidok({ pokaz() {}, pokazKomunikat: (tekst) => komunikaty.push(tekst) });
  try {
    program.Uruchom();
    const odciski = [];
    for (let p = 1; p <= n; ++p) {
      program.Wybierz({ polecenie: m.Polecenie.mnuPrezentacja, prezentacja: p });
      m.Kroki(program, kroki);
      odciski.push(m.OdciskStanu(program));
    }
    return { odciski, komunikaty };
  } finally {
    program.delete();
  }
}

opiszStrone("Golden runs in the page", (test) => {
  test("every presentation from a fresh start-up gives the native fingerprints", async ({ otworz }) => {
    const strona = await otworz();
    for (const { prezentacja, odciski } of kWzorce.prezentacje) {
      const wPrzegladarce = await strona.evaluate(przebiegPrezentacji, prezentacja, kWzorce.punktyKontrolne);
      assert.deepEqual(wPrzegladarce, { odciski, komunikaty: [] }, `presentation ${prezentacja}, after steps ${kWzorce.punktyKontrolne}`);
    }
  });

  test("presentations one to six in turn carry the running mean as natively", async ({ otworz }) => {
    const strona = await otworz();
    const wPrzegladarce = await strona.evaluate(lancuch, kWzorce.lancuch.length, kWzorce.krokiLancucha);
    assert.deepEqual(wPrzegladarce, { odciski: kWzorce.lancuch, komunikaty: [] });
  });
});
