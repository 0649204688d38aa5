// The statistics window's chart: one bar per histogram entry, the count axis from 0 to its top in
// its steps, and over the bars the theory's expected counts as a line with a marker at each
// entry. Drawn on a canvas in device pixels, so that it is sharp on every screen. A right-click
// (or the keyboard's context menu key, or Shift+F10) on it offers the command that shows or hides
// the theory.
import { poZmianieGestosciPikseli } from "./uklad.js";

export class Wykres {
  #plotno;
  #menu;
  #polecenie;
  #przelaczTeorie;
  // How the chart looks (the program's): its colours, the bars' width, the theory's line and
  // markers, the grid's step, and the plot area in the canvas's page pixels, which the bars'
  // intervals span from lewo to prawo.
  #wyglad;
  // What the chart shows now, as the program gave it.
  dane = { slupki: [], teoria: [], os: { gora: 5, krok: 1 } };
  teoriaWidoczna = true;

  // przelaczTeorie(widoczna) runs when the user chooses the command.
  constructor(plotno, menu, wyglad, przelaczTeorie, podpisPolecenia) {
    this.#plotno = plotno;
    this.#menu = menu;
    this.#wyglad = wyglad;
    this.#przelaczTeorie = przelaczTeorie;
    this.#polecenie = menu.querySelector('[role="menuitemcheckbox"]');
    this.#polecenie.textContent = podpisPolecenia;
    this.#menuPodreczne();
    poZmianieGestosciPikseli(() => this.rysuj());
  }

  // The theory's line shown or hidden, as its command shows it; drawn at the next rysuj().
  pokazTeorie(widoczna) {
    this.teoriaWidoczna = widoczna;
    this.#polecenie.setAttribute("aria-checked", String(widoczna));
  }

  rysuj() {
    const p = this.#plotno;
    const dpr = window.devicePixelRatio || 1;
    const szerokosc = p.clientWidth;
    const wysokosc = p.clientHeight;
    if (szerokosc === 0 || wysokosc === 0) return; // not shown
    // As many canvas pixels as device pixels it covers, the window's scale included.
    const naStronie = p.getBoundingClientRect();
    const w = Math.round(naStronie.width * dpr);
    const h = Math.round(naStronie.height * dpr);
    if (p.width !== w || p.height !== h) {
      p.width = w;
      p.height = h;
    }
    const g = p.getContext("2d");
    g.setTransform(w / szerokosc, 0, 0, h / wysokosc, 0, 0);
    g.clearRect(0, 0, szerokosc, wysokosc);

    const { slupki, teoria, os } = this.dane;
    const wyglad = this.#wyglad;
    const { lewo, prawo, gora, dol } = wyglad.obszar;
    const n = Math.max(slupki.length, 1);
    const x = (k) => lewo + ((k + 0.5) / n) * (prawo - lewo);
    const y = (v) => dol - (v / os.gora) * (dol - gora);
    // A line of one device pixel lies on a device pixel's centre.
    const ostro = (v) => (Math.round(v * dpr - 0.5) + 0.5) / dpr;

    g.lineWidth = 1 / dpr;
    g.strokeStyle = wyglad.kolorSiatki;
    g.beginPath();
    for (let v = os.krok; v <= os.gora + 1e-9; v += os.krok) {
      g.moveTo(lewo, ostro(y(v)));
      g.lineTo(prawo, ostro(y(v)));
    }
    const co = wyglad.krokSiatki(n);
    for (let k = co; k < n; k += co) {
      const xk = ostro(lewo + (k / n) * (prawo - lewo));
      g.moveTo(xk, gora);
      g.lineTo(xk, dol);
    }
    g.stroke();

    g.fillStyle = wyglad.kolorSlupkow;
    const szerokoscSlupka = ((prawo - lewo) / n) * wyglad.szerokoscSlupka;
    slupki.forEach((v, k) => {
      if (v > 0) g.fillRect(x(k) - szerokoscSlupka / 2, y(v), szerokoscSlupka, dol - y(v));
    });

    g.strokeStyle = wyglad.kolorOsi;
    g.beginPath();
    g.moveTo(ostro(lewo), gora);
    g.lineTo(ostro(lewo), ostro(dol));
    g.lineTo(prawo, ostro(dol));
    g.stroke();

    // The count axis: 0, every step and the top.
    g.fillStyle = "#000";
    g.font = `11px ${getComputedStyle(p).fontFamily}`;
    g.textAlign = "right";
    g.textBaseline = "middle";
    for (let v = 0; v <= os.gora + 1e-9; v += os.krok) {
      g.fillText(String(Math.round(v)), lewo - 5, y(v));
      g.beginPath();
      g.moveTo(lewo - 3, ostro(y(v)));
      g.lineTo(lewo, ostro(y(v)));
      g.stroke();
    }

    if (this.teoriaWidoczna && teoria.length > 0) {
      g.strokeStyle = wyglad.kolorTeorii;
      g.fillStyle = wyglad.kolorTeorii;
      g.lineWidth = wyglad.gruboscTeorii;
      g.lineJoin = "round";
      g.beginPath();
      teoria.forEach((v, k) => (k === 0 ? g.moveTo(x(k), y(v)) : g.lineTo(x(k), y(v))));
      g.stroke();
      for (let k = 0; k < teoria.length; ++k) {
        g.beginPath();
        g.arc(x(k), y(teoria[k]), wyglad.srednicaZnacznika / 2, 0, 2 * Math.PI);
        g.fill();
      }
    }
  }

  #menuPodreczne() {
    const menu = this.#menu;
    const zamknij = () => {
      if (menu.hidden) return;
      menu.hidden = true;
      this.#plotno.focus({ preventScroll: true });
    };
    const wybierz = () => {
      menu.hidden = true;
      this.#plotno.focus({ preventScroll: true });
      this.#przelaczTeorie(!this.teoriaWidoczna);
    };
    const otworz = (e) => {
      e.preventDefault();
      // From the keyboard the menu opens at the chart's corner.
      const okno = menu.parentElement.getBoundingClientRect();
      const plotno = this.#plotno.getBoundingClientRect();
      const mysz = e.type === "contextmenu" && (e.button === 2 || e.clientX !== 0 || e.clientY !== 0);
      const x = mysz ? e.clientX : plotno.left + 8;
      const y = mysz ? e.clientY : plotno.top + 8;
      menu.style.left = `${Math.round(x - okno.left)}px`;
      menu.style.top = `${Math.round(y - okno.top)}px`;
      menu.hidden = false;
      this.#polecenie.focus({ preventScroll: true });
    };
    this.#plotno.addEventListener("contextmenu", otworz);
    this.#plotno.addEventListener("keydown", (e) => {
      const klawiszMenu = e.key === "ContextMenu" || (e.key === "F10" && e.shiftKey);
      if (klawiszMenu && !e.altKey && !e.ctrlKey && !e.metaKey) otworz(e);
    });
    this.#polecenie.addEventListener("click", wybierz);
    menu.addEventListener("keydown", (e) => {
      if (e.key === "Enter" || e.key === " ") wybierz();
      else if (e.key === "Escape" || e.key === "Tab") zamknij();
      else return;
      e.preventDefault();
      e.stopPropagation();
    });
    menu.addEventListener("focusout", (e) => {
      if (!menu.contains(e.relatedTarget)) menu.hidden = true;
    });
    document.addEventListener("pointerdown", (e) => {
      if (!menu.contains(e.target)) menu.hidden = true;
    }, { capture: true });
  }
}
