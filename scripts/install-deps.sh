#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running Kinemol need,
# asking apt only for those that are missing. With the argument "windows" it installs instead
# what the Windows cross build and its tests need (scripts/test-windows.sh): MinGW-w64, Wine
# (64-bit only, no i386 architecture) and GoogleTest's sources, about 1 GB installed. With "web"
# it installs what the browser page and its tests need (scripts/web.sh, scripts/test-web.sh):
# emscripten, Chromium, Node and npm, then the npm packages that package-lock.json pins.
set -euo pipefail

packages=(
  # the build
  cmake ninja-build g++
  # the fuzz targets: Clang, and libFuzzer with Clang's sanitizer runtimes (only recommended by
  # clang)
  clang libclang-rt-14-dev
  # Qt: Charts needs the OpenGL headers named, as recommends are not installed; the SVG module
  # draws the program's icon (see CMakeLists.txt)
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
  # tests (GoogleTest and GoogleMock) and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the accessibility tests: Qt's private platform headers (to have Qt send accessible events
  # offscreen), and a session read through AT-SPI under Xvfb (its bus and registry, the Python
  # reader, and a D-Bus session bus for dbus-run-session)
  qt6-base-private-dev at-spi2-core python3-pyatspi dbus-daemon
  # fonts with every Polish letter, for the windows' texts in the tests and on screen
  fonts-dejavu-core
  # looking at the program without a display: Xvfb (xvfb-run needs xauth), key presses to open
  # a menu or a window (xdotool) and the screenshot (ImageMagick's import)
  xvfb xauth xdotool imagemagick
  # the formatting check
  clang-format
  # icon rendering, the desktop entry's and metadata's validators, and a menu entry started as
  # GLib's desktops start it (gio, in libglib2.0-bin)
  librsvg2-bin desktop-file-utils appstream file libglib2.0-bin
  # Qt's own texts in Polish (qtbase_pl.qm), which the program loads and the tests check
  qt6-translations-l10n
  # the Debian package (scripts/debian-package.sh): dpkg-buildpackage, debhelper with its CMake
  # support, and xz for the upstream tarball
  dpkg-dev debhelper xz-utils
  # the package's checks: lintian as a distribution runs it, man and lexgrog (man-db) on the
  # manual pages, autopkgtest for debian/tests/, and diffoscope to show where two builds differ
  lintian man-db autopkgtest diffoscope-minimal
)
if [ "${1:-}" = windows ]; then
  # Without its preloader Wine now and then fails to start a program ("failed to map the shared
  # user data") when the address it needs is already taken.
  packages=(cmake ninja-build g++-mingw-w64-x86-64-posix wine64 wine64-preloader googletest)
fi
if [ "${1:-}" = web ]; then
  # Debian's emscripten brings Node; a node and npm from elsewhere on PATH are used as they are
  # (such a Node brings its own npm, with which Debian's npm package would conflict).
  packages=(cmake ninja-build emscripten chromium fonts-dejavu-core)
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The browser tests' npm packages into node_modules/, unless npm's record there of what it
# installed is newer than the lock file. No install scripts: none of them needs one, and nothing
# may download a browser of its own.
if [ "${1:-}" = web ]; then
  cd "$(dirname "$0")/.."
  if ! [ node_modules/.package-lock.json -nt package-lock.json ]; then
    npm ci --ignore-scripts --no-audit --no-fund
  fi
fi
