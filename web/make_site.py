#!/usr/bin/env python3
"""Writes the web app around the built game in SITE: the page, the icons drawn from the
game's icon, the manifest, the service worker with the list of every file the game needs
offline, and a gzip copy of each file for servers that send files compressed. Prints what
a first visit transfers."""
import argparse
import gzip
import hashlib
import json
import shutil
import subprocess
from pathlib import Path

PAGE_FILES = ["index.html", "page.js", "page.css"]
GAME_FILES = ["kalvexa.js", "kalvexa.wasm", "kalvexa-content.js", "kalvexa-content.data"]
ICON_SIZES = [192, 512]
# What the first visit may transfer, compressed.
FIRST_VISIT_LIMIT = 12 * 1000 * 1000


def write_icons(site, icon, rsvg):
    for size in ICON_SIZES:
        subprocess.run([rsvg, "-w", str(size), "-h", str(size), "-o", str(site / f"icon-{size}.png"), str(icon)],
                       check=True)


def write_manifest(site):
    manifest = {
        "name": "Kalvexa",
        "short_name": "Kalvexa",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "portrait",
        "background_color": "#000000",
        "theme_color": "#f4bc4e",
        "icons": [{"src": f"icon-{size}.png", "sizes": f"{size}x{size}", "type": "image/png", "purpose": "any"}
                  for size in ICON_SIZES],
    }
    (site / "manifest.webmanifest").write_text(json.dumps(manifest, indent=2) + "\n")


def write_service_worker(site, shell, version, files):
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        digest.update((site / name).read_bytes())
    text = (shell / "sw.js").read_text()
    text = text.replace("@VERSION@", version).replace("@BUILD@", digest.hexdigest()[:12])
    text = text.replace("@FILES@", json.dumps(["./"] + files))
    (site / "sw.js").write_text(text)


def compress(site, names):
    """Writes NAME.gz beside each file; returns the compressed sizes."""
    sizes = {}
    for name in names:
        data = (site / name).read_bytes()
        packed = gzip.compress(data, compresslevel=9, mtime=0)
        (site / (name + ".gz")).write_bytes(packed)
        sizes[name] = (len(data), len(packed))
    return sizes


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", type=Path, required=True)
    parser.add_argument("--shell", type=Path, required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--icon", type=Path, required=True)
    parser.add_argument("--rsvg", required=True)
    args = parser.parse_args()

    for name in PAGE_FILES:
        shutil.copyfile(args.shell / name, args.site / name)
    write_icons(args.site, args.icon, args.rsvg)
    write_manifest(args.site)
    icons = [f"icon-{size}.png" for size in ICON_SIZES]
    offline = PAGE_FILES + ["manifest.webmanifest"] + icons + GAME_FILES
    write_service_worker(args.site, args.shell, args.version, offline)
    sizes = compress(args.site, offline + ["sw.js"])

    total = sum(packed for _, packed in sizes.values())
    for name, (plain, packed) in sorted(sizes.items(), key=lambda item: -item[1][1])[:6]:
        print(f"  {name}: {plain / 1e6:.2f} MB, {packed / 1e6:.2f} MB compressed")
    verdict = "within" if total <= FIRST_VISIT_LIMIT else "OVER"
    print(f"web_first_visit_transfer {total / 1e6:.2f} MB ({verdict} the {FIRST_VISIT_LIMIT / 1e6:.0f} MB limit)")
    return 0 if total <= FIRST_VISIT_LIMIT else 1


if __name__ == "__main__":
    raise SystemExit(main())
