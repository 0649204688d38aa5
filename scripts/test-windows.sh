#!/usr/bin/env bash
# Builds the plain libraries and their tests for 64-bit Windows with MinGW-w64 (preset "mingw",
# into build-mingw/) and runs the tests under Wine, headless, in a Wine folder made for this run
# and removed after it. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
scripts/install-deps.sh windows

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/kinemol-wine.XXXXXX")
export WINEPREFIX
trap 'scripts/wine-run.sh --stop; rm -rf "$WINEPREFIX" "$WINEPREFIX".lock "$WINEPREFIX".log' EXIT

cmake --preset mingw >/dev/null
cmake --build --preset mingw
ctest --preset mingw
echo "Windows build and tests under Wine: $((SECONDS - start)) s"
