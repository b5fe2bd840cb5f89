#!/usr/bin/env python3
"""A whole match of our team against the rival of tools/rival.py on the real
server, with the classic options (the foul options included), in a private
network namespace with only loopback. We play on the left.

    tools/rival-match.py [--player BINARY] [--half-cycles N] [--keep DIR]

BINARY defaults to the repository's build; give another to compare builds.
Two halves of N cycles (default 3000) in real time. Prints the score, the
referee's calls against each side, the keepers' catches and lawful chances
(as the match test does), and what the rival did: its shots (kicks that send
the ball at our goal at 1.5 m a cycle or more) and its tackles, how many of
them fouls.
"""

import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
sys.path.insert(0, os.path.join(REPO, "tests", "match"))
sys.path.insert(0, os.path.join(REPO, "tools"))
import gamelog  # noqa: E402
import match  # noqa: E402

OURS, RIVAL = "Kestadun", "Rival"
SHOT_SPEED = 1.5
BALL_DECAY = 0.94
GOAL_HALF_WIDTH = 7.01
OUR_GOAL = (-52.5, 0.0)


def is_shot(show):
    """The ball rolls fast enough into our goal, the posts with a metre's slack."""
    x, y, vx, vy = show.ball
    if vx >= 0.0 or math.hypot(vx, vy) < SHOT_SPEED:
        return False
    cycles_to_line = (OUR_GOAL[0] - x) / vx
    reach = math.hypot(vx, vy) / (1.0 - BALL_DECAY)
    return (abs(y + vy * cycles_to_line) <= GOAL_HALF_WIDTH + 1.0
            and math.hypot(OUR_GOAL[0] - x, vy * cycles_to_line) <= reach)


def rival_figures(game, sent):
    """The rival's shots (kicks and tackles that send the ball into our goal
    at SHOT_SPEED or more, if nobody stopped it) and its tackles sent, with how
    many were fouls."""
    shots = 0
    for before, show in zip(game.shows, game.shows[1:]):
        touched = gamelog.touches(before, show)
        if (any(side == "r" and kind in ("kick", "tackle") for side, _, kind in touched)
                and not any(side == "l" for side, _, _ in touched) and is_shot(show)):
            shots += 1
    tackles = [text for _, _, team, _, text in sent if team == RIVAL and "(tackle" in text]
    fouls = [t for t in tackles if " on)" in t or " true)" in t]
    return [("rival_shots", shots), ("rival_tackles", len(tackles)),
            ("rival_foul_tackles", len(fouls))]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--player", help="our player binary (default: the repository's build)")
    parser.add_argument("--half-cycles", type=int, default=3000)
    parser.add_argument("--keep", help="keep the logs in this folder")
    args = parser.parse_args()
    server, binary = match.server_and_player(args.player, "rival-match")
    work = os.path.abspath(args.keep or tempfile.mkdtemp(prefix="kestadun-rival-"))
    srv = match.start_server(server, match.headless(args.half_cycles) + match.CLASSIC
                             + ["server::fullstate_r=true"], work)
    time.sleep(1.0)
    print("rival-match: %s (%s) against %s, two halves of %d cycles, logs in %s"
          % (OURS, binary, RIVAL, args.half_cycles, work), flush=True)
    ours = match.start_binary_side(binary, OURS, work)
    time.sleep(1.0)
    rival = subprocess.Popen([sys.executable, os.path.join(REPO, "tools", "rival.py"),
                              "--team", RIVAL], stdout=open(os.path.join(work, "rival.out"), "w"),
                             stderr=subprocess.STDOUT)
    try:
        srv.wait(timeout=2 * args.half_cycles / 10.0 + 180)
    except subprocess.TimeoutExpired:
        srv.kill()
        print("rival-match: the server did not end the match")
    for proc in ours + [rival]:
        try:
            proc.wait(timeout=match.SILENCE_EXIT_S)
        except subprocess.TimeoutExpired:
            proc.kill()

    game = gamelog.read_match(os.path.join(work, "match.rcg"))
    _, sent = match.read_text_log(os.path.join(work, "match.rcl"))
    figures = match.referee_figures(game, os.path.join(work, "match.rcl"))
    figures = [("score_l", game.score[0]), ("score_r", game.score[1])] + figures
    print("figures: " + gamelog.format_figures(figures + rival_figures(game, sent)))
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
