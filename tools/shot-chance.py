#!/usr/bin/env python3
"""The shot chance of a pass candidate, worked out apart from the player's code.

Usage: tools/shot-chance.py

A model of its own of the rules behind the shot-chance rows of the simulator
tests: the ball kicked at 2.4 towards the target and its roll, the receiver's
meeting point with it, their keeper's predicted way over the cycles (first
across to his post-side point, then at the shooter), the 40-target scoring
chance (keeper logistic, the two post margins under the direction error) and
its mean while the keeper closes in. Protocol-9 defaults, type 0 players, every
player seen this cycle and at rest.

Prints, for each scene of the tests:
- from a far ball: both candidates of the rule (the receiver's own spot with the
  ball's cycles, his meeting point with his own cycles), their keeper's
  predicted spot and the chance; then how far short of the point the keeper
  must stay for the chance to pass 0.7 and 0.72, and the range of the chance
  with the keeper anywhere he could get in those cycles (it straddles 0.7
  widely, so the far-ball rows rest on his predicted way);
- with the ball at the receiver's feet (one cycle): the range of the chance over
  every keeper's step within 1.2 m, so that it holds whatever the predictor.
"""

import math

from rcsclient import direction, norm
from rcsclient import distance as dist

BALL_DECAY = 0.94
KICKABLE = 0.7 + 0.085 + 0.3  # margin, ball and player size
CATCH = 2.0
ACCEL = 100 * 0.006  # full power times the dash power rate
SPEED_MAX = 1.2
DECAY = 0.4
INERTIA = 5.0
MAX_MOMENT = 180.0
PLAIN = min(1.0, SPEED_MAX)  # a cycle's run once the stepped run has settled
GOAL_X, HALF_W = 52.5, 14.02 / 2
POST_Y = 7.1
HORIZON = 65


def unit(d):
    return math.cos(math.radians(d)), math.sin(math.radians(d))


def lined_up(pos, body, target, reach):
    ux, uy = unit(body)
    dx, dy = target[0] - pos[0], target[1] - pos[1]
    return abs(dx * uy - dy * ux) <= reach and dx * ux + dy * uy >= 0


def turns_needed(pos, body, target, reach, speed):
    if lined_up(pos, body, target, reach):
        return 0
    moment = abs(norm(body - direction(pos, target))) * (1 + INERTIA * speed)
    return 1 if moment <= MAX_MOMENT else 2


def coast(pos, vel, cycles):
    (x, y), (vx, vy) = pos, vel
    for _ in range(cycles):
        x, y, vx, vy = x + vx, y + vy, vx * DECAY, vy * DECAY
    return (x, y), (vx, vy)


def full_power_run(r, speed, cycles, reach, bound):
    """Dashes until within reach, settled or at the bound: r, cycles, last speed."""
    previous, last = -1.0, speed
    while r > reach:
        if (abs(speed - previous) <= 0.0001 and speed >= 0.3) or cycles >= bound:
            break
        previous = speed
        speed = min(speed + ACCEL, SPEED_MAX)
        last = speed
        r = max(0.0, r - speed)
        speed *= DECAY
        cycles += 1
    return r, cycles, last


def plain_cycles(r, reach):
    return 0 if r <= reach else math.ceil((r - reach) / PLAIN)


def player_cycles(target, reach, pos, vel, body):
    if dist(pos, target) < reach:
        return 0
    t = turns_needed(pos, body, target, reach, math.hypot(*vel))
    start, vel = coast(pos, vel, t)
    r, c, _ = full_power_run(dist(start, target), math.hypot(*vel), t, reach, HORIZON)
    return c + plain_cycles(r, reach)


def state_after(target, reach, n, pos, vel, body):
    """A player's state after at most n cycles towards target:
    (reached, position, velocity, body, cycles)."""
    if dist(pos, target) <= reach:
        return True, pos, vel, body, 0
    heading = direction(pos, target)
    t = turns_needed(pos, body, target, reach, math.hypot(*vel))
    start, vel = coast(pos, vel, t)
    r, c, last = full_power_run(dist(start, target), math.hypot(*vel), t, reach, n)
    stepped = c - t
    cycles = c + plain_cycles(r, reach)
    # The stepped run has shortened r already; only the cycles after it run on.
    left = max(0.0, r - PLAIN * (min(cycles, n) - t - stepped))
    bx, by = unit(heading + 180)
    ux, uy = unit(heading)
    return (cycles <= n, (target[0] + left * bx, target[1] + left * by),
            (last * ux, last * uy), heading, cycles)


def keeper_after(pos, n, keeper, body):
    """Their keeper after n cycles: across to his post-side point, then at pos."""
    first = (keeper[0], math.copysign(min(abs(pos[1]), POST_Y), pos[1]))
    ok, at, vel, body, c = state_after(first, CATCH, n, keeper, (0.0, 0.0), body)
    if ok and c < n:
        _, at, _, _, _ = state_after(pos, CATCH, n - c, at, vel, body)
    return at


def sigma(d):
    return -1.88 * math.log(1 - d / 45)


def foot(a, b, q):
    dx, dy = b[0] - a[0], b[1] - a[1]
    s = ((q[0] - a[0]) * dx + (q[1] - a[1]) * dy) / (dx * dx + dy * dy)
    return a[0] + s * dx, a[1] + s * dy


def score_chance(me, keeper, ball):
    if dist(me, (GOAL_X, 0)) > 32:
        return 0.0
    top, bottom = (GOAL_X, HALF_W), (GOAL_X, -HALF_W)
    best = 0.0
    for k in range(1, 41):
        c = (GOAL_X, -HALF_W + 0.35 * k)
        g = dist(ball, keeper)
        a = abs(norm(direction(ball, c) - direction(ball, keeper))) if g > 0 else 0.0
        if a > 90:
            a = 180 - a
        past = 1 / (1 + math.exp(-9.5 * (0.043 * a + 0.09 * g - 2.1323)))
        ft, fb = foot(ball, c, top), foot(ball, c, bottom)
        inside = 0.5 * (math.erf(dist(ft, top) / (math.sqrt(2) * sigma(dist(ft, me))))
                        + math.erf(dist(fb, bottom) / (math.sqrt(2) * sigma(dist(fb, me)))))
        best = max(best, past * inside)
    return best


def mean_chance(a0, an, n):
    """The mean of a0 q^k, k = 0 .. n, q the step that takes a0 to an."""
    if n <= 0 or n >= 10000 or not a0 > 0:
        return 0.0
    q = (an / a0) ** (1.0 / n)
    return 0.0 if q == 1 else a0 * (1 - q ** (n + 1)) / (1 - q) / (n + 1)


def ball_cycles(target, reach, ball, vel):
    ux, uy = vel[0] / math.hypot(*vel), vel[1] / math.hypot(*vel)
    dx, dy = target[0] - ball[0], target[1] - ball[1]
    if abs(dx * uy - dy * ux) > reach:
        return 10000
    r, speed, previous, c = dist(ball, target), math.hypot(*vel), -1.0, 0
    while r > reach and abs(speed - previous) > 0.0001 and c < HORIZON:
        previous, r, speed, c = speed, max(0.0, r - speed), speed * BALL_DECAY, c + 1
    return c


def meeting(ball, vel, me, body):
    """Where and when the receiver meets the rolling ball."""
    if dist(me, ball) < KICKABLE + 0.1:
        return ball, 0
    (x, y), (vx, vy) = ball, vel
    i = 0
    while True:
        i += 1
        x, y, vx, vy = x + vx, y + vy, vx * BALL_DECAY, vy * BALL_DECAY
        n = player_cycles((x, y), KICKABLE, me, (0.0, 0.0), body)
        if i >= n or i > HORIZON - 1 or math.hypot(vx, vy) <= 0.07:
            return (x, y), max(n, i)


def candidates(receiver, target, ball, keeper, body):
    d = dist(ball, target)
    vel = ((target[0] - ball[0]) / d * 2.4, (target[1] - ball[1]) / d * 2.4)
    point, cycles = meeting(ball, vel, receiver, 0.0)
    return ((receiver, ball_cycles(target, KICKABLE, ball, vel)), (point, cycles))


def far_ball(receiver, keeper, body):
    target = (receiver[0] + 0.5, receiver[1])
    print(f"receiver {receiver}, ball (0.5, 0), their keeper {keeper} facing {body}")
    best = None
    for pos, n in candidates(receiver, target, (0.5, 0), keeper, body):
        a0 = score_chance(pos, keeper, pos)
        at = keeper_after(pos, n, keeper, body)
        p = mean_chance(a0, score_chance(pos, at, pos), n)
        print("  from (%.4f, %.4f), %d cycles: keeper at (%.4f, %.4f), %.4f m short;"
              " chance %.4f now, %.4f then, mean %.5f"
              % (*pos, n, *at, dist(pos, at), a0, score_chance(pos, at, pos), p))
        if best is None or p > best[0]:
            best = (p, pos, n, a0, at)
    p, pos, n, a0, at = best
    print("  rule: %.5f, %s" % (p, "counted" if p > 0.7 else "not counted"))
    # Along the keeper's line to the point: how far short he must stay.
    short = dist(pos, at)
    ux, uy = (at[0] - pos[0]) / short, (at[1] - pos[1]) / short
    chance = lambda s: mean_chance(a0, score_chance(pos, (pos[0] + s * ux, pos[1] + s * uy), pos), n)
    for level in (0.7, 0.72):
        lo, hi = 0.0, 2 * short
        for _ in range(60):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if chance(mid) < level else (lo, mid)
        print("  %.2f reached with the keeper %.3f m short of the point" % (level, hi))
    # Whatever the predictor: every spot within 1.2 m a cycle, on the pitch.
    grid, reach = 0.25, SPEED_MAX * n
    k = int(reach / grid)
    spots = ((keeper[0] + i * grid, keeper[1] + j * grid) for i in range(-k, k + 1)
             for j in range(-k, k + 1) if (i, j) != (0, 0) and (i * i + j * j) * grid * grid
             <= reach * reach and keeper[0] + i * grid <= GOAL_X)
    values = [mean_chance(a0, score_chance(pos, at, pos), n) for at in spots]
    print("  keeper anywhere within %.1f m: %.3f to %.3f" % (reach, min(values), max(values)))


def at_feet(receiver, keeper, step=0.01, reach=1.2):
    a0 = score_chance(receiver, keeper, receiver)
    values = []
    k = int(reach / step)
    for i in range(-k, k + 1):
        for j in range(-k, k + 1):
            if (i, j) != (0, 0) and (i * i + j * j) * step * step <= reach * reach:
                at = (keeper[0] + i * step, keeper[1] + j * step)
                values.append(mean_chance(a0, score_chance(receiver, at, receiver), 1))
    print("receiver %s at the ball, their keeper %s: chance now %.4f, over every step"
          " within %.1f m %.4f to %.4f" % (receiver, keeper, a0, reach, min(values), max(values)))


if __name__ == "__main__":
    for receiver in ((40, -8), (42, -8)):
        for body in (0, -90):
            far_ball(receiver, (50, 0), body)
    for receiver in ((51.5, -13.4), (51.5, -13.6)):
        at_feet(receiver, (44, 0))
