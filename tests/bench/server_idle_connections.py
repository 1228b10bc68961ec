#!/usr/bin/python3
"""Memory and CPU of the game server holding many idle players who only send keep-alives.

    server_idle_connections.py SERVER_BINARY [CONNECTIONS] [SECONDS]
"""
import os
import re
import select
import socket
import subprocess
import sys
import tempfile
import threading
import time

from process_stats import cpu_seconds, memory_kib

PACKET = 272


def packet(kind, seat=0, body=b""):
    data = bytearray(PACKET)
    data[3] = kind
    data[6] = seat
    data[16:16 + len(body)] = body
    return bytes(data)


def main():
    binary = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 400
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 30
    with tempfile.TemporaryDirectory() as folder:
        server = subprocess.Popen(
            [binary, "--port", "0", "--bots", "0", "--accounts", f"{folder}/accounts.txt",
             "--idle-timeout", "60", "--new-accounts", str(count)],
            stderr=subprocess.PIPE, text=True)
        try:
            port = int(re.search(r"listening on [0-9.]+:(\d+)", server.stderr.readline()).group(1))
            # The server logs every login; a pipe nobody reads would stop it once full.
            threading.Thread(target=server.stderr.read, daemon=True).start()
            players = []
            for i in range(count):
                player = socket.create_connection(("127.0.0.1", port))
                login = bytearray(packet(18))
                login[14] = 1
                name = f"idle{i}".encode()
                login[16:16 + len(name)] = name
                login[32:34] = b"pw"
                player.sendall(bytes(login))
                players.append(player)
            time.sleep(2)
            rss_before = memory_kib(server.pid)
            cpu_before = cpu_seconds(server.pid)
            start = time.time()
            next_keep_alive = start
            while time.time() - start < seconds:
                if time.time() >= next_keep_alive:
                    for player in players:
                        player.sendall(packet(24))
                    next_keep_alive += 5
                readable, _, _ = select.select(players, [], [], 0.5)
                for player in readable:
                    player.recv(65536)
            cpu = cpu_seconds(server.pid) - cpu_before
            elapsed = time.time() - start
            print(f"{count} idle connections for {elapsed:.0f} s: server RSS {memory_kib(server.pid)} KiB "
                  f"(after logins {rss_before} KiB), CPU {cpu:.2f} s = {100 * cpu / elapsed:.2f} %")
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
