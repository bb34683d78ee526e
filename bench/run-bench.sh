#!/usr/bin/env bash
# Prints the benchmark figures: page timings per device, then the instruction count of one full
# walk (callgrind), the figure to compare commits by. Usage: bench/run-bench.sh [BUILD_DIR]
set -euo pipefail
BUILD=${1:-build}
BIN="$BUILD/bin/rc-bench"
OUT="${BENCH_OUT:-out/bench}"
[ -x "$BIN" ] || { echo "missing $BIN: build first (make build)" >&2; exit 1; }
mkdir -p "$OUT"
export QT_QPA_PLATFORM=offscreen

echo "== Page timings (ms, wall clock): median of 5 opens, and each page's first open in the process =="
"$BIN"

echo
echo "== 100,000 plates to and from a workbook: ours and openpyxl (best of 3, ms) =="
"$BUILD/bin/rc-plate-bench" || echo "plate benchmark failed (python3-openpyxl installed?)"

echo
echo "== Instruction count of one full walk =="
if ! command -v valgrind >/dev/null; then
  echo "valgrind is not installed (apt-get install valgrind): instruction count skipped"
  exit 0
fi
valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$OUT/callgrind.walk.out" \
  "$BIN" --walk >"$OUT/callgrind.log" 2>&1 || { cat "$OUT/callgrind.log"; exit 1; }
grep '^walk:' "$OUT/callgrind.log" || true
total=$(awk '/^totals:/ {print $2}' "$OUT/callgrind.walk.out")
printf 'instructions: %s  (callgrind, walk only; profile in %s)\n' "$total" "$OUT/callgrind.walk.out"
