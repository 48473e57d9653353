"""Games that play online: a practice server of their own, and game processes that each log in as one player
and are driven by what their screens show. BIN names the folder of the programs."""
import json
import os
import re
import subprocess
import tempfile
import time
from pathlib import Path

BIN = Path(os.environ["BIN"])
# Real seconds that a game lets pass in each glance; its clock runs at about the server's pace.
GLANCE = 0.2


class Server:
    """A practice server on free ports, with a data folder of its own."""

    def __init__(self, folder, *options):
        self.folder = Path(folder)
        self.process = subprocess.Popen(
            [BIN / "practice-server", "--port", "0", "--http-port", "0", "--data", self.folder / "server", *options],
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


class Game:
    """One game process under the driver, as one player on the server."""

    def __init__(self, server, player, folder=None, *options):
        self.server = server
        self.player = player
        self.folder = Path(folder or tempfile.mkdtemp(dir=server.folder, prefix=f"player-{player}-"))
        self.options = options
        self.process = None
        self.start()

    def start(self):
        self.process = subprocess.Popen(
            [BIN / "drive", "--server", f"127.0.0.1:{self.server.port}", "--player", str(self.player),
             "--data", self.folder, *self.options],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, encoding="utf-8")

    def kill(self):
        self.process.kill()
        self.process.wait()

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait(timeout=60)

    def do(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if "error" in answer:
            raise AssertionError(f"player {self.player}: {command}: {answer['error']}")
        return answer

    def tree(self):
        return Screen(self.do("tree"))

    def tap(self, what):
        return self.do(f"tap {what}")

    def glance(self):
        """Lets a little time pass, in the game and for the server."""
        self.do(f"wait {GLANCE}")
        time.sleep(GLANCE)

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
                                     f"{[node['name'] for node in screen.nodes][-40:]}")
            if doing:
                doing(screen)
            self.glance()

    def to_lobby(self):
        screen = self.until(lambda s: s.has("login_pim") or s.scene == "StartScene")
        if screen.scene == "LoginScene":
            self.tap("login_pim")
        self.until(lambda s: s.scene == "StartScene" and s.has("Button_begin"))
        for _ in range(10):
            self.glance()
        screen = self.tree()
        for later in ("tipBtn2", "Button_1598"):
            if screen.has(later):
                self.tap(later)
        return self.tree()


class Screen:
    """What the driver's `tree` says is on screen."""

    def __init__(self, answer):
        self.scene = answer["scene"]
        self.nodes = answer["nodes"]
        self.missing = answer["missing"]
        self.height = self.nodes[0]["box"][3] if self.nodes else 0

    def node(self, name):
        return next((node for node in reversed(self.nodes) if node["name"] == name), None)

    def has(self, name):
        return self.node(name) is not None

    def text(self, name):
        node = self.node(name)
        return node.get("text", "") if node else ""

    def texts(self):
        return [node["text"] for node in self.nodes if node.get("text")]

    # The table.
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

    def shows_result(self):
        return self.has("Button_close") and self.has("Label_impNum")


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
