#!/usr/bin/env bash
# Measures what `make test` builds: a cold build in a fresh folder with the compile cache off,
# then the incremental build after touching one page. Prints both in seconds.
# Usage: scripts/build-time.sh [build folder, default build-time] [jobs, default nproc]
set -euo pipefail
cd "$(dirname "$0")/.."
DIR=${1:-build-time}
JOBS=${2:-$(nproc)}
export CCACHE_DISABLE=1
rm -rf "$DIR"
cmake -S . -B "$DIR" >/dev/null
seconds() { date +%s; }
start=$(seconds)
cmake --build "$DIR" -j "$JOBS" >/dev/null
cold=$(($(seconds) - start))
touch src/pages/system/generalInfo.cpp
start=$(seconds)
cmake --build "$DIR" -j "$JOBS" >/dev/null
incremental=$(($(seconds) - start))
echo "cold build: ${cold} s"
echo "after touching one page: ${incremental} s"
