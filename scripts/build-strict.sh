#!/usr/bin/env bash
# Builds everything with the strict warnings (shadowed names, narrowing conversions, C casts,
# non-virtual destructors) as errors, as CI does.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
