// What the bindings hand the page, seen where only the real program shows it: the changed runs of
// tiles of a picture taller than it is wide put into the canvas whole, and the chart's count axis
// drawn at every step of the program's scale, its bars and the theory's line in their colours
// across the plot area.
import assert from "node:assert/strict";

import { kliknijMenu } from "./support/okna.mjs";
import { opiszStrone } from "./support/strona.mjs";

const testy = (s, f, ...a) => s.evaluate(f, ...a);

// In the page: how many bytes of the canvas differ from the program's picture.
function rozneOdObrazu() {
  const p = document.getElementById("obraz");
  const program = Kinemol.aplikacja.program;
  const obraz = p.getContext("2d").getImageData(0, 0, p.width, p.height).data;
  const bajty = program.Bajty();
  let rozne = 0;
  for (let i = 0; i < bajty.length; ++i) rozne += obraz[i] !== bajty[i];
  return { rozne, plotno: [p.width, p.height], obraz: [program.SzerokoscUrzadzenia(), program.WysokoscUrzadzenia()] };
}

// A page whose statistics window shows a chart with bars and the theory's line.
async function wykresPoBiegu(otworz) {
  const strona = await otworz(undefined, { ekran: { width: 1280, height: 900 } });
  await testy(strona, () => Kinemol.testy.wstrzymajCzasomierze());
  await kliknijMenu(strona, "mnuStat");
  await kliknijMenu(strona, "mnuPrezentacja3");
  await testy(strona, () => Kinemol.testy.tykniecia(30));
  await testy(strona, () => Kinemol.testy.odswiezenie());
  return strona;
}

opiszStrone("The bindings", (test) => {
  test("a tall, narrow picture: every changed run of tiles reaches the canvas whole", async ({ otworz }) => {
    const strona = await otworz(undefined, { ekran: { width: 1024, height: 760 } });
    await testy(strona, () => Kinemol.testy.wstrzymajCzasomierze());
    await testy(strona, () => Kinemol.testy.rozmiar(96, 640, 1));
    await kliknijMenu(strona, "mnuPrezentacja6");
    for (let i = 0; i < 5; ++i) {
      await testy(strona, () => Kinemol.testy.tykniecia(4));
      const w = await strona.evaluate(rozneOdObrazu);
      assert.deepEqual(w.plotno, [96, 640]);
      assert.deepEqual(w.obraz, [96, 640]);
      assert.equal(w.rozne, 0, `after ${4 * (i + 1)} ticks`);
    }
  });

  test("the chart's count axis: a label at 0, at every step of the program's scale and at its top", async ({ otworz }) => {
    const strona = await wykresPoBiegu(otworz);
    const { os, napisy } = await strona.evaluate(() => {
      const wykres = Kinemol.aplikacja.oknoStatystyk.wykres;
      const g = document.getElementById("MSChart1").getContext("2d");
      const napisane = [];
      const fillText = g.fillText;
      g.fillText = function (tekst, ...reszta) {
        napisane.push(tekst);
        return fillText.call(this, tekst, ...reszta);
      };
      wykres.rysuj();
      delete g.fillText;
      return { os: wykres.dane.os, napisy: napisane };
    });
    // The program's scale: a step of 1, 2 or 5 times a power of ten, at most five of them.
    assert.ok(os.gora >= 5 && os.krok > 0 && os.krok < os.gora, JSON.stringify(os));
    assert.match(String(os.krok), /^[125]0*$/);
    const kroki = Math.round(os.gora / os.krok);
    assert.ok(kroki >= 2 && kroki <= 5 && Math.abs(kroki * os.krok - os.gora) < 1e-9, JSON.stringify(os));
    assert.deepEqual(napisy, Array.from({ length: kroki + 1 }, (_, k) => String(k * os.krok)));
    // The scale under the chart: its three labels, and no figure among them.
    const podzialka = await strona.$$eval("#statystyki .podzialka", (e) => e.map((x) => x.id));
    assert.deepEqual(podzialka, ["LblNaWykresie0", "LblNaWykresie1", "LblNaWykresie2"]);
  });

  test("the chart: blue bars within the plot area, the theory's line red over them", async ({ otworz }) => {
    const strona = await wykresPoBiegu(otworz);
    const w = await strona.evaluate(() => {
      const p = document.getElementById("MSChart1");
      const { obszar } = Kinemol.modul.WygladWykresu(96);
      const dpr = devicePixelRatio;
      const d = p.getContext("2d").getImageData(0, 0, p.width, p.height).data;
      const kolory = { niebieskie: 0, czerwone: 0 };
      const kolumny = new Set();
      for (let i = 0; i < d.length; i += 4) {
        const [r, g, b] = [d[i], d[i + 1], d[i + 2]];
        if (b > 150 && r < 100 && g < 100) {
          kolory.niebieskie++;
          kolumny.add(Math.floor((i / 4) % p.width));
        } else if (r > 150 && g < 100 && b < 100) kolory.czerwone++;
      }
      const xs = [...kolumny];
      return {
        kolory,
        obszar,
        plotno: [p.clientWidth, p.clientHeight],
        slupki: [Math.min(...xs) / dpr, (Math.max(...xs) + 1) / dpr],
        teoria: Kinemol.aplikacja.oknoStatystyk.wykres.dane.teoria.length,
      };
    });
    const { obszar: o, plotno } = w;
    assert.ok(o.lewo > 0 && o.lewo < o.prawo && o.prawo <= plotno[0], JSON.stringify(w));
    assert.ok(o.gora >= 0 && o.gora < o.dol && o.dol <= plotno[1], JSON.stringify(w));
    assert.ok(w.teoria > 0, "the presentation's chart has a theory");
    assert.ok(w.kolory.niebieskie > 2 * w.kolory.czerwone && w.kolory.czerwone > 0, JSON.stringify(w.kolory));
    assert.ok(w.slupki[0] >= o.lewo && w.slupki[1] <= o.prawo, JSON.stringify(w));
  });
});
