#!/usr/bin/env bash
# Starts a whole side against a running server: the goalkeeper first, then the
# field players one at a time (the server numbers players by connection order).
#   ./start-team.sh [--host HOST] [--count N] [--team NAME]
# The server puts every player of one team name on one side, so the second
# side of a match against ourselves takes another name (--team).
# Each player's output goes to logs/NAME/player-N.log. Ctrl-C, or stopping
# this script, ends every player it started; it exits once all have ended,
# with status 1 when any of them ended with another status than 0.
set -uo pipefail
cd "$(dirname "$0")"

host=127.0.0.1
count=11
team=Kestadun
usage() {
  echo "usage: $0 [--host HOST] [--count N (1 to 11)] [--team NAME]" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || usage
  case $1 in
    --host) host=$2 ;;
    --count) count=$2 ;;
    --team) team=$2 ;;
    *) usage ;;
  esac
  shift 2
done
[[ $count =~ ^[0-9]+$ ]] && [ "$count" -ge 1 ] && [ "$count" -le 11 ] || usage
# The player checks the name too; here it also names the log folder.
[[ $team =~ ^[A-Za-z0-9_-]{1,15}$ ]] || usage

player=./build-player/player
if [ ! -x "$player" ] || [ -n "$(find src CMakeLists.txt -newer "$player" -print -quit)" ]; then
  source .ci/deps.sh
  ensure_packages cmake make g++
  cmake -S . -B build-player -DKESTADUN_TESTS=OFF >/dev/null || exit 1
  cmake --build build-player -j"$(nproc)" --target player >/dev/null || exit 1
fi

logs=logs/$team
mkdir -p "$logs"
pids=()
numbers=()
stop() {
  trap - INT TERM
  [ ${#pids[@]} -gt 0 ] && kill "${pids[@]}" 2>/dev/null
  wait
  exit 130
}
trap stop INT TERM

start() {  # start NUMBER ARGS...
  local n=$1
  shift
  "$player" --host "$host" --team "$team" "$@" >"$logs/player-$n.log" 2>&1 &
  pids+=($!)
  numbers+=("$n")
  echo "player $n: pid $!"
}

# A goalkeeper start reads no default files, so it is given the formations.
start 1 --configFile formations.conf --goalie
for ((n = 2; n <= count; n++)); do
  sleep 0.3
  start "$n" "$n"
done

status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}"
  code=$?
  echo "player ${numbers[$i]}: pid ${pids[$i]} ended with status $code"
  [ "$code" -eq 0 ] || status=1
done
exit "$status"
