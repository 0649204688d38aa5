// The program's messages, each in a modal box titled with the application title, with an OK
// button only, one after another in the order raised. While one is open the rest of the page
// takes no click and no key (the dialog makes it inert).
export class Komunikaty {
  #okno;
  #tresc;
  #doPokazania = [];
  #fokusPrzed = null;
  #poAngielsku;

  // poAngielsku(tekst) tells a message in English, whose language the box then marks (none is,
  // unless given).
  constructor(okno, tytulProgramu, poAngielsku) {
    this.#okno = okno;
    this.#poAngielsku = poAngielsku ?? (() => false);
    this.#tresc = okno.querySelector(".tresc");
    okno.querySelector(".pasek-tytulu .tytul").textContent = tytulProgramu;
    const ok = okno.querySelector("button");
    ok.addEventListener("click", () => okno.close());
    // Esc closes the box as OK does; either way the next message follows.
    okno.addEventListener("close", () => this.#nastepny());
  }

  get otwarty() {
    return this.#okno.open;
  }

  // A message as it comes: in a box now, or once those before it are closed.
  pokaz(tekst) {
    this.#doPokazania.push(tekst);
    if (!this.#okno.open) this.#nastepny();
  }

  #nastepny() {
    if (this.#doPokazania.length === 0) {
      // Back where the user was before the first box.
      if (this.#fokusPrzed?.isConnected) this.#fokusPrzed.focus({ preventScroll: true });
      this.#fokusPrzed = null;
      return;
    }
    this.#fokusPrzed ??= document.activeElement;
    const tekst = this.#doPokazania.shift();
    this.#tresc.textContent = tekst;
    if (this.#poAngielsku(tekst)) this.#tresc.lang = "en";
    else this.#tresc.removeAttribute("lang");
    this.#okno.showModal();
    this.#okno.querySelector("button").focus();
  }
}
