#!/usr/bin/env bash
# What one player process costs per server cycle against the stand-in server
# replaying a shared recording at its real timing: CPU milliseconds (user +
# system) and context switches. Builds in Release and runs in a private
# network namespace, since the stand-in server binds port 6000. A benchmark,
# not a test. Usage: tools/cycle-cost.sh [SECONDS [RECORDING]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKESTADUN_TESTS=ON >/dev/null
cmake --build "$build" --target cycle_cost player -j"$(nproc)" >/dev/null
exec unshare -n bash -c 'ip link set lo up && exec "$0" "$@"' "$build/cycle_cost" "$@"
