#!/usr/bin/env python3
"""The example's git attributes and ignore rules (example/gitattributes and example/gitignore,
copied as .gitattributes and .gitignore), as a team keeps a mod in git on Windows and Linux.

The example is committed on Linux, then cloned as each system's git checks it out. With the
Linux mapemit (no --emulator): a clone with git's defaults. With mapemit.exe under Wine
(--emulator): clones under Git for Windows' default core.autocrlf=true, under core.eol=crlf,
and under core.autocrlf=input, which checks out LF (there runs pass --line-ends=lf). In each,
mapemit --check passes and a run leaves git status clean; on Linux, after make and after ninja,
git shows nothing untracked but the compiled progs.dat and its .lno. Exits 77 (reported as
skipped) when git is missing.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SKIP = 77
OUTPUTS = ["maps.h", "wp_qclist.qc", "wp_aliases.qc", "wp_list.qc"]
BUILT = ["*.dat", "*.lno", "fteqcc.log", "*.stamp", "progs.dd", ".mapemit-waypoints", ".ninja_*"]
# Each Windows clone: its git settings, and mapemit's options there.
WINDOWS_CLONES = [
    (["core.autocrlf=true"], []),
    (["core.autocrlf=false", "core.eol=crlf"], []),
    (["core.autocrlf=input"], ["--line-ends=lf"]),
]
# What a build may leave that git shows: the compiled file and its line numbers.
COMPILED = ["?? progs.dat", "?? progs.lno"]

parser = argparse.ArgumentParser()
parser.add_argument("--mapemit", required=True)
parser.add_argument("--emulator", default="")
parser.add_argument("--example", required=True)
ARGS, UNITTEST_ARGS = parser.parse_known_args()
MAPEMIT = os.path.abspath(ARGS.mapemit)
# git as on a fresh machine: no settings of the user's or the system's.
GIT_ENV = dict(os.environ, GIT_CONFIG_GLOBAL=os.devnull, GIT_CONFIG_NOSYSTEM="1",
               GIT_AUTHOR_NAME="a", GIT_AUTHOR_EMAIL="a@a", GIT_COMMITTER_NAME="a",
               GIT_COMMITTER_EMAIL="a@a")


class LineEndsInGit(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="mapemit_git_")
        self.repo = os.path.join(self.root, "mod")
        shutil.copytree(ARGS.example, self.repo, ignore=shutil.ignore_patterns(*BUILT))
        for name in ["gitattributes", "gitignore"]:
            os.rename(os.path.join(self.repo, name), os.path.join(self.repo, "." + name))
        self.git(self.repo, "init", "-q")
        self.git(self.repo, "add", ".")
        self.git(self.repo, "commit", "-q", "-m", "the mod")

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def git(self, where, *args):
        """Runs git; it must succeed and print no warning. Returns its standard output."""
        result = subprocess.run(["git", "-C", where] + list(args), env=GIT_ENV,
                                capture_output=True, timeout=60)
        self.assertEqual((result.returncode, result.stderr), (0, b""), args)
        return result.stdout.decode()

    def clone(self, settings):
        path = os.path.join(self.root, "clone_" + "_".join(settings).replace(".", "_"))
        options = [word for setting in settings for word in ("-c", setting)]
        self.git(self.root, "clone", "-q", *options, self.repo, path)
        return path

    def mapemit(self, where, *args):
        command = ([ARGS.emulator] if ARGS.emulator else []) + [MAPEMIT, "-C", "maps"]
        result = subprocess.run(command + list(args), cwd=where, capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def status(self, where):
        return self.git(where, "status", "--porcelain", "--untracked-files=all").splitlines()

    def check_clone(self, settings, options):
        clone = self.clone(settings)
        self.mapemit(clone, "--check", *options)
        self.mapemit(clone, "-q", *options)
        self.assertEqual(self.status(clone), [])
        return clone

    def test_the_generated_files_are_text(self):
        printed = self.git(self.repo, "check-attr", "text", "eol", "--", *OUTPUTS)
        self.assertEqual(printed.splitlines(),
                         [line for name in OUTPUTS
                          for line in [name + ": text: set", name + ": eol: unspecified"]])

    @unittest.skipIf(ARGS.emulator, "a Linux clone, for the Linux mapemit")
    def test_linux_clone(self):
        clone = self.check_clone([], [])
        missing = [name for name in ["make", "ninja", "fteqcc"] if shutil.which(name) is None]
        if missing:
            self.skipTest("not installed: " + ", ".join(missing))
        # mapemit as built, first on the PATH for both rule sets.
        folder = os.path.dirname(MAPEMIT)
        env = dict(os.environ, PATH=folder + os.pathsep + os.environ["PATH"])
        for tool in ["make", "ninja"]:
            with self.subTest(tool=tool):
                result = subprocess.run([tool], cwd=clone, env=env, capture_output=True,
                                        timeout=300)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertEqual(self.status(clone), COMPILED)

    @unittest.skipUnless(ARGS.emulator, "Windows clones, for mapemit.exe under an emulator")
    def test_windows_clones(self):
        for settings, options in WINDOWS_CLONES:
            with self.subTest(settings=settings):
                self.check_clone(settings, options)


if __name__ == "__main__":
    if shutil.which("git") is None:
        print("git is not installed: skipping the git tests")
        sys.exit(SKIP)
    unittest.main(argv=[sys.argv[0]] + UNITTEST_ARGS, verbosity=2)
