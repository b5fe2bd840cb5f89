#!/usr/bin/env python3
"""A rival team for whole matches on the real server: eleven simple players of
protocol 15, one process each, the first a goalkeeper.

They chase the ball (the one of them who reaches it first, two against one
of ours who holds it), dribble towards our goal and shoot from within 30 m, and when one of ours holds the ball in
reach of their tackle they tackle him with a foul, as the team of the long
matches did. The rest keep a formation that follows the ball, onside. At
their set plays the nearest takes the kick and then leaves the ball to
others; their goalkeeper catches in his area what a teammate did not kick
last, and kicks it out. They see the field through the server's full state,
so the server must run with server::fullstate_r=true (fullstate_l for the
left side); tools/rival-match.py starts it so.

    tools/rival.py [--team NAME] [--host HOST]

Prints "player N: pid P" for each player as it registers, and ends when all
have ended (each one 3 s after the server falls silent), with status 1 when
one of them failed.
"""

import argparse
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rcsclient  # noqa: E402
from rcsclient import direction, distance, norm  # noqa: E402

VERSION = 15
SILENCE_S = 3.0
# Home places in the team's own frame (its goal at x = -52.5).
HOME = {1: (-50.0, 0.0), 2: (-36.0, -14.0), 3: (-38.0, -5.0), 4: (-38.0, 5.0),
        5: (-36.0, 14.0), 6: (-20.0, -20.0), 7: (-22.0, -7.0), 8: (-22.0, 7.0),
        9: (-20.0, 20.0), 10: (-8.0, -6.0), 11: (-8.0, 6.0)}
GOAL = (52.5, 0.0)  # the one they attack, in their own frame
POST_Y = 5.5  # where a shot aims, inside the post
SHOT_RANGE = 30.0
DRIBBLE_SPEED, DRIBBLE_AHEAD = 0.9, 6.0
TACKLE_SUCCESS = 0.6  # a failed tackle freezes the tackler for 10 cycles
SET_PLAYS = ("kick_off", "kick_in", "free_kick", "corner_kick", "goal_kick",
             "indirect_free_kick")
MOVE_MODES = ("before_kick_off", "goal_l", "goal_r")
TAKER_BARRED = 30  # cycles a set play's taker keeps off the ball, unless another touches it
CATCH_BAN = 5
HOLD_CYCLES = 10  # the goalkeeper's wait with the ball caught
PRESSERS = 2
PENALTY_X, PENALTY_Y = 52.5 - 16.5, 20.16


def own_frame(view, side):
    """The view turned so that SIDE's goal lies at x = -52.5."""
    if side == "l":
        return view
    turn = {k: p._replace(x=-p.x, y=-p.y, vx=-p.vx, vy=-p.vy, body=norm(p.body + 180.0))
            for k, p in view.players.items()}
    bx, by, vx, vy = view.ball
    return view._replace(ball=(-bx, -by, -vx, -vy), players=turn)


def in_own_area(x, y):
    return x <= -PENALTY_X and abs(y) <= PENALTY_Y


class Brain:
    """One player's choice of command, from the full state of each cycle."""

    def __init__(self, client, server, types):
        self.client, self.server, self.types = client, server, types
        self.me = (client.side, client.number)
        self.previous = None
        self.moved_in = None  # the mode of the last (move)
        self.barred_until = -1
        self.last_kicker = None
        self.catch_ban = 0
        self.held_since = None

    def param(self, name, default):
        return self.server.get(name, default)

    def kickable(self, body):
        t = self.types.get(body.type, {})
        return (t.get("player_size", 0.3) + t.get("kickable_margin", 0.7)
                + self.param("ball_size", 0.085))

    def decide(self, view):
        """The command for this cycle, or None."""
        view = own_frame(view, self.client.side)
        if self.previous is not None:
            kicked = rcsclient.kicker(self.previous, view)
            if kicked:
                self.last_kicker = kicked
                if kicked != self.me:
                    self.barred_until = -1
        self.previous = view
        self.catch_ban = max(0, self.catch_ban - 1)
        me = view.players.get(self.me)
        if me is None or view.ball is None:
            return None
        mode = view.mode or ""
        if mode in MOVE_MODES:
            return self.move_home(mode)
        self.moved_in = None
        ours = mode.endswith("_" + self.client.side) and mode[:-2] in SET_PLAYS
        if mode != "play_on" and not ours:
            return self.keep_place(view, me, chase=False)
        if self.client.number == 1:
            command = self.keep_goal(view, me, mode)
            if command is not None:
                return command or None
        near = distance((me.x, me.y), view.ball) <= self.kickable(me)
        if near and view.cycle > self.barred_until:
            return self.with_ball(view, me, set_play=ours)
        tackle = self.foul_tackle(view, me)
        if tackle:
            return tackle
        return self.keep_place(view, me, chase=self.me in self.chasers(view))

    def move_home(self, mode):
        if self.moved_in == mode:
            return None
        self.moved_in = mode
        x, y = HOME[self.client.number]
        return "(move %.1f %.1f)" % (x, y)

    # ------------------------------------------------------------ the ball

    def with_ball(self, view, me, set_play):
        margin = self.types.get(me.type, {}).get("kickable_margin", 0.7)
        if distance(view.ball, GOAL) <= SHOT_RANGE + (10.0 if set_play else 0.0):
            keeper = [p for (s, n), p in view.players.items() if s != self.client.side
                      and p.goalie]
            aim_y = POST_Y if not keeper or keeper[0].y < 0 else -POST_Y
            target, speed = (GOAL[0], aim_y), rcsclient.BALL_SPEED_MAX
        elif set_play:
            target, speed = self.pass_target(view, me)
        else:
            target, speed = self.dribble_target(view, me), DRIBBLE_SPEED
        if set_play:
            self.barred_until = view.cycle + TAKER_BARRED
        return rcsclient.kick(me, view.ball, target, speed, kickable_margin=margin)

    def pass_target(self, view, me):
        """The nearest teammate at least 5 m off (not the goalkeeper), at a speed
        that brings the ball to him still rolling."""
        mates = [p for (s, n), p in view.players.items()
                 if s == self.client.side and n not in (1, self.client.number)
                 and distance((p.x, p.y), view.ball) >= 5.0]
        if not mates:
            return GOAL, rcsclient.BALL_SPEED_MAX
        mate = min(mates, key=lambda p: distance((p.x, p.y), view.ball))
        d = distance((mate.x, mate.y), view.ball)
        return (mate.x, mate.y), min(rcsclient.BALL_SPEED_MAX, 0.5 + d * (1 - rcsclient.BALL_DECAY))

    def dribble_target(self, view, me):
        """Ahead towards their goal, turned away from the nearest opponent in front."""
        heading = direction(view.ball, GOAL)
        ahead = [p for (s, _), p in view.players.items() if s != self.client.side
                 and distance((p.x, p.y), view.ball) < 4.0
                 and abs(norm(direction(view.ball, (p.x, p.y)) - heading)) < 45.0]
        if ahead:
            p = min(ahead, key=lambda p: distance((p.x, p.y), view.ball))
            side = 1.0 if norm(direction(view.ball, (p.x, p.y)) - heading) < 0 else -1.0
            heading += side * 40.0
        x = view.ball[0] + DRIBBLE_AHEAD * math.cos(math.radians(heading))
        y = view.ball[1] + DRIBBLE_AHEAD * math.sin(math.radians(heading))
        return x, max(-32.0, min(32.0, y))

    def foul_tackle(self, view, me):
        """A foul tackle towards the goal they attack when a player of the
        other side holds the ball and it lies where the tackle takes it often
        enough."""
        holders = [p for (s, _), p in view.players.items() if s != self.client.side
                   and distance((p.x, p.y), view.ball) <= self.kickable(p)]
        if not holders:
            return None
        rel = math.radians(direction((me.x, me.y), view.ball) - me.body)
        d = distance((me.x, me.y), view.ball)
        ahead, across = d * math.cos(rel), d * math.sin(rel)
        reach = self.param("tackle_dist", 2.0) if ahead > 0 else self.param("tackle_back_dist", 0.5)
        exponent = self.param("foul_exponent", 10.0)
        if reach <= 0.0:
            return None
        fail = (abs(ahead) / reach) ** exponent + (abs(across) / self.param("tackle_width", 1.0)) ** exponent
        if 1.0 - fail < TACKLE_SUCCESS:
            return None
        return self.client.tackle(norm(direction(view.ball, GOAL) - me.body), foul=True)

    # ------------------------------------------------------------ the places

    def chasers(self, view):
        """Those of the side who reach the ball first (not the goalkeeper, nor
        a barred taker), by whole cycles at a run of 1 m a cycle: one, or two
        to press a player of the other side who holds it."""
        times = []
        for (s, n), p in sorted(view.players.items()):
            if s != self.client.side or n == 1:
                continue
            if (s, n) == self.me and view.cycle <= self.barred_until:
                continue
            reach = self.kickable(p)
            for k in range(0, 40):
                if distance((p.x, p.y), rcsclient.ball_after(view.ball, k)) <= reach + k:
                    break
            times.append((k, n, (s, n)))
        held = any(distance((p.x, p.y), view.ball) <= self.kickable(p)
                   for (s, _), p in view.players.items() if s != self.client.side)
        return [who for _, _, who in sorted(times)[:PRESSERS if held else 1]]

    def place(self, view):
        """The formation place that follows the ball, kept onside."""
        hx, hy = HOME[self.client.number]
        bx, by = view.ball[:2]
        x = hx * 0.5 + bx * 0.7 + 12.0
        y = hy * 0.8 + by * 0.3
        theirs = sorted((p.x for (s, _), p in view.players.items() if s != self.client.side),
                        reverse=True)
        line = max(bx, theirs[1] if len(theirs) > 1 else 0.0, 0.0)
        return min(x, line - 0.5, 50.0), max(-32.0, min(32.0, y))

    def keep_place(self, view, me, chase):
        if chase:
            for k in range(0, 40):
                meet = rcsclient.ball_after(view.ball, k)
                if distance((me.x, me.y), meet) <= self.kickable(me) + k:
                    break
            return rcsclient.turn_or_dash(me, meet, self.inertia(me), power=100.0)
        target = self.place(view)
        if distance((me.x, me.y), target) < 2.0:
            return rcsclient.turn_or_dash(me, view.ball[:2], self.inertia(me), power=0.0,
                                          slack=30.0)
        tired = me.stamina is not None and me.stamina < 1500.0
        return rcsclient.turn_or_dash(me, target, self.inertia(me), power=30.0 if tired else 60.0)

    def inertia(self, me):
        return self.types.get(me.type, {}).get("inertia_moment", 5.0)

    # ------------------------------------------------------------ the keeper

    def keep_goal(self, view, me, mode):
        """The goalkeeper's own play: a command, "" to wait, or None to play
        as a field player."""
        bx, by = view.ball[:2]
        if not (mode.startswith("free_kick") and in_own_area(bx, by)):
            self.held_since = None
        elif self.held_since is None or view.cycle - self.held_since < HOLD_CYCLES:
            # His catch: a few cycles for the others to spread, then out.
            self.held_since = self.held_since if self.held_since is not None else view.cycle
            return ""
        else:
            return rcsclient.kick(me, view.ball, (0.0, 25.0 if by >= 0 else -25.0),
                                  rcsclient.BALL_SPEED_MAX)
        reach = math.hypot(self.param("catchable_area_l", 2.0),
                           self.param("catchable_area_w", 1.0) / 2.0)
        mine = self.last_kicker is not None and self.last_kicker[0] == self.client.side
        if (mode == "play_on" and in_own_area(bx, by) and self.catch_ban == 0 and not mine
                and distance((me.x, me.y), (bx, by)) <= reach):
            self.catch_ban = CATCH_BAN
            return "(catch %.1f)" % norm(direction((me.x, me.y), (bx, by)) - me.body)
        if distance((me.x, me.y), (bx, by)) <= self.kickable(me):
            return None  # the field player's kick
        if in_own_area(bx, by) and distance((me.x, me.y), (bx, by)) < 12.0:
            return rcsclient.turn_or_dash(me, (bx, by), self.inertia(me))
        target = (-51.0, max(-6.0, min(6.0, by * 0.25)))
        if distance((me.x, me.y), target) < 1.0:
            return rcsclient.turn_or_dash(me, (bx, by), self.inertia(me), power=0.0, slack=30.0)
        return rcsclient.turn_or_dash(me, target, self.inertia(me), power=80.0)


def read_setup(text, server, types):
    tree = rcsclient.parse(text)
    if tree and tree[0] == "server_param":
        server.update({item[0]: float(item[1]) for item in tree[1:]
                       if isinstance(item, list) and len(item) == 2 and is_number(item[1])})
    elif tree and tree[0] == "player_type":
        params = {item[0]: float(item[1]) for item in tree[1:]
                  if isinstance(item, list) and len(item) == 2 and is_number(item[1])}
        types[int(params.get("id", 0))] = params


def is_number(word):
    try:
        float(word)
        return True
    except (TypeError, ValueError):
        return False


def play(team, host, goalie):
    client = rcsclient.Player(team, VERSION, goalie=goalie, host=host)
    print("registered %s %d" % (client.side, client.number), flush=True)
    server, types = {}, {}
    brain = Brain(client, server, types)
    saw_state = False
    while True:
        text = client.receive(SILENCE_S)
        if text is None:
            break
        if text.startswith("(fullstate"):
            saw_state = True
            command = brain.decide(rcsclient.read_fullstate(rcsclient.parse(text)))
            if command:
                client.send(command)
        elif text.startswith(("(server_param", "(player_type")):
            read_setup(text, server, types)
    client.close()
    if not saw_state:
        sys.exit("rival: no full state came; start the server with server::fullstate_%s=true"
                 % client.side)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--team", default="Rival")
    parser.add_argument("--host", default=rcsclient.HOST)
    parser.add_argument("--one", choices=("goalie", "field"), help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.one:
        play(args.team, args.host, args.one == "goalie")
        return 0
    procs = []
    try:
        for n in range(1, 12):
            proc = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--team", args.team,
                                     "--host", args.host, "--one",
                                     "goalie" if n == 1 else "field"],
                                    stdout=subprocess.PIPE, text=True)
            procs.append(proc)
            line = proc.stdout.readline().split()
            if len(line) != 3 or line[0] != "registered":
                print("player %d: did not register" % n, flush=True)
                return 1
            print("player %s: pid %d" % (line[2], proc.pid), flush=True)
        return 1 if any(p.wait() != 0 for p in procs) else 0
    except KeyboardInterrupt:
        for p in procs:
            p.terminate()
        return 130


if __name__ == "__main__":
    sys.exit(main())
