#!/usr/bin/env python3
"""End-to-end tests: run the built mapemit in scratch directories and check what it leaves.

Every run happens in <scratch>/work/maps, so the generated files land in <scratch>/work.
With --emulator (for example wine for mapemit.exe) every run of the tool goes through it.
"""

import argparse
import os
import re
import shlex
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

OUTPUTS = ["maps.h", "wp_qclist.qc", "wp_aliases.qc", "wp_list.qc"]

parser = argparse.ArgumentParser()
parser.add_argument("--mapemit", required=True)
parser.add_argument("--emulator", default="")
parser.add_argument("--golden", required=True)
parser.add_argument("--example", required=True)
parser.add_argument("--sanitized", action="store_true")
parser.add_argument("--holder", default="", help="Windows: a program that holds a file open")
ARGS, UNITTEST_ARGS = parser.parse_known_args()

WINDOWS = ARGS.mapemit.lower().endswith(".exe")
# Text mode on Windows writes every line feed as CR LF.
EOL = b"\r\n" if WINDOWS else b"\n"
LINUX = sys.platform.startswith("linux") and not WINDOWS
POSIX_ONLY = "uses POSIX resource limits or signals, which the Windows build does not see"
LINUX_ONLY = "needs a Linux device file (/proc or /dev/full)"


def native(text):
    """Expected bytes, written with LF, as this platform's text mode writes them."""
    return text.replace(b"\n", EOL)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def usable_names(list_bytes):
    """The names a list gives that can name a loader, read as the tool reads (pieces of up to
    255 bytes ending at a line feed, four bytes dropped, cut at '.' or a byte <= 0x20 signed)."""
    names, at = [], 0
    while at < len(list_bytes):
        end = list_bytes.find(b"\n", at, at + 255)
        end = min(at + 255, len(list_bytes)) if end < 0 else end + 1
        name = re.match(rb"[^.\x00-\x20\x80-\xff]*", list_bytes[at + 4:end]).group(0)
        if re.fullmatch(rb"[A-Za-z0-9_]{1,58}", name):
            names.append(name.decode())
        at = end
    return names


def golden(case, name):
    return read(os.path.join(ARGS.golden, case, name))


def tree(root):
    """Every file and directory below root, as relative paths."""
    found = set()
    for dirpath, dirnames, filenames in os.walk(root):
        for name in dirnames + filenames:
            found.add(os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/"))
    return found


class Scratch(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="mapemit_e2e_")
        self.work = os.path.join(self.root, "work")
        self.maps = os.path.join(self.work, "maps")
        os.makedirs(self.maps)

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def command(self, *args):
        return ([ARGS.emulator] if ARGS.emulator else []) + [ARGS.mapemit] + list(args)

    def run_tool(self, *args, cwd=None, stdout=subprocess.PIPE, preexec_fn=None, input=None):
        return subprocess.run(self.command(*args), cwd=cwd or self.maps, stdout=stdout,
                              stderr=subprocess.PIPE, input=input,
                              stdin=subprocess.DEVNULL if input is None else None,
                              preexec_fn=preexec_fn, timeout=120)

    def put_list(self, case, name="maplist.txt"):
        """The list of a golden case, and a waypoint file for each name that can have one;
        returns the paths of the waypoint files that were not there before."""
        data = golden(case, "maplist.txt")
        write(os.path.join(self.maps, name), data)
        added = []
        for waypoint in usable_names(data):
            path = os.path.join(self.maps, "map_%s.qc" % waypoint)
            if not os.path.exists(path):
                write(path, b"")
                added.append(path)
        return added

    def outputs(self):
        return {name: read(os.path.join(self.work, name)) for name in OUTPUTS}

    def assert_outputs_are(self, case):
        for name in OUTPUTS:
            self.assertEqual(read(os.path.join(self.work, name)), native(golden(case, name)),
                             "%s of %s" % (name, case))

    def assert_clean_tree(self, extra=()):
        """Only the lists, the four outputs and what the test placed: no temporary files."""
        expected = {"maps"} | {"maps/" + n for n in os.listdir(self.maps)} | set(extra)
        expected |= {n for n in OUTPUTS if os.path.exists(os.path.join(self.work, n))}
        self.assertEqual(tree(self.work), expected)
        stray = [n for n in tree(self.work) if n.endswith(".tmp")]
        self.assertEqual(stray, [])

    def assert_failed(self, result, message_pattern):
        self.assertEqual(result.returncode, 1, result.stderr)
        lines = result.stderr.decode("latin-1").splitlines()
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertRegex(lines[0], "^mapemit: " + message_pattern)

    def make_old_outputs(self):
        """Generated files from an earlier run, to prove a failed run leaves them alone."""
        added = self.put_list("five_names", "old.txt")
        self.assertEqual(self.run_tool("old.txt").returncode, 0)
        for path in added + [os.path.join(self.maps, "old.txt")]:
            os.remove(path)
        return self.outputs()


class Generation(Scratch):
    def test_golden_cases(self):
        cases = sorted(os.listdir(ARGS.golden))
        self.assertGreaterEqual(len(cases), 10)
        for case in cases:
            with self.subTest(case=case):
                shutil.rmtree(self.work)
                self.put_list(case)
                result = self.run_tool()
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assert_outputs_are(case)
                self.assertEqual(result.stdout, native(golden(case, "stdout.txt")))
                self.assertEqual(result.stderr, native(golden(case, "stderr.txt")))
                self.assert_clean_tree()

    def test_line_ends_of_generated_files(self):
        self.put_list("forty_names")
        self.assertEqual(self.run_tool().returncode, 0)
        for name, data in self.outputs().items():
            self.assertNotIn(b"\r\r\n", data, name)
            if WINDOWS:
                self.assertEqual(data.count(b"\n"), data.count(b"\r\n"), name)
            else:
                self.assertNotIn(b"\r", data, name)

    def test_listing_heading_bytes_are_written_unchanged(self):
        self.put_list("one_name")
        self.assertEqual(self.run_tool().returncode, 0)
        heading = b'\tsprint_qz(self, 2, "' + bytes.fromhex("F3F5F0F0EFF2F4E5E420EDE1F0F3") + \
            b':\\n");' + EOL
        self.assertIn(heading, read(os.path.join(self.work, "wp_list.qc")))

    def test_first_argument_is_the_list_and_the_rest_are_ignored(self):
        self.put_list("forty_names")  # the default list must not be read
        self.put_list("five_names", "chosen.txt")
        result = self.run_tool("chosen.txt", "other.txt")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assert_outputs_are("five_names")

    def test_list_elsewhere_still_writes_to_parent_of_working_directory(self):
        elsewhere = os.path.join(self.root, "elsewhere", "deep")
        write(os.path.join(elsewhere, "list.txt"), golden("five_names", "maplist.txt"))
        result = self.run_tool(os.path.join(elsewhere, "list.txt"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assert_outputs_are("five_names")
        self.assertEqual(tree(os.path.join(self.root, "elsewhere")), {"deep", "deep/list.txt"})

    def test_paths_in_any_language(self):
        # A working directory and a list named outside any one legacy code page.
        maps = os.path.join(self.root, "Jörg_日本", "maps")
        write(os.path.join(maps, "列表.txt"), golden("one_name", "maplist.txt"))
        for name in usable_names(golden("one_name", "maplist.txt")):
            write(os.path.join(maps, "map_%s.qc" % name), b"")
        write(os.path.join(maps, "-列表.txt"), golden("one_name", "maplist.txt"))
        for name in ["列表.txt", "-列表.txt"]:  # a list named like an option, as it exists
            result = self.run_tool(name, cwd=maps)
            self.assertEqual((result.returncode, result.stderr), (0, b""))
            self.assertEqual(read(os.path.join(self.root, "Jörg_日本", "maps.h")),
                             native(golden("one_name", "maps.h")))
        # Messages show the names as they are, but for bytes that would change the writing's
        # direction, break a line or belong to no character.
        missing = [("缺少的列表.txt", "缺少的列表.txt"), ("Jörg.txt", "Jörg.txt"),
                   ("a\u202eb\u2028c\u0085.txt", "a\\xe2\\x80\\xaeb\\xe2\\x80\\xa8c\\xc2\\x85.txt")]
        if not WINDOWS:  # Latin-1 bytes in a POSIX file name
            missing.append(("J\udcf6rg.txt", "J\\xf6rg.txt"))
        for name, shown in missing:
            result = self.run_tool(name, cwd=maps)
            told = b"mapemit: cannot open map list '%s': No such file or directory\n"
            self.assertEqual((result.returncode, result.stderr),
                             (1, native(told % shown.encode())))

    def test_rerun_is_identical_and_a_shorter_list_leaves_nothing_stale(self):
        self.put_list("names_1000")
        self.assertEqual(self.run_tool().returncode, 0)
        first = self.outputs()
        self.assertEqual(self.run_tool().returncode, 0)
        self.assertEqual(self.outputs(), first)
        self.put_list("one_name")
        self.assertEqual(self.run_tool().returncode, 0)
        self.assert_outputs_are("one_name")
        self.assert_clean_tree()

    @unittest.skipIf(WINDOWS and not ARGS.emulator, "symbolic links need extra rights on Windows")
    def test_linked_output_is_written_through_the_link(self):
        # Under Wine a Unix link looks like a plain file to the Windows API. Some folders are
        # named outside any legacy code page.
        self.put_list("five_names")
        for folder, absolute in [("shared", True), ("shared", False), ("shü", False),
                                 ("wü_日本", True)]:
            shared = os.path.join(self.root, folder)
            os.makedirs(shared, exist_ok=True)
            to = (os.path.join(shared, "maps.h") if absolute else
                  os.path.relpath(shared, self.work) + "/maps.h")
            with self.subTest(to):
                write(os.path.join(shared, "maps.h"), b"old\n")
                os.symlink(to, os.path.join(self.work, "maps.h"))
                try:
                    result = self.run_tool()
                    self.assertEqual((result.returncode, result.stderr), (0, b""))
                    self.assertEqual(os.readlink(os.path.join(self.work, "maps.h")), to)
                    self.assertEqual(read(os.path.join(shared, "maps.h")),
                                     native(golden("five_names", "maps.h")))
                    self.assertEqual(tree(shared), {"maps.h"})
                finally:
                    os.remove(os.path.join(self.work, "maps.h"))

    def test_example_is_up_to_date(self):
        example = os.path.join(self.root, "example")
        shutil.copytree(ARGS.example, example)
        result = self.run_tool(cwd=os.path.join(example, "maps"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        for name in OUTPUTS:
            # The committed example uses LF; compare it as this platform writes it.
            self.assertEqual(read(os.path.join(example, name)),
                             native(read(os.path.join(ARGS.example, name))), name)


class CommandLine(Scratch):
    def test_help_and_version_touch_no_files(self):
        self.put_list("five_names")
        before = tree(self.work)
        for args, pattern in [(["-h"], rb"^usage: mapemit \[OPTION\]\.\.\. \[LIST\]"),
                              (["--help", "x"], rb"^usage: mapemit \[OPTION\]\.\.\. \[LIST\]"),
                              (["--version"],
                               rb"^mapemit \d+\.\d+\.\d+\r?\n.*\nLicense: MIT <[^\n]*>\r?\n")]:
            with self.subTest(args=args):
                result = self.run_tool(*args)
                self.assertEqual(result.returncode, 0)
                self.assertRegex(result.stdout, pattern)
                self.assertEqual(result.stderr, b"")
                self.assertEqual(tree(self.work), before)

    @unittest.skipIf(not LINUX, LINUX_ONLY)
    def test_help_and_version_on_a_full_standard_output(self):
        for option in ["--help", "--version"]:
            with self.subTest(option), open("/dev/full", "wb") as full:
                result = self.run_tool(option, stdout=full)
                self.assertEqual((result.returncode, result.stderr),
                                 (1, b"mapemit: standard output: No space left on device\n"))

    def test_unknown_options(self):
        self.put_list("five_names")
        for args, status in [(["--bogus"], 1), (["-x", "maplist.txt"], 1),
                             (["--check", "--bogus"], 2)]:
            with self.subTest(args=args):
                result = self.run_tool(*args)
                self.assertEqual(result.returncode, status)
                self.assertEqual(result.stderr, native(
                    b"mapemit: unknown option '%s'; 'mapemit --help' lists the options\n"
                    % args[-1 if args[0] == "--check" else 0].encode()))
                self.assertFalse(os.path.exists(os.path.join(self.work, "maps.h")))
        # A list of that name is still a list.
        self.put_list("five_names", "--bogus")
        result = self.run_tool("--bogus")
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assert_outputs_are("five_names")

    def test_help_names_the_default_list_outputs_and_statuses(self):
        text = self.run_tool("--help").stdout.decode()
        for needle in ["maplist.txt", "../maps.h", "../wp_qclist.qc", "../wp_aliases.qc",
                       "../wp_list.qc", "Exit status"]:
            self.assertIn(needle, text)


LISTING = object()  # the progress listing of the list that the table's runs read
HELP = re.compile(rb"^usage: mapemit \[OPTION\]\.\.\. \[LIST\]\r?\n")
STRICT_RUN = b"mapemit: --strict made the warnings above errors; nothing was written\n"
STRICT_CHECK = b"mapemit: --strict made the warnings above errors; the check fails\n"
USAGE = b"; 'mapemit --help' lists the options\n"
MOD = "mod Jörg_日本"  # -C takes a directory in any language
WARN = (b"warn.txt:1: warning: line has words after the map name '%s', which are ignored; "
        b"expected map_<name>.qc alone on the line\n")
EXTRA = b"mapemit: warning: extra operand 'extra.qc' ignored; the list is 'maplist.txt'\n"
UNLISTED = (b"../maps/map_unlisted.qc: warning: waypoint file is not in the map list "
            b"'maplist.txt'\n")
STALE = b"".join(b"../%s: out of date\n" % n.encode() for n in OUTPUTS)
LINE_ENDS = b"".join(b"../%s: out of date (only line ends differ: %s on disk, %s expected)\n"
                    % ((n.encode(),) + ((b"LF", b"CR LF") if WINDOWS else (b"CR LF", b"LF")))
                    for n in OUTPUTS)


# Characters that messages show as \xhh, each of their bytes, besides C0 controls and bytes of
# no character: DEL, C1 controls, line and paragraph separators, direction marks and overrides.
HIDDEN = {0x61c, 0x200e, 0x200f, *range(0x7f, 0xa0), *range(0x2028, 0x202f),
          *range(0x2066, 0x206a)}


def escaped(data):
    """Bytes as messages show them: printable UTF-8 as it is, any other byte as \\xhh."""
    return b"".join(b"".join(b"\\x%02x" % b for b in c.encode("utf-8", "surrogateescape"))
                    if ord(c) < 0x20 or ord(c) in HIDDEN or 0xdc80 <= ord(c) <= 0xdcff
                    else c.encode() for c in data.decode("utf-8", "surrogateescape"))


def from_mod(text, escape=True):
    """Messages of a run started above the mod, with -C MOD/maps; messages escape its name."""
    mod = escaped(MOD.encode()) if escape else MOD.encode()
    return re.sub(rb"(^|\n|')(\.\./|warn\.txt|nolist)", lambda m: m.group(1) + mod +
                  b"/maps/" + m.group(2), text)


def absolute(path):
    """An absolute path as the tool's platform writes it (Wine maps / to drive Z:)."""
    return "Z:" + path.replace("/", "\\") if WINDOWS else path


class Options(Scratch):
    """One table of command lines: status, standard output and error, and the four files."""

    def setUp(self):
        super().setUp()
        shutil.rmtree(self.work)
        self.work = os.path.join(self.root, MOD)
        self.maps = os.path.join(self.work, "maps")
        os.makedirs(self.maps)
        added = self.put_list("one_name", "old.txt")
        self.assertEqual(self.run_tool("old.txt").returncode, 0)
        for path in added + [os.path.join(self.maps, "old.txt")]:
            os.remove(path)
        self.old = self.outputs()
        self.put_list("forty_names")
        self.put_list("forty_names", "-list.txt")
        self.put_list("forty_names", "-jörg.txt")
        lines = golden("forty_names", "maplist.txt").splitlines(keepends=True)
        write(os.path.join(self.maps, "other.txt"), b"".join(reversed(lines)))
        write(os.path.join(self.maps, "warn.txt"),
              lines[0][:-1] + b" spare\n" + b"".join(lines[1:]))
        self.warn = WARN % re.match(rb"map_(\w+)", lines[0]).group(1)

    def test_command_lines(self):
        mod_maps = MOD + "/maps"
        unlisted = lambda: write(os.path.join(self.maps, "map_unlisted.qc"), b"")
        current = lambda: self.assertEqual(self.run_tool().returncode, 0)

        def other_line_ends():
            for name, data in self.outputs().items():
                write(os.path.join(self.work, name),
                      data.replace(b"\r\n", b"\n") if WINDOWS else data.replace(b"\n", b"\r\n"))
        # args, run from above the mod (else in its maps), status, stdout, stderr, the outputs
        # then (a golden case, or None: unchanged), and what to do first.
        cases = [
            ([], False, 0, LISTING, b"", "forty_names", None),
            (["-C", mod_maps], True, 0, LISTING, b"", "forty_names", None),
            (["-C" + mod_maps], True, 0, LISTING, b"", "forty_names", None),
            (["--directory=" + mod_maps], True, 0, LISTING, b"", "forty_names", None),
            (["--directory", mod_maps, "other.txt"], True, 0, LISTING, b"", "forty_names", None),
            (["-C", MOD, "--dir", "maps", "-q"], True, 0, b"", b"", "forty_names", None),
            (["-qC", absolute(self.maps)], True, 0, b"", b"", "forty_names", None),
            (["-q"], False, 0, b"", b"", "forty_names", None),
            (["--check"], False, 1, STALE, b"", None, None),
            (["--check", "--check", "--qu"], False, 1, b"", b"", None, None),
            (["-C", MOD, "--check", "-C", "maps"], True, 1, from_mod(STALE), b"", None, None),
            (["maplist.txt", "extra.qc"], False, 0, LISTING, EXTRA, "forty_names", None),
            (["-C", mod_maps, "maplist.txt", "extra.qc"], True, 0, LISTING,
             EXTRA.replace(b"'maplist", b"'%s/maplist" % escaped(mod_maps.encode())),
             "forty_names", None),
            (["maplist.txt", "--strict", "extra.qc"], False, 1, b"", EXTRA + STRICT_RUN, None,
             None),
            (["warn.txt"], False, 0, LISTING, self.warn, "forty_names", None),
            (["--strict", "warn.txt"], False, 1, b"", self.warn + STRICT_RUN, None, None),
            (["-C", mod_maps, "--strict", "--check", "-q", "warn.txt"], True, 1, b"",
             from_mod(self.warn, True) + STRICT_CHECK, None, None),
            (["--check"], False, 0, b"", UNLISTED, "forty_names", unlisted, current),
            (["--check", "--strict"], False, 1, b"", UNLISTED + STRICT_CHECK, "forty_names",
             unlisted, current),
            (["--check"], False, 1, LINE_ENDS, b"", None, current, other_line_ends),
            (["--", "-list.txt"], False, 0, LISTING, b"", "forty_names", None),
            (["-list.txt"], False, 0, LISTING, b"", "forty_names", None),
            (["-jörg.txt"], False, 0, LISTING, b"", "forty_names", None),
            (["--", "-x"], False, 1, b"",
             b"mapemit: cannot open map list '-x': No such file or directory\n", None, None),
            (["maplist.txt", "--help"], False, 0, HELP, b"", None, None),
            (["--vers"], False, 0, re.compile(rb"^mapemit \d"), b"", None, None),
            (["--bogus", "maplist.txt"], False, 1, b"",
             b"mapemit: unknown option '--bogus'" + USAGE, None, None),
            (["-qx"], False, 1, b"", b"mapemit: unknown option '-x' in '-qx'" + USAGE, None,
             None),
            (["-C"], False, 1, b"", b"mapemit: option '-C' needs a directory" + USAGE, None,
             None),
            (["--check", "--directory"], False, 2, b"",
             b"mapemit: option '--directory' needs a directory" + USAGE, None, None),
            (["--quiet=yes"], False, 1, b"", b"mapemit: option '--quiet' takes no value" + USAGE,
             None, None),
            (["--strict=1", "--check"], False, 2, b"",
             b"mapemit: option '--strict' takes no value" + USAGE, None, None),
            # --check, however spelled, makes a wrong command line exit 2: even given a value.
            (["--check=yes"], False, 2, b"", b"mapemit: option '--check' takes no value" + USAGE,
             None, None),
            (["--che=1", "-q"], False, 2, b"", b"mapemit: option '--check' takes no value" + USAGE,
             None, None),
            (["--help=1", "--check"], False, 2, b"",
             b"mapemit: option '--help' takes no value" + USAGE, None, None),
            (["--line-ends=native"], False, 0, LISTING, b"", "forty_names", None),
            (["--line-e", "native", "--check"], False, 1, STALE, b"", None, None),
            (["--line-ends=cr"], False, 1, b"",
             b"mapemit: option '--line-ends' takes native, lf or crlf, not 'cr'" + USAGE, None,
             None),
            (["--check", "--line-ends", "LF"], False, 2, b"",
             b"mapemit: option '--line-ends' takes native, lf or crlf, not 'LF'" + USAGE, None,
             None),
            (["--line-ends"], False, 1, b"",
             b"mapemit: option '--line-ends' needs native, lf or crlf" + USAGE, None, None),
            (["--l=crlf", "--bogus\x1b[2J"], False, 1, b"",
             b"mapemit: unknown option '--bogus\\x1b[2J'" + USAGE, None, None),
            (["-C", "missing"], False, 1, b"",
             b"mapemit: cannot change to directory 'missing': No such file or directory\n",
             None, None),
            (["-C", mod_maps, "-C", "maplist.txt"], True, 1, b"",
             re.compile(b"^mapemit: cannot change to directory '" +
                        re.escape(escaped((mod_maps + "/maplist.txt").encode())) +
                        b"': [^\r\n]+\r?\n$"),
             None, None),
            (["-C", mod_maps, "nolist.txt"], True, 1, b"",
             from_mod(b"mapemit: cannot open map list 'nolist.txt': No such file or directory\n"),
             None, None),
            (["/?"], False, 0, HELP, b"", None, None) if WINDOWS else
            (["/?"], False, 1, b"", b"mapemit: cannot open map list '/?': No such file or "
             b"directory\n", None, None),
        ]
        no_list = b"mapemit: cannot open map list '%s': No such file or directory\n"
        if WINDOWS:  # a drive-relative -C is named from the directory it leads to
            maps = escaped(absolute(self.maps).encode() + b"\\nolist.txt")
            cases += [(["-C", "Z:", "nolist.txt"], False, 1, b"", no_list % maps, None, None),
                      (["-C", MOD, "-C", "Z:maps", "nolist.txt"], True, 1, b"", no_list % maps,
                       None, None)]
        else:  # a backslash is no separator
            weird = lambda: os.makedirs(os.path.join(self.maps, "we\\ird"), exist_ok=True)
            cases.append((["-C", "we\\ird", "nolist.txt"], False, 1, b"",
                          no_list % b"we\\ird/nolist.txt", None, weird))
        for args, above, status, stdout, stderr, outputs, *prepare in cases:
            with self.subTest(args=args):
                for step in prepare:
                    if step:
                        step()
                before = self.outputs()
                result = self.run_tool(*args, cwd=self.root if above else self.maps)
                if os.path.exists(os.path.join(self.maps, "map_unlisted.qc")):
                    os.remove(os.path.join(self.maps, "map_unlisted.qc"))
                self.assertEqual(result.returncode, status, result.stderr)
                if stdout is LISTING:
                    stdout = golden(outputs, "stdout.txt")
                if isinstance(stdout, re.Pattern):
                    self.assertRegex(result.stdout, stdout)
                elif stdout is not None:
                    self.assertEqual(result.stdout, native(stdout))
                if isinstance(stderr, re.Pattern):
                    self.assertRegex(result.stderr, stderr)
                else:
                    self.assertEqual(result.stderr, native(stderr))
                if outputs is None:
                    self.assertEqual(self.outputs(), before, "files changed")
                elif outputs == "changed":
                    self.assertNotEqual(self.outputs(), before)
                else:
                    self.assert_outputs_are(outputs)
                for name, data in self.old.items():  # back to the old files for the next case
                    write(os.path.join(self.work, name), data)


class ListSources(Scratch):
    """However the list is handed over, it gives the same names."""

    def test_every_kind_of_source_gives_the_same_files(self):
        self.put_list("forty_names")
        data = read(os.path.join(self.maps, "maplist.txt"))
        fifo = os.path.join(self.maps, "fifo")
        sources = [("regular file", ["maplist.txt"], data), ("'-': standard input", ["-"], data)]
        if not WINDOWS:
            sources += [("/dev/stdin", ["/dev/stdin"], data), ("named pipe", ["fifo"], None)]
        for what, args, stdin in sources:
            with self.subTest(source=what):
                for name in OUTPUTS:
                    if os.path.exists(os.path.join(self.work, name)):
                        os.remove(os.path.join(self.work, name))
                writer = None
                if what == "named pipe":
                    os.mkfifo(fifo)
                    # Opened late, and written in small pieces, as a slow producer would:
                    # the run waits for its writer, as cat does. A UTF-8 byte order mark whose
                    # first byte comes alone: the reader must wait for three bytes before it
                    # can tell the encoding.
                    writer = subprocess.Popen(["sh", "-c", "sleep 0.5; { printf '\\357'; "
                                               "sleep 0.3; printf '\\273\\277'; "
                                               "cat maplist.txt; } > fifo"],
                                              cwd=self.maps)
                result = self.run_tool(*args, input=stdin)
                if writer:
                    try:
                        writer.wait(timeout=10)
                    finally:
                        writer.kill()  # still blocked if the run never opened the pipe
                        os.remove(fifo)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assert_outputs_are("forty_names")
                self.assertEqual(result.stdout, native(golden("forty_names", "stdout.txt")))

    @unittest.skipIf(WINDOWS or not shutil.which("bash"), "process substitution is bash's")
    def test_process_substitution_and_a_pipe_to_dev_stdin(self):
        self.put_list("forty_names")
        data = read(os.path.join(self.maps, "maplist.txt"))
        for line in ["MAPEMIT <(cat maplist.txt)", "cat maplist.txt | MAPEMIT /dev/stdin",
                     "cat maplist.txt | MAPEMIT -"]:
            with self.subTest(line=line):
                shell = line.replace("MAPEMIT", " ".join(map(shlex.quote, self.command())))
                result = subprocess.run(["bash", "-c", shell], cwd=self.maps,
                                        capture_output=True, timeout=120)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assert_outputs_are("forty_names")
                self.assertEqual(self.run_tool("--check", "-", input=data).returncode, 0)

    @unittest.skipUnless(WINDOWS, "only Windows ends a list at Ctrl-Z")
    def test_ctrl_z_ends_reading_a_pipe_that_goes_on(self):
        process = subprocess.Popen(self.command("-"), cwd=self.maps, stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        process.stdin.write(b"map_dm4.qc\n\x1a")
        process.stdin.flush()  # and never closed while the run goes on
        try:
            stdout, _ = process.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            process.kill()
            raise
        finally:
            process.stdin.close()
        self.assertEqual(process.returncode, 0)
        self.assertIn(b"map: dm4", stdout)

    @unittest.skipIf(WINDOWS or os.name != "posix", POSIX_ONLY)
    def test_a_non_blocking_standard_input(self):
        self.put_list("five_names")
        read_end, write_end = os.pipe()
        os.set_blocking(read_end, False)
        process = subprocess.Popen(self.command("-"), cwd=self.maps, stdin=read_end,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        os.close(read_end)
        time.sleep(0.2)  # the run finds nothing to read yet
        os.write(write_end, read(os.path.join(self.maps, "maplist.txt")))
        os.close(write_end)
        _, stderr = process.communicate(timeout=60)
        self.assertEqual((process.returncode, stderr), (0, b""))
        self.assert_outputs_are("five_names")

    def test_warnings_name_standard_input(self):
        result = self.run_tool("-", input=b"map_a\n\n")
        self.assertEqual(result.returncode, 0)
        self.assertIn(b"<stdin>:2: warning: line gives an empty map name", result.stderr)

    def test_a_list_named_dash_is_given_as_dot_slash_dash(self):
        self.put_list("five_names", "-")
        result = self.run_tool("./-")
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assert_outputs_are("five_names")

    def test_ctrl_z_and_stray_carriage_returns_on_this_platform(self):
        # Windows' text mode ends a list at Ctrl-Z; elsewhere it is an ordinary byte. Both
        # warn, as the same list gives different maps on the two.
        cases = [
            (b"map_dm4.qc\n\x1a\nmap_e1m1.qc\n", ["dm4"] if WINDOWS else ["", "dm4", "e1m1"],
             b"maplist.txt:2: warning: line has a Ctrl-Z, where Windows ends the list; other "
             b"systems read on"),
            (b"map_dm4.qc\r\r\nmap_e1m1.qc\r\n", ["dm4", "e1m1"],
             b"maplist.txt:1: warning: line has a carriage return that does not end it"),
        ]
        for data, names, warning in cases:
            with self.subTest(data=data):
                write(os.path.join(self.maps, "maplist.txt"), data)
                result = self.run_tool()
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn(warning, result.stderr)
                header = read(os.path.join(self.work, "maps.h")).decode()
                self.assertEqual(re.findall(r"#define MAP_(\S*)", header), names)


class WindowsFiles(Scratch):
    def test_utf16_list(self):
        text = golden("forty_names", "maplist.txt").decode().replace("\n", "\r\n")
        for encoding in ["utf-16-le", "utf-16-be"]:
            with self.subTest(encoding=encoding):
                self.put_list("forty_names")
                write(os.path.join(self.maps, "maplist.txt"),
                      "\ufeff".encode(encoding) + text.encode(encoding))
                result = self.run_tool()
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assert_outputs_are("forty_names")

    @unittest.skipUnless(WINDOWS and ARGS.emulator, "sets attributes with attrib under Wine")
    def test_hidden_and_system_attributes_are_kept(self):
        self.make_old_outputs()
        self.put_list("five_names")
        path = "Z:" + os.path.join(self.work, "maps.h").replace("/", "\\")

        def attrib(*args):
            return subprocess.run([ARGS.emulator, "cmd", "/c", "attrib"] + list(args) + [path],
                                  capture_output=True, timeout=120).stdout.split(b"Z:")[0]

        # Wine's attrib takes one attribute at a time.
        attrib("+h")
        attrib("+s")
        self.assertIn(b"H", attrib())
        self.assertIn(b"S", attrib())
        self.assertEqual(self.run_tool().returncode, 0)
        self.assert_outputs_are("five_names")
        self.assertIn(b"H", attrib())
        self.assertIn(b"S", attrib())

    @unittest.skipUnless(WINDOWS and ARGS.emulator, "makes a Unix link, which Wine cannot see")
    def test_unix_link_to_a_missing_file_is_refused(self):
        # Wine shows such a link to no Windows call that looks; it stops the run, as a Windows
        # link to a missing file does.
        old = self.make_old_outputs()
        self.put_list("forty_names")
        os.remove(os.path.join(self.work, "wp_list.qc"))
        os.symlink("nothere", os.path.join(self.work, "wp_list.qc"))
        self.assert_failed(self.run_tool(),
                           re.escape("../wp_list.qc: is a symbolic link to a missing file"))
        self.assertEqual(os.readlink(os.path.join(self.work, "wp_list.qc")), "nothere")
        del old["wp_list.qc"]
        self.assertEqual({n: read(os.path.join(self.work, n)) for n in old}, old)
        self.assert_clean_tree(["wp_list.qc"])

    @unittest.skipUnless(WINDOWS, "the read-only attribute is Windows'")
    def test_read_only_output_is_refused(self):
        old = self.make_old_outputs()
        self.put_list("forty_names")
        os.chmod(os.path.join(self.work, "wp_list.qc"), stat.S_IREAD)  # Wine: read-only
        try:
            self.assert_failed(self.run_tool(), re.escape("../wp_list.qc: Permission denied"))
        finally:
            os.chmod(os.path.join(self.work, "wp_list.qc"), stat.S_IREAD | stat.S_IWRITE)
        self.assertEqual(self.outputs(), old)
        self.assert_clean_tree()

    @unittest.skipUnless(WINDOWS and ARGS.holder, "needs the Windows helper that holds a file")
    def test_outputs_held_open_by_other_programs(self):
        # (what, how the holder opens ..\wp_aliases.qc, how long it holds it in ms, or None for
        #  the whole run; whether the run succeeds, waiting for it)
        cases = [
            ("an editor that holds it all the time", "readwrite", None, False),
            ("a scanner that holds it for 8 s", "readwrite", "8000", False),
            ("a reader that shares reading only, for 0.6 s", "read", "600", True),
            ("a viewer that shares deleting too, all the time", "all", None, False),
        ]
        for what, share, hold, succeeds in cases:
            with self.subTest(what):
                old = self.make_old_outputs()
                self.put_list("forty_names")
                command = [ARGS.emulator, ARGS.holder, "..\\wp_aliases.qc", share]
                holder = subprocess.Popen(command + ([hold] if hold else []), cwd=self.maps,
                                          stdin=subprocess.PIPE, stdout=subprocess.PIPE)
                try:
                    self.assertEqual(holder.stdout.readline().strip(), b"ready")
                    result = self.run_tool()
                finally:
                    holder.communicate(b"", timeout=60)
                if succeeds:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assert_outputs_are("forty_names")
                else:
                    # Refused before anything changed.
                    self.assert_failed(result, re.escape(
                        "../wp_aliases.qc: another program holds it open, so it cannot be "
                        "replaced: close it, then run again"))
                    self.assertEqual(self.outputs(), old)
                self.assert_clean_tree()


class WaypointFiles(Scratch):
    def test_the_waypoint_directory_is_listed(self):
        write(os.path.join(self.maps, "maplist.txt"), b"map_dm4.qc\nmap_e1m1.qc\nmap_dm2.qc\n")
        for name in ["map_dm4.qc", "map_zz.qc", "notes.txt", "map_dm5.qc.bak"]:
            write(os.path.join(self.maps, name), b"")
        os.mkdir(os.path.join(self.maps, "map_dm2.qc"))  # a directory is no waypoint file
        result = self.run_tool()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, native(
            b"maplist.txt:2: warning: map name 'e1m1' has no waypoint file '../maps/map_e1m1.qc'\n"
            b"maplist.txt:3: warning: map name 'dm2' has no waypoint file '../maps/map_dm2.qc'\n"
            b"../maps/map_zz.qc: warning: waypoint file is not in the map list 'maplist.txt'\n"))

    def test_no_waypoint_directory_is_one_warning(self):
        elsewhere = os.path.join(self.root, "other", "lists")  # ../maps is not there
        write(os.path.join(elsewhere, "maplist.txt"), b"map_dm4.qc\nmap_e1m1.qc\n")
        result = self.run_tool(cwd=elsewhere)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, native(
            b"../maps: warning: no waypoint directory: the include lines of the generated "
            b"source look for map_<name>.qc files there\n"))


class Warnings(Scratch):
    def test_names_of_files_and_directories_show_control_bytes_escaped(self):
        # A waypoint file named with an escape sequence or a line feed, in a mod whose folder
        # is named with one: no such byte reaches the terminal, and no message is forged.
        if WINDOWS:
            self.skipTest("Windows file names cannot hold control characters")
        maps = os.path.join(self.root, "m\x1b[2Jod", "maps")
        write(os.path.join(maps, "maplist.txt"), b"map_dm4.qc\n")
        for name in ["map_dm4.qc", "map_\x1b[2Jx.qc", "map_a\nmapemit: fake error.qc"]:
            write(os.path.join(maps, name), b"")
        result = self.run_tool("-C", "m\x1b[2Jod/maps", cwd=self.root)
        self.assertEqual(result.returncode, 0, result.stderr)
        here, unlisted = b"m\\x1b[2Jod/maps/", b": warning: waypoint file is not in the map list "
        self.assertEqual(result.stderr,
                         here + b"../maps/map_\\x1b[2Jx.qc" + unlisted + b"'" + here +
                         b"maplist.txt'\n" + here + b"../maps/map_a\\x0amapemit: fake error.qc" +
                         unlisted + b"'" + here + b"maplist.txt'\n")

    @unittest.skipUnless(LINUX and os.geteuid() == 0 and shutil.which("unshare"),
                         "mounts a user database of its own, as root on Linux")
    def test_a_link_owners_name_is_shown_as_paths_are(self):
        # A user database may name a user with any bytes: the refusal of that user's link
        # shows the name as messages show paths. The database is mounted for the run alone.
        passwd = os.path.join(self.root, "passwd")
        write(passwd, "root:x:0:0::/root:/bin/sh\nJörg\x1b[2J\u202e:x:4242:4242::/:/bin/sh\n"
              .encode())
        write(os.path.join(self.maps, "maplist.txt"), b"map_dm4.qc\n")
        os.symlink(os.path.join(self.root, "elsewhere.h"), os.path.join(self.work, "maps.h"))
        os.lchown(os.path.join(self.work, "maps.h"), 4242, 4242)
        mounted = ["unshare", "-m", "sh", "-c", 'mount --bind "$0" /etc/passwd && exec "$@"',
                   passwd]
        result = subprocess.run(mounted + self.command("-q"), cwd=self.maps,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=120)
        self.assertEqual(result.returncode, 1)
        self.assertIn("../maps.h: the symbolic link '../maps.h' belongs to user "
                      "Jörg\\x1b[2J\\xe2\\x80\\xae (4242),".encode(), result.stderr)

    def test_upper_case_prefix_and_a_list_without_names_fail_only_strict_runs(self):
        # The list, its warning, and a list of the same names that gives none.
        cases = [
            (b"MAP_DM4.QC\r\n", b"maplist.txt:1: warning: line has 'map_' or '.qc' in upper "
             b"case, 'MAP_DM4.QC': the map name 'DM4' keeps its letter case, and a server "
             b"started with 'map dm4' will not match it; rename the waypoint file in lower "
             b"case, or list it so: map_dm4.qc\n", b"map_DM4.qc\n"),
            (b"\xef\xbb\xbf", b"maplist.txt:1: warning: the list gives no map names, so the "
             b"generated files hold none; expected one map_<name>.qc per line\n", None),
        ]
        for data, warning, same in cases:
            with self.subTest(data=data):
                shutil.rmtree(self.work)
                write(os.path.join(self.maps, "maplist.txt"), data)
                if same:
                    write(os.path.join(self.maps, "map_DM4.qc"), b"")
                before = tree(self.work)
                result = self.run_tool("--strict")
                self.assertEqual((result.returncode, result.stderr),
                                 (1, native(warning + STRICT_RUN)))
                self.assertEqual(tree(self.work), before)
                result = self.run_tool()
                self.assertEqual((result.returncode, result.stderr), (0, native(warning)))
                if same is None:
                    self.assert_outputs_are("empty")
                    continue
                written = self.outputs()
                write(os.path.join(self.maps, "maplist.txt"), same)
                result = self.run_tool()
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(self.outputs(), written)


class Check(Scratch):
    def check(self, *args):
        before = {path: read(os.path.join(self.work, path)) for path in tree(self.work)
                  if os.path.isfile(os.path.join(self.work, path))}
        result = self.run_tool("--check", *args)
        after = {path: read(os.path.join(self.work, path)) for path in tree(self.work)
                 if os.path.isfile(os.path.join(self.work, path))}
        self.assertEqual(after, before, "--check writes nothing")
        return result

    def test_line_ends_chosen_for_the_files(self):
        # Each choice gives the same bytes on every system: crlf those of the Windows build,
        # lf those of the Linux one; the progress listing keeps the platform's own.
        self.put_list("forty_names")
        for choice, eol in [("crlf", b"\r\n"), ("lf", b"\n"),
                            ("native", EOL)]:
            with self.subTest(choice=choice):
                result = self.run_tool("--line-ends=" + choice)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout, native(golden("forty_names", "stdout.txt")))
                self.assertEqual(self.outputs(), {n: golden("forty_names", n).replace(b"\n", eol)
                                                  for n in OUTPUTS})
                self.assertEqual(self.check("--line-ends", choice).returncode, 0)
                other = "lf" if eol == b"\r\n" else "crlf"
                result = self.check("--line-ends=" + other)
                self.assertEqual(result.returncode, 1)
                self.assertIn(b"only line ends differ: %s on disk, %s expected" %
                              ((b"CR LF", b"LF") if other == "lf" else (b"LF", b"CR LF")),
                              result.stdout)

    def test_current_stale_and_missing_files(self):
        self.put_list("forty_names")
        self.assertEqual(self.run_tool().returncode, 0)
        result = self.check()
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""))

        with open(os.path.join(self.work, "wp_aliases.qc"), "ab") as f:
            f.write(b"// edited\n")
        os.remove(os.path.join(self.work, "wp_list.qc"))
        result = self.check()
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stdout, native(b"../wp_aliases.qc: out of date\n"
                                               b"../wp_list.qc: missing\n"))

        self.put_list("five_names", "other.txt")  # current files, another list
        self.assertEqual(self.run_tool().returncode, 0)
        result = self.check("other.txt")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(len(result.stdout.splitlines()), 4)

    def test_cannot_check(self):
        self.put_list("five_names")
        self.assertEqual(self.run_tool().returncode, 0)
        result = self.check("missing.txt")
        self.assertEqual(result.returncode, 2)
        self.assertRegex(result.stderr.decode(), "^mapemit: cannot open map list 'missing.txt': ")
        if not WINDOWS:
            os.remove(os.path.join(self.work, "maps.h"))
            os.mkdir(os.path.join(self.work, "maps.h"))
            result = self.check()
            self.assertEqual(result.returncode, 2)
            self.assertEqual(result.stderr, b"mapemit: ../maps.h: Is a directory\n")

    def test_a_list_named_like_the_option(self):
        self.put_list("one_name", "--check")
        self.assertEqual(self.run_tool("./--check").returncode, 0)
        self.assertEqual(self.check("./--check").returncode, 0)
        self.assertEqual(self.check("--", "--check").returncode, 0)


class Failures(Scratch):
    """A failed run says what failed in one line, exits 1, and changes nothing."""

    def check_failure(self, args, pattern, extra=(), **run_options):
        old = self.make_old_outputs()
        result = self.run_tool(*args, **run_options)
        self.assert_failed(result, pattern)
        self.assertEqual(self.outputs(), old)
        self.assert_clean_tree(extra)
        return result

    def test_missing_list_creates_nothing(self):
        result = self.run_tool("nolist.txt")
        self.assert_failed(result, "cannot open map list 'nolist.txt': ")
        self.assertEqual(result.stdout, b"")
        self.assertEqual(tree(self.work), {"maps"})

    def test_missing_list_keeps_old_files(self):
        self.check_failure(["nolist.txt"], "cannot open map list 'nolist.txt': ")

    def test_list_that_is_a_directory(self):
        os.mkdir(os.path.join(self.maps, "adir"))
        self.check_failure(["adir"], "cannot (open|read) map list 'adir': Is a directory$")

    def test_output_path_that_is_a_directory(self):
        self.put_list("forty_names")
        for name in OUTPUTS:
            with self.subTest(name=name):
                old = self.make_old_outputs()
                os.remove(os.path.join(self.work, name))
                os.mkdir(os.path.join(self.work, name))
                result = self.run_tool()
                self.assert_failed(result, re.escape("../" + name) + ": ")
                for other in OUTPUTS:
                    if other != name:
                        self.assertEqual(read(os.path.join(self.work, other)), old[other])
                self.assert_clean_tree()
                os.rmdir(os.path.join(self.work, name))

    @unittest.skipIf(WINDOWS or os.name != "posix", POSIX_ONLY)
    def test_disk_filling_up_during_a_write(self):
        import resource

        def small_disk():
            # Writes past 8 KiB fail with EFBIG instead of killing the process.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (8192, 8192))

        self.put_list("names_1000")
        self.check_failure([], re.escape("../") + r"\S+: File too large", preexec_fn=small_disk)

    @unittest.skipIf(WINDOWS or os.name != "posix", POSIX_ONLY)
    @unittest.skipIf(ARGS.sanitized, "sanitizers reserve more address space than the limit")
    def test_running_out_of_memory(self):
        import resource

        def little_memory():
            resource.setrlimit(resource.RLIMIT_AS, (20 << 20, 20 << 20))

        write(os.path.join(self.maps, "maplist.txt"),
              b"".join(b"map_n%06d.qc\n" % i for i in range(300000)))
        self.check_failure([], "out of memory$", preexec_fn=little_memory)
        # --check cannot check then: 2, not "stale".
        result = self.run_tool("--check", preexec_fn=little_memory)
        self.assertEqual((result.returncode, result.stderr), (2, b"mapemit: out of memory\n"))

    @unittest.skipIf(WINDOWS or os.name != "posix", POSIX_ONLY)
    def test_interrupted_run_leaves_no_temporary_files(self):
        old = self.make_old_outputs()
        write(os.path.join(self.maps, "maplist.txt"),
              b"".join(b"map_n%06d.qc\n" % i for i in range(300000)))
        # Never read: the run stalls on its progress listing, which comes once maps.h is written
        # to its temporary file; wp_qclist.qc has its own, written on a second thread meanwhile.
        read_end, write_end = os.pipe()
        try:
            # No waypoint files: a warning for every name, which nobody reads either.
            process = subprocess.Popen([ARGS.mapemit], cwd=self.maps, stdout=write_end,
                                       stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
            deadline = time.monotonic() + 30
            while time.monotonic() < deadline:
                if len([n for n in os.listdir(self.work) if n.endswith(".tmp")]) == 2:
                    break
                time.sleep(0.01)
            self.assertEqual(sorted(n.split(".")[1] for n in os.listdir(self.work)
                                    if n.endswith(".tmp")), ["maps", "wp_qclist"])
            process.send_signal(signal.SIGINT)
            process.communicate(timeout=30)
        finally:
            os.close(read_end)
            os.close(write_end)
        self.assertEqual(process.returncode, -signal.SIGINT)
        self.assertEqual(self.outputs(), old)
        self.assert_clean_tree()

    @unittest.skipIf(not LINUX, LINUX_ONLY)
    def test_read_error_on_the_list(self):
        # Reading /proc/self/mem from offset 0 fails with EIO: the page there is never mapped.
        self.check_failure(["/proc/self/mem"],
                           "cannot read map list '/proc/self/mem': Input/output error")

    @unittest.skipIf(not LINUX, LINUX_ONLY)
    def test_full_standard_output(self):
        self.put_list("forty_names")
        with open("/dev/full", "wb") as full:
            self.check_failure([], "standard output: No space left on device", stdout=full)

    @unittest.skipIf(WINDOWS or os.name != "posix", POSIX_ONLY)
    def test_closed_pipe_on_standard_output(self):
        self.put_list("names_1000")
        read_end, write_end = os.pipe()
        os.close(read_end)
        try:
            self.check_failure([], "standard output: Broken pipe", stdout=write_end)
        finally:
            os.close(write_end)


    @unittest.skipIf(os.name != "posix", "closes descriptors before it starts the run")
    def test_standard_descriptors_closed_at_start(self):
        # Each stays closed to the run: no file or lock that the run opens takes its place.
        self.put_list("forty_names")
        bad = "Bad file descriptor"
        cases = [  # arguments, the descriptor closed, exit status, message
            ([], 1, 1, "standard output: " + bad),
            (["--check"], 1, 2, "standard output: " + bad),
            (["--help"], 1, 1, "standard output: " + bad),
            (["--version"], 1, 1, "standard output: " + bad),
            # Windows' C library says so for a standard input with no handle.
            (["-"], 0, 1, "cannot read map list '<stdin>': " +
             ("Invalid argument" if WINDOWS else bad)),
        ]
        for args, closed, status, message in cases:
            with self.subTest(args=args, closed=closed):
                old = self.make_old_outputs()
                result = self.run_tool(*args, preexec_fn=lambda fd=closed: os.close(fd))
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertRegex(result.stderr.decode(), "^mapemit: " + message + "\r?\n$")
                self.assertEqual(self.outputs(), old)
                self.assert_clean_tree()

    @unittest.skipIf(not LINUX, LINUX_ONLY)
    def test_non_blocking_standard_streams(self):
        # A pipe that is full and does not block (as a terminal shared with such a program can
        # be): the run waits for its reader, on either stream, and nothing is lost. Without
        # waypoint files every name warns; --strict adds the last line of a failed run.
        import fcntl

        write(os.path.join(self.maps, "maplist.txt"), golden("names_1000", "maplist.txt"))
        expected = {"stdout": (0, golden("names_1000", "stdout.txt")),
                    "stderr": (1, self.run_tool("--strict").stderr)}
        self.assertRegex(expected["stderr"][1].decode(), r"(?s)warning: .*--strict made")
        for stream, args in [("stdout", ()), ("stderr", ("--strict",))]:
            with self.subTest(stream):
                read_end, write_end = os.pipe()
                fcntl.fcntl(write_end, fcntl.F_SETPIPE_SZ, 4096)  # less than the text
                os.set_blocking(write_end, False)
                streams = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
                streams[stream] = write_end
                process = subprocess.Popen(self.command(*args), cwd=self.maps,
                                           stdin=subprocess.DEVNULL, **streams)
                os.close(write_end)
                time.sleep(0.2)  # the run finds the pipe full
                with os.fdopen(read_end, "rb") as reader:
                    text = reader.read()
                self.assertEqual((process.wait(timeout=60), text), expected[stream])

if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + UNITTEST_ARGS, verbosity=2)
