#!/usr/bin/env bash
# Installs what is missing and builds the browser page, build-web/kinemol.html: one file with
# the engine inside it that works opened from a disk as well as served (preset "web").
#   scripts/web.sh              builds it
#   scripts/web.sh serve [PORT] builds it, then serves it at http://127.0.0.1:PORT/ (8000 unless
#                               given) until stopped with Ctrl+C
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
cmake --preset web >/dev/null
cmake --build --preset web
echo "build-web/kinemol.html: $(stat -c %s build-web/kinemol.html) bytes"
if [ "${1:-}" = serve ]; then
  exec node web/serwer.mjs build-web/kinemol.html "${2:-8000}"
fi
