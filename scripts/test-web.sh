#!/usr/bin/env bash
# Installs what is missing, builds the browser page (build-web/kinemol.html, the page that is
# shipped) and its test build (build-web/kinemol_test.html, with the test access and bindings),
# and runs the page's modules' tests in Node on jsdom (tests/web/moduly/) and every browser test
# (tests/web/) in Debian's Chromium, headless; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
scripts/web.sh
cmake --build --preset web --target kinemol_test_html
node --test tests/web/moduly/*.test.mjs tests/web/*.test.mjs
echo "Browser tests: $((SECONDS - start)) s"
