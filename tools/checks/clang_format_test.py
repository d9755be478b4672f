"""The format check on a small tree with the repository's .clang-format."""

import contextlib
import io
import os
import shutil
import tempfile
import unittest

import clang_format

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


@unittest.skipIf(clang_format.find_clang_format()[0] is None, "no clang-format 14 here")
class ClangFormatTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="clang-format-")
        shutil.copy(os.path.join(REPOSITORY, ".clang-format"), self.root)

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)

    def run_check(self):
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            status = clang_format.main(["clang_format.py", self.root])
        return status, printed.getvalue()

    def test_formatted_files_pass(self):
        self.write("src/ui/a.h", "#pragma once\n\nint Twice(int n);\n")
        self.write("src/ui/a.cpp", '#include "ui/a.h"\n\nint Twice(int n) {\n    return 2 * n;\n}\n')
        self.assertEqual(self.run_check(), (0, ""))

    def test_each_file_that_disagrees_is_named(self):
        self.write("src/ui/a.cpp", "int Twice(int n) {\n  return 2*n;\n}\n")  # two-space indent
        self.write("src/ui/b.cpp", '#include "ui/z.h"\n#include "ui/a.h"\n')  # unsorted
        self.write("src/ui/c.cpp", "int Three() {\n    return 3;\n}\n")
        self.write("build/src/d.cpp", "int  Four( ) ;\n")  # what the build makes is not ours
        status, printed = self.run_check()
        self.assertEqual(status, 1)
        self.assertEqual(printed.splitlines(), [
            "src/ui/a.cpp: not as clang-format writes it",
            "src/ui/b.cpp: not as clang-format writes it",
            "2 file(s) to format: `make format` mends them",
        ])


if __name__ == "__main__":
    unittest.main()
