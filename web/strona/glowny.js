// The page's entry: starts the engine and shows the program's title.
import { wczytajSilnik } from "./silnik.js";

const kinemol = await wczytajSilnik();
const tytul = kinemol.TytulProgramu();
document.title = tytul;
document.getElementById("tytul").textContent = tytul;

// The tests and benchmarks reach the engine here once the page is ready.
globalThis.Kinemol = kinemol;
