// The program's icon, which the page holds as its own icon (a data: URL of the SVG): put into the
// windows as SVG elements of the page itself, so that showing it loads nothing, not even from a
// data: URL.
let svg;

export function ikonaProgramu() {
  if (!svg) {
    const href = document.querySelector('link[rel="icon"]').href;
    const bajty = Uint8Array.from(atob(href.slice(href.indexOf(",") + 1)), (c) => c.charCodeAt(0));
    const dokument = new DOMParser().parseFromString(new TextDecoder().decode(bajty), "image/svg+xml");
    svg = dokument.documentElement;
    svg.querySelector("title")?.remove();
    svg.setAttribute("aria-hidden", "true");
  }
  return document.importNode(svg, true);
}
