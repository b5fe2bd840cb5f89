#!/usr/bin/env python3
"""The tools' client of the server: its reading of the server's messages (as
the real server sent them) and its kick sum, against the server's kick rule."""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import rcsclient  # noqa: E402

SEE_GLOBAL = ('(see_global 12 ((g r) 52.5 0) ((g l) -52.5 0) ((b) -39.7059 0.0373 0.0435 -0.0009) '
              '((p "Kestadun" 1 goalie) -49 0 0.01 0 90 0) ((p "Rival" 9) -28.6 3.2 0 0 180 0))')
FULLSTATE = ("(fullstate 13 (pmode play_on) (vmode high normal) (count 0 0 0 0 0 0 0 0) "
             "(arm (movable 0) (expires 0) (target 0 0) (count 0)) (score 0 0) "
             "((b) -42.1159 0.0673 -2.2655 0.0281) "
             "((p l 1 g) -40.1327 -0.0205 0 0 0 0 (stamina 8000 1 1 130600)) "
             "((p r 9 3) -38.8 0.2 0 0 180 0 (stamina 7450.5 1 1 130600)))")


def server_kick(me, ball, command, kickable_margin=0.7, player_size=0.3):
    """The ball's velocity after COMMAND, by the server's rule (Player::kick)."""
    power, kdir = (float(w) for w in command.strip("()").split()[1:])
    off_body = math.radians(abs(rcsclient.norm(rcsclient.direction((me.x, me.y), ball) - me.body)))
    gap = math.hypot(ball[0] - me.x, ball[1] - me.y) - player_size - rcsclient.BALL_SIZE
    eff = power * 0.027 * (1 - 0.25 * off_body / math.pi - 0.25 * gap / kickable_margin)
    heading = math.radians(kdir + me.body)
    return ball[2] + eff * math.cos(heading), ball[3] + eff * math.sin(heading)


class Messages(unittest.TestCase):
    def test_the_trainers_and_the_full_states_views(self):
        view = rcsclient.read_see_global(rcsclient.parse(SEE_GLOBAL))
        self.assertEqual(view.cycle, 12)
        self.assertEqual(view.ball, (-39.7059, 0.0373, 0.0435, -0.0009))
        self.assertEqual(view.players[("Kestadun", 1)][:6], (-49.0, 0.0, 0.01, 0.0, 90.0, True))
        self.assertEqual(view.players[("Rival", 9)][:6], (-28.6, 3.2, 0.0, 0.0, 180.0, False))
        state = rcsclient.read_fullstate(rcsclient.parse(FULLSTATE))
        self.assertEqual((state.cycle, state.mode), (13, "play_on"))
        self.assertEqual(state.ball, (-42.1159, 0.0673, -2.2655, 0.0281))
        self.assertEqual(state.players[("l", 1)], rcsclient.Body(
            -40.1327, -0.0205, 0.0, 0.0, 0.0, True, 0, 8000.0))
        self.assertEqual(state.players[("r", 9)].type, 3)
        self.assertEqual(state.players[("r", 9)].stamina, 7450.5)

    def test_quoted_words_keep_their_parentheses_and_blanks(self):
        self.assertEqual(rcsclient.parse('(hear 9 -1 our 3 "Q(3) x")'),
                         ["hear", "9", "-1", "our", "3", "Q(3) x"])


class KickSum(unittest.TestCase):
    def test_the_ball_leaves_at_the_speed_and_towards_the_target_asked(self):
        me = rcsclient.Body(0.0, 0.0, 0.0, 0.0, 30.0, False, 0)
        cases = [
            # what, the ball, the target, the speed asked
            ("a ball at rest ahead", (0.6, 0.2, 0.0, 0.0), (10.0, 5.0), 1.5),
            ("a rolling ball beside him", (0.1, -0.7, 0.3, -0.2), (-8.0, 3.0), 1.4),
            ("a ball behind him", (-0.5, -0.3, 0.0, 0.0), (0.0, 20.0), 0.8),
        ]
        for what, ball, target, speed in cases:
            with self.subTest(what):
                vx, vy = server_kick(me, ball, rcsclient.kick(me, ball, target, speed))
                self.assertAlmostEqual(math.hypot(vx, vy), speed, delta=0.01)
                self.assertAlmostEqual(rcsclient.norm(math.degrees(math.atan2(vy, vx))
                                                      - rcsclient.direction(ball, target)),
                                       0.0, delta=0.5)

    def test_beyond_full_power_it_kicks_at_full_power(self):
        me = rcsclient.Body(0.0, 0.0, 0.0, 0.0, 0.0, False, 0)
        command = rcsclient.kick(me, (0.9, 0.0, -1.0, 0.0), (20.0, 0.0), 2.7)
        self.assertEqual(float(command.strip("()").split()[1]), 100.0)


class KickerSeen(unittest.TestCase):
    def test_a_kick_is_a_change_of_the_balls_roll_beyond_its_noise_by_the_nearest(self):
        def view(cycle, ball, players):
            return rcsclient.View(cycle, "play_on", ball, {
                key: rcsclient.Body(x, y, 0.0, 0.0, 0.0, False, 0) for key, (x, y) in players.items()})
        near = {("l", 1): (-49.0, 0.0), ("r", 9): (-47.0, 3.0)}
        before = view(10, (-48.5, 0.5, -1.0, 0.0), near)
        cases = [
            # what, the ball a cycle later, the players before, who kicked
            ("sent back", (-49.4, 0.5, 1.5, 0.2), near, ("l", 1)),
            ("rolling on with its noise", (-49.4, 0.5, -0.94 + 0.12, 0.08), near, None),
            ("turned, nobody within reach", (-49.4, 0.5, 1.5, 0.2),
             {("l", 1): (-51.0, 0.0), ("r", 9): (-47.0, 3.0)}, None),
        ]
        for what, ball, players, who in cases:
            with self.subTest(what):
                self.assertEqual(rcsclient.kicker(view(10, before.ball, players),
                                                  view(11, ball, players)), who)
        # Views that are not one cycle apart tell nothing.
        self.assertIsNone(rcsclient.kicker(before, view(12, (-49.4, 0.5, 1.5, 0.2), near)))


if __name__ == "__main__":
    unittest.main()
