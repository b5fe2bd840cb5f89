#!/usr/bin/env python3
"""How deep the back four stand while the opponents carry the ball near our box.

Usage: tools/defence-depth.py [--from X] [--to X] [--hold M] MATCH.rcg [MATCH.rcg ...]

Reads text game logs of version 6 ((show CYCLE ...) lines) and, for each side,
takes every play_on cycle in which the opponents hold the ball with its x
between --from and --to (default -35 to -20) in the defending side's frame
(its own goal at x = -52.5; the right side's coordinates are mirrored). The
opponents hold the ball when the player nearest to it is an opponent and
stands within --hold metres of it (default 1.5). Prints, per file and over all
files, the number of such cycles (one sample per side and cycle) and the mean x
of numbers 2 to 5 in the same frame, each number's own mean, and the mean x of
the ball in those cycles. Both sides of a self-play match give samples.
"""

import argparse
import math
import sys

from gamelog import read_game_log

DEFENDERS = (2, 3, 4, 5)
OTHER = {"l": "r", "r": "l"}


def frame(side, x, y):
    """A point in the frame of SIDE: its own goal at x = -52.5."""
    return (x, y) if side == "l" else (-x, -y)


def holder_side(ball, players, hold):
    """The side whose player is nearest to the ball, if he is within HOLD metres."""
    best, side = None, None
    for (s, _), (x, y) in players.items():
        d = math.hypot(x - ball[0], y - ball[1])
        if best is None or d < best:
            best, side = d, s
    return side if best is not None and best <= hold else None


def samples(path, lo, hi, hold):
    """(ball x, {number: x}) in the defending side's frame, one per side and cycle."""
    shows, modes, _ = read_game_log(path)
    marks = {index: mode for index, _, mode in modes}
    mode, seen = "before_kick_off", set()
    for index, (cycle, ball, everyone) in enumerate(shows):
        mode = marks.get(index, mode)
        if mode != "play_on" or cycle in seen:
            continue
        seen.add(cycle)
        # A player of state 0 is not on the field (disconnected).
        players = {p: (x, y) for p, (x, y, state) in everyone.items() if state != 0}
        holder = holder_side(ball, players, hold)
        if holder is None:
            continue
        defending = OTHER[holder]
        bx = frame(defending, *ball)[0]
        if not lo <= bx <= hi:
            continue
        xs = {n: frame(defending, *players[(defending, n)])[0]
              for n in DEFENDERS if (defending, n) in players}
        if xs:
            yield bx, xs


def summary(label, rows):
    xs = [x for _, d in rows for x in d.values()]
    if not rows:
        return "%s: no samples" % label
    per = []
    for n in DEFENDERS:
        own = [d[n] for _, d in rows if n in d]
        per.append("%d: %.1f" % (n, sum(own) / len(own)) if own else "%d: -" % n)
    return ("%s: %d cycles, mean x of 2-5 %.2f (%s), mean ball x %.2f"
            % (label, len(rows), sum(xs) / len(xs), ", ".join(per),
               sum(b for b, _ in rows) / len(rows)))


def main():
    parser = argparse.ArgumentParser(description="Mean x of numbers 2 to 5 while the "
                                     "opponents hold the ball in a band of x.")
    parser.add_argument("--from", dest="lo", type=float, default=-35.0)
    parser.add_argument("--to", dest="hi", type=float, default=-20.0)
    parser.add_argument("--hold", type=float, default=1.5)
    parser.add_argument("logs", nargs="+")
    args = parser.parse_args()
    everything = []
    for path in args.logs:
        rows = list(samples(path, args.lo, args.hi, args.hold))
        everything += rows
        print(summary(path, rows))
    if len(args.logs) > 1:
        print(summary("all", everything))
    return 0


if __name__ == "__main__":
    sys.exit(main())
