#!/usr/bin/env bash
# Builds the fuzz targets with Clang and libFuzzer under AddressSanitizer + UBSan, replays the
# committed corpus of each and fuzzes each for a bounded time (the argument, in seconds per
# target; 15 unless given). New inputs go to build-fuzz/work, crash inputs to
# build-fuzz/artifacts: a crash input belongs in tests/fuzz/corpus/<target>/ once mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-15}"
scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

artifacts=build-fuzz/artifacts
mkdir -p "$artifacts"
status=0
for target in fuzz_prezentacja fuzz_gaz fuzz_liczby fuzz_geometria; do
  program="build-fuzz/tests/fuzz/$target"
  corpus="tests/fuzz/corpus/$target"
  work="build-fuzz/work/$target"
  log="build-fuzz/$target.log"
  rm -rf "$work"
  mkdir -p "$work"
  if ! "$program" "$work" "$corpus" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
      -artifact_prefix="$artifacts/$target-" -print_final_stats=1 >"$log" 2>&1; then
    echo "== $target: FAILED (log: $log)"
    grep -E 'property violated|ERROR|SUMMARY|runtime error|Test unit written' "$log" || tail -n 30 "$log"
    status=1
    continue
  fi
  # The last status line: coverage (cov), features (ft) and corpus size; then the run counts.
  summary=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "== $target: ${seconds} s, $runs runs, nothing found; $summary"
done
exit "$status"
