#!/usr/bin/env python3
"""The match test's check of the commands a player sends a step, on small
text logs of the server's form."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import match  # noqa: E402

TEAMS = ("Kestadun", "KestadunB")


def run_check(log_text):
    """The check on a text log; its failures and the late deliveries by side."""
    with tempfile.NamedTemporaryFile("w", suffix=".rcl", delete=False) as f:
        f.write(log_text)
        path = f.name
    try:
        _, sent = match.read_text_log(path)
    finally:
        os.unlink(path)
    checks = match.Checks()
    with contextlib.redirect_stdout(io.StringIO()):
        _, late = match.check_commands(checks, sent, TEAMS)
    return checks.failures, late


def log(*datagrams):
    """A text log: each datagram as (cycle, stopped, team, number, text)."""
    return "".join("%d,%d\tRecv %s_%d: %s\n" % d for d in datagrams)


L, R = TEAMS
# Player 5 of each side sends in every step but 97 for the left one; step 98
# then carries its datagram for 97, late, and its own.
BEFORE = [(96, 0, L, 5, "(dash 100)(turn_neck 10)"), (96, 0, R, 5, "(dash 80)"),
          (97, 0, R, 5, "(dash 80)")]
SENT_IN_97 = [(97, 0, L, 5, "(turn 5)")]
LATE_PAIR = [(98, 0, L, 5, "(dash 100)(turn_neck 10)"),
             (98, 0, L, 5, "(turn 30)(change_view narrow high)")]
AFTER = [(98, 0, R, 5, "(dash 80)"), (99, 0, L, 5, "(dash 100)")]
# While play stands still the stopped clock counts the steps: the step before
# (40, 0) is (39, 2), and before (39, 2) it is (39, 1).
STOPPED = [(39, 0, L, 2, "(turn 10)"), (39, 1, R, 9, "(turn 10)")]
STOPPED_PAIR = [(40, 0, L, 2, "(dash 50)"), (40, 0, L, 2, "(dash 60)")]


class BodyCommandCheck(unittest.TestCase):
    def test_late_deliveries_pass_and_are_counted_doubles_fail(self):
        cases = [
            # what, the log, a word of the failed check (None: passes), late by side
            ("a late pair after a silent step", BEFORE + LATE_PAIR + AFTER, None,
             {"l": 1, "r": 0}),
            ("the same pair after a step with a datagram", BEFORE + SENT_IN_97 + LATE_PAIR + AFTER,
             "body command", {"l": 0, "r": 0}),
            ("two body commands in one datagram after a silent step",
             BEFORE + [(98, 0, L, 5, "(dash 100)(kick 50 0)")] + AFTER, "body command",
             {"l": 0, "r": 0}),
            ("both in one of two datagrams after a silent step",
             BEFORE + [(98, 0, L, 5, "(turn_neck 10)"), (98, 0, L, 5, "(turn 30)(dash 20)")] + AFTER,
             "body command", {"l": 0, "r": 0}),
            ("a late datagram and two body commands of the step's own",
             BEFORE + LATE_PAIR + [(98, 0, L, 5, "(dash 100)")] + AFTER, "body command",
             {"l": 1, "r": 0}),
            ("a silent step on the stopped clock",
             STOPPED + [(39, 2, R, 3, "(turn 10)")] + STOPPED_PAIR, None, {"l": 1, "r": 0}),
            ("a silent step before a stopped one",
             STOPPED + [(39, 2, L, 2, "(dash 50)"), (39, 2, L, 2, "(dash 60)")], None,
             {"l": 1, "r": 0}),
            ("the last stopped step carried a datagram",
             STOPPED + [(39, 2, L, 2, "(turn 10)")] + STOPPED_PAIR, "body command",
             {"l": 0, "r": 0}),
            ("a side's late delivery counts for that side",
             [(c, st, R if t == L else L, n, text) for c, st, t, n, text in
              BEFORE + LATE_PAIR + AFTER], None, {"l": 0, "r": 1}),
        ]
        for what, datagrams, failed, late in cases:
            with self.subTest(what):
                failures, counted = run_check(log(*datagrams))
                if failed is None:
                    self.assertEqual(failures, [])
                else:
                    self.assertTrue(any(failed in f for f in failures), failures)
                self.assertEqual(counted, late)

    def test_a_late_step_may_carry_three_datagrams_but_no_more(self):
        # The late datagram holds no body command: the extra datagram alone
        # is what the late delivery excuses.
        three = [(98, 0, L, 5, "(turn_neck 10)"), (98, 0, L, 5, "(turn 30)(change_view narrow high)"),
                 (98, 0, L, 5, "(turn_neck 5)")]
        failures, late = run_check(log(*(BEFORE + three)))
        self.assertEqual(failures, [])
        self.assertEqual(late, {"l": 1, "r": 0})
        failures, _ = run_check(log(*(BEFORE + three + [(98, 0, L, 5, "(turn_neck 5)")])))
        self.assertTrue(any("datagrams" in f for f in failures), failures)
        failures, _ = run_check(log(*(BEFORE + SENT_IN_97 + three)))
        self.assertTrue(any("datagrams" in f for f in failures), failures)


class RefereeCheck(unittest.TestCase):
    def test_a_back_pass_or_a_free_kick_fault_against_either_side_fails(self):
        quiet = {(call, side): 0 for call in ("back_pass", "free_kick_fault", "foul_charge")
                 for side in "lr"}
        keeper = {side: dict(catches=3, chances=4, taken=3, chance_cycles=9) for side in "lr"}
        cases = [
            # what, the calls, a word of the failed check (None: passes)
            ("no calls", {}, None),
            ("fouls and cards are figures only", {("foul_charge", "r"): 4, ("yellow_card", "r"): 1},
             None),
            ("a back pass of the left side", {("back_pass", "l"): 1}, "back pass"),
            ("a back pass of the right side", {("back_pass", "r"): 2}, "back pass"),
            ("a free-kick fault of the right side", {("free_kick_fault", "r"): 1},
             "free kick fault"),
            ("a free-kick fault of the left side", {("free_kick_fault", "l"): 1},
             "free kick fault"),
        ]
        for what, calls, failed in cases:
            with self.subTest(what):
                checks = match.Checks()
                figures = match.gamelog.referee_figures({**quiet, **calls}, keeper)
                with contextlib.redirect_stdout(io.StringIO()):
                    match.check_referee(checks, figures)
                if failed is None:
                    self.assertEqual(checks.failures, [])
                else:
                    self.assertEqual(len(checks.failures), 1, checks.failures)
                    self.assertIn(failed, checks.failures[0])


if __name__ == "__main__":
    unittest.main()
