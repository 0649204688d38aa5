#!/usr/bin/env bash
# Installs what is missing and builds the browser page, build-web/kinemol.html: one file with
# the program inside it that works opened from a disk as well as served (preset "web").
#   scripts/web.sh              builds it
#   scripts/web.sh serve [PORT] builds it, then serves it at http://127.0.0.1:PORT/ (8000 unless
#                               given) until stopped with Ctrl+C
#   scripts/web.sh screenshots  builds it and its test build (build-web/kinemol_test.html), then
#                               takes the README's pictures of its three windows into docs/
#                               (web-*.png), and of the whole page at 1024x768 and 1920x1080, in
#                               headless Chromium, in the test build
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
cmake --preset web >/dev/null
cmake --build --preset web
echo "build-web/kinemol.html: $(stat -c %s build-web/kinemol.html) bytes"
case "${1:-}" in
  serve) exec node web/serwer.mjs build-web/kinemol.html "${2:-8000}" ;;
  screenshots)
    cmake --build --preset web --target kinemol_test_html
    node tests/web/support/zrzuty.mjs docs
    ;;
  "") ;;
  *) echo "usage: scripts/web.sh [serve [PORT] | screenshots]" >&2; exit 2 ;;
esac
