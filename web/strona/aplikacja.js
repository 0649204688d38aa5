// The program in the page: the plain program (control/, built to WebAssembly) and a window of the
// page for each of its windows. After every event a window reports, all of them show the
// program's new state, and then the messages it raised appear, one box after another.
import { ikonaProgramu } from "./ikona.js";
import { Komunikaty } from "./komunikaty.js";
import { OknoAnimacji } from "./okno_animacji.js";
import { OknoOProgramie } from "./okno_o_programie.js";
import { OknoStatystyk } from "./okno_statystyk.js";
import { ramkaElementu } from "./okno_w_stronie.js";
import { literaKlawisza } from "./podpis.js";
import { Uklad } from "./uklad.js";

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

export class Aplikacja {
  #wOdzwierciedleniu = false;
  #ponownie = false;

  constructor(kinemol) {
    this.kinemol = kinemol;
    this.program = new kinemol.ProgramStrony();
    this.glowne = this.program.OknoGlowne();
    this.statystyki = this.program.OknoStatystyk();
    this.oProgramie = this.program.OknoOProgramie();
    this.statystyki.UstawSeparatorDziesietny(separatorDziesietny());
    // The picture's background is the window background the page shows around it.
    this.glowne.UstawKolorTla(kolorStrony("--tlo-okna"));

    const zglos = (zdarzenie) => this.zglos(zdarzenie);
    const uklad = new Uklad(kinemol);
    const strona = document.getElementById("pulpit");
    const element = (id) => strona.querySelector(`#${id}`);
    this.oknoAnimacji = new OknoAnimacji(kinemol, this.glowne, element("glowne"), zglos);
    const ramkaGlownego = () => ramkaElementu(this.oknoAnimacji.element);
    this.oknoStatystyk = new OknoStatystyk(
      kinemol, this.statystyki, element("statystyki"), uklad, ramkaGlownego, zglos);
    this.oknoOProgramie = new OknoOProgramie(
      kinemol, this.oProgramie, element("o-programie"), uklad, zglos);
    this.komunikaty = new Komunikaty(document.getElementById("komunikat"), kinemol.TytulProgramu());
    for (const miejsce of document.querySelectorAll(".okno-glowne .ikona")) miejsce.append(ikonaProgramu());
    document.addEventListener("keydown", (e) => this.#klawisz(e));
  }

  // Start-up: the presentations, the first set-up, the main window shown with the animation
  // stopped; its first size follows once the page has laid it out.
  async uruchom() {
    this.zglos(() => this.program.Uruchom());
    await this.oknoAnimacji.poPierwszymRozmiarze();
  }

  // Runs a report to the program, then shows its new state.
  zglos(zdarzenie) {
    zdarzenie();
    this.odzwierciedl();
  }

  odzwierciedl() {
    // Showing a state could report an event of its own: it is reported while this runs, and the
    // state is shown again once it is done.
    if (this.#wOdzwierciedleniu) {
      this.#ponownie = true;
      return;
    }
    this.#wOdzwierciedleniu = true;
    try {
      do {
        this.#ponownie = false;
        this.oknoAnimacji.odzwierciedl();
        this.oknoStatystyk.odzwierciedl();
        this.oknoOProgramie.odzwierciedl();
      } while (this.#ponownie);
    } finally {
      this.#wOdzwierciedleniu = false;
    }
    const teksty = this.program.PobierzKomunikaty();
    if (teksty.length > 0) this.komunikaty.pokaz(teksty);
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
