#!/usr/bin/python3
"""Records the seed inputs of the fuzz targets from the real programs.

    record_seeds.py BUILD_DIR SEEDS_DIR

The real quillon-server on loopback seats a player (bots fill the table) and its packets are
recorded whole, directly and through the real microsocks proxy, whose replies are recorded
too. Each target gets seeds in its own input format under SEEDS_DIR/<target>/, so that short
runs start from inputs that reach the message handlers and every stage of the handshake.
"""
import os
import shutil
import socket
import struct
import subprocess
import sys
import time

PACKET = 272
BUILD, SEEDS = sys.argv[1], sys.argv[2]
SERVER = os.path.join(BUILD, "bin", "quillon-server")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_listening(port):
    for _ in range(100):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return
        except OSError:
            time.sleep(0.1)
    raise RuntimeError(f"nothing listens on {port}")


def client_packet(kind, byte15=0, account=b"", password=b""):
    packet = bytearray(PACKET)
    packet[3] = kind
    if kind == 18:
        packet[14] = 1
        packet[16:16 + len(account)] = account
        packet[32:32 + len(password)] = password
    packet[15] = byte15
    return bytes(packet)


def record(connection, seconds, answer=None):
    """Everything the peer sends for a while; `answer` may reply to the whole packets so far."""
    connection.settimeout(0.2)
    data = b""
    end = time.time() + seconds
    while time.time() < end:
        try:
            chunk = connection.recv(65536)
            if not chunk:
                break
            data += chunk
        except socket.timeout:
            pass
        if answer:
            answer(connection, data)
    return data


def ready_once():
    sent = []

    def answer(connection, data):
        # Ready for the hand once the seats are filled.
        if not sent and len(data) >= 5 * PACKET:
            connection.sendall(client_packet(16, 1))
            sent.append(True)
    return answer


def server_transcript(port, account):
    with socket.create_connection(("127.0.0.1", port)) as game:
        game.sendall(client_packet(18, account=account, password=b"pw"))
        return record(game, 12, ready_once())


def proxy_transcript(server_port):
    """The proxy's reply to each request, then the first game bytes it relays."""
    port = free_port()
    proxy = subprocess.Popen(["microsocks", "-i", "127.0.0.1", "-p", str(port), "-u", "bob",
                              "-P", "secret"], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    try:
        wait_listening(port)
        replies = []
        with socket.create_connection(("127.0.0.1", port)) as link:
            link.settimeout(5)
            link.sendall(bytes([5, 2, 0, 2]))
            replies.append(link.recv(2))
            link.sendall(bytes([1, 3]) + b"bob" + bytes([6]) + b"secret")
            replies.append(link.recv(2))
            link.sendall(bytes([5, 1, 0, 1, 127, 0, 0, 1]) + struct.pack(">H", server_port))
            replies.append(link.recv(10))
            link.sendall(client_packet(18, account=b"proxied", password=b"pw"))
            game = record(link, 4)
        return replies, game
    finally:
        proxy.kill()
        proxy.wait()


def whole_packets(data):
    return [data[at:at + PACKET] for at in range(0, len(data) - PACKET + 1, PACKET)]


def write(target, name, data):
    folder = os.path.join(SEEDS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def main():
    port = free_port()
    server = subprocess.Popen([SERVER, "--listen", "127.0.0.1", "--port", str(port), "--seed",
                               "7", "--turn-time", "2", "--fast", "--bot-delay", "0"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_listening(port)
        direct = server_transcript(port, b"seeder")
        replies, relayed = proxy_transcript(port)
    finally:
        server.kill()
        server.wait()
    for target in ("dispatcher", "proxy_reply", "server_packets", "command_line", "code_page",
                   "profile_file"):
        shutil.rmtree(os.path.join(SEEDS, target), ignore_errors=True)

    packets = whole_packets(direct)
    # The dispatcher target: a first byte choosing the plug-in, then the server's bytes.
    for plugin in (0, 1):
        write("dispatcher", f"stay-plugin{plugin}", bytes([plugin]) + direct)
    for index, packet in enumerate(packets):
        write("dispatcher", f"packet-{index:02}-type{packet[3]}", bytes([0]) + packet)

    # The proxy target: the replies in the order they come, then the relayed game bytes.
    handshake = b"".join(replies)
    write("proxy_reply", "handshake", handshake)
    write("proxy_reply", "handshake-and-game", handshake + relayed)
    for stage in range(len(replies)):
        write("proxy_reply", f"up-to-stage-{stage}", b"".join(replies[:stage + 1]))

    # The server target: pairs of (operation, connection); operation 3 carries a packet.
    login = client_packet(18, account=b"seeder", password=b"pw")
    ready = client_packet(16, 1)
    write("server_packets", "login-ready-advance",
          bytes([0, 0, 3, 0]) + login + bytes([2, 200, 3, 0]) + ready + bytes([2, 255] * 8))

    for name, line in (("direct", "user1$pw$127.0.0.1$5000$Room 3$0$$0$$$0$$$1$0$"),
                       ("proxy", "u$p$10.0.0.5$5000$room$5$127.0.0.1$1080$bob$secret$0$$$0$0$"),
                       ("custom-lobby", "玩家$pw$h$1$一号桌$0$$0$$$1$大厅$标题$0$0$"),
                       ("old-form", "a$b$c$d$e$1234")):
        write("command_line", name, line.encode())

    texts = [packet[16:216].split(b"\0", 1)[0] for packet in packets]
    for index, text in enumerate(t for t in texts if t):
        write("code_page", f"server-text-{index:02}", text)
    write("code_page", "gbk", "庄家闲家玩家金币不够，退出游戏！".encode("gbk"))

    lines = ["[juNum:1]"]
    lines += [f"name( {p} )=玩家{p}" for p in range(4)]
    lines += [f"PicIndex( {p} )={p + 3}" for p in range(4)]
    for column in range(8):
        lines.append(f"count( {column} )=2")
        lines += [f"count( {column} )( {k} )=第{k}墩" for k in range(2)]
    lines += [f"count( {c} ) ForeColor=255" for c in range(3)]
    write("profile_file", "info.cv", ("\r\n".join(lines) + "\r\n").encode("gbk"))

    kinds = sorted({packet[3] for packet in packets})
    print(f"{len(packets)} server packets of types {kinds}; proxy replies "
          f"{[r.hex() for r in replies]}, {len(relayed)} relayed bytes")


if __name__ == "__main__":
    main()
