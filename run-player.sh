#!/usr/bin/env bash
# Builds the player and starts it against the server on this machine, from the
# repository root so that it finds ./formations.conf and ./player.conf. Any
# arguments go to the player, e.g. ./run-player.sh --goalie 1
set -euo pipefail
cd "$(dirname "$0")"
source .ci/deps.sh

ensure_packages cmake make g++
cmake -S . -B build-player -DKESTADUN_TESTS=OFF
cmake --build build-player -j"$(nproc)" --target player
exec ./build-player/player "$@"
