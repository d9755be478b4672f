"""Checks of the recipe reader and of the renderer's cut, fold and trim."""

import json
import os
import shutil
import tempfile
import unittest

import soundgen


class ParseTest(unittest.TestCase):
    def test_note_tokens(self):
        cases = [
            ("A4*1", [(["440.000"], 1.0, 0.0)]),
            ("C4*0.5", [(["261.626"], 0.5, 0.0)]),
            ("F#3*2 Bb3*.5", [(["184.997"], 2.0, 0.0), (["233.082"], 0.5, 0.0)]),
            ("220*1@-6", [(["220.000"], 1.0, -6.0)]),
            ("A4/A3*1", [(["440.000-220.000"], 1.0, 0.0)]),
            ("A4:A3*1", [(["440.000:220.000"], 1.0, 0.0)]),
            ("C4,E4*1", [(["261.626", "329.628"], 1.0, 0.0)]),
            ("r*1 A4*1", [([], 1.0, 0.0), (["440.000"], 1.0, 0.0)]),
            ("(A4*1 (r*1)x2)x2", [(["440.000"], 1.0, 0.0), ([], 1.0, 0.0), ([], 1.0, 0.0)] * 2),
        ]
        for notes, events in cases:
            with self.subTest(notes=notes):
                recipe = soundgen.parse_recipe(f"part a sine\n  notes {notes}\n")
                self.assertEqual(recipe.parts[0].events, events)

    def test_errors_name_the_line(self):
        cases = [
            ("part a sine\n  notes H4*1\n", "t:2: unknown pitch 'H4'"),
            ("part a sine\n  notes A4\n", "t:2: a note is NOTE*BEATS"),
            ("part a sine\n  notes A4*0\n", "t:2: 'A4*0' lasts no time"),
            ("part a sine\n  notes (A4*1\n", "t:2: '(' without ')xN'"),
            ("part a noise\n  notes A4*1\n", "t:2: a noise voice plays 'x'"),
            ("part a flute\n", "t:1: a part is"),
            ("gain -3\n", "t:1: 'gain' before any part"),
            ("tempo\n", "t:1: 'tempo' needs a value"),
            ("tempo 0\npart a sine\n  notes A4*1\n", "t:1: the tempo must be above 0"),
            ("part a sine\n  notes r*1\n", "t:1: part 'a' plays no note"),
            ("loop\n", "t: no part"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                with self.assertRaises(soundgen.RecipeError) as caught:
                    soundgen.parse_recipe(text, "t")
                self.assertIn(message, str(caught.exception))

    def test_hash_is_a_comment_only_at_a_word_start(self):
        recipe = soundgen.parse_recipe("# title\npart a sine # voice\n  notes F#4*1 # end\n")
        self.assertEqual(recipe.parts[0].events, [(["369.994"], 1.0, 0.0)])


class RenderTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def render(self, text):
        out = os.path.join(self.dir, "out", "sound.ogg")
        soundgen.render(soundgen.parse_recipe(text), out)
        return out

    def test_loop_is_cut_at_its_length_and_rings_into_its_start(self):
        # The note lasts twice the loop: its second half must come back at the start.
        out = self.render("tempo 120\nlength 2\nloop\npart a sine\n  env 0.01 0.01\n"
                          "  notes r*1 A3*4\n")
        self.assertAlmostEqual(soundgen.sound_seconds(out), 1.0, places=3)
        first, last = soundgen.edge_samples(out, 400)
        self.assertGreater(max(abs(s) for s in first), 0.3)
        self.assertLess(abs(first[0] - last[-1]), soundgen.LOOP_SEAM_STEP)

    def test_reverb_rings_out_and_silence_is_trimmed(self):
        out = self.render("part a sine\n  notes A4*0.2\ntail 3\nmaster reverb 40\n")
        seconds = soundgen.sound_seconds(out)
        self.assertGreater(seconds, 0.4)  # the reverb was not cut with the note
        self.assertLess(seconds, 3.0)  # the silent padding was cut away
        peak, rms, _ = soundgen.stats(out)
        self.assertLess(peak, soundgen.CLIP_LEVEL)
        self.assertGreater(rms, soundgen.SILENT_RMS)

    def test_every_wave_sweeps_down_and_up_audibly(self):
        for wave in sorted(soundgen.WAVES - soundgen.NOISES - {"pluck"}):
            for sweep in ("A4/A3", "A3/A4", "A4:A3", "A4+A3"):
                with self.subTest(wave=wave, sweep=sweep):
                    out = self.render(f"part a {wave}\n  notes {sweep}*0.5\n")
                    # A broken sweep is a flat line: after its first step nothing moves.
                    _, rms, _ = soundgen.stats(out, 0.15, 0.2)
                    self.assertGreater(rms, 0.1)

    def test_failed_render_leaves_no_file(self):
        out = os.path.join(self.dir, "bad.ogg")
        recipe = soundgen.parse_recipe("part a sine\n  fx nosucheffect\n  notes A4*1\n")
        with self.assertRaises(soundgen.RecipeError):
            soundgen.render(recipe, out)
        self.assertEqual(os.listdir(self.dir), [])


class CheckTest(unittest.TestCase):
    """The check over built content finds each kind of fault it is there for."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.recipes = os.path.join(self.dir, "art")
        self.content = os.path.join(self.dir, "content")
        self.table = []

    def tearDown(self):
        shutil.rmtree(self.dir)

    def add(self, name, recipe, *synth):
        """An entry, its recipe, and a file made straight by sox (None: no file)."""
        path = "sounds/" + name.lower()
        self.table.append({"ID": name, "PATH": path})
        os.makedirs(os.path.join(self.recipes, "sounds"), exist_ok=True)
        with open(os.path.join(self.recipes, path + ".recipe"), "w") as f:
            f.write(recipe)
        if synth:
            os.makedirs(os.path.join(self.content, "sounds"), exist_ok=True)
            soundgen.sox("-n", "-r", "32000", os.path.join(self.content, path + ".ogg"), *synth)

    def problems(self, requirements=None):
        table = os.path.join(self.dir, "sound.json")
        with open(table, "w") as f:
            json.dump(self.table, f)
        return soundgen.check(table, self.content, self.recipes, requirements)

    def test_faults(self):
        tone = "part a sine\n  notes A4*1\n"
        loop = "length 1\nloop\npart a sine\n  notes A4*1\n"
        good = ("synth", "0.5", "sine", "440", "gain", "-3")
        self.add("FINE", tone, *good)
        self.add("BGM_LOOP", loop, "synth", "1", "sine", "440", "gain", "-3")
        self.add("QUIET", tone, "synth", "0.5", "sine", "440", "gain", "-60")
        self.add("LOUD", tone, "synth", "0.5", "square", "440", "gain", "3")
        self.add("LONG", tone, "synth", "6", "sine", "440", "gain", "-3")
        self.add("MISSING", tone)
        # A sawtooth cut mid-ramp: its last sample is far from its first.
        self.add("BGM_SEAM", loop.replace("length 1", "length 1.0125"),
                 "synth", "1.0125", "sawtooth", "40", "gain", "-3")
        self.add("BGM_SHORT", loop, "synth", "0.5", "sine", "440", "gain", "-3")
        with open(os.path.join(self.recipes, "sounds", "stray.recipe"), "w") as f:
            f.write(tone)
        requirements = os.path.join(self.dir, "requirements.json")
        with open(requirements, "w") as f:
            json.dump({"sounds": {"effects": ["FINE", "ABSENT"]}, "texts": ["NOT_A_SOUND"]}, f)
        found = "\n".join(self.problems(requirements))
        for expected in ("QUIET: silent", "LOUD: clips", "LONG: 6.00 s, longer than",
                         "MISSING: not built", "BGM_SEAM: loop seam jumps",
                         "BGM_SHORT: loops after 0.500 s, not 1.000 s",
                         "stray.recipe: no entry", "ABSENT: required but not in"):
            self.assertIn(expected, found)
        for clean in ("FINE", "BGM_LOOP", "NOT_A_SOUND"):
            self.assertNotIn(clean + ":", found)


if __name__ == "__main__":
    unittest.main()
