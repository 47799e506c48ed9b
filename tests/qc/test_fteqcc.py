#!/usr/bin/env python3
"""Compiles what mapemit generates with fteqcc, a real QuakeC compiler, for every layout.

Lays out a QuakeC source tree per case: the host fixture (defs.qc, main.qc), one waypoint file
per map under maps/, and maps/maplist.txt; runs mapemit in maps/ and fteqcc on progs.src. The
glue for each host base is compiled the same way, beside the generated files, with that base's
own definitions (netquake/, quakeworld/): two-argument stuffcmd, and sprint with or without a
print level. Exits 77 (reported as skipped) when fteqcc is not installed.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SKIP = 77

parser = argparse.ArgumentParser()
parser.add_argument("--mapemit", required=True)
parser.add_argument("--emulator", default="")
parser.add_argument("--example", required=True)
parser.add_argument("--glue", required=True)
ARGS, UNITTEST_ARGS = parser.parse_known_args()
FTEQCC = shutil.which("fteqcc")


def map_names(count):
    """`count` distinct identifiers, dm4 among them, in no particular order."""
    names = ["dm4"] + ["e%dm%d" % (i // 9 + 1, i % 9 + 1) for i in range(count - 1)]
    return list(reversed(names[:count]))


def fteqcc(source_dir):
    """Runs fteqcc in source_dir; returns (exit status, output)."""
    result = subprocess.run([FTEQCC], cwd=source_dir, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, timeout=300)
    return result.returncode, result.stdout.decode("latin-1")


class Compiles(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="mapemit_qc_")

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def run_mapemit(self, cwd, empty=False):
        command = ([ARGS.emulator] if ARGS.emulator else []) + [ARGS.mapemit]
        result = subprocess.run(command, cwd=cwd, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)
        if empty:
            self.assertRegex(result.stderr, rb"^maplist\.txt:1: warning: the list gives no map "
                             rb"names[^\n]*\n$")
        else:
            self.assertEqual(result.stderr, b"", "a clean list gives no warnings")

    def assert_compiles(self, source_dir):
        status, output = fteqcc(source_dir)
        self.assertEqual(status, 0, output)
        self.assertTrue(os.path.isfile(os.path.join(source_dir, "progs.dat")), output)

    def lay_out(self, tree, count, files, sources):
        """A source tree with the given fixture files, a progs.src of the given sources, and
        `count` waypoint files; runs mapemit in its maps/."""
        maps = os.path.join(tree, "maps")
        os.makedirs(maps)
        for path in files:
            shutil.copy(path, tree)
        with open(os.path.join(tree, "progs.src"), "w") as f:
            f.write("progs.dat\n" + "".join(name + "\n" for name in sources))
        names = map_names(count)
        for name in names:
            with open(os.path.join(maps, "map_%s.qc" % name), "w") as f:
                f.write("void() map_%s =\n{\n\tdprint(\"%s\\n\");\n};\n" % (name, name))
        with open(os.path.join(maps, "maplist.txt"), "w") as f:
            f.write("".join("map_%s.qc\n" % name for name in names))
        self.run_mapemit(maps, empty=count == 0)

    def test_every_layout_compiles(self):
        # 0 and 1 names; 17: two alias groups; 129: the four-column listing; 1000: past 800.
        for count in [0, 1, 17, 129, 1000]:
            with self.subTest(count=count):
                tree = os.path.join(self.root, str(count))
                self.lay_out(tree, count, [os.path.join(HERE, n) for n in ("defs.qc", "main.qc")],
                             ["defs.qc", "wp_qclist.qc", "wp_aliases.qc", "wp_list.qc", "main.qc"])
                self.assert_compiles(tree)

    def test_glue_compiles_with_stock_definitions(self):
        for base in ["netquake", "quakeworld"]:
            for count in [0, 1, 17, 129]:
                with self.subTest(base=base, count=count):
                    tree = os.path.join(self.root, "%s_%d" % (base, count))
                    fixture = os.path.join(HERE, base)
                    self.lay_out(tree, count,
                                 [os.path.join(fixture, "defs.qc"),
                                  os.path.join(ARGS.glue, base + ".qc"),
                                  os.path.join(fixture, "mod.qc")],
                                 ["defs.qc", base + ".qc", "mod.qc"])
                    self.assert_compiles(tree)

    def test_glue_stops_at_a_macro_of_the_mod(self):
        # The glue would undefine the mod's own macro: it must say so rather than lose it.
        for base in ["netquake", "quakeworld"]:
            for macro in ["stuffcmd", "sprint_qz"]:
                with self.subTest(base=base, macro=macro):
                    tree = os.path.join(self.root, "%s_%s" % (base, macro))
                    fixture = os.path.join(HERE, base)
                    self.lay_out(tree, 1,
                                 [os.path.join(fixture, "defs.qc"),
                                  os.path.join(ARGS.glue, base + ".qc"),
                                  os.path.join(fixture, "mod.qc")],
                                 ["defs.qc", "macro.qc", base + ".qc", "mod.qc"])
                    with open(os.path.join(tree, "macro.qc"), "w") as f:
                        f.write("#define %s mod_%s\n" % (macro, macro))
                    status, output = fteqcc(tree)
                    self.assertFalse(os.path.isfile(os.path.join(tree, "progs.dat")), output)
                    self.assertIn("mapemit glue: %s is already a macro" % macro, output)

    def test_bundled_example_compiles(self):
        example = os.path.join(self.root, "example")
        shutil.copytree(ARGS.example, example)
        self.run_mapemit(os.path.join(example, "maps"))
        self.assert_compiles(example)


if __name__ == "__main__":
    if FTEQCC is None:
        print("fteqcc is not installed: skipping the QuakeC compile tests")
        sys.exit(SKIP)
    unittest.main(argv=[sys.argv[0]] + UNITTEST_ARGS, verbosity=2)
