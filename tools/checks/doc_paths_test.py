"""The guides' path check on a small tree: what it finds missing, and what it leaves alone."""

import os
import shutil
import tempfile
import unittest

import doc_paths
from repository import write_file as write


class DocPathsTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="doc-paths-")
        for path in ["README.md", "src/ui/creation.h", "src/state/game_data.h", "engine/core/node.h",
                     "engine/render/ATLAS.md", "tests/support/driver.h", "data/system.json", "build/kalvexa"]:
            write(self.root, path, "")

    def tearDown(self):
        shutil.rmtree(self.root)

    def problems_in(self, text, guide="docs/GUIDE.md"):
        write(self.root, guide, text)
        return doc_paths.check(self.root)

    def test_paths_that_exist_or_are_not_looked_for(self):
        cases = [
            "`src/ui/creation.h`",
            "`src/ui/` and `tests/support`",
            "`ui/creation.h` and `core/node.h`, under src/ and engine/",
            "`render/ATLAS.md`",
            "`./build/kalvexa --headless`",  # what the build makes
            "`build/content/images/ui.json`",
            "`src/scenes/<name>_scene.h`",  # a file a recipe asks for
            "`bench/*_bench.cpp`",
            "`images/ui.json` is a path of the content root",
            "`1/60 s` and `and/or`",
            "[the guide](../README.md), [a section](#tests), [a site](https://example.org/a/b)",
            "[the atlas](../engine/render/ATLAS.md#frames)",
            "```sh\nSDL_VIDEODRIVER=dummy ./build/tests/tests_ui src/ui/creation.h\n```",
        ]
        for text in cases:
            with self.subTest(text=text):
                self.assertEqual(self.problems_in(text + "\n"), [])

    def test_paths_that_do_not_exist(self):
        cases = [
            ("`src/ui/screen_fixture.h`", 2, "names src/ui/screen_fixture.h"),
            ("see `tests/ui/`", 2, "names tests/ui/"),
            ("`ui/shop_trade.h`", 2, "names ui/shop_trade.h"),
            ("[the saves](SAVES.md)", 2, "links to SAVES.md"),
            ("[the atlas](../engine/ATLAS.md#frames)", 2, "links to ../engine/ATLAS.md"),
            ("run `./build/tests/tests_ui tests/support/gone.h` alone", 2, "names tests/support/gone.h"),
            ("```sh\n./build/tests/tests_ui tests/support/gone.h\n```", 3, "names tests/support/gone.h"),
        ]
        for text, line, why in cases:
            with self.subTest(text=text):
                problems = self.problems_in("A line first.\n" + text + "\n")
                self.assertEqual(len(problems), 1, problems)
                self.assertTrue(problems[0].startswith(f"docs/GUIDE.md:{line}: "), problems[0])
                self.assertIn(why, problems[0])

    def test_every_guide_of_the_tree_is_read_and_links_resolve_from_its_folder(self):
        write(self.root, "engine/PLATFORM.md", "[the atlas](render/ATLAS.md), [gone](render/GONE.md)\n")
        self.assertEqual(self.problems_in("nothing here\n"),
                         ["engine/PLATFORM.md:1: links to render/GONE.md, which does not exist"])


if __name__ == "__main__":
    unittest.main()
