"""The monkey: a short run over the real game, and its verdicts on games that crash, hang or hold the player.
BIN names the folder of the programs."""
import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from online import write_stand_in

BIN = Path(os.environ["BIN"])
MONKEY = Path(__file__).resolve().parents[2] / "scripts" / "monkey"


def monkey(*options, binaries=BIN):
    run = subprocess.run([sys.executable, "-B", MONKEY, *options, "--bin", binaries], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, encoding="utf-8", timeout=120)
    return run.returncode, run.stdout


class Monkey(unittest.TestCase):
    def test_a_short_run_wanders_over_the_game_without_a_fault(self):
        code, report = monkey("--seed", "11", "--events", "400")
        self.assertEqual(code, 0, report)
        scenes = dict(re.findall(r"(\w+) (\d+)", re.search(r"scenes: (.*)", report).group(1)))
        self.assertIn("StartScene", scenes)
        self.assertGreaterEqual(len(scenes.keys() - {"LogoScene", "LoginScene", "StartScene"}), 1, report)

    def test_each_fault_is_reported_with_the_seed_the_event_and_the_last_events(self):
        for fault, verdict in [("crash", "crash: the game ended at .* with exit status -11"),
                               ("hang", "hang: no answer to .* within 2.0 real seconds"),
                               ("trap", "trap: 8 rounds of back keys and close buttons did not leave "
                                        "SingleGameScene")]:
            with self.subTest(fault), tempfile.TemporaryDirectory() as folder:
                # A table whose back key leaves it for the lobby, until the fault strikes at the 60th command.
                write_stand_in(folder, fault, 60, "SingleGameScene", "Button_close", [1000, 20, 60, 60])
                runs = [monkey("--seed", "5", "--events", "1000", "--timeout", "2", "--patience", "20",
                               binaries=folder) for _ in range(2)]
                code, report = runs[0]
                self.assertEqual(code, 1, report)
                self.assertRegex(report, verdict)
                self.assertRegex(report, r"seed 5, event \d+, start 1")
                self.assertIn("last events:\n  ", report)
                # The same seed, the same run: the report differs only in what the game logged.
                self.assertEqual(runs[1][1].split("end of the game")[0], report.split("end of the game")[0])


if __name__ == "__main__":
    unittest.main()
