#!/usr/bin/env python3
"""Builds the example mod with the rules it ships, example/Makefile (GNU make) and
example/build.ninja (ninja), with real fteqcc, case by case.

Each case copies the example into a scratch directory, builds it once (or not), changes
something, builds again, and checks what ran (wrappers named mapemit and fteqcc first on the
PATH count their runs), which of the four generated files changed (inode and time), what the
build printed, and that a build after it does nothing. Then: a list mistake fails every build
until it is mended; the compiled file is the one progs.src names; make -n and -q tell the truth;
a list saved during a run is picked up. Exits 77 (reported as skipped) when make, ninja or
fteqcc is missing.
"""

import argparse
import collections
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

SKIP = 77
OUTPUTS = ["maps.h", "wp_qclist.qc", "wp_aliases.qc", "wp_list.qc"]
NOT_LISTED = b": warning: waypoint file is not in the map list"
# What each tool says when it finds nothing to do.
IDLE = {"make": b"is up to date", "ninja": b"ninja: no work to do"}
BUILT = ["*.dat", "*.lno", "fteqcc.log", "*.stamp", "progs.dd", ".mapemit-waypoints", ".ninja_*"]
# Turns --strict off: on make's command line, or as the line of build.ninja that it replaces.
LENIENT = "MAPEMIT_STRICT="
NINJA_STRICT = "strict = --strict\n"
CLEAN = {"make": ["make", "clean"], "ninja": ["ninja", "-t", "clean"]}
# Sources are given this age before the first build, so that what a build writes is newer
# even where the file system keeps times in whole seconds.
AGE = 3600
# What a file manager names a copy.
COPY = "map_dm4 - Copy.qc"

parser = argparse.ArgumentParser()
parser.add_argument("--mapemit", required=True)
parser.add_argument("--example", required=True)
ARGS, UNITTEST_ARGS = parser.parse_known_args()
FTEQCC = shutil.which("fteqcc")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data, mode="w"):
    with open(path, mode) as f:
        f.write(data)


def add_waypoint_file(tree, _tool):
    path = os.path.join(tree, "maps", "map_new.qc")
    write(path, "void() map_new =\n{\n};\n")
    old = time.time() - AGE  # not newer than progs.dat: only mapemit has a reason to run
    os.utime(path, (old, old))


def list_new_map(tree, _tool):
    write(os.path.join(tree, "maps", "maplist.txt"), "map_new.qc\n", "a")


def add_and_list(tree, tool):
    add_waypoint_file(tree, tool)
    list_new_map(tree, tool)


def touch_list(tree, _tool):
    os.utime(os.path.join(tree, "maps", "maplist.txt"))


def remove_outputs(tree, _tool):
    for name in OUTPUTS:
        os.remove(os.path.join(tree, name))


def remove_wp_list(tree, _tool):
    os.remove(os.path.join(tree, "wp_list.qc"))


def remove_waypoint_file(tree, _tool):
    os.remove(os.path.join(tree, "maps", "map_new.qc"))


def add_other_file(tree, _tool):
    write(os.path.join(tree, "maps", "notes.txt"), "dm4: add waypoints near the lift\n")


def edit_waypoint_file(tree, _tool):
    write(os.path.join(tree, "maps", "map_dm2.qc"), "// moved a waypoint\n", "a")


def add_copy_with_blanks(tree, _tool):
    shutil.copy(os.path.join(tree, "maps", "map_dm4.qc"), os.path.join(tree, "maps", COPY))


def clean(tree, tool):
    subprocess.run(CLEAN[tool], cwd=tree, check=True, capture_output=True, timeout=300)


# before: done to the copy before anything is built; primed: whether a build comes before the
# change; make_args: extra arguments to make (LENIENT turns --strict off for ninja too). Then
# what the build after the change must do: how many times mapemit and fteqcc run, which outputs
# change, how many warnings it prints.
Case = collections.namedtuple(
    "Case", "name before primed change make_args runs compiles changed warnings")
CASES = [
    Case("first build", None, False, None, [], 1, 1, [], 0),
    Case("from clean, in parallel", remove_outputs, False, None, ["-j4"], 1, 1, OUTPUTS, 0),
    Case("nothing changed", None, True, None, [], 0, 0, [], 0),
    Case("list touched", None, True, touch_list, [], 1, 0, [], 0),
    Case("list names another map", None, True, add_and_list, [], 1, 1, OUTPUTS, 0),
    Case("output removed", None, True, remove_wp_list, [], 1, 1, ["wp_list.qc"], 0),
    Case("waypoint file added, not strict", None, True, add_waypoint_file, [LENIENT], 1, 0, [], 1),
    Case("waypoint file removed, not strict", add_waypoint_file, True, remove_waypoint_file,
         [LENIENT], 1, 0, [], 0),
    Case("copy with blanks, not strict", None, True, add_copy_with_blanks, [LENIENT], 1, 0, [], 1),
    Case("other file added to maps/", None, True, add_other_file, [], 0, 0, [], 0),
    Case("waypoint file edited", None, True, edit_waypoint_file, [], 0, 1, [], 0),
    Case("cleaned", None, True, clean, [], 1, 1, OUTPUTS, 0),
]


def restore(relative):
    """A mend: puts back the example's own copy of a file."""
    return lambda tree: shutil.copy(os.path.join(ARGS.example, relative),
                                    os.path.join(tree, relative))


def remove(relative):
    return lambda tree: os.remove(os.path.join(tree, relative))


def append_to_list(text):
    return lambda tree: write(os.path.join(tree, "maps", "maplist.txt"), text, "a")


# Each mistake: how it is made, the warning it must bring, and how it is mended.
Mistake = collections.namedtuple("Mistake", "name make warning mend")
MISTAKES = [
    Mistake("a line twice", append_to_list("map_dm4.qc\n"),
            b"warning: map name 'dm4' is already given by line 1", restore("maps/maplist.txt")),
    Mistake("a blank last line", append_to_list("\n"), b"warning: line gives an empty map name",
            restore("maps/maplist.txt")),
    Mistake("a listed waypoint file removed", remove("maps/map_dm2.qc"),
            b"warning: map name 'dm2' has no waypoint file", restore("maps/map_dm2.qc")),
    Mistake("a waypoint file not listed", lambda tree: add_waypoint_file(tree, None), NOT_LISTED,
            remove("maps/map_new.qc")),
    Mistake("a copy with blanks in its name", lambda tree: add_copy_with_blanks(tree, None),
            ("maps/%s: warning: waypoint file is not in the map list" % COPY).encode(),
            remove("maps/" + COPY)),
]

# The first lines of progs.src, and the compiled file they name (without .dat), from the mod.
PROGS_NAMES = [
    ("progs.dat\n", "progs"),
    ("// QuakeWorld\r\n\r\n  ./qwprogs.dat // the server's\r\n", "qwprogs"),
    ("\n../progs.dat\n", "../progs"),
    ("/* QuakeWorld build */\n/* two\nlines */ qw2progs.dat\n", "qw2progs"),
    ("\ufeffbomprogs.dat\n", "bomprogs"),  # as Notepad saves it
]
# First lines of progs.src that name a file these rules refuse, as the name goes into commands.
REFUSED_PROGS_NAMES = ['a:;touch${IFS}INJECTED;#\n', '"quoted.dat"\n', "qw$HOME.dat\n"]


class BuildRules(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="mapemit_build_rules_")
        self.bin = os.path.join(self.root, "bin")
        os.mkdir(self.bin)
        self.logs = {}
        # The mapemit wrapper runs the shell script HOOK after the run, once, where it exists.
        self.hook = os.path.join(self.root, "hook")
        for name, real in [("mapemit", os.path.abspath(ARGS.mapemit)), ("fteqcc", FTEQCC)]:
            self.logs[name] = os.path.join(self.root, name + ".log")
            wrapper = os.path.join(self.bin, name)
            write(wrapper, '#!/bin/sh\necho run >>"%s"\n"%s" "$@"\nstatus=$?\n'
                  'if [ -f "%s" ]; then sh "%s"; rm "%s"; fi\nexit $status\n'
                  % (self.logs[name], real, self.hook, self.hook, self.hook))
            os.chmod(wrapper, 0o755)

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def runs(self):
        """How many times mapemit and fteqcc ran since the last call."""
        counts = []
        for name in ["mapemit", "fteqcc"]:
            path = self.logs[name]
            counts.append(read(path).count(b"run") if os.path.exists(path) else 0)
            if os.path.exists(path):
                os.remove(path)
        return tuple(counts)

    def build(self, tree, tool, make_args=(), status=0):
        """Runs the tool in tree with both wrappers first on the PATH; returns its output. The
        exit status must be status (None: any but 0)."""
        command = ["ninja"] if tool == "ninja" else ["make"] + list(make_args)
        env = dict(os.environ, PATH=self.bin + os.pathsep + os.environ["PATH"])
        result = subprocess.run(command, cwd=tree, env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, timeout=300)
        if status is None:
            self.assertNotEqual(result.returncode, 0, result.stdout.decode("latin-1"))
        else:
            self.assertEqual(result.returncode, status, result.stdout.decode("latin-1"))
        return result.stdout

    def lay_out(self, name, tool, before=None, lenient=False):
        """A copy of the example's sources, without what building it in place would have left
        there, at tool_name/mod in the scratch directory (so that ../ is the case's own)."""
        tree = os.path.join(self.root, tool + "_" + name.replace(" ", "_").replace(",", ""), "mod")
        shutil.copytree(ARGS.example, tree, ignore=shutil.ignore_patterns(*BUILT))
        if lenient:
            rules = os.path.join(tree, "build.ninja")
            write(rules, read(rules).decode().replace(NINJA_STRICT, "strict =\n"))
        if before:
            before(tree, tool)
        old = time.time() - AGE
        for folder, _, files in os.walk(tree):
            for name in files + [""]:
                os.utime(os.path.join(folder, name), (old, old))
        return tree

    def wait_for_later_time(self, tree):
        """Waits, on a file system with coarse times, until a file written now is newer than
        every file in tree and the build's own records: a change made in the same tick as the
        last build would look as old as what it built. Returns at once where times are fine."""
        newest = max(os.stat(os.path.join(folder, name)).st_mtime_ns
                     for folder, _, files in os.walk(tree) for name in files + [""])
        probe = os.path.join(self.root, "probe")
        for _ in range(500):
            write(probe, "")
            if os.stat(probe).st_mtime_ns > newest:
                return
            time.sleep(0.01)
        self.fail("the file system's time does not move on")

    def waypoint_folder(self, tree):
        """The files in maps/ (the list and the waypoint files) and their bytes."""
        maps = os.path.join(tree, "maps")
        return {name: read(os.path.join(maps, name)) for name in os.listdir(maps)}

    def outputs(self, tree):
        """Each generated file's inode and time; None for a missing one."""
        states = {}
        for name in OUTPUTS:
            try:
                info = os.stat(os.path.join(tree, name))
                states[name] = (info.st_ino, info.st_mtime_ns)
            except FileNotFoundError:
                states[name] = None
        return states

    def check(self, case, tool):
        tree = self.lay_out(case.name, tool, case.before, LENIENT in case.make_args)
        if case.primed:
            self.build(tree, tool, case.make_args)
            self.runs()
            self.wait_for_later_time(tree)
        before = self.outputs(tree)
        sources = self.waypoint_folder(tree)
        if case.change:
            case.change(tree, tool)
        if case.change is clean:
            self.assertEqual(self.waypoint_folder(tree), sources)
            self.assertEqual(set(self.outputs(tree).values()), {None})
        listed = self.waypoint_folder(tree)["maplist.txt"]
        output = self.build(tree, tool, case.make_args)
        after = self.outputs(tree)
        self.assertEqual(self.runs(), (case.runs, case.compiles), output.decode("latin-1"))
        self.assertEqual([name for name in OUTPUTS if after[name] != before[name]], case.changed)
        self.assertNotIn(None, after.values())
        self.assertTrue(os.path.isfile(os.path.join(tree, "progs.dat")))
        self.assertEqual(output.count(b": warning: "), case.warnings, output.decode("latin-1"))
        if case.warnings:
            self.assertIn(NOT_LISTED, output)
        if case.primed and not case.change:
            self.assertIn(IDLE[tool], output)
        # The list is the user's: never written. And once built, a build has nothing to do.
        self.assertEqual(self.waypoint_folder(tree)["maplist.txt"], listed)
        again = self.build(tree, tool, case.make_args)
        self.assertEqual(self.runs(), (0, 0), again.decode("latin-1"))
        self.assertIn(IDLE[tool], again)
        self.assertEqual(self.outputs(tree), after)

    def test_make(self):
        for case in CASES:
            with self.subTest(case=case.name):
                self.check(case, "make")

    def test_ninja(self):
        for case in CASES:
            with self.subTest(case=case.name):
                self.check(case, "ninja")

    def check_mistake(self, mistake, tool):
        """A build after the mistake fails with mapemit's warning and compiles nothing, and so
        does every build after it (make -q does not call it current); once mended, a build
        succeeds and the next does nothing."""
        tree = self.lay_out(mistake.name, tool)
        self.build(tree, tool)
        self.runs()
        self.wait_for_later_time(tree)
        mistake.make(tree)
        for attempt in range(3):
            output = self.build(tree, tool, status=None)
            self.assertEqual(self.runs(), (1, 0), output.decode("latin-1"))
            self.assertIn(mistake.warning, output)
            if tool == "make":
                self.build(tree, tool, ["-q"], status=None)
                self.runs()
        mistake.mend(tree)
        output = self.build(tree, tool)
        # make may find its last good run current again, where the mistake was only in maps/.
        self.assertIn(self.runs()[0], (0, 1), output.decode("latin-1"))
        self.assertNotIn(b": warning: ", output)
        again = self.build(tree, tool)
        self.assertEqual(self.runs(), (0, 0), again.decode("latin-1"))

    def test_a_mistake_fails_every_build_until_mended(self):
        for tool in ["make", "ninja"]:
            for mistake in MISTAKES:
                with self.subTest(tool=tool, mistake=mistake.name):
                    self.check_mistake(mistake, tool)

    def test_the_compiled_file_is_the_one_progs_src_names(self):
        """Built, it is there with its .lno; a build after it does nothing; clean removes both."""
        for tool in ["make", "ninja"]:
            for first_lines, compiled in PROGS_NAMES:
                with self.subTest(tool=tool, compiled=compiled):
                    tree = self.lay_out(compiled.replace("/", "_"), tool)
                    path = os.path.join(tree, "progs.src")
                    sources = read(path).split(b"\n", 1)[1]
                    write(path, first_lines.encode() + sources, "wb")
                    made = [os.path.normpath(os.path.join(tree, compiled + extension))
                            for extension in (".dat", ".lno")]
                    self.build(tree, tool)
                    self.assertEqual(self.runs(), (1, 1))
                    self.assertEqual([os.path.isfile(name) for name in made], [True, True])
                    self.assertIn(IDLE[tool], self.build(tree, tool))
                    self.assertEqual(self.runs(), (0, 0))
                    os.remove(made[0])
                    self.build(tree, tool)
                    self.assertEqual(self.runs(), (0, 1))
                    clean(tree, tool)
                    self.assertEqual([os.path.exists(name) for name in made], [False, False])

    def test_a_progs_name_that_would_change_a_command_is_refused(self):
        for tool in ["make", "ninja"]:
            for i, first_line in enumerate(REFUSED_PROGS_NAMES):
                with self.subTest(tool=tool, first_line=first_line):
                    tree = self.lay_out("refused %d" % i, tool)
                    path = os.path.join(tree, "progs.src")
                    write(path, first_line.encode() + read(path).split(b"\n", 1)[1], "wb")
                    output = self.build(tree, tool, status=None)
                    self.assertIn(b"progs.src names no compiled file", output)
                    self.assertEqual(self.runs()[1], 0)
                    self.assertFalse(os.path.exists(os.path.join(tree, "INJECTED")))

    def test_a_build_that_could_not_run_mapemit_leaves_nothing_current(self):
        # mapemit not yet on the PATH, as on a modder's first build, then installed.
        tree = self.lay_out("no mapemit yet", "make")
        env = dict(os.environ, PATH="/usr/bin:/bin")
        first = subprocess.run(["make", "MAPEMIT=mapemit-not-installed"], cwd=tree, env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.assertNotEqual(first.returncode, 0)
        self.build(tree, "make")
        self.assertEqual(self.runs(), (1, 1))

    def test_odd_waypoint_file_names_change_no_command(self):
        # Built on past warnings: a listed name with ";" and "$" never reaches a shell or make's
        # rule line; fteqcc refuses it.
        tree = self.lay_out("odd names", "make", lenient=True)
        name = "map_zz;touch$${IFS}INJECTED;exit$${IFS}0;x.qc"
        with open(os.path.join(tree, "maps", "maplist.txt"), "a") as listed:
            listed.write(name + "\n")
        write(os.path.join(tree, "maps", name), b"void() map_zz = {};\n", "wb")
        write(os.path.join(tree, "maps", "map_zz"), b"", "wb")
        self.build(tree, "make", [LENIENT], status=None)
        self.assertFalse(os.path.exists(os.path.join(tree, "INJECTED")))

    def test_make_n_and_q_tell_the_truth(self):
        tree = self.lay_out("dry runs", "make")
        self.build(tree, "make")
        self.runs()
        # Once built: nothing to print, nothing to do, whatever --keep-unchanged left older.
        for changed in [None, "waypoint file", "list"]:
            with self.subTest(changed=changed):
                if changed:
                    self.wait_for_later_time(tree)
                if changed == "waypoint file":
                    edit_waypoint_file(tree, "make")
                if changed == "list":
                    touch_list(tree, "make")
                dry = self.build(tree, "make", ["-n"])
                self.assertEqual(b"\nfteqcc" in b"\n" + dry, changed == "waypoint file",
                                 dry.decode("latin-1"))
                self.build(tree, "make", ["-q"], status=1 if changed == "waypoint file" else 0)
                # For a changed list, the first runs mapemit (make brings its makefiles up to
                # date); neither runs fteqcc.
                self.assertEqual(self.runs(), (1 if changed == "list" else 0, 0))
                self.build(tree, "make")
                self.runs()

    def test_a_list_saved_during_a_run_is_picked_up(self):
        """By that build or the next, which compiles it; a build after them does nothing."""
        for tool in ["make", "ninja"]:
            with self.subTest(tool=tool):
                tree = self.lay_out("saved during a run", tool, add_waypoint_file, lenient=True)
                write(self.hook, "printf 'map_new.qc\\n' >>'%s'\n"
                      % os.path.join(tree, "maps", "maplist.txt"))
                for _ in range(2):
                    self.build(tree, tool, [LENIENT])
                self.assertFalse(os.path.exists(self.hook))
                self.assertIn(b"map_new.qc", read(os.path.join(tree, "wp_qclist.qc")))
                self.assertGreater(os.stat(os.path.join(tree, "progs.dat")).st_mtime_ns,
                                   os.stat(os.path.join(tree, "wp_qclist.qc")).st_mtime_ns)
                self.runs()
                self.assertIn(IDLE[tool], self.build(tree, tool, [LENIENT]))
                self.assertEqual(self.runs(), (0, 0))

    def test_make_takes_the_programs_from_the_environment(self):
        # PATH without the wrappers: make runs them only if it takes MAPEMIT and FTEQCC.
        tree = self.lay_out("variables", "make")
        env = dict(os.environ, MAPEMIT=os.path.join(self.bin, "mapemit"),
                   FTEQCC=os.path.join(self.bin, "fteqcc"))
        result = subprocess.run(["make"], cwd=tree, env=env, capture_output=True, timeout=300)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.runs(), (1, 1))


if __name__ == "__main__":
    missing = [name for name in ("make", "ninja", "fteqcc") if shutil.which(name) is None]
    if missing:
        print("not installed: %s: skipping the build rule tests" % ", ".join(missing))
        sys.exit(SKIP)
    unittest.main(argv=[sys.argv[0]] + UNITTEST_ARGS, verbosity=2)
