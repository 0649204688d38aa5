#!/usr/bin/env bash
# Installs what is missing, then builds the Debian package twice from the last commit and checks
# it: lintian, reproducibility, and the autopkgtest (tests/packaging/debian_package_test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "Note: uncommitted changes are not built; the package is built from the last commit." >&2
fi
tests/packaging/debian_package_test.sh .
