#!/usr/bin/env bash
# Writes every distinct datagram of the given recordings (receive time, tab,
# text) or plain line files as one seed file each into OUT_DIR.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: fuzz/make_seeds.sh OUT_DIR FILE..." >&2
  exit 2
fi
out=$1
shift
mkdir -p "$out"
# A line with a tab carries the receive time in front of the datagram.
awk -F'\t' '{ print (NF > 1 ? $2 : $0) }' "$@" | sort -u |
  awk -v out="$out" 'NF { file = sprintf("%s/seed-%05d", out, NR); printf "%s", $0 > file; close(file) }'
