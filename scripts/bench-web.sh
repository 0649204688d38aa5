#!/usr/bin/env bash
# Measures the browser page on this machine, in one run (bench/web/krok_strony.mjs): the engine's
# step in the page against the native build's for the large gases of 128, 1 000 and 32 767
# particles, the native side from the Google Benchmark program build/bench/zderzenia_bench
# (preset "default"); and the page's tick with its drawing and putImageData at 32 767 points
# against the page's own step. The page runs in Debian's Chromium, headless, as its test build
# (build-web/kinemol_test.html: the shipped page's program with the large gases bound). Prints
# the times and their ratios; a benchmark, not a test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target zderzenia_bench
scripts/web.sh
cmake --build --preset web --target kinemol_test_html
node bench/web/krok_strony.mjs build/bench/zderzenia_bench build-web/kinemol_test.html
