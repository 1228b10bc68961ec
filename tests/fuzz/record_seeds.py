#!/usr/bin/python3
"""Records the seed inputs of the fuzz targets from the real programs.

    record_seeds.py BUILD_DIR SEEDS_DIR

The real quillon-server on loopback seats a player (bots fill the table) who plays a whole
hand to its settlement; the server's packets are recorded whole, and the player's moves become
the server target's seed. A login through the real microsocks proxy records its replies too.
Each target gets seeds in its own input format under SEEDS_DIR/<target>/, so that short runs
start from inputs that reach the message handlers and every stage of the handshake.
"""
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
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


def record(connection, seconds, answer=None, until=None):
    """Everything the peer sends for a while, or until `until()` holds; `answer` may reply to
    the whole packets so far."""
    connection.settimeout(0.05)
    data = b""
    end = time.time() + seconds
    while time.time() < end and not (until and until()):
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


def packet_to(kind, seat, fields):
    """A client packet of `kind` from `seat` with the given {offset: byte} fields."""
    packet = bytearray(PACKET)
    packet[3] = kind
    packet[6] = seat
    for at, value in fields.items():
        packet[at] = value
    return bytes(packet)


def card_codes(packet, at, count):
    return [struct.unpack_from("<i", packet, at + 4 * i)[0] for i in range(count)]


def card_id(code):
    return (code >> 24) & 0xFF


class Player:
    """Plays one whole hand the way the notices ask: ready once the seats are filled, the top
    bid when asked (so this player is the banker and buries), then a card whenever it is this
    player's turn. The rules are the server's: a card it refuses is simply not announced, and
    the next card of the hand is tried after a short wait."""

    READY, BID, BURY, PLAY = 16, 2, 3, 7
    TOP_BID, REFUSED_AFTER = 100, 0.3

    def __init__(self):
        self.seen = 0
        self.seat = None
        self.hand = []
        self.ready = False
        self.settlements = 0
        self.tried = []
        self.waiting_since = None
        self.sent = []

    def send(self, connection, packet):
        connection.sendall(packet)
        self.sent.append(packet)

    def __call__(self, connection, data):
        while len(data) >= self.seen + PACKET:
            self.take(connection, data[self.seen:self.seen + PACKET])
            self.seen += PACKET
        if not self.ready and self.seen >= 5 * PACKET:
            self.send(connection, packet_to(self.READY, 0, {15: 1}))
            self.ready = True
        if self.waiting_since and time.time() - self.waiting_since > self.REFUSED_AFTER:
            self.play(connection)

    def finished(self):
        return self.settlements >= 4

    def take(self, connection, packet):
        kind, flag, sub = packet[3], packet[6] & 0x0F, packet[15]
        if kind == 1:
            self.seat, self.hand = flag, card_codes(packet, 16, packet[8])
        elif kind == 2 and packet[12] == 1 and flag == self.seat:
            self.send(connection, packet_to(self.BID, self.seat, {11: 2, 12: 2, 15: self.TOP_BID}))
        elif kind == 3 and sub == 1 and flag == self.seat:
            # The bottom goes back as it came, so the hand stays the twelve dealt cards.
            bottom = card_codes(packet, 16, 6)
            trump = max((1, 2, 4, 8), key=lambda suit: sum((c & 0x0F) == suit for c in self.hand))
            fields = {11: trump, 15: 2, 17: len(bottom)}
            fields.update({20 + i: card_id(code) for i, code in enumerate(bottom)})
            self.send(connection, packet_to(self.BURY, self.seat, fields))
        elif kind == 6:
            if flag == self.seat and packet[17]:
                played = {card_id(code) for code in card_codes(packet, 20, packet[17])}
                self.hand = [code for code in self.hand if card_id(code) not in played]
                self.waiting_since = None
            if packet[11] == self.seat and sub != 10 and self.hand:
                self.tried = []
                self.play(connection)
        elif kind == 9:
            self.settlements += 1

    def play(self, connection):
        untried = [code for code in self.hand if code not in self.tried]
        if not untried:
            self.waiting_since = None
            return
        self.tried.append(untried[0])
        card = card_id(untried[0])
        self.send(connection, packet_to(self.PLAY, self.seat, {15: 2, 17: 1, 20: card}))
        self.waiting_since = time.time()


def server_transcript(port, account, player):
    """A whole hand from the login to the settlement, and a moment after it."""
    with socket.create_connection(("127.0.0.1", port)) as game:
        game.sendall(client_packet(18, account=account, password=b"pw"))
        data = record(game, 60, player, until=player.finished)
        data += record(game, 1)
    if not player.finished():
        raise RuntimeError("the recorded hand did not reach its settlement")
    return data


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
    scratch = tempfile.mkdtemp(prefix="quillon-seeds-")
    server = subprocess.Popen([SERVER, "--listen", "127.0.0.1", "--port", str(port), "--seed",
                               "1", "--turn-time", "2", "--fast", "--bot-delay", "0",
                               "--database", os.path.join(scratch, "accounts.db")],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_listening(port)
        player = Player()
        direct = server_transcript(port, b"seeder", player)
        replies, relayed = proxy_transcript(port)
    finally:
        server.kill()
        server.wait()
        shutil.rmtree(scratch, ignore_errors=True)
    for target in ("dispatcher", "proxy_reply", "server_packets", "command_line", "start_up",
                   "code_page", "profile_file", "wire_codecs"):
        shutil.rmtree(os.path.join(SEEDS, target), ignore_errors=True)

    packets = whole_packets(direct)
    # One packet of each kind alone: the type, the sub-code and whether it is about the
    # receiver tell the handlers' paths apart; the whole hand has the rest.
    own = next(packet[6] for packet in packets if packet[3] == 1)
    kinds = {}
    for packet in packets:
        kinds.setdefault((packet[3], packet[15], packet[6] == own), packet)
    # The dispatcher target: a first byte choosing the plug-in, then the server's bytes.
    for plugin in (0, 1):
        write("dispatcher", f"hand-plugin{plugin}", bytes([plugin]) + direct)
    for index, packet in enumerate(kinds.values()):
        name = f"packet-{index:02}-type{packet[3]}"
        write("dispatcher", name, bytes([0]) + packet)
        write("wire_codecs", name, packet)

    # The proxy target: the replies in the order they come, then the relayed game bytes.
    handshake = b"".join(replies)
    write("proxy_reply", "handshake", handshake)
    write("proxy_reply", "handshake-and-game", handshake + relayed)
    for stage in range(len(replies)):
        write("proxy_reply", f"up-to-stage-{stage}", b"".join(replies[:stage + 1]))

    # The server target: pairs of (operation, connection); operation 3 carries a packet and
    # operation 2 lets hundredths of seconds pass. The target's engine deals as the recorded
    # server did (the same seed, bots without delay) and makes one bot move per pass of time,
    # so with three passes before each of the player's moves they replay the whole hand.
    login = client_packet(18, account=b"seeder", password=b"pw")
    moves = b"".join(bytes([2, 10] * 6 + [3, 0]) + packet for packet in player.sent)
    write("server_packets", "whole-hand",
          bytes([0, 0, 3, 0]) + login + bytes([2, 200]) + moves + bytes([2, 255] * 8))

    for name, line in (("direct", "user1$pw$127.0.0.1$5000$Room 3$0$$0$$$0$$$1$0$"),
                       ("proxy", "u$p$10.0.0.5$5000$room$5$127.0.0.1$1080$bob$secret$0$$$0$0$"),
                       ("custom-lobby", "玩家$pw$h$1$一号桌$0$$0$$$1$大厅$标题$0$0$"),
                       ("old-form", "a$b$c$d$e$1234")):
        write("command_line", name, line.encode())
        write("start_up", name, line.encode())

    texts = sorted({packet[16:216].split(b"\0", 1)[0] for packet in packets} - {b""})
    for index, text in enumerate(texts):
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

    types = sorted({packet[3] for packet in packets})
    print(f"{len(packets)} server packets of types {types}; proxy replies "
          f"{[r.hex() for r in replies]}, {len(relayed)} relayed bytes")


if __name__ == "__main__":
    main()
