// The page's entry: starts the program and shows its windows.
import { Aplikacja } from "./aplikacja.js";
import { wczytajSilnik } from "./silnik.js";
import { wypelnijTeksty } from "./teksty.js";

const kinemol = await wczytajSilnik();
wypelnijTeksty(document, kinemol.TekstyProgramu());
const aplikacja = new Aplikacja(kinemol);
await aplikacja.uruchom();

// The tests and benchmarks reach the program here once the page is ready.
globalThis.Kinemol = { modul: kinemol, aplikacja, testy: aplikacja.dostepTestowy() };
