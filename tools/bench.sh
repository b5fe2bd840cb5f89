#!/usr/bin/env bash
# The per-cycle cost of the player's own code: a Release build of the replay
# tool runs each recorded server log of the tests RUNS times (default 50) and prints
# the mean CPU microseconds per decision cycle. A benchmark, not a test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-50}
fixtures=$root/tests/data/server-v9
build=$root/build-bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKESTADUN_TESTS=OFF >/dev/null
cmake --build "$build" --target replay -j"$(nproc)" >/dev/null
cd "$root"
for recording in "$fixtures"/*.log; do
  figure=$("$build/replay" --bench "$runs" "$recording" 2>&1 >/dev/null | tail -n 1)
  echo "$(basename "$recording"): $figure"
done
