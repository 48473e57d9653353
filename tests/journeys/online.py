"""Games that play online: a practice server of their own, and game processes that each log in as one player
and are driven by what their screens show. BIN names the folder of the programs.

The server's clock runs PACE times as fast as real time, and each game's clock is kept at the same pace by a
thread of its own, whatever the test is doing meanwhile; so boards take seconds, and the two sides agree on
how long a turn, a pause or the silence of a link lasts."""
import json
import os
import re
import select
import socket
import stat
import subprocess
import tempfile
import threading
import time
import unittest
from pathlib import Path

BIN = Path(os.environ["BIN"])
PACE = 8
# Real seconds between two glances at a screen.
GLANCE = 0.05
# How a contest table's line of the board just ended begins.
CONTEST_RESULTS = ("恭喜你!", "很遗憾!")

# A stand-in for the driver, for the tests of the programs that run it: it answers like the driver until its
# fault, "crash" or "hang", strikes at the given command; a back key flips the scene to the lobby and back
# where the scene is to be left that way, unless the fault is a "trap".
STAND_IN = r'''#!/usr/bin/env python3
import json, os, signal, sys, time
fault, strike, scene, leaves, button = {fault!r}, {strike!r}, {scene!r}, {leaves!r}, {button!r}
count = 0
for line in sys.stdin:
    count += 1
    if count == strike and fault == "crash":
        os.kill(os.getpid(), signal.SIGSEGV)
    if count == strike and fault == "hang":
        time.sleep(600)
    if line.startswith("back") and leaves and fault != "trap":
        scene = "StartScene" if scene != "StartScene" else leaves
    nodes = [{{"name": "", "box": [0, 0, 1136, 640], "touchable": False}}, button]
    answer = {{"scene": scene, "missing": [], "nodes": nodes}} if line.startswith("tree") else {{}}
    print(json.dumps(answer), flush=True)
'''


def write_stand_in(folder, fault, strike, scene, button, box):
    """Writes the stand-in driver as `drive` into the folder: it shows the scene with one button."""
    drive = Path(folder) / "drive"
    leaves = scene if scene != "StartScene" else None
    drive.write_text(STAND_IN.format(fault=fault, strike=strike, scene=scene, leaves=leaves,
                                     button={"name": button, "box": box, "touchable": True}))
    drive.chmod(drive.stat().st_mode | stat.S_IXUSR)


class Server:
    """A practice server on free ports, with a data folder of its own."""

    def __init__(self, folder, *options):
        self.folder = Path(folder)
        self.process = subprocess.Popen(
            [BIN / "practice-server", "--port", "0", "--http-port", "0", "--data", self.folder / "server",
             "--pace", str(PACE), *options],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        first = self.process.stdout.readline()
        found = re.search(r"game 127\.0\.0\.1:(\d+), http 127\.0\.0\.1:(\d+)", first)
        if not found:
            self.stop()
            raise RuntimeError(f"the practice server did not start: {first!r}")
        self.port, self.http_port = map(int, found.groups())

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=30)
        self.process.stdout.close()


class Relay:
    """A TCP relay between games and the server, whose links can be cut at a chosen moment: both sockets of
    each are closed, as when a network goes away. The game's next connection goes through it again."""

    def __init__(self, port):
        self.target = port
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.port = self.listener.getsockname()[1]
        self.links = []
        self.lock = threading.Lock()
        self.closed = False
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                near, _ = self.listener.accept()
            except OSError:
                return
            try:
                far = socket.create_connection(("127.0.0.1", self.target))
            except OSError:
                near.close()
                continue
            with self.lock:
                self.links.append((near, far))
            threading.Thread(target=self._carry, args=(near, far), daemon=True).start()

    def _carry(self, near, far):
        sockets = [near, far]
        try:
            while True:
                ready, _, _ = select.select(sockets, [], [], 1)
                for side in ready:
                    data = side.recv(65536)
                    if not data:
                        raise OSError("closed")
                    (far if side is near else near).sendall(data)
        except (OSError, ValueError):
            pass
        finally:
            self._close(near, far)

    def _close(self, near, far):
        for side in (near, far):
            try:
                side.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            side.close()
        with self.lock:
            if (near, far) in self.links:
                self.links.remove((near, far))

    def cut(self):
        """Closes every link that goes through it now; returns how many there were."""
        with self.lock:
            links = list(self.links)
        for near, far in links:
            self._close(near, far)
        return len(links)

    def stop(self):
        self.listener.close()
        self.cut()


class ServerCase(unittest.TestCase):
    """A test with a practice server of its own, whose games are killed when it ends."""

    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())
        self.server = Server(self.folder)
        self.addCleanup(self.server.stop)

    def game(self, player, options=(), **where):
        game = Game(self.server, player, None, *options, **where)
        self.addCleanup(game.kill)
        return game


class Game:
    """One game process under the driver, as one player on the server (or on a relay to it)."""

    def __init__(self, server, player, folder=None, *options, port=None):
        self.server = server
        self.player = player
        self.port = port or server.port
        self.folder = Path(folder or tempfile.mkdtemp(dir=server.folder, prefix=f"player-{player}-"))
        self.options = options
        self.process = None
        self.lock = threading.Lock()
        self.start()

    def start(self):
        self.process = subprocess.Popen(
            [BIN / "drive", "--server", f"127.0.0.1:{self.port}", "--player", str(self.player),
             "--data", self.folder, *self.options],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, encoding="utf-8")
        self.synced = time.monotonic()
        threading.Thread(target=self._keep_time, args=(self.process,), daemon=True).start()

    def _keep_time(self, process):
        while process.poll() is None:
            time.sleep(GLANCE)
            with self.lock:
                if process is not self.process or process.poll() is not None:
                    return
                try:
                    self._catch_up()
                except (OSError, ValueError, AssertionError):
                    return

    def _catch_up(self):
        now = time.monotonic()
        seconds = (now - self.synced) * PACE
        self.synced = now
        self._send(f"wait {seconds:.3f}")

    def kill(self):
        """A real SIGKILL, as when the system ends the game."""
        with self.lock:
            self.process.kill()
            self.process.wait()
            for stream in (self.process.stdin, self.process.stdout):
                stream.close()

    def close(self):
        with self.lock:
            if self.process.poll() is None:
                self.process.stdin.close()
                self.process.wait(timeout=60)
                self.process.stdout.close()

    def _send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise AssertionError(f"player {self.player}: the game ended at {command}")
        answer = json.loads(line)
        if "error" in answer:
            raise AssertionError(f"player {self.player}: {command}: {answer['error']}")
        return answer

    def do(self, command):
        """Brings the game's clock up to now, then does the command."""
        with self.lock:
            self._catch_up()
            return self._send(command)

    def tree(self):
        return Screen(self.do("tree"))

    def tap(self, what):
        return self.do(f"tap {what}")

    def shot(self, path):
        return self.do(f"shot {path}")

    def until(self, happened, seconds=60, doing=None):
        """The screen on which `happened` holds, or an AssertionError after that many real seconds. `doing`,
        if given, is called with each screen in between, to play on."""
        deadline = time.monotonic() + seconds
        while True:
            screen = self.tree()
            if happened(screen):
                return screen
            if time.monotonic() > deadline:
                raise AssertionError(f"player {self.player} waited in vain on {screen.scene}: "
                                     f"{[node.get('text') or node['name'] for node in screen.nodes][-60:]}")
            if doing:
                doing(screen)
            time.sleep(GLANCE)

    def to_lobby(self):
        screen = self.until(lambda s: s.has("login_pim") or s.scene == "StartScene")
        if screen.scene == "LoginScene":
            self.tap("login_pim")
        return self.greeted()

    def greeted(self):
        """The lobby once it has slid in and its greetings, if any, have been put away."""
        self.until(lambda s: s.scene == "StartScene" and s.has("Button_begin"))
        try:
            lobby = self.until(lambda s: s.has("tipBtn2") or s.has("Button_1598"), seconds=2 / PACE + 1)
        except AssertionError:
            return self.tree()
        for later in ("tipBtn2", "Button_1598"):
            if lobby.has(later):
                self.tap(later)
        return self.tree()


def together(*steps):
    """Runs each step on a thread of its own and waits for all, raising the first failure."""
    failures = []

    def run(step):
        try:
            step()
        except BaseException as failure:  # noqa: B902 - handed to the caller's thread
            failures.append(failure)

    threads = [threading.Thread(target=run, args=(step,)) for step in steps]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if failures:
        raise failures[0]


def until_all(condition, seconds=60):
    """Waits in real time for a condition that spans several games."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("waited in vain")
        time.sleep(GLANCE)


class Screen:
    """What the driver's `tree` says is on screen."""

    def __init__(self, answer):
        self.scene = answer["scene"]
        self.nodes = answer["nodes"]
        self.missing = answer["missing"]
        self.width = self.nodes[0]["box"][2] if self.nodes else 0
        self.height = self.nodes[0]["box"][3] if self.nodes else 0

    def node(self, name):
        return next((node for node in reversed(self.nodes) if node["name"] == name), None)

    def has(self, name):
        return self.node(name) is not None

    def top_at(self, node):
        """The top-most node that takes touches at the middle of that one: the one that a tap there reaches."""
        x, y, width, height = node["box"]
        middle_x, middle_y = x + width / 2, y + height / 2
        return next((later for later in reversed(self.nodes) if later.get("touchable") and
                     later["box"][0] <= middle_x <= later["box"][0] + later["box"][2] and
                     later["box"][1] <= middle_y <= later["box"][1] + later["box"][3]), None)

    def text(self, name):
        node = self.node(name)
        return node.get("text", "") if node else ""

    def texts(self):
        return [node["text"] for node in self.nodes if node.get("text")]

    def shows_text(self, text):
        return any(text in found for found in self.texts())

    # The table.
    def at_table(self):
        return self.scene == "SingleGameScene" and not self.shows_text("正在进桌")

    def is_to_call(self):
        return self.has("Button_Pass") and self.has("num_1") and not self.has("Panel")

    def is_to_play(self):
        return self.has("Button_out") or self.has("Button_out2")

    def plays_from_top(self):
        return self.has("Button_out2")

    def cards(self, greyed=False, top=None):
        """The face-up cards of the bottom hand, or of the top one, from the left."""
        top = self.plays_from_top() if top is None else top
        found = [node for node in self.nodes if node.get("card") and bool(node.get("greyed")) == greyed and
                 ((node["box"][1] + node["box"][3] / 2) / self.height < 0.25 if top else
                  (node["box"][1] + node["box"][3] / 2) / self.height > 0.75)]
        return sorted(found, key=lambda node: node["box"][0])

    def faces(self):
        """Every face-up card on screen, in drawing order."""
        return [node["card"] for node in self.nodes if "card" in node]

    def trick(self):
        """The face-up cards in the middle of the table: the trick being played. The middle third across, since
        the long row of a dummy at the side reaches a quarter of the way in."""
        def middle(node):
            x, y, width, height = node["box"]
            return 1 / 3 < (x + width / 2) / self.width < 2 / 3 and 0.25 < (y + height / 2) / self.height < 0.75
        return sorted(node["card"] for node in self.nodes if node.get("card") and middle(node))

    def tricks(self):
        return self.text("Label_Dunshu_NS"), self.text("Label_Dunshu_EW")

    def shows_result(self):
        return self.has("Button_close") and self.has("Label_impNum")

    def shows_contest_line(self):
        """Whether a contest table shows its line of the board just ended."""
        return self.text("Label_1") in CONTEST_RESULTS


def strip_of(card):
    """The part of a card in a fan that its neighbour does not cover."""
    x, y, width, height = card["box"]
    return f"{x + width * 0.2:.0f} {y + height / 2:.0f}"


class Bridge:
    """Plays a game's seat by its screen: one bid, if any, at the first turn and passes after; the first card
    that may be played."""

    def __init__(self, game, bid=()):
        self.game = game
        self.bid = list(bid)
        self.calls = 0
        self.cards = 0

    def act(self, screen):
        if screen.is_to_call():
            for key in self.bid or ["Button_Pass"]:
                self.game.tap(key)
            self.bid = []
            self.calls += 1
        elif screen.is_to_play():
            cards = screen.cards()
            if cards:
                self.game.tap(strip_of(cards[0]))
                self.game.tap(strip_of(cards[0]))
                self.cards += 1
