#!/usr/bin/env python3
"""Measures the built sounds against what the game can ship.

    soundcheck.py TABLE CONTENT_DIR RECIPE_ROOT [REQUIREMENTS]

Every entry of TABLE (data/sound.json) must have its recipe under RECIPE_ROOT and its built
.ogg under CONTENT_DIR, be audible, not clip, be short when it is an effect and small when it
is music, and a loop must last exactly its length and run into its start without a click.
Every recipe must be named by an entry, and every sound name of REQUIREMENTS (the content
requirements list, its "sounds" member) must be in the table. Prints each problem; exits 1
when there is one.
"""

import json
import os
import subprocess
import sys

import soundgen

# Measured limits of a sound the game can ship.
MUSIC_MAX_BYTES = 250 * 1024
EFFECT_MAX_SECONDS = 4.0
ENDING_EFFECT_MAX_SECONDS = 5.0  # an ending page stays five seconds
CLIP_LEVEL = 0.999
SILENT_RMS = 0.01
LOOP_SEAM_STEP = 0.05


def stats(path, start=0.0, seconds=None):
    """Peak, RMS and seconds of a sound file (or a stretch of it), as sox measures them."""
    trim = ["trim", f"{start}"] + ([f"{seconds}"] if seconds is not None else [])
    result = subprocess.run(["sox", path, "-n", *trim, "stat"], capture_output=True, text=True)
    values = {}
    for line in result.stderr.splitlines():
        if ":" in line:
            key, _, value = line.partition(":")
            try:
                values[key.strip()] = float(value.split()[0])
            except (ValueError, IndexError):
                pass
    peak = max(abs(values.get("Maximum amplitude", 0)), abs(values.get("Minimum amplitude", 0)))
    return peak, values.get("RMS     amplitude", 0.0), values.get("Length (seconds)", 0.0)


def edge_samples(path, count=1):
    """The first and last decoded samples, in -1..1."""
    result = subprocess.run(["sox", path, "-t", "dat", "-c", "1", "-"], capture_output=True,
                            text=True, check=True)
    samples = [float(line.split()[1]) for line in result.stdout.splitlines()
               if line and not line.startswith(";")]
    return samples[:count], samples[-count:]


def check(table_path, content_dir, recipe_root, requirements_path=None):
    """Every problem with the shipped sounds, as lines; empty when all is well."""
    problems = []
    with open(table_path, encoding="utf-8") as f:
        table = json.load(f)
    if not isinstance(table, list):
        return [f"{table_path}: not a JSON array"]
    names = {}
    for index, entry in enumerate(table):
        if not isinstance(entry, dict) or not isinstance(entry.get("ID"), str) \
                or not isinstance(entry.get("PATH"), str):
            problems.append(f"{table_path}[{index}]: needs the strings ID and PATH")
            continue
        names[entry["ID"]] = entry["PATH"]
    for name, path in sorted(names.items()):
        if path.endswith(".ogg") or not path.startswith("sounds/"):
            problems.append(f"{name}: PATH '{path}' must be sounds/... without the extension")
            continue
        recipe_path = os.path.join(recipe_root, path + ".recipe")
        sound_path = os.path.join(content_dir, path + ".ogg")
        if not os.path.isfile(recipe_path):
            problems.append(f"{name}: no recipe {recipe_path}")
            continue
        if not os.path.isfile(sound_path):
            problems.append(f"{name}: not built: {sound_path}")
            continue
        try:
            with open(recipe_path, encoding="utf-8") as f:
                recipe = soundgen.parse_recipe(f.read(), recipe_path)
        except soundgen.RecipeError as error:
            problems.append(f"{name}: {error}")
            continue
        peak, rms, seconds = stats(sound_path)
        if rms < SILENT_RMS:
            problems.append(f"{name}: silent (RMS {rms:.4f})")
        if peak >= CLIP_LEVEL:
            problems.append(f"{name}: clips (peak {peak:.4f})")
        if name.startswith("BGM_"):
            size = os.path.getsize(sound_path)
            if size > MUSIC_MAX_BYTES:
                problems.append(f"{name}: {size} bytes, more than {MUSIC_MAX_BYTES}")
        else:
            limit = ENDING_EFFECT_MAX_SECONDS if name.startswith("ENDING") else EFFECT_MAX_SECONDS
            if seconds > limit:
                problems.append(f"{name}: {seconds:.2f} s, longer than {limit} s")
        if recipe.loop:
            expected = recipe.seconds(recipe.total_beats())
            if abs(seconds - expected) > 0.01:
                problems.append(f"{name}: loops after {seconds:.3f} s, not {expected:.3f} s")
            # A click is a step at the seam larger than the steps the sound takes around it.
            first, last = edge_samples(sound_path, 32)
            usual = max(abs(b - a) for run in (first, last) for a, b in zip(run, run[1:]))
            if abs(first[0] - last[-1]) > max(LOOP_SEAM_STEP, 2 * usual):
                problems.append(
                    f"{name}: loop seam jumps from {last[-1]:.4f} to {first[0]:.4f}")
    # A recipe that no entry names is never built: it is a sound someone forgot to wire up.
    used = {os.path.normpath(os.path.join(recipe_root, p + ".recipe")) for p in names.values()}
    for folder, _, files in os.walk(os.path.join(recipe_root, "sounds")):
        for file in sorted(files):
            path = os.path.normpath(os.path.join(folder, file))
            if file.endswith(".recipe") and path not in used:
                problems.append(f"{path}: no entry of {table_path} names it")
    if requirements_path and os.path.isfile(requirements_path):
        for name in required_sounds(requirements_path):
            if name not in names:
                problems.append(f"{name}: required but not in {table_path}")
    return problems


def required_sounds(path):
    """Every sound name of the content requirements list: its "sounds" member, in groups."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    found = []

    def walk(node):
        if isinstance(node, dict):
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)
        elif isinstance(node, str):
            found.append(node)

    walk(data.get("sounds", []) if isinstance(data, dict) else [])
    return sorted(set(found))


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    try:
        problems = check(*argv)
    except (OSError, ValueError) as error:  # json's decode error is a ValueError
        problems = [f"soundcheck: {error}"]
    for line in problems:
        print(line, file=sys.stderr)
    if not problems:
        print("every sound is built, audible, unclipped and within its limits")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
