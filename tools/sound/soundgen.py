#!/usr/bin/env python3
"""Makes one of the game's sounds from its recipe in art/sounds, with sox.

    soundgen.py RECIPE OUT.ogg     one recipe into one Ogg Vorbis file

(soundcheck.py measures what was built; it lives apart so that changing a check does not
make every sound again.)

A recipe is a small score. Durations are in beats of its tempo (tempo 60 makes a beat one
second, which suits the effects). Every part is one voice rendered by a single sox call, its
notes chained one after the other; the parts are mixed, the master effects run over the mix,
and the result is encoded. A looping piece is cut at its length and what rings past the cut
(note tails, reverb) is folded back onto its start, so the end runs into the beginning with
no gap and no click.

    # comment
    tempo 96                 beats per minute (default 60)
    length 32                beats; default: where the last part ends
    loop                     the piece repeats seamlessly
    rate 32000               sample rate of the output (default 32000)
    quality 2                Vorbis quality -1..10 (default 3)
    level -1.5               peak of the file in dBFS, at most -0.5 (default -1.5)
    master EFFECTS...        sox effects over the mix (e.g. reverb 30 gain -n -1)
    tail 1.0                 seconds of silence the master effects may ring into (default 1);
                             a piece that does not loop is cut where that ringing has died
    part NAME WAVE [ARGS]    a voice: sine square triangle sawtooth trapezium exp pluck
                             noise whitenoise pinknoise brownnoise, ARGS as sox synth takes them
      gain DB                level of the part (default -12)
      at BEATS               where the part starts (default 0)
      env ATTACK RELEASE [T] seconds of fade in and out of every note, fade type T (default q)
      fx EFFECTS...          sox effects over the whole part
      notes TOKENS...        NOTE*BEATS tokens, several lines add up

    Note tokens: C4*1, F#3*0.5, Bb5*2 (a pitch), 220*1 (hertz), A2/A1*1 (a sweep, the sox
    separators : + / - between two pitches), C4,E4,G4*2 (a chord), r*1 (a rest), x*0.5 (a
    hit of a noise voice), C5*1@-6 (six decibels quieter); ( ... )x4 repeats a group.
"""

import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

WAVES = {
    "sine", "square", "triangle", "sawtooth", "trapezium", "exp", "pluck",
    "noise", "whitenoise", "tpdfnoise", "pinknoise", "brownnoise",
}
SYNTH_RATE = 44100
NOISES = {"noise", "whitenoise", "tpdfnoise", "pinknoise", "brownnoise"}
FADE_TYPES = {"q", "h", "t", "l", "p"}
NOTE_OFFSETS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}



class RecipeError(Exception):
    """A recipe that cannot be played; the message names the file and line."""


class Part:
    def __init__(self, name, wave, args, line):
        self.name = name
        self.wave = wave
        self.args = args
        self.line = line
        self.gain = -12.0
        self.start = 0.0
        self.attack = 0.005
        self.release = 0.02
        self.fade_type = "q"
        self.fx = []
        self.events = []  # (pitches or [] for a rest, beats, gain dB)

    def beats(self):
        return self.start + sum(e[1] for e in self.events)


class Recipe:
    def __init__(self):
        self.tempo = 60.0
        self.length = None
        self.loop = False
        self.rate = 32000
        self.quality = 3
        self.master = []
        self.tail = 1.0
        self.level = -1.5
        self.parts = []

    def seconds(self, beats):
        return beats * 60.0 / self.tempo

    def total_beats(self):
        if self.length is not None:
            return self.length
        return max((p.beats() for p in self.parts), default=0.0)


def pitch_hz(text):
    """Hertz of a scientific pitch name (A4 = 440) or a plain number; None when neither."""
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", text)
    if m:
        semis = NOTE_OFFSETS[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]
        semis += (int(m.group(3)) - 4) * 12
        return 440.0 * 2.0 ** (semis / 12.0)
    if re.fullmatch(r"\d+(\.\d+)?", text):
        value = float(text)
        return value if value > 0 else None
    return None


def parse_pitch(text, noise):
    """The sox frequency text of one pitch or sweep; raises ValueError."""
    if noise:
        if text != "x":
            raise ValueError(f"a noise voice plays 'x', not '{text}'")
        return "x"
    m = re.fullmatch(r"(.+?)([:+/-])([A-G][#b]?-?\d|\d+(?:\.\d+)?)", text)
    if m and pitch_hz(m.group(1)) and pitch_hz(m.group(3)):
        # sox's smooth exponential sweep ('/') falls to a flat line for every wave but the
        # sine when it sweeps down; its stepped form ('-') curves the same way and works.
        separator = "-" if m.group(2) == "/" else m.group(2)
        return f"{pitch_hz(m.group(1)):.3f}{separator}{pitch_hz(m.group(3)):.3f}"
    hz = pitch_hz(text)
    if hz is None:
        raise ValueError(f"unknown pitch '{text}'")
    return f"{hz:.3f}"


def expand_groups(tokens):
    """Unrolls ( ... )xN groups, nested or not."""
    out, stack = [], []
    for token in tokens:
        if token == "(":
            stack.append(out)
            out = []
        elif re.fullmatch(r"\)x\d+", token):
            if not stack:
                raise ValueError("')' without '('")
            body, out = out, stack.pop()
            out.extend(body * int(token[2:]))
        elif token.startswith(")"):
            raise ValueError(f"a group ends with ')xN', not '{token}'")
        else:
            out.append(token)
    if stack:
        raise ValueError("'(' without ')xN'")
    return out


def parse_note(token, noise):
    m = re.fullmatch(r"([^*@]+)\*(\d+(?:\.\d+)?|\.\d+)(?:@(-?\d+(?:\.\d+)?))?", token)
    if not m:
        raise ValueError(f"a note is NOTE*BEATS, not '{token}'")
    beats = float(m.group(2))
    if beats <= 0:
        raise ValueError(f"'{token}' lasts no time")
    gain = float(m.group(3)) if m.group(3) else 0.0
    if m.group(1) == "r":
        return ([], beats, gain)
    return ([parse_pitch(p, noise) for p in m.group(1).split(",")], beats, gain)


def parse_recipe(text, name="recipe"):
    recipe = Recipe()
    part = None
    for number, raw in enumerate(text.splitlines(), 1):
        # '#' opens a comment only at the start of a word: F#3 is a pitch.
        words = re.sub(r"(^|\s)#.*", "", raw).split()
        if not words:
            continue
        key, args = words[0], words[1:]
        where = f"{name}:{number}"
        try:
            if key == "tempo":
                recipe.tempo = float(args[0])
                if recipe.tempo <= 0:
                    raise ValueError("the tempo must be above 0")
            elif key == "length":
                recipe.length = float(args[0])
            elif key == "loop":
                recipe.loop = True
            elif key == "rate":
                recipe.rate = int(args[0])
            elif key == "quality":
                recipe.quality = float(args[0])
            elif key == "tail":
                recipe.tail = float(args[0])
                if recipe.tail < 0:
                    raise ValueError("the tail cannot be negative")
            elif key == "level":
                recipe.level = float(args[0])
                if recipe.level > -0.5:
                    raise ValueError("the level must leave at least 0.5 dB of headroom")
            elif key == "master":
                recipe.master = args
            elif key == "part":
                if len(args) < 2 or args[1] not in WAVES:
                    raise ValueError("a part is 'part NAME WAVE [ARGS]' with a sox synth wave")
                part = Part(args[0], args[1], args[2:], number)
                recipe.parts.append(part)
            elif key in ("gain", "at", "env", "fx", "notes"):
                if part is None:
                    raise ValueError(f"'{key}' before any part")
                if key == "gain":
                    part.gain = float(args[0])
                elif key == "at":
                    part.start = float(args[0])
                elif key == "env":
                    part.attack, part.release = float(args[0]), float(args[1])
                    if len(args) > 2:
                        if args[2] not in FADE_TYPES:
                            raise ValueError(f"unknown fade type '{args[2]}'")
                        part.fade_type = args[2]
                elif key == "fx":
                    part.fx = args
                else:
                    noise = part.wave in NOISES
                    tokens = re.findall(r"\(|\)x?\d*|[^\s()]+", " ".join(args))
                    part.events += [parse_note(t, noise) for t in expand_groups(tokens)]
            else:
                raise ValueError(f"unknown word '{key}'")
        except IndexError:
            raise RecipeError(f"{where}: '{key}' needs a value") from None
        except ValueError as error:
            raise RecipeError(f"{where}: {error}") from None
    if not recipe.parts:
        raise RecipeError(f"{name}: no part")
    for p in recipe.parts:
        if not any(pitches for pitches, _, _ in p.events):
            raise RecipeError(f"{name}:{p.line}: part '{p.name}' plays no note")
    if recipe.total_beats() <= 0:
        raise RecipeError(f"{name}: the piece lasts no time")
    return recipe


def sox(*args):
    # -R: the same recipe gives the same bytes, noise and dither included.
    result = subprocess.run(["sox", "-V1", "-R", *map(str, args)], capture_output=True, text=True)
    if result.returncode != 0:
        raise RecipeError("sox " + " ".join(map(str, args))[:300] + "\n" + result.stderr.strip())


def note_chain(recipe, part, pitches, beats, gain, polyphony):
    """The sox effect chain that renders one note (or rest) of a part."""
    seconds = recipe.seconds(beats)
    if not pitches:
        return ["synth", f"{seconds:.5f}", "sine", "0", "vol", "0"]
    voices = (pitches * polyphony)[:polyphony] if len(pitches) < polyphony else pitches
    chain = ["synth", f"{seconds:.5f}"]
    for pitch in voices:
        chain.append(part.wave)
        if pitch != "x":
            chain.append(pitch)
        chain += part.args
    attack = min(part.attack, seconds / 2)
    release = min(part.release, seconds - attack)
    chain += ["fade", part.fade_type, f"{attack:.5f}", f"{seconds:.5f}", f"{release:.5f}"]
    # A chord is mixed down by averaging its voices: scale it back up so it is not quieter.
    chain += ["vol", f"{gain + 20 * math.log10(math.sqrt(polyphony)):.2f}dB"]
    return chain


def render_part(recipe, part, path):
    polyphony = max(len(pitches) for pitches, _, _ in part.events)
    post = ["pad", "0", f"{recipe.tail:.3f}", *part.fx] if part.fx else []
    if part.start > 0:
        post += ["pad", f"{recipe.seconds(part.start):.5f}"]
    # Effects after a ':' belong to the last chain only, so the part's own effects run over
    # the whole line of notes in a second pass.
    notes = path + ".notes.wav" if post else path
    # Voices are made at 44.1 kHz, the only rate sox plucks at; the file is resampled last.
    args = ["-r", SYNTH_RATE, "-c", polyphony, "-n", "-c", "1", "-b", "24", notes]
    for index, (pitches, beats, gain) in enumerate(part.events):
        if index:
            args.append(":")
        args += note_chain(recipe, part, pitches, beats, gain, polyphony)
    sox(*args)
    if post:
        sox(notes, path, *post)


def render(recipe, out_path):
    """Renders the recipe into out_path (written whole or not at all)."""
    work = tempfile.mkdtemp(prefix="kalvexa-sound-")
    try:
        mix_inputs = []
        for index, part in enumerate(recipe.parts):
            path = os.path.join(work, f"part{index}.wav")
            render_part(recipe, part, path)
            mix_inputs += ["-v", f"{10 ** (part.gain / 20):.6f}", path]
        mixed = os.path.join(work, "mix.wav")
        # The padding gives reverb and echo room to ring out instead of being cut off.
        master = ["highpass", "20", "pad", "0", f"{recipe.tail:.3f}", *recipe.master]
        if len(recipe.parts) > 1:
            sox("-m", *mix_inputs, "-b", "24", mixed, *master)
        else:
            sox(*mix_inputs, "-b", "24", mixed, *master)
        length = recipe.seconds(recipe.total_beats())
        if recipe.loop:
            final = fold_loop(mixed, length, work)
            ending = []
        else:
            final = os.path.join(work, "cut.wav")
            if recipe.length is not None:
                sox(mixed, final, "trim", "0", f"{length:.5f}")
            else:
                sox(mixed, final, "reverse", "silence", "1", "0.002", "-60d", "reverse")
            # Whatever still rings at the cut dies away instead of stopping dead.
            fade_out = min(0.25, sound_seconds(final) / 5)
            ending = ["fade", "q", "0", "-0", f"{fade_out:.3f}"]
        # Encoded beside the work files and moved in whole: a failed build leaves no half file
        # that a later build would take for finished.
        encoded = os.path.join(work, "out.ogg")
        # Normalised under full scale: Vorbis rings past the peaks it is given.
        sox(final, "-r", recipe.rate, "-C", recipe.quality, encoded, *ending,
            "gain", "-n", f"{recipe.level:.2f}")
        target_dir = os.path.dirname(os.path.abspath(out_path))
        os.makedirs(target_dir, exist_ok=True)
        with tempfile.NamedTemporaryFile(dir=target_dir, suffix=".part", delete=False) as part:
            with open(encoded, "rb") as source:
                shutil.copyfileobj(source, part)
        try:
            os.chmod(part.name, 0o644)  # a temporary file is private; a shipped sound is not
            os.replace(part.name, out_path)
        except OSError:
            os.remove(part.name)
            raise
    finally:
        shutil.rmtree(work, ignore_errors=True)


def fold_loop(mixed, length, work):
    """Cuts a looping piece at its length and adds what rang on past it to the start."""
    head = os.path.join(work, "head.wav")
    tail = os.path.join(work, "tail.wav")
    folded = os.path.join(work, "loop.wav")
    sox(mixed, head, "trim", "0", f"{length:.5f}", "pad", "0", f"{length:.5f}",
        "trim", "0", f"{length:.5f}")
    total = sound_seconds(mixed)
    if total > length + 0.001:
        sox(mixed, tail, "trim", f"{length:.5f}")
        sox("-m", "-v", "1", head, "-v", "1", tail, "-b", "24", folded, "trim", "0",
            f"{length:.5f}")
        return folded
    return head


def sound_seconds(path):
    result = subprocess.run(["soxi", "-D", path], capture_output=True, text=True, check=True)
    return float(result.stdout.strip())


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    try:
        with open(argv[0], encoding="utf-8") as f:
            recipe = parse_recipe(f.read(), argv[0])
        render(recipe, argv[1])
    except (OSError, RecipeError) as error:
        print(f"soundgen: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
