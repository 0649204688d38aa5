// The page's windows as a user reaches them, for the browser tests: commands of the main window's
// menu by real clicks or real keys, the statistics window's close box, and what the windows show
// (captions as the menu has them, with "&" before the underlined letter; the statistics window's
// texts; the canvas's pixels).
import { literaDostepu } from "../../../web/strona/podpis.js";

// The menu item of that name ("mnuStartStop", "mnuPrezentacja3").
export const pozycja = (nazwa) => `#pasek-menu [data-nazwa="${nazwa}"]`;

// Runs the menu command of that name with the mouse: a presentation through its drop-down.
export async function kliknijMenu(strona, nazwa) {
  if (nazwa.startsWith("mnuPrezentacja") && nazwa !== "mnuPrezentacje") {
    await strona.click(pozycja("mnuPrezentacje"));
  }
  await strona.click(pozycja(nazwa));
}

async function alt(strona, litera) {
  await strona.keyboard.down("Alt");
  await strona.keyboard.press(`Key${litera.toUpperCase()}`);
  await strona.keyboard.up("Alt");
}

// Runs the menu command of that name from the keyboard: Alt and its access key where its caption
// has one (a presentation: Alt+P, then Down to its entry and Enter), else F10 and the arrows to
// it and Enter.
export async function menuKlawiszami(strona, nazwa) {
  const { podpisy, gdzie, wpis } = await strona.evaluate(
    (n, podpisZrodlo) => {
      const podpis = new Function(`return (${podpisZrodlo})`)();
      const pasek = [...document.querySelectorAll("#pasek-menu .pasek-pozycja")];
      const wpisy = [...document.querySelectorAll('#pasek-menu [role="menu"] [role="menuitem"]')];
      return {
        podpisy: pasek.map(podpis),
        gdzie: pasek.findIndex((p) => p.dataset.nazwa === n),
        wpis: wpisy.findIndex((p) => p.dataset.nazwa === n),
      };
    },
    nazwa,
    podpisElementu.toString(),
  );
  if (wpis >= 0) {
    await alt(strona, literaDostepu(podpisy[1]));
    for (let i = 0; i < wpis; ++i) await strona.keyboard.press("ArrowDown");
    await strona.keyboard.press("Enter");
    return;
  }
  if (gdzie < 0) throw new Error(`no menu item ${nazwa}`);
  const litera = literaDostepu(podpisy[gdzie]);
  if (litera) {
    await alt(strona, litera);
    return;
  }
  await strona.keyboard.press("F10");
  for (let i = 0; i < gdzie; ++i) await strona.keyboard.press("ArrowRight");
  await strona.keyboard.press("Enter");
}

export async function zamknijStatystyki(strona) {
  await strona.click("#statystyki .zamknij");
}

// In the page: an element's caption as the program gives it, "&" before the underlined letter.
// A function the tests pass to evaluate, so it names nothing outside itself.
function podpisElementu(element) {
  let podpis = "";
  for (const w of element.childNodes) {
    const tekst = w.textContent.replaceAll("&", "&&");
    podpis += w.nodeType === Node.ELEMENT_NODE && w.classList.contains("klawisz") ? `&${tekst}` : tekst;
  }
  return podpis;
}

// What the windows show, read from the page as a user sees it.
export function pokazane(strona) {
  return strona.evaluate((podpisZrodlo) => {
    const podpis = new Function(`return (${podpisZrodlo})`)();
    const statystyki = document.getElementById("statystyki");
    const tekst = (id) => document.getElementById(id).textContent;
    const opcje = [...document.querySelectorAll('#List1 [role="option"]')];
    return {
      tytul: document.getElementById("glowne-tytul").textContent,
      tytulDokumentu: document.title,
      menu: [...document.querySelectorAll("#pasek-menu .pasek-pozycja")].map(podpis),
      prezentacje: [...document.querySelectorAll('#pasek-menu [role="menu"] [role="menuitem"]')].map(podpis),
      statystyki: {
        widoczne: !statystyki.hidden,
        tytul: statystyki.querySelector(".tytul").textContent,
        // Every label of the program's table by its name, in the table's order: the scale under
        // the chart, then the figures.
        etykiety: Object.fromEntries(
          Kinemol.modul.EtykietyOknaStatystyk().map(({ nazwa }) => [nazwa, tekst(nazwa)]),
        ),
        opisTeorii: tekst("LblRozkladTeoretyczny"),
        // A text box gives its lines with LF; the program's are CR LF.
        text1: document.getElementById("Text1").value.replaceAll("\n", "\r\n"),
        lista: opcje.map((o) => o.textContent),
        wybrany: opcje.findIndex((o) => o.getAttribute("aria-selected") === "true"),
        wykres: Kinemol.aplikacja.oknoStatystyk.wykres.dane,
        teoriaWidoczna: Kinemol.aplikacja.oknoStatystyk.wykres.teoriaWidoczna,
      },
    };
  }, podpisElementu.toString());
}

// The canvas's pixels: its size and its RGBA bytes.
export async function obrazStrony(strona) {
  const { szerokosc, wysokosc, base64 } = await strona.evaluate(() => {
    const p = document.getElementById("obraz");
    const dane = p.getContext("2d").getImageData(0, 0, p.width, p.height).data;
    let tekst = "";
    for (let i = 0; i < dane.length; i += 0x8000) {
      tekst += String.fromCharCode(...dane.subarray(i, i + 0x8000));
    }
    return { szerokosc: p.width, wysokosc: p.height, base64: btoa(tekst) };
  });
  return { szerokosc, wysokosc, piksele: Buffer.from(base64, "base64") };
}
