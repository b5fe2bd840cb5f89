#!/usr/bin/env bash
# Builds the fuzz target of the whole input path with clang and runs it for DURATION_SECONDS,
# seeded with the recorded server datagrams of the tests and the hand-made sequences of
# fuzz/seeds, mutating with the keywords and numbers of fuzz/player.dict. Fails on any crash,
# leak, sanitizer report or timeout; the input that caused it is left in build-fuzz/.
# KESTADUN_WERROR=ON makes compiler warnings fail the build (CI sets it).
set -euo pipefail
if [ $# -ne 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run.sh DURATION_SECONDS" >&2
  exit 2
fi
duration=$1
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
fixtures=$root/tests/data/server-v9

cmake -S "$root" -B "$build" -DKESTADUN_FUZZ=ON -DKESTADUN_TESTS=OFF \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTADUN_WERROR="${KESTADUN_WERROR:-OFF}"
cmake --build "$build" --target fuzz_player -j"$(nproc)"

seeds=$build/fuzz-seeds
rm -rf "$seeds"
inputs=("$root/fuzz/seed-lines.txt")
for recording in "$fixtures"/*.log; do
  [ -f "$recording" ] && inputs+=("$recording")
done
if [ ${#inputs[@]} -lt 3 ]; then
  echo "fuzz/run.sh: the server recordings are missing from $fixtures" >&2
  exit 1
fi
"$root/fuzz/make_seeds.sh" "$seeds" "${inputs[@]}" "$root/fuzz/seeds"

corpus=$root/fuzz-corpus
mkdir -p "$corpus"
"$build/fuzz/fuzz_player" -max_total_time="$duration" -timeout=10 -rss_limit_mb=2048 \
  -max_len=8192 -dict="$root/fuzz/player.dict" -artifact_prefix="$build/" \
  -print_final_stats=1 "$corpus" "$seeds"
