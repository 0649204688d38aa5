#!/usr/bin/env bash
# Regenerates the physics report: runs the built-in presentations on the real engine, writes
# the plots and the table into docs/raport_fizyki/ and copies the table into README.md.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target kinemol_raport_fizyki
folder=docs/raport_fizyki
build/tools/raport_fizyki/kinemol_raport_fizyki "$folder" >/dev/null

# The table stands in README.md between these two lines.
start='<!-- raport-fizyki: start -->'
end='<!-- raport-fizyki: end -->'
grep -qxF "$start" README.md && grep -qxF "$end" README.md || {
  echo "README.md has no lines '$start' and '$end'" >&2
  exit 1
}
awk -v start="$start" -v end="$end" -v table="$folder/tabela.md" '
  $0 == start { print; while ((getline line < table) > 0) print line; skipping = 1; next }
  $0 == end { skipping = 0 }
  !skipping { print }
' README.md > README.md.new
mv README.md.new README.md
echo "Wrote $folder/ and the table in README.md"
