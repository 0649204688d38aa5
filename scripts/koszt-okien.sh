#!/usr/bin/env bash
# What the running program costs the processor against a bare window repainting at 20 Hz, on a
# private Xvfb display (build/bench/koszt_okna_bench; see its header). Arguments go to the
# benchmark program, for instance --benchmark_repetitions=3. KOSZT_OKIEN_PROGRAM names another
# build of the benchmark to measure instead.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${KOSZT_OKIEN_PROGRAM:-build/bench/koszt_okna_bench}
if [ -z "${KOSZT_OKIEN_PROGRAM:-}" ]; then
  scripts/install-deps.sh
  cmake --preset default >/dev/null
  cmake --build --preset default --target koszt_okna_bench
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR XDG_RUNTIME_DIR="$work/runtime" \
  xvfb-run -a -s "-screen 0 1400x900x24 -dpi 96" "$program" "$@"
