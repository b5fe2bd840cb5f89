#!/usr/bin/env python3
"""The logs' reader: the referee's back-pass record rebuilt from small game
logs of the server's form, the keepers' lawful chances to catch, and the
referee's calls in a text log."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import gamelog  # noqa: E402

HEADER = ("ULG6\n(server_param (ball_size 0.085)(catch_ban_cycle 5)(catchable_area_l 2)"
          "(catchable_area_w 1))\n(player_type (id 0)(catchable_area_l_stretch 1))\n")
STAND, GOALIE, CATCH, CATCH_FAULT = 0x1, 0x8, 0x10, 0x20
COLLIDE, TACKLE, TACKLE_FAULT = 0x441, 0x1000, 0x2000
HOME = {("l", 1): (-50.0, 0.0), ("l", 4): (-40.0, 5.0), ("r", 9): (-39.0, 5.0),
        ("r", 1): (50.0, 0.0), ("l", 9): (39.0, -5.0), ("r", 4): (40.0, -5.0)}
FAR = (0.0, 30.0)


def player_text(key, x, y, state, counts):
    kicks, catches, tackles = counts
    return ("((%s %d) 0 %s %g %g 0 0 0 0 (v h 90) (fp 0 0) (s 4000 1 1 -1) (f l 11) "
            "(c %d 0 0 %d 0 0 0 0 %d 0 0 0))" % (key[0], key[1], hex(state) if state else "0",
                                                 x, y, kicks, catches, tackles))


def game_log(steps, modes=()):
    """A game log of a picture of nobody's touches at cycle 0, the ball far
    from both keepers, then one picture per step from cycle 1. A step: the ball's
    place and {player: what he did since the last picture}, a word or a tuple
    of them: "kick", "tackle" (it took the ball), "failed tackle", "collision",
    "catch" (it took the ball), "punch" (it failed by chance and sent the
    ball back), "catch sent" (nothing reached), or a place
    (x, y). modes: (cycle, mode) changes before that cycle's picture; play_on
    from cycle 0."""
    counts = {key: [0, 0, 0] for key in HOME}
    where = dict(HOME)
    lines = [HEADER, "(playmode 0 play_on)\n"]
    for cycle, (ball, acts) in enumerate([((0.0, 0.0), {})] + steps):
        lines += ["(playmode %d %s)\n" % (c, mode) for c, mode in modes if c == cycle]
        texts = []
        for key in HOME:
            state = STAND | (GOALIE if key[1] == 1 else 0)
            did = acts.get(key, [])
            for act in (did if isinstance(did, list) else [did]):
                if isinstance(act, tuple):
                    where[key] = act
                elif act == "kick":
                    counts[key][0] += 1
                elif act in ("tackle", "failed tackle"):
                    counts[key][2] += 1
                    state |= TACKLE | (TACKLE_FAULT if act == "failed tackle" else 0)
                elif act == "collision":
                    state |= COLLIDE
                elif act in ("catch", "punch", "catch sent"):
                    counts[key][1] += act != "catch sent"
                    state |= CATCH | (CATCH_FAULT if act != "catch" else 0)
            texts.append(player_text(key, where[key][0], where[key][1], state, counts[key]))
        lines.append("(show %d ((b) %g %g 0 0) %s)\n" % (cycle, ball[0], ball[1], " ".join(texts)))
    return "".join(lines)


def figures(steps, modes=()):
    with tempfile.NamedTemporaryFile("w", suffix=".rcg", delete=False) as f:
        f.write(game_log(steps, modes))
        path = f.name
    try:
        return gamelog.keeper_figures(gamelog.read_match(path))
    finally:
        os.unlink(path)


def mirrored(steps):
    """The same steps on the other wing of the other half, the sides swapped."""
    swap = {"l": "r", "r": "l"}
    result = []
    for (bx, by), acts in steps:
        moved = {}
        for (side, n), did in acts.items():
            did = [(-a[0], -a[1]) if isinstance(a, tuple) else a
                   for a in (did if isinstance(did, list) else [did])]
            moved[(swap[side], n)] = did
        result.append(((-bx, -by), moved))
    return result


def kicked_then_near_keeper(*first_cycles):
    """FIRST_CYCLES at the ball near our 4 and their 9, then the ball rolls to
    our keeper: out of his reach two cycles, within it two."""
    near = (-39.5, 5.0)
    return ([(near, acts) for acts in first_cycles]
            + [((-44.0, 3.0), {}), ((-47.0, 1.0), {}), ((-48.5, 0.5), {}), ((-49.0, 0.3), {})])


OURS, THEIRS, KEEPER = ("l", 4), ("r", 9), ("l", 1)


class BackPassRecord(unittest.TestCase):
    def test_who_touched_last_decides_whether_a_catch_is_lawful(self):
        cases = [
            # what, the touches at the ball, lawful chances of the left keeper
            ("our kick", [{OURS: "kick"}], 0),
            ("our kick, then theirs", [{OURS: "kick"}, {THEIRS: "kick"}], 1),
            ("their kick, then ours", [{THEIRS: "kick"}, {OURS: "kick"}], 0),
            ("both sides kick in one cycle", [{OURS: "kick"}, {OURS: "kick", THEIRS: "kick"}], 1),
            ("our kick as theirs runs into the ball", [{OURS: "kick", THEIRS: "collision"}], 1),
            ("our kick, then our collision", [{OURS: "kick"}, {OURS: "collision"}], 0),
            ("our kick, then their tackle", [{OURS: "kick"}, {THEIRS: "tackle"}], 1),
            ("our kick, then their failed tackle", [{OURS: "kick"}, {THEIRS: "failed tackle"}], 0),
            ("our kick as theirs tackles and misses", [{OURS: "kick", THEIRS: "failed tackle"}], 0),
            ("their kick, then our tackle", [{THEIRS: "kick"}, {OURS: "tackle"}], 0),
            ("their kick, then our failed tackle", [{THEIRS: "kick"}, {OURS: "failed tackle"}], 1),
            ("their kick, then a kick of our keeper's", [{THEIRS: "kick"}, {KEEPER: "kick"}], 1),
            ("our kick, then a kick of our keeper's", [{OURS: "kick"}, {KEEPER: "kick"}], 0),
            ("a kick of our keeper's alone", [{KEEPER: "kick"}], 0),
            ("our kick, then our keeper's punch", [{OURS: "kick"}, {KEEPER: "punch"}], 1),
        ]
        for what, touches, chances in cases:
            with self.subTest(what):
                steps = kicked_then_near_keeper(*touches)
                self.assertEqual(figures(steps)["l"]["chances"], chances)
                self.assertEqual(figures(mirrored(steps))["r"]["chances"], chances)

    def test_a_stop_of_play_empties_the_record(self):
        steps = kicked_then_near_keeper({OURS: "kick"}, {}, {})
        self.assertEqual(figures(steps)["l"]["chances"], 0)
        # A drop ball, and play goes on.
        self.assertEqual(figures(steps, [(2, "drop_ball"), (3, "play_on")])["l"]["chances"], 1)
        # A change undone before the next picture still stopped play.
        self.assertEqual(figures(steps, [(2, "drop_ball"), (2, "play_on")])["l"]["chances"], 1)
        # Our kick at the restart counts again.
        restart = kicked_then_near_keeper({THEIRS: "kick"}, {}, {OURS: "kick"})
        self.assertEqual(figures(restart, [(2, "free_kick_l")])["l"]["chances"], 0)


class KeeperChances(unittest.TestCase):
    def test_the_chances_are_counted_by_episodes(self):
        steps = kicked_then_near_keeper({THEIRS: "kick"})  # within reach in 4 and 5
        self.assertEqual(figures(steps)["l"], dict(catches=0, chances=1, taken=0, chance_cycles=2))
        # Out of his reach from 6 to 9, within it again in 10 and 11.
        steps += [((-44.0, 0.0), {})] * 4 + [((-49.0, 0.0), {})] * 2
        self.assertEqual(figures(steps)["l"], dict(catches=0, chances=2, taken=0, chance_cycles=4))
        # He caught in the first: a free kick, and his catch ban ends before 10.
        steps[4] = (steps[4][0], {KEEPER: "catch"})
        self.assertEqual(figures(steps, [(5, "free_kick_l"), (6, "play_on")])["l"],
                         dict(catches=1, chances=2, taken=1, chance_cycles=3))

    def test_a_catch_sent_bans_the_next_ones_for_the_ban_cycles(self):
        steps = [((-49.0, 0.0), {THEIRS: "kick"})] + [((-49.0, 0.0), {})] * 10
        steps[2] = ((-49.0, 0.0), {KEEPER: "catch sent"})
        # Chances in 1 and 2; the catch shown in 3 (sent in 2) bars 3 to 6.
        self.assertEqual(figures(steps)["l"], dict(catches=0, chances=2, taken=0, chance_cycles=7))
        # No ban from a catch sent while play stands.
        self.assertEqual(figures(steps, [(2, "free_kick_r"), (3, "play_on")])["l"]["chance_cycles"],
                         10)

    def test_the_ball_must_lie_within_his_reach_inside_his_area(self):
        reach = (4.0 + 0.25) ** 0.5
        cases = [
            # what, the keeper's place, the ball, a lawful chance
            ("just within the catch reach", (-50.0, 0.0), (-50.0 + reach - 0.005, 0.0), True),
            ("just beyond it", (-50.0, 0.0), (-50.0 + reach + 0.005, 0.0), False),
            ("the ball's edge over the area's front line", (-37.0, 0.0), (-35.92, 0.0), True),
            ("the ball wholly beyond it", (-37.0, 0.0), (-35.91, 0.0), False),
            ("the ball's edge over the area's side line", (-40.0, 19.0), (-40.0, 20.24), True),
            ("the ball wholly beyond it", (-40.0, -19.0), (-40.0, -20.25), False),
        ]
        for what, keeper, ball, chance in cases:
            with self.subTest(what):
                steps = [((0.0, 0.0), {THEIRS: "kick", KEEPER: keeper}), (ball, {})]
                self.assertEqual(figures(steps)["l"]["chances"], int(chance))
                self.assertEqual(figures(mirrored(steps))["r"]["chances"], int(chance))


def read_text_log(reader, text):
    """READER's answer for a text log holding TEXT."""
    with tempfile.NamedTemporaryFile("w", suffix=".rcl", delete=False) as f:
        f.write(text)
        path = f.name
    try:
        return reader(path)
    finally:
        os.unlink(path)


class RefereeCalls(unittest.TestCase):
    def test_calls_are_counted_against_the_side_they_name(self):
        text = ("0,104\t(referee kick_off_l)\n"
                "812,0\t(referee goalie_catch_ball_l)\n812,0\t(referee back_pass_l)\n"
                "900,3\t(referee free_kick_fault_r)\n1000,0\t(referee foul_charge_r)\n"
                "1000,0\t(referee yellow_card_r_5)\n1200,0\t(referee catch_fault_l)\n"
                "1300,0\tRecv Kestadun_4: (say back_pass_r)\n1400,0\t(referee back_pass_l)\n")
        calls = read_text_log(gamelog.read_referee_calls, text)
        self.assertEqual(calls, {("back_pass", "l"): 2, ("free_kick_fault", "r"): 1,
                                 ("foul_charge", "r"): 1, ("yellow_card", "r"): 1,
                                 ("catch_fault", "l"): 1})


    def test_trainer_calls_and_stoppages_against_a_side(self):
        text = ("0,43\tRecv Coach: (move (ball) -47.0 9.16 0 0 0)\n"
                "0,43\tRecv Coach: (change_mode goal_kick_l)\n0,43\t(referee goal_kick_l)\n"
                "60,0\tRecv Kestadun_4: (say (change_mode kick_off_l))\n"
                "151,6\tRecv Coach: (change_mode kick_off_r)\n"
                "160,0\tRecv Kestadun_4: (say (move (ball) 1 1))\n"
                "161,0\tRecv Coach: (move (ball) 39.1000 -11.9000 0 0.0000 0.0000)\n")
        calls = read_text_log(gamelog.read_trainer_calls, text)
        self.assertEqual(calls, [(0, 43, "goal_kick_l"), (151, 6, "kick_off_r")])
        moves = read_text_log(gamelog.read_trainer_ball_moves, text)
        self.assertEqual(moves, [(0, 43, (-47.0, 9.16)), (161, 0, (39.1, -11.9))])
        cases = {"offside_l": ("offside", "l"), "foul_charge_r": ("foul_charge", "r"),
                 "yellow_card_r_5": ("yellow_card", "r"), "back_pass_r": ("back_pass", "r"),
                 "free_kick_l": None, "goal_l_1": None, "kick_in_r": None, "drop_ball": None}
        for text, against in cases.items():
            self.assertEqual(gamelog.stoppage_against(text), against, text)


if __name__ == "__main__":
    unittest.main()
