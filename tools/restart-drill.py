#!/usr/bin/env python3
"""Our restarts on the real server, judged by where the ball goes next.

A trainer (the offline coach, server::coach_w_referee=true so that the referee
still judges) calls one kind of restart for our side again and again, with
our whole team (eleven players of our binary, the goalkeeper first) against
the rival of tools/rival.py or against our own team under another name (build
A's, in every lane), on a server with the classic options. After each call it follows play until the
next touch of the ball or the next call, then calls the next restart from
where play left the players. The server's game log then tells, for every
restart: the cycles until the kick that took it and who took it; who touched
the ball next (ours or theirs, and his number); or, when nobody touched it,
whom the referee gave the ball to (their kick-in is theirs, a goal the
scorer's); the referee's calls against us and the drop balls of restarts not
taken in time.

    tools/restart-drill.py [--player A] [--vs B] [--kinds K,K] [--count N]
        [--seed S] [--lanes L] [--parallel P] [--opponent rival|self]
        [--follow CYCLES] [--keep DIR]
    tools/restart-drill.py --report DIR

Kinds: goal_kick (at the goal-area corner of our goal, as the server places
it), goal_kick_rest (the same goal kick, but as soon as it is kicked the
trainer leaves the ball at rest inside our penalty area, at (-39.1, 11.9),
(-42, 6) or in our goal area at (-49.5, 4), on the wing of the kick, the
mode still goal_kick: a goal kick
stopped short in the area, as one can in a match; it counts from the
trainer's move, see Lane.leave_at_rest), corner_kick (their corner flag
spot, 1 m in), kick_in (on the touchline at x = -30, -10, 10 and 30),
free_kick (at x = -25, 0 and 20 by the wing, and at 33 next to their penalty
area), kick_off (the trainer first calls
before_kick_off with the ball at the centre and waits for both teams to take
their places). Places are in our own frame (our goal at x = -52.5) and
alternate between the +y and the -y wing, the several places of a kind in
an order drawn from the seed, so that two builds play the same sequence.

A lane is one server in a private network namespace of its own, with our
team on the left or (the opponent connecting first) on the right; each lane
plays N restarts of every kind chosen. A build plays L lanes (half with us on
the left, half on the right), P lanes run at once. With --vs the same lanes,
seed and counts are played with build B too and the two are printed side by
side. Each binary is started from its own checkout: the nearest folder above
it that holds formations.conf and player.conf, so its own data files go
with it. A (default: the repository's build) and B are player binaries.

Prints per kind and build: the restarts; the mean and largest cycles from
the call to the kick; who kicked; our next touch and theirs as shares (with
counts); none (nobody touched within --follow cycles after the kick); our
receivers by number; how the episodes ended; the calls against us; the drop
balls. Then per kind the share of our next touch by side and wing (l+ is us
on the left, the +y wing of our frame), and a figures line per build. A
restart whose episode the next call cut short (the trainer saw an end the log
does not show) is left out and counted, as is a ball the trainer could not
leave at rest. --report DIR prints the lanes kept with --keep DIR again, read
anew from their logs.

The opponent decides what the shares judge: the rival sends its whole team to
the edge of our area at our goal kicks, so there our goal kicks are mostly
lost whatever we do; against our own team (--opponent self) they judge our
receivers.

Time: play is real time (10 cycles a second); a restart takes 5 to 30 s, and
a lane of the default 96 restarts 20 to 30 minutes, by how long the build
waits before its kicks (a ball left at rest about 15 s: its kick waits on the
keeper's, then on a player who walks up to it). The default run (all kinds,
16 of each a lane, 4 lanes a build, two builds, 4 lanes at once: two rounds)
takes about 50 minutes; one build about 30. Needs root (the namespaces). A
lane whose server or players fail to start is reported and left out; every
process the tool started is ended at the end, on Ctrl-C too.
Exit status 1 when a lane failed.
"""

import argparse
import json
import math
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from collections import Counter, namedtuple

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
sys.path.insert(0, os.path.join(REPO, "tests", "match"))
sys.path.insert(0, os.path.join(REPO, "tools"))
import gamelog  # noqa: E402
import match  # noqa: E402
import rcsclient  # noqa: E402

OURS = "Kestadun"
OPPONENTS = {"rival": "Rival", "self": "KestadunB"}
KINDS = ("goal_kick", "goal_kick_rest", "corner_kick", "kick_in", "free_kick", "kick_off")
# The server's field (rcssserver param.h): where the referee puts the ball.
PITCH_HALF_LENGTH, PITCH_HALF_WIDTH = 52.5, 34.0
GOAL_AREA_LENGTH, GOAL_AREA_HALF_WIDTH = 5.5, 9.16
CORNER_KICK_MARGIN = 1.0
# Restart places in our frame, on the +y wing (the other wing mirrors y).
PLACES = {
    "goal_kick": [(-PITCH_HALF_LENGTH + GOAL_AREA_LENGTH, GOAL_AREA_HALF_WIDTH)],
    "corner_kick": [(PITCH_HALF_LENGTH - CORNER_KICK_MARGIN,
                     PITCH_HALF_WIDTH - CORNER_KICK_MARGIN)],
    "kick_in": [(-30.0, PITCH_HALF_WIDTH), (-10.0, PITCH_HALF_WIDTH), (10.0, PITCH_HALF_WIDTH),
                (30.0, PITCH_HALF_WIDTH)],
    "free_kick": [(-25.0, 15.0), (0.0, 15.0), (20.0, 15.0), (33.0, 12.0)],
    "kick_off": [(0.0, 0.0)],
    # Where the keeper's goal kick is left at rest, inside our penalty area
    # (the first as one stopped in a whole match); kicked from the corner of
    # the goal area on the same wing. The last lies in our goal area, where
    # the keeper who has run since his kick may not touch it again.
    "goal_kick_rest": [(-39.1, 11.9), (-42.0, 6.0), (-49.5, 4.0)],
}
FOLLOW = 150  # cycles after the kick that a next touch may take
DROP_BALL_TIME = 200  # the classic server::drop_ball_time
SETTLE_VIEWS = 3  # views after an episode's end before the next call
KICK_OFF_VIEWS = (5, 60)  # the least and the most steps the trainer waits in before_kick_off
KICK_OFF_STILL = 0.05  # a player as fast as this (m a step) has taken his place
KICK_SPEED = 0.3  # the ball at rest this fast: kicked, not nudged
TOUCH_REACH = 2.1  # a change of the ball with a player this near is his touch (tackles too)
LANE_STEP_S = 45.0  # the most one restart can take, the drop ball and the follow included
START_S = 30.0  # the most a lane's server and players take to start
HALF_TIME_S = 6000  # longer than any lane: no half time in a drill

Restart = namedtuple("Restart", "kind x y wing")  # our frame; wing +1, -1, or 0 (kick-off)
# A restart the trainer called, the server's cycle then, and for a ball left
# at rest the cycle of the trainer's move that left it there.
Mark = namedtuple("Mark", "mode cycle rest", defaults=(None,))
Episode = namedtuple("Episode", "taken kick_cycles taker next by receiver calls drop_balls")


def plan(kinds, count, seed):
    """The restarts of one lane in order: COUNT of each kind, the wings
    alternating and the kind's places each on both wings in turn, in an
    order drawn from SEED."""
    rng = random.Random(seed)
    restarts = []
    for kind in kinds:
        places = list(PLACES[kind])
        rng.shuffle(places)
        first = rng.choice((1, -1))
        for j in range(count):
            x, y = places[(j // 2) % len(places)]
            wing = 0 if y == 0.0 else (first if j % 2 == 0 else -first)
            restarts.append(Restart(kind, x, y * wing if wing else y, wing))
    return restarts


def called(kind):
    """The play mode the trainer calls for a restart of KIND, without the side."""
    return "goal_kick" if kind == "goal_kick_rest" else kind


def kicked_from(restart):
    """Where the ball is put before the call, in our frame."""
    if restart.kind == "goal_kick_rest":
        x, y = PLACES["goal_kick"][0]
        return x, y * restart.wing
    return restart.x, restart.y


def server_frame(side, x, y):
    """A place of our frame in the server's: on the right, turned half round."""
    return (x, y) if side == "l" else (-x, -y)


def other(side):
    return "r" if side == "l" else "l"


# ---------------------------------------------------------------- the logs

GIVEN = re.compile(r"^(?:goal|kick_in|corner_kick|goal_kick|free_kick|indirect_free_kick|kick_off)"
                   r"_(l|r)(?:_\d+)?$")


def given_to(text):
    """The side that a referee's word gives the ball to, or that scored
    ("goal_l_2"); None for play on, a drop ball or a word that gives it to
    nobody."""
    against = gamelog.stoppage_against(text)
    if against:
        return other(against[1])
    m = GIVEN.match(text)
    return m.group(1) if m else None


def how_ended(text):
    if text.startswith("goal_") and not text.startswith("goal_kick"):
        return "goal"
    if gamelog.stoppage_against(text):
        return "call"
    return "out" if text.startswith(("kick_in", "corner_kick", "goal_kick")) else "call"


def locate(said, marks):
    """Where each trainer's call stands among the referee's messages: the
    index into SAID, or None when the log does not have it. A call is the
    first message of its mode from the cycle the server read it in on (the
    same mode given by the referee just before is not it)."""
    found, start = [], 0
    for mark in marks:
        at = None
        for k in range(start, len(said)):
            _, cycle, text = said[k]
            if cycle > mark.cycle + 3:
                break
            if text == mark.mode and cycle >= mark.cycle:
                at = k
                break
        found.append(at)
        if at is not None:
            start = at + 1
    return found


def moving_touches(before, after):
    """The touches between two pictures that reached the ball: a tackle that
    left it at rest was made while play stood (as one sent in
    before_kick_off), which moves nothing."""
    at_rest = after.ball[2:] == (0.0, 0.0)
    return [t for t in gamelog.touches(before, after)
            if t[2] != "failed tackle" and not (t[2] == "tackle" and at_rest)]


class Follower:
    """One restart followed picture by picture, from the trainer's call.

    The restart is taken by the first kick (or tackle) of ours; the taker's
    further touches count only once play is on and not in the cycle right
    after his last (a kick of several steps), so his goal kick touched again
    inside the area is still the kick, and the same ball back to him after
    it left is the next touch. The episode ends at the first touch after the
    kick by anyone else (both sides in one cycle: theirs), or at a referee's
    word: a call against a side first (it wins over the touch it punishes,
    and ends a restart not yet taken too), then touches, then the ball out of play or a goal. Nobody within FOLLOW
    cycles of the kick: "none"; a restart never taken ends at the drop
    ball."""

    def __init__(self, us, call_cycle, follow):
        self.us, self.call_cycle, self.follow = us, call_cycle, follow
        self.mode, self.taker, self.kick_cycle, self.last_taker_touch = None, None, None, None
        self.calls, self.drops = [], 0

    def result(self, side, by, receiver=None):
        taken = self.kick_cycle is not None
        delay = max(0, self.kick_cycle - self.call_cycle) if taken else None
        who = "none" if side is None else ("ours" if side == self.us else "theirs")
        return Episode(taken, delay, self.taker, who, by, receiver, self.calls, self.drops)

    def picture(self, cycle, touched, texts):
        """The picture of CYCLE: TOUCHED since the one before, and the
        referee's TEXTS before it. The episode when it ended here, else None."""
        mode_before = self.mode
        against = [gamelog.stoppage_against(t) for t in texts]
        self.calls += [call for call, side in filter(None, against) if side == self.us]
        stop = [t for t, c in zip(texts, against) if c]
        if stop:
            # Before the kick too: a taker who walked into a ball at rest.
            return self.result(given_to(stop[0]), "call")
        ended = (self.taking(cycle, touched) if self.kick_cycle is None
                 else self.next_touch(cycle, touched, mode_before))
        return ended or self.words(texts) or self.limit(cycle)

    def taking(self, cycle, touched):
        ours = [t for t in touched if t[0] == self.us and t[2] in ("kick", "tackle")]
        if any(t[0] != self.us for t in touched):
            return self.result(other(self.us), "touch")
        if ours:
            # Sent in the cycle before its picture.
            self.taker, self.kick_cycle, self.last_taker_touch = ours[0][1], cycle - 1, cycle
        return None

    def next_touch(self, cycle, touched, mode_before):
        others = []
        for side, number, _ in touched:
            if (side, number) == (self.us, self.taker):
                compound = self.last_taker_touch == cycle - 1
                self.last_taker_touch = cycle
                if mode_before != "play_on" or compound:
                    continue
            others.append((side, number))
        if any(side != self.us for side, _ in others):
            return self.result(other(self.us), "touch")
        if others:
            return self.result(self.us, "touch", min(n for _, n in others))
        return None

    def words(self, texts):
        for text in texts:
            if text == "drop_ball":
                self.drops += 1
                if self.kick_cycle is None:
                    return self.result(None, "drop")
            elif text != "play_on" and self.kick_cycle is not None:
                return self.result(given_to(text), how_ended(text))
            self.mode = "play_on" if text in ("play_on", "drop_ball") else text
        return None

    def limit(self, cycle):
        if self.kick_cycle is not None and cycle - self.kick_cycle > self.follow:
            return self.result(None, "limit")
        return None


def follow_restart(shows, said, start, end, call_cycle, us, follow=FOLLOW):
    """One restart, from the pictures SHOWS[START:END] after the trainer's
    call (made at CALL_CYCLE) and the referee's messages SAID since it, as
    (index of the next picture, cycle, text), up to the next call: the
    Episode (see Follower). A touch in the first picture that shows the
    ball at rest came before the call placed it."""
    by_index = {}
    for index, _, text in said:
        by_index.setdefault(index, []).append(text)
    follower = Follower(us, call_cycle, follow)
    for i in range(start, end):
        touched = moving_touches(shows[i - 1], shows[i]) if i > 0 else []
        if i == start and shows[i].ball[2:] == (0.0, 0.0):
            touched = []
        ended = follower.picture(shows[i].cycle, touched, by_index.get(i, []))
        if ended:
            return ended
    # The next call came first (the trainer saw an end that was none).
    return follower.result(None, "cut")


def episodes(game, marks, us, follow=FOLLOW):
    """Each call of MARKS followed in the game log GAME (read_match), up to
    the next call; a ball left at rest from the trainer's move (the kick
    before it was only the setting). A call missing from the log gives None."""
    said = list(game.said)
    places = locate(said, marks)
    result = []
    for k, at in enumerate(places):
        if at is None:
            result.append(None)
            continue
        later = [p for p in places[k + 1:] if p is not None]
        end_said = later[0] if later else len(said)
        start, first, call_cycle = said[at][0], at + 1, said[at][1]
        end = said[end_said][0] if later else len(game.shows)
        if marks[k].rest is not None:
            # The move came between the pictures of its cycle and the next.
            call_cycle = marks[k].rest
            start = next((i for i in range(start, end) if game.shows[i].cycle > call_cycle), end)
            first = next((j for j in range(first, end_said) if said[j][0] >= start), end_said)
        result.append(follow_restart(game.shows, said[first:end_said], start, end,
                                     call_cycle, us, follow))
    return result


# ---------------------------------------------------------------- a lane

class LaneFailed(Exception):
    pass


class Lane:
    """One server in this network namespace, both teams, the trainer, and
    the restarts of SETUP called one after the other."""

    def __init__(self, setup, server, work):
        self.setup, self.server, self.work = setup, server, work
        self.us = setup["side"]
        self.opponent = OPPONENTS[setup["opponent"]]
        self.names = {OURS: self.us, self.opponent: other(self.us)}
        self.srv, self.trainer, self.procs, self.rival = None, None, [], None
        self.view, self.heard = None, []

    def options(self):
        logging = (
            "server::coach=true server::coach_w_referee=true server::auto_mode=false "
            "server::synch_mode=false server::half_time=%d server::nr_normal_halfs=1 "
            "server::nr_extra_halfs=0 server::penalty_shoot_outs=false "
            "server::game_logging=true server::text_logging=true server::record_messages=true "
            "server::game_log_version=6 server::game_log_dir=./ server::text_log_dir=./ "
            "server::game_log_fixed=true server::text_log_fixed=true "
            "server::game_log_fixed_name=drill server::text_log_fixed_name=drill "
            "server::game_log_compression=0 server::text_log_compression=0 "
            "player::random_seed=%d CSVSaver::save=false" % (HALF_TIME_S, self.setup["seed"])
        ).split()
        if self.setup["opponent"] == "rival":
            logging.append("server::fullstate_%s=true" % other(self.us))
        return logging + match.CLASSIC

    def start(self):
        self.srv = match.start_server(self.server, self.options(), self.work)
        deadline = time.monotonic() + 10.0
        while self.trainer is None:
            try:
                self.trainer = rcsclient.Trainer(timeout=0.5)
            except (RuntimeError, OSError):
                if self.srv.poll() is not None or time.monotonic() > deadline:
                    raise LaneFailed("the server did not answer the trainer (see server.out)")
        self.trainer.eye(True)
        sides = [self.start_ours, self.start_opponent]
        for start in (sides if self.us == "l" else sides[::-1]):
            start()

    def start_ours(self):
        binary = self.setup["binary"]
        self.procs += match.start_binary_side(binary, OURS, self.work, match.checkout_of(binary))
        self.wait_registered(self.us)

    def start_opponent(self):
        if self.setup["opponent"] == "self":
            binary = self.setup["opponent_binary"]
            self.procs += match.start_binary_side(binary, self.opponent, self.work,
                                                  match.checkout_of(binary))
        else:
            self.rival = subprocess.Popen(
                [sys.executable, os.path.join(REPO, "tools", "rival.py"), "--team",
                 self.opponent], stdout=open(os.path.join(self.work, "rival.out"), "w"),
                stderr=subprocess.STDOUT)
        self.wait_registered(other(self.us))

    def wait_registered(self, side):
        deadline = time.monotonic() + START_S
        while time.monotonic() < deadline:
            view = self.next_view(1.0)
            if view and sum(1 for s, _ in view.players if s == side) == 11:
                return
            if self.srv.poll() is not None:
                raise LaneFailed("the server ended while the players registered")
        seen = sum(1 for s, _ in (self.view.players if self.view else ()) if s == side)
        raise LaneFailed("only %d players of side %s registered within %.0f s"
                         % (seen, side, START_S))

    def next_view(self, timeout=2.0):
        """The trainer's next view (one a server step), the referee's words
        heard on the way kept; None when none came within TIMEOUT."""
        deadline = time.monotonic() + timeout
        while True:
            text = self.trainer.receive(max(0.0, deadline - time.monotonic()))
            if text is None:
                return None
            if text.startswith("(hear"):
                tree = rcsclient.parse(text)
                if len(tree) >= 4 and tree[2] == "referee":
                    self.heard.append(tree[3])
            elif text.startswith("(see_global"):
                view = rcsclient.read_see_global(rcsclient.parse(text))
                self.view = view._replace(players={(self.names[t], n): p
                                                   for (t, n), p in view.players.items()
                                                   if t in self.names})
                return self.view

    def views(self):
        """Views until the server stops sending them (a lane fault)."""
        while True:
            view = self.next_view()
            if view is None:
                raise LaneFailed("the trainer's view stopped")
            yield view

    def catch_up(self):
        """Reads every view waiting (the trainer falls behind while players
        start): the next one read is then the server's next step."""
        while self.next_view(0.0) is not None:
            pass

    def call(self, mode):
        self.catch_up()
        self.trainer.change_mode(mode)

    def run(self, restarts, progress):
        for k, restart in enumerate(restarts):
            self.episode(restart)
            progress(k + 1)

    def episode(self, restart):
        if restart.kind == "kick_off":
            self.trainer.move_ball(0.0, 0.0)
            self.call("before_kick_off")
            self.wait_for_places()
        place = server_frame(self.us, *kicked_from(restart))
        self.trainer.move_ball(*place)
        heard = len(self.heard)
        mode = "%s_%s" % (called(restart.kind), self.us)
        self.call(mode)
        rest = (server_frame(self.us, restart.x, restart.y)
                if restart.kind == "goal_kick_rest" else None)
        self.follow(mode, heard, place, rest)
        for _, view in zip(range(SETTLE_VIEWS), self.views()):
            pass

    def wait_for_places(self):
        """Both teams in their own halves and standing still, or the most steps."""
        for steps, view in enumerate(self.views()):
            if steps >= KICK_OFF_VIEWS[1]:
                return
            placed = all((p.x <= 0.5 if side == "l" else p.x >= -0.5)
                         and math.hypot(p.vx, p.vy) < KICK_OFF_STILL
                         for (side, _), p in view.players.items())
            if steps >= KICK_OFF_VIEWS[0] and placed:
                return

    def follow(self, mode, heard, place, rest=None):
        """Play until the episode has ended, as far as the trainer sees it:
        the next touch after the kick, any referee's word after it, the drop
        ball, or the limit. The game log tells the truth afterwards; this
        only must not end an episode before it. With REST, the goal kick's
        ball is left at rest there as soon as the kick is seen, and the
        episode is the kick from there (see leave_at_rest)."""
        steps = self.steps(mode, heard)
        kick = self.wait_for_kick(steps, place)
        if kick and rest and not kick[2]:
            kick = self.leave_at_rest(steps, rest)
        if kick:
            self.wait_for_end(steps, *kick)

    def leave_at_rest(self, steps, rest):
        """A goal kick of ours stopped inside our penalty area, as a kick too
        weak to leave it does in a match: the trainer moves the kicked ball
        to REST with no speed, the play mode still the goal kick.

        The server's move of the ball (coach.cpp parse_move, Stadium::moveBall)
        sets where the ball is and its speed and lets go of a catch, and
        tells no referee: the goal-kick referee (referee.cpp FreeKickRef)
        still counts the keeper as having kicked, with the dashes he had then.
        So the state is a match's: the mode stays goal_kick until the ball
        leaves the area (then play on); every step the referee keeps their
        players out of the area; their touch gives us the goal kick again;
        a kick by another of ours makes him the taker, and the taker touching
        it again after a dash (the keeper walking up to it) is a free-kick
        fault; the drop ball still comes drop_ball_time after the call, as
        after the referee's own goal kick, because that clock runs on after
        the kick (server::proper_goal_kicks is off in the classic options, so
        a ball at rest in the area is not given again as a goal kick). The
        trainer need do nothing more than the move."""
        self.trainer.move_ball(*rest)
        return self.wait_for_kick(steps, rest)

    def steps(self, mode, heard):
        """(view, the referee's words since the last) a step at a time after
        the call of MODE; they end at the drop ball, or when it has gone on
        longer than any restart can."""
        echo = True
        for count, view in enumerate(self.views()):
            words = self.heard[heard:]
            heard = len(self.heard)
            if echo and mode in words:
                words.remove(mode)
                echo = False
            if "drop_ball" in words or count > DROP_BALL_TIME + self.setup["follow"] + 200:
                return
            yield view, words

    @staticmethod
    def wait_for_kick(steps, place):
        """The views before and of the kick, and whether play is on; None when
        it never came."""
        previous, placed = None, False
        for view, words in steps:
            playing = "play_on" in words
            if not placed:
                # Views the server sent before it read the call show the old ball.
                placed = rcsclient.distance(place, view.ball[:2]) < 0.05 or playing
            elif (playing or math.hypot(view.ball[2], view.ball[3]) > KICK_SPEED
                  or rcsclient.distance(place, view.ball[:2]) > 0.5):
                return previous, view, playing
            previous = view
        return None

    def wait_for_end(self, steps, before, kicked, playing):
        taker, last_touch, previous = self.nearest(before, self.us), kicked.cycle, kicked
        for view, words in steps:
            playing = playing or "play_on" in words
            if any(w != "play_on" for w in words):
                return
            toucher = rcsclient.kicker(previous, view, reach=TOUCH_REACH)
            # The taker's own kick of several steps, or before play is on, goes on.
            if toucher is not None and (toucher != taker
                                        or (playing and view.cycle - 1 != last_touch)):
                return
            if toucher is not None:
                last_touch = view.cycle
            if view.cycle - kicked.cycle > self.setup["follow"]:
                return
            previous = view

    @staticmethod
    def nearest(view, side):
        bx, by = view.ball[:2]
        own = [(math.hypot(p.x - bx, p.y - by), k) for k, p in view.players.items() if k[0] == side]
        return min(own)[1] if own else None

    def stop(self):
        """Ends every process the lane started: the server first (it writes
        its logs out), then the players."""
        match.end_process(self.srv, signal.SIGINT, 10)
        if self.trainer:
            self.trainer.close()
        for proc in self.procs:
            match.end_process(proc)
        # The rival ends its players on an interrupt.
        match.end_process(self.rival, signal.SIGINT, 8)


def read_lane(work, setup):
    """A played lane's restarts and what its logs say of each: [{"restart",
    "episode"}], the episode None when the log lacks its call."""
    rcg, rcl = os.path.join(work, "drill.rcg"), os.path.join(work, "drill.rcl")
    if not (os.path.exists(rcg) and os.path.exists(rcl)):
        return []
    marks = [Mark(mode, cycle) for cycle, _, mode in gamelog.read_trainer_calls(rcl)
             if mode != "before_kick_off"]
    restarts = [Restart(*r) for r in setup["restarts"]]
    marks, unset = at_rest(marks, restarts, gamelog.read_trainer_ball_moves(rcl), setup["side"])
    found = episodes(gamelog.read_match(rcg), marks, setup["side"], setup["follow"])
    return [{"restart": r._asdict(), "episode": e._asdict() if e and k not in unset else None,
             "unset": k in unset}
            for k, (r, e) in enumerate(zip(restarts, found))]


def at_rest(marks, restarts, moves, side):
    """MARKS (one a restart) with the cycle of the trainer's move of the ball
    to its place of rest, for every restart of a ball left at rest; and the
    indices of those the trainer could not leave at rest (the kick was out of
    the area or played on before it saw it), which are plain goal kicks."""
    result, unset = [], set()
    for k, (mark, restart) in enumerate(zip(marks, restarts)):
        if restart.kind == "goal_kick_rest":
            until = marks[k + 1].cycle if k + 1 < len(marks) else math.inf
            place = server_frame(side, restart.x, restart.y)
            rest = next((cycle for cycle, _, at in moves if mark.cycle <= cycle <= until
                         and rcsclient.distance(at, place) < 0.01), None)
            if rest is None:
                unset.add(k)
            mark = mark._replace(rest=rest)
        result.append(mark)
    return result + marks[len(restarts):], unset


def lane_main(setup_path):
    """A lane, in its own network namespace: plays, reads its logs and
    writes its result beside SETUP_PATH."""
    with open(setup_path) as f:
        setup = json.load(f)
    work = os.path.dirname(os.path.abspath(setup_path))
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    restarts = [Restart(*r) for r in setup["restarts"]]
    error = None
    lane = Lane(setup, setup["server"], work)

    def progress(done):
        with open(os.path.join(work, "progress"), "w") as f:
            f.write("%d\n" % done)

    try:
        lane.start()
        lane.run(restarts, progress)
    except LaneFailed as e:
        error = str(e)
    finally:
        lane.stop()
    with open(os.path.join(work, "result.json"), "w") as f:
        json.dump({"error": error, "episodes": read_lane(work, setup)}, f)
    return 0


def reread(folder):
    """The lanes kept below FOLDER (--keep), their logs read again."""
    done = []
    for name in sorted(os.listdir(folder)):
        work = os.path.join(folder, name)
        try:
            with open(os.path.join(work, "lane.json")) as f:
                setup = json.load(f)
        except (OSError, ValueError):
            continue
        done.append((setup, {"error": None, "episodes": read_lane(work, setup)}))
    builds = sorted({(setup["build"], setup["binary"]) for setup, _ in done})
    kinds = [k for k in KINDS if any(e["restart"]["kind"] == k for _, r in done
                                     for e in r["episodes"])]
    return builds, done, kinds


# ---------------------------------------------------------------- the run

class Runner:
    """Every lane of the run, at most PARALLEL at once, each a process of
    this tool in a private network namespace of its own."""

    def __init__(self, lanes, parallel, keep):
        self.pending, self.parallel, self.keep = list(lanes), parallel, keep
        self.running, self.done = {}, []

    def start(self, lane):
        work = (os.path.join(self.keep, lane["name"]) if self.keep
                else tempfile.mkdtemp(prefix="kestadun-drill-"))
        os.makedirs(work, exist_ok=True)
        setup = os.path.join(work, "lane.json")
        with open(setup, "w") as f:
            json.dump(lane, f)
        argv, env = match.private_network_command(
            [sys.executable, os.path.abspath(__file__), "--lane", setup])
        proc = subprocess.Popen(argv, env=env, start_new_session=True,
                                stdout=open(os.path.join(work, "lane.out"), "w"),
                                stderr=subprocess.STDOUT)
        budget = START_S + 30 + LANE_STEP_S * len(lane["restarts"])
        self.running[proc.pid] = (proc, lane, work, time.monotonic() + budget)

    def run(self):
        try:
            while self.pending or self.running:
                while self.pending and len(self.running) < self.parallel:
                    self.start(self.pending.pop(0))
                time.sleep(1.0)
                for pid, (proc, lane, work, deadline) in list(self.running.items()):
                    if proc.poll() is None and time.monotonic() < deadline:
                        continue
                    late = proc.poll() is None
                    match.end_process(proc, signal.SIGTERM, 30)
                    del self.running[pid]
                    self.finish(lane, work, late)
        except KeyboardInterrupt:
            for proc, _, _, _ in self.running.values():
                match.end_process(proc, signal.SIGTERM, 30)
            raise
        return self.done

    def finish(self, lane, work, late):
        result = {"error": "no result (see %s)" % os.path.join(work, "lane.out"), "episodes": []}
        try:
            with open(os.path.join(work, "result.json")) as f:
                result = json.load(f)
        except (OSError, ValueError):
            pass
        if late:
            result["error"] = "took longer than its time and was ended"
        self.done.append((lane, result))
        state = "failed: " + result["error"] if result["error"] else "done"
        print("lane %s: %s, %d restarts followed" % (lane["name"], state,
                                                     sum(1 for e in result["episodes"]
                                                         if e["episode"])), flush=True)
        if not self.keep:
            shutil.rmtree(work, ignore_errors=True)


def interrupted(*_):
    raise KeyboardInterrupt


def lanes_of(builds, args):
    lanes = []
    # Against ourselves every lane meets build A's team, so that both
    # columns play one opponent.
    opponent_binary = builds[0][1]
    for label, binary in builds:
        for k in range(args.lanes):
            side = "l" if k % 2 == 0 else "r"
            seed = args.seed * 1000 + k
            lanes.append({"name": "%d-%s-us-%s" % (k + 1, label, side), "build": label,
                          "binary": binary, "side": side, "seed": seed,
                          "opponent": args.opponent, "opponent_binary": opponent_binary,
                          "follow": args.follow,
                          "server": args.server,
                          "restarts": plan(args.kinds, args.count, seed)})
    # Both builds' lanes alternate, so that both meet the same machine load.
    lanes.sort(key=lambda lane: (int(lane["name"].split("-")[0]), lane["build"]))
    return lanes


# ---------------------------------------------------------------- the table

def share(n, total):
    return "%3.0f%% (%d)" % (100.0 * n / total, n) if total else "-"


def numbers(counter):
    return " ".join("%d:%d" % (k, v) for k, v in sorted(counter.items())) or "-"


def summary(rows):
    """The printed cells of one kind and build, from its (restart, episode, side) rows."""
    eps = [e for _, e, _ in rows]
    n = len(eps)
    delays = [e["kick_cycles"] for e in eps if e["kick_cycles"] is not None]
    nexts = Counter(e["next"] for e in eps)
    calls = Counter(c for e in eps for c in e["calls"])
    return [
        ("restarts", "%d" % n),
        ("cycles to kick mean/max", "%.1f / %d" % (sum(delays) / len(delays), max(delays))
         if delays else "-"),
        ("taker", numbers(Counter(e["taker"] for e in eps if e["taker"] is not None))),
        ("our next touch", share(nexts["ours"], n)),
        ("their next touch", share(nexts["theirs"], n)),
        ("none", share(nexts["none"], n)),
        ("our receivers", numbers(Counter(e["receiver"] for e in eps
                                          if e["next"] == "ours" and e["receiver"]))),
        ("ended by", " ".join("%s %d" % kv for kv in sorted(Counter(e["by"] for e in eps).items()))
         or "-"),
        ("calls against us", " ".join("%s %d" % kv for kv in sorted(calls.items())) or "none"),
        ("drop balls", "%d" % sum(e["drop_balls"] for e in eps)),
    ]


def by_side_and_wing(rows):
    cells = []
    for side in "lr":
        for wing, mark in ((1, "+"), (-1, "-"), (0, "")):
            part = [e for r, e, s in rows if s == side and r["wing"] == wing]
            if part:
                ours = sum(1 for e in part if e["next"] == "ours")
                cells.append("%s%s %.0f%% of %d" % (side, mark, 100.0 * ours / len(part), len(part)))
    return " ".join(cells) or "-"


def figures(rows_by_kind):
    names = []
    for kind, rows in rows_by_kind.items():
        eps = [e for _, e, _ in rows]
        delays = [e["kick_cycles"] for e in eps if e["kick_cycles"] is not None]
        nexts = Counter(e["next"] for e in eps)
        names += [("%s_restarts" % kind, len(eps)),
                  ("%s_kick_cycles_mean" % kind, sum(delays) / len(delays) if delays else 0.0),
                  ("%s_kick_cycles_max" % kind, max(delays or [0])),
                  ("%s_ours" % kind, nexts["ours"]), ("%s_theirs" % kind, nexts["theirs"]),
                  ("%s_none" % kind, nexts["none"]),
                  ("%s_calls" % kind, sum(len(e["calls"]) for e in eps)),
                  ("%s_drop_balls" % kind, sum(e["drop_balls"] for e in eps))]
    return names


def report(builds, done, kinds):
    rows = {label: {kind: [] for kind in kinds} for label, _ in builds}
    lost, cut, unset = Counter(), Counter(), Counter()
    for lane, result in done:
        for item in result["episodes"]:
            if item.get("unset"):
                unset[lane["build"]] += 1
                continue
            if item["episode"] is None:
                lost[lane["build"]] += 1
                continue
            # The trainer called the next before this one had ended: no measure.
            if item["episode"]["by"] == "cut":
                cut[lane["build"]] += 1
                continue
            rows[lane["build"]][item["restart"]["kind"]].append(
                (item["restart"], item["episode"], lane["side"]))
    width = 56
    labels = [label for label, _ in builds]
    for label, binary in builds:
        print("%s: %s" % (label, binary))
    for kind in kinds:
        print("\n%-26s%s" % (kind, "".join("%-*s" % (width, l) for l in labels)))
        cells = [summary(rows[label][kind]) for label in labels]
        for k, (name, _) in enumerate(cells[0]):
            print("  %-24s%s" % (name, "".join("%-*s" % (width, c[k][1]) for c in cells)))
        print("  %-24s%s" % ("ours by side and wing", "".join(
            "%-*s" % (width, by_side_and_wing(rows[label][kind])) for label in labels)))
    print()
    for label in labels:
        if lost[label] or cut[label] or unset[label]:
            print("%s: left out %d restarts not found in the logs, %d cut short by the next call, "
                  "%d balls not left at rest (the goal kick out of the area first)"
                  % (label, lost[label], cut[label], unset[label]))
        print("figures: build=%s %s" % (label, gamelog.format_figures(figures(rows[label]))))


def main():
    parser = argparse.ArgumentParser(
        description=__doc__.split("\n\n")[0],
        epilog="Each binary is started from its own checkout (the nearest folder above it "
               "with formations.conf and player.conf). The default run takes about 50 "
               "minutes (real time), one build about 30; see the head of the script.",
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--player", help="build A's player binary (default: the repository's)")
    parser.add_argument("--vs", help="build B's player binary, played on the same lanes")
    parser.add_argument("--kinds", default=",".join(KINDS),
                        help="restart kinds, comma-separated (default: all: %(default)s)")
    parser.add_argument("--count", type=int, default=16, help="restarts per kind per lane")
    parser.add_argument("--seed", type=int, default=1, help="the order of places and wings")
    parser.add_argument("--lanes", type=int, default=4,
                        help="lanes per build, every other one with us on the right (default 4)")
    parser.add_argument("--parallel", type=int, default=4, help="lanes at once (default 4)")
    parser.add_argument("--opponent", choices=sorted(OPPONENTS), default="rival",
                        help="the rival of tools/rival.py, or build A's team as KestadunB "
                             "(for both builds)")
    parser.add_argument("--follow", type=int, default=FOLLOW,
                        help="cycles after the kick a next touch may take (default %(default)s)")
    parser.add_argument("--keep", help="keep every lane's logs in a folder below this one")
    parser.add_argument("--report", metavar="DIR",
                        help="play nothing: read the lanes kept in DIR again and print them")
    parser.add_argument("--lane", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.lane:
        return lane_main(args.lane)
    if args.report:
        report(*reread(args.report))
        return 0
    args.kinds = [k for k in args.kinds.split(",") if k]
    unknown = [k for k in args.kinds if k not in KINDS]
    if unknown or args.count < 1 or args.lanes < 1 or args.parallel < 1:
        parser.error("kinds are %s; count, lanes and parallel at least 1" % ", ".join(KINDS))
    if os.geteuid() != 0:
        sys.exit("restart-drill: needs root, for the private network namespaces")
    args.server = match.find_server()
    if args.server is None:
        sys.exit("restart-drill: no rcssserver found")
    builds = [("A", os.path.abspath(args.player) if args.player else match.build_player())]
    if args.vs:
        builds.append(("B", os.path.abspath(args.vs)))
    for label, binary in builds:
        if not os.access(binary, os.X_OK) or match.checkout_of(binary) is None:
            sys.exit("restart-drill: %s is no player binary inside a checkout" % binary)
    if args.keep:
        args.keep = os.path.abspath(args.keep)
    lanes = lanes_of(builds, args)
    # Ctrl-C, or a stop, ends the lanes (each in a session of its own) too;
    # an interrupt is heard even when the shell started the tool ignoring it.
    signal.signal(signal.SIGINT, signal.default_int_handler)
    signal.signal(signal.SIGTERM, interrupted)
    print("restart-drill: %s, %d of each a lane, %d lanes a build, %d at once, against %s"
          % (", ".join(args.kinds), args.count, args.lanes, args.parallel, args.opponent),
          flush=True)
    try:
        done = Runner(lanes, args.parallel, args.keep).run()
    except KeyboardInterrupt:
        print("restart-drill: interrupted, every lane ended")
        return 130
    report(builds, done, args.kinds)
    return 1 if any(result["error"] for _, result in done) else 0


if __name__ == "__main__":
    sys.exit(main())
