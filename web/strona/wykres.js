// The statistics window's chart: one bar per histogram entry, the count axis from 0 to its top in
// its steps, and over the bars the theory's expected counts as a line with a marker at each
// entry. Drawn on a canvas in device pixels, so that it is sharp on every screen. A right-click
// (or the keyboard's context menu key) on it offers the command that shows or hides the theory.
import { poZmianieGestosciPikseli } from "./uklad.js";

const kKolorSlupkow = "#1f5fbf";
const kKolorTeorii = "#d02020"; // red against the blue bars
const kKolorSiatki = "#d8d8d8";
const kKolorOsi = "#606060";
const kSzerokoscSlupka = 0.8; // of the interval's width
const kPromienZnacznika = 2;

export class Wykres {
  #plotno;
  #menu;
  #polecenie;
  #przelaczTeorie;
  // The plot area in the canvas's page pixels: the bars' intervals span it from lewo to prawo.
  #obszar;
  // What the chart shows now, as the program gave it.
  dane = { slupki: [], teoria: [], os: { gora: 5, krok: 1 } };
  teoriaWidoczna = true;

  // przelaczTeorie(widoczna) runs when the user chooses the command; obszar is the plot area.
  constructor(plotno, menu, obszar, przelaczTeorie, podpisPolecenia) {
    this.#plotno = plotno;
    this.#menu = menu;
    this.#obszar = obszar;
    this.#przelaczTeorie = przelaczTeorie;
    this.#polecenie = menu.querySelector('[role="menuitemcheckbox"]');
    this.#polecenie.textContent = podpisPolecenia;
    this.#menuPodreczne();
    poZmianieGestosciPikseli(() => this.rysuj());
  }

  ustaw(dane, teoriaWidoczna) {
    this.dane = dane;
    this.teoriaWidoczna = teoriaWidoczna;
    this.#polecenie.setAttribute("aria-checked", String(teoriaWidoczna));
    this.rysuj();
  }

  rysuj() {
    const p = this.#plotno;
    const dpr = window.devicePixelRatio || 1;
    const szerokosc = p.clientWidth;
    const wysokosc = p.clientHeight;
    if (szerokosc === 0 || wysokosc === 0) return; // not shown
    const w = Math.round(szerokosc * dpr);
    const h = Math.round(wysokosc * dpr);
    if (p.width !== w || p.height !== h) {
      p.width = w;
      p.height = h;
    }
    const g = p.getContext("2d");
    g.setTransform(w / szerokosc, 0, 0, h / wysokosc, 0, 0);
    g.clearRect(0, 0, szerokosc, wysokosc);

    const { slupki, teoria, os } = this.dane;
    const { lewo, prawo, gora, dol } = this.#obszar;
    const n = Math.max(slupki.length, 1);
    const x = (k) => lewo + ((k + 0.5) / n) * (prawo - lewo);
    const y = (v) => dol - (v / os.gora) * (dol - gora);
    // A line of one device pixel lies on a device pixel's centre.
    const ostro = (v) => (Math.round(v * dpr - 0.5) + 0.5) / dpr;

    g.lineWidth = 1 / dpr;
    g.strokeStyle = kKolorSiatki;
    g.beginPath();
    for (let v = os.krok; v <= os.gora + 1e-9; v += os.krok) {
      g.moveTo(lewo, ostro(y(v)));
      g.lineTo(prawo, ostro(y(v)));
    }
    const co = n > 25 ? 5 : 1;
    for (let k = co; k < n; k += co) {
      const xk = ostro(lewo + (k / n) * (prawo - lewo));
      g.moveTo(xk, gora);
      g.lineTo(xk, dol);
    }
    g.stroke();

    g.fillStyle = kKolorSlupkow;
    const szerokoscSlupka = ((prawo - lewo) / n) * kSzerokoscSlupka;
    slupki.forEach((v, k) => {
      if (v > 0) g.fillRect(x(k) - szerokoscSlupka / 2, y(v), szerokoscSlupka, dol - y(v));
    });

    g.strokeStyle = kKolorOsi;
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
      g.strokeStyle = kKolorTeorii;
      g.fillStyle = kKolorTeorii;
      g.lineWidth = 2;
      g.lineJoin = "round";
      g.beginPath();
      teoria.forEach((v, k) => (k === 0 ? g.moveTo(x(k), y(v)) : g.lineTo(x(k), y(v))));
      g.stroke();
      for (let k = 0; k < teoria.length; ++k) {
        g.beginPath();
        g.arc(x(k), y(teoria[k]), kPromienZnacznika, 0, 2 * Math.PI);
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
    this.#plotno.addEventListener("contextmenu", (e) => {
      e.preventDefault();
      // From the keyboard the menu opens at the chart's corner.
      const okno = menu.parentElement.getBoundingClientRect();
      const plotno = this.#plotno.getBoundingClientRect();
      const mysz = e.button === 2 || e.clientX !== 0 || e.clientY !== 0;
      const x = mysz ? e.clientX : plotno.left + 8;
      const y = mysz ? e.clientY : plotno.top + 8;
      menu.style.left = `${Math.round(x - okno.left)}px`;
      menu.style.top = `${Math.round(y - okno.top)}px`;
      menu.hidden = false;
      this.#polecenie.focus({ preventScroll: true });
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
