#!/usr/bin/python3
"""The game server at scale, in one run, through its real network front:

  - hands per second with 1, 10, 100 and 1,000 tables of bots playing by themselves, and with
    1, 10, 100, 250 and 1,000 tables of a protocol player and three bots, the player answering
    at once, with the server's CPU per turn the player takes; the players poll for packets, and
    at 100 tables they also run sleeping between packets, as a program waiting for input does;
  - the floor under that: the CPU per turn of a server that only answers each packet with one
    write, on the same loopback, with 1, 100 and 1,000 connections;
  - at 250 busy tables, each with a protocol player and three bots, the time from a card the
    player plays to the next packet the server sends it, with the players answering at once and
    after 25 to 75 ms;
  - CPU and memory with 1,000 and 10,000 idle logged-in players sending keep-alives;
  - the time 1,000 logins take, and the longest answer delay meanwhile.

    server_scale.py SERVER_BINARY [--quick]

The players at the busy tables are bench_table_players, built beside the server: one C++ thread
on epoll that stamps each arrival before any other work, so that the figures are the server's.
The floor is bench_loopback_echo, built there too, with the same kind of client.
The answer delay during the logins is measured with a login under a name the server refuses on
sight, which it answers from the event loop without a password check: what any table in play
waits for too.
"""
import hashlib
import os
import re
import resource
import selectors
import socket
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from process_stats import cpu_seconds, memory_kib

PACKET = 272
LOGIN, LOGIN_REPLY, KEEP_ALIVE = 18, 18, 24


def packet(kind, body=b"", at=16):
    data = bytearray(PACKET)
    data[3] = kind
    data[at:at + len(body)] = body
    return bytes(data)


def login_packet(name, password=b"pw"):
    data = bytearray(packet(LOGIN))
    data[14] = 1
    data[16:16 + len(name)] = name
    data[32:32 + len(password)] = password
    return bytes(data)


class Server:
    """The server with its log drained on a thread, so that it never blocks on a full pipe."""

    def __init__(self, binary, folder, *options):
        self.process = subprocess.Popen(
            [binary, "--port", "0", "--database", f"{folder}/accounts.db",
             "--accounts", f"{folder}/none.txt", "--new-accounts", "1000000",
             "--idle-timeout", "600", *options],
            stderr=subprocess.PIPE, text=True)
        self.hands = 0
        self.port = None
        ready = threading.Event()

        def drain():
            for line in self.process.stderr:
                if "hand over" in line:
                    self.hands += 1
                elif self.port is None:
                    match = re.search(r"listening on [0-9.]+:(\d+)", line)
                    if match:
                        self.port = int(match.group(1))
                        ready.set()

        threading.Thread(target=drain, daemon=True).start()
        if not ready.wait(30):
            raise RuntimeError("the server did not start")

    def stop(self):
        self.process.terminate()
        self.process.wait()


def answer_delay_ms(port):
    """One refused login, from sending to the reply."""
    probe = socket.create_connection(("127.0.0.1", port))
    probe.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    start = time.perf_counter()
    probe.sendall(login_packet(b"a b"))
    received = b""
    while len(received) < PACKET:
        chunk = probe.recv(PACKET)
        if not chunk:
            break
        received += chunk
    delay = (time.perf_counter() - start) * 1000
    probe.close()
    return delay


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def hands_per_second(binary, tables, seconds):
    with tempfile.TemporaryDirectory() as folder:
        server = Server(binary, folder, "--fast", "--bot-delay", "0", "--bot-tables", str(tables))
        try:
            time.sleep(1)
            hands, cpu = server.hands, cpu_seconds(server.process.pid)
            time.sleep(seconds)
            hands = server.hands - hands
            cpu = cpu_seconds(server.process.pid) - cpu
            print(f"{tables:5d} bot tables: {hands / seconds:8.0f} hands/s, "
                  f"{hands / max(cpu, 1e-9):8.0f} hands per CPU second")
        finally:
            server.stop()


def delay_under_load(binary, tables, seconds, think_ms=0, sleeping=False):
    players = os.path.join(os.path.dirname(binary), "bench_table_players")
    with tempfile.TemporaryDirectory() as folder:
        cheap_accounts(folder, [f"table{i}" for i in range(tables)])
        server = Server(binary, folder, "--fast", "--bot-delay", "0")
        try:
            run = subprocess.Popen([players, str(server.port), str(tables), str(seconds),
                                    str(think_ms)] + (["sleep"] if sleeping else []),
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            measuring = run.stdout.readline()
            cpu = cpu_seconds(server.process.pid)
            output, errors = run.communicate()
            cpu = cpu_seconds(server.process.pid) - cpu
            figures = dict(zip(*[iter(output.split())] * 2))
            if measuring.strip() != "measuring" or run.returncode != 0 or "p99" not in figures:
                raise RuntimeError(f"the table players failed: {measuring}{output}{errors}")
            hands = int(figures["hands"])
            turns = max(int(figures["turns"]), 1)
            how = ", sleeping between packets" if sleeping else ""
            print(f"{tables} busy tables, a protocol player and three bots each, answering after "
                  f"{think_ms} ms{how}: play to next notice p50 {float(figures['p50']):.2f} ms, p99 {float(figures['p99']):.2f} ms "
                  f"({figures['samples']} plays, {hands / seconds:.0f} hands/s, "
                  f"{hands / max(cpu, 1e-9):.0f} hands per server CPU second, "
                  f"{turns / max(hands, 1):.1f} turns a hand, {cpu / turns * 1e6:.1f} µs of server "
                  f"CPU per turn)")
        finally:
            server.stop()


def loopback_floor(binary, connections, seconds):
    """What the machine's loopback alone costs a server for each turn a player takes."""
    echo = os.path.join(os.path.dirname(binary), "bench_loopback_echo")
    output = subprocess.run([echo, str(connections), str(seconds)], capture_output=True,
                            text=True, check=True).stdout
    figures = dict(zip(*[iter(output.split())] * 2))
    answers, cpu = int(figures["answers"]), float(figures["cpu"])
    print(f"the floor: a server that only answers each packet with one write, {connections} "
          f"connections: {cpu / answers * 1e6:.1f} µs of CPU per turn")


def log_in(port, names):
    players = []
    for name in names:
        player = socket.create_connection(("127.0.0.1", port))
        player.sendall(login_packet(name))
        players.append(player)
    return players


def await_replies(players, timeout):
    waiting = {player: b"" for player in players}
    selector = selectors.DefaultSelector()
    for player in players:
        selector.register(player, selectors.EVENT_READ)
    deadline = time.time() + timeout
    while waiting and time.time() < deadline:
        for key, _ in selector.select(0.5):
            player = key.fileobj
            waiting[player] += player.recv(65536)
            if len(waiting[player]) >= PACKET:
                del waiting[player]
                selector.unregister(player)
    selector.close()
    return len(players) - len(waiting)


def cheap_accounts(folder, names):
    """Accounts whose stored hashes take one round, so that thousands log in within seconds:
    the idle figures are about holding players, the burst below about hashing."""
    salt = bytes(16)
    digest = hashlib.pbkdf2_hmac("sha256", b"pw", salt, 1).hex()
    with sqlite3.connect(f"{folder}/accounts.db") as db:
        db.execute("CREATE TABLE accounts (name TEXT PRIMARY KEY, password_hash TEXT NOT NULL, "
                   "coins BIGINT NOT NULL, wins INTEGER NOT NULL DEFAULT 0, "
                   "losses INTEGER NOT NULL DEFAULT 0)")
        db.executemany("INSERT INTO accounts (name, password_hash, coins) VALUES (?, ?, 10000)",
                       [(name, f"1${salt.hex()}${digest}") for name in names])


def idle_players(binary, count, seconds):
    with tempfile.TemporaryDirectory() as folder:
        cheap_accounts(folder, [f"idle{i}" for i in range(count)])
        server = Server(binary, folder, "--bots", "0")
        try:
            start_rss = memory_kib(server.process.pid)
            players = []
            for start in range(0, count, 500):
                batch = log_in(server.port, [f"idle{i}".encode()
                                             for i in range(start, min(count, start + 500))])
                await_replies(batch, 600)
                players += batch
            time.sleep(2)
            rss = memory_kib(server.process.pid) - start_rss
            cpu = cpu_seconds(server.process.pid)
            selector = selectors.DefaultSelector()
            for player in players:
                selector.register(player, selectors.EVENT_READ)
            begin = time.time()
            next_keep_alive = begin
            while time.time() - begin < seconds:
                if time.time() >= next_keep_alive:
                    for player in players:
                        player.sendall(packet(KEEP_ALIVE))
                    next_keep_alive += 5
                for key, _ in selector.select(0.2):
                    key.fileobj.recv(65536)
            selector.close()
            elapsed = time.time() - begin
            cpu = cpu_seconds(server.process.pid) - cpu
            print(f"{count:6d} idle players: {100 * cpu / elapsed:.2f} % of a core, RSS "
                  f"{memory_kib(server.process.pid)} KiB, {rss / count:.1f} KiB per player "
                  f"beyond the server's own")
            for player in players:
                player.close()
        finally:
            server.stop()


def login_burst(binary, count):
    with tempfile.TemporaryDirectory() as folder:
        server = Server(binary, folder, "--fast", "--bot-delay", "0", "--bot-tables", "10",
                        "--bots", "0")
        try:
            time.sleep(1)
            delays = []
            start = time.time()
            players = log_in(server.port, [f"burst{i}".encode() for i in range(count)])
            done = [0]
            waiter = threading.Thread(target=lambda: done.__setitem__(0, await_replies(players, 600)))
            waiter.start()
            while waiter.is_alive():
                delays.append(answer_delay_ms(server.port))
                time.sleep(0.02)
            elapsed = time.time() - start
            print(f"{count} logins: {done[0]} answered in {elapsed:.1f} s; answers meanwhile "
                  f"p50 {statistics.median(delays):.2f} ms, worst {max(delays):.2f} ms")
            for player in players:
                player.close()
        finally:
            server.stop()


def main():
    binary = sys.argv[1]
    quick = "--quick" in sys.argv
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    for tables in (1, 10, 100, 1000):
        hands_per_second(binary, tables, 3 if quick else 10)
    for tables in (1, 10, 100, 250, 1000):
        delay_under_load(binary, tables, 3 if quick else 10)
    # The same with the players' thread asleep whenever no packet waits: on loopback the server
    # then also pays for waking it.
    delay_under_load(binary, 100, 3 if quick else 10, sleeping=True)
    # One connection is a ping-pong: the server sleeps and wakes for every packet.
    for connections in (1, 100, 1000):
        loopback_floor(binary, connections, 3 if quick else 10)
    # People take their time: the tables are busy without the server being flat out.
    delay_under_load(binary, 250, 5 if quick else 20, think_ms=50)
    for count in (1000, 10000):
        idle_players(binary, count, 10 if quick else 30)
    login_burst(binary, 200 if quick else 1000)


if __name__ == "__main__":
    main()
