#!/usr/bin/env python3
"""Serves the web build's site folder on 127.0.0.1 and prints its address.

The page's Content-Security-Policy goes with every response: only the
page's own scripts and WebAssembly run, and nothing is loaded from
anywhere but the site itself. A browser that accepts Brotli or gzip gets
the compressed copy that the build wrote beside a file (FILE.br, FILE.gz),
unless the file was changed after it (a copy older than its file, which
also comes of copying the folder without its times: cp -p keeps them).

Usage: python3 scripts/serve-web.py [SITE] [--port PORT] [--log-requests]
(SITE defaults to build-web/site, PORT to 8000; 0 picks a free port.)
"""

import argparse
import email.utils
import functools
import http.server
import os
import pathlib
import sys
import threading

POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; base-uri 'none'"


LOG_LOCK = threading.Lock()


def accepted_encodings(header):
    """The content codings that an Accept-Encoding header accepts: those it
    names with a quality above zero ("gzip;q=0" refuses gzip), and every
    one of ours when it accepts "*"."""
    accepted = set()
    for part in header.split(","):
        name, *parameters = [piece.strip() for piece in part.split(";")]
        quality = 1.0
        for parameter in parameters:
            key, _, value = parameter.partition("=")
            if key.strip().lower() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            accepted.add(name.lower())
    if "*" in accepted:
        accepted |= {encoding for encoding, _ in SiteHandler.ENCODINGS}
    return accepted


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".ttf": "font/ttf",
        ".woff2": "font/woff2",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
        # The texts are bytes whose encoding the program chooses itself.
        ".txt": "text/plain",
    }

    def end_headers(self):
        self.send_header("Content-Security-Policy", POLICY)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass

    # The encodings of the copies beside a file, the one preferred first.
    ENCODINGS = (("br", ".br"), ("gzip", ".gz"))

    def send_head(self):
        # With --log-requests, each request's path is printed before it is
        # answered, so that a test can count what a page asked for. Requests
        # are answered on threads of their own: each line is written whole,
        # under a lock, or two of them could run into one.
        if self.server.log_requests:
            with LOG_LOCK:
                sys.stdout.write(self.path + "\n")
                sys.stdout.flush()
        return self.send_compressed_head() or super().send_head()

    def send_compressed_head(self):
        """Starts the answer with a compressed copy of the file, if the browser accepts one that is there."""
        path = self.translate_path(self.path)
        if self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return None
        accepted = accepted_encodings(self.headers.get("Accept-Encoding", ""))
        for encoding, suffix in self.ENCODINGS:
            copy = path + suffix
            if encoding in accepted and os.path.isfile(copy) and os.path.getmtime(copy) >= os.path.getmtime(path):
                source = open(copy, "rb")
                try:
                    self.send_response(200)
                    self.send_header("Content-Type", self.guess_type(path))
                    self.send_header("Content-Encoding", encoding)
                    self.send_header("Content-Length", str(os.fstat(source.fileno()).st_size))
                    self.send_header("Last-Modified", email.utils.formatdate(os.path.getmtime(path), usegmt=True))
                    self.send_header("Vary", "Accept-Encoding")
                    self.end_headers()
                except BaseException:
                    # The caller only closes a file it was handed.
                    source.close()
                    raise
                return source
        return None


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", nargs="?", default=str(root / "build-web" / "site"))
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--log-requests", action="store_true", help="print the path of every request")
    options = parser.parse_args()
    site = pathlib.Path(options.site)
    if not (site / "index.html").is_file():
        sys.exit(f"{site} holds no site: build it with bash scripts/build-web.sh")
    handler = functools.partial(SiteHandler, directory=str(site))
    with http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler) as server:
        server.log_requests = options.log_requests
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
