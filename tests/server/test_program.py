"""The practice server as ./run starts it: its ports on the first line, and a clean stop. BIN names its folder."""
import os
import re
import signal
import subprocess
import tempfile
import unittest
import urllib.request
from pathlib import Path

BIN = Path(os.environ["BIN"])


class Program(unittest.TestCase):
    def start(self, *options):
        server = subprocess.Popen([BIN / "practice-server", *options], stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, encoding="utf-8")
        self.addCleanup(server.kill)
        self.addCleanup(server.wait)
        return server

    def test_it_tells_its_ports_serves_and_stops_when_asked(self):
        with tempfile.TemporaryDirectory() as data:
            server = self.start("--port", "0", "--http-port", "0", "--data", data)
            line = server.stdout.readline()
            found = re.fullmatch(r"practice-server: game 127\.0\.0\.1:(\d+), http 127\.0\.0\.1:(\d+), data .*\n", line)
            self.assertTrue(found, line)
            game, http = found.groups()

            with urllib.request.urlopen(f"http://127.0.0.1:{http}/head/10001.png", timeout=10) as answer:
                self.assertEqual(answer.read(8), b"\x89PNG\r\n\x1a\n")
            upload = urllib.request.Request(f"http://127.0.0.1:{http}/cgi-bin/taren/uploadcgi?filename=x_1",
                                            data=b"a crash", method="POST")
            with urllib.request.urlopen(upload, timeout=10) as answer:
                self.assertEqual(answer.read(), b"OK")
            self.assertEqual(Path(data, "crashlogs", "x_1.txt").read_bytes(), b"a crash")

            # A second server can have neither the same port nor the same data, and says so.
            with tempfile.TemporaryDirectory() as other:
                for options, complaint in ((["--port", game, "--data", other], "cannot listen on 127.0.0.1:" + game),
                                           (["--port", "0", "--data", data], "in use by another practice server")):
                    second = self.start("--http-port", "0", *options)
                    self.assertEqual(second.wait(timeout=10), 1, options)
                    self.assertIn(complaint, second.stderr.read(), options)

            server.send_signal(signal.SIGTERM)
            self.assertEqual(server.wait(timeout=10), 0)

    def test_what_it_does_not_understand_gets_the_usage(self):
        for options in (["--port", "65536"], ["--port"], ["--data"], ["--colour", "red"], ["--pace", "0"],
                        ["--pace", "101"], ["--pace", "-2"]):
            server = self.start(*options)
            self.assertEqual(server.wait(timeout=10), 1, options)
            self.assertIn("usage: practice-server", server.stderr.read(), options)


if __name__ == "__main__":
    unittest.main()
