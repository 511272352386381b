"""scripts/serve as a player's phone and a stranger on the network meet it: it serves the site's plain files and
nothing else of the machine, lists no folder, answers a bad path with 400 and lets go of a silent connection."""
import os
import pathlib
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.request

SERVE = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "serve"


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        root = pathlib.Path(cls.scratch.name)
        site = root / "site"
        (site / "art").mkdir(parents=True)
        (site / "index.html").write_text("the page")
        (site / "art" / "icon.png").write_text("an icon")
        (site / "empty").mkdir()
        (root / "private.txt").write_text("not for the network")
        # Links planted in the folder: one to a file of the machine, one to a folder above, one that stays inside.
        os.symlink(root / "private.txt", site / "planted.txt")
        os.symlink(root, site / "up")
        os.symlink(site / "art" / "icon.png", site / "same.png")
        cls.server = subprocess.Popen(
            [sys.executable, str(SERVE), str(site), "--port", "0", "--quiet", "--idle", "1"],
            stdout=subprocess.PIPE,
            text=True,
        )
        line = cls.server.stdout.readline()
        cls.address = line.split()[-1].rstrip("/")
        cls.port = int(cls.address.rsplit(":", 1)[1])

    @classmethod
    def tearDownClass(cls):
        cls.server.kill()
        cls.server.wait()
        cls.server.stdout.close()
        cls.scratch.cleanup()

    def get(self, path):
        """The status and body of one request, sent as it stands, with no client's tidying of the path."""
        with socket.create_connection(("127.0.0.1", self.port), timeout=10) as connection:
            connection.sendall(f"GET {path} HTTP/1.0\r\nHost: here\r\n\r\n".encode("latin-1"))
            answer = b""
            while chunk := connection.recv(65536):
                answer += chunk
        head, _, body = answer.partition(b"\r\n\r\n")
        return int(head.split()[1]), body

    def test_plain_files_inside_the_folder_are_served(self):
        for path, body in [("/", b"the page"), ("/index.html", b"the page"), ("/art/icon.png", b"an icon"),
                           ("/art/icon.png?v=2", b"an icon"), ("/same.png", b"an icon")]:
            with self.subTest(path=path):
                self.assertEqual(self.get(path), (200, body))

    def test_nothing_outside_the_folder_and_no_listing(self):
        for path in ["/planted.txt", "/up/private.txt", "/up/", "/art/", "/art", "/empty/", "/missing.js"]:
            with self.subTest(path=path):
                status, body = self.get(path)
                self.assertEqual(status, 404)
                self.assertNotIn(b"not for the network", body)
                self.assertNotIn(b"icon.png", body)

    def test_a_bad_path_is_answered_400(self):
        for path in ["/%00", "/index.html%00.png", "/%ff", "/../private.txt", "/art/..%2f..%2fprivate.txt",
                     "/art%5c..%5c..%5cprivate.txt"]:
            with self.subTest(path=path):
                status, body = self.get(path)
                self.assertEqual(status, 400)
                self.assertNotIn(b"Traceback", body)
                self.assertNotIn(b"not for the network", body)
        self.assertEqual(self.get("/")[0], 200, "the server still answers")

    def test_a_silent_connection_is_closed(self):
        with socket.create_connection(("127.0.0.1", self.port), timeout=30) as connection:
            started = time.monotonic()
            self.assertEqual(connection.recv(1), b"", "the server closed it without an answer")
            self.assertLess(time.monotonic() - started, 30)


if __name__ == "__main__":
    unittest.main()
