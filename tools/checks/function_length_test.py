"""The function length check on a small tree: what it counts as a function, and how long."""

import shutil
import tempfile
import unittest

import function_length
from repository import write_file as write


def body(lines):
    return "\n".join(f"    step({n});" for n in range(lines))


class FunctionLengthTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="function-length-")

    def tearDown(self):
        shutil.rmtree(self.root)

    def test_a_function_of_sixty_lines_passes_and_one_more_fails(self):
        write(self.root, "src/game/fine.cpp", "void Fine() {\n" + body(58) + "\n}\n")
        self.assertEqual(function_length.check(self.root), [])
        write(self.root, "src/game/long.cpp", "int x;\nvoid Long(int a,\n          int b) {\n" + body(59) + "\n}\n")
        self.assertEqual(function_length.check(self.root), ["src/game/long.cpp:3: Long runs 61 lines"])

    def test_namespaces_classes_tables_and_lambdas_are_not_functions_of_their_own(self):
        long_table = "const int kTable[] = {\n" + ",\n".join("    1" for _ in range(80)) + "\n};\n"
        lambdas = "void Short() {\n    auto f = [] {\n        step();\n    };\n}\n"
        member = "class A {\n  public:\n    void Inline() { step(); }\n};\n"
        text = "namespace a {\nnamespace {\n" + long_table + lambdas + member + "}  // namespace\n}\n"
        write(self.root, "engine/core/tables.cpp", text)
        self.assertEqual(function_length.check(self.root), [])

    def test_braces_in_comments_and_texts_are_not_counted(self):
        text = 'void F() {\n    // a { in a comment\n    const char* t = "}";\n    /* } */\n}\n' + "void G() {\n" + body(70) + "\n}\n"
        write(self.root, "src/ui/braces.cpp", text)
        self.assertEqual(function_length.check(self.root), ["src/ui/braces.cpp:6: G runs 72 lines"])

    def test_only_the_game_and_the_engine_are_held_to_it(self):
        write(self.root, "tests/ui/long_test.cpp", "void T() {\n" + body(90) + "\n}\n")
        write(self.root, "tools/bot/long.cpp", "void T() {\n" + body(90) + "\n}\n")
        self.assertEqual(function_length.check(self.root), [])


if __name__ == "__main__":
    unittest.main()
