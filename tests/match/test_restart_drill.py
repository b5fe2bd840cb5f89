#!/usr/bin/env python3
"""The restart drill's reading of its logs: hand-made pictures and referee
messages turned into episodes (the kick that takes a restart, the next touch,
the ball out of play, a goal, a call, the limit, the taker's touches before
and after play on, the drop ball), for us on either side; and its plan of
places."""

import os
import runpy
import sys
import types
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)
import gamelog  # noqa: E402

# The script's name is no module name: load it from its path.
drill = types.SimpleNamespace(**runpy.run_path(os.path.join(TOOLS, "restart-drill.py"),
                                               run_name="restart_drill"))

ROSTER = [(s, n) for s in "lr" for n in (1, 4, 7, 9)]
ACTS = {"kick": 0, "catch": 1, "tackle": 2, "failed tackle": 2}
GOALIE, BALL_COLLIDE, TACKLE_FAULT = 0x8, 0x400, 0x2000


class Log:
    """A game log written by hand: pictures one cycle apart, each with what
    the players did since the one before, and the referee's messages
    between them."""

    def __init__(self, cycle=100):
        self.cycle, self.shows, self.said = cycle, [], []
        self.counts = {key: [0, 0, 0] for key in ROSTER}
        self.picture()

    def say(self, *texts):
        """Words of the referee after the last picture, in its cycle."""
        for text in texts:
            self.said.append((len(self.shows), self.shows[-1].cycle, text))
        return self

    def picture(self, acts=None, moving=True, times=1):
        """TIMES pictures; ACTS ({player: "kick" | "tackle" | "collision"
        | "catch"}) in the first. The ball rolls unless MOVING is false."""
        for k in range(times):
            players = {}
            for key in ROSTER:
                act = (acts or {}).get(key) if k == 0 else None
                if act in ACTS:
                    self.counts[key][ACTS[act]] += 1
                state = ((GOALIE if key[1] == 1 else 0) | (BALL_COLLIDE if act == "collision" else 0)
                         | (TACKLE_FAULT if act == "failed tackle" else 0))
                kicks, catches, tackles = self.counts[key]
                players[key] = gamelog.Player(0, state, 0.0, 0.0, 0.0, 0.0, 0.0, kicks, catches,
                                              tackles)
            ball = (0.0, 0.0, 1.0 if moving else 0.0, 0.0)
            self.shows.append(gamelog.Show(self.cycle, ball, players))
            self.cycle += 1
        return self

    def restart(self, mode):
        """The trainer's call, now: its mark and where its episode starts."""
        self.say(mode)
        return drill.Mark(mode, self.shows[-1].cycle)

    def game(self):
        return gamelog.Match(self.shows, [], (0, 0), {}, {}, self.said)


def follow(log, mark, us, follow=drill.FOLLOW):
    (episode,) = drill.episodes(log.game(), [mark], us, follow)
    return episode


def swapped(key):
    return ("r" if key[0] == "l" else "l", key[1])


class Episodes(unittest.TestCase):

    def both_sides(self, script, expect, **kwargs):
        """SCRIPT(log, side) played for us on the left and, every player and
        word of a side swapped, on the right; EXPECT: {field: value} of the
        episode, the same for both."""
        for us in "lr":
            log = Log()
            mark = script(log, us, (lambda key: key) if us == "l" else swapped)
            episode = follow(log, mark, us, **kwargs)
            with self.subTest(us=us):
                self.assertIsNotNone(episode)
                self.assertEqual({k: getattr(episode, k) for k in expect}, expect)

    def test_next_touch(self):
        def ours_then(toucher):
            def script(log, us, side):
                mark = log.restart("free_kick_" + us)
                log.picture(moving=False, times=3)
                # Cycles 100 to 103 stand still; the kick is sent in 103.
                log.say("play_on").picture({side(("l", 4)): "kick"})
                log.picture(times=5).picture({side(toucher): "kick"})
                return mark
            return script
        # The call came after the picture of cycle 100: the kick 3 cycles later.
        self.both_sides(ours_then(("l", 7)), dict(taken=True, kick_cycles=3, taker=4,
                                                  next="ours", by="touch", receiver=7))
        self.both_sides(ours_then(("r", 9)), dict(taken=True, taker=4, next="theirs",
                                                  by="touch", receiver=None))

    def test_both_sides_in_one_cycle_is_theirs(self):
        def script(log, us, side):
            mark = log.restart("kick_in_" + us)
            log.say("play_on").picture({side(("l", 4)): "kick"}).picture(times=2)
            log.picture({side(("l", 7)): "kick", side(("r", 9)): "tackle"})
            return mark
        self.both_sides(script, dict(next="theirs", by="touch"))

    def test_collision_is_a_touch_and_a_missed_tackle_none(self):
        def script(log, us, side):
            mark = log.restart("kick_in_" + us)
            log.say("play_on").picture({side(("l", 4)): "kick"})
            log.picture({side(("r", 9)): "failed tackle"}).picture({side(("l", 9)): "collision"})
            return mark
        self.both_sides(script, dict(next="ours", by="touch", receiver=9))

    def test_out_of_play_and_goal_count_for_the_side_given_the_ball(self):
        cases = [  # (the referee's word for the left side's, next for us on the left, by)
            ("kick_in_r", "theirs", "out"), ("goal_kick_r", "theirs", "out"),
            ("corner_kick_l", "ours", "out"), ("goal_l_1", "ours", "goal"),
            ("goal_r_3", "theirs", "goal"), ("free_kick_r", "theirs", "call")]
        # Straight from the kick over the line, in the step of the kick.
        for word, _, by in cases[:2]:
            def straight_out(log, us, side, word=word):
                mark = log.restart("kick_in_" + us)
                mirrored = word.replace("_r", "_l") if us == "r" else word
                log.picture(moving=False)
                log.say("play_on", mirrored).picture({side(("l", 7)): "kick"}, moving=False)
                return mark
            with self.subTest(word=word, straight=True):
                self.both_sides(straight_out, dict(taken=True, next="theirs", by=by))
        for word, ours_left, by in cases:
            def script(log, us, side, word=word):
                mark = log.restart("corner_kick_" + us)
                log.say("play_on").picture({side(("l", 7)): "kick"}).picture(times=4)
                mirrored = word.replace("_l", "_x").replace("_r", "_l").replace("_x", "_r")
                log.say(word if us == "l" else mirrored).picture(moving=False)
                # Nothing after the word belongs to the episode.
                log.picture({side(("l", 9)): "kick"})
                return mark
            with self.subTest(word=word):
                self.both_sides(script, dict(taken=True, next=ours_left, by=by, receiver=None))

    def test_call_against_us_wins_over_the_touch_it_punishes(self):
        def script(log, us, side):
            mark = log.restart("free_kick_" + us)
            log.say("play_on").picture({side(("l", 4)): "kick"}).picture(times=3)
            log.say("offside_" + us).picture({side(("l", 9)): "kick"}, moving=False)
            return mark
        self.both_sides(script, dict(next="theirs", by="call", receiver=None,
                                     calls=["offside"]))

    def test_a_call_before_the_kick_ends_the_restart(self):
        def script(log, us, side):
            mark = log.restart("goal_kick_" + us)
            log.picture({side(("l", 1)): "kick"})
            moved = log.shows[-1].cycle
            log.picture(moving=False, times=6)
            # The keeper, who kicked and then ran up, runs into the ball at rest.
            log.say("free_kick_fault_" + us).picture({side(("l", 1)): "collision"}, moving=False)
            log.picture({side(("r", 9)): "kick"})
            return mark._replace(rest=moved)
        self.both_sides(script, dict(taken=False, taker=None, next="theirs", by="call",
                                     calls=["free_kick_fault"]))

    def test_no_touch_within_the_limit_is_none(self):
        def script(ticks):
            def run(log, us, side):
                mark = log.restart("goal_kick_" + us)
                log.picture({side(("l", 1)): "kick"}).say("play_on").picture(times=ticks)
                log.picture({side(("r", 9)): "kick"})
                return mark
            return run
        # The kick is sent in cycle 100; the limit is 10 cycles after it:
        # their touch sent in 110 is within it, in 111 not.
        self.both_sides(script(9), dict(next="theirs", by="touch"), follow=10)
        self.both_sides(script(10), dict(next="none", by="limit"), follow=10)

    def test_the_takers_second_touch(self):
        def goal_kick(play_on_first):
            def script(log, us, side):
                mark = log.restart("goal_kick_" + us)
                log.picture({side(("l", 1)): "kick"}).picture(times=3)
                if play_on_first:
                    log.say("play_on")
                log.picture().picture({side(("l", 1)): "kick"}).picture(times=2)
                log.picture({side(("l", 7)): "kick"})
                return mark
            return script
        # Still inside the area (no play on yet) his touch is part of the kick.
        self.both_sides(goal_kick(False), dict(taker=1, next="ours", receiver=7))
        # Back to him after the ball left the area: he is the next touch.
        self.both_sides(goal_kick(True), dict(taker=1, next="ours", receiver=1))

        def compound(log, us, side):
            mark = log.restart("free_kick_" + us)
            log.say("play_on").picture({side(("l", 4)): "kick"})
            log.picture({side(("l", 4)): "kick"}).picture({side(("l", 4)): "kick"})
            log.picture().picture({side(("r", 9)): "kick"})
            return mark
        # A kick of several steps, one cycle after the other, is one kick.
        self.both_sides(compound, dict(taker=4, next="theirs"))

    def test_restart_never_taken_ends_at_the_drop_ball(self):
        def script(log, us, side):
            mark = log.restart("corner_kick_" + us)
            # Their tackle that moved nothing (sent while play stood) is no touch.
            log.picture(moving=False).picture({side(("r", 9)): "tackle"}, moving=False, times=19)
            log.say("drop_ball", "play_on").picture()
            log.picture({side(("l", 7)): "kick"})
            return mark
        self.both_sides(script, dict(taken=False, kick_cycles=None, taker=None, next="none",
                                     by="drop", drop_balls=1))

    def test_each_call_found_among_the_referees_words(self):
        """The trainer's second call repeats the word the referee gave just
        before it: its episode starts at the trainer's own."""
        log = Log()
        first = log.restart("goal_kick_l")
        log.picture({("l", 1): "kick"}).say("play_on").picture(times=2)
        log.say("goal_kick_l").picture(moving=False, times=3)  # the ball over our line
        second = log.restart("goal_kick_l")
        log.picture(moving=False, times=5).picture({("l", 1): "kick"}).say("play_on")
        log.picture().picture({("l", 9): "kick"})
        gone = drill.Mark("kick_off_l", 500)  # never made it into the log
        one, two, three = drill.episodes(log.game(), [first, second, gone], "l")
        self.assertEqual((one.next, one.by), ("ours", "out"))
        self.assertEqual((two.kick_cycles, two.next, two.receiver), (5, "ours", 9))
        self.assertIsNone(three)

    def test_a_kick_in_the_cycle_of_the_call_belongs_before_it(self):
        def script(log, us, side):
            log.picture({side(("l", 7)): "kick"}, times=3)
            mark = log.restart("kick_off_" + us)
            # His kick reached the ball before the trainer put it at the centre.
            log.picture({side(("l", 4)): "kick"}, moving=False, times=4)
            log.say("play_on").picture({side(("l", 9)): "kick"}).picture({side(("l", 7)): "kick"})
            return mark
        self.both_sides(script, dict(taken=True, kick_cycles=4, taker=9, next="ours",
                                     receiver=7))

    def test_a_ball_left_at_rest_counts_from_the_trainers_move(self):
        def script(second_touch):
            def run(log, us, side):
                mark = log.restart("goal_kick_" + us)
                log.picture(moving=False, times=2).picture({side(("l", 1)): "kick"})
                # The trainer saw the kick in the picture of cycle 103 and
                # moved the ball then; its kick went on into the moved ball.
                moved = log.shows[-1].cycle
                log.picture({side(("l", 1)): "kick"}, moving=False)
                log.picture(moving=False, times=5)
                log.picture({side(("l", 4)): "kick"}).picture(times=2)
                if second_touch:  # his own kick again, the mode still goal_kick
                    log.picture({side(("l", 4)): "kick"})
                log.say("play_on").picture(times=2).picture({side(("r", 9)): "kick"})
                return mark._replace(rest=moved)
            return run
        # From the move in 103: the pictures of 104 to 109 at rest, his kick
        # sent in 109.
        for second_touch in (False, True):
            with self.subTest(second_touch=second_touch):
                self.both_sides(script(second_touch),
                                dict(taken=True, kick_cycles=6, taker=4, next="theirs",
                                     by="touch"))

    def test_the_move_that_left_the_ball_at_rest(self):
        """The move to a restart's place of rest, in our frame turned to the
        server's for us on the right, between its call and the next; the
        next restart's own placing is no such move, nor a later restart's
        move to the same place."""
        restarts = [drill.Restart("goal_kick_rest", -39.1, 11.9, 1),
                    drill.Restart("goal_kick_rest", -39.1, -11.9, -1),
                    drill.Restart("kick_in", -10.0, 34.0, 1),
                    drill.Restart("goal_kick_rest", -39.1, -11.9, -1)]
        marks = [drill.Mark("goal_kick_x", 100), drill.Mark("goal_kick_x", 300),
                 drill.Mark("kick_in_x", 500), drill.Mark("goal_kick_x", 700)]
        for us, turn in (("l", 1), ("r", -1)):
            def at(x, y):
                return (x * turn, y * turn)
            # The second kick left the area before the trainer saw it: no move.
            moves = [(100, 0, at(-47.0, 9.16)), (112, 0, at(-39.1, 11.9)),
                     (300, 0, at(-47.0, -9.16)), (500, 0, at(-10.0, 34.0)),
                     (700, 0, at(-47.0, -9.16)), (709, 0, at(-39.1, -11.9))]
            with self.subTest(us=us):
                found, unset = drill.at_rest(marks, restarts, moves, us)
                self.assertEqual([m.rest for m in found], [112, None, None, 709])
                self.assertEqual(unset, {1})
                # The other side's frame: no move is at a place of rest.
                found, unset = drill.at_rest(marks, restarts, moves, "r" if us == "l" else "l")
                self.assertEqual(unset, {0, 1, 3})

    def test_next_call_before_the_end_cuts_the_episode(self):
        log = Log()
        first = log.restart("kick_in_l")
        log.say("play_on").picture({("l", 4): "kick"}).picture(times=3)
        second = log.restart("kick_in_l")
        log.say("play_on").picture({("l", 4): "kick"}).picture({("l", 7): "kick"})
        one, two = drill.episodes(log.game(), [first, second], "l")
        self.assertEqual((one.taken, one.next, one.by), (True, "none", "cut"))
        self.assertEqual((two.next, two.receiver), ("ours", 7))


class Plan(unittest.TestCase):

    def test_wings_alternate_and_every_place_is_played_on_both(self):
        restarts = drill.plan(["free_kick", "kick_off"], 8, seed=5)
        kicks = [r for r in restarts if r.kind == "free_kick"]
        self.assertEqual(len(kicks), 8)
        self.assertTrue(all(a.wing == -b.wing for a, b in zip(kicks, kicks[1:])))
        self.assertTrue(all(r.y == r.wing * abs(r.y) for r in kicks))
        # Four places, each on both wings, in eight restarts.
        played = {(r.x, abs(r.y), r.wing) for r in kicks}
        self.assertEqual(played, {(x, y, w) for x, y in drill.PLACES["free_kick"] for w in (1, -1)})
        self.assertEqual([(r.x, r.y, r.wing) for r in restarts if r.kind == "kick_off"],
                         [(0.0, 0.0, 0)] * 8)

    def test_same_seed_same_order(self):
        self.assertEqual(drill.plan(drill.KINDS, 6, 3), drill.plan(drill.KINDS, 6, 3))
        orders = {tuple(drill.plan(["kick_in"], 8, seed)) for seed in range(6)}
        self.assertGreater(len(orders), 1)

    def test_a_ball_left_at_rest_is_a_goal_kick_on_its_wing(self):
        self.assertEqual(drill.called("goal_kick_rest"), "goal_kick")
        self.assertEqual(drill.called("corner_kick"), "corner_kick")
        for restart in drill.plan(["goal_kick_rest"], 4, seed=2):
            with self.subTest(restart=restart):
                # Kicked from the goal-area corner (52.5 - 5.5, 18.32 / 2) on its wing.
                self.assertEqual(drill.kicked_from(restart), (-47.0, 9.16 * restart.wing))
                # Inside our penalty area (16.5 deep, 40.32 wide), or the
                # server would play on at once.
                self.assertTrue(-52.5 < restart.x < -36.0 and abs(restart.y) < 20.16)
                self.assertGreater(restart.y * restart.wing, 0)
        self.assertEqual(drill.kicked_from(drill.Restart("kick_in", -10.0, -34.0, -1)),
                         (-10.0, -34.0))

    def test_places_in_the_servers_frame(self):
        self.assertEqual(drill.server_frame("l", -47.0, 9.16), (-47.0, 9.16))
        self.assertEqual(drill.server_frame("r", -47.0, 9.16), (47.0, -9.16))


if __name__ == "__main__":
    unittest.main()
