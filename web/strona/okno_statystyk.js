// The statistics window in the page: shows frmWykres's state (visibility, the chart with its
// theory, the labels, the list, the text, Timer2) and reports every event to it. It opens at each
// load beside the main window where the designed place is taken by it, moved into the viewport
// (the main window fills the page, so the place beside it lies outside: the window then stands at
// the viewport's right edge, at its designed height where that fits).
import { Czasomierz } from "./czasomierz.js";
import { OknoWStronie, obszarStrony } from "./okno_w_stronie.js";
import { kDpiStrony } from "./uklad.js";
import { Wykres } from "./wykres.js";

// The figure labels, each showing the program's text of the same name (lblSrednia for
// LblSrednia); with the scale under the chart, every label whose designed place the program
// gives with the other controls'.
const kFigury = [
  "LblLiczbaCzastek",
  "LblSrednia",
  "LblMaksimum",
  "LblOdchylenieStand",
  "LblMinimum",
  "LblSzerokoscPrzedzialu",
  "LblSumaKwadratow",
];
const kSkala = ["LblNaWykresie0", "LblNaWykresie1", "LblNaWykresie2"];
const kEtykiety = [...kSkala, ...kFigury];
// The line under the chart, one page pixel thick, in twips.
const kGruboscLinii = 15;
// The plot area inside the chart: from the middle of the left label under it to the middle of
// the right one, so that those labels stand at the ends of the scale; top and bottom margins.
const kMarginesGorny = 150;
const kMarginesDolny = 90;

export class OknoStatystyk {
  #kinemol;
  #okno; // frmWykres
  #zglos;
  #ramkaGlownego;
  #w; // the window in the page
  #wykres;
  #lista;
  #tekst;
  #etykiety = new Map();
  #opisTeorii;
  #timer2;
  #wersja;
  #zaladowania;
  #odmalowania;
  #pokazanyText1 = null;

  // ramkaGlownego() gives the main window's frame in page pixels; zglos(zdarzenie) runs a report
  // to frmWykres and then shows the program's new state.
  constructor(kinemol, okno, element, uklad, ramkaGlownego, zglos) {
    this.#kinemol = kinemol;
    this.#okno = okno;
    this.#zglos = zglos;
    this.#ramkaGlownego = ramkaGlownego;
    this.#w = new OknoWStronie(element, () => zglos(() => okno.Zamknij()));

    const klient = element.querySelector(".klient");
    const wysokosc = kinemol.kWysokoscStatystyk + kinemol.kWierszRozkladu;
    uklad.umiesc(klient, 0, 0, kinemol.kSzerokoscStatystyk, wysokosc);
    const miejsca = kinemol.KontrolkiOknaStatystyk();
    for (const id of kEtykiety) {
      const e = element.querySelector(`#${id}`);
      uklad.umiesc(e, ...miejsca[id]);
      this.#etykiety.set(id, e);
    }
    this.#opisTeorii = element.querySelector("#LblRozkladTeoretyczny");
    uklad.umiesc(this.#opisTeorii, ...miejsca.LblRozkladTeoretyczny);
    uklad.umiesc(element.querySelector("#Line1"), ...miejsca.Line1.slice(0, 3), kGruboscLinii);

    const plotno = element.querySelector("#MSChart1");
    const wykres = miejsca.MSChart1;
    uklad.umiesc(plotno, ...wykres);
    const srodek = ([lewo, , szerokosc]) => lewo + szerokosc / 2;
    this.#wykres = new Wykres(
      plotno,
      element.querySelector(".menu-podreczne"),
      {
        lewo: uklad.piksele(srodek(miejsca.LblNaWykresie0) - wykres[0]),
        prawo: uklad.piksele(srodek(miejsca.LblNaWykresie2) - wykres[0]),
        gora: uklad.piksele(kMarginesGorny),
        dol: uklad.piksele(wykres[3] - kMarginesDolny),
      },
      (widoczna) => zglos(() => okno.UstawWidocznoscTeorii(widoczna)),
      kinemol.kPolecenieTeorii,
    );

    this.#lista = element.querySelector("#List1");
    uklad.umiesc(this.#lista, ...miejsca.List1);
    this.#obslugaListy();
    this.#tekst = element.querySelector("#Text1");
    uklad.umiesc(this.#tekst, ...miejsca.Text1);

    // A double-click anywhere on the window that no control takes for itself: the list and the
    // text box take theirs (choosing, selecting a word).
    klient.addEventListener("dblclick", (e) => {
      if (!e.target.closest('[role="listbox"], textarea')) zglos(() => okno.Form_DblClick());
    });

    this.#timer2 = new Czasomierz(kinemol.kInterwalTimer2, () => zglos(() => okno.TykniecieTimer2()));
    this.#wersja = okno.Wersja() - 1; // the first mirroring shows the content
    this.#zaladowania = okno.Zaladowania();
    this.#odmalowania = okno.Odmalowania();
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

  odzwierciedl() {
    const okno = this.#okno;
    if (okno.Wersja() !== this.#wersja) {
      this.#wersja = okno.Wersja();
      this.#odzwierciedlTresc();
      this.#odzwierciedlListe();
    }
    // A timer that runs keeps its beat.
    this.#timer2.ustaw(okno.CzyTimer2Wlaczony());
    const bylo = this.#w.widoczne;
    this.#w.pokaz(okno.CzyWidoczne());
    // A hidden canvas draws nothing: the chart is drawn again once the window shows.
    if (!bylo && this.#w.widoczne) this.#wykres.rysuj();
    if (okno.Zaladowania() !== this.#zaladowania) {
      // A window loaded again starts from its designed place, not where it was left.
      this.#zaladowania = okno.Zaladowania();
      this.#miejscePoczatkowe();
    }
    if (okno.Odmalowania() !== this.#odmalowania) {
      this.#odmalowania = okno.Odmalowania();
      this.#wykres.rysuj();
    }
  }

  #miejscePoczatkowe() {
    const { szerokosc, wysokosc } = this.#w.rozmiar();
    const k = this.#kinemol;
    const miejsce = k.MiejsceOknaStatystyk(this.#ramkaGlownego(), szerokosc, wysokosc, kDpiStrony);
    const wStronie = k.NaEkranie(miejsce, szerokosc, wysokosc, obszarStrony());
    this.#w.przesun(wStronie.x, wStronie.y);
  }

  #odzwierciedlTresc() {
    const okno = this.#okno;
    const t = okno.Tresc();
    this.element.querySelector(".pasek-tytulu .tytul").textContent = t.tytul;
    kSkala.forEach((nazwa, i) => this.#ustawTekst(this.#etykiety.get(nazwa), t.lblNaWykresie[i]));
    for (const nazwa of kFigury) {
      this.#ustawTekst(this.#etykiety.get(nazwa), t[nazwa.replace(/^Lbl/, "lbl")]);
    }
    const teoria = okno.CzyTeoriaWidoczna();
    this.#ustawTekst(this.#opisTeorii, t.wykres.opisTeorii);
    this.#opisTeorii.hidden = !teoria;
    // The box shows one line per line of the text; it is set again only when the text changed.
    if (t.text1 !== this.#pokazanyText1) {
      this.#pokazanyText1 = t.text1;
      this.#tekst.value = t.text1.replaceAll("\r\n", "\n");
    }
    this.#wykres.ustaw(t.wykres, teoria);
  }

  #ustawTekst(element, tekst) {
    if (element.textContent !== tekst) element.textContent = tekst;
  }

  #odzwierciedlListe() {
    const wpisy = this.#okno.List1();
    const opcje = [...this.#lista.children];
    if (opcje.length !== wpisy.length || opcje.some((o, i) => o.textContent !== wpisy[i])) {
      this.#lista.replaceChildren(
        ...wpisy.map((tekst, i) => {
          const opcja = document.createElement("div");
          opcja.setAttribute("role", "option");
          opcja.id = `List1-${i}`;
          opcja.textContent = tekst;
          return opcja;
        }),
      );
    }
    const wybrany = this.#okno.List1Wybrany();
    [...this.#lista.children].forEach((o, i) => o.setAttribute("aria-selected", String(i === wybrany)));
    if (wybrany >= 0) this.#lista.setAttribute("aria-activedescendant", `List1-${wybrany}`);
    else this.#lista.removeAttribute("aria-activedescendant");
  }

  #obslugaListy() {
    const lista = this.#lista;
    const wybierz = (wiersz) => this.#zglos(() => this.#okno.List1_Click(wiersz));
    lista.addEventListener("click", (e) => {
      const opcja = e.target.closest('[role="option"]');
      if (opcja) wybierz([...lista.children].indexOf(opcja));
    });
    // The arrows choose as clicks do, as in a desktop list box.
    lista.addEventListener("keydown", (e) => {
      const n = lista.children.length;
      if (n === 0 || e.altKey || e.ctrlKey || e.metaKey) return;
      const teraz = this.#okno.List1Wybrany();
      const wiersz = { ArrowDown: teraz + 1, ArrowUp: teraz - 1, Home: 0, End: n - 1 }[e.key];
      if (wiersz === undefined) return;
      e.preventDefault();
      const doWiersza = Math.min(Math.max(wiersz, 0), n - 1);
      if (doWiersza !== teraz) wybierz(doWiersza);
    });
  }
}
