#!/usr/bin/env bash
# The Debian package as a distribution builds it, from the last commit of REPOSITORY:
#   debian_package_test.sh REPOSITORY
# Two clones in two different folders are built one after the other (so at different times, and
# with another time zone and umask), each by scripts/debian-package.sh with SOURCE_DATE_EPOCH
# unset. Then: lintian --pedantic on the first build's .dsc, .changes and .deb (an error or a
# warning fails); the package's files and relationships; both builds' packages bit for bit the
# same (diffoscope shows where they differ); a manifest in the sources' build-program/ left as it
# was; and the autopkgtest (debian/tests/). As root, with no kinemol installed, autopkgtest's null
# runner installs the package on this system and runs it there, and the package is purged after,
# leaving none of its files; otherwise debian/tests/installed-program checks the package
# unpacked into a folder.
set -euo pipefail
repository=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0

pass() {
  passed=$((passed + 1))
  echo "ok: $*"
}
fail() {
  failed=$((failed + 1))
  echo "FAIL: $*" >&2
}
section() { echo "--- $*"; }

# build FOLDER TZ UMASK: a clone of the last commit in FOLDER/kinemol, built there.
build() {
  local folder=$1 zone=$2 mask=$3
  mkdir -p "$folder"
  git clone -q --no-hardlinks "$repository" "$folder/kinemol"
  # What a user has built and installed from the same sources stays as it is.
  mkdir "$folder/kinemol/build-program"
  printf '/usr/local/bin/kinemol\n' >"$folder/kinemol/build-program/install_manifest.txt"
  local start=$SECONDS
  (cd "$folder/kinemol" && umask "$mask" &&
    env -u SOURCE_DATE_EPOCH TZ="$zone" DEB_BUILD_OPTIONS="parallel=${KINEMOL_PARALLEL:-6}" \
      scripts/debian-package.sh >"$folder/build.log" 2>&1) || {
    tail -n 40 "$folder/build.log" >&2
    fail "dpkg-buildpackage in $folder (log above)"
    return 1
  }
  echo "built in $folder/kinemol in $((SECONDS - start)) s"
}

check_lintian() {
  local folder=$1
  local files=("$folder"/kinemol_*.dsc "$folder"/kinemol_*_amd64.changes "$folder"/kinemol_*_amd64.deb)
  if lintian --pedantic --display-info --fail-on error,warning "${files[@]}"; then
    pass "lintian --pedantic: no error, no warning in ${files[*]##*/}"
  else
    fail "lintian finds errors or warnings"
  fi
}

check_contents() {
  local deb=$1
  local entry id
  entry=$(dpkg-deb --contents "$deb" | awk '{ print $NF }' | grep '\.desktop$')
  id=$(basename "$entry" .desktop)
  if diff -u <({
    sed "s/@KINEMOL_APP_ID@/$id/" "$repository/tests/packaging/installed_files.txt.in"
    # What only the Debian package has: its changelog and its note to lintian.
    echo /usr/share/doc/kinemol/changelog.Debian.gz
    echo /usr/share/lintian/overrides/kinemol
  } | sort) <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\.||' |
    sort) >&2; then
    pass "the package holds the installed files (- expected, + packaged)"
  else
    fail "the package's files differ from tests/packaging/installed_files.txt.in"
  fi
  local depends recommends holder
  depends=$(dpkg-deb --field "$deb" Depends)
  recommends=$(dpkg-deb --field "$deb" Recommends)
  local missing=""
  for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 libqt6svg6; do
    grep -Eq "(^|, )$library( |,|$)" <<<"$depends" || missing+=" $library"
  done
  if [ -z "$missing" ]; then pass "Depends: $depends"; else fail "Depends lacks$missing"; fi
  # The recommendation names the package that holds Qt's Polish translations.
  holder=$(dpkg-query -S /usr/share/qt6/translations/qtbase_pl.qm 2>/dev/null | cut -d: -f1)
  if [ -n "$holder" ] && [ "$recommends" = "$holder" ]; then
    pass "Recommends: $recommends, which holds qtbase_pl.qm"
  else
    fail "Recommends: $recommends; qtbase_pl.qm belongs to ${holder:-no installed package}"
  fi
}

check_same() {
  local first=$1 second=$2 name differ=0
  for path in "$first"/*.deb "$first"/*.dsc; do
    name=$(basename "$path")
    if [ ! -f "$second/$name" ]; then
      fail "the second build made no $name"
      differ=1
    elif ! cmp -s "$path" "$second/$name"; then
      fail "$name differs between the builds:"
      diffoscope --text - "$path" "$second/$name" | head -n 60 >&2 || true
      differ=1
    fi
  done
  [ "$differ" -eq 0 ] || return 0
  pass "both builds are bit for bit the same:"
  (cd "$first" && sha256sum ./*.deb ./*.dsc)
}

check_manifest_kept() {
  local folder=$1
  if [ "$(cat "$folder/kinemol/build-program/install_manifest.txt")" = /usr/local/bin/kinemol ]; then
    pass "build-program/install_manifest.txt is as it was"
  else
    fail "the package build changed build-program/install_manifest.txt"
  fi
}

run_autopkgtest() {
  local folder=$1
  local deb=("$folder"/kinemol_*_amd64.deb)
  if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W -f='${Status}' kinemol 2>/dev/null |
    grep -q 'ok installed'; then
    if autopkgtest --no-built-binaries "${deb[0]}" "$folder/kinemol" -- null; then
      pass "autopkgtest (null runner) on the installed package"
    else
      fail "autopkgtest"
    fi
    purge_package
  else
    echo "not root, or kinemol already installed: the test script on the unpacked package"
    dpkg-deb -x "${deb[0]}" "$scratch/root"
    if (cd "$folder/kinemol" && KINEMOL_ROOT=$scratch/root debian/tests/installed-program); then
      pass "debian/tests/installed-program on the unpacked package"
    else
      fail "debian/tests/installed-program"
    fi
  fi
}

purge_package() {
  dpkg-query -W -f='${Status}' kinemol 2>/dev/null | grep -q 'ok installed' || {
    fail "autopkgtest left no kinemol installed"
    return 0
  }
  local files left
  files=$(dpkg -L kinemol | while IFS= read -r f; do [ -d "$f" ] || echo "$f"; done)
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -q kinemol >/dev/null
  left=$(while IFS= read -r f; do [ ! -e "$f" ] || echo "$f"; done <<<"$files")
  if dpkg-query -W -f='${Status}' kinemol 2>/dev/null | grep -q 'installed'; then
    fail "dpkg still lists kinemol after the purge"
  elif [ -n "$left" ]; then
    fail "the purge left files: $left"
  else
    pass "the package purges, leaving none of its $(wc -l <<<"$files") files"
  fi
}

section "two builds"
first=$scratch/first
second=$scratch/a-second-build-elsewhere
build "$first" UTC 0022
sleep 1
build "$second" Pacific/Kiritimati 0002
section "lintian"
check_lintian "$first"
section "the package"
check_contents "$(ls "$first"/kinemol_*_amd64.deb)"
check_manifest_kept "$first"
section "reproducibility"
check_same "$first" "$second"
section "autopkgtest"
run_autopkgtest "$first"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
