"""The monkey: a short run over the real game, and its verdicts on games that crash, hang or hold the player.
BIN names the folder of the programs."""
import os
import re
import stat
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BIN = Path(os.environ["BIN"])
MONKEY = Path(__file__).resolve().parents[2] / "scripts" / "monkey"

# A stand-in for the driver that answers like it, on a scene whose back key leaves it for the lobby, until
# its FAULT strikes at the 60th command.
FAKE = r'''#!/usr/bin/env python3
import json, os, signal, sys, time
scene, count = "SingleGameScene", 0
for line in sys.stdin:
    count += 1
    if count == 60 and FAULT == "crash":
        os.kill(os.getpid(), signal.SIGSEGV)
    if count == 60 and FAULT == "hang":
        time.sleep(600)
    if line.startswith("back") and FAULT != "trap":
        scene = "StartScene" if scene != "StartScene" else "SingleGameScene"
    nodes = [{"name": "", "box": [0, 0, 1136, 640], "touchable": False},
             {"name": "Button_close", "box": [1000, 20, 60, 60], "touchable": True}]
    answer = {"scene": scene, "missing": [], "nodes": nodes} if line.startswith("tree") else {}
    print(json.dumps(answer), flush=True)
'''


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
                drive = Path(folder) / "drive"
                drive.write_text(FAKE.replace("FAULT", repr(fault)))
                drive.chmod(drive.stat().st_mode | stat.S_IXUSR)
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
