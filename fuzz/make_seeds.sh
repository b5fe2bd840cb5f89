#!/usr/bin/env bash
# Writes seed files into OUT_DIR from the given recordings (receive time, tab,
# text) or plain line files: every distinct datagram as one seed, and, for
# each recording, its stretches of consecutive datagrams with their receive
# times, each behind the recording's first line (the init reply), so a seed
# runs sense_body, see and hear through the gate and the decision as the
# server sent them. The files of a DIR given among them are seeds already
# (whole hand-made sequences) and are copied as they are.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: fuzz/make_seeds.sh OUT_DIR FILE|DIR..." >&2
  exit 2
fi
out=$1
shift
mkdir -p "$out"
files=()
for input in "$@"; do
  if [ -d "$input" ]; then
    for seed in "$input"/*; do
      [ -f "$seed" ] && cp "$seed" "$out/given-$(basename "$seed")"
    done
  else
    files+=("$input")
  fi
done
[ ${#files[@]} -eq 0 ] && exit 0
set -- "${files[@]}"
# A line with a tab carries the receive time in front of the datagram.
awk -F'\t' '{ print (NF > 1 ? $2 : $0) }' "$@" | sort -u |
  awk -v out="$out" 'NF { file = sprintf("%s/seed-%05d", out, NR); printf "%s", $0 > file; close(file) }'
# Stretches of at most this many bytes, within the fuzzer's input size.
budget=7000
n=0
for f in "$@"; do
  grep -q $'\t' "$f" || continue
  n=$((n + 1))
  awk -v out="$out" -v rec="$n" -v budget="$budget" '
    NR == 1 { head = $0; next }
    {
      if (length(body) + length($0) + length(head) + 2 > budget && body != "") {
        file = sprintf("%s/stretch-%02d-%04d", out, rec, ++k)
        printf "%s\n%s", head, body > file
        close(file)
        body = ""
      }
      body = body $0 "\n"
    }
    END {
      if (body != "") {
        file = sprintf("%s/stretch-%02d-%04d", out, rec, ++k)
        printf "%s\n%s", head, body > file
        close(file)
      }
    }' "$f"
done
