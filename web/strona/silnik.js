// The one loader of the program's WebAssembly: every page module that needs it awaits
// wczytajSilnik(), which starts the module on the first call and gives every caller the same
// instance.
let silnik;

export function wczytajSilnik() {
  // KinemolModul is the factory that the program's loader script defines.
  silnik ??= globalThis.KinemolModul();
  return silnik;
}
