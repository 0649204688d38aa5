#!/usr/bin/env bash
# Installs what is missing, builds the browser page and runs every browser test (tests/web/) in
# Debian's Chromium, headless; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
scripts/web.sh
node --test tests/web/*.test.mjs
echo "Browser tests: $((SECONDS - start)) s"
