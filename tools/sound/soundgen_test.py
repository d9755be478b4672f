"""Checks of the recipe reader and of the renderer's cut, fold and trim."""

import os
import shutil
import tempfile
import unittest

import soundcheck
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
        first, last = soundcheck.edge_samples(out, 400)
        self.assertGreater(max(abs(s) for s in first), 0.3)
        self.assertLess(abs(first[0] - last[-1]), soundcheck.LOOP_SEAM_STEP)

    def test_reverb_rings_out_and_silence_is_trimmed(self):
        out = self.render("part a sine\n  notes A4*0.2\ntail 3\nmaster reverb 40\n")
        seconds = soundgen.sound_seconds(out)
        self.assertGreater(seconds, 0.4)  # the reverb was not cut with the note
        self.assertLess(seconds, 3.0)  # the silent padding was cut away
        peak, rms, _ = soundcheck.stats(out)
        self.assertLess(peak, soundcheck.CLIP_LEVEL)
        self.assertGreater(rms, soundcheck.SILENT_RMS)

    def test_every_wave_sweeps_down_and_up_audibly(self):
        for wave in sorted(soundgen.WAVES - soundgen.NOISES - {"pluck"}):
            for sweep in ("A4/A3", "A3/A4", "A4:A3", "A4+A3"):
                with self.subTest(wave=wave, sweep=sweep):
                    out = self.render(f"part a {wave}\n  notes {sweep}*0.5\n")
                    # A broken sweep is a flat line: after its first step nothing moves.
                    _, rms, _ = soundcheck.stats(out, 0.15, 0.2)
                    self.assertGreater(rms, 0.1)

    def test_failed_render_leaves_no_file(self):
        out = os.path.join(self.dir, "bad.ogg")
        recipe = soundgen.parse_recipe("part a sine\n  fx nosucheffect\n  notes A4*1\n")
        with self.assertRaises(soundgen.RecipeError):
            soundgen.render(recipe, out)
        self.assertEqual(os.listdir(self.dir), [])


if __name__ == "__main__":
    unittest.main()
