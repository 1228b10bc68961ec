#!/usr/bin/python3
"""The walk-through: one hand of the real client against the real server with bots, played
only through XTest pointer and key events under a window manager, as a person at the screen.

    walk_through.py BUILD_DIR SHOT_DIR

Runs inside an X server of 1280x1024 (the wrapper starts Xvfb). Starts openbox, the server with
a fixed seed, and the lobby, which seats the account and starts the client. Every step keeps a
screenshot of the whole screen in SHOT_DIR. Checks that fail are listed at the end; the walk
goes on after them where it can, so one run shows every broken step.
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display, error, protocol
from Xlib.ext import xtest

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import x11_window  # noqa: E402

# The account takes seat 0, which bids first in the first deal, so bidding 100 makes it the
# banker whatever the bots hold. The seed fixes the cards and so the whole hand: with seed 7 the
# bots lead suits the account often cannot follow with its leftmost card, so refused plays come
# up on their own besides the deliberate one.
SEED = 7
ACCOUNT = "walker"
NOTICE_TITLE = "出牌非法"
EXIT_TITLE = "退出"
SCORE_TITLE = "战绩板"
TABLE_TITLE = "Quillon"
LOBBY_TITLE = "Corvane"
WM_NORMAL, WM_ICONIC = 1, 3
HAND_LINE_LEFT = 200


# --- Design values, read from the sources that place the controls --------------------------

def source(path):
    with open(os.path.join(TOP, path), encoding="utf-8") as text:
        return text.read()


def constant(path, name):
    match = re.search(r"constexpr\s+[\w:]+\s+" + name + r"\s*=\s*([-\d.]+)", source(path))
    if not match:
        raise SystemExit(f"{name} is no longer in {path}; the walk-through needs updating")
    value = float(match.group(1))
    return int(value) if value.is_integer() else value


def place(path, name):
    match = re.search(r"constexpr\s+Place\s+" + name + r"\s*=\s*\{\s*(\d+),\s*(\d+)\s*\}",
                      source(path))
    if not match:
        raise SystemExit(f"{name} is no longer in {path}; the walk-through needs updating")
    return int(match.group(1)), int(match.group(2))


def geometry_of(path, control):
    match = re.search(re.escape(control) + r"\.setGeometry\((\d+), (\d+), (\d+), (\d+)\)",
                      source(path))
    if not match:
        raise SystemExit(f"{control}'s geometry is no longer in {path}")
    return tuple(int(v) for v in match.groups())


class Design:
    """Places of the table's controls in the 1024 x 768 design, and the table's corner."""

    def __init__(self):
        scale = "src/table/layout_scale.cpp"
        twips = constant(scale, "kTwipsPerPixel")
        self.table = (constant(scale, "kFrameLeftTwips") // twips,
                      constant(scale, "kFrameTopTwips") // twips)
        seats = "src/table/seat_layout.cpp"
        left, top = place(seats, "kButtonRows")
        # AnNiu(1) starts the rows; 开始 is AnNiu(2), the next one along.
        self.start = (left + constant(seats, "kButtonStep"), top,
                      constant(seats, "kButtonWidth"), constant(seats, "kButtonHeight"))
        table = "src/table/table_layout.cpp"
        left, top = place(table, "kFirstOperation")
        self.play = (left, top, constant(table, "kOperationWidth"),
                     constant(table, "kOperationHeight"))
        step = constant(table, "kSecondOperationStep")
        self.hint = (left + round(step * self.play[2]),) + self.play[1:]
        self.bury = place(table, "kBuryButton")
        self.hand_top = constant("src/table/position_anchors.h", "kHandBaseTop")
        cards = "src/table/card_sizes.h"
        self.card = (constant(cards, "kLocalCardWidth"), constant(cards, "kLocalCardHeight"))
        self.strip = constant("src/table/card_row.cpp", "kShownStrip") * self.card[0]
        self.clock_left = constant("src/table/turn_clock.cpp", "kLocalClockLeft")
        bid = "src/scene/speak_score_form.h"
        self.bid = {name: constant(bid, name) for name in (
            "kWidth", "kHeight", "kPerRow", "kMargin", "kOptionsTop", "kOptionWidth",
            "kOptionHeight", "kButtonsTop", "kButtonWidth", "kButtonHeight", "kFixLeft")}
        trump = "src/scene/zhuse_form.h"
        self.trump = {name: constant(trump, name) for name in (
            "kButtonWidth", "kButtonHeight", "kMargin")}
        self.trump["kSuits"] = constant(trump, "kSuits")
        board = "src/scene/score_form.cpp"
        self.score_close = tuple(constant(board, name)
                                 for name in ("kMargin", "kCloseSize", "kCloseTop"))
        self.score_top = constant(board, "kAvatarTop")
        leave = "src/scene/exit_form.cpp"
        self.exit_confirm = geometry_of(leave, "pbCloseMe")

    def bid_size(self):
        return self.bid["kWidth"], self.bid["kHeight"]

    def trump_size(self):
        t = self.trump
        return t["kMargin"] + t["kSuits"] * (t["kButtonWidth"] + t["kMargin"]), \
            t["kButtonHeight"] + 2 * t["kMargin"]


# --- The screen -------------------------------------------------------------------------------

class Screen:
    def __init__(self):
        self.dpy = display.Display()
        self.root = self.dpy.screen().root
        self.atom = self.dpy.intern_atom

    def sync(self):
        self.dpy.sync()

    def move(self, x, y):
        xtest.fake_input(self.dpy, X.MotionNotify, x=int(x), y=int(y))
        self.sync()
        time.sleep(0.05)

    def click(self, x, y):
        self.move(x, y)
        xtest.fake_input(self.dpy, X.ButtonPress, 1)
        self.sync()
        time.sleep(0.06)
        xtest.fake_input(self.dpy, X.ButtonRelease, 1)
        self.sync()
        time.sleep(0.15)

    def drag(self, x, y, dx, dy, steps=12):
        self.move(x, y)
        xtest.fake_input(self.dpy, X.ButtonPress, 1)
        self.sync()
        time.sleep(0.1)
        for i in range(1, steps + 1):
            self.move(x + dx * i / steps, y + dy * i / steps)
        time.sleep(0.1)
        xtest.fake_input(self.dpy, X.ButtonRelease, 1)
        self.sync()
        time.sleep(0.2)

    def key(self, name):
        code = self.dpy.keysym_to_keycode(XK.string_to_keysym(name))
        xtest.fake_input(self.dpy, X.KeyPress, code)
        self.sync()
        time.sleep(0.05)
        xtest.fake_input(self.dpy, X.KeyRelease, code)
        self.sync()
        time.sleep(0.15)

    def grab(self, x, y, width, height):
        """Pixels of the screen as (blue, green, red, pad) rows, what a person sees there."""
        image = self.root.get_image(int(x), int(y), int(width), int(height), X.ZPixmap,
                                    0xFFFFFFFF)
        return Pixels(image.data, int(width), int(height))

    def shot(self, path):
        geometry = self.root.get_geometry()
        image = self.root.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        x11_window.write_png(path, geometry.width, geometry.height,
                             x11_window.rgb_rows(image.data, geometry.width, geometry.height))

    def wm_running(self):
        check = self.root.get_full_property(self.atom("_NET_SUPPORTING_WM_CHECK"),
                                            X.AnyPropertyType)
        return bool(check and check.value)

    def client_windows(self):
        """Every top-level window of the client program, mapped or not, with its title."""
        found = []

        def walk(window):
            try:
                children = window.query_tree().children
            except error.XError:
                return
            for child in children:
                try:
                    wm_class = child.get_wm_class()
                except error.XError:
                    continue
                if wm_class and "quillon" in (wm_class[0] + wm_class[1]).lower():
                    found.append(child)
                    continue
                walk(child)

        walk(self.root)
        return found

    def title(self, window):
        try:
            name = window.get_full_property(self.atom("_NET_WM_NAME"), 0)
            return name.value.decode() if name else (window.get_wm_name() or "")
        except error.XError:
            return None

    def viewable(self, window):
        try:
            return window.get_attributes().map_state == X.IsViewable
        except error.XError:
            return False

    def frame(self, window):
        """The window's place on the screen and size: (left, top, width, height)."""
        geometry = window.get_geometry()
        at = self.root.translate_coords(window, 0, 0)
        return at.x, at.y, geometry.width, geometry.height

    def wm_state(self, window):
        try:
            state = window.get_full_property(self.atom("WM_STATE"), self.atom("WM_STATE"))
        except error.XError:
            return None
        return state.value[0] if state and len(state.value) else None

    def activate(self, window):
        """Restores and raises a window the way a task bar does: _NET_ACTIVE_WINDOW."""
        event = protocol.event.ClientMessage(
            window=window, client_type=self.atom("_NET_ACTIVE_WINDOW"),
            data=(32, [2, X.CurrentTime, 0, 0, 0]))
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask |
                             X.SubstructureNotifyMask)
        self.sync()

    def describe(self):
        lines = []
        for window in self.client_windows():
            try:
                lines.append(f"  0x{window.id:x} '{self.title(window)}' "
                             f"{'viewable' if self.viewable(window) else 'unmapped'} "
                             f"{self.frame(window)} WM_STATE={self.wm_state(window)}")
            except error.XError:
                pass
        return "\n".join(lines) or "  (no client windows)"


class Pixels:
    def __init__(self, data, width, height):
        self.data, self.width, self.height = data, width, height
        self.stride = len(data) // height if height else 0

    def at(self, x, y):
        i = y * self.stride + x * 4
        return self.data[i + 2], self.data[i + 1], self.data[i]

    def differs(self, other, x, y, tolerance=24):
        a, b = self.at(x, y), other.at(x, y)
        return max(abs(a[c] - b[c]) for c in range(3)) > tolerance

    def share_differing(self, other):
        count = sum(1 for y in range(self.height) for x in range(self.width)
                    if self.differs(other, x, y))
        return count / max(1, self.width * self.height)

    def colours(self):
        """Share of pixels that are not the most common colour."""
        seen = {}
        for y in range(self.height):
            for x in range(self.width):
                colour = self.at(x, y)
                seen[colour] = seen.get(colour, 0) + 1
        if not seen:
            return 0.0
        return 1 - max(seen.values()) / (self.width * self.height)


def poll(what, timeout, interval=0.1):
    deadline = time.time() + timeout
    while True:
        try:
            value = what()
        except error.XError:  # a window went away while being looked at: look again
            value = None
        if value or time.time() >= deadline:
            return value
        time.sleep(interval)


class Failed(Exception):
    pass


# --- The walk ---------------------------------------------------------------------------------

class Walk:
    def __init__(self, build, shots):
        self.build, self.shots = build, shots
        self.design = Design()
        self.screen = Screen()
        self.failures = []
        self.passed = []
        self.step = 0
        self.processes = []
        self.work = tempfile.mkdtemp(prefix="walk-", dir=os.environ.get("XDG_RUNTIME_DIR"))
        self.log_path = os.path.join(self.work, "server.log")
        self.main = None
        self.origin = (0, 0)
        self.reference = {}
        self.own_turns = 0
        self.illegal_seen = 0
        self.refused = 0
        self.began = time.time()

    # Bookkeeping

    def shot(self, name):
        self.step += 1
        path = os.path.join(self.shots, f"{self.step:02d}-{name}.png")
        try:
            self.screen.shot(path)
        except error.XError as failure:
            print(f"screenshot {path} failed: {failure}")
        return path

    def check(self, ok, step, seen):
        if ok:
            self.passed.append(step)
            print(f"{self.elapsed()} ok    {step}")
        else:
            self.failures.append(f"{step}: {seen}")
            print(f"{self.elapsed()} FAIL  {step}: {seen}")
            print(self.screen.describe())
            self.shot("failed-" + re.sub(r"\W+", "-", step.split(":")[0]).strip("-")[:40])
        return ok

    def elapsed(self):
        return f"{time.time() - self.began:6.1f}s"

    def require(self, ok, step, seen, quiet=False):
        """A check the walk cannot go on without; `quiet` ones repeat every turn."""
        if quiet and ok:
            return
        if not self.check(ok, step, seen):
            raise Failed(step)

    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as text:
            return text.read()

    def wait_log(self, pattern, timeout, since=0):
        return poll(lambda: re.search(pattern, self.log()[since:]), timeout)

    # Places on the screen

    def table_point(self, x, y):
        """A point of the table area (design pixels) on the screen."""
        return (self.origin[0] + self.design.table[0] + x,
                self.origin[1] + self.design.table[1] + y)

    def table_grab(self, x, y, width, height):
        sx, sy = self.table_point(x, y)
        return self.screen.grab(sx, sy, width, height)

    def click_table(self, x, y):
        self.screen.click(*self.table_point(x, y))

    # The hand and the play button, told from the pixels of the empty table

    def hand_row(self):
        """Left edge and number of the local cards, seen along one line across the hand."""
        # From right of the bid and points icons to left of the turn clock: a line a third of
        # the way down the cards crosses raised and lowered ones alike.
        y = self.design.hand_top + self.design.card[1] // 3
        left, right = HAND_LINE_LEFT, self.design.clock_left - 10
        row = self.table_grab(left, y, right - left, 1)
        seen = [x for x in range(row.width) if row.differs(self.reference["row"], x, 0)]
        if not seen:
            return None, 0
        extent = seen[-1] - seen[0] + 1
        count = round((extent - self.design.card[0]) / self.design.strip) + 1
        return left + seen[0], max(count, 1)

    def card_point(self, left, count, index):
        inside = self.design.card[0] / 2 if index == count - 1 else self.design.strip / 2
        return (left + self.design.strip * index + inside,
                self.design.hand_top + self.design.card[1] // 3)

    def click_card(self, left, count, index):
        self.click_table(*self.card_point(left, count, index))

    def play_area(self):
        # The left part of 出牌: the local played card may lie over its right part.
        x, y, width, height = self.design.play
        return x + 2, y + 4, width // 2 - 2, height - 8

    def play_button_shown(self):
        if not self.screen.viewable(self.main):
            return False
        return self.table_grab(*self.play_area()).share_differing(self.reference["play"]) > 0.5

    def click_play_button(self):
        x, y, width, height = self.design.play
        self.click_table(x + width // 4, y + height // 2)
        # Off the button again, so its hover picture does not linger.
        self.screen.move(*self.table_point(x - 60, y - 60))

    def notice(self):
        return x11_window.find(self.screen.dpy, NOTICE_TITLE)

    def keep_restored(self, step):
        """The table window must stay up; put it back when the client minimised it again."""
        state = self.screen.wm_state(self.main)
        if state != WM_ICONIC:
            return
        if not any(f.startswith("restored window stays") for f in self.failures):
            self.check(False, "restored window stays restored", f"iconic again at {step}")
        self.screen.activate(self.main)
        poll(lambda: self.screen.wm_state(self.main) == WM_NORMAL, 5)
        time.sleep(0.3)

    # Programs

    def client_pid(self):
        if self.main is None:
            return None
        try:
            pid = self.main.get_full_property(self.screen.atom("_NET_WM_PID"), X.AnyPropertyType)
        except error.XError:
            return None
        return pid.value[0] if pid and len(pid.value) else None

    def start(self, command, **kwargs):
        process = subprocess.Popen(command, **kwargs)
        self.processes.append(process)
        return process

    def start_programs(self):
        bin_dir = os.path.join(self.build, "bin")
        port = os.environ["QUILLON_PORT"]
        self.start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        if not poll(self.screen.wm_running, 15):
            raise Failed("openbox did not start")
        with open(self.log_path, "w") as log:
            self.server = self.start(
                [os.path.join(bin_dir, "quillon-server"), "--listen", "127.0.0.1", "--port", port,
                 "--seed", str(SEED), "--turn-time", "45", "--bot-delay", "300",
                 "--accounts", os.path.join(self.work, "accounts")],
                stdout=log, stderr=log)
        if not self.wait_log(r"listening on", 10):
            raise Failed("the server did not listen:\n" + self.log())
        password = os.path.join(self.work, "password")
        with open(os.open(password, os.O_WRONLY | os.O_CREAT, 0o600), "w") as out:
            out.write(os.urandom(12).hex())
        self.lobby_out = open(os.path.join(self.work, "lobby.log"), "w")
        self.lobby = self.start(
            [os.path.join(bin_dir, "corvane"), "--account", ACCOUNT, "--password-file", password,
             "--server", "127.0.0.1", "--port", port, "--seat", "--quit-with-client"],
            stdout=self.lobby_out, stderr=subprocess.STDOUT)

    def stop_programs(self):
        # The client is the lobby's child; it goes first, so that nothing outlives the walk.
        client = self.client_pid()
        if client:
            try:
                os.kill(client, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    # Steps

    def table_up(self):
        main = poll(lambda: x11_window.find(self.screen.dpy, TABLE_TITLE), 60, 0.2)
        self.require(main is not None, "the table window maps", "no window titled Quillon")
        self.main = main
        left, top, width, height = self.screen.frame(main)
        self.origin = (left, top)
        self.check((width, height) == (1040, 796), "table window is 1040x796", f"{width}x{height}")
        seated = self.wait_log(ACCOUNT + r" sits at seat (\d)", 20)
        self.require(seated, "the account sits down", self.log())
        self.seat = int(seated.group(1))
        bots = poll(lambda: len(re.findall(r" takes seat", self.log())) >= 3, 20)
        self.require(bots, "three bots sit down", self.log())
        time.sleep(1)  # the seat panels of the bots paint
        # The empty table: what the hand line and the play button's place look like bare.
        y = self.design.hand_top + self.design.card[1] // 3
        self.reference["row"] = self.table_grab(HAND_LINE_LEFT, y,
                                                self.design.clock_left - 10 - HAND_LINE_LEFT, 1)
        self.reference["play"] = self.table_grab(*self.play_area())
        self.shot("table")

    def press_start(self):
        x, y, width, height = self.design.start
        since = len(self.log())
        for _ in range(10):
            self.click_table(x + width // 2, y + height // 2)
            if self.wait_log(r"deal, seat \d bids first", 2, since):
                break
        dealt = self.wait_log(r"deal, seat \d bids first", 5, since)
        self.require(dealt, "开始 starts the hand", "no deal in the server log after clicking 开始")
        self.require(poll(lambda: self.hand_row()[1] == 12, 10), "the dealt hand shows 12 cards",
                     f"hand line shows {self.hand_row()}")
        self.shot("dealt")

    def find_dialog(self, size, timeout):
        def look():
            for window in self.screen.client_windows():
                if window.id != self.main.id and self.screen.viewable(window) and \
                        self.screen.frame(window)[2:] == size:
                    return window
            return None
        return poll(look, timeout, 0.2)

    def bid(self):
        d = self.design.bid
        dialog = self.find_dialog(self.design.bid_size(), 40)
        self.require(dialog is not None, "the bid dialog shows",
                     f"no client window of {self.design.bid_size()}")
        left, top, _, _ = self.screen.frame(dialog)
        main_left, _, main_width, _ = self.screen.frame(self.main)
        self.check(abs(left + d["kWidth"] / 2 - (main_left + main_width / 2)) <= 2,
                   "the bid dialog is centred over the table", f"dialog at x={left}")
        self.shot("bid-dialog")
        # A person moves the dialog by its caption line, above the options.
        self.screen.drag(left + d["kWidth"] // 2, top + d["kOptionsTop"] // 2, -150, 90)
        moved = self.screen.frame(dialog)
        self.shot("bid-dialog-dragged")
        shift = (moved[0] - left, moved[1] - top)
        self.check(abs(shift[0] + 150) <= 4 and abs(shift[1] - 90) <= 4,
                   "the bid dialog follows a drag", f"moved by {shift}")
        left, top = moved[0], moved[1]
        # The last option, 100: nobody can bid over it.
        option = 9
        column, row = option % d["kPerRow"], option // d["kPerRow"]
        self.screen.click(left + d["kMargin"] + column * d["kOptionWidth"] + 8,
                          top + d["kOptionsTop"] + (row + 0.5) * d["kOptionHeight"])
        self.shot("bid-100-chosen")
        since = len(self.log())
        self.screen.click(left + d["kFixLeft"] + d["kButtonWidth"] // 2,
                          top + d["kButtonsTop"] + d["kButtonHeight"] // 2)
        banker = self.wait_log(r"seat (\d) is banker at (\d+)", 30, since)
        self.require(banker, "the auction ends", self.log()[since:])
        self.require(int(banker.group(1)) == self.seat and banker.group(2) == "100",
                     "bidding 100 makes the account banker", banker.group(0))
        self.check(poll(lambda: not self.screen.viewable(dialog), 5), "the bid dialog closes",
                   "still shown after the bid")

    def choose_trump(self):
        t = self.design.trump
        dialog = self.find_dialog(self.design.trump_size(), 15)
        self.require(dialog is not None, "the trump dialog shows",
                     f"no client window of {self.design.trump_size()}")
        self.shot("trump-dialog")
        left, top, _, _ = self.screen.frame(dialog)
        hearts = 1
        self.screen.click(left + t["kMargin"] + hearts * (t["kButtonWidth"] + t["kMargin"]) +
                          t["kButtonWidth"] // 2, top + t["kMargin"] + t["kButtonHeight"] // 2)
        self.check(poll(lambda: not self.screen.viewable(dialog), 5),
                   "a suit closes the trump dialog",
                   "still shown after clicking hearts")

    def bury(self):
        left, count = poll(lambda: (lambda r: r if r[1] == 18 else None)(self.hand_row()), 10) \
            or self.hand_row()
        self.check(count == 18, "the banker holds 18 cards", f"hand line shows {count}")
        for index in range(6):
            self.click_card(left, count, index)
        self.shot("bury-six-raised")
        x, y = self.design.bury
        # Well inside the button, whatever the size of its picture.
        self.click_table(x + 12, y + 10)
        buried = poll(lambda: self.hand_row()[1] == 12, 5)
        self.check(buried, "扣底 buries the six raised cards",
                   f"hand line shows {self.hand_row()} after clicking 扣底")
        if not buried:
            # The client buries by itself when its clock runs out; the walk goes on from there.
            poll(lambda: self.hand_row()[1] == 12, 40, 0.5)
        self.shot("buried")

    def play_hand(self):
        since = len(self.log())

        def turn_or_end():
            self.keep_restored("waiting for a turn")
            return self.play_button_shown() or re.search(r"hand over", self.log()[since:])

        while True:
            turn = poll(turn_or_end, 60, 0.15)
            self.require(turn, "a turn or the end of the hand comes", "neither within 60 s",
                         quiet=True)
            if turn is not True:
                return
            self.own_turns += 1
            if self.own_turns == 1:
                self.two_cards_are_illegal()
            if self.own_turns == 2:
                self.minimise_and_restore()
                continue
            self.play_one_card()

    def two_cards_are_illegal(self):
        left, count = self.hand_row()
        self.click_card(left, count, 0)
        self.click_card(left, count, 1)
        self.click_play_button()
        notice = poll(self.notice, 3)
        self.shot("two-cards-illegal")
        self.check_notice(notice, "two raised cards")
        still = self.play_button_shown()
        if self.check(still, "two raised cards are not played", "the play button went away"):
            self.refused += 1
        left, count = self.hand_row()
        self.click_card(left, count, 0)
        self.click_card(left, count, 1)

    def check_notice(self, notice, what):
        if not self.check(notice is not None, f"illegal play notice shows ({what})",
                          f"no mapped window titled {NOTICE_TITLE}"):
            return
        self.illegal_seen += 1
        x, y, width, height = self.screen.frame(notice)
        if not self.check(width >= 40 and height >= 16, f"illegal play notice has a size ({what})",
                          f"{width}x{height}"):
            return
        share = self.screen.grab(x, y, width, height).colours()
        self.check(share > 0.01, f"illegal play notice paints ({what})",
                   f"{share:.3%} of its pixels differ from its main colour")

    def play_one_card(self, watch=None):
        """Offers the leftmost card; when it may not be played, lowers it again and takes the
        card 提示 raises. Returns once a card is played."""
        # The notice about a card before goes away by itself; only a new one counts.
        poll(lambda: self.notice() is None, 5)
        left, count = self.hand_row()
        self.require(count > 0, "the hand shows cards", "no cards on the hand line", quiet=True)
        self.click_card(left, count, 0)
        self.click_play_button()
        result = poll(lambda: "played" if not self.play_button_shown()
                      else ("notice" if self.notice() else None), 3, 0.05)
        if watch:
            watch()
        if result == "played":
            return
        self.refused += 1
        if self.illegal_seen < 2:
            self.shot("illegal-card")
            self.check_notice(self.notice(), "a card that does not follow")
        left, count = self.hand_row()
        self.click_card(left, count, 0)
        x, y, width, height = self.design.hint
        self.click_table(x + width // 2, y + height // 2)
        self.click_play_button()
        played = poll(lambda: not self.play_button_shown(), 3, 0.05)
        if watch:
            watch()
        self.require(played, "the card 提示 raises is played", "the play button stays",
                     quiet=True)

    def minimise_and_restore(self):
        # The boss key goes to the table window: a click on the bare felt gives it the focus.
        self.click_table(300, 450)
        self.screen.key("F1")
        iconic = poll(lambda: self.screen.wm_state(self.main) == WM_ICONIC, 5)
        self.shot("after-F1")
        self.check(iconic, "F1 minimises the table window",
                   f"WM_STATE {self.screen.wm_state(self.main)}")
        self.check(not self.screen.viewable(self.main), "the minimised window is not shown",
                   "still viewable")
        self.screen.activate(self.main)
        restored = poll(lambda: self.screen.wm_state(self.main) == WM_NORMAL and
                        self.screen.viewable(self.main), 5)
        time.sleep(0.5)
        self.shot("restored")
        self.require(restored, "the window manager restores the table window",
                     f"WM_STATE {self.screen.wm_state(self.main)}")
        states = []

        def watch():
            states.append(self.screen.wm_state(self.main))

        turn_open = poll(self.play_button_shown, 3)
        self.check(turn_open, "the turn is still open after the restore",
                   "no 出牌 button after the restore")
        if not turn_open:
            self.keep_restored("the restore")
            return
        self.play_one_card(watch)
        # Through the card just played and the ones the bots play after it.
        deadline = time.time() + 3
        while time.time() < deadline:
            watch()
            time.sleep(0.05)
        self.shot("played-after-restore")
        self.check(all(state == WM_NORMAL for state in states),
                   "the restored window stays restored through the next card",
                   f"WM_STATE seen: {sorted(set(states))}")
        self.keep_restored("after the card played")

    def score_panel(self):
        self.keep_restored("the end of the hand")
        panel = poll(lambda: x11_window.find(self.screen.dpy, SCORE_TITLE), 10, 0.2)
        time.sleep(0.3)  # its lists fill
        self.shot("score-panel")
        if not self.check(panel is not None, "the score panel shows after the hand",
                          f"no mapped window titled {SCORE_TITLE}"):
            return
        x, y, width, height = self.screen.frame(panel)
        if not self.check(width >= 200 and height >= 100, "the score panel has a size",
                          f"{width}x{height}"):
            return
        share = self.screen.grab(x, y, width, height).colours()
        self.check(share > 0.02, "the score panel paints",
                   f"{share:.3%} of its pixels differ from its main colour")
        # Moved aside by its top margin, over the avatars, then put away by its close picture in
        # the top right corner.
        self.screen.drag(x + width // 2, y + self.design.score_top // 2, 120, -60)
        moved = self.screen.frame(panel)
        self.shot("score-panel-dragged")
        shift = (moved[0] - x, moved[1] - y)
        self.check(abs(shift[0] - 120) <= 4 and abs(shift[1] + 60) <= 4,
                   "the score panel follows a drag", f"moved by {shift}")
        x, y = moved[0], moved[1]
        margin, size, top = self.design.score_close
        self.screen.click(x + width - margin - size // 2, y + top + size // 2)
        self.check(poll(lambda: not self.screen.viewable(panel), 5),
                   "the score panel's close picture closes it", "still shown")

    def leave(self):
        self.keep_restored("leaving")
        self.click_table(300, 450)
        self.screen.key("Escape")
        dialog = poll(lambda: x11_window.find(self.screen.dpy, EXIT_TITLE), 5)
        self.shot("exit-dialog")
        self.require(dialog is not None, "Esc opens the exit dialog", "no window titled 退出")
        at = self.screen.frame(dialog)
        confirm = self.design.exit_confirm
        self.screen.click(at[0] + confirm[0] + confirm[2] // 2,
                          at[1] + confirm[1] + confirm[3] // 2)
        left = self.wait_log(ACCOUNT + r" left seat", 10)
        lobby = poll(lambda: x11_window.find(self.screen.dpy, LOBBY_TITLE), 10, 0.2)
        self.shot("back-in-lobby")
        self.check(left, "确定 leaves the table", "the server saw nobody leave")
        self.check(lobby is not None and not self.screen.viewable(self.main),
                   "the lobby shows instead of the table",
                   f"lobby {'shown' if lobby else 'hidden'}, table "
                   f"{'shown' if self.screen.viewable(self.main) else 'hidden'}")
        if lobby is None:
            return
        # Closing the lobby, as its title bar's close button does, ends the client with it.
        x11_window.close(self.screen.dpy, lobby)
        ended = poll(lambda: self.lobby.poll() is not None and not self.screen.client_windows(),
                     20, 0.2)
        self.check(ended, "closing the lobby ends the lobby and the client",
                   f"lobby {'running' if self.lobby.poll() is None else 'ended'}, "
                   f"{len(self.screen.client_windows())} client windows left")

    def run(self):
        os.makedirs(self.shots, exist_ok=True)
        for old in os.listdir(self.shots):
            if old.endswith(".png"):
                os.remove(os.path.join(self.shots, old))
        try:
            self.start_programs()
            self.table_up()
            self.press_start()
            self.bid()
            self.choose_trump()
            self.bury()
            self.play_hand()
            print(f"{self.elapsed()} the account had {self.own_turns} turns, "
                  f"{self.refused} plays refused")
            self.check(self.own_turns >= 10, "the account plays its hand",
                       f"{self.own_turns} turns")
            self.check(self.refused >= 1, "an illegal play was tried and refused",
                       "every card clicked was taken")
            self.check(self.illegal_seen >= 1, "refused plays show the notice",
                       f"{self.refused} refused, {self.illegal_seen} notices seen")
            self.score_panel()
            self.leave()
        except Failed as failure:
            print(f"stopped at: {failure}")
        finally:
            self.stop_programs()
        print("--- server log ---")
        print(self.log())
        print(f"screenshots in {self.shots}")
        if self.failures:
            print(f"{len(self.passed)} passed, {len(self.failures)} failed:")
            for failure in self.failures:
                print("  " + failure)
            return 1
        print(f"{len(self.passed)} passed, 0 failed")
        return 0


if __name__ == "__main__":
    sys.exit(Walk(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])).run())
