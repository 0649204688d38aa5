// The About window in the page: opens, comes to the front and closes as the program's change sets
// say, and reports its buttons and close box. Every opening fills the texts again (Form_Load);
// the command while it is open brings it to the front. OK is the default and the cancel button:
// Enter and Esc press it. It opens at its designed place, moved into the viewport: the main
// window fills the page, so no place beside it is free.
import { ikonaProgramu } from "./ikona.js";
import { OknoWStronie, obszarStrony } from "./okno_w_stronie.js";
import { literaDostepu, literaKlawisza, pokazPodpis } from "./podpis.js";
import { kDpiStrony } from "./uklad.js";

// The etched rule: a grey line 1 page pixel high and, below it, a white one 2 pixels high, in
// twips.
const kGruboscLinii = { Line1_1: 15, Line1_0: 30 };

export class OknoOProgramie {
  #kinemol;
  #w;
  #fokusPrzed = null;
  #skala = 1; // the page's, as last laid out
  #przesuniete = false; // moved by the user since it opened

  constructor(kinemol, program, element, uklad) {
    this.#kinemol = kinemol;
    this.#w = new OknoWStronie(element, () => program.ZamknijOProgramie());
    const klient = element.querySelector(".klient");
    uklad.umiesc(klient, 0, 0, kinemol.kSzerokoscOProgramie, kinemol.kWysokoscOProgramie);
    for (const [id, [lewo, gora, szerokosc, wysokosc]] of Object.entries(
      kinemol.KontrolkiOknaOProgramie(),
    )) {
      uklad.umiesc(element.querySelector(`#${id}`), lewo, gora, szerokosc, kGruboscLinii[id] ?? wysokosc);
    }
    element.querySelector("#picIcon").append(ikonaProgramu());
    element.addEventListener("przeciagnieto", () => {
      this.#przesuniete = true;
    });

    const ok = element.querySelector("#cmdOK");
    const sysInfo = element.querySelector("#cmdSysInfo");
    ok.addEventListener("click", () => program.cmdOK_Click());
    sysInfo.addEventListener("click", () => program.cmdSysInfo_Click());
    element.addEventListener("keydown", (e) => {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      // Enter on the other button presses that one, as on the desktop.
      if (e.key === "Escape" || (e.key === "Enter" && e.target !== sysInfo)) {
        e.preventDefault();
        ok.click();
      }
    });
  }

  get element() {
    return this.#w.element;
  }

  get widoczne() {
    return this.#w.widoczne;
  }

  // Alt and the letter of a button's access key press that button while the window has the
  // focus; true when one did.
  klawiszDostepu(zdarzenie) {
    if (!this.#w.widoczne || !this.element.contains(document.activeElement)) return false;
    const litera = literaKlawisza(zdarzenie);
    for (const przycisk of this.element.querySelectorAll("button[data-podpis]")) {
      if (litera !== "" && literaDostepu(przycisk.dataset.podpis) === litera) {
        przycisk.focus();
        przycisk.click();
        return true;
      }
    }
    return false;
  }

  // What changed in the window, as the program's change set gives it.
  pokaz(zmiany) {
    if (zmiany.otworz) {
      this.#formLoad(zmiany.otworz);
      this.#fokusPrzed = document.activeElement;
      this.#w.pokaz(true);
      this.#miejscePoczatkowe();
      this.element.querySelector("#cmdOK").focus({ preventScroll: true });
    }
    if (zmiany.przywolaj) {
      this.#w.naWierzch();
      this.element.querySelector("#cmdOK").focus({ preventScroll: true });
    }
    if (zmiany.zamknij) {
      const mialFokus = this.element.contains(document.activeElement);
      this.#w.pokaz(false);
      if (mialFokus && this.#fokusPrzed?.isConnected) this.#fokusPrzed.focus({ preventScroll: true });
      this.#fokusPrzed = null;
    }
  }

  // Each label's text and each button's caption, by the control's name.
  #formLoad(t) {
    const e = (id) => this.element.querySelector(`#${id}`);
    this.element.querySelector(".pasek-tytulu .tytul").textContent = t.tytul;
    for (const [id, tekst] of Object.entries(t.etykiety)) e(id).textContent = tekst;
    for (const [id, podpis] of Object.entries(t.przyciski)) {
      e(id).dataset.podpis = podpis;
      pokazPodpis(e(id), podpis);
      // A caption in English is read in English.
      if (this.#kinemol.PoAngielsku(podpis)) e(id).lang = "en";
      else e(id).removeAttribute("lang");
    }
  }

  #miejscePoczatkowe() {
    this.#przesuniete = false;
    const { szerokosc, wysokosc } = this.#w.rozmiar();
    // The designed place on the designed desktop, drawn at the page's scale.
    const miejsce = this.#kinemol.MiejsceOknaOProgramie(szerokosc, wysokosc, kDpiStrony * this.#skala);
    this.#doStrony(miejsce);
  }

  #doStrony(miejsce) {
    const { szerokosc, wysokosc } = this.#w.rozmiar();
    const wStronie = this.#kinemol.NaEkranie(miejsce, szerokosc, wysokosc, obszarStrony());
    this.#w.przesun(wStronie.x, wStronie.y);
  }

  // The page laid out at that scale: a window open stays wholly inside the page (over the box,
  // where it may lie), where the user put it or else at its designed place at the scale.
  wStronie(skala) {
    this.#skala = skala;
    if (!this.#w.widoczne) return;
    if (this.#przesuniete) this.#doStrony(this.#w.ramka());
    else this.#miejscePoczatkowe();
  }
}
