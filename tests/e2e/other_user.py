#!/usr/bin/python3
"""Another local user against the client and the lobby.

The player runs as the system user `daemon`, the other user as `nobody` (or root where only
root can reach the player's own folder). Needs root to switch users; skipped otherwise.
  - a runtime folder another user prepared under /tmp, with a lobby socket listening in it and
    a held lock: the client neither talks to that socket nor says it is already running, and
    corvane refuses to start the client at all;
  - a socket in the player's own folder whose listener is someone else: the client drops it;
    a connection to corvane from someone else: corvane drops it;
  - a link in place of the lock: not followed;
  - a lock held by another user at the old shared place: no effect;
  - corvane starting the real client: the password is nowhere in /proc/<pid>/cmdline, and it
    reaches the server in the login.
"""
import fcntl
import os
import pwd
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time

SKIP = 77
BUILD = sys.argv[1]
QUILLON = os.path.join(BUILD, "bin", "quillon")
CORVANE = os.path.join(BUILD, "bin", "corvane")
PLAYER = pwd.getpwnam("daemon")
OTHER = pwd.getpwnam("nobody")
PASSWORD = "pw-3f9a-secret"
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def as_user(user):
    def switch():
        os.setgroups([])
        os.setgid(user.pw_gid)
        os.setuid(user.pw_uid)
    return switch


def player_environment(home, runtime=None):
    env = {"PATH": "/usr/bin:/bin", "HOME": home, "QT_QPA_PLATFORM": "offscreen",
           "QUILLON_DIALOGS_STDERR": "1", "ASAN_OPTIONS": "detect_leaks=0"}
    if runtime:
        env["XDG_RUNTIME_DIR"] = runtime
    return env


def run_player(args, env, timeout=30):
    return subprocess.run(args, env=env, preexec_fn=as_user(PLAYER), capture_output=True,
                          text=True, timeout=timeout)


def listener(path):
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    os.chmod(path, 0o777)
    server.listen(4)
    server.settimeout(0.2)
    return server


def accepted_codes(server):
    """Bytes every connection that reached the listener sent it."""
    received = []
    try:
        while True:
            connection, _ = server.accept()
            connection.settimeout(0.5)
            data = b""
            try:
                while chunk := connection.recv(4096):
                    data += chunk
            except socket.timeout:
                pass
            received.append(data)
    except socket.timeout:
        return received


def line(port):
    return f"player$$127.0.0.1${port}$Room 1$0$$0$$$0$$$1$0$"


def private_folder(parent, owner):
    folder = tempfile.mkdtemp(dir=parent)
    os.chown(folder, owner.pw_uid, owner.pw_gid)
    os.chmod(folder, 0o700)
    return folder


def wait_for(predicate, seconds):
    end = time.time() + seconds
    while time.time() < end:
        if predicate():
            return True
        time.sleep(0.1)
    return predicate()


def children_of(pid):
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    if int(stat.read().rsplit(")", 1)[1].split()[1]) == pid:
                        found.append(int(entry))
            except (OSError, IndexError, ValueError):
                pass
    return found


def squatted_folder(work, home):
    folder = f"/tmp/quillon-{PLAYER.pw_uid}"
    shutil.rmtree(folder, ignore_errors=True)
    os.mkdir(folder)
    os.chmod(folder, 0o777)
    os.chown(folder, OTHER.pw_uid, OTHER.pw_gid)
    server = listener(os.path.join(folder, "lobby-Corvane.sock"))
    lock = open(os.path.join(folder, "quillon.lock"), "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    try:
        result = run_player([QUILLON, line(1)], player_environment(home))
        check("已经运行" not in result.stderr, "a lock in another user's folder is not ours")
        check(accepted_codes(server) == [], "the client never talks to the squatter's socket")

        recorder = os.path.join(work, "recorder.sh")
        marker = os.path.join(work, "recorder-ran")
        with open(recorder, "w") as script:
            script.write(f"#!/bin/sh\ntouch {marker}\n")
        os.chmod(recorder, 0o755)
        env = player_environment(home)
        env["QUILLON_CLIENT"] = recorder
        lobby = subprocess.Popen([CORVANE, "--seat", "--account", "player"], env=env,
                                 preexec_fn=as_user(PLAYER), stderr=subprocess.PIPE, text=True)
        try:
            log = ""
            end = time.time() + 20
            while time.time() < end and "不能启动客户端" not in log:
                log += lobby.stderr.readline()
            check("不能启动客户端" in log, "corvane refuses to start the client: " + log.strip())
            check(not os.path.exists(marker), "no client was started")
        finally:
            lobby.kill()
            lobby.wait()
    finally:
        lock.close()
        server.close()
        shutil.rmtree(folder, ignore_errors=True)


def foreign_listener_in_own_folder(work, home):
    folder = private_folder(work, PLAYER)
    server = listener(os.path.join(folder, "lobby-Corvane.sock"))
    try:
        result = run_player([QUILLON, line(1)], player_environment(home, folder))
        check(result.returncode == 0 and "已经运行" not in result.stderr,
              "the client ends quietly without a lobby of its own user")
        codes = accepted_codes(server)
        check(all(data == b"" for data in codes),
              f"no code reaches a listener of another user ({len(codes)} connections)")
    finally:
        server.close()


def foreign_client_of_corvane(work, home):
    folder = private_folder(work, PLAYER)
    lobby = subprocess.Popen([CORVANE], env=player_environment(home, folder),
                             preexec_fn=as_user(PLAYER), stderr=subprocess.PIPE, text=True)
    try:
        path = os.path.join(folder, "lobby-Corvane.sock")
        check(wait_for(lambda: os.path.exists(path), 20), "corvane listens in its own folder")
        mode = os.stat(path).st_mode & 0o777
        check(mode & 0o077 == 0, f"the lobby socket is for its user only ({oct(mode)})")
        intruder = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        intruder.connect(path)
        intruder.sendall(struct.pack("<I", 22) + struct.pack("<I", 61472))
        intruder.settimeout(5)
        try:
            closed = intruder.recv(16) == b""
        except (socket.timeout, ConnectionResetError):
            closed = True
        check(closed, "corvane drops a connection from another user")
        time.sleep(0.5)
    finally:
        lobby.kill()
        _, log = lobby.communicate()
    check("收到" not in log, "no code of another user is taken: " + log.strip())


def linked_lock(work, home):
    folder = private_folder(work, PLAYER)
    followed = os.path.join(folder, "created-through-the-link")
    os.symlink(followed, os.path.join(folder, "quillon.lock"))
    result = run_player([QUILLON, line(1)], player_environment(home, folder))
    check(not os.path.exists(followed), "the lock is not opened through a link")
    check(os.path.islink(os.path.join(folder, "quillon.lock")), "the link is left alone")
    check("已经运行" not in result.stderr, "a link is no running instance")


def old_shared_lock(work, home):
    path = "/tmp/quillon.lock"
    if os.path.lexists(path):
        return
    with open(path, "w") as lock:
        os.chmod(path, 0o666)
        os.chown(path, OTHER.pw_uid, OTHER.pw_gid)
        fcntl.flock(lock, fcntl.LOCK_EX)
        folder = private_folder(work, PLAYER)
        result = run_player([QUILLON, line(1)], player_environment(home, folder))
        check("已经运行" not in result.stderr, "another user's lock in /tmp keeps nobody out")
    os.remove(path)


def password_off_the_command_line(work, home):
    folder = private_folder(work, PLAYER)
    password_file = os.path.join(home, "password")
    with open(password_file, "w") as out:
        out.write(PASSWORD)
    os.chown(password_file, PLAYER.pw_uid, PLAYER.pw_gid)
    os.chmod(password_file, 0o600)
    game = socket.socket()
    game.bind(("127.0.0.1", 0))
    game.listen(1)
    game.settimeout(30)
    port = game.getsockname()[1]
    lobby = subprocess.Popen(
        [CORVANE, "--seat", "--account", "player", "--password-file", password_file,
         "--server", "127.0.0.1", "--port", str(port)],
        env=player_environment(home, folder), preexec_fn=as_user(PLAYER),
        stderr=subprocess.DEVNULL)
    clients = []
    try:
        connection, _ = game.accept()
        login = b""
        connection.settimeout(20)
        while len(login) < 272:
            chunk = connection.recv(272 - len(login))
            if not chunk:
                break
            login += chunk
        check(login[32:32 + len(PASSWORD)] == PASSWORD.encode(),
              "the password reaches the server in the login")
        clients = children_of(lobby.pid)
        check(len(clients) == 1, "corvane started one client")
        for pid in clients:
            with open(f"/proc/{pid}/cmdline", "rb") as arguments:
                text = arguments.read()
            check(PASSWORD.encode() not in text and text.count(b"\0") == 2
                  and b"--launch-fd=" in text,
                  "the client's command line is only the descriptor: " + repr(text))
            with open(f"/proc/{pid}/environ", "rb") as environment:
                check(PASSWORD.encode() not in environment.read(),
                      "nor is the password in its environment")
    finally:
        for pid in clients:
            try:
                os.kill(pid, 9)
            except ProcessLookupError:
                pass
        lobby.kill()
        lobby.wait()
        game.close()


def main():
    if os.geteuid() != 0:
        print("needs root to act as two users")
        return SKIP
    work = tempfile.mkdtemp(prefix="quillon-other-user-")
    os.chmod(work, 0o755)
    home = private_folder(work, PLAYER)
    try:
        for scenario in (squatted_folder, foreign_listener_in_own_folder,
                         foreign_client_of_corvane, linked_lock, old_shared_lock,
                         password_off_the_command_line):
            print(f"-- {scenario.__name__}", flush=True)
            scenario(work, home)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
