// Captions with an access key: an ampersand marks the letter after it ("&Start"), "&&" stands for
// an ampersand itself. The page shows the letter underlined, as the desktop does.

// The caption's text and the place in it of its access key (-1 when it has none).
export function rozbierzPodpis(podpis) {
  let tekst = "";
  let klawisz = -1;
  for (let i = 0; i < podpis.length; ++i) {
    if (podpis[i] === "&" && i + 1 < podpis.length) {
      ++i;
      if (podpis[i] !== "&" && klawisz < 0) klawisz = tekst.length;
    }
    tekst += podpis[i];
  }
  return { tekst, klawisz };
}

// The access key's letter in lower case, or "" when the caption has none.
export function literaDostepu(podpis) {
  const { tekst, klawisz } = rozbierzPodpis(podpis);
  return klawisz < 0 ? "" : tekst[klawisz].toLocaleLowerCase("pl");
}

// Puts the caption into element, its access key's letter underlined.
export function pokazPodpis(element, podpis) {
  const { tekst, klawisz } = rozbierzPodpis(podpis);
  if (klawisz < 0) {
    element.textContent = tekst;
    return;
  }
  const litera = document.createElement("span");
  litera.className = "klawisz";
  litera.textContent = tekst[klawisz];
  element.replaceChildren(tekst.slice(0, klawisz), litera, tekst.slice(klawisz + 1));
}

// The letter of a key press with Alt, whatever the keyboard layout makes of it with Alt held
// (Option+S gives "ß" on a Mac): the key's own letter where it is one of A to Z.
export function literaKlawisza(zdarzenie) {
  const litera = /^Key([A-Z])$/.exec(zdarzenie.code ?? "");
  if (litera) return litera[1].toLowerCase();
  return zdarzenie.key.length === 1 ? zdarzenie.key.toLocaleLowerCase("pl") : "";
}
