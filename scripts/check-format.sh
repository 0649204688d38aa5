#!/usr/bin/env bash
# Fails when a C++ source or header in the repository is not formatted as .clang-format says.
# Hand-aligned tables stand between "// clang-format off" and "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "Formatting: every source file as .clang-format says."
