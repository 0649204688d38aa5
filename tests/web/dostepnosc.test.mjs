// The page as a keyboard and screen-reader user meets it: axe-core finds no violation of the
// WCAG 2.1 A and AA rules (nor of its best practices) in any state of the page; a session done
// with the keyboard alone reaches every task with the focus always shown; and Chromium's
// accessibility tree holds the drawing's description and the announcements of each command.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

import { menuKlawiszami } from "./support/okna.mjs";
import { opiszStrone } from "./support/strona.mjs";

const kAxe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const kReguly = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "best-practice"];

// Every violation axe finds in the page now, as "rule: the elements".
async function naruszenia(strona) {
  if (!(await strona.evaluate(() => typeof axe !== "undefined"))) await strona.evaluate(kAxe);
  return strona.evaluate(async (reguly) => {
    const wynik = await axe.run(document, { runOnly: { type: "tag", values: reguly } });
    return wynik.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  }, kReguly);
}

const wstrzymaj = (s) => s.evaluate(() => Kinemol.testy.wstrzymajCzasomierze());
const tyknij = (s, n = 1) => s.evaluate((k) => Kinemol.testy.tykniecia(k), n);

async function shift(strona, klawisz) {
  await strona.keyboard.down("Shift");
  await strona.keyboard.press(klawisz);
  await strona.keyboard.up("Shift");
}

async function alt(strona, klawisz) {
  await strona.keyboard.down("Alt");
  await strona.keyboard.press(klawisz);
  await strona.keyboard.up("Alt");
}

// The focused element's frame, a little wider (an outline may lie just outside it), in the
// viewport; null when the focus is on no element shown.
function ramkaFokusu() {
  const e = document.activeElement;
  if (!e || e === document.body || e.closest("[hidden]")) return null;
  const r = e.getBoundingClientRect();
  if (r.width === 0 || r.height === 0) return null;
  const x = Math.max(r.left - 3, 0);
  const y = Math.max(r.top - 3, 0);
  return {
    opis: e.dataset.nazwa ?? (e.id || e.className),
    x,
    y,
    width: Math.min(r.right + 3, innerWidth) - x,
    height: Math.min(r.bottom + 3, innerHeight) - y,
  };
}

// The focused element looks different from the same element without the focus: its pixels,
// taken with the focus and then with the focus taken away for a moment (its focus events held
// back, so that no window reacts to it), differ. Returns what has the focus.
async function fokusWidoczny(strona, krok) {
  const ramka = await strona.evaluate(ramkaFokusu);
  assert.notEqual(ramka, null, `${krok}: the focus is on no element shown`);
  const { opis, ...clip } = ramka;
  // Within the viewport as it stands: a shot beyond it would resize the viewport, and the windows
  // with it.
  const zdjecie = () => strona.screenshot({ clip, captureBeyondViewport: false });
  const z = await zdjecie();
  await strona.evaluate(() => {
    const wstrzymaj = (e) => e.stopImmediatePropagation();
    const typy = ["focusout", "blur", "focusin", "focus"];
    for (const typ of typy) window.addEventListener(typ, wstrzymaj, { capture: true });
    const e = document.activeElement;
    globalThis.oddajFokusTestu = () => {
      e.focus({ preventScroll: true });
      for (const typ of typy) window.removeEventListener(typ, wstrzymaj, { capture: true });
      delete globalThis.oddajFokusTestu;
    };
    e.blur();
  });
  const bez = await zdjecie();
  await strona.evaluate(() => globalThis.oddajFokusTestu());
  assert.ok(!z.equals(bez), `${krok}: the focus on ${opis} does not show`);
  return opis;
}

// The drawing's name and description and the live region's announcements as Chromium's
// accessibility tree holds them.
async function drzewo(cdp) {
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  const wartosc = (n, pole) => n[pole]?.value ?? "";
  const obraz = nodes.find((n) => n.role?.value === "image" && wartosc(n, "name") === "Cząstki gazu w pudle");
  const status = nodes.find((n) => n.role?.value === "status");
  // The texts of the region's nodes, without the boxes a line of text is split into.
  const tekstyPod = (n) => {
    const dzieci = (n?.childIds ?? []).map((id) => nodes.find((m) => m.nodeId === id)).filter(Boolean);
    const wlasny = n.role?.value === "StaticText" ? [wartosc(n, "name")] : [];
    return [...wlasny, ...dzieci.filter((d) => d.role?.value !== "InlineTextBox").flatMap(tekstyPod)];
  };
  return {
    opis: obraz ? wartosc(obraz, "description") : null,
    ogloszenie: status ? tekstyPod(status).filter((t) => t !== "").at(-1) ?? "" : null,
    ogloszenieNaZywo: status?.properties?.find((p) => p.name === "live")?.value.value,
  };
}

opiszStrone("Accessibility", (test) => {
  test("axe finds no violation in any state of the page", async ({ otworz }) => {
    const strona = await otworz();
    await wstrzymaj(strona);
    const stany = {};
    const sprawdz = async (stan) => {
      stany[stan] = await naruszenia(strona);
    };
    await sprawdz("start-up");
    await strona.keyboard.press("F10");
    await sprawdz("the menu bar entered");
    await strona.keyboard.press("Escape");
    const listy = await strona.$$eval("#pasek-menu [aria-haspopup]", (p) => p.map((e) => e.dataset.nazwa));
    for (const nazwa of listy) {
      await strona.evaluate((n) => document.querySelector(`#pasek-menu [data-nazwa="${n}"]`).click(), nazwa);
      await sprawdz(`menu ${nazwa} open`);
      await strona.keyboard.press("Escape");
      await strona.keyboard.press("Escape");
    }
    await menuKlawiszami(strona, "mnuStat");
    await menuKlawiszami(strona, "mnuStartStop");
    await tyknij(strona, 5);
    const wiersze = await strona.$$eval('#List1 [role="option"]', (o) => o.length);
    assert.ok(wiersze >= 2);
    for (let w = 0; w < wiersze; ++w) {
      await strona.evaluate((k) => Kinemol.aplikacja.program.List1_Click(k), w);
      await strona.evaluate(() => Kinemol.testy.odswiezenie());
      await sprawdz(`statistics of row ${w}`);
    }
    await strona.focus("#MSChart1");
    await shift(strona, "F10");
    await sprawdz("the chart's context menu");
    await strona.keyboard.press("Enter");
    await sprawdz("statistics, theory hidden");
    await strona.focus("#MSChart1");
    await shift(strona, "F10");
    await strona.keyboard.press("Enter");
    await sprawdz("statistics, theory shown");
    await alt(strona, "F7");
    await sprawdz("the statistics window's title bar, to move it");
    await strona.keyboard.press("Enter");
    await menuKlawiszami(strona, "mnuOKinemol");
    await sprawdz("About");
    await strona.evaluate(() => Kinemol.aplikacja.program.cmdSysInfo_Click());
    await sprawdz("the System Info message");
    await strona.keyboard.press("Enter");
    await strona.keyboard.press("Escape");
    await strona.evaluate(() => Kinemol.testy.polozenieTloka(1e30));
    await tyknij(strona);
    assert.equal(await strona.$eval("#komunikat", (d) => d.open), true, "a step error's message");
    await sprawdz("a step error's message");
    await strona.keyboard.press("Enter");
    await sprawdz("after the step error");
    const zNaruszeniami = Object.fromEntries(Object.entries(stany).filter(([, n]) => n.length > 0));
    assert.deepEqual(zNaruszeniami, {});
  });

  test("the keyboard alone does every task, and after each step the focus shows", async ({ otworz }) => {
    const strona = await otworz();
    await wstrzymaj(strona);
    // No mouse at all: any pointer event in the page fails the session.
    await strona.evaluate(() => {
      globalThis.mysz = [];
      for (const typ of ["pointerdown", "mousedown", "click", "contextmenu"]) {
        document.addEventListener(typ, (e) => e.isTrusted && e.detail > 0 && globalThis.mysz.push(typ), true);
      }
    });
    const fokus = () => strona.evaluate(() => document.activeElement.dataset.nazwa ?? document.activeElement.id);
    const statystyki = () => strona.$eval("#statystyki", (e) => ({ widoczne: !e.hidden, x: e.offsetLeft, y: e.offsetTop }));

    await strona.keyboard.press("F10");
    assert.equal(await fokusWidoczny(strona, "F10"), "mnuStartStop");
    await strona.keyboard.press("Escape");
    assert.equal(await fokusWidoczny(strona, "the menu left"), "obraz");
    for (const krok of ["start", "stop"]) {
      await menuKlawiszami(strona, "mnuStartStop");
      await fokusWidoczny(strona, krok);
    }
    for (let i = 1; i <= 6; ++i) {
      await menuKlawiszami(strona, `mnuPrezentacja${i}`);
      assert.equal(await fokusWidoczny(strona, `presentation ${i}`), "obraz");
    }
    // The last presentation opens the statistics window itself.
    if (!(await statystyki()).widoczne) await menuKlawiszami(strona, "mnuStat");
    assert.equal((await statystyki()).widoczne, true);
    await fokusWidoczny(strona, "statistics opened");
    // Tab goes on into the statistics window: its close box, the chart, the list.
    const poTab = [];
    while ((await fokus()) !== "List1" && poTab.length < 6) {
      await strona.keyboard.press("Tab");
      poTab.push(await fokusWidoczny(strona, `Tab ${poTab.length + 1}`));
    }
    assert.deepEqual(poTab, ["zamknij", "MSChart1", "List1"], "Tab goes on from the drawing into the window");
    const wybrany = () => strona.$eval("#List1", (e) => e.getAttribute("aria-activedescendant"));
    const przed = await wybrany();
    await strona.keyboard.press("ArrowDown");
    assert.notEqual(await wybrany(), przed, "a quantity chosen");
    await fokusWidoczny(strona, "a quantity chosen");

    await shift(strona, "Tab");
    assert.equal(await fokusWidoczny(strona, "back to the chart"), "MSChart1");
    const teoria = () => strona.evaluate(() => Kinemol.aplikacja.oknoStatystyk.wykres.teoriaWidoczna);
    const byla = await teoria();
    await shift(strona, "F10");
    await fokusWidoczny(strona, "the chart's context menu");
    await strona.keyboard.press("Enter");
    assert.equal(await teoria(), !byla, "the theory toggled");
    assert.equal(await fokusWidoczny(strona, "theory toggled"), "MSChart1");

    const miejsce = await statystyki();
    await alt(strona, "F7");
    await fokusWidoczny(strona, "Alt+F7");
    for (const k of ["ArrowLeft", "ArrowLeft", "ArrowLeft", "ArrowDown"]) await strona.keyboard.press(k);
    const po = await statystyki();
    assert.deepEqual([po.x, po.y], [miejsce.x - 30, miejsce.y + 10], "the window moved by the arrows");
    await fokusWidoczny(strona, "moved");
    await strona.keyboard.press("Enter");
    assert.equal(await fokusWidoczny(strona, "moving ended"), "MSChart1");
    await strona.keyboard.press("Escape");
    assert.equal((await statystyki()).widoczne, false, "Esc closed the window");
    assert.equal(await fokusWidoczny(strona, "statistics closed"), "obraz", "the focus back where it came from");

    // Entered from the About window, the statistics window gives the focus back there.
    await menuKlawiszami(strona, "mnuStat");
    await menuKlawiszami(strona, "mnuOKinemol");
    assert.equal(await fokusWidoczny(strona, "About opened"), "cmdOK");
    const wAbout = [await fokus()];
    for (let i = 0; i < 4 && !(await strona.evaluate(() => document.activeElement.closest("#statystyki"))); ++i) {
      await shift(strona, "Tab");
      wAbout.push(await fokusWidoczny(strona, `Shift+Tab ${i + 1}`));
    }
    assert.deepEqual(wAbout, ["cmdOK", "zamknij", "Text1"], "Shift+Tab goes back from About into the statistics window");
    await strona.keyboard.press("Escape");
    assert.equal((await statystyki()).widoczne, false);
    await fokusWidoczny(strona, "statistics closed again");
    assert.equal(await strona.evaluate(() => document.activeElement.closest("section").id), "o-programie", "the focus back in About");
    await strona.keyboard.press("Tab");
    assert.equal(await fokusWidoczny(strona, "Tab in About"), "cmdOK");
    await strona.keyboard.press("Tab");
    assert.equal(await fokusWidoczny(strona, "Tab in About"), "cmdSysInfo");
    await strona.keyboard.press("Enter");
    assert.equal(await strona.$eval("#komunikat", (d) => d.open), true);
    await fokusWidoczny(strona, "a message");
    await strona.keyboard.press("Enter");
    assert.equal(await fokusWidoczny(strona, "the message dismissed"), "cmdSysInfo");
    await strona.keyboard.press("Escape");
    assert.equal(await strona.$eval("#o-programie", (e) => e.hidden), true);
    assert.equal(await fokusWidoczny(strona, "About closed"), "obraz");
    assert.deepEqual(await strona.evaluate(() => globalThis.mysz), [], "no mouse event");
  });

  test("the accessibility tree holds the drawing's description and each command's announcement once", async ({ otworz }) => {
    const strona = await otworz();
    await wstrzymaj(strona);
    const cdp = await strona.createCDPSession();
    await cdp.send("Accessibility.enable");
    // Every change of the live region, each on its own, to count the announcements.
    await strona.evaluate(() => {
      globalThis.ogloszenia = [];
      new MutationObserver((zmiany) => {
        for (const z of zmiany) globalThis.ogloszenia.push([...z.addedNodes].map((w) => w.textContent).join(""));
      }).observe(document.getElementById("ogloszenia"), { childList: true, subtree: true, characterData: true });
    });
    const poczatek = await drzewo(cdp);
    assert.equal(poczatek.ogloszenieNaZywo, "polite");
    assert.match(poczatek.opis, /Gaz podstawowy: \d+ cząst\w*\..* Animacja zatrzymana\.$/);

    await menuKlawiszami(strona, "mnuStartStop");
    await tyknij(strona, 30);
    const biegnie = await drzewo(cdp);
    assert.match(biegnie.opis, /Animacja trwa\.$/);
    assert.equal(biegnie.ogloszenie, "Animacja uruchomiona.");

    const nazwa = await strona.$eval('#pasek-menu [data-nazwa="mnuPrezentacja2"]', (e) => e.textContent);
    await menuKlawiszami(strona, "mnuPrezentacja2");
    const druga = await drzewo(cdp);
    assert.ok(druga.opis.startsWith(`${nazwa}.`), druga.opis);
    assert.match(druga.ogloszenie, new RegExp(`^Prezentacja: ${nazwa}\\.`));
    await tyknij(strona, 30);
    await menuKlawiszami(strona, "mnuStartStop");
    await menuKlawiszami(strona, "mnuStartStop");
    await tyknij(strona, 10);
    await strona.evaluate(() => Kinemol.testy.polozenieTloka(1e30));
    await tyknij(strona);
    await strona.keyboard.press("Enter"); // the message box read and closed
    const blad = await drzewo(cdp);
    assert.match(blad.ogloszenie, /Symulacja została zatrzymana: przepełnienie/);
    assert.match(blad.opis, /Animacja zatrzymana\.$/);
    const ogloszenia = await strona.evaluate(() => globalThis.ogloszenia);
    assert.equal(ogloszenia.length, 5, ogloszenia.join(" | "));
    assert.equal(ogloszenia[0], "Animacja uruchomiona.");
    assert.equal(ogloszenia.at(-1), blad.ogloszenie);
  });

  test("the chart, its scale and the English texts are told as they are", async ({ otworz }) => {
    const strona = await otworz();
    await wstrzymaj(strona);
    await menuKlawiszami(strona, "mnuStat");
    const cdp = await strona.createCDPSession();
    await cdp.send("Accessibility.enable");
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const wykres = nodes.find((n) => n.role?.value === "image" && n.name?.value === "Histogram");
    assert.match(wykres.description.value, /^Histogram: .*; najliczniejszy przedział .*\. Klawisz menu lub Shift\+F10: Pokaż rozkład teoretyczny\.$/);
    await menuKlawiszami(strona, "mnuOKinemol");
    await strona.evaluate(() => Kinemol.aplikacja.program.cmdSysInfo_Click());
    const strony = await strona.evaluate(() => ({
      skala: [...document.querySelectorAll(".podzialka")].map((e) => [e.textContent, e.getAttribute("aria-hidden")]),
      czytana: document.querySelector("#MSChart1 + .tylko-czytnik").textContent,
      sysInfo: document.getElementById("cmdSysInfo").lang,
      komunikat: document.getElementById("komunikat-tresc").lang,
      ok: document.getElementById("cmdOK").lang,
    }));
    assert.deepEqual(strony.czytana.split("\n"), [
      `Skala od ${strony.skala[0][0]}`,
      `Środek skali ${strony.skala[1][0]}`,
      `Skala do ${strony.skala[2][0]}`,
    ]);
    assert.deepEqual(strony.skala.map(([, ukryta]) => ukryta), ["true", "true", "true"]);
    assert.deepEqual([strony.sysInfo, strony.komunikat, strony.ok], ["en", "en", ""]);
  });
});
