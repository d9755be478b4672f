"""The include check on small trees, and on a copy of the repository with a back-include planted."""

import contextlib
import io
import os
import shutil
import tempfile
import unittest

import include_layers
from repository import write_file as write

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class SmallTreeTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="include-layers-")
        for path in ["engine/base/log.h", "engine/core/node.h", "engine/render/sprite.h",
                     "engine/audio/audio.h",
                     "src/content/game_state.h", "src/state/game_data.h", "src/sound/game_sound.h",
                     "src/ui/creation.h", "src/events/event_layer.h", "src/scenes/scene_manager.h",
                     "tests/support/driver.h", "tests/ui/screen_fixture.h", "tests/events/event_fixture.h",
                     "tools/bot/bot_game.h"]:
            write(self.root, path, "#pragma once\n")

    def tearDown(self):
        shutil.rmtree(self.root)

    def problems_with(self, path, include):
        write(self.root, path, f"#include {include}\n")
        return include_layers.check(self.root)

    def test_includes_that_keep_to_the_layers(self):
        cases = [
            ("src/ui/tip_layer.cpp", '"state/game_data.h"'),  # down, through the src/ root
            ("src/ui/tip_layer.cpp", '"engine/render/sprite.h"'),  # the game over the engine
            ("src/ui/tip_layer.cpp", '"creation.h"'),  # its own folder, by its own name
            ("engine/render/texture.cpp", '"engine/base/log.h"'),
            ("tests/ui/tip_test.cpp", '"support/driver.h"'),
            ("tests/replay/bot_test.cpp", '"bot_game.h"'),  # the bot's own include path
            ("src/ui/tip_layer.cpp", "<vector>"),
            ("src/ui/tip_layer.cpp", "<creation.h>"),  # brackets skip the file's own folder
            ("src/ui/tip_layer.cpp", '"json/json.h"'),  # not ours
            ("src/ui/tip_layer.cpp", '"src/missing.h"'),
        ]
        for path, include in cases:
            with self.subTest(path=path, include=include):
                self.assertEqual(self.problems_with(path, include), [])
                os.remove(os.path.join(self.root, path))

    def test_includes_against_the_layers(self):
        cases = [
            ("engine/core/node.cpp", '"src/ui/creation.h"', "src/ui sits above engine/core"),
            ("engine/base/files.cpp", '"engine/core/node.h"', "engine/core sits above engine/base"),
            ("src/content/item.cpp", '"state/game_data.h"', "src/state sits above src/content"),
            ("src/ui/system_layer.cpp", '"scenes/scene_manager.h"', "src/scenes sits above src/ui"),
            ("src/ui/result_layer.cpp", '"../events/event_layer.h"', "src/events sits above src/ui"),
            ("src/content/item.cpp", "<state/game_data.h>", "src/state sits above src/content"),
            ("src/state/economy.cpp", '"sound/game_sound.h"', "src/state and src/sound sit side by side"),
            ("engine/audio/audio.cpp", '"engine/render/sprite.h"', "engine/audio and engine/render sit side"),
            ("tests/ui/shop_test.cpp", '"events/event_fixture.h"', "tests/ui and tests/events sit side"),
            ("tests/support/driver.cpp", '"ui/screen_fixture.h"', "tests/ui sits above tests/support"),
            ("tools/bot/bot_game.cpp", '"support/driver.h"', "tools/bot and tests/support sit side"),
        ]
        for path, include, why in cases:
            with self.subTest(path=path, include=include):
                problems = self.problems_with(path, include)
                self.assertEqual(len(problems), 1, problems)
                self.assertTrue(problems[0].startswith(f"{path}:1: includes "), problems[0])
                self.assertIn(why, problems[0])
                os.remove(os.path.join(self.root, path))

    def test_a_folder_with_no_place_in_the_layers_fails(self):
        problems = self.problems_with("src/network/peer.cpp", '"state/game_data.h"')
        self.assertEqual(len(problems), 1)
        self.assertIn("src/network: a folder of C++ with no place in the layers", problems[0])

    def test_a_commented_include_is_no_include(self):
        commented = '\n// #include "scenes/scene_manager.h"\n'
        self.assertEqual(self.problems_with("src/ui/tip_layer.cpp", commented), [])

    def test_the_build_folders_are_not_read(self):
        self.assertEqual(self.problems_with("build-asan/src/ui/x.cpp", '"scenes/scene_manager.h"'), [])


class PlantedInTheRepositoryTest(unittest.TestCase):
    """The repository as it is keeps to its layers; one include planted against them fails it."""

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="include-layers-repo-")
        for top in ["engine", "src", "tests", "tools", "bench", "fuzz"]:
            shutil.copytree(os.path.join(REPOSITORY, top), os.path.join(self.root, top),
                            ignore=shutil.ignore_patterns("fixtures", "__pycache__", "*.png", "*.ogg",
                                                          "*.svg"))

    def tearDown(self):
        shutil.rmtree(self.root)

    def test_a_planted_back_include_fails(self):
        self.assertEqual(include_layers.check(self.root), [])
        planted = os.path.join(self.root, "src/ui/system_layer.cpp")
        with open(planted, encoding="utf-8") as source:
            lines = source.read().splitlines(keepends=True)
        lines.insert(2, '#include "scenes/scene_manager.h"\n')
        with open(planted, "w", encoding="utf-8") as out:
            out.writelines(lines)
        self.assertEqual(include_layers.check(self.root),
                         ["src/ui/system_layer.cpp:3: includes src/scenes/scene_manager.h, "
                          "but src/scenes sits above src/ui"])
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            self.assertEqual(include_layers.main(["include_layers.py", self.root]), 1)
        self.assertIn("src/ui/system_layer.cpp:3:", printed.getvalue())


if __name__ == "__main__":
    unittest.main()
