// The one loader of the program's WebAssembly: every page module that needs it awaits
// wczytajSilnik(), which starts the module on the first call and gives every caller the same
// instance: the program built with WebAssembly SIMD where the browser has it, else the one built
// without.
let silnik;

// The smallest module that needs SIMD: a function that makes a v128 (i32.const 0, i8x16.splat,
// i8x16.popcnt). Only a browser with SIMD takes it as valid.
const kModulSimd = new Uint8Array([
  0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0, 253, 15, 253,
  98, 11,
]);

export function maSimd() {
  return WebAssembly.validate(kModulSimd);
}

export function wczytajSilnik() {
  // The factories that the program's loader scripts define.
  silnik ??= (maSimd() ? globalThis.KinemolModul : globalThis.KinemolModulBezSimd)();
  return silnik;
}
