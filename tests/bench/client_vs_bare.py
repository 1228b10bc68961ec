#!/usr/bin/python3
"""The table client against a bare Qt window painting the same amount: the limit.

    client_vs_bare.py BUILD [--rounds N] [--idle-seconds S] [--changes N]

BUILD holds bin/quillon, bin/quillon-server, bin/bare_window and tests/bench/bench_table_repaint
of an optimised build. Runs under an X server (xvfb-run). The two programs alternate over the
rounds, so the machine's noise falls on both; each figure is printed for both with the ratio's
min/median/max over the rounds.
"""
import argparse
import os
import re
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from Xlib import X, display, error
from Xlib.ext import xtest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
import x11_window  # noqa: E402
from process_stats import cpu_seconds, memory_kib  # noqa: E402

# Where the table window puts its table area on a 1280x1024 screen, and the places on it that
# the client's own layout gives the start button and the last card of a dealt hand.
TABLE_ORIGIN = (8, 20)
START_BUTTON = (718 + 30, 699 + 15)
# A point in the white margin of the last card, inside it whether raised or not.
LAST_DEALT_CARD = (504 + 80, 625)
CLICK_INTERVAL = 0.1
HAND_BACKGROUND_SECONDS = 4
# Points where each program shows its felt once the table is painted.
CLIENT_FELT = (TABLE_ORIGIN[0] + 512, TABLE_ORIGIN[1] + 384)
BARE_FELT = (20, 10)


def wait_for(what, timeout, interval=0.002):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = what()
        except error.XError:
            # The window went away under the look, or is not drawable yet.
            found = None
        if found:
            return found
        time.sleep(interval)
    raise TimeoutError("gave up waiting")


def pixel(window, x, y):
    image = window.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
    blue, green, red = image.data[0], image.data[1], image.data[2]
    return red, green, blue


def felt(rgb):
    red, green, blue = rgb
    return green > red + 20 and green > blue


def white(rgb):
    return min(rgb) > 200


class Lobby:
    """A lobby socket that takes the client's codes and answers nothing, as an idle lobby."""

    def __init__(self, runtime):
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(os.path.join(runtime, "lobby-Corvane.sock"))
        self.server.listen(4)
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        while True:
            try:
                connection, _ = self.server.accept()
            except OSError:
                return
            threading.Thread(target=self.drain, args=(connection,), daemon=True).start()

    @staticmethod
    def drain(connection):
        while connection.recv(64):
            pass

    def close(self):
        self.server.close()


class Bench:
    def __init__(self, build, args):
        self.build = build
        self.args = args
        self.dpy = display.Display()
        self.results = {}

    def record(self, figure, program, value):
        self.results.setdefault(figure, {}).setdefault(program, []).append(value)

    def window(self, title):
        return wait_for(lambda: x11_window.find(self.dpy, title), 30)

    def click(self, window, x, y):
        origin = window.translate_coords(self.dpy.screen().root, 0, 0)
        xtest.fake_input(self.dpy, X.MotionNotify, x=x - origin.x, y=y - origin.y)
        xtest.fake_input(self.dpy, X.ButtonPress, 1)
        xtest.fake_input(self.dpy, X.ButtonRelease, 1)
        self.dpy.sync()

    def start_up(self, program, command, title, env, felt_at):
        """Start to mapped and start to the first painted table, in milliseconds; the table is
        painted once the felt shows at `felt_at`."""
        began = time.monotonic()
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, text=True)
        window = self.window(title)
        mapped = time.monotonic()
        wait_for(lambda: felt(pixel(window, *felt_at)), 30)
        painted = time.monotonic()
        self.record("start to mapped (ms)", program, (mapped - began) * 1000)
        self.record("start to first painted table (ms)", program, (painted - began) * 1000)
        return process, window

    def bare_round(self, env):
        bare = os.path.join(self.build, "bin", "bare_window")
        process, _ = self.start_up("bare", [bare, "idle", str(self.args.idle_seconds)],
                                   "bare_window", env, BARE_FELT)
        process.wait()
        idle = float(re.search(r"cpu_s=([\d.]+)", process.stderr.read()).group(1))
        self.record(f"CPU idle at the table ({self.args.idle_seconds} s)", "bare", idle)
        ticking = subprocess.run([bare, "tick", str(self.args.idle_seconds)], env=env,
                                 capture_output=True, text=True).stderr
        ticks = int(re.search(r"ticks=(\d+)", ticking).group(1))
        tick_cpu = float(re.search(r"cpu_s=([\d.]+)", ticking).group(1))
        self.record("CPU per scene change (ms)", "bare", (tick_cpu - idle) / ticks * 1000)
        self.record("peak memory (MiB)", "bare",
                    int(re.search(r"peak_rss_kb=(\d+)", ticking).group(1)) / 1024)

    def client_round(self, env, port, round_number):
        runtime = tempfile.mkdtemp(prefix="quillon-bench-")
        os.chmod(runtime, 0o700)
        env = dict(env, XDG_RUNTIME_DIR=runtime)
        lobby = Lobby(runtime)
        line = f"bench{round_number}$pw$127.0.0.1${port}$Room 1$0$$0$$$0$$$1$0$"
        client = os.path.join(self.build, "bin", "quillon")
        process, window = self.start_up("client", [client, line], "Quillon", env, CLIENT_FELT)
        try:
            time.sleep(3)  # the bots take their seats
            before = cpu_seconds(process.pid)
            time.sleep(self.args.idle_seconds)
            self.record(f"CPU idle at the table ({self.args.idle_seconds} s)", "client",
                        cpu_seconds(process.pid) - before)
            self.deal(window)
            self.record("peak memory (MiB)", "client", memory_kib(process.pid, "VmHWM") / 1024)
            # The pump dozes at a quiet table but ticks all through a hand, so the changes are
            # measured against the dealt table's own background.
            before = cpu_seconds(process.pid)
            time.sleep(HAND_BACKGROUND_SECONDS)
            hand_rate = (cpu_seconds(process.pid) - before) / HAND_BACKGROUND_SECONDS
            self.card_changes(process, window, hand_rate)
        finally:
            process.terminate()
            process.wait()
            lobby.close()

    def deal(self, window):
        self.click(window, TABLE_ORIGIN[0] + START_BUTTON[0], TABLE_ORIGIN[1] + START_BUTTON[1])
        card = (TABLE_ORIGIN[0] + LAST_DEALT_CARD[0], TABLE_ORIGIN[1] + LAST_DEALT_CARD[1])
        wait_for(lambda: white(pixel(window, *card)), 30, 0.05)

    def card_changes(self, process, window, background_rate):
        """Each click raises or lowers one card: one small change of the scene."""
        x = TABLE_ORIGIN[0] + LAST_DEALT_CARD[0]
        y = TABLE_ORIGIN[1] + LAST_DEALT_CARD[1]
        began = time.monotonic()
        before = cpu_seconds(process.pid)
        for _ in range(self.args.changes):
            self.click(window, x, y)
            time.sleep(CLICK_INTERVAL)
        spent = cpu_seconds(process.pid) - before - background_rate * (time.monotonic() - began)
        self.record("CPU per scene change (ms)", "client", max(spent, 0) / self.args.changes * 1000)

    def full_repaints(self, env):
        bare = subprocess.run([os.path.join(self.build, "bin", "bare_window"), "repaint", "200"],
                              env=env, capture_output=True, text=True).stderr
        self.record("full repaint (ms)", "bare",
                    float(re.search(r"paintEvent .*median=([\d.]+)", bare).group(1)))
        client = subprocess.run(
            [os.path.join(self.build, "tests", "bench", "bench_table_repaint"),
             "--benchmark_filter=FullRepaint", "--benchmark_format=csv"],
            env=dict(env, QT_QPA_PLATFORM="offscreen"), capture_output=True, text=True).stdout
        row = next(line for line in client.splitlines() if line.startswith('"FullRepaint'))
        self.record("full repaint (ms)", "client", float(row.split(",")[2]))

    def report(self):
        print(f"{'figure':38} {'client (median)':>16} {'bare (median)':>14}  ratio min/median/max")
        for figure, values in self.results.items():
            client, bare = values.get("client", []), values.get("bare", [])
            ratios = [c / b for c, b in zip(client, bare) if b > 0]
            ratio = (f"{min(ratios):.2f} / {statistics.median(ratios):.2f} / {max(ratios):.2f}"
                     if ratios else "-")
            print(f"{figure:38} {statistics.median(client):16.3f} "
                  f"{statistics.median(bare):14.3f}  {ratio}")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--idle-seconds", type=int, default=60)
    parser.add_argument("--changes", type=int, default=40)
    args = parser.parse_args()
    build = os.path.abspath(args.build)

    env = dict(os.environ, CARD_LABELS_CJK="1")
    env.pop("QT_QPA_PLATFORM", None)
    port = free_port()
    state = tempfile.mkdtemp(prefix="quillon-bench-state-")
    server = subprocess.Popen(
        [os.path.join(build, "bin", "quillon-server"), "--port", str(port), "--bot-delay", "100",
         "--accounts", os.path.join(state, "accounts")],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    bench = Bench(build, args)
    try:
        for round_number in range(args.rounds):
            bench.client_round(env, port, round_number)
            bench.bare_round(env)
            bench.full_repaints(env)
    finally:
        server.terminate()
        server.wait()
    bench.report()


if __name__ == "__main__":
    main()
