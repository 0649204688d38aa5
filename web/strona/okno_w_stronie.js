// A window inside the page, over the main window: moved by dragging its title bar (or from the
// keyboard, as on the desktop: Alt+F7 gives the title bar the focus, the arrows move the window,
// Enter or Esc gives the focus back), closed by its close box, brought to the front by a click
// anywhere in it. Hidden with the focus in it, it gives the focus back where it came from. It
// keeps its title bar within the viewport while moved, so that it can always be reached again;
// the page's layout (uklad.js) keeps it wholly inside after the browser window changes.

// How much of the title bar stays in view at least, in page pixels.
const kWidocznyKawalek = 48;
// How far an arrow moves the window, in page pixels; with Shift, one pixel.
const kKrokKlawisza = 10;
let wierzch = 10;

// The viewport as a rectangle in page pixels (the scroll bars left out).
export function obszarStrony() {
  const d = document.documentElement;
  return { x: window.scrollX, y: window.scrollY, szerokosc: d.clientWidth, wysokosc: d.clientHeight };
}

// An element's frame as a rectangle in page pixels.
export function ramkaElementu(element) {
  const r = element.getBoundingClientRect();
  return {
    x: Math.round(r.left + window.scrollX),
    y: Math.round(r.top + window.scrollY),
    szerokosc: Math.round(r.width),
    wysokosc: Math.round(r.height),
  };
}

export class OknoWStronie {
  #element;
  #pasek;
  #fokusPrzed = null; // where the focus came into the window from
  #fokusPrzedPaskiem = null;

  // zamknij runs when the user presses the close box.
  constructor(element, zamknij) {
    this.#element = element;
    this.#pasek = element.querySelector(".pasek-tytulu");
    element.querySelector(".zamknij").addEventListener("click", () => zamknij());
    element.addEventListener("pointerdown", () => this.naWierzch(), { capture: true });
    this.#przeciaganie();
    this.#przesuwanieKlawiszami();
    element.addEventListener("focusin", (e) => {
      if (e.relatedTarget && !element.contains(e.relatedTarget)) this.#fokusPrzed = e.relatedTarget;
    });
  }

  get element() {
    return this.#element;
  }

  get widoczne() {
    return !this.#element.hidden;
  }

  pokaz(widoczne) {
    if (this.#element.hidden === !widoczne) return;
    const mialFokus = this.#element.contains(document.activeElement);
    this.#element.hidden = !widoczne;
    if (widoczne) this.naWierzch();
    else if (mialFokus && this.#fokusPrzed?.isConnected && !this.#fokusPrzed.closest("[hidden]")) {
      this.#fokusPrzed.focus({ preventScroll: true });
    }
  }

  naWierzch() {
    if (Number(this.#element.style.zIndex) !== wierzch) this.#element.style.zIndex = String(++wierzch);
  }

  // The outer size of a shown window.
  rozmiar() {
    return { szerokosc: this.#element.offsetWidth, wysokosc: this.#element.offsetHeight };
  }

  ramka() {
    return ramkaElementu(this.#element);
  }

  // Moves the window's top left corner to (x, y) in page pixels, as far as its title bar stays
  // in view.
  przesun(x, y) {
    const o = obszarStrony();
    const szerokosc = this.#element.offsetWidth;
    const wysokoscPaska = this.#pasek.offsetHeight;
    const miedzy = (v, od, doV) => Math.min(Math.max(v, od), doV);
    const lewo = miedzy(x, o.x + kWidocznyKawalek - szerokosc, o.x + o.szerokosc - kWidocznyKawalek);
    const gora = miedzy(y, o.y, o.y + o.wysokosc - wysokoscPaska);
    this.#element.style.left = `${Math.round(lewo)}px`;
    this.#element.style.top = `${Math.round(gora)}px`;
  }

  #przesuwanieKlawiszami() {
    this.#element.addEventListener("keydown", (e) => {
      if (e.key !== "F7" || !e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
      e.preventDefault();
      e.stopPropagation();
      if (document.activeElement !== this.#pasek) this.#fokusPrzedPaskiem = document.activeElement;
      this.naWierzch();
      this.#pasek.focus({ preventScroll: true });
    });
    this.#pasek.addEventListener("keydown", (e) => {
      if (e.target !== this.#pasek || e.altKey || e.ctrlKey || e.metaKey) return;
      const krok = e.shiftKey ? 1 : kKrokKlawisza;
      const o = { ArrowLeft: [-krok, 0], ArrowRight: [krok, 0], ArrowUp: [0, -krok], ArrowDown: [0, krok] }[e.key];
      if (o) {
        this.przesun(this.#element.offsetLeft + o[0], this.#element.offsetTop + o[1]);
        // Moved by the user, as by dragging: the page's layout keeps it there.
        this.#element.dispatchEvent(new Event("przeciagnieto"));
      } else if (e.key === "Enter" || e.key === "Escape") {
        const przed = this.#fokusPrzedPaskiem;
        this.#fokusPrzedPaskiem = null;
        const cel = przed?.isConnected && this.#element.contains(przed) ? przed : this.#element;
        cel.focus({ preventScroll: true });
      } else {
        return;
      }
      e.preventDefault();
      e.stopPropagation();
    });
  }

  #przeciaganie() {
    let start = null;
    this.#pasek.addEventListener("pointerdown", (e) => {
      if (e.button !== 0 || e.target.closest("button")) return;
      start = { x: e.clientX, y: e.clientY, lewo: this.#element.offsetLeft, gora: this.#element.offsetTop };
      this.#pasek.setPointerCapture(e.pointerId);
      e.preventDefault();
    });
    this.#pasek.addEventListener("pointermove", (e) => {
      if (start) this.przesun(start.lewo + e.clientX - start.x, start.gora + e.clientY - start.y);
    });
    // A window the user has moved tells the page's layout so ("przeciagnieto"), which keeps it
    // there.
    const koniec = () => {
      const przesuniete = start && (this.#element.offsetLeft !== start.lewo || this.#element.offsetTop !== start.gora);
      start = null;
      if (przesuniete) this.#element.dispatchEvent(new Event("przeciagnieto"));
    };
    this.#pasek.addEventListener("pointerup", koniec);
    this.#pasek.addEventListener("pointercancel", koniec);
  }
}
