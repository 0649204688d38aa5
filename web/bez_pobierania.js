// Put before the engine's loader (--pre-js), inside its scope. In a browser the loader fetches
// its own WebAssembly, which SINGLE_FILE keeps in a data: URL; with no fetch in its scope it
// decodes that URL itself, so the page makes no request of any kind. Nothing else in the loader
// fetches anything: it has no file system.
var fetch;
