"""The hostile server: a short run of the real game against a relay that misbehaves, at every place, and the
verdicts on games that crash or hang under it. BIN names the folder of the programs."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from online import write_stand_in

BIN = Path(os.environ["BIN"])
HOSTILE = Path(__file__).resolve().parents[2] / "scripts" / "hostile"


def hostile(*options, binaries=BIN):
    run = subprocess.run([sys.executable, "-B", HOSTILE, *options, "--bin", binaries], stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, encoding="utf-8", timeout=280)
    return run.returncode, run.stdout


class Hostile(unittest.TestCase):
    def test_a_short_run_at_every_place_leaves_the_game_playable(self):
        code, report = hostile("--seed", "3", "--rounds", "5", "--rage", "3", "--watch-tries", "1")
        self.assertEqual(code, 0, report)
        places = dict(re.findall(r"([\w-]+) (\d+)", re.search(r"places: (.*)", report).group(1)))
        # Whether a friend's board is in play when the list is read is a matter of timing; the run then skips
        # the watching, and says so.
        if "watch-skipped" in places:
            places["watch"] = places.pop("watch-skipped")
        self.assertEqual(places, {place: "1" for place in ("contest", "friend", "lobby", "quick", "watch")})
        figures = dict(re.findall(r"(\w+) (\d+)", re.search(r"relay: (.*)", report).group(1)))
        # The relay sent messages of its own and spoiled some of the server's, whichever way the frames fell.
        self.assertGreater(int(figures.get("forged", 0)), 0, report)
        spoiled = [kind for kind in ("body", "bytes", "command", "cut", "doubled", "held", "length")
                   if int(figures.get(kind, 0))]
        self.assertGreaterEqual(len(spoiled), 3, report)

    def test_a_crash_and_a_hang_are_reported_with_the_seed_the_round_and_the_last_frames(self):
        for fault, verdict in [("crash", r"crash: the game ended at .* with exit status -11"),
                               ("hang", r"hang: no answer to .* within 2.0 real seconds")]:
            with self.subTest(fault), tempfile.TemporaryDirectory() as folder:
                for program in ("practice-server", "hostile-relay"):
                    shutil.copy(BIN / program, folder)
                # A lobby that the driver shows until the fault strikes at the 12th command.
                write_stand_in(folder, fault, 12, "StartScene", "Button_begin", [500, 300, 100, 60])
                code, report = hostile("--seed", "5", "--rounds", "1", "--timeout", "2", binaries=folder)
                self.assertEqual(code, 1, report)
                self.assertRegex(report, verdict)
                self.assertRegex(report, r"seed 5, round 1, place \w+, phase reach")
                self.assertIn("last frames:", report)


if __name__ == "__main__":
    unittest.main()
