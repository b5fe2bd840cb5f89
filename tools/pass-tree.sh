#!/usr/bin/env bash
# Regenerates src/PassTree.cpp, the pass-success tree, from a Release build
# of the learning tool with the seed and sample count the committed tree was
# made with. With --check it only tells whether the committed tree is what
# the tool makes (exit 1 when not).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seed=20250117
samples=200000
build=$root/build-passtree
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKESTADUN_TESTS=OFF >/dev/null
cmake --build "$build" --target learn_pass_tree -j"$(nproc)" >/dev/null
if [[ ${1:-} == --check ]]; then
  fresh=$(mktemp)
  trap 'rm -f "$fresh"' EXIT
  "$build/learn_pass_tree" --seed "$seed" --samples "$samples" --out "$fresh"
  cmp -s "$fresh" "$root/src/PassTree.cpp" && echo "src/PassTree.cpp is up to date" && exit 0
  echo "src/PassTree.cpp differs from what the tool makes" >&2
  exit 1
fi
"$build/learn_pass_tree" --seed "$seed" --samples "$samples" --out "$root/src/PassTree.cpp"
