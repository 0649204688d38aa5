#!/usr/bin/env bash
# Runs a Windows program under Wine (Debian's wine64), headless and quiet:
#   scripts/wine-run.sh PROGRAM.exe [ARGUMENTS...]
#   scripts/wine-run.sh --stop      ends the Wine server of WINEPREFIX and what runs in it
# WINEPREFIX names the Wine folder to use; when it is not set, the folder wine-prefix/ of the
# build tree that holds the program. A missing or empty folder is set up on first use.
set -euo pipefail

program="${1:?usage: wine-run.sh PROGRAM.exe [ARGUMENTS...] | --stop}"

if [ "$program" = --stop ]; then
  server=$(command -v wineserver || true)
  [ -n "$server" ] || server=/usr/lib/wine/wineserver64
  [ -z "${WINEPREFIX:-}" ] || [ ! -x "$server" ] || "$server" -k 2>/dev/null || true
  exit 0
fi

if [ -z "${WINEPREFIX:-}" ]; then
  build=$(cd "$(dirname "$program")" && pwd)
  while [ "$build" != / ] && [ ! -f "$build/CMakeCache.txt" ]; do build=$(dirname "$build"); done
  [ "$build" = / ] && { echo "wine-run.sh: $program is in no build tree; set WINEPREFIX" >&2; exit 2; }
  WINEPREFIX="$build/wine-prefix"
fi
export WINEPREFIX
export WINEARCH=win64
# Wine's own errors only: they tell why a program could not start.
export WINEDEBUG=-all,err+all
# No Mono or Gecko installer on first start, and no window: the tests need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
[ -x "$wine" ] || { echo "wine-run.sh: wine64 is not installed" >&2; exit 2; }

# Tests start in parallel: one of them creates the folder while the others wait for it.
mkdir -p "$(dirname "$WINEPREFIX")"
{
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$wine" wineboot --init >"$WINEPREFIX.log" 2>&1 ||
      { cat "$WINEPREFIX.log" >&2; exit 2; }
  fi
} 9>"$WINEPREFIX.lock"

# A Windows program ends its lines with CR LF; the tools that read its output expect LF.
"$wine" "$@" | tr -d '\r'
