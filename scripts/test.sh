#!/usr/bin/env bash
# Installs what is missing, builds Kinemol and runs every test.
# With a preset name as argument (for example "asan") it uses that preset instead.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
