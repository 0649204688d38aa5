// The fingerprints of the native tests, computed in Node from what the page shows: the 64-bit
// FNV-1a of tests/support/odcisk_stanu.h over 32-bit words, and the texts and the picture as
// tests/control/sesja_test.cpp puts them into it.
const kMaska = (1n << 64n) - 1n;

export class OdciskStanu {
  #hash = 0xcbf29ce484222325n;

  dodaj(slowo) {
    for (let bajt = 0; bajt < 4; ++bajt) {
      this.#hash ^= BigInt((slowo >>> (8 * bajt)) & 0xff);
      this.#hash = (this.#hash * 0x100000001b3n) & kMaska;
    }
  }

  // A text's UTF-8 bytes, each a word, and then the word 0xFFFFFFFF.
  dodajTekst(tekst) {
    for (const b of new TextEncoder().encode(tekst)) this.dodaj(b);
    this.dodaj(0xffffffff);
  }

  wartosc() {
    return `0x${this.#hash.toString(16).padStart(16, "0")}`;
  }
}

// An image's fingerprint: its width and height, then every pixel as 0x00BBGGRR, row after row;
// piksele holds the bytes R, G, B, A of each pixel.
export function odciskObrazu(szerokosc, wysokosc, piksele) {
  const o = new OdciskStanu();
  o.dodaj(szerokosc);
  o.dodaj(wysokosc);
  for (let i = 0; i < szerokosc * wysokosc * 4; i += 4) {
    o.dodaj(piksele[i] | (piksele[i + 1] << 8) | (piksele[i + 2] << 16));
  }
  return o.wartosc();
}

// x as C's printf("%.<kCyfr>g") writes it (the native test's form of a number), exactly: the
// binary value's decimal digits rounded to kCyfr significant ones, halves to even, without
// trailing zeros.
export function liczbaG(x, kCyfr = 17) {
  if (x === 0) return "0";
  if (!Number.isFinite(x)) return Number.isNaN(x) ? "nan" : x > 0 ? "inf" : "-inf";
  const znak = x < 0 ? "-" : "";
  // |x| = m * 2^w exactly, m a whole number.
  const bity = new DataView(new ArrayBuffer(8));
  bity.setFloat64(0, Math.abs(x));
  const slowo = bity.getBigUint64(0);
  const wykladnikPola = Number(slowo >> 52n);
  const mantysa = slowo & ((1n << 52n) - 1n);
  const m = wykladnikPola === 0 ? mantysa : mantysa | (1n << 52n);
  const w = (wykladnikPola === 0 ? 1 : wykladnikPola) - 1075;
  // |x| = cyfry * 10^-przesuniecie, exactly.
  let cyfry;
  let przesuniecie;
  if (w >= 0) {
    cyfry = (m << BigInt(w)).toString();
    przesuniecie = 0;
  } else {
    cyfry = (m * 5n ** BigInt(-w)).toString();
    przesuniecie = -w;
  }
  // To kCyfr significant digits, halves to even.
  let wykladnik = cyfry.length - 1 - przesuniecie; // of the first digit
  if (cyfry.length > kCyfr) {
    const zostaje = BigInt(cyfry.slice(0, kCyfr));
    const reszta = cyfry.slice(kCyfr);
    const polowa = "5" + "0".repeat(reszta.length - 1);
    let z = zostaje;
    if (reszta > polowa || (reszta === polowa && zostaje % 2n === 1n)) z += 1n;
    cyfry = z.toString();
    if (cyfry.length > kCyfr) {
      cyfry = cyfry.slice(0, kCyfr);
      wykladnik += 1;
    }
  }
  cyfry = cyfry.padEnd(kCyfr, "0");
  const bezZer = (t) => (t.includes(".") ? t.replace(/0+$/, "").replace(/\.$/, "") : t);
  if (wykladnik < -4 || wykladnik >= kCyfr) {
    const mantysaTekst = bezZer(`${cyfry[0]}.${cyfry.slice(1)}`);
    const e = Math.abs(wykladnik).toString().padStart(2, "0");
    return `${znak}${mantysaTekst}e${wykladnik < 0 ? "-" : "+"}${e}`;
  }
  if (wykladnik < 0) return znak + bezZer(`0.${"0".repeat(-wykladnik - 1)}${cyfry}`);
  return znak + bezZer(`${cyfry.slice(0, wykladnik + 1)}.${cyfry.slice(wykladnik + 1)}`);
}
