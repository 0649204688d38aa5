// The program in the page: the plain program (control/, built to WebAssembly) and a window of the
// page for each of its windows. The windows report their events to the program; after each, the
// program hands the page what changed, which every window shows of its own, and then each message
// it raised, which appears in a box of its own, one box after another.
import { ikonaProgramu } from "./ikona.js";
import { Komunikaty } from "./komunikaty.js";
import { OknoAnimacji } from "./okno_animacji.js";
import { OknoOProgramie } from "./okno_o_programie.js";
import { OknoStatystyk } from "./okno_statystyk.js";
import { literaKlawisza } from "./podpis.js";
import { RozkladStrony, Uklad } from "./uklad.js";

// The decimal separator of the browser's own locale, as the desktop takes the system's.
function separatorDziesietny() {
  const czesc = new Intl.NumberFormat().formatToParts(1.5).find((c) => c.type === "decimal");
  return czesc?.value ?? ".";
}

// A CSS colour of the page (the window background) as 0x00BBGGRR.
function kolorStrony(nazwa) {
  const probka = document.createElement("canvas").getContext("2d");
  probka.fillStyle = getComputedStyle(document.documentElement).getPropertyValue(nazwa).trim();
  const [r, g, b] = /^#(..)(..)(..)$/.exec(probka.fillStyle).slice(1).map((h) => parseInt(h, 16));
  return r | (g << 8) | (b << 16);
}

// A method of the program's view: an error of the page's own code in it is reported as an
// uncaught one rather than thrown through the program, which then goes on.
function bezBledu(metoda) {
  return (argument) => {
    try {
      metoda(argument);
    } catch (blad) {
      reportError(blad);
    }
  };
}

export class Aplikacja {
  constructor(kinemol) {
    this.kinemol = kinemol;
    const program = new kinemol.ProgramStrony();
    this.program = program;
    program.UstawSeparatorDziesietny(separatorDziesietny());
    // The picture's background is the window background the page shows around it.
    program.UstawKolorTla(kolorStrony("--tlo-okna"));

    const uklad = new Uklad(kinemol);
    const strona = document.getElementById("pulpit");
    const element = (id) => strona.querySelector(`#${id}`);
    this.oknoAnimacji = new OknoAnimacji(kinemol, program, element("glowne"));
    this.oknoStatystyk = new OknoStatystyk(kinemol, program, element("statystyki"), uklad, () => this.rozklad);
    this.oknoOProgramie = new OknoOProgramie(kinemol, program, element("o-programie"), uklad);
    this.rozklad = new RozkladStrony(kinemol, this.oknoAnimacji, this.oknoStatystyk, this.oknoOProgramie);
    this.komunikaty = new Komunikaty(document.getElementById("komunikat"), kinemol.TytulProgramu(),
                                     (tekst) => kinemol.PoAngielsku(tekst));
    this.ogloszenia = document.getElementById("ogloszenia");
    for (const miejsce of document.querySelectorAll(".okno-glowne .ikona")) miejsce.append(ikonaProgramu());
    document.addEventListener("keydown", (e) => this.#klawisz(e));
    program.UstawWidok({
      pokaz: bezBledu((zmiany) => this.#pokaz(zmiany)),
      pokazKomunikat: bezBledu((tekst) => this.komunikaty.pokaz(tekst)),
    });
  }

  // Start-up: the presentations, the first set-up, the main window shown with the animation
  // stopped; its first size follows once the page has laid it out.
  async uruchom() {
    this.program.Uruchom();
    await this.oknoAnimacji.poPierwszymRozmiarze();
  }

  // A change set: each window shows what changed in it, and what the command did is announced.
  // A focus that a window closing left nowhere goes to the drawing.
  #pokaz(zmiany) {
    this.oknoAnimacji.pokaz(zmiany.glowne);
    // The main window shown (at start) takes the page's layout.
    if (zmiany.glowne.pokaz) this.rozklad.uloz();
    this.oknoStatystyk.pokaz(zmiany.statystyki);
    this.oknoOProgramie.pokaz(zmiany.oProgramie);
    if (zmiany.ogloszenie) this.#oglos(zmiany.ogloszenie);
    const fokus = document.activeElement;
    if (fokus === null || fokus === document.body || fokus.closest("[hidden]")) {
      if (!this.oknoAnimacji.element.hidden) this.oknoAnimacji.plotno.focus({ preventScroll: true });
    }
  }

  // A new node each time, so that the same words said again are announced again.
  #oglos(tekst) {
    const wpis = document.createElement("p");
    wpis.textContent = tekst;
    this.ogloszenia.replaceChildren(wpis);
  }

  // The keys that reach the windows from anywhere in the page: F10 enters the main window's
  // menu bar; Alt and a letter is the access key of the About window's button while it has the
  // focus, otherwise that of the main window's menu (the statistics window has none). Nothing
  // while a message waits for its OK.
  #klawisz(e) {
    if (this.komunikaty.otwarty || e.defaultPrevented) return;
    if (e.key === "F10" && !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey) {
      e.preventDefault();
      this.oknoAnimacji.pasek.wejdz(0);
      return;
    }
    if (!e.altKey || e.ctrlKey || e.metaKey || e.getModifierState("AltGraph")) return;
    const litera = literaKlawisza(e);
    if (litera === "") return;
    if (this.oknoOProgramie.klawiszDostepu(e) || this.oknoAnimacji.pasek.klawiszDostepu(litera)) {
      e.preventDefault();
    }
  }
}
