#!/usr/bin/env python3
"""Scenes on the real server, for what turns on the server itself: a failed or
a foul tackle, a collision, the referee's verdict.

For each scene a fresh server starts in a private network namespace with the
classic options and a trainer (server::coach_w_referee=true, the referee
still judging). Our player binary plays the posts the scene names (our
goalkeeper at least, registered with --goalie and the repository's
formations); small scripted clients take our other numbers (protocol 9) and
theirs (team "Rival", protocol 15, which may tackle with a foul). Once every
player has registered, the trainer places the players and the ball and sets
play on; the scripted clients send the scene's kicks and tackles at its
cycles, worked out from the trainer's view of that cycle. The server's logs
then give the touches, the referee's calls and whether our keeper caught.

    tools/scene.py [--player BINARY] [--scene WORD] [--repeat N] [--keep DIR]

BINARY defaults to the repository's build (build-player/player, built when
missing); give another to compare builds. WORD picks the scenes whose name
holds it. Exit status 1 when a scene ended otherwise than it should.

The server runs in real time, about 10 s a scene. Its synch mode steps on as
soon as every client has answered the server's (think) with (done); our
player sends no (done), so there every cycle waits out the server's limit (a
trainer that answers and our keeper: 5 cycles in 6 s, each one "missed").
"""

import argparse
import math
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from collections import namedtuple

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
sys.path.insert(0, os.path.join(REPO, "tests", "match"))
sys.path.insert(0, os.path.join(REPO, "tools"))
import gamelog  # noqa: E402
import match  # noqa: E402
import rcsclient  # noqa: E402
from rcsclient import direction, norm  # noqa: E402

OURS, THEIRS = "Kestadun", "Rival"
OUR_VERSION, THEIR_VERSION = 9, 15
GOAL = (-52.5, 0.0)  # ours: we play on the left
LOGGING = (
    "server::coach_w_referee=true server::game_logging=true server::text_logging=true "
    "server::game_log_version=6 server::game_log_dir=./ server::text_log_dir=./ "
    "server::game_log_fixed=true server::text_log_fixed=true server::game_log_fixed_name=scene "
    "server::text_log_fixed_name=scene server::game_log_compression=0 "
    "server::text_log_compression=0 CSVSaver::save=false"
).split()
SETTLE_S = 1.5  # our players' own start-up moves before the kick-off
WAIT_FOR_KICK = 40  # cycles a scene waits for the kick it reacts to

# An action: at cycle WHEN (from play on), or AFTER_KICK cycles after the kick
# of player AFTER_KICK_BY is seen, WHO (a player (side, number), or "trainer")
# does WHAT(view, body, client), which returns the command or does it.
Action = namedtuple("Action", "when who what after_kick_by", defaults=(None,))
AFTER_KICK = 6
Scene = namedtuple("Scene", "name expect real place actions cycles")


def kick_to(target, speed):
    def what(view, me, client):
        return rcsclient.kick(me, view.ball, target, speed)
    return what


def tackle_to(target, foul=False):
    def what(view, me, client):
        return client.tackle(norm(direction((view.ball[0], view.ball[1]), target) - me.body), foul)
    return what


def ball_back_to_keeper(distance, speed):
    """The ball put DISTANCE metres from our keeper, towards the field's
    centre, rolling at him; the referee counts no touch for it, as for a ball
    off the post."""
    def what(view, me, trainer):
        keeper = view.players[("l", 1)]
        heading = math.radians(direction((keeper.x, keeper.y), (0.0, 0.0)))
        x = keeper.x + distance * math.cos(heading)
        y = keeper.y + distance * math.sin(heading)
        trainer.move_ball(x, y, -speed * math.cos(heading), -speed * math.sin(heading))
    return what


def ball_into_goal(out, speed):
    """The ball put OUT metres from the middle of our goal line on the way
    to where it lies now (where our keeper looks), rolling straight at it at
    SPEED; the referee counts no touch for it, and our keeper sees a change
    of the ball that nobody near made."""
    def what(view, me, trainer):
        heading = math.radians(direction(GOAL, (view.ball[0], view.ball[1])))
        ux, uy = math.cos(heading), math.sin(heading)
        trainer.move_ball(GOAL[0] + out * ux, GOAL[1] + out * uy, -speed * ux, -speed * uy)
    return what


KEEPER = ("l", 1, -49.0, 0.0, 0.0)
SCENES = [
    Scene("their foul tackle off our 4, then a shot", "catch", [1],
          [KEEPER, ("l", 4, -38.0, 3.0, 0.0), ("r", 9, -36.3, 3.2, 180.0), ("b", -37.4, 3.0)],
          # Our 4 pushes the ball towards their 9, who takes it off him with a
          # foul tackle at our goal, 12 m out.
          [Action(8, ("l", 4), kick_to((-35.0, 3.0), 0.3)),
           Action(9, ("r", 9), tackle_to(GOAL, foul=True))], 40),
    Scene("our failed tackle, then their pass", "catch", [1],
          [KEEPER, ("l", 4, -29.9, 4.3, 0.0), ("r", 9, -29.0, 3.0, 180.0), ("b", -29.6, 3.0)],
          # The ball lies 1.3 m beside our 4's body line: his tackle cannot reach it.
          [Action(8, ("l", 4), tackle_to(GOAL)),
           Action(10, ("r", 9), kick_to(GOAL, 2.2))], 40),
    Scene("their kick with our marker 1.3 m from the ball", "catch", [1],
          [KEEPER, ("l", 4, -29.6, 4.3, 180.0), ("r", 9, -29.0, 3.0, 180.0), ("b", -29.6, 3.0)],
          [Action(8, ("r", 9), kick_to(GOAL, 2.2))], 40),
    Scene("our 4's pass with nobody of theirs in reach", "no back pass", [1],
          [KEEPER, ("l", 4, -30.0, 3.0, 180.0), ("r", 9, -10.0, 10.0, 180.0), ("b", -30.6, 3.0)],
          [Action(8, ("l", 4), kick_to((-49.0, 0.5), 1.6))], 40),
    Scene("the keeper's own kick, then the ball back to him", "no catch", [1],
          [KEEPER, ("l", 4, -30.0, 3.0, 180.0), ("r", 9, -10.0, 10.0, 180.0), ("b", -30.6, 3.0)],
          # Our 4's pass makes a catch unlawful, so the keeper kicks.
          [Action(8, ("l", 4), kick_to((-49.0, 0.5), 1.6)),
           Action(None, "trainer", ball_back_to_keeper(7.0, 1.0), after_kick_by=("l", 1))], 40),
    Scene("their kick, then a slow ball nobody touched rolling into our goal", "catch", [1],
          [KEEPER, ("r", 9, -25.0, 15.0, 180.0), ("b", -25.6, 15.0)],
          # Their 9 plays the ball away; then it comes 9 m out at 1.03 m a
          # cycle, 0.49 at the goal line, 17 m before it stops.
          [Action(8, ("r", 9), kick_to((-20.0, 30.0), 1.2)),
           Action(None, "trainer", ball_into_goal(9.0, 1.03), after_kick_by=("r", 9))], 40),
    Scene("their kick, then a slower ball nobody touched rolling into our goal", "catch", [1],
          [KEEPER, ("r", 9, -25.0, 15.0, 180.0), ("b", -25.6, 15.0)],
          # As above at 0.9 m a cycle: 0.36 at the goal line, 15 m in all.
          [Action(8, ("r", 9), kick_to((-20.0, 30.0), 1.2)),
           Action(None, "trainer", ball_into_goal(9.0, 0.9), after_kick_by=("r", 9))], 40),
    Scene("a true contest, then the ball rolls slowly to the keeper", "catch", [1],
          [KEEPER, ("l", 4, -34.0, 3.6, -90.0), ("r", 9, -33.4, 3.0, 180.0), ("b", -34.0, 3.0)],
          # Both kick in one cycle: the referee's record empties. The ball
          # stops short of the goal line, so it is no shot.
          [Action(8, ("r", 9), kick_to((-49.0, 0.0), 1.0)),
           Action(8, ("l", 4), kick_to((-40.0, -3.0), 0.2))], 40),
    Scene("their shot with our 4 at the ball beside their 9", "catch", [1],
          [KEEPER, ("l", 4, -33.0, 3.9, 180.0), ("r", 9, -32.0, 3.0, 180.0), ("b", -33.0, 3.0)],
          # Our 4 0.9 m from the ball, their 9 1.0 m: only their 9 kicks.
          [Action(8, ("r", 9), kick_to(GOAL, 2.2))], 40),
    Scene("their back-heel shot with our 4 at the ball beside their 9", "catch", [1],
          [KEEPER, ("l", 4, -37.0, 3.9, 180.0), ("r", 9, -36.3, 2.3, 0.0), ("b", -37.0, 3.0)],
          # As above, 12 m out, the ball 0.99 m behind and beside their 9:
          # only his kick reach (1.085 m) as seen counts for him, no tackle
          # area. The ball still crosses our goal line at 0.5 m a cycle.
          [Action(8, ("r", 9), kick_to(GOAL, 2.2))], 40),
    Scene("our 4's pass from 1.0 m off the ball, nobody of theirs near", "no back pass", [1],
          [KEEPER, ("l", 4, -29.6, 3.0, 180.0), ("r", 9, -10.0, 10.0, 180.0), ("b", -30.6, 3.0)],
          # Within his reach (1.085 m), often seen beyond it.
          [Action(8, ("l", 4), kick_to((-49.0, 0.5), 1.6))], 40),
    Scene("their slow kick at the keeper with our marker 1.5 m from the ball", "catch", [1],
          [KEEPER, ("l", 4, -33.0, 3.5, 180.0), ("r", 9, -32.3, 2.0, 180.0), ("b", -33.0, 2.0)],
          [Action(8, ("r", 9), kick_to((-49.0, 0.0), 1.2))], 40),
    Scene("their slow pass that stops beside the running keeper", "catch", [1],
          [KEEPER, ("r", 9, -37.4, -9.0, 180.0), ("b", -38.0, -9.0)],
          # He runs out to a ball that comes to rest in our area; felt beside
          # him, it is seen only by its place.
          [Action(8, ("r", 9), kick_to((-46.0, -2.0), 0.65))], 50),
    Scene("their byline shot off the near post", "catch", [1],
          [("l", 1, -49.0, -3.0, 90.0), ("r", 9, -52.33, 9.7, -90.0), ("b", -52.33, 9.0)],
          # Along the goal line into the near post's field side: the ball
          # comes back into our area with nobody near it.
          [Action(8, ("r", 9), kick_to((-52.36, 5.0), 1.0))], 50),
]
PARKED = {"l": lambda n: (-5.0 - 2 * n, -33.0), "r": lambda n: (20.0 + 2 * n, 33.0)}


def places(scene):
    """Every player's place and body, and the ball's place, for the trainer."""
    players, ball = {}, None
    for item in scene.place:
        if item[0] == "b":
            ball = item[1:]
        else:
            players[item[:2]] = item[2:]
    return players, ball


def numbers_needed(scene):
    players, _ = places(scene)
    need = {"l": max(scene.real), "r": 0}
    for side, n in players:
        need[side] = max(need[side], n)
    for action in scene.actions:
        if action.who != "trainer":
            need[action.who[0]] = max(need[action.who[0]], action.who[1])
    return need


def view_by_side(view):
    side = {OURS: "l", THEIRS: "r"}
    return view._replace(players={(side[t], n): p for (t, n), p in view.players.items()
                                  if t in side})


class Run:
    """One scene on a fresh server."""

    def __init__(self, scene, server, binary, work):
        self.scene, self.server, self.binary, self.work = scene, server, binary, work
        self.procs, self.clients, self.trainer, self.srv = [], {}, None, None
        self.view, self.kicks_seen = None, {}

    def start(self):
        self.srv = match.start_server(self.server, LOGGING + match.CLASSIC, self.work)
        deadline = time.monotonic() + 10.0
        while True:
            try:
                self.trainer = rcsclient.Trainer(timeout=0.5)
                break
            except RuntimeError:
                if time.monotonic() > deadline:
                    raise
        self.trainer.eye(True)

    def latest_view(self, timeout):
        """The trainer's newest view, waiting up to TIMEOUT for one."""
        got = None
        while True:
            text = self.trainer.receive(timeout if got is None else 0.0)
            if text is None:
                break
            if text.startswith("(see_global"):
                got = view_by_side(rcsclient.read_see_global(rcsclient.parse(text)))
        return got

    def register(self):
        need = numbers_needed(self.scene)
        for n in range(1, need["l"] + 1):
            if n in self.scene.real:
                self.start_ours(n)
            else:
                self.connect("l", n)
        for n in range(1, need["r"] + 1):
            self.connect("r", n)
        time.sleep(SETTLE_S)

    def start_ours(self, n):
        args = [self.binary, "--team", OURS]
        args += ["--configFile", "formations.conf", "--goalie"] if n == 1 else [str(n)]
        log = open(os.path.join(self.work, "player-%d.log" % n), "w")
        self.procs.append(subprocess.Popen(args, cwd=REPO, stdout=log, stderr=subprocess.STDOUT))
        deadline = time.monotonic() + 10.0
        while time.monotonic() < deadline:
            view = self.latest_view(0.2)
            if view and ("l", n) in view.players:
                return
        raise RuntimeError("our player %d did not register" % n)

    def connect(self, side, n):
        team, version = (OURS, OUR_VERSION) if side == "l" else (THEIRS, THEIR_VERSION)
        client = rcsclient.Player(team, version, goalie=(n == 1 and side == "r"))
        if (client.side, client.number) != (side, n):
            raise RuntimeError("%s registered as %s %d, not %s %d"
                               % (team, client.side, client.number, side, n))
        self.clients[(side, n)] = client

    def place(self):
        players, ball = places(self.scene)
        need = numbers_needed(self.scene)
        for side in "lr":
            team = OURS if side == "l" else THEIRS
            for n in range(1, need[side] + 1):
                x, y, body = players.get((side, n), PARKED[side](n) + (0.0,))
                self.trainer.move_player(team, n, x, y, body)
        self.trainer.move_ball(*ball)

    def play(self):
        """Plays the scene; returns the actions whose kick never came."""
        self.place()
        self.trainer.change_mode("play_on")
        pending = list(self.scene.actions)
        last_timed = max([a.when for a in pending if a.when is not None] + [0])
        end = None
        while end is None or self.view.cycle < end:
            view = self.latest_view(1.0)
            if view is None:
                raise RuntimeError("the trainer's view stopped")
            if self.view and view.cycle == self.view.cycle:
                continue
            if view.cycle == 1:
                self.place()  # against a player's own move before play on
            self.note_kicks(view)
            self.view = view
            for action in [a for a in pending if self.due(a, view.cycle)]:
                pending.remove(action)
                self.act(action, view)
            if end is None and (not pending or view.cycle > last_timed + WAIT_FOR_KICK):
                end = view.cycle + (self.scene.cycles if not pending else 0)
        return pending

    def due(self, action, cycle):
        if action.after_kick_by:
            kicked = self.kicks_seen.get(action.after_kick_by)
            return kicked is not None and cycle >= kicked + AFTER_KICK
        return cycle >= action.when

    def note_kicks(self, view):
        if self.view is None:
            return
        kicked = rcsclient.kicker(self.view, view)
        if kicked:
            self.kicks_seen.setdefault(kicked, view.cycle)

    def act(self, action, view):
        if action.who == "trainer":
            action.what(view, None, self.trainer)
            return
        client = self.clients[action.who]
        client.send(action.what(view, view.players[action.who], client))

    def stop(self):
        match.end_process(self.srv, signal.SIGINT, 10)
        for proc in self.procs:
            match.end_process(proc)
        for client in self.clients.values():
            client.close()
        if self.trainer:
            self.trainer.close()


def outcome(work):
    """The touches of the ball, the referee's words and our keeper's figures."""
    game = gamelog.read_match(os.path.join(work, "scene.rcg"))
    said = gamelog.read_referee(os.path.join(work, "scene.rcl"))
    touched = []
    for before, show in zip(game.shows, game.shows[1:]):
        touched += ["%d %s%d %s" % (show.cycle, side, n, kind)
                    for side, n, kind in gamelog.touches(before, show)]
    calls = gamelog.read_referee_calls(os.path.join(work, "scene.rcl"))
    keeper = gamelog.keeper_figures(game)["l"]
    words = ["%d %s" % (c, text) for c, _, text in said if text != "play_on"]
    return touched, words, calls, keeper


def verdict(expect, calls, keeper):
    caught, back_pass = keeper["catches"] > 0, calls.get(("back_pass", "l"), 0) > 0
    return {"catch": caught and not back_pass, "no catch": not caught,
            "no back pass": not back_pass}[expect]


def run_scene(scene, server, binary, keep):
    work = os.path.abspath(keep or tempfile.mkdtemp(prefix="kestadun-scene-"))
    os.makedirs(work, exist_ok=True)
    run = Run(scene, server, binary, work)
    try:
        run.start()
        run.register()
        missed = run.play()
    finally:
        run.stop()
    touched, words, calls, keeper = outcome(work)
    ok = verdict(scene.expect, calls, keeper) and not missed
    print("%s %s (should: %s)" % ("ok  " if ok else "FAIL", scene.name, scene.expect))
    if missed:
        print("     the kick it waits for never came")
    print("     touches: %s" % (", ".join(touched) or "none"))
    print("     referee: %s" % (", ".join(words) or "nothing"))
    print("     our keeper: %d catches, %d lawful chances" % (keeper["catches"], keeper["chances"]))
    if not keep:
        shutil.rmtree(work, ignore_errors=True)
    return ok


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--player", help="our player binary (default: the repository's build)")
    parser.add_argument("--scene", default="", help="only the scenes whose name holds this")
    parser.add_argument("--repeat", type=int, default=1)
    parser.add_argument("--keep", help="keep each scene's logs in a folder below this one")
    args = parser.parse_args()
    server, binary = match.server_and_player(args.player, "scene")
    chosen = [s for s in SCENES if args.scene in s.name]
    failed = 0
    for scene in chosen:
        for i in range(args.repeat):
            keep = args.keep and os.path.join(args.keep, "%d-%d" % (SCENES.index(scene) + 1, i + 1))
            failed += not run_scene(scene, server, binary, keep)
    print("%d of %d scene runs ended as they should" % (len(chosen) * args.repeat - failed,
                                                         len(chosen) * args.repeat))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
