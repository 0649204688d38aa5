// The main window's menu bar, built from the menu as data (as the program's change set gives it
// whole) and its items changed by name (as the change set gives those that changed): a command
// per item, a drop-down list for an item with entries. The captions show their access keys
// underlined. With the keyboard, as on the desktop: Alt and an access key's letter runs that item
// (a drop-down opens at its first entry), F10 enters the bar at its first item; there the arrows
// move, Enter (or Space, or Down on a drop-down) runs or opens, Esc closes the drop-down and then
// leaves the bar, and an access key's letter alone runs its item. ARIA roles menubar, menu and
// menuitem, with one item in the tab order at a time.
import { literaDostepu, pokazPodpis } from "./podpis.js";

export class PasekMenu {
  #pasek;
  #wybierz;
  #poWyjsciu;
  #pozycje = []; // { dane, przycisk, lista, wpisy: [{ dane, przycisk }] }
  #poNazwie = new Map(); // every item and entry by its name: { dane, przycisk }
  #otwarta = null; // the item whose drop-down is open
  #fokusPrzed = null;

  // wybierz(wybor) runs the command that a chosen item carries; poWyjsciu() gives the focus back
  // when the bar is left and the focus had nowhere else to go.
  constructor(pasek, wybierz, poWyjsciu) {
    this.#pasek = pasek;
    this.#wybierz = wybierz;
    this.#poWyjsciu = poWyjsciu;
    pasek.addEventListener("keydown", (e) => this.#klawisz(e));
    pasek.addEventListener("focusout", (e) => {
      if (!pasek.contains(e.relatedTarget)) this.#zamknijListe();
    });
    document.addEventListener("pointerdown", (e) => {
      if (!pasek.contains(e.target)) this.#zamknijListe();
    }, { capture: true });
  }

  get pozycje() {
    return this.#pozycje;
  }

  // Enters the bar at item i, its focus shown.
  wejdz(i = 0) {
    if (!this.#pasek.contains(document.activeElement)) this.#fokusPrzed = document.activeElement;
    this.#zamknijListe();
    const p = this.#pozycje[i];
    this.#fokus(p && this.#czyDostepna(p.dane) ? p : this.#dostepne()[0]);
  }

  // Alt and a letter: runs the item of that access key; true when there was one.
  klawiszDostepu(litera) {
    const p = this.#dostepne().find((q) => litera !== "" && literaDostepu(q.dane.podpis) === litera);
    if (!p) return false;
    this.#uruchom(p, true);
    return true;
  }

  // The bar made anew with these items and their entries.
  zbuduj(menu) {
    this.#zamknijListe();
    this.#pasek.replaceChildren();
    this.#poNazwie.clear();
    this.#pozycje = menu.map((dane, i) => {
      const przycisk = this.#przycisk("pasek-pozycja", dane);
      przycisk.tabIndex = i === 0 ? 0 : -1;
      const p = { dane, przycisk, lista: null, wpisy: [] };
      this.#poNazwie.set(dane.nazwa, p);
      const kontener = document.createElement("div");
      kontener.className = "pasek-miejsce";
      kontener.setAttribute("role", "none");
      kontener.append(przycisk);
      if (dane.pozycje.length > 0) {
        const lista = document.createElement("div");
        lista.className = "lista-menu";
        lista.setAttribute("role", "menu");
        lista.id = `menu-${dane.nazwa}`;
        lista.hidden = true;
        przycisk.setAttribute("aria-haspopup", "menu");
        przycisk.setAttribute("aria-expanded", "false");
        przycisk.setAttribute("aria-controls", lista.id);
        p.lista = lista;
        p.wpisy = dane.pozycje.map((w) => {
          const wpis = this.#przycisk("lista-wpis", w);
          const pozycjaWpisu = { dane: w, przycisk: wpis };
          this.#poNazwie.set(w.nazwa, pozycjaWpisu);
          wpis.addEventListener("click", () => this.#uruchomWpis(pozycjaWpisu));
          wpis.addEventListener("pointerenter", () => wpis.focus({ preventScroll: true }));
          lista.append(wpis);
          return pozycjaWpisu;
        });
        lista.addEventListener("keydown", (e) => this.#klawiszListy(e, p));
        kontener.append(lista);
      }
      przycisk.addEventListener("click", () => {
        if (p.lista && this.#otwarta === p) this.#zamknijListe();
        else this.#uruchom(p, false);
      });
      this.#pasek.append(kontener);
      return p;
    });
  }

  // The items and entries whose caption, enabling or visibility changed, each by its name.
  zmien(pozycje) {
    for (const dane of pozycje) {
      const p = this.#poNazwie.get(dane.nazwa);
      p.dane = dane;
      this.#pokazPozycje(p.przycisk, dane);
    }
  }

  #przycisk(klasa, dane) {
    const przycisk = document.createElement("button");
    przycisk.type = "button";
    przycisk.className = klasa;
    przycisk.setAttribute("role", "menuitem");
    przycisk.tabIndex = -1;
    // A click leaves the focus where it was: a command runs and the window keeps its focus.
    przycisk.addEventListener("pointerdown", (e) => {
      if (document.activeElement !== przycisk) e.preventDefault();
    });
    this.#pokazPozycje(przycisk, dane);
    return przycisk;
  }

  #pokazPozycje(przycisk, dane) {
    przycisk.dataset.nazwa = dane.nazwa;
    pokazPodpis(przycisk, dane.podpis);
    const litera = literaDostepu(dane.podpis);
    if (litera && przycisk.classList.contains("pasek-pozycja")) {
      przycisk.setAttribute("aria-keyshortcuts", `Alt+${litera.toUpperCase()}`);
    } else {
      przycisk.removeAttribute("aria-keyshortcuts");
    }
    przycisk.hidden = !dane.widoczna;
    przycisk.setAttribute("aria-disabled", String(!dane.wlaczona));
  }

  #czyDostepna(dane) {
    return dane.widoczna && dane.wlaczona;
  }

  #dostepne() {
    return this.#pozycje.filter((p) => this.#czyDostepna(p.dane));
  }

  #fokus(p) {
    if (!p) return;
    for (const q of this.#pozycje) q.przycisk.tabIndex = q === p ? 0 : -1;
    p.przycisk.focus({ preventScroll: true });
  }

  // A command runs; a drop-down opens, at its first entry when chosen from the keyboard.
  #uruchom(p, zKlawiatury) {
    if (!this.#czyDostepna(p.dane)) return;
    if (!this.#pasek.contains(document.activeElement)) this.#fokusPrzed = document.activeElement;
    if (p.lista) {
      this.#otworzListe(p);
      if (zKlawiatury) this.#fokusWpisu(p, 0);
      else this.#fokus(p);
      return;
    }
    this.#wyjdz();
    this.#wybierz(p.dane.wybor);
  }

  // An entry of the open drop-down runs its command.
  #uruchomWpis(wpis) {
    if (!this.#otwarta?.wpisy.includes(wpis) || !this.#czyDostepna(wpis.dane)) return;
    this.#wyjdz();
    this.#wybierz(wpis.dane.wybor);
  }

  #otworzListe(p) {
    if (this.#otwarta === p) return;
    this.#zamknijListe();
    this.#otwarta = p;
    p.lista.hidden = false;
    p.przycisk.setAttribute("aria-expanded", "true");
    p.przycisk.classList.add("otwarta");
  }

  #zamknijListe() {
    const p = this.#otwarta;
    if (!p) return;
    this.#otwarta = null;
    p.lista.hidden = true;
    p.przycisk.setAttribute("aria-expanded", "false");
    p.przycisk.classList.remove("otwarta");
  }

  #fokusWpisu(p, k) {
    const wpisy = p.wpisy.filter((w) => this.#czyDostepna(w.dane));
    if (wpisy.length === 0) return;
    const i = ((k % wpisy.length) + wpisy.length) % wpisy.length;
    wpisy[i].przycisk.focus({ preventScroll: true });
  }

  // Leaves the bar: the focus goes back where it was before the bar was entered.
  #wyjdz() {
    this.#zamknijListe();
    const wMenu = this.#pasek.contains(document.activeElement);
    const przed = this.#fokusPrzed;
    this.#fokusPrzed = null;
    if (!wMenu) return;
    if (przed?.isConnected && przed !== document.body && !przed.closest("[hidden]")) {
      przed.focus({ preventScroll: true });
    } else {
      this.#poWyjsciu();
    }
  }

  // The next available top item from p, by krok (1 right, -1 left), going round.
  #sasiednia(p, krok) {
    const dostepne = this.#dostepne();
    const i = dostepne.indexOf(p);
    return dostepne[(i + krok + dostepne.length) % dostepne.length];
  }

  #klawisz(e) {
    if (e.ctrlKey || e.metaKey || e.target.closest('[role="menu"]')) return;
    const p = this.#pozycje.find((q) => q.przycisk === e.target);
    if (!p) return;
    const przejdz = (q) => {
      const byla = this.#otwarta !== null;
      this.#zamknijListe();
      this.#fokus(q);
      if (byla && q.lista) this.#otworzListe(q);
    };
    switch (e.key) {
      case "ArrowRight":
        przejdz(this.#sasiednia(p, 1));
        break;
      case "ArrowLeft":
        przejdz(this.#sasiednia(p, -1));
        break;
      case "Home":
        przejdz(this.#dostepne()[0]);
        break;
      case "End":
        przejdz(this.#dostepne().at(-1));
        break;
      case "ArrowDown":
      case "Enter":
      case " ":
        this.#uruchom(p, true);
        break;
      case "ArrowUp":
        if (!p.lista) return;
        this.#otworzListe(p);
        this.#fokusWpisu(p, -1);
        break;
      case "Escape":
        if (this.#otwarta) this.#zamknijListe();
        else this.#wyjdz();
        break;
      case "Tab":
        this.#zamknijListe();
        return; // the focus goes on as Tab takes it
      default: {
        // A letter alone runs the item of that access key, as after Alt.
        if (e.altKey || e.key.length !== 1) return;
        const litera = e.key.toLocaleLowerCase("pl");
        const q = this.#dostepne().find((r) => literaDostepu(r.dane.podpis) === litera);
        if (!q) return;
        this.#uruchom(q, true);
      }
    }
    e.preventDefault();
    e.stopPropagation();
  }

  #klawiszListy(e, p) {
    if (e.ctrlKey || e.metaKey || e.altKey) return;
    const wpisy = p.wpisy.filter((w) => this.#czyDostepna(w.dane));
    const k = wpisy.findIndex((w) => w.przycisk === document.activeElement);
    switch (e.key) {
      case "ArrowDown":
        this.#fokusWpisu(p, k + 1);
        break;
      case "ArrowUp":
        this.#fokusWpisu(p, k < 0 ? -1 : k - 1);
        break;
      case "Home":
        this.#fokusWpisu(p, 0);
        break;
      case "End":
        this.#fokusWpisu(p, -1);
        break;
      case "Enter":
      case " ":
        if (k >= 0) this.#uruchomWpis(wpisy[k]);
        break;
      case "Escape":
        this.#zamknijListe();
        this.#fokus(p);
        break;
      case "ArrowRight":
      case "ArrowLeft": {
        // To the next item of the bar, its drop-down open where it has one.
        const q = this.#sasiednia(p, e.key === "ArrowRight" ? 1 : -1);
        this.#zamknijListe();
        this.#fokus(q);
        if (q.lista) {
          this.#otworzListe(q);
          this.#fokusWpisu(q, 0);
        }
        break;
      }
      case "Tab":
        this.#zamknijListe();
        return;
      default:
        return;
    }
    e.preventDefault();
    e.stopPropagation();
  }
}
