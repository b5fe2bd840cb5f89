#!/usr/bin/env python3
"""A whole match of the team against itself on the real soccer server.

Runs in a private network namespace with only loopback. Builds the server from
../shared/server when no rcssserver is found, plays two halves with the
classic options, kills one field player in the first half and reconnects it,
tries a twelfth player, then checks the server's game log (.rcg) and text log
(.rcl) and prints the match figures. Exit status 0 when every check holds (or
when no server can be had, with a message saying the test was skipped).

    python3 tests/match/match.py [--half-cycles N] [--keep DIR]
"""

import argparse
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools"))
import gamelog  # noqa: E402
SERVER_PREFIX = os.environ.get("KESTADUN_SERVER_PREFIX", "/opt/rcssserver")
TEAMS = ("Kestadun", "KestadunB")
SIDES = ("l", "r")
BODY_COMMANDS = ("dash", "turn", "kick", "tackle", "catch", "move")
REGISTRATION = ("(init", "(reconnect", "(ear")
CENTRE_CIRCLE = 9.15
PENALTY_X = 52.5 - 16.5
PENALTY_Y = 20.16
GOALIE_HOME_X = 48.0
GOALIE_NEAR = 3.0
KICK_OFF_CYCLES = 100
CPU_MEAN_LIMIT_MS = 0.3
CPU_CYCLE_LIMIT_MS = 5.0
SILENCE_EXIT_S = 25.0  # the players' 10 s silence limit and some slack
KILLED = ("l", 7)

CLASSIC = (
    "server::min_dash_power=-100 server::player_speed_max=1.2 server::ball_speed_max=2.7 "
    "server::stamina_max=4000 server::extra_stamina=0 server::kick_rand=0 "
    "server::catchable_area_l=2 server::tackle_back_dist=0.5 server::tackle_width=1 "
    "server::max_back_tackle_power=100 server::foul_detect_probability=0 "
    "server::foul_cycles=0 server::foul_exponent=6 server::drop_ball_time=200 server::stamina_capacity=-1 server::min_catch_angle=-180 "
    "server::max_catch_angle=180 player::player_types=7 "
    "player::pt_max=3 player::allow_mult_default_type=true"
).split()


def headless(half_cycles):
    return (
        "server::auto_mode=true server::connect_wait=300 server::kick_off_wait=20 "
        "server::game_over_wait=20 server::half_time=%d server::nr_normal_halfs=2 "
        "server::nr_extra_halfs=0 server::penalty_shoot_outs=false server::synch_mode=false "
        "server::game_logging=true server::text_logging=true server::game_log_version=6 "
        "server::game_log_dir=./ server::text_log_dir=./ server::game_log_fixed=true "
        "server::text_log_fixed=true server::game_log_fixed_name=match "
        "server::text_log_fixed_name=match server::game_log_compression=0 "
        "server::text_log_compression=0 player::random_seed=42 CSVSaver::save=false"
        % (half_cycles // 10)
    ).split()


def in_private_network():
    return os.environ.get("KESTADUN_MATCH_NETNS") == "1"


def private_network_command(argv):
    """ARGV run in a private network namespace with loopback up, and the
    environment that tells it it is there."""
    env = dict(os.environ, KESTADUN_MATCH_NETNS="1")
    script = 'ip link set lo up && exec "$0" "$@"'
    return ["unshare", "-n", "sh", "-c", script] + list(argv), env


def reexec_in_private_network():
    args, env = private_network_command([sys.executable] + sys.argv)
    os.execvpe("unshare", args, env)


def find_server():
    for candidate in (os.environ.get("RCSSSERVER"), shutil.which("rcssserver"),
                      os.path.join(SERVER_PREFIX, "bin", "rcssserver")):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    build = os.path.join(REPO, "..", "shared", "server", "build.sh")
    if not os.path.exists(build):
        return None
    print("match: building the server from ../shared/server (a few minutes)", flush=True)
    out = subprocess.run(["bash", build, SERVER_PREFIX], stdout=subprocess.PIPE, text=True,
                         check=True).stdout.strip().splitlines()
    return out[-1]


def start_server(server, options, work):
    """The server in WORK, with a home and a configuration folder of its own
    there and its output in WORK/server.out."""
    os.makedirs(os.path.join(work, "conf"), exist_ok=True)
    env = dict(os.environ, HOME=work, RCSS_CONF_DIR=os.path.join(work, "conf"))
    return subprocess.Popen([server] + options, cwd=work, env=env,
                            stdout=open(os.path.join(work, "server.out"), "w"),
                            stderr=subprocess.STDOUT)


def server_and_player(player, tool):
    """For a tool that plays our binary PLAYER (the repository's build when
    None) on the server: back in a private network, the server's path and
    the binary's. Ends the tool when there is no server."""
    if not in_private_network():
        reexec_in_private_network()
    server = find_server()
    if server is None:
        sys.exit("%s: no rcssserver found" % tool)
    return server, os.path.abspath(player) if player else build_player()


def build_player():
    # start-team.sh builds it too; building first keeps the starts evenly spaced.
    subprocess.run(["cmake", "-S", REPO, "-B", os.path.join(REPO, "build-player"),
                    "-DKESTADUN_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", os.path.join(REPO, "build-player"), "-j",
                    str(os.cpu_count() or 2), "--target", "player"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(REPO, "build-player", "player")


class CpuSampler(threading.Thread):
    """Samples every player's CPU time (ns, from schedstat) each 100 ms."""

    def __init__(self):
        super().__init__(daemon=True)
        self.lock = threading.Lock()
        self.pids = {}  # pid -> label
        self.first = {}  # pid -> (wall, cpu ns)
        self.last = {}
        self.max_window = {}  # pid -> the largest CPU ns in one 100 ms window
        self.max_window_at = {}  # pid -> when it ended, s after the first sample
        self.peak_rss_kb = {}
        self.stop_flag = threading.Event()

    def add(self, pid, label):
        with self.lock:
            self.pids[pid] = label

    def run(self):
        while not self.stop_flag.is_set():
            now = time.monotonic()
            with self.lock:
                pids = dict(self.pids)
            for pid in pids:
                cpu = read_cpu_ns(pid)
                if cpu is None:
                    continue
                rss = read_peak_rss_kb(pid)
                if rss:
                    self.peak_rss_kb[pid] = max(rss, self.peak_rss_kb.get(pid, 0))
                if pid not in self.first:
                    self.first[pid] = (now, cpu)
                elif now - self.first[pid][0] > 2.0:  # start-up excluded
                    window = cpu - self.last[pid][1]
                    if window > self.max_window.get(pid, 0):
                        self.max_window[pid] = window
                        self.max_window_at[pid] = now - self.first[pid][0]
                self.last[pid] = (now, cpu)
            time.sleep(0.1)


def read_cpu_ns(pid):
    try:
        with open("/proc/%d/schedstat" % pid) as f:
            return int(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        return None


def read_peak_rss_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except (OSError, ValueError):
        return None
    return None


def start_team(team, log_path):
    log = open(log_path, "w")
    proc = subprocess.Popen([os.path.join(REPO, "start-team.sh"), "--team", team], cwd=REPO,
                            stdout=subprocess.PIPE, stderr=log, text=True)
    pids = {}
    for line in proc.stdout:
        m = re.match(r"player (\d+): pid (\d+)$", line.strip())
        if m:
            pids[int(m.group(1))] = int(m.group(2))
        if len(pids) == 11:
            break
    return proc, pids


def checkout_of(binary):
    """The nearest folder above BINARY that holds the player's data files
    (formations.conf and player.conf): where that build is to be started, so
    that its own data go with it. None when there is none."""
    folder = os.path.dirname(os.path.abspath(binary))
    while True:
        if all(os.path.isfile(os.path.join(folder, name))
               for name in ("formations.conf", "player.conf")):
            return folder
        parent = os.path.dirname(folder)
        if parent == folder:
            return None
        folder = parent


def start_binary_side(binary, team, log_dir=None, cwd=REPO):
    """A side of one player binary, the goalkeeper first, each started in
    CWD (where it reads its data files); the processes. Each player's output
    goes to LOG_DIR/NAME-N.log, or nowhere."""
    procs = []
    for number in range(1, 12):
        args = [binary, "--host", "127.0.0.1", "--team", team]
        args += ["--configFile", "formations.conf", "--goalie"] if number == 1 else [str(number)]
        out = (open(os.path.join(log_dir, "%s-%d.log" % (team, number)), "w") if log_dir
               else subprocess.DEVNULL)
        procs.append(subprocess.Popen(args, cwd=cwd, stdout=out, stderr=subprocess.STDOUT))
        time.sleep(0.2)
    return procs


def end_process(proc, sig=signal.SIGTERM, timeout=5.0):
    """Ends PROC with SIG, and kills it when it has not ended within TIMEOUT
    seconds; a process already ended is left alone."""
    if proc is None or proc.poll() is not None:
        return
    proc.send_signal(sig)
    try:
        proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def finish_team(proc, timeout):
    """The script's remaining lines: the status of each of its players."""
    out, _ = proc.communicate(timeout=timeout)
    statuses = {}
    for line in out.splitlines():
        m = re.match(r"player (\d+): pid \d+ ended with status (\d+)$", line.strip())
        if m:
            statuses[int(m.group(1))] = int(m.group(2))
    return statuses


def player(player_path, args, log_path):
    return subprocess.Popen([player_path] + args, cwd=REPO, stdout=open(log_path, "w"),
                            stderr=subprocess.STDOUT)


def reconnect(player_path, team, number, log_dir, deadline):
    """Reconnects until the server takes it (it refuses while the ball is in play)."""
    attempt = 0
    while time.monotonic() < deadline:
        attempt += 1
        log = os.path.join(log_dir, "reconnect-%d.log" % attempt)
        proc = player(player_path, ["--team", team, "--configFile", "formations.conf",
                                    "--reconnect", str(number)], log)
        try:
            proc.wait(timeout=1.5)
        except subprocess.TimeoutExpired:
            return proc, attempt
        time.sleep(0.3)
    return None, attempt


# ---------------------------------------------------------------- the logs

RECV = re.compile(r"^(\d+),(\d+)\tRecv (\S+)_(\d+): (.*)$")


def read_text_log(path):
    sent = []  # (cycle, stopped, team, number, text)
    with open(path, errors="replace") as f:
        lines = f.read().splitlines()
    for line in lines:
        m = RECV.match(line)
        if m:
            sent.append((int(m.group(1)), int(m.group(2)), m.group(3), int(m.group(4)),
                         m.group(5)))
    return lines, sent


def top_level_commands(text):
    names, depth, word = [], 0, None
    for ch in text:
        if ch == "(":
            depth += 1
            if depth == 1:
                word = ""
                continue
        elif ch == ")":
            depth -= 1
        if depth == 1 and word is not None:
            if ch in " )":
                names.append(word)
                word = None
            else:
                word += ch
    if word:
        names.append(word)
    return names


def play_on_cycles(shows, modes, half_cycles):
    """Server cycles in play_on, with the half (0 or 1) each falls in."""
    result = {}
    mode = "before_kick_off"
    marks = {i: m for i, _, m in modes}
    for i, (cycle, _, _) in enumerate(shows):
        mode = marks.get(i, mode)
        if mode == "play_on":
            result[cycle] = 0 if cycle <= half_cycles else 1
    return result


class Checks:
    def __init__(self):
        self.failures = []

    def expect(self, ok, what):
        print("  %s %s" % ("ok  " if ok else "FAIL", what))
        if not ok:
            self.failures.append(what)


def previous_step(cycle, stopped, last_stopped):
    """The server step before (cycle, stopped): the stopped clock counts the
    steps while play stands still, and the last of them leads to the next
    cycle."""
    if stopped > 0:
        return cycle, stopped - 1
    return cycle - 1, last_stopped.get(cycle - 1, 0)


def check_commands(checks, sent, teams):
    """At most two datagrams and one body command a player a step. A player
    silent in one step whose datagram for it reaches the server in the next
    (a busy machine delays the player or the server) shows two body commands
    there: that late delivery is counted, not failed; a second body command
    after a step that did carry the player's datagram, or two in one
    datagram, is a fault. Returns the body-command counts by player and step,
    and the late deliveries by side."""
    side_of = {teams[0]: "l", teams[1]: "r"}
    # Each process's datagrams count apart: a killed player's last one can
    # reach the server in the step its reconnected successor starts in.
    per_process = {}  # (team, n, process, cycle, stopped) -> (datagrams, body, most body in one)
    process = {}
    last_stopped = {}
    for cycle, stopped, team, n, text in sent:
        last_stopped[cycle] = max(stopped, last_stopped.get(cycle, 0))
        if text.startswith(REGISTRATION[:2]):
            process[(team, n)] = process.get((team, n), 0) + 1
        # A registration (a reconnecting process's init and ear) is no
        # step's command datagram.
        if text.startswith(REGISTRATION):
            continue
        key = (team, n, process.get((team, n), 0), cycle, stopped)
        datagrams, body, most = per_process.get(key, (0, 0, 0))
        own = sum(1 for c in top_level_commands(text) if c in BODY_COMMANDS)
        per_process[key] = (datagrams + 1, body + own, max(most, own))
    per_cycle = {}  # by player, whichever process sent
    for (t, n, _, c, st), (d, b, _) in per_process.items():
        datagrams, body = per_cycle.get((t, n, c, st), (0, 0))
        per_cycle[(t, n, c, st)] = (datagrams + d, body + b)

    late = {side: 0 for side in SIDES}
    worst_datagrams = worst_body = 0
    doubled = []
    for (t, n, _, c, st), (d, b, most) in sorted(per_process.items()):
        before = per_cycle.get((t, n) + previous_step(c, st, last_stopped), (0, 0))
        # The late one is a datagram of its own, after a step without one.
        is_late = before[0] == 0 and most <= 1 and (b > 1 or d > 2)
        if is_late:
            late[side_of.get(t, "l")] += 1
        worst_datagrams = max(worst_datagrams, d - is_late)
        worst_body = max(worst_body, b - is_late)
        if b - is_late > 1:
            doubled.append((n, c))
    checks.expect(worst_datagrams <= 2, "at most two datagrams a cycle, late deliveries aside "
                  "(most: %d)" % worst_datagrams)
    checks.expect(not doubled, "at most one body command a cycle, late deliveries aside "
                  "(most: %d; late deliveries: l %d, r %d%s)"
                  % (worst_body, late["l"], late["r"],
                     "" if not doubled else "; player, cycle: %s" % doubled[:6]))
    return per_cycle, late


def check_logs(checks, shows, modes, lines, sent, teams, half_cycles):
    side_of = {teams[0]: "l", teams[1]: "r"}
    registered = {(side_of.get(t), n) for _, _, t, n, text in sent
                  if text.startswith(REGISTRATION[:2])}
    checks.expect(all((s, n) in registered for s in SIDES for n in range(1, 12)),
                  "all 22 players registered")
    goalie_states = [p[("l", 1)][2] for _, _, p in shows if ("l", 1) in p]
    checks.expect(bool(goalie_states) and all(s & 0x8 for s in goalie_states),
                  "the left player 1 is a goalkeeper")

    per_cycle, late = check_commands(checks, sent, teams)
    errors = [l for l in lines if "(error" in l or "illegal" in l]
    checks.expect(not errors, "no command answered with an error or called illegal%s"
                  % ("" if not errors else ": " + errors[0][:120]))

    for index, cycle, mode in modes:
        if not mode.startswith("kick_off") or index >= len(shows):
            continue
        # Nobody moves during the kick-off itself: its first picture shows
        # where the players stood before it.
        _, _, players = shows[index]
        for side, sign in (("l", -1), ("r", 1)):
            own = [p for (s, _), p in players.items() if s == side]
            in_half = all(x * sign >= -0.5 for x, _, _ in own) and len(own) == 11
            g = players.get((side, 1))
            near = g is not None and math.hypot(g[0] - sign * GOALIE_HOME_X, g[1]) <= GOALIE_NEAR
            checks.expect(in_half and near, "cycle %d before %s: side %s in its own half, "
                          "goalkeeper near its goal" % (cycle, mode, side))

    cycles = play_on_cycles(shows, modes, half_cycles)
    for side, team in ((side_of[t], t) for t in teams):
        for half in (0, 1):
            half_cycles = {c for c, h in cycles.items() if h == half}
            if not half_cycles:
                continue
            idle = [n for n in range(2, 12)
                    if not any(per_cycle.get((team, n, c, 0), (0, 0))[1] for c in half_cycles)]
            checks.expect(not idle, "half %d: every field player of %s sends body commands%s"
                          % (half + 1, side, "" if not idle else " (idle: %s)" % idle))

    pos_at = {c: p for c, _, p in shows}
    bad_catch = []
    for cycle, stopped, team, n, text in sent:
        if n != 1 or "catch" not in top_level_commands(text):
            continue
        side = side_of.get(team)
        p = pos_at.get(cycle, {}).get((side, n))
        if p is None:
            continue
        x = p[0] if side == "l" else -p[0]
        if not (x <= -PENALTY_X and abs(p[1]) <= PENALTY_Y):
            bad_catch.append((cycle, side))
    checks.expect(not bad_catch, "goalkeepers catch only inside their penalty areas%s"
                  % ("" if not bad_catch else " (outside: %s)" % bad_catch[:5]))

    for index, cycle, mode in modes:
        if not mode.startswith("kick_off"):
            continue
        left = any(c <= cycle + KICK_OFF_CYCLES and math.hypot(*ball) > CENTRE_CIRCLE
                   for c, ball, _ in shows[index:] if c >= cycle)
        checks.expect(left, "the ball leaves the centre circle within %d cycles of %s at %d"
                      % (KICK_OFF_CYCLES, mode, cycle))

    field = [(team, n) for team in teams for n in range(2, 12)]
    with_body = sum(1 for c in cycles for t, n in field if per_cycle.get((t, n, c, 0), (0, 0))[1])
    share = with_body / float(len(cycles) * len(field)) if cycles else 0.0
    return share, (shows[-1][0] if shows else 0), late


def referee_figures(match, text_log):
    """The referee's calls against each side and the keepers' catches and
    lawful chances: the game log read whole and the text log's path."""
    calls = gamelog.read_referee_calls(text_log)
    return gamelog.referee_figures(calls, gamelog.keeper_figures(match))


def check_referee(checks, figures):
    values = dict(figures)
    for call in ("backpass", "free_kick_fault"):
        called = {side: values["%s_calls_%s" % (call, side)] for side in SIDES}
        checks.expect(not any(called.values()), "no %s called against either side (l %d, r %d)"
                      % (call.replace("_", " ").replace("backpass", "back pass"),
                         called["l"], called["r"]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--half-cycles", type=int, default=300)
    parser.add_argument("--keep", help="keep the logs in this folder")
    args = parser.parse_args()
    if not in_private_network():
        reexec_in_private_network()

    server = find_server()
    if server is None:
        print("match test skipped: no rcssserver on PATH or in %s, and no ../shared/server "
              "to build it from" % SERVER_PREFIX)
        return 0
    player_path = build_player()

    work = args.keep or tempfile.mkdtemp(prefix="kestadun-match-")
    srv = start_server(server, headless(args.half_cycles) + CLASSIC, work)
    time.sleep(1.0)
    sampler = CpuSampler()
    sampler.start()
    checks = Checks()
    print("match: %s vs %s, two halves of %d cycles, logs in %s"
          % (TEAMS[0], TEAMS[1], args.half_cycles, work), flush=True)

    scripts, pids = [], {}
    for side, team in zip(SIDES, TEAMS):
        proc, team_pids = start_team(team, os.path.join(work, "start-%s.err" % side))
        scripts.append(proc)
        for n, pid in team_pids.items():
            pids[(side, n)] = pid
            sampler.add(pid, "%s%d" % (side, n))
    checks.expect(len(pids) == 22, "22 players started (%d)" % len(pids))

    time.sleep(1.0)
    twelfth = player(player_path, ["--team", TEAMS[0]], os.path.join(work, "twelfth.log"))
    try:
        code = twelfth.wait(timeout=10)
    except subprocess.TimeoutExpired:
        twelfth.kill()
        code = None
    with open(os.path.join(work, "twelfth.log")) as f:
        said = f.read()
    checks.expect(code == 3 and "refused" in said,
                  "a twelfth player is refused and exits with status 3 (%s)" % code)

    # Into the first half, then the kill; the server takes the reconnect at the
    # next stop of play.
    time.sleep(4.0 + args.half_cycles / 20.0)
    killed_pid = pids[KILLED]
    os.kill(killed_pid, signal.SIGKILL)
    half_s = args.half_cycles / 10.0
    rejoined, attempts = reconnect(player_path, TEAMS[0], KILLED[1], work,
                                   time.monotonic() + 2 * half_s)
    checks.expect(rejoined is not None, "the killed player %s%d rejoined by reconnect "
                  "(%d attempts)" % (KILLED[0], KILLED[1], attempts))
    if rejoined:
        sampler.add(rejoined.pid, "reconnected")

    try:
        srv.wait(timeout=3 * half_s + 120)
    except subprocess.TimeoutExpired:
        srv.kill()
        checks.expect(False, "the server ended the match")
    ended = time.monotonic()
    statuses = {}
    for side, proc in zip(SIDES, scripts):
        try:
            for n, code in finish_team(proc, SILENCE_EXIT_S).items():
                statuses[(side, n)] = code
        except subprocess.TimeoutExpired:
            proc.send_signal(signal.SIGINT)
            checks.expect(False, "the players of side %s exit after the server ends" % side)
    rejoined_code = None
    if rejoined:
        try:
            rejoined_code = rejoined.wait(timeout=max(1.0, SILENCE_EXIT_S - (time.monotonic() - ended)))
        except subprocess.TimeoutExpired:
            rejoined.kill()
    sampler.stop_flag.set()
    sampler.join()

    bad = {k: v for k, v in statuses.items() if k != KILLED and v != 0}
    checks.expect(len(statuses) == 22 and not bad,
                  "every player ended with status 0 by the silence limit%s"
                  % ("" if not bad else " (not: %s)" % bad))
    checks.expect(statuses.get(KILLED) in (137, -9), "the killed player ended by SIGKILL")
    if rejoined:
        checks.expect(rejoined_code == 0, "the reconnected player ended with status 0")

    match = gamelog.read_match(os.path.join(work, "match.rcg"))
    shows, modes, score = gamelog.pictures(match)
    lines, sent = read_text_log(os.path.join(work, "match.rcl"))
    share, last_cycle, late = check_logs(checks, shows, modes, lines, sent, TEAMS, args.half_cycles)
    referee = referee_figures(match, os.path.join(work, "match.rcl"))
    check_referee(checks, referee)
    if rejoined:
        after_kill = [c for c, _, t, n, text in sent
                      if t == TEAMS[0] and n == KILLED[1] and "reconnect" not in text]
        checks.expect(bool(after_kill) and max(after_kill) > last_cycle - 50,
                      "the reconnected player plays on to the end")

    cycles_ms, window_ms, rss = [], [], []
    for pid in sampler.first:
        (t0, c0), (t1, c1) = sampler.first[pid], sampler.last[pid]
        server_cycles = max(1.0, (t1 - t0) * 10.0)
        cycles_ms.append((c1 - c0) / 1e6 / server_cycles)
        window_ms.append(sampler.max_window.get(pid, 0) / 1e6)
        rss.append(sampler.peak_rss_kb.get(pid, 0))
    mean_ms = sum(cycles_ms) / len(cycles_ms) if cycles_ms else 0.0
    print("figures: cpu_ms_per_cycle_mean=%.3f cpu_ms_per_cycle_max_player=%.3f "
          "cpu_ms_max_100ms_window=%.2f peak_rss_kb_max=%d score=%d-%d "
          "play_on_body_command_share=%.3f cycles=%d late_deliveries_l=%d late_deliveries_r=%d"
          % (mean_ms, max(cycles_ms or [0]), max(window_ms or [0]), max(rss or [0]),
             score[0], score[1], share, last_cycle, late["l"], late["r"]))
    print("figures: " + gamelog.format_figures(referee))
    if sampler.max_window:
        busiest = max(sampler.max_window, key=sampler.max_window.get)
        print("busiest 100 ms: %s, %.2f ms of CPU, %.1f s after its start"
              % (sampler.pids.get(busiest, busiest), sampler.max_window[busiest] / 1e6,
                 sampler.max_window_at[busiest]))
    # The CPU targets are figures of the machine as much as of the player
    # (most of a cycle's cost on a virtual machine is the kernel's wake-ups),
    # so a figure over its target is reported, not failed.
    for over, what in ((mean_ms > CPU_MEAN_LIMIT_MS,
                        "CPU per player per cycle at most %.1f ms" % CPU_MEAN_LIMIT_MS),
                       (max(window_ms or [0]) > CPU_CYCLE_LIMIT_MS,
                        "no 100 ms window over %.0f ms of CPU for any player" % CPU_CYCLE_LIMIT_MS)):
        print("  %s %s" % ("over" if over else "ok  ", what))

    if checks.failures:
        print("match test FAILED: %d checks (logs kept in %s)" % (len(checks.failures), work))
        return 1
    print("match test passed")
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
