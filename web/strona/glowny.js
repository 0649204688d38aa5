// The page's entry: starts the program and shows its windows.
import { Aplikacja } from "./aplikacja.js";
import { wczytajSilnik } from "./silnik.js";
import { wypelnijTeksty } from "./teksty.js";

// The program and the page's application, as started, for a module joined after this one.
export const kinemol = await wczytajSilnik();
wypelnijTeksty(document, kinemol.TekstyProgramu());
export const aplikacja = new Aplikacja(kinemol);
await aplikacja.uruchom();
