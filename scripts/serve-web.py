#!/usr/bin/env python3
"""Serves the web build's site folder on 127.0.0.1 and prints its address.

The page's Content-Security-Policy goes with every response: only the
page's own scripts and WebAssembly run, and nothing is loaded from
anywhere but the site itself.

Usage: python3 scripts/serve-web.py [SITE] [--port PORT] [--log-requests]
(SITE defaults to build-web/site, PORT to 8000; 0 picks a free port.)
"""

import argparse
import functools
import http.server
import pathlib
import sys

POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; base-uri 'none'"


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".ttf": "font/ttf",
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

    def send_head(self):
        # With --log-requests, each request's path is printed before it is
        # answered, so that a test can count what a page asked for.
        if self.server.log_requests:
            print(self.path, flush=True)
        return super().send_head()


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
