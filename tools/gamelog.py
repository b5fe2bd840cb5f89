"""The server's logs, read for the match test and the tools: the game log (.rcg,
version 6), the referee's calls in the text log (.rcl), and the referee's
back-pass record rebuilt from the game log with the keeper's lawful chances to
catch.

The server's rules followed here (rcssserver, referee.cpp CatchRef and
player.cpp): a player's kick counter rises only for a kick that reached the
ball; his tackle counter rises at every tackle, and the tackle reached the ball
only when the picture shows no tackle-fault flag (a foul tackle that took the
ball shows its tackle flag for that one picture only). A kick or a tackle
that reaches the ball makes its player the last touch of the record (the one
before moves down unless he touches it again); a collision with the ball is
a touch of his side that names nobody. When both sides touch
the ball in one cycle the record empties, and so does every change of the play
mode to anything but play_on, and a catch. A catch is a back pass when the
last touch was the keeper's teammate, or the keeper himself with nobody or a
teammate before him.

A command sent in cycle T acts at once and shows in the picture of cycle T + 1;
a catch sent in T takes the ball where the picture of T shows it.
"""

import math
import re
from collections import Counter, namedtuple

SHOW = re.compile(r"^\(show (\d+) ")
BALL = re.compile(r"\(\(b\) (\S+) (\S+) (\S+) (\S+)\)")
# side, number, type, state, x, y, vx, vy, body; then, past the view, stamina
# and focus groups, the counters kick, dash, turn, catch, move, turn_neck,
# change_view, say, tackle.
PLAYER = re.compile(r"\(\((l|r) (\d+)\) (\d+) (\S+) (\S+) (\S+) (\S+) (\S+) (\S+) .*?"
                    r"\(c (\d+) \d+ \d+ (\d+) \d+ \d+ \d+ \d+ (\d+)")
PLAYMODE = re.compile(r"^\(playmode (\d+) (\S+)\)")
TEAM = re.compile(r"^\(team (\d+) (\S+) (\S+) (\d+) (\d+)\)")
PARAM = re.compile(r"\((\w+) ([^()\s]+)\)")
REFEREE = re.compile(r"^(\d+),(\d+)\t\(referee (\S+)\)$")
# The trainer's call of a play mode in the text log.
TRAINER_MODE = re.compile(r"^(\d+),(\d+)\tRecv Coach: \(change_mode (\S+)\)$")
# The trainer's move of the ball: where to.
TRAINER_BALL = re.compile(r"^(\d+),(\d+)\tRecv Coach: \(move \(ball\) (\S+ \S+)")
# A referee message in the game log (server::record_messages=true): the
# message board's line, written as the referee says it, between the pictures.
BOARD = re.compile(r'^\(msg (\d+) \d+ "\(referee (\S+)\)"\)')

# The player's state flags (the server's types.h).
GOALIE = 0x8
CATCH = 0x10
CATCH_FAULT = 0x20
BALL_COLLIDE = 0x400
TACKLE_FAULT = 0x2000

SIDES = ("l", "r")
PENALTY_LENGTH = 16.5
PENALTY_WIDTH = 40.32
PITCH_HALF_LENGTH = 52.5
# The referee's calls against a side: "back_pass_l" is a back pass by the left
# side; cards name the player too ("yellow_card_l_5").
CALLS = ("back_pass", "free_kick_fault", "catch_fault", "foul_charge", "foul_push",
         "yellow_card", "red_card")
CALL = re.compile(r"^(%s)_(l|r)(?:_\d+)?$" % "|".join(CALLS))
# Every call that stops play against a side, the offside too.
STOPPAGES = CALLS + ("offside",)
STOPPAGE = re.compile(r"^(%s)_(l|r)(?:_\d+)?$" % "|".join(STOPPAGES))

Player = namedtuple("Player", "type state x y vx vy body kicks catches tackles")
Show = namedtuple("Show", "cycle ball players")  # ball: (x, y, vx, vy)
Match = namedtuple("Match", "shows modes score server types said", defaults=((),))


def read_params(line):
    """The (name value) pairs of a server_param or player_type line, numbers as floats."""
    params = {}
    for name, value in PARAM.findall(line):
        try:
            params[name] = float(value)
        except ValueError:
            params[name] = value
    return params


def parse_show(line, cycle):
    b = BALL.search(line)
    players = {}
    for m in PLAYER.finditer(line):
        side, number, ptype, state = m.group(1), int(m.group(2)), int(m.group(3)), m.group(4)
        x, y, vx, vy, body = (float(m.group(i)) for i in range(5, 10))
        players[(side, number)] = Player(ptype, int(state, 16), x, y, vx, vy, body,
                                         int(m.group(10)), int(m.group(11)), int(m.group(12)))
    return Show(cycle, tuple(float(v) for v in b.groups()), players)


def read_match(path):
    """The whole game log.

    shows: a Show per picture in log order (the cycle stands still while play
    is stopped); modes: (index into shows of the next picture, cycle, mode);
    score: (left, right); server: the server's parameters; types: the player
    types' parameters by id; said: the referee's messages, as modes, when the
    server records messages (each one, a mode set again too; none while
    before_kick_off, when the server writes nothing).
    """
    shows, modes, score, server, types, said = [], [], (0, 0), {}, {}, []
    with open(path, errors="replace") as f:
        for line in f:
            m = SHOW.match(line)
            if m:
                shows.append(parse_show(line, int(m.group(1))))
                continue
            m = PLAYMODE.match(line)
            if m:
                modes.append((len(shows), int(m.group(1)), m.group(2)))
                continue
            m = BOARD.match(line)
            if m:
                said.append((len(shows), int(m.group(1)), m.group(2)))
                continue
            m = TEAM.match(line)
            if m:
                score = (int(m.group(4)), int(m.group(5)))
            elif line.startswith("(server_param "):
                server = read_params(line)
            elif line.startswith("(player_type "):
                params = read_params(line)
                types[int(params.get("id", 0))] = params
    return Match(shows, modes, score, server, types, said)


def read_game_log(path):
    """The pictures, the play-mode changes and the last score of a game log.

    shows: (cycle, ball (x, y), {(side, number): (x, y, state)}) in log order;
    modes: (index into shows of the next picture, cycle, mode); score: (left, right).
    """
    return pictures(read_match(path))


def pictures(match):
    """A match read whole, in the form of read_game_log."""
    shows = [(s.cycle, s.ball[:2], {k: (p.x, p.y, p.state) for k, p in s.players.items()})
             for s in match.shows]
    return shows, match.modes, match.score


def timed_lines(path, pattern):
    """The lines of a text log that PATTERN (cycle, stopped steps, text)
    matches, as (cycle, stopped steps, text)."""
    found = []
    with open(path, errors="replace") as f:
        for line in f:
            m = pattern.match(line.rstrip("\n"))
            if m:
                found.append((int(m.group(1)), int(m.group(2)), m.group(3)))
    return found


def read_referee(path):
    """Every referee message of a text log: (cycle, stopped steps, text)."""
    return timed_lines(path, REFEREE)


def read_trainer_calls(path):
    """Every play mode the trainer (the offline coach) called in a text log:
    (cycle, stopped steps, mode), as the server read them."""
    return timed_lines(path, TRAINER_MODE)


def read_trainer_ball_moves(path):
    """Every move of the ball by the trainer in a text log: (cycle, stopped
    steps, (x, y)), as the server read them."""
    return [(cycle, stopped, tuple(float(v) for v in place.split()))
            for cycle, stopped, place in timed_lines(path, TRAINER_BALL)]


def stoppage_against(text):
    """The call and the side it is against, for a referee's word that stops
    play against a side ("offside_l": ("offside", "l")); None for any other."""
    m = STOPPAGE.match(text)
    return (m.group(1), m.group(2)) if m else None


def read_referee_calls(path):
    """How often the referee called each call against each side: {(call, side): n}."""
    calls = Counter()
    for _, _, text in read_referee(path):
        c = CALL.match(text)
        if c:
            calls[(c.group(1), c.group(2))] += 1
    return calls


def mode_of_each_show(match):
    """The play mode of each picture, and whether play stopped since the one
    before: a change to any mode but play_on, even one that a later change
    before the picture undid."""
    marks = {}
    for index, _, mode in match.modes:
        marks.setdefault(index, []).append(mode)
    mode, result = "before_kick_off", []
    for i in range(len(match.shows)):
        changes = marks.get(i, [])
        mode = changes[-1] if changes else mode
        result.append((mode, any(m != "play_on" for m in changes)))
    return result


def touches(before, after):
    """Who touched the ball between two pictures: [(side, number, kind)], kind
    "kick", "tackle", "collision" or "catch" (a catch that took the ball or
    punched it away); and who tackled and missed, kind "failed tackle". A
    tackle while play stands moves nothing, but play starts again only
    through another stop, which empties the record."""
    found = []
    for key, p in after.players.items():
        q = before.players.get(key, p)
        if p.kicks > q.kicks:
            found.append(key + ("kick",))
        if p.tackles > q.tackles:
            missed = p.state & TACKLE_FAULT
            found.append(key + ("failed tackle" if missed else "tackle",))
        if p.state & BALL_COLLIDE:
            found.append(key + ("collision",))
        if p.catches > q.catches:
            found.append(key + ("catch",))
    return sorted(found)


class BackPassRecord:
    """The referee's record of the last two players to kick or tackle the ball."""

    def __init__(self):
        self.last = self.before = None

    def clear(self):
        self.last = self.before = None

    def cycle(self, touched):
        """The touches of one cycle. Their order within the cycle is not in the
        game log: several kickers of one side go by number."""
        touched = [t for t in touched if t[2] != "failed tackle"]
        if len({side for side, _, _ in touched}) > 1:
            self.clear()
            return
        for side, number, kind in touched:
            if kind in ("kick", "tackle") and self.last != (side, number):
                self.before, self.last = self.last, (side, number)
        if any(kind == "catch" for _, _, kind in touched):
            self.clear()

    def back_pass(self, keeper):
        """Whether the keeper (side, number) catching now is a back pass."""
        if self.last is None or self.last[0] != keeper[0]:
            return False
        return not (self.last == keeper and self.before is not None
                    and self.before[0] != keeper[0])


def in_penalty_area(side, x, y, ball_size):
    """The referee's test: the ball at least partly inside SIDE's penalty area."""
    if side == "r":
        x = -x
    return (-PITCH_HALF_LENGTH - ball_size <= x <= -PITCH_HALF_LENGTH + PENALTY_LENGTH + ball_size
            and abs(y) <= PENALTY_WIDTH / 2 + ball_size)


def catch_reach(match, keeper):
    """The farthest ball a catch takes for sure: the corner of the catch area at
    its full probability, turned to any direction (the classic catch angles)."""
    length = match.server.get("catchable_area_l", 1.2)
    width = match.server.get("catchable_area_w", 1.0)
    stretch = match.types.get(keeper.type, {}).get("catchable_area_l_stretch", 1.0)
    return math.hypot(length * (2.0 - stretch), width / 2.0)


def keepers(show):
    return {key[0]: (key, p) for key, p in show.players.items() if p.state & GOALIE}


def keeper_figures(match):
    """Each side's keeper: catches, and lawful chances to catch.

    A lawful chance is a cycle in play_on in which the ball lies within the
    keeper's catch reach and inside his penalty area, his catch ban has run
    out and a catch would be no back pass. An episode is a run of such cycles
    one after the other; it was taken when the keeper caught in it. Returns
    {side: {"catches", "chances", "taken", "chance_cycles"}}.
    """
    figures = {s: dict(catches=0, chances=0, taken=0, chance_cycles=0) for s in SIDES}
    modes = mode_of_each_show(match)
    ball_size = match.server.get("ball_size", 0.085)
    ban_cycles = int(match.server.get("catch_ban_cycle", 5))
    record = BackPassRecord()
    ban = {s: 0 for s in SIDES}
    chance = {s: False for s in SIDES}
    for i in range(1, len(match.shows)):
        before, show = match.shows[i - 1], match.shows[i]
        between = modes[i - 1][0]
        for side, (key, p) in keepers(show).items():
            q = before.players.get(key, p)
            # Every catch that took the ball, a back pass's too.
            if p.catches > q.catches and not p.state & CATCH_FAULT:
                figures[side]["catches"] += 1
                figures[side]["taken"] += chance[side]
            # A catch sent in play on with no ban starts the ban, taken or not.
            if p.state & CATCH and between == "play_on" and ban[side] == 0:
                ban[side] = ban_cycles
        record.cycle(touches(before, show))
        mode, stopped = modes[i]
        if stopped:
            record.clear()
        for side in SIDES:
            ban[side] = max(0, ban[side] - 1)
        was = dict(chance)
        chance = {s: False for s in SIDES}
        if mode != "play_on":
            continue
        bx, by = show.ball[:2]
        for side, (key, p) in keepers(show).items():
            chance[side] = (ban[side] == 0 and in_penalty_area(side, bx, by, ball_size)
                            and math.hypot(bx - p.x, by - p.y) <= catch_reach(match, p)
                            and not record.back_pass(key))
            if chance[side]:
                figures[side]["chance_cycles"] += 1
                figures[side]["chances"] += not was[side]
    return figures


def referee_figures(calls, keeper):
    """The figures of a match's referee calls and keepers, name and value in print order."""
    names = []
    for call in CALLS:
        for side in SIDES:
            names.append(("%s_calls_%s" % (call.replace("back_pass", "backpass"), side),
                          calls.get((call, side), 0)))
    for side in SIDES:
        names.append(("keeper_catches_%s" % side, keeper[side]["catches"]))
        names.append(("keeper_lawful_chances_%s" % side, keeper[side]["chances"]))
        names.append(("keeper_lawful_chances_taken_%s" % side, keeper[side]["taken"]))
    return names


def format_figures(names):
    """name=value for each, counts as whole numbers, other numbers to one decimal."""
    return " ".join(("%s=%.1f" if isinstance(value, float) else "%s=%d") % (name, value)
                    for name, value in names)
