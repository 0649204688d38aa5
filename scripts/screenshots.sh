#!/usr/bin/env bash
# Regenerates the screenshots in docs/: builds Kinemol (default preset), starts it on a private
# Xvfb display, drives it from the keyboard as a user would and captures each of its three
# windows on its own: docs/main-window.png, docs/statistics-window.png, docs/about-window.png.
# With a program path as argument it captures that program instead of building one.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 0 ]; then
  program=$1
else
  scripts/install-deps.sh
  cmake --preset default >/dev/null
  cmake --build --preset default
  program=build/app/kinemol
fi
[ -x "$program" ] || { echo "No program at $program" >&2; exit 1; }

# Fixed screen, DPI and language, so that every run lays the windows out alike.
readonly screen=1400x900x24
readonly dpi=96
readonly seconds_running=5

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "screenshots: $*" >&2
  exit 1
}

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 "$screen" -dpi "$dpi" -nolisten tcp 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

mkdir -m 700 "$work/runtime"
env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR LANG=pl_PL.UTF-8 QT_FONT_DPI="$dpi" \
  XDG_RUNTIME_DIR="$work/runtime" "$program" 2>"$work/program.log" &
program_pid=$!

# The id of the program's first visible window whose title matches the extended regex $1.
wait_for_window() {
  local w
  for _ in $(seq 200); do
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
    for w in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
      if xdotool getwindowname "$w" | grep -Eq -- "$1"; then
        echo "$w"
        return
      fi
    done
    sleep 0.1
  done
  fail "no window titled /$1/ appeared"
}

# Keys sent to the main window, which takes the focus first (bare Xvfb has no window manager).
keys_to_main() {
  xdotool windowfocus --sync "$main" key --delay 200 "$@"
  sleep 0.5
}

# Captures window $1 into docs/$2 and checks that the picture is not blank.
capture() {
  xdotool windowraise "$1"
  sleep 0.5
  /usr/bin/import -window "$1" "docs/$2"
  local colours
  colours=$(/usr/bin/identify -format '%k' "docs/$2")
  [ "$colours" -gt 8 ] || fail "docs/$2 has only $colours colours"
  echo "docs/$2: $(/usr/bin/identify -format '%wx%h' "docs/$2")"
}

mkdir -p docs
main=$(wait_for_window .)
# The pointer rests in a corner, away from every window.
xdotool mousemove "${screen%%x*}" 0

keys_to_main alt+s  # &Start
keys_to_main alt+t  # Pokaż S&tatystyki
statistics=$(wait_for_window '^(Wykres|Histogram)')
sleep "$seconds_running"
keys_to_main alt+s  # &Stop: nothing moves while the pictures are taken
sleep 1.5           # the statistics window stops refreshing
capture "$main" main-window.png
capture "$statistics" statistics-window.png

# "O Kinemol" has no access key: open the menu bar at &Prezentacje, step left past &Start to the
# last entry, which is "O Kinemol", and choose it.
keys_to_main alt+p Left Left Return
about=$(wait_for_window '^O ')
capture "$about" about-window.png
