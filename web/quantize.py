#!/usr/bin/env python3
"""Redraws the PNG pictures under a folder in fewer colours with pngquant, in place, where
that keeps them close to the drawn ones: a third of the bytes for a page to download. A
picture pngquant cannot bring to the quality asked, or only larger, stays as it was.

    web/quantize.py FOLDER [--jobs 3]"""
import argparse
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# pngquant's answers for "kept as it was": the result would be larger, or below the quality.
KEPT = {98, 99}
COMMAND = ["pngquant", "--force", "--skip-if-larger", "--quality=80-100", "--speed", "3", "--ext", ".png"]


def quantize(path):
    done = subprocess.run(COMMAND + [str(path)], capture_output=True, text=True)
    if done.returncode not in {0} | KEPT:
        return f"{path}: pngquant failed ({done.returncode}): {done.stderr.strip()}"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", type=Path)
    parser.add_argument("--jobs", type=int, default=3)
    args = parser.parse_args()
    pictures = sorted(args.folder.rglob("*.png"))
    before = sum(p.stat().st_size for p in pictures)
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        failures = [f for f in pool.map(quantize, pictures) if f]
    after = sum(p.stat().st_size for p in pictures)
    print(f"  pictures: {len(pictures)}, {before / 1e6:.2f} MB down to {after / 1e6:.2f} MB")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    raise SystemExit(main())
