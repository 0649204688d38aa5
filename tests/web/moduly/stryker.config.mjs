// The mutation run of the page's modules against their Node tests, run by hand (not in CI: it
// takes minutes), from the repository's root:
//   npx stryker run tests/web/moduly/stryker.config.mjs
// It mutates web/strona/*.js in a sandbox copy of the page's modules and their tests, runs the
// Node tests for each mutant, and writes its report to build-mutation/.
export default {
  mutate: ["web/strona/*.js", "!web/strona/glowny.js", "!web/strona/silnik.js"],
  // Into the sandbox only what the tests need.
  ignorePatterns: ["/*", "!/web", "/web/*", "!/web/strona", "!/tests", "/tests/*", "!/tests/web", "/tests/web/*", "!/tests/web/moduly", "!/package.json"],
  testRunner: "command",
  commandRunner: { command: "node --test tests/web/moduly/*.test.mjs" },
  coverageAnalysis: "off",
  concurrency: 4,
  timeoutMS: 20000,
  reporters: ["clear-text", "json", "html", "progress"],
  jsonReporter: { fileName: "build-mutation/mutation.json" },
  htmlReporter: { fileName: "build-mutation/mutation.html" },
  tempDirName: "build-mutation/sandbox",
  cleanTempDir: true,
};
