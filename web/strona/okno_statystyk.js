// The statistics window in the page: shows what changed in it (visibility, the chart with its
// theory, the labels, the list, the text, Timer2) and reports its events to the program. Where it
// lies, and at what scale, is the page's layout's (uklad.js): beside the main window's box.
import { Czasomierz } from "./czasomierz.js";
import { OknoWStronie } from "./okno_w_stronie.js";
import { kDpiStrony } from "./uklad.js";
import { Wykres } from "./wykres.js";

// The line under the chart, one page pixel thick, in twips.
const kGruboscLinii = 15;

export class OknoStatystyk {
  #kinemol;
  #rozklad;
  #w; // the window in the page
  #wykres;
  #lista;
  #wybrany = -1; // the list's row chosen, as the program last gave it
  #tekst;
  #etykiety = new Map();
  #opisTeorii;
  #opisWykresu;
  #skala; // the scale's numbers as they are read
  #timer2;

  // rozklad() gives the page's layout (RozkladStrony), which places the window.
  constructor(kinemol, program, element, uklad, rozklad) {
    this.#kinemol = kinemol;
    this.#rozklad = rozklad;
    this.#w = new OknoWStronie(element, () => program.ZamknijStatystyki());

    const klient = element.querySelector(".klient");
    const wysokosc = kinemol.kWysokoscStatystyk + kinemol.kWierszRozkladu;
    uklad.umiesc(klient, 0, 0, kinemol.kSzerokoscStatystyk, wysokosc);
    this.#utworzEtykiety(klient);
    // Every control at its designed place (the line, given with no height, as thick as the page
    // draws it), one after another in the order of those places.
    const miejsca = kinemol.KontrolkiOknaStatystyk();
    const kontrolka = (id) => this.#etykiety.get(id) ?? klient.querySelector(`#${id}`);
    klient.append(...Object.keys(miejsca).map(kontrolka));
    for (const [id, [lewo, gora, szerokosc, wysokosc]] of Object.entries(miejsca)) {
      uklad.umiesc(kontrolka(id), lewo, gora, szerokosc, wysokosc || kGruboscLinii);
    }
    this.#opisTeorii = kontrolka("LblRozkladTeoretyczny");
    this.#opisWykresu = element.querySelector("#MSChart1-opis");
    this.#skala = this.#skalaDoCzytania(kontrolka("MSChart1"));

    this.#wykres = new Wykres(
      kontrolka("MSChart1"),
      element.querySelector(".menu-podreczne"),
      { ...kinemol.WygladWykresu(kDpiStrony), krokSiatki: (n) => kinemol.KrokSiatki(n) },
      (widoczna) => program.UstawWidocznoscTeorii(widoczna),
      kinemol.kPolecenieTeorii,
    );

    this.#lista = kontrolka("List1");
    this.#obslugaListy(program);
    this.#tekst = kontrolka("Text1");

    // A double-click anywhere on the window that no control takes for itself: the list and the
    // text box take theirs (choosing, selecting a word).
    klient.addEventListener("dblclick", (e) => {
      if (!e.target.closest('[role="listbox"], textarea')) program.Form_DblClick();
    });

    this.#timer2 = new Czasomierz(kinemol.kInterwalTimer2, () => program.TykniecieTimer2());

    // Esc closes the window as its close box does.
    element.addEventListener("keydown", (e) => {
      if (e.key !== "Escape" || e.defaultPrevented || e.altKey || e.ctrlKey || e.metaKey) return;
      e.preventDefault();
      program.ZamknijStatystyki();
    });
  }

  get element() {
    return this.#w.element;
  }
  get wykres() {
    return this.#wykres;
  }
  get timer2() {
    return this.#timer2;
  }
  get okno() {
    return this.#w;
  }

  // What changed in the window, as the program's change set gives it.
  pokaz(zmiany) {
    if (zmiany.tresc) this.#pokazTresc(zmiany.tresc);
    if (zmiany.teoria !== undefined) this.#pokazTeorie(zmiany.teoria);
    if (zmiany.tresc || zmiany.teoria !== undefined) this.#wykres.rysuj();
    if (zmiany.lista) this.#pokazListe(zmiany.lista);
    if (zmiany.wybrany !== undefined) this.#pokazWybrany(zmiany.wybrany);
    // A timer that runs keeps its beat.
    if (zmiany.timer2 !== undefined) this.#timer2.ustaw(zmiany.timer2);
    if (zmiany.widoczne !== undefined) {
      this.#w.pokaz(zmiany.widoczne);
      // A hidden canvas draws nothing: the chart is drawn again once the window shows.
      if (zmiany.widoczne) this.#wykres.rysuj();
    }
    // A window loaded again starts from the layout, not where it was left; one shown or hidden
    // takes or gives back its share of the page.
    if (zmiany.zaladowano) this.#rozklad().zaladowanoStatystyki();
    else if (zmiany.widoczne !== undefined) this.#rozklad().uloz(true);
    if (zmiany.odmaluj) this.#wykres.rysuj();
  }

  // The labels, from the program's table of them: the scale under the chart, then the figures.
  #utworzEtykiety(klient) {
    for (const { nazwa, podzialka } of this.#kinemol.EtykietyOknaStatystyk()) {
      const etykieta = document.createElement("div");
      etykieta.id = nazwa;
      etykieta.className = podzialka ? "etykieta podzialka" : "etykieta";
      // The scale's bare numbers are read with what they mark, from #skala.
      if (podzialka) etykieta.setAttribute("aria-hidden", "true");
      klient.append(etykieta);
      this.#etykiety.set(nazwa, etykieta);
    }
  }

  // The scale as a screen reader reads it, one line for each of its numbers, after the chart.
  #skalaDoCzytania(wykres) {
    const skala = document.createElement("div");
    skala.className = "tylko-czytnik";
    wykres.after(skala);
    return skala;
  }

  #pokazTresc(t) {
    this.element.querySelector(".pasek-tytulu .tytul").textContent = t.tytul;
    for (const [nazwa, tekst] of Object.entries(t.etykiety)) {
      this.#ustawTekst(this.#etykiety.get(nazwa), tekst);
    }
    this.#ustawTekst(this.#opisTeorii, t.wykres.opisTeorii);
    this.#ustawTekst(this.#opisWykresu, t.wykres.opis);
    this.#ustawTekst(this.#skala, t.skala.join("\n"));
    // The box shows one line per line of the text; it is set again only when the text changed,
    // so that what the user selected in it stays.
    if (this.#tekst.value !== t.text1) this.#tekst.value = t.text1;
    this.#wykres.dane = t.wykres;
  }

  #pokazTeorie(widoczna) {
    this.#opisTeorii.hidden = !widoczna;
    this.#wykres.pokazTeorie(widoczna);
  }

  #ustawTekst(element, tekst) {
    if (element.textContent !== tekst) element.textContent = tekst;
  }

  #pokazListe(wpisy) {
    this.#lista.replaceChildren(
      ...wpisy.map((tekst, i) => {
        const opcja = document.createElement("div");
        opcja.setAttribute("role", "option");
        opcja.id = `List1-${i}`;
        opcja.textContent = tekst;
        return opcja;
      }),
    );
    this.#pokazWybrany(this.#wybrany);
  }

  #pokazWybrany(wybrany) {
    this.#wybrany = wybrany;
    [...this.#lista.children].forEach((o, i) => o.setAttribute("aria-selected", String(i === wybrany)));
    if (wybrany >= 0) this.#lista.setAttribute("aria-activedescendant", `List1-${wybrany}`);
    else this.#lista.removeAttribute("aria-activedescendant");
  }

  #obslugaListy(program) {
    const lista = this.#lista;
    const wybierz = (wiersz) => program.List1_Click(wiersz);
    lista.addEventListener("click", (e) => {
      const opcja = e.target.closest('[role="option"]');
      if (opcja) wybierz([...lista.children].indexOf(opcja));
    });
    // The arrows choose as clicks do, as in a desktop list box.
    lista.addEventListener("keydown", (e) => {
      const n = lista.children.length;
      if (n === 0 || e.altKey || e.ctrlKey || e.metaKey) return;
      const teraz = this.#wybrany;
      const wiersz = { ArrowDown: teraz + 1, ArrowUp: teraz - 1, Home: 0, End: n - 1 }[e.key];
      if (wiersz === undefined) return;
      e.preventDefault();
      const doWiersza = Math.min(Math.max(wiersz, 0), n - 1);
      if (doWiersza !== teraz) wybierz(doWiersza);
    });
  }
}
