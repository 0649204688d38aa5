// The windows' designed places and sizes are in twips (1/1440 inch); a page pixel is 1/96 inch.
export const kDpiStrony = 96;

export class Uklad {
  #kinemol;

  constructor(kinemol) {
    this.#kinemol = kinemol;
  }

  piksele(twipy) {
    return this.#kinemol.TwipyNaPiksele(twipy, kDpiStrony);
  }

  // Places element at (lewo, gora) in its window's client area with that size, all in twips.
  umiesc(element, lewo, gora, szerokosc, wysokosc) {
    Object.assign(element.style, {
      left: `${this.piksele(lewo)}px`,
      top: `${this.piksele(gora)}px`,
      width: `${this.piksele(szerokosc)}px`,
      height: `${this.piksele(wysokosc)}px`,
    });
  }
}

// Runs zmiana whenever the device pixel ratio changes: the page zoomed, or the browser window
// moved to a screen of another density.
export function poZmianieGestosciPikseli(zmiana) {
  const sledz = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
      "change",
      () => {
        zmiana();
        sledz();
      },
      { once: true },
    );
  };
  sledz();
}
