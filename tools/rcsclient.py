"""A minimal client of the soccer server for the tools: a player or a trainer
on UDP, the server's messages read into nested lists, the trainer's and the
full-state views of the field, and the sums a scripted player needs to kick,
tackle and run.

Everything here is in the server's frame (the left side's goal at x = -52.5,
angles in degrees), as the trainer and the full state give it.
"""

import math
import select
import socket
from collections import namedtuple

HOST = "127.0.0.1"
PLAYER_PORT = 6000
TRAINER_PORT = 6001
# The server's constants the sums below use (the classic values where an
# option of the classic set changes them).
BALL_SIZE = 0.085
BALL_DECAY = 0.94
BALL_SPEED_MAX = 2.7
KICK_POWER_RATE = 0.027
MAX_POWER = 100.0

Body = namedtuple("Body", "x y vx vy body goalie type stamina", defaults=(None,))
View = namedtuple("View", "cycle mode ball players")  # ball: (x, y, vx, vy)


def parse(text):
    """A message as nested lists of words; a quoted text is one word, without its quotes."""
    stack, word, quoted = [[]], "", False
    for ch in text:
        if quoted:
            if ch == '"':
                stack[-1].append(word)
                word, quoted = "", False
            else:
                word += ch
            continue
        if ch in '()" \t\n\0':
            if word:
                stack[-1].append(word)
                word = ""
            if ch == "(":
                stack.append([])
            elif ch == ")" and len(stack) > 1:
                done = stack.pop()
                stack[-1].append(done)
            elif ch == '"':
                quoted = True
        else:
            word += ch
    if word:
        stack[-1].append(word)
    while len(stack) > 1:
        done = stack.pop()
        stack[-1].append(done)
    return stack[0][0] if len(stack[0]) == 1 and isinstance(stack[0][0], list) else stack[0]


def numbers(words):
    return [float(w) for w in words if not isinstance(w, list)]


class Connection:
    """One UDP client. The server answers the first message from a port of
    its own for this client, and takes everything after it there."""

    def __init__(self, port, host=HOST):
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.sock.bind((host, 0))
        self.server = (host, port)

    def fileno(self):
        return self.sock.fileno()

    def send(self, text):
        self.sock.sendto(text.encode() + b"\0", self.server)

    def receive(self, timeout=0.0):
        """The next message, or None when none came within TIMEOUT seconds."""
        if not select.select([self.sock], [], [], timeout)[0]:
            return None
        data, _ = self.sock.recvfrom(65536)
        return data.decode(errors="replace").rstrip("\0\n")

    def handshake(self, text, timeout=5.0):
        self.send(text)
        if not select.select([self.sock], [], [], timeout)[0]:
            raise RuntimeError("no answer to %s from %s:%d" % ((text,) + self.server))
        data, address = self.sock.recvfrom(65536)
        reply = data.decode(errors="replace").rstrip("\0\n")
        if reply.startswith("(error"):
            raise RuntimeError("%s answered %s" % (text, reply))
        self.server = address
        return reply

    def close(self):
        self.sock.close()


class Player(Connection):
    """A player: its side ("l" or "r") and number are the server's answer."""

    def __init__(self, team, version, goalie=False, host=HOST):
        super().__init__(PLAYER_PORT, host)
        reply = parse(self.handshake("(init %s (version %s)%s)"
                                     % (team, version, "(goalie)" if goalie else "")))
        if len(reply) < 4 or reply[0] != "init":
            raise RuntimeError("unexpected answer to init: %s" % reply)
        self.team, self.version = team, float(version)
        self.side, self.number, self.mode = reply[1], int(reply[2]), reply[3]

    def tackle(self, direction, foul=False):
        """A tackle towards DIRECTION (degrees off the body) at full power; a
        client of protocol 12 or later gives the direction, an older one the
        power, and only the body's own direction."""
        argument = direction if self.version >= 12 else MAX_POWER
        return "(tackle %.1f%s)" % (argument, " on" if foul else "")


class Trainer(Connection):
    """The trainer: it places the players and the ball and sets the play mode."""

    def __init__(self, version=15, host=HOST, timeout=5.0):
        super().__init__(TRAINER_PORT, host)
        reply = self.handshake("(init (version %s))" % version, timeout)
        if not reply.startswith("(init ok"):
            raise RuntimeError("unexpected answer to the trainer's init: %s" % reply)

    def move_player(self, team, number, x, y, body=0.0, vx=0.0, vy=0.0):
        self.send("(move (player %s %d) %.4f %.4f %.2f %.4f %.4f)" % (team, number, x, y, body,
                                                                     vx, vy))

    def move_ball(self, x, y, vx=0.0, vy=0.0):
        self.send("(move (ball) %.4f %.4f 0 %.4f %.4f)" % (x, y, vx, vy))

    def change_mode(self, mode):
        self.send("(change_mode %s)" % mode)

    def eye(self, on=True):
        """With the eye on, the server sends the field's every object each cycle (see_global)."""
        self.send("(eye %s)" % ("on" if on else "off"))


def read_see_global(tree):
    """The trainer's view: players by (team name, number)."""
    view = View(int(tree[1]), None, None, {})
    ball = None
    for item in tree[2:]:
        name = item[0]
        if name[0] == "b":
            ball = tuple(numbers(item[1:5]))
        elif name[0] == "p" and len(name) >= 3:
            x, y, vx, vy, body = numbers(item[1:6])
            view.players[(name[1], int(name[2]))] = Body(x, y, vx, vy, body,
                                                         "goalie" in name[3:], None)
    return view._replace(ball=ball)


def read_fullstate(tree):
    """A player's full state (protocol 13 and later): players by (side, number)."""
    view = View(int(tree[1]), None, None, {})
    mode, ball = None, None
    for item in tree[2:]:
        if item[0] == "pmode":
            mode = item[1]
        elif isinstance(item[0], list) and item[0][0] == "b":
            ball = tuple(numbers(item[1:5]))
        elif isinstance(item[0], list) and item[0][0] == "p":
            name = item[0]
            x, y, vx, vy, body = numbers(item[1:6])
            goalie = name[3] == "g"
            stamina = [float(s[1]) for s in item[6:] if isinstance(s, list) and s[0] == "stamina"]
            view.players[(name[1], int(name[2]))] = Body(x, y, vx, vy, body, goalie,
                                                         0 if goalie else int(name[3]),
                                                         stamina[0] if stamina else None)
    return view._replace(mode=mode, ball=ball)


# ---------------------------------------------------------------- the sums

def norm(angle):
    while angle > 180.0:
        angle -= 360.0
    while angle <= -180.0:
        angle += 360.0
    return angle


def direction(a, b):
    return math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))


def distance(a, b):
    return math.hypot(b[0] - a[0], b[1] - a[1])


def kick(me, ball, target, speed, kickable_margin=0.7, player_size=0.3):
    """The kick that sends the ball at SPEED towards TARGET from where it is
    now, what is left of its own velocity allowed for; full power where that
    is not enough. ME: a Body; BALL: (x, y, vx, vy)."""
    heading = math.radians(direction(ball, target))
    speed = min(speed, BALL_SPEED_MAX)
    ax = speed * math.cos(heading) - ball[2]
    ay = speed * math.sin(heading) - ball[3]
    off_body = abs(norm(direction((me.x, me.y), ball) - me.body))
    gap = max(0.0, distance((me.x, me.y), ball) - player_size - BALL_SIZE)
    rate = KICK_POWER_RATE * (1.0 - 0.25 * off_body / 180.0 - 0.25 * gap / kickable_margin)
    power = min(MAX_POWER, math.hypot(ax, ay) / max(rate, 1e-6))
    return "(kick %.1f %.1f)" % (power, norm(math.degrees(math.atan2(ay, ax)) - me.body))


def ball_after(ball, cycles):
    """Where the ball rolls to in CYCLES cycles, untouched."""
    x, y, vx, vy = ball
    for _ in range(cycles):
        x, y, vx, vy = x + vx, y + vy, vx * BALL_DECAY, vy * BALL_DECAY
    return x, y


def kicker(before, after, reach=1.2, change=0.1):
    """Who kicked the ball between two views one cycle apart, as far as the
    views show it: the ball's velocity off its roll by more than its noise
    (ball_rand 0.05 of its speed) while he was the nearest to it and within
    REACH. None when nobody did."""
    if after.cycle != before.cycle + 1 or not before.players:
        return None
    bx, by, vx, vy = before.ball
    off = math.hypot(after.ball[2] - vx * BALL_DECAY, after.ball[3] - vy * BALL_DECAY)
    if off < change * (1.0 + math.hypot(vx, vy)):
        return None
    key, p = min(before.players.items(), key=lambda kv: distance((kv[1].x, kv[1].y), (bx, by)))
    return key if distance((p.x, p.y), (bx, by)) <= reach else None


def turn_or_dash(me, target, inertia_moment=5.0, power=MAX_POWER, slack=15.0):
    """A turn towards TARGET when it lies more than SLACK degrees off the
    body, else a dash at POWER."""
    off = norm(direction((me.x, me.y), target) - me.body)
    if abs(off) > slack:
        speed = math.hypot(me.vx, me.vy)
        return "(turn %.1f)" % max(-180.0, min(180.0, off * (1.0 + inertia_moment * speed)))
    return "(dash %.1f)" % power
