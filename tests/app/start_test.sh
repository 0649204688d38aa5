#!/usr/bin/env bash
# The program started as a user starts it, with nothing of the build's environment:
#   start_test.sh PROGRAM POLISH_MANUAL_PAGE VERSION
# --version and --help print and end with status 0 without a window (there is no display to
# open one on); a start without a display says in Polish what is missing and ends with status 1,
# and so does one whose display cannot be reached; --help says what the manual page's OPTIONS
# section says.
set -euo pipefail
program=$(realpath "$1")
manual=$2
version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0

# run ENV... -- ARGS...: the program with only the given environment; its output in the scratch
# folder, its exit status in $status.
run() {
  local environment=()
  while [ "$1" != -- ]; do
    environment+=("$1")
    shift
  done
  shift
  status=0
  (cd / && timeout 10 env -i PATH=/usr/bin:/bin HOME="$scratch" XDG_RUNTIME_DIR="$scratch" \
    "${environment[@]}" "$program" "$@" >"$scratch/stdout" 2>"$scratch/stderr") || status=$?
}

# expect NAME STATUS STDOUT_PATTERN STDERR_PATTERN: an empty pattern asks for no output there.
expect() {
  local name=$1 want=$2 out=$3 err=$4 problems=""
  [ "$status" -eq "$want" ] || problems+=" status $status, not $want;"
  for stream in stdout stderr; do
    local pattern=$out
    [ "$stream" = stderr ] && pattern=$err
    if [ -z "$pattern" ]; then
      [ ! -s "$scratch/$stream" ] || problems+=" unexpected $stream;"
    else
      grep -Eq -- "$pattern" "$scratch/$stream" || problems+=" $stream lacks /$pattern/;"
    fi
  done
  if [ -z "$problems" ]; then
    passed=$((passed + 1))
    echo "ok: $name"
  else
    failed=$((failed + 1))
    echo "FAIL: $name:$problems"
    sed 's/^/  stdout: /' "$scratch/stdout"
    sed 's/^/  stderr: /' "$scratch/stderr"
  fi
}

no_display='^kinemol: nie można otworzyć okna: brak ekranu\. Nie ustawiono ani zmiennej DISPLAY'
run -- --version
expect "--version" 0 "^kinemol ${version//./\\.}\$" ""
run -- -platform xcb --version extra
expect "--version among other arguments" 0 "^kinemol ${version//./\\.}\$" ""
run -- --help
expect "--help" 0 '^Użycie: kinemol \[--help \| --version\]$' ""
run -- --version --help
expect "--help before --version" 0 '^Użycie: kinemol' ""
run -- 
expect "no display" 1 "" "$no_display"
run -- --unknown file.txt
expect "no display, other arguments ignored" 1 "" "$no_display"
run DISPLAY= WAYLAND_DISPLAY= --
expect "empty display variables" 1 "" "$no_display"
run DISPLAY=:731 --
expect "a display that cannot be reached" 1 "" \
  '^kinemol: nie można otworzyć okna: nie udało się połączyć z ekranem \(DISPLAY=:731, '

# --help after its usage line and the program's one-line description is the manual page's
# OPTIONS section, word for word.
run -- --help
words() { tr -s ' \n\t' '\n\n\n' | grep -v '^$'; }
LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l -Tutf8 "$manual" 2>/dev/null | sed 's/.\x08//g' |
  sed -n '/^OPCJE/,/^[^ ]/{/^OPCJE/d;/^[^ ]/d;p}' | words >"$scratch/manual"
sed '1,3d' "$scratch/stdout" | words >"$scratch/help"
if [ -s "$scratch/help" ] && diff -u "$scratch/manual" "$scratch/help" >"$scratch/diff"; then
  passed=$((passed + 1))
  echo "ok: --help in the manual page's words"
else
  failed=$((failed + 1))
  echo "FAIL: --help differs from the manual page's OPTIONS (- manual page, + --help):"
  cat "$scratch/diff"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
