"""The check over built content finds each kind of fault it is there for."""

import json
import os
import shutil
import tempfile
import unittest

import soundcheck
import soundgen


class CheckTest(unittest.TestCase):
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
        return soundcheck.check(table, self.content, self.recipes, requirements)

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
