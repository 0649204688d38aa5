// The windows' timers counted over time on a fake clock: one interval per start, a timer that
// runs keeps its beat when switched on again, a stop stops, and the tests' pause stops them all.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { stronaTestowa } from "./strona.mjs";

const { zegar } = stronaTestowa();
const { Czasomierz, wstrzymajCzasomierze } = await import("../../../web/strona/czasomierz.js");

function czasomierz(interwal = 25) {
  const t = { tykniecia: [] };
  t.c = new Czasomierz(interwal, () => t.tykniecia.push(zegar.teraz));
  return t;
}

describe("A timer", () => {
  test("ticks once every interval while on, from the moment it is switched on", () => {
    const t = czasomierz(25);
    assert.equal(t.c.wlaczony, false);
    zegar.przesun(100);
    assert.deepEqual(t.tykniecia, [], "off until switched on");
    const od = zegar.teraz;
    t.c.ustaw(true);
    assert.equal(t.c.wlaczony, true);
    zegar.przesun(2000);
    assert.equal(t.tykniecia.length, 80, "2 s at 25 ms");
    assert.deepEqual(t.tykniecia.slice(0, 3), [od + 25, od + 50, od + 75]);
    t.c.ustaw(false);
  });

  test("switched on again and again while it runs (each change set that mirrors it) keeps one beat", () => {
    const t = czasomierz(25);
    t.c.ustaw(true);
    const od = zegar.teraz;
    for (let i = 0; i < 200; ++i) {
      t.c.ustaw(true);
      zegar.przesun(10);
    }
    assert.equal(zegar.teraz - od, 2000);
    assert.equal(t.tykniecia.length, 80, "40 ticks a second, not one more per switching on");
    assert.ok(t.tykniecia.every((v, i) => v === od + 25 * (i + 1)), "the beat does not restart");
    t.c.ustaw(false);
  });

  test("switched off stops ticking and holds no timer; on again, it ticks again", () => {
    const przed = zegar.aktywne;
    const t = czasomierz(1000);
    t.c.ustaw(true);
    zegar.przesun(3000);
    t.c.ustaw(false);
    t.c.ustaw(false);
    assert.equal(t.c.wlaczony, false);
    zegar.przesun(5000);
    assert.equal(t.tykniecia.length, 3);
    assert.equal(zegar.aktywne, przed, "no interval left behind");
    t.c.ustaw(true);
    zegar.przesun(2000);
    assert.equal(t.tykniecia.length, 5);
    t.c.ustaw(false);
  });

  test("paused for the tests: every timer stops, keeps whether it is on, and stays stopped", () => {
    const a = czasomierz(25);
    const b = czasomierz(1000);
    a.c.ustaw(true);
    zegar.przesun(50);
    wstrzymajCzasomierze();
    b.c.ustaw(true);
    a.c.ustaw(true);
    zegar.przesun(5000);
    assert.equal(a.tykniecia.length, 2);
    assert.equal(b.tykniecia.length, 0);
    assert.deepEqual([a.c.wlaczony, b.c.wlaczony], [true, true]);
    assert.equal(zegar.aktywne, 0);
  });
});
