"""The web server's choice of a compressed copy, and its files."""

import functools
import http.server
import importlib.util
import os
import pathlib
import sys
import tempfile
import threading
import unittest
import urllib.request

SERVER = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else "scripts/serve-web.py")
spec = importlib.util.spec_from_file_location("serve_web", SERVER)
serve_web = importlib.util.module_from_spec(spec)
spec.loader.exec_module(serve_web)


class AcceptedEncodings(unittest.TestCase):
    CASES = [
        ("", set()),
        ("gzip, br", {"gzip", "br"}),
        ("gzip;q=0, identity", {"identity"}),
        ("br;q=0.0, gzip;q=0.5", {"gzip"}),
        ("GZIP ; Q=1", {"gzip"}),
        ("gzip;q=nonsense", set()),
        ("*", {"*", "br", "gzip"}),
        ("*;q=0", set()),
    ]

    def test_cases(self):
        for header, expected in self.CASES:
            with self.subTest(header=header):
                self.assertEqual(serve_web.accepted_encodings(header), expected)


class Served(unittest.TestCase):
    def setUp(self):
        self.site = tempfile.TemporaryDirectory()
        root = pathlib.Path(self.site.name)
        (root / "index.html").write_text("<p>page</p>")
        (root / "index.html.gz").write_bytes(b"gz")
        os.utime(root / "index.html.gz", (os.path.getmtime(root / "index.html") + 10,) * 2)
        handler = functools.partial(serve_web.SiteHandler, directory=self.site.name)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.server.log_requests = False
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def tearDown(self):
        self.server.shutdown()
        self.server.server_close()
        self.site.cleanup()

    def fetch(self, accept):
        request = urllib.request.Request(f"http://127.0.0.1:{self.server.server_address[1]}/index.html",
                                         headers={"Accept-Encoding": accept})
        with urllib.request.urlopen(request, timeout=10) as answer:
            return answer.headers.get("Content-Encoding"), answer.read()

    def test_a_refused_coding_gets_the_file_itself(self):
        self.assertEqual(self.fetch("gzip;q=0, identity"), (None, b"<p>page</p>"))

    def test_an_accepted_coding_gets_the_copy(self):
        self.assertEqual(self.fetch("gzip"), ("gzip", b"gz"))

    def test_the_copy_is_closed_when_its_headers_cannot_be_sent(self):
        opened = []

        class Failing(serve_web.SiteHandler):
            def __init__(self):
                pass

            def send_response(self, code, message=None):
                raise ConnectionResetError("the browser went away")

        handler = Failing()
        handler.path = "/index.html"
        handler.directory = self.site.name
        handler.headers = {"Accept-Encoding": "gzip"}
        real_open = open

        def recording_open(*args, **kwargs):
            opened.append(real_open(*args, **kwargs))
            return opened[-1]

        serve_web.open = recording_open
        try:
            with self.assertRaises(ConnectionResetError):
                handler.send_compressed_head()
        finally:
            del serve_web.open
        self.assertEqual(len(opened), 1)
        self.assertTrue(opened[0].closed)


if __name__ == "__main__":
    unittest.main()
