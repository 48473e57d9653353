"""Kills: a short run that kills the real game while it saves and on a folder that cannot be written, and the
verdicts that the run gives on what a start after a kill finds. BIN names the folder of the programs."""
import importlib.machinery
import importlib.util
import os
import subprocess
import sys
import unittest
from pathlib import Path

BIN = Path(os.environ["BIN"])
KILLS = Path(__file__).resolve().parents[2] / "scripts" / "kills"


def load_kills():
    loader = importlib.machinery.SourceFileLoader("kills", str(KILLS))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("kills", loader))
    loader.exec_module(module)
    return module


kills = load_kills()


def record(calls=2, tricks=1):
    """A record file's text with every number that its counts call for."""
    numbers = [1, 0, 2, 0, calls, tricks, 0] + [38] * calls + [0] * (13 + 52 + 11 + 32 + 4 + 6 * tricks + 1)
    return "".join(f"{number} " for number in numbers)


def state(deals=(), settings=None, login=None):
    """What the data folder holds: deals as (kind, name, content), the entry made from the name."""
    found = kills.State.__new__(kills.State)
    found.deals = {(kind, name): ({"TIME": name, "NSWIN": "7", "EWWIN": "6", "BANKEREUMSEAT": "2"}, content)
                   for kind, name, content in deals}
    found.settings = dict(settings or {"bgSound": True, "points": "0"})
    found.login = login
    found.problems = []
    return found


AUTO = [("auto", f"{number:02}", record(calls=number + 4)) for number in range(21)]
LOGIN = {"platform": "2", "player": "1"}


class Verdicts(unittest.TestCase):
    def test_only_what_the_cut_step_changes_may_differ_and_then_all_or_nothing(self):
        fresh = ("auto", "new", record(calls=40))
        cases = [
            ("a kill at rest", "settings", state(AUTO[:3]), state(AUTO[:3]), []),
            ("a deal lost", "settings", state(AUTO[:3]), state(AUTO[1:3]), ["auto deal 00 was lost"]),
            ("a deal changed", "board", state(AUTO[:2]), state([AUTO[0], ("auto", "01", record(3))]),
             ["auto deal 01 changed"]),
            ("a board saved", "board", state(AUTO[:3]), state(AUTO[:3] + [fresh]), []),
            ("the oldest makes room", "board", state(AUTO), state(AUTO[1:] + [fresh]), []),
            ("the oldest goes with room left", "board", state(AUTO[:20]), state(AUTO[1:20] + [fresh]),
             ["auto deal 00 was lost"]),
            ("the oldest goes with no new deal", "board", state(AUTO), state(AUTO[1:]), ["auto deal 00 was lost"]),
            ("a deal moved to the kept ones", "keep", state(AUTO[:2]),
             state([AUTO[0], ("kept", "k", AUTO[1][2])]), []),
            ("a kept copy that is not the deal", "keep", state(AUTO[:2]),
             state([AUTO[0], ("kept", "k", record(9))]), ["auto deal 01 was lost"]),
            ("a kept deal deleted", "delete", state([("kept", "k", record())]), state(), []),
            ("a deal from nowhere", "settings", state(), state([fresh]),
             ["deals appeared that the step did not save: [('auto', 'new')]"]),
            ("a switch flipped", "settings", state(), state(settings={"bgSound": False, "points": "0"}), []),
            ("a switch flipped by a board", "board", state(), state(settings={"bgSound": False, "points": "0"}),
             ["setting bgSound was True and is False"]),
            ("the profile refreshed at the start", "keep", state(), state(settings={"bgSound": True, "points": "9"}),
             []),
            ("the login lost", "board", state(login=LOGIN), state(), [f"the kept login was {LOGIN} and is None"]),
            ("the login lost by logging in again", "login", state(login=LOGIN), state(), []),
        ]
        for what, step, before, after, expected in cases:
            with self.subTest(what):
                self.assertEqual(kills.differences(before, after, step), expected)

    def test_a_record_cut_short_is_not_whole(self):
        whole = record(calls=5, tricks=13)
        self.assertTrue(kills.record_is_whole(whole))
        for cut in (whole[:-2], whole[:len(whole) // 2], "", whole.replace("38", "3x", 1)):
            self.assertFalse(kills.record_is_whole(cut), cut[-20:])


class ShortRun(unittest.TestCase):
    def test_kills_and_read_only_folders_lose_nothing(self):
        run = subprocess.run([sys.executable, "-B", KILLS, "--seed", "7", "--kills", "8", "--bin", BIN],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, encoding="utf-8", timeout=110)
        self.assertEqual(run.returncode, 0, run.stdout)
        figures = {kind: int(count) for kind, count in
                   (figure.rsplit(" ", 1) for figure in run.stdout.strip().splitlines()[-1].split(", "))}
        self.assertEqual(figures.get("read-only runs"), 2, run.stdout)
        self.assertGreaterEqual(figures.get("boards not saved", 0), 2, run.stdout)
        self.assertGreaterEqual(sum(count for kind, count in figures.items() if kind.startswith("kills in ")), 8,
                                run.stdout)


if __name__ == "__main__":
    unittest.main()
