#!/usr/bin/env bash
# The desktop program read through AT-SPI as a screen reader reads it (atspi_reader.py), under
# Xvfb with an AT-SPI bus of its own inside a D-Bus session of its own:
#   atspi_test.sh PROGRAM
# What it needs comes with scripts/install-deps.sh; without it the test fails and says so. It is
# skipped (status 77) only where no X server or D-Bus session can start at all.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
# Debian's Python, which has pyatspi, whatever python3 stands earlier on PATH.
python=/usr/bin/python3

missing=()
for tool in Xvfb dbus-run-session "$launcher" "$python"; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -eq 0 ] && ! "$python" -c 'import pyatspi' 2>/dev/null; then
  missing+=(pyatspi)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: missing ${missing[*]}: run scripts/install-deps.sh (at-spi2-core, python3-pyatspi, dbus-daemon, xvfb)"
  exit 1
fi

if [ "${ATSPI_TEST_INSIDE:-}" != 1 ]; then
  # A D-Bus session of its own, which ends with this script, and nothing of the caller's
  # environment.
  if ! timeout 5 dbus-run-session -- true 2>/dev/null; then
    echo "SKIP: no D-Bus session can start here"
    exit 77
  fi
  exec env -i PATH=/usr/bin:/bin LANG=C.UTF-8 ATSPI_TEST_INSIDE=1 \
    timeout 55 dbus-run-session -- "$here/$(basename "$0")" "$program"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
export HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config"

# Inside the session: an X server that picks its own free display.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
pids=("$xvfb")
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
if ! [ -s "$scratch/display" ]; then
  echo "SKIP: Xvfb does not start here"
  sed 's/^/  xvfb: /' "$scratch/xvfb.log"
  exit 77
fi
export DISPLAY=":$(cat "$scratch/display")"

"$launcher" --launch-immediately >"$scratch/bus.log" 2>&1 &
pids+=("$!")
"$python" "$here/atspi_reader.py" "$program"
