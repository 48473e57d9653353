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


# A stand-in for the driver with a lobby whose one friend plays at a table that the player may watch. The first
# look comes as the friend's board ends: its result over a table that deals no more ("result"), whose button
# closes it, or not ("stuck"), or the notice that the table is gone ("dissolved"); each later look finds a board
# in play. 联网对战 leads to a quick play table, dealt and with the bidding box up. A back key, or a tap on the
# table's menu, goes back to the lobby.
WATCHED_TABLE = r'''#!/usr/bin/env python3
import json, sys
case = {case!r}
nicks = [{{"name": f"Label_nick{{v}}", "box": [100 + 200 * v, 20, 120, 30], "touchable": False, "text": "牌友"}}
         for v in range(4)]
def button(name, box, **more):
    return dict(name=name, box=box, touchable=True, **more)
menu = button("Button_menu", [20, 560, 60, 60])
lobby = [button("Button_begin", [500, 300, 100, 60]), button("Button_look", [900, 200, 80, 40]),
         {{"name": "Label_state", "box": [700, 200, 100, 40], "touchable": False, "text": ""}}]
result = nicks + [menu, {{"name": "Label_impNum", "box": [500, 200, 80, 40], "touchable": False, "text": "3"}},
                  button("Button_close", [800, 500, 100, 50])]
scenes = {{
    "lobby": ("StartScene", lobby),
    "result": ("SingleGameScene", result),
    "dissolved": ("SingleGameScene", result + [
        {{"name": "comm_label1", "box": [400, 250, 300, 60], "touchable": False, "text": "牌局已解散！"}},
        button("comm_btn1", [500, 400, 120, 50], text="确定")]),
    "between": ("SingleGameScene", nicks + [menu]),
    "watching": ("SingleGameScene", nicks + [menu, {{"name": "Label_Banker_text", "box": [40, 90, 40, 30],
                                                     "touchable": False, "text": "南"}}]),
    "dealt": ("SingleGameScene", nicks + [menu] + [
        {{"name": "", "box": [200 + 40 * c, 500, 80, 120], "touchable": True, "card": c + 1}} for c in range(13)]),
}}
bidding = [button(name, [300 + 120 * i, 400, 100, 50]) for i, name in enumerate(("Button_Pass", "Button_1",
                                                                                 "Button_Mei"))]
bidding.append({{"name": "num_1", "box": [300, 340, 100, 50], "touchable": False}})
where, looks, calling = "lobby", 0, False
for line in sys.stdin:
    command = line.split()
    scene, nodes = scenes[where]
    nodes = [{{"name": "", "box": [0, 0, 1136, 640], "touchable": False}}] + nodes + (bidding if calling else [])
    if command[:1] == ["tree"]:
        print(json.dumps({{"scene": scene, "missing": [], "nodes": nodes}}), flush=True)
        continue
    tapped = None
    if command[:1] == ["tap"] and len(command) == 2:
        tapped = command[1]
    elif command[:1] == ["tap"]:
        x, y = map(float, command[1:3])
        tapped = next((n["name"] for n in reversed(nodes) if n["touchable"] and n["box"][0] <= x <= n["box"][0] +
                       n["box"][2] and n["box"][1] <= y <= n["box"][1] + n["box"][3]), None)
    if where == "lobby" and tapped == "Button_look":
        looks += 1
        where = ("result" if case == "stuck" else case) if looks == 1 else "watching"
    elif where == "lobby" and tapped == "Button_begin":
        where, calling = "dealt", True
    elif where != "lobby" and (command[:1] == ["back"] or tapped in ("Button_menu", "comm_btn1")):
        where, calling = "lobby", False
    elif where == "result" and tapped == "Button_close" and case != "stuck":
        where = "between"
    elif tapped == "Button_Mei":
        calling = False
    print("{{}}", flush=True)
'''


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

    def test_a_watched_board_that_ends_as_the_player_arrives_is_waited_past_unless_it_cannot_be_closed(self):
        for case, code, verdict in [
                ("result", 0, r"'SingleGameScene: the result of a board that the table did not follow with "
                              r"another, as the player arrived' 1"),
                ("dissolved", 0, r"'SingleGameScene: 牌局已解散！, as the player arrived' 1"),
                ("stuck", 1, r"'the result of a board .*' lay over the table still(.|\n)*seed 7, round 1, place "
                             r"watch, phase reach")]:
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                for program in ("practice-server", "hostile-relay"):
                    shutil.copy(BIN / program, folder)
                drive = Path(folder) / "drive"
                drive.write_text(WATCHED_TABLE.format(case=case))
                drive.chmod(0o755)
                # The first round of seed 7 watches.
                ended, report = hostile("--seed", "7", "--rounds", "1", "--rage", "1", binaries=folder)
                self.assertEqual(ended, code, report)
                self.assertRegex(report, verdict)
                if code == 0:
                    self.assertIn("places: watch 1", report)


if __name__ == "__main__":
    unittest.main()
