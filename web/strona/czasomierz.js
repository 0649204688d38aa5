// The windows' timers. Each is on or off as its window says and ticks every interwal ms while on;
// switching on a timer that runs keeps its beat. The tests stop every timer (wstrzymajCzasomierze)
// and report the ticks themselves, so that a session runs the same every time; a stopped timer
// still knows whether it is on.
const kCzasomierze = new Set();
let wstrzymane = false;

export class Czasomierz {
  #interwal;
  #tykniecie;
  #uchwyt = null;
  #wlaczony = false;

  constructor(interwal, tykniecie) {
    this.#interwal = interwal;
    this.#tykniecie = tykniecie;
    kCzasomierze.add(this);
  }

  get wlaczony() {
    return this.#wlaczony;
  }

  ustaw(wlaczony) {
    this.#wlaczony = wlaczony;
    this.uzgodnij();
  }

  uzgodnij() {
    const biegnie = this.#wlaczony && !wstrzymane;
    if (biegnie && this.#uchwyt === null) {
      this.#uchwyt = setInterval(this.#tykniecie, this.#interwal);
    } else if (!biegnie && this.#uchwyt !== null) {
      clearInterval(this.#uchwyt);
      this.#uchwyt = null;
    }
  }
}

export function wstrzymajCzasomierze() {
  wstrzymane = true;
  for (const c of kCzasomierze) c.uzgodnij();
}
