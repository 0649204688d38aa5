// The browser tests' own copy of the native fingerprints' number form: printf's "%.17g", exact,
// against what glibc's printf writes for the same doubles.
import assert from "node:assert/strict";
import { test } from "node:test";

import { liczbaG } from "./support/odcisk.mjs";

// [the double, glibc's "%.17g" of it]
const kPrzypadki = [
  [0, "0"],
  [499, "499"],
  [12.5, "12.5"],
  [-12.5, "-12.5"],
  [0.1, "0.10000000000000001"],
  [1 / 3, "0.33333333333333331"],
  [0.30000000000000004, "0.30000000000000004"],
  [1234.5678, "1234.5678"],
  [0.000123456789, "0.000123456789"],
  [7.7e-5, "7.7000000000000001e-05"],
  [1e-5, "1.0000000000000001e-05"],
  [1e16, "10000000000000000"],
  [1e17, "1e+17"],
  [99999999999999999, "1e+17"],
  [123456789012345678, "1.2345678901234568e+17"],
  [(2 / 3) * 1e20, "6.6666666666666664e+19"],
  [1.5e-300, "1.5000000000000001e-300"],
  [5e-324, "4.9406564584124654e-324"],
  // 131073 / 131072 has 18 significant digits ending in 5: the tie goes to the even digit.
  [131073 / 131072, "1.0000076293945312"],
  [131075 / 131072, "1.0000228881835938"],
];

test("numbers are written as printf's %.17g writes them, ties to even", () => {
  for (const [x, tekst] of kPrzypadki) assert.equal(liczbaG(x), tekst, String(x));
});
