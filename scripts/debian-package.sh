#!/usr/bin/env bash
# Builds the Debian source and binary packages from the sources' last commit, as a distribution
# builds them: the upstream tarball (debian/ left out) from git archive, then dpkg-buildpackage
# (unsigned, with the arguments given here). Everything lands in the folder above the sources:
# kinemol_VERSION.orig.tar.xz, the .dsc, the .changes and the .deb files. The build goes into its
# own folder (obj-*), never into build-program/ or the presets' folders. dpkg-buildpackage takes
# the packages' time from debian/changelog, so two builds of one commit give the same files.
# Uncommitted changes to the sources stop dpkg-source: the package is built from a commit.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
# Written anew each time: the same commit gives the same bytes (git archive stamps every member
# with the commit's time), and a later commit its own tarball.
orig=../kinemol_${upstream}.orig.tar.xz
git archive --format=tar --prefix="kinemol-${upstream}/" HEAD ':(exclude)debian' |
  xz -6 -c >"$orig.part"
mv "$orig.part" "$orig"
dpkg-buildpackage -us -uc "$@"
