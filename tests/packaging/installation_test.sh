#!/usr/bin/env bash
# Checks of the installed program, called by CTest:
#   installation_test.sh install CMAKE BUILD_DIR DESTDIR EXPECTED_FILES
#     installs the build, stripped, into DESTDIR under /usr, lists what was installed and
#     compares the list with EXPECTED_FILES (paths under /usr, one a line); keeps the install's
#     manifest as DESTDIR.manifest
#   installation_test.sh start DESTDIR
#     starts the installed program offscreen with nothing of the build's environment, checks that
#     it still runs after a second and ends it by its PID
#   installation_test.sh manual DESTDIR
#     checks the installed manual pages as man and lexgrog read them
#   installation_test.sh copyright DESTDIR LICENSE
#     checks the installed copyright file: Debian's machine-readable format, with LICENSE's text
#   installation_test.sh remove DESTDIR
#     removes the installed files as the README says, by the manifest, and checks that none is left
#   installation_test.sh addresses DESTDIR
#     checks that the installed metadata, desktop entry and manual pages name no web address
#     (the build names one only when given it)
#   installation_test.sh user CMAKE BUILD_DIR
#     installs the build as a user does, into a home's ~/.local (a folder with a space in its
#     name), starts the program as the desktop does from the installed menu entry with a PATH
#     without ~/.local/bin, then removes the install with the README's command, which leaves
#     what the manifest lists outside the prefix
#   installation_test.sh changelog CHANGELOG VERSION DATE DEBIAN_CHANGELOG
#     checks that the changelog parses and that its last entry is this version of this date, and
#     that the Debian changelog's last entry packages this version
#   installation_test.sh maintainer DEBIAN_DIR MAINTAINER
#     checks that debian/control's maintainer and debian/changelog's last signature are MAINTAINER
#   installation_test.sh debian_copyright DEBIAN_COPYRIGHT BUILT_COPYRIGHT
#     checks that debian/copyright is the copyright file the build writes from LICENSE
# The installs leave the build folder's install_manifest.txt as they found it, so that it still
# lists what a user installed from there.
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
  # The installed program by its full path, whatever the PATH of the session.
  [ "$exec" = /usr/bin/kinemol ] || fail "Exec=$exec is not the installed /usr/bin/kinemol"
  [ -x "$root$exec" ] || fail "Exec=$exec is no installed program"
  [ "$icon" = "$id" ] || fail "Icon=$icon differs from the application id $id"
  for f in scalable/apps/$icon.svg 48x48/apps/$icon.png; do
    [ -f "$root/usr/share/icons/hicolor/$f" ] || fail "Icon=$icon has no hicolor/$f"
  done
}

# Runs an install of BUILD_DIR (the command after it) and moves the manifest it writes to
# MANIFEST, putting the build folder's own manifest, if any, back in its place.
keeping_build_manifest() {
  local build=$1 manifest=$2
  shift 2
  local own=$build/install_manifest.txt saved=$scratch/install_manifest.txt status=0
  if [ -f "$own" ]; then cp -p "$own" "$saved"; fi
  "$@" || status=$?
  if [ -f "$own" ]; then mv "$own" "$manifest"; fi
  if [ -f "$saved" ]; then mv "$saved" "$own"; fi
  return $status
}

# The stripped binary carries neither debugging information nor the sections Debian drops.
check_stripped() {
  local binary=$1 sections
  sections=$(readelf -S -W "$binary" | grep -oE '\.(debug_[a-z_]+|comment|note)( |$)' || true)
  [ -z "$sections" ] || fail "$binary is not stripped: it has $(echo $sections)"
}

install_into() {
  local cmake=$1 build=$2 destdir=$3 expected=$4
  rm -rf "$destdir" "$destdir.manifest"
  keeping_build_manifest "$build" "$destdir.manifest" \
    env DESTDIR="$destdir" "$cmake" --install "$build" --prefix /usr --strip >/dev/null
  echo "Installed into $destdir:"
  (cd "$destdir" && find . -type f -o -type l | sed 's|^\.||' | sort) | tee /dev/stderr |
    compare_with_expected "$expected"
  sort "$destdir.manifest" | compare_with_expected "$expected"
  check_icon_sizes "$destdir"
  check_desktop_entry "$destdir"
  check_no_build_paths "$destdir/usr/bin/kinemol"
  check_stripped "$destdir/usr/bin/kinemol"
}

# A manual page as Debian ships it: gzip's best compression and no time stamp; man formats it
# without a warning, and lexgrog finds its one-line description (the whatis entry).
check_manual_page() {
  local page=$1 type
  type=$(file -b "$page")
  grep -q '^gzip compressed data' <<<"$type" || fail "$page is not compressed with gzip: $type"
  grep -q 'max compression' <<<"$type" || fail "$page is not compressed at gzip's best: $type"
  if grep -q 'last modified' <<<"$type"; then fail "$page carries a time stamp: $type"; fi
  local warnings
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 \
    >/dev/null)
  [ -z "$warnings" ] || fail "man warns of $page: $warnings"
  local whatis
  whatis=$(LC_ALL=C.UTF-8 lexgrog "$page") || fail "lexgrog finds no whatis entry in $page"
  grep -q ': "kinemol - .' <<<"$whatis" || fail "$page describes no kinemol: $whatis"
  echo "$whatis"
}

check_manual_pages() {
  local destdir=$1 page
  for page in man1/kinemol.1.gz pl/man1/kinemol.1.gz; do
    check_manual_page "$destdir/usr/share/man/$page"
  done
}

# The copyright file in Debian's machine-readable format: its header, one paragraph for every
# file under the Expat (MIT) licence with LICENSE's holders, and the licence's text as LICENSE
# has it, read back from the field's continuation lines.
check_copyright() {
  local destdir=$1 license=$2
  local copyright=$destdir/usr/share/doc/kinemol/copyright
  [ -f "$copyright" ] || fail "no $copyright"
  [ "$(head -n 1 "$copyright")" = \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "$copyright does not begin with the machine-readable format's Format field"
  local field
  for field in 'Upstream-Name: Kinemol' 'Files: \*' 'License: Expat'; do
    grep -q "^$field\$" "$copyright" || fail "$copyright lacks the line \"$field\""
  done
  local holder
  while IFS= read -r holder; do
    grep -Fxq -e "Copyright: $holder" -e " $holder" "$copyright" ||
      fail "$copyright does not name the holder \"$holder\" of $license"
  done < <(sed -n 's/^Copyright ([cC]) //p' "$license")
  # An empty line or one without the leading space would end the field, and the text with it.
  if sed '1,/^License: Expat$/d' "$copyright" | grep -qv '^ .'; then
    fail "the licence's text in $copyright has a line that is not a continuation line"
  fi
  diff -u <(sed '1,/^Copyright ([cC]) /d; /^Copyright ([cC]) /d' "$license" | sed '/./,$!d') \
    <(sed '1,/^License: Expat$/d' "$copyright" | sed 's/^ //; s/^\.$//') >&2 ||
    fail "the licence's text in $copyright differs from $license (- LICENSE, + copyright)"
  echo "$copyright: the machine-readable format, the Expat licence as $license has it"
}

# Removes what the install put under DESTDIR, by the manifest, with the README's command (the
# manifest lists the paths under the prefix, without DESTDIR), then the folders left empty.
remove_installation() {
  local destdir=$1
  local manifest=$destdir.manifest
  case "$destdir" in /?*) ;; *) fail "DESTDIR $destdir is not an absolute path" ;; esac
  if [ ! -e "$destdir" ] && [ ! -e "$manifest" ]; then
    echo "Nothing was installed into $destdir."
    return 0
  fi
  [ -f "$manifest" ] || fail "no manifest $manifest of the install into $destdir"
  sed "s|^|$destdir|" "$manifest" | xargs -d '\n' rm -f --
  local left
  left=$(find "$destdir" ! -type d)
  [ -z "$left" ] || fail "the manifest left installed files: $left"
  rm -rf "$destdir" "$manifest"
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

# The desktop's files and the manual pages name no web address: the project vouches for none.
check_no_addresses() {
  local destdir=$1 found
  found=$(cd "$destdir/usr/share" && {
    grep -HnE '[a-z]+://' applications/* metainfo/* || true
    for page in man/man1/kinemol.1.gz man/pl/man1/kinemol.1.gz; do
      zcat "$page" | grep -nE '[a-z]+://' | sed "s|^|$page:|" || true
    done
  })
  [ -z "$found" ] || fail "addresses named: $found"
  echo "No web address in the desktop entry, the metadata or the manual pages."
}

# A user's own install, started from its menu entry as the desktop does (gio launch reads Exec
# as GLib's desktops do) with a PATH that lacks its bin folder; then removed by the README's
# command for that prefix, with a path outside the prefix planted in the manifest.
user_install() {
  local cmake=$1 build=$2
  local home="$scratch/home of a user" manifest=$scratch/user.manifest
  mkdir -m 700 -p "$home"
  local prefix=$home/.local
  keeping_build_manifest "$build" "$manifest" \
    "$cmake" --install "$build" --prefix "$prefix" --strip >/dev/null
  local entry=$prefix/share/applications/$(basename "$(find "$prefix/share/applications" \
    -name '*.desktop')")
  grep '^Exec=' "$entry"
  (cd / && env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home" \
    QT_QPA_PLATFORM=offscreen gio launch "$entry") || fail "gio launch $entry failed"
  local pid=""
  for _ in $(seq 50); do
    pid=$(started_from "$prefix/bin/kinemol")
    [ -n "$pid" ] && break
    sleep 0.1
  done
  [ -n "$pid" ] || fail "the menu entry started no $prefix/bin/kinemol"
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "the program started from the menu entry ended within a second"
  kill "$pid"
  echo "The menu entry started $prefix/bin/kinemol (PID $pid), which ran for a second."

  # The README's removal, for this prefix.
  local outside=$scratch/outside-the-prefix
  touch "$outside"
  printf '\n%s\n' "$outside" >>"$manifest"  # CMake ends the manifest without a line end
  awk -v p="$prefix/" 'index($0, p) == 1' "$manifest" | xargs -d '\n' rm -f --
  [ -e "$outside" ] || fail "the README's removal deleted $outside, outside the prefix"
  local left
  left=$(find "$prefix" ! -type d)
  [ -z "$left" ] || fail "the README's removal left installed files: $left"
  echo "The README's removal removed the install and nothing outside $prefix."
}

# The PID of the process running PROGRAM, if any.
started_from() {
  local program=$1 exe
  for exe in /proc/[0-9]*/exe; do
    if [ "$(readlink "$exe" 2>/dev/null)" = "$program" ]; then
      exe=${exe#/proc/}
      echo "${exe%/exe}"
      return 0
    fi
  done
}

check_maintainer() {
  local debian=$1 maintainer=$2 named
  named=$(sed -n 's/^Maintainer: //p' "$debian/control")
  [ "$named" = "$maintainer" ] || fail "debian/control's maintainer is $named, not $maintainer"
  named=$(dpkg-parsechangelog -l "$debian/changelog" -S Maintainer)
  [ "$named" = "$maintainer" ] || fail "debian/changelog is signed by $named, not $maintainer"
  echo "debian/control and debian/changelog name $maintainer"
}

# The Source field names where the sources are published, which only a build given a homepage
# knows; the rest is the same.
check_debian_copyright() {
  local committed=$1 built=$2
  diff -u <(grep -v '^Source: ' "$committed") <(grep -v '^Source: ' "$built") >&2 ||
    fail "$committed differs from the copyright file the build writes (+); copy it from there"
  echo "$committed is the copyright file written from LICENSE"
}

check_changelog() {
  local changelog=$1 version=$2 date=$3 debian_changelog=$4
  # dpkg-parsechangelog reads past a malformed entry with a warning only.
  local warnings
  warnings=$(dpkg-parsechangelog -l "$changelog" 2>&1 >/dev/null) ||
    fail "dpkg-parsechangelog cannot read $changelog: $warnings"
  [ -z "$warnings" ] || fail "$changelog is not in Debian's format: $warnings"
  local latest
  latest=$(dpkg-parsechangelog -l "$changelog" -S Version)
  [ "$latest" = "$version" ] || fail "the last entry of $changelog is $latest, not $version"
  latest=$(date -u -d "@$(dpkg-parsechangelog -l "$changelog" -S Timestamp)" +%F)
  [ "$latest" = "$date" ] || fail "the last entry of $changelog is of $latest, not $date"
  echo "$changelog: the last entry is $version of $date"
  latest=$(dpkg-parsechangelog -l "$debian_changelog" -S Version)
  [ "${latest%-*}" = "$version" ] || fail "the last entry of $debian_changelog is $latest, not $version-N"
  echo "$debian_changelog: the last entry packages $version ($latest)"
}

command=$1
shift
case "$command" in
  install) install_into "$@" ;;
  start) start_installed "$@" ;;
  manual) check_manual_pages "$@" ;;
  copyright) check_copyright "$@" ;;
  remove) remove_installation "$@" ;;
  addresses) check_no_addresses "$@" ;;
  user) user_install "$@" ;;
  changelog) check_changelog "$@" ;;
  maintainer) check_maintainer "$@" ;;
  debian_copyright) check_debian_copyright "$@" ;;
  *) fail "unknown command $command" ;;
esac
