#!/usr/bin/env bash
# Checks of the installed program, called by CTest:
#   installation_test.sh install CMAKE BUILD_DIR DESTDIR EXPECTED_FILES
#     installs the build into DESTDIR under /usr, lists what was installed and compares the list
#     with EXPECTED_FILES (paths under /usr, one a line)
#   installation_test.sh start DESTDIR
#     starts the installed program offscreen with nothing of the build's environment, checks that
#     it still runs after a second and ends it by its PID
#   installation_test.sh package CPACK BUILD_DIR EXPECTED_FILES
#     builds the Debian package and checks its files and its run-time dependencies
set -euo pipefail

# A scratch folder for the program's home and for the package, removed on exit.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Compares a sorted list of installed paths (stdin) with the expected one.
compare_with_expected() {
  local expected=$1
  if ! diff -u <(sort "$expected") - >&2; then
    fail "the installed files differ from $expected (- expected, + installed)"
  fi
}

# Each PNG icon in hicolor/NxN/ must be an N x N image.
check_icon_sizes() {
  local root=$1 png size
  while IFS= read -r png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    file -b "$png" | grep -q "^PNG image data, ${size%x*} x ${size#*x}," ||
      fail "$png is not a ${size} PNG: $(file -b "$png")"
  done < <(find "$root/usr/share/icons/hicolor" -name '*.png')
}

# The installed binary must not look up libraries in the build or source folder.
check_no_build_paths() {
  local binary=$1
  if readelf -d "$binary" | grep -E 'RPATH|RUNPATH'; then
    fail "$binary carries a library search path"
  fi
}

# The menu entry starts the installed binary and shows an installed icon.
check_desktop_entry() {
  local root=$1 entry
  entry=$(find "$root/usr/share/applications" -name '*.desktop')
  local id exec icon
  id=$(basename "$entry" .desktop)
  exec=$(sed -n 's/^Exec=//p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -x "$root/usr/bin/$exec" ] || fail "Exec=$exec is no installed program"
  [ "$icon" = "$id" ] || fail "Icon=$icon differs from the application id $id"
  for f in scalable/apps/$icon.svg 48x48/apps/$icon.png; do
    [ -f "$root/usr/share/icons/hicolor/$f" ] || fail "Icon=$icon has no hicolor/$f"
  done
}

install_into() {
  local cmake=$1 build=$2 destdir=$3 expected=$4
  rm -rf "$destdir"
  DESTDIR=$destdir "$cmake" --install "$build" --prefix /usr >/dev/null
  echo "Installed into $destdir:"
  (cd "$destdir" && find . -type f -o -type l | sed 's|^\.||' | sort) | tee /dev/stderr |
    compare_with_expected "$expected"
  check_icon_sizes "$destdir"
  check_desktop_entry "$destdir"
  check_no_build_paths "$destdir/usr/bin/kinemol"
}

start_installed() {
  local destdir=$1
  local home=$scratch/home
  mkdir -m 700 "$home"
  cd /
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen \
    "$destdir/usr/bin/kinemol" &
  local pid=$!
  sleep 1
  if ! kill -0 "$pid" 2>/dev/null; then
    local status=0
    wait "$pid" || status=$?
    fail "the installed program ended within a second (exit status $status)"
  fi
  kill "$pid"
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    fail "the program was still running 5 s after SIGTERM"
  fi
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 143 ] || fail "the program did not end by SIGTERM (exit status $status)"
  echo "The installed program ran for a second (PID $pid) and ended by SIGTERM."
}

build_package() {
  local cpack=$1 build=$2 expected=$3
  local out=$scratch
  "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
  local debs=("$out"/kinemol_*.deb)
  [ -f "${debs[0]}" ] || fail "cpack made no kinemol_*.deb"
  local deb=${debs[0]}
  echo "$(basename "$deb"):"
  dpkg-deb --info "$deb"
  dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\.||' | sort |
    compare_with_expected "$expected"
  local depends
  depends=$(dpkg-deb --field "$deb" Depends)
  for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6; do
    grep -Eq "(^|, )$library( |,|$)" <<<"$depends" ||
      fail "Depends lacks $library: $depends"
  done
}

command=$1
shift
case "$command" in
  install) install_into "$@" ;;
  start) start_installed "$@" ;;
  package) build_package "$@" ;;
  *) fail "unknown command $command" ;;
esac
