#!/usr/bin/env python3
"""Tests the release packages in a dist/ directory as a user gets them.

Unpacks the Linux tarball and the Windows zip, runs each binary (the exe under Wine) on the
bundled example, and compares what it writes with the committed example output (CR LF read as
LF for Windows). Checks what each package holds, the version, and that mapemit.exe imports only
system DLLs, so that it runs without any MinGW runtime beside it.
  python3 tests/package/test_packages.py --dist dist --example example --version 1.0.0
"""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
import unittest
import zipfile

parser = argparse.ArgumentParser()
parser.add_argument("--dist", required=True)
parser.add_argument("--example", required=True)
parser.add_argument("--version", required=True)
ARGS, UNITTEST_ARGS = parser.parse_known_args()
OUTPUTS = ["maps.h", "wp_qclist.qc", "wp_aliases.qc", "wp_list.qc"]
WINE = "/usr/lib/wine/wine64"
# Windows' own DLLs; the MinGW runtime (libstdc++, libgcc, winpthread) must not be needed.
SYSTEM_DLLS = {"kernel32.dll", "msvcrt.dll", "ucrtbase.dll", "user32.dll", "advapi32.dll",
               "shell32.dll", "ws2_32.dll"}


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Packages(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="mapemit_packages_")

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def package(self, pattern):
        found = glob.glob(os.path.join(ARGS.dist, pattern))
        self.assertEqual(len(found), 1, "one %s in %s: %s" % (pattern, ARGS.dist, found))
        return found[0]

    def run_on_example(self, command, eol):
        """Runs the binary in a copy of the example; its files must be the committed ones."""
        example = os.path.join(self.root, "example")
        shutil.copytree(ARGS.example, example)
        for name in OUTPUTS:
            os.remove(os.path.join(example, name))
        result = subprocess.run(command, cwd=os.path.join(example, "maps"), capture_output=True,
                                stdin=subprocess.DEVNULL, timeout=120)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        for name in OUTPUTS:
            written = read(os.path.join(example, name))
            self.assertEqual(written.count(b"\n"), written.count(eol), name)
            self.assertEqual(written.replace(eol, b"\n"), read(os.path.join(ARGS.example, name)),
                             name)
        version = subprocess.run(command + ["--version"], capture_output=True, timeout=120)
        self.assertEqual(version.stdout.replace(eol, b"\n"),
                         b"mapemit %s\n" % ARGS.version.encode())

    def test_linux_tarball(self):
        tarball = self.package("mapemit-%s-Linux-*.tar.gz" % ARGS.version)
        top = os.path.basename(tarball)[:-len(".tar.gz")]
        with tarfile.open(tarball) as t:
            files = sorted(m.name for m in t.getmembers() if m.isfile())
            t.extractall(self.root)
        self.assertEqual(files, [top + "/bin/mapemit", top + "/share/man/man1/mapemit.1"])
        page = read(os.path.join(self.root, top, "share/man/man1/mapemit.1"))
        self.assertIn(b'"mapemit %s"' % ARGS.version.encode(), page)
        self.run_on_example([os.path.join(self.root, top, "bin", "mapemit")], b"\n")

    def test_windows_zip(self):
        archive = self.package("mapemit-%s-win64.zip" % ARGS.version)
        top = os.path.basename(archive)[:-len(".zip")]
        with zipfile.ZipFile(archive) as z:
            files = sorted(n for n in z.namelist() if not n.endswith("/"))
            z.extractall(self.root)
        self.assertEqual(files, [top + "/README.md", top + "/mapemit.exe"])
        exe = os.path.join(self.root, top, "mapemit.exe")
        headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", exe], capture_output=True,
                                 check=True).stdout.decode()
        imports = {name.lower() for name in re.findall(r"DLL Name: (\S+)", headers)}
        self.assertTrue(imports, headers)
        self.assertLessEqual(imports, SYSTEM_DLLS)
        os.environ.update(WINEDEBUG="-all", WINEPREFIX=os.path.join(self.root, "wineprefix"),
                          WINEDLLOVERRIDES="mscoree,mshtml=")
        subprocess.run(["wineboot", "-i"], capture_output=True, timeout=300)
        try:
            self.run_on_example([WINE, exe], b"\r\n")
        finally:
            subprocess.run(["wineserver", "-k"], capture_output=True)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + UNITTEST_ARGS, verbosity=2)
