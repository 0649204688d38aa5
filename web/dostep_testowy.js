// The test build's access to the page (build-web/kinemol_test.html), joined after the page's
// entry; the page that is shipped holds none of it. Once the page has started, the tests and
// benchmarks reach the program at globalThis.Kinemol: the bound module (with the test build's
// own bindings, wiazania_pomiarow.cpp), the page's application, and what they drive it by.
import { aplikacja, kinemol } from "./strona/glowny.js";
import { wstrzymajCzasomierze } from "./strona/czasomierz.js";

// The page's own timers stopped and the ticks and sizes reported by the tests instead, and the
// states no command makes.
function dostepTestowy(a) {
  const m = a.kinemol;
  const program = a.program;
  return {
    wstrzymajCzasomierze,
    tykniecia: (n = 1) => {
      for (let i = 0; i < n; ++i) program.TykniecieTimer1();
    },
    odswiezenie: () => program.TykniecieTimer2(),
    // The statistics window unloaded as its close box does, also while it is hidden.
    zamknijStatystyki: () => program.ZamknijStatystyki(),
    rozmiar: (szerokosc, wysokosc, pikseleUrzadzenia) =>
      a.oknoAnimacji.przypnijRozmiar(szerokosc, wysokosc, pikseleUrzadzenia),
    czasomierze: () => ({
      timer1: a.oknoAnimacji.timer1.wlaczony,
      timer2: a.oknoStatystyk.timer2.wlaczony,
    }),
    polozenieTloka: (polozenie) => m.UstawPolozenieTloka(program, polozenie),
    kroki: (n) => m.Kroki(program, n),
    // Shown from the next tick on, which draws it afresh.
    zaladujDuzyGaz: (n, promien) => m.ZaladujDuzyGaz(program, n, promien),
  };
}

globalThis.Kinemol = { modul: kinemol, aplikacja, testy: dostepTestowy(aplikacja) };
