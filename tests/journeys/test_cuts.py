"""Link cuts at random moments of online boards, the short form of scripts/cuts: a handful on a fixed seed, at
each kind of table. BIN names the folder of the programs."""
import os
import re
import subprocess
import sys
import unittest
from pathlib import Path

CUTS = Path(__file__).resolve().parents[2] / "scripts" / "cuts"


class Cuts(unittest.TestCase):
    def test_the_player_comes_back_to_each_kind_of_table_after_cuts(self):
        run = subprocess.run([sys.executable, "-B", CUTS, "--seed", "7", "--cuts", "5", "--bin", os.environ["BIN"]],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, encoding="utf-8", timeout=110)
        self.assertEqual(run.returncode, 0, run.stdout)
        outcomes = re.search(r"outcomes: (.*)", run.stdout).group(1).split(", ")
        kinds = {outcome.split(":")[0] for outcome in outcomes if ":" in outcome}
        self.assertEqual(kinds, {"quick play", "contest", "friend table"}, run.stdout)


if __name__ == "__main__":
    unittest.main()
