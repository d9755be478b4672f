#!/usr/bin/env python3
"""Serves the built web app (build-web/site) on 127.0.0.1, as a static host should: every
file compressed where the browser accepts it (the .gz copies make_site.py wrote), the
right types, and the page and its service worker never taken from a stale cache.

    web/serve.py [--port 8080] [--site build-web/site]
"""
import argparse
import http.server
import os
from functools import partial
from pathlib import Path

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css",
    ".png": "image/png",
}
# Asked again each time, so a new version is seen at once; the service worker keeps the rest.
ALWAYS_ASKED = {"index.html", "sw.js", ""}


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        self.send_site_file(body=True)

    def do_HEAD(self):
        self.send_site_file(body=False)

    def send_site_file(self, body):
        relative = self.path.split("?", 1)[0].split("#", 1)[0].lstrip("/")
        site = Path(self.directory).resolve()
        path = (site / relative).resolve()
        if path.is_dir():
            path = path / "index.html"
        # Nothing outside the site is served, whatever the address says.
        if site not in path.parents or not path.is_file():
            self.send_error(404)
            return
        packed = path.with_name(path.name + ".gz")
        gzip_ok = "gzip" in self.headers.get("Accept-Encoding", "")
        sent = packed if gzip_ok and packed.is_file() else path
        data = sent.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(path.suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(len(data)))
        if sent is packed:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        if path.name in ALWAYS_ASKED or relative in ALWAYS_ASKED:
            self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if body:
            self.wfile.write(data)

    def log_message(self, format, *args):
        if os.environ.get("KALVEXA_SERVE_LOG"):
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--site", default=str(Path(__file__).resolve().parent.parent / "build-web" / "site"))
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), partial(Handler, directory=args.site))
    print(f"Kalvexa is served at http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
