"""The server's text game log (.rcg, version 6), read for the match test and the tools."""

import re

SHOW = re.compile(r"^\(show (\d+) ")
PLAYER = re.compile(r"\(\((l|r) (\d+)\) (\S+) (\S+) (\S+) (\S+) ")
BALL = re.compile(r"\(\(b\) (\S+) (\S+) ")
PLAYMODE = re.compile(r"^\(playmode (\d+) (\S+)\)")
TEAM = re.compile(r"^\(team (\d+) (\S+) (\S+) (\d+) (\d+)\)")


def read_game_log(path):
    """The pictures, the play-mode changes and the last score of a game log.

    shows: (cycle, ball (x, y), {(side, number): (x, y, state)}) in log order;
    modes: (index into shows of the next picture, cycle, mode); score: (left, right).
    """
    shows = []
    modes = []
    score = (0, 0)
    with open(path, errors="replace") as f:
        for line in f:
            m = SHOW.match(line)
            if m:
                b = BALL.search(line)
                players = {(s, int(n)): (float(x), float(y), int(state, 16))
                           for s, n, _, state, x, y in PLAYER.findall(line)}
                shows.append((int(m.group(1)), (float(b.group(1)), float(b.group(2))), players))
                continue
            m = PLAYMODE.match(line)
            if m:
                modes.append((len(shows), int(m.group(1)), m.group(2)))
                continue
            m = TEAM.match(line)
            if m:
                score = (int(m.group(4)), int(m.group(5)))
    return shows, modes, score
