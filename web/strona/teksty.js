// The labels of the page's HTML from the program's catalogue of texts: an element's data-tekst
// names the text of its content, data-tekst-<attribute> the text of that attribute
// (data-tekst-aria-label="kZamknij" gives aria-label="Zamknij").
const kPrzedrostek = "data-tekst";

export function wypelnijTeksty(korzen, teksty) {
  for (const element of korzen.querySelectorAll("*")) {
    for (const { name, value } of [...element.attributes]) {
      if (!name.startsWith(kPrzedrostek)) continue;
      if (!Object.hasOwn(teksty, value)) throw new Error(`the catalogue has no text ${value}`);
      if (name === kPrzedrostek) element.textContent = teksty[value];
      else element.setAttribute(name.slice(kPrzedrostek.length + 1), teksty[value]);
    }
  }
}
