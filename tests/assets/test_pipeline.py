"""Runs the resource build on small projects of its own, and reads what comes out."""

import itertools
import os
import plistlib
import shutil
import struct
import subprocess
import sys
import tempfile
import textwrap
import unittest
import wave
import zlib
from array import array
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "assets/tools/build_resources.py"
RATE = 44100


def square(colour="red", extra=""):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="9" height="5">
               {extra}<rect width="9" height="5" fill="{colour}"/></svg>"""


def png_size(path):
    return struct.unpack(">II", path.read_bytes()[16:24])


def png_pixels(path):
    """{(x, y): (red, green, blue, alpha)} of an RGBA picture."""
    data, packed, at = path.read_bytes(), b"", 8
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        packed += data[at + 8:at + 8 + length] if kind == b"IDAT" else b""
        at += length + 12
    (width, height), stream, pixels = png_size(path), iter(zlib.decompress(packed)), {}

    def predicted(method, left, above, corner):
        paeth = min((left, above, corner), key=lambda value: abs(left + above - corner - value))
        return (0, left, above, (left + above) // 2, paeth)[method]

    for y in range(height):
        method = next(stream)
        for x in range(width):
            neighbours = [pixels.get(spot, (0, 0, 0, 0)) for spot in ((x - 1, y), (x, y - 1), (x - 1, y - 1))]
            pixels[x, y] = tuple((next(stream) + predicted(method, *values)) % 256 for values in zip(*neighbours))
    return pixels


def frequency(samples):
    return sum(before < 0 <= after for before, after in itertools.pairwise(samples)) * RATE / len(samples)


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.project = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.project / "build/resources"

    def write(self, sources):
        for name, content in sources.items():
            (self.project / name).parent.mkdir(parents=True, exist_ok=True)
            (self.project / name).write_text(textwrap.dedent(content), encoding="utf-8")

    def build(self, *options, succeeds=True, env=None):
        result = subprocess.run([sys.executable, "-B", SCRIPT, "--project", self.project, "--output", self.output,
                                 "--cache", self.project / "cache", *options], capture_output=True, text=True, env=env)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stdout + result.stderr

    def built(self):
        """{name: when it was written}"""
        return {path.relative_to(self.output).as_posix(): path.lstat().st_mtime_ns
                for path in self.output.rglob("*") if not path.is_dir()}

    def samples(self, name):
        with wave.open(str(self.output / name)) as file:
            return array("h", file.readframes(file.getnframes()))

    def test_each_kind_of_source_gives_its_resources(self):
        self.write({
            "assets/art/lobby/dot.svg": square(),
            "assets/art/topic.py": """
                from kit import cards
                from kit.svg import svg
                def pictures():
                    yield "card.png", svg(141, 191, cards.back())
                    yield "wall.png", svg(30, 20, double=False)""",
            "assets/layouts/lobby/main.ExportJson": "layout",
            "assets/animations/spin.ExportJson": "animation",
            "config/game.ini": "settings",
            "font.ttc": "font",
        })
        self.build("--link", "fonts/sans.ttc", self.project / "font.ttc")

        sizes = {"lobby/dot.png": (9, 5), "lobby/dot@2x.png": (18, 10), "card.png": (141, 191),
                 "card@2x.png": (282, 382), "wall.png": (30, 20)}
        texts = {"lobby/main.ExportJson": "layout", "spin.ExportJson": "animation", "config/game.ini": "settings",
                 "fonts/sans.ttc": "font"}
        self.assertCountEqual(self.built(), sizes | texts)
        self.assertEqual({name: png_size(self.output / name) for name in sizes}, sizes)
        self.assertEqual({name: (self.output / name).read_text() for name in texts}, texts)
        self.assertTrue((self.output / "fonts/sans.ttc").is_symlink())

    def test_only_what_changed_is_built_again(self):
        self.write({f"assets/art/{name}.svg": square() for name in ("same", "edited", "lost", "old/gone")})
        self.build()
        before = self.built()
        self.write({"assets/art/same.svg": square()})
        self.assertEqual(self.build(), "")
        self.assertEqual(self.built(), before)

        self.write({"assets/art/edited.svg": square("blue")})
        (self.output / "lost.png").unlink()
        (self.project / "assets/art/old/gone.svg").unlink()
        self.build()
        self.assertEqual({name for name, _ in self.built().items() - before.items()},
                         {"edited.png", "edited@2x.png", "lost.png"})
        self.assertFalse((self.output / "old").exists())

    def test_a_second_build_folder_is_filled_from_the_cache(self):
        self.write({"assets/art/dot.svg": square()})
        self.build()
        self.output = self.project / "build-other/resources"
        self.build(env=os.environ | {"PATH": str(self.project)})  # with no rsvg-convert to be found
        self.assertEqual(png_size(self.output / "dot@2x.png"), (18, 10))

    def test_a_fault_names_its_source_and_fails_until_it_is_mended(self):
        sound = "from kit.sound import *\ndef sounds(): yield 'a.wav', "
        cases = [  # source, content, what the message says
            ("assets/art/shadow.svg", square(extra="<filter><feDropShadow/></filter>"), "feDropShadow"),
            ("assets/art/broken.svg", square(extra="<g>"), "rsvg-convert failed"),
            ("assets/art/sizeless.svg", "<svg viewBox='0 0 9 9'/>", "needs a width"),
            ("assets/art/twin.py", f"def pictures(): yield 'dot.png', {square()!r}", "assets/art/dot.svg"),
            ("assets/art/escape.py", f"def pictures(): yield '../a.png', {square()!r}", "not a plain path"),
            ("assets/art/frames.py", f"def sheets(): yield 's', 1, [('a', {square()!r})] * 2", "two frames"),
            ("assets/art/crash.py", "def pictures():\n    yield 1 / 0", "line 2"),
            ("assets/art/misspelt.py", "def picture(): pass", "must define pictures()"),
            ("assets/sounds/loud.py", sound + "tone(440, 0.1).gain(6)", "too loud"),
        ]
        self.write({"assets/art/dot.svg": square()})
        for source, content, complaint in cases:
            self.write({source: content})
            with self.subTest(source):
                message = self.build(succeeds=False)
                self.assertIn(source, message)
                self.assertIn(complaint, message)
                self.build(succeeds=False)
            (self.project / source).unlink()
        self.build()
        self.assertCountEqual(self.built(), ["dot.png", "dot@2x.png"])

    def test_a_sheet_keeps_its_frames_apart_on_exactly_its_pages(self):
        # Every frame uses the same id, and paints far beyond its own edges.
        self.write({"assets/art/topic.py": '''
            def frame(n):
                return f"""<?xml version="1.0"?>
                    <svg xmlns="http://www.w3.org/2000/svg" width="{5 + n}" height="{16 - n}">
                    <linearGradient id="paint"><stop stop-color="rgb({n},0,0)"/></linearGradient>
                    <rect x="-50" y="-50" width="100" height="100" fill="url(#paint)"/></svg>"""
            def sheets():
                yield "fx/full", 2, [(str(n), frame(n)) for n in range(9)]
                yield "fx/sparse", 3, [("only", frame(0))]'''})
        self.build()

        pages = ["full0", "full1", "sparse0", "sparse1", "sparse2"]
        endings = [".png", "@2x.png", ".plist"]
        self.assertCountEqual(self.built(), [f"fx/{page}{ending}" for page in pages for ending in endings])
        boxes = {page: plistlib.loads((self.output / f"fx/{page}.plist").read_bytes()) for page in pages}
        self.assertCountEqual([*boxes["full0"], *boxes["full1"]], "012345678")
        self.assertEqual(boxes["sparse2"], {})
        for page in ("full0", "full1"):
            pixels = png_pixels(self.output / f"fx/{page}.png")
            for name, (left, top, width, height) in boxes[page].items():
                n = int(name)
                self.assertEqual((left % 4, top % 4, width, height), (0, 0, 5 + n, 16 - n))
                for x, y in itertools.product(range(-2, width + 2), range(-2, height + 2)):
                    expected = (n, 0, 0, 255) if 0 <= x < width and 0 <= y < height else (0, 0, 0, 0)
                    self.assertEqual(pixels.get((left + x, top + y), (0, 0, 0, 0)), expected, (name, x, y))

    def test_recipes_give_the_pitch_timing_and_loudness_that_they_say(self):
        self.write({"assets/sounds/topic.py": """
            from kit.sound import *
            def sounds():
                yield "tune.wav", melody("A4 - | A5:2 -", lambda *note: tone(*note).fade(), beat=0.25).level(-6)
                yield "struck.wav", sequence(silence(0.1), tone("Bb3", 0.4).ring().level(-6))
                yield "loop.wav", tone(440, 0.5).fade().after(0.75).loop(1).level(-6)"""})
        self.build()
        tune, struck, loop = map(self.samples, ("tune.wav", "struck.wav", "loop.wav"))
        beat = RATE // 4

        self.assertEqual(len(tune), 5 * beat)
        self.assertAlmostEqual(frequency(tune[:beat]), 440, delta=10)
        self.assertAlmostEqual(frequency(tune[2 * beat:4 * beat]), 880, delta=10)
        self.assertFalse(any(tune[beat:2 * beat]))
        self.assertAlmostEqual(max(tune) / 32768, 0.5, delta=0.01)

        self.assertFalse(any(struck[:RATE // 10]))
        self.assertAlmostEqual(frequency(struck[RATE // 10:][:beat]), 233, delta=5)
        self.assertLess(max(struck[-RATE // 10:]), max(struck) / 100)

        # The note crosses the end of the loop, and goes on at its start without a step.
        self.assertEqual(len(loop), RATE)
        self.assertGreater(max(loop[:100]), 16000)
        self.assertLess(max(abs(b - a) for a, b in itertools.pairwise(loop[-100:] + loop[:100])), 1100)

    def test_speech_noise_and_music_come_out_the_same_every_time(self):
        self.write({"assets/sounds/topic.py": """
            from kit.sound import *
            def sounds():
                yield "male.wav", speech("加倍", MALE).level(-6)
                yield "female.wav", speech("加倍", FEMALE).level(-6)
                yield "music.mp3", mix(tone("C4", 1, "pluck"), noise(0.2, "pink")).reverb().loop(1).level(-9)"""})
        runs = []
        for _ in range(2):
            self.build()
            runs.append({name: (self.output / name).read_bytes() for name in self.built()})
            shutil.rmtree(self.project / "cache")
            shutil.rmtree(self.output)
        self.assertTrue(runs[0] == runs[1])
        self.assertNotEqual(runs[0]["male.wav"], runs[0]["female.wav"])
        for voice in ("male.wav", "female.wav"):
            self.assertTrue(0.3 < len(runs[0][voice]) / 2 / RATE < 1.2)

        # Less the padding that its header tells a player to skip, the music is exactly as long as its loop.
        music = runs[0]["music.mp3"]
        frames = int.from_bytes(music[music.index(b"Xing") + 8:][:4])
        delay, padding = divmod(int.from_bytes(music[music.index(b"LAME") + 21:][:3]), 4096)
        self.assertEqual(frames * 1152 - delay - padding, RATE)


if __name__ == "__main__":
    unittest.main()
