"""The built programs, used from outside as a player or a script would. BIN names their folder."""
import itertools
import json
import os
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BIN = Path(os.environ["BIN"])
# From the login screen to the table against the computer, and back to the lobby.
TO_THE_TABLE = ["tap login_pim", "wait 3", "tap tipBtn2", "tap Button_danjichang", "wait 1"]
BACK_TO_THE_LOBBY = ["tap Button_menu", "tap Btn_Back", "wait 3", "tap Button_1598"]


def drive(commands, *options):
    run = subprocess.run([BIN / "drive", *options], input="\n".join(commands) + "\n", stdout=subprocess.PIPE,
                         encoding="utf-8", check=True)
    return [json.loads(line) for line in run.stdout.splitlines()]


def node_named(tree, name):
    return next((node for node in tree["nodes"] if node["name"] == name), None)


class Drive(unittest.TestCase):
    def test_the_splash_takes_the_touches_until_it_gives_way_to_the_login(self):
        _, covered, _, shown, *_, dealt = drive(
            ["tap login_pim", "tree", "wait 3.5", "tree", *TO_THE_TABLE, "tap Button_begin", "wait 4", "tree"],
            "--seed", "1")
        self.assertEqual(covered["nodes"][-1]["name"], "splash.png")
        self.assertIsNone(node_named(shown, "splash.png"))
        self.assertEqual((shown["scene"], dealt["scene"], dealt["missing"]), ("LoginScene", "SingleGameScene", []))
        self.assertEqual(node_named(shown, "login_pim")["touchable"], True)
        cards = [node["card"] for node in dealt["nodes"] if "card" in node]
        self.assertEqual((len(cards), cards.count(0)), (52, 39))

    def test_the_way_out_ends_the_game(self):
        answers = drive(["wait 4", *TO_THE_TABLE, "tree", *BACK_TO_THE_LOBBY, "tree", "back", "tap comm_btn2", "tree"])
        table, lobby, ended = (answer for answer in answers if "scene" in answer)
        self.assertEqual((table["scene"], lobby["scene"], ended["scene"]), ("SingleGameScene", "StartScene", ""))

    def test_a_second_start_logs_in_by_itself(self):
        with tempfile.TemporaryDirectory() as folder:
            first = drive(["wait 4", "tap login_pim", "wait 3", "tree"], "--data", folder)[-1]
            second = drive(["wait 2", "tree", "wait 2", "tree"], "--data", folder)
            self.assertEqual(first["scene"], "StartScene")
            self.assertEqual([answer["scene"] for answer in second if "scene" in answer], ["LogoScene", "StartScene"])

    def test_each_line_gets_one_answer_and_a_bad_one_does_no_harm(self):
        bad = ["", "dance", "wait", "wait -1", "wait nan", "tap Nobody", "drag 1 2 3", "type 你好", "shot /no/such/a.png"]
        with tempfile.TemporaryDirectory() as folder:
            good = ["tap 5 5", "drag 1 2 300 400", "background", "network -1", "foreground", f"shot {folder}/a b.png"]
            answers = drive(bad + good, "--size", "1024x768", "--data", folder)
            self.assertEqual([list(answer) for answer in answers], [["error"]] * len(bad) + [[]] * len(good))
            self.assertEqual(struct.unpack(">II", Path(folder, "a b.png").read_bytes()[16:24]), (1024, 768))


class Window(unittest.TestCase):
    def setUp(self):
        self.data = self.enterContext(tempfile.TemporaryDirectory())
        self.env = {name: value for name, value in os.environ.items()
                    if name not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")}
        # SDL does not free all that it takes from the window system and the graphics driver.
        self.env.update(XDG_DATA_HOME=self.data, ASAN_OPTIONS="detect_leaks=0")

    def start(self, *command, **streams):
        process = self.enterContext(subprocess.Popen(command, env=self.env, text=True, **streams))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.env, stdout=subprocess.PIPE, text=True).stdout.strip()

    def test_with_no_display_the_game_says_so(self):
        game = self.start(BIN / "duoduo-bridge", stderr=subprocess.PIPE)
        self.assertIn("no display", game.communicate(timeout=60)[1])
        self.assertEqual(game.returncode, 1)

    def test_a_click_in_a_resized_window_reaches_the_button_under_it(self):
        # The back key asks whether to quit, and a click on the answer ends the game.
        question = drive(["wait 4", "back", "tree"])[-1]
        x, y, width, height = node_named(question, "comm_btn2")["box"]
        xvfb = self.start("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x800x24", stdout=subprocess.PIPE)
        self.env["DISPLAY"] = ":" + xvfb.stdout.readline().strip()
        game = self.start(BIN / "duoduo-bridge", "--player", "2")

        deadline = time.monotonic() + 120
        for step in itertools.cycle(("key", "click")):
            if game.poll() is not None or time.monotonic() > deadline:
                break
            # At half the width the game is half as large, between two bars of 140.
            if window := self.xdotool("search", "--onlyvisible", "--pid", game.pid):
                self.xdotool("windowsize", window, 568, 600)
                if step == "key":
                    self.xdotool("windowfocus", "--sync", window, "key", "Escape")
                else:
                    self.xdotool("mousemove", "--window", window, (x + width // 2) // 2,
                                 140 + (y + height // 2) // 2, "click", 1)
            time.sleep(0.2)
        self.assertEqual(game.poll(), 0)
        self.assertTrue(Path(self.data, "duoduo-bridge/player-2").is_dir())


if __name__ == "__main__":
    unittest.main()
