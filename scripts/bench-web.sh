#!/usr/bin/env bash
# Measures the engine's step in the browser page against the native build's on this machine, in
# one run: the large gases of 128, 1 000 and 32 767 particles, the native side from the Google
# Benchmark program build/bench/zderzenia_bench (preset "default"), the page in Debian's
# Chromium, headless. Prints both times and their ratios; a benchmark, not a test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target zderzenia_bench
scripts/web.sh
node bench/web/krok_strony.mjs build/bench/zderzenia_bench build-web/kinemol.html
