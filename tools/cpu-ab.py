#!/usr/bin/env python3
"""CPU per player per server cycle of two player builds in one match.

Side A (left) runs one binary and side B (right) the other, in the same match
on the real server, so both meet the same machine load at the same moments:
on a shared or paravirtual machine the load moves the figures of separate
matches more than most changes to the player do. Runs in a private network
namespace with only loopback. A benchmark, not a test; run it both ways round
(A and B swapped) before trusting a difference of a few per cent.

    tools/cpu-ab.py BINARY_A BINARY_B [SECONDS]

Prints, for each side, the mean CPU milliseconds per player per 100 ms cycle
(from schedstat, after the first 8 s), the goalkeeper's and the busiest
player's.
"""

import os
import subprocess
import sys
import tempfile
import time

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
sys.path.insert(0, os.path.join(REPO, "tests", "match"))
import match  # noqa: E402

WARM_UP_S = 8.0


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    if not match.in_private_network():
        match.reexec_in_private_network()
    binaries = [os.path.abspath(b) for b in sys.argv[1:3]]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 60.0
    server = match.find_server()
    if not server:
        sys.exit("cpu-ab: no rcssserver found")
    work = tempfile.mkdtemp(prefix="cpu-ab-")
    half_cycles = int((WARM_UP_S + seconds) * 10 / 2) + 100
    srv = subprocess.Popen([server] + match.headless(half_cycles) + match.CLASSIC, cwd=work,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    sides = {}
    try:
        time.sleep(1.0)
        sides = {"A": match.start_binary_side(binaries[0], match.TEAMS[0]),
                 "B": match.start_binary_side(binaries[1], match.TEAMS[1])}
        time.sleep(WARM_UP_S)
        t0 = time.monotonic()
        first = {s: [match.read_cpu_ns(p.pid) for p in sides[s]] for s in sides}
        time.sleep(seconds)
        cycles = (time.monotonic() - t0) / 0.1
        last = {s: [match.read_cpu_ns(p.pid) for p in sides[s]] for s in sides}
        for side, binary in zip("AB", binaries):
            per = [(b - a) / 1e6 / cycles for a, b in zip(first[side], last[side])
                   if a is not None and b is not None]
            if len(per) < 11:
                print("%s: only %d players ran the whole time" % (side, len(per)))
            if per:
                print("%s %s: mean %.3f ms, goalkeeper %.3f ms, busiest %.3f ms per cycle"
                      % (side, binary, sum(per) / len(per), per[0], max(per)))
    finally:
        for procs in sides.values():
            for p in procs:
                p.kill()
        srv.kill()


if __name__ == "__main__":
    main()
