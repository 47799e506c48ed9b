#!/usr/bin/env python3
"""Tests the release packages in a dist/ directory as a user gets them.

Unpacks the Linux tarball and the Windows zip, runs each binary (the exe under Wine) on the
bundled example, and compares what it writes with the committed example output (CR LF read as
LF for Windows). Every package carries the glue and the example mod (the files of it that git
tracks), as they are in the checkout, but for the zip's generated files: CR LF, as the exe
writes them, so that `mapemit.exe --check` passes in the unpacked example. Checks what each
package holds, the version, and that mapemit.exe imports only system DLLs, so that it runs
without any MinGW runtime beside it.
Installs the Debian package with dpkg (as root), runs it from /usr/bin, finds its man page with
man, checks its control fields and lintian, and removes it again. Checks SHA256SUMS against the
packages.
  python3 tests/package/test_packages.py --dist dist --example example --version 1.0.0
"""

import argparse
import glob
import hashlib
import io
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
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
LICENSE = os.path.join(SOURCE, "LICENSE")
GLUE = ["netquake.qc", "quakeworld.qc"]
DEB_FILES = ["./usr/bin/mapemit", "./usr/share/doc/mapemit/changelog.gz",
             "./usr/share/doc/mapemit/copyright", "./usr/share/lintian/overrides/mapemit",
             "./usr/share/man/man1/mapemit.1.gz"]
DEB_FIELDS = [("Package", r"mapemit"), ("Architecture", r"amd64"), ("Section", r"devel"),
              ("Priority", r"optional"), ("Maintainer", r"[^<>]+ <[^<>@ ]+@[^<>@ ]+>"),
              ("Depends", r"(.+, )?libc6 \(>= [0-9.]+\)(, .+)?"),
              ("Description", r"Generates QuakeC map sources[^\n]*(\n [^\n]+){2,}")]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def shipped(glue_dir, example_dir, eol=b"\n"):
    """What a package must carry besides the program and its documents: path -> contents, for
    the glue in glue_dir and the example mod in example_dir. The example's files are those that
    git tracks, as they are in the checkout, but its generated files with the line ends eol;
    what compiling it leaves beside them is not."""
    files = {glue_dir + "/" + name: read(os.path.join(SOURCE, "glue", name)) for name in GLUE}
    tracked = subprocess.run(["git", "-C", ARGS.example, "ls-files", "-z", "."],
                             capture_output=True, check=True).stdout.decode().split("\0")
    for name in filter(None, tracked):
        data = read(os.path.join(ARGS.example, name))
        files[example_dir + "/" + name] = data.replace(b"\n", eol) if name in OUTPUTS else data
    return files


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
        lines = version.stdout.replace(eol, b"\n").splitlines()
        self.assertEqual(lines[0], b"mapemit %s" % ARGS.version.encode())
        self.assertIn(b"License: MIT <https://opensource.org/licenses/MIT>", lines)

    def assert_fixed_entries(self, names, owners, times):
        """The entries are in name order, owned by root, all of one time: the same bytes from
        any checkout and machine."""
        self.assertEqual(names, sorted(names))
        self.assertEqual(set(owners), {(0, 0)})
        self.assertEqual(len(set(times)), 1, times)

    def test_linux_tarball(self):
        tarball = self.package("mapemit-%s-Linux-*.tar.gz" % ARGS.version)
        top = os.path.basename(tarball)[:-len(".tar.gz")]
        data = shipped(top + "/share/mapemit/glue", top + "/share/doc/mapemit/examples")
        with tarfile.open(tarball) as t:
            members = t.getmembers()
            files = sorted(m.name for m in members if m.isfile())
            carried = {name: t.extractfile(name).read() for name in data if name in files}
            t.extractall(self.root)
        self.assertEqual(files, sorted([top + "/bin/mapemit", top + "/share/doc/mapemit/LICENSE",
                                        top + "/share/man/man1/mapemit.1"] + list(data)))
        self.assertEqual(carried, data)
        self.assert_fixed_entries([m.name for m in members], [(m.uid, m.gid) for m in members],
                                  [m.mtime for m in members])
        self.assertEqual(read(os.path.join(self.root, top, "share/doc/mapemit/LICENSE")),
                         read(LICENSE))
        page = read(os.path.join(self.root, top, "share/man/man1/mapemit.1"))
        self.assertIn(b'"mapemit %s"' % ARGS.version.encode(), page)
        self.run_on_example([os.path.join(self.root, top, "bin", "mapemit")], b"\n")

    def test_windows_zip(self):
        archive = self.package("mapemit-%s-win64.zip" % ARGS.version)
        top = os.path.basename(archive)[:-len(".zip")]
        data = shipped(top + "/glue", top + "/example", b"\r\n")
        with zipfile.ZipFile(archive) as z:
            entries = z.infolist()
            files = sorted(n for n in z.namelist() if not n.endswith("/"))
            carried = {name: z.read(name) for name in data if name in files}
            z.extractall(self.root)
        self.assertEqual(files, sorted([top + "/LICENSE", top + "/README.md", top + "/mapemit.exe"]
                                       + list(data)))
        self.assertEqual(carried, data)
        # No extra fields: those carry the packer's owner and access times.
        self.assertEqual([e.extra for e in entries], [b""] * len(entries))
        self.assert_fixed_entries([e.filename for e in entries], [(0, 0)] * len(entries),
                                  [e.date_time for e in entries])
        self.assertEqual(read(os.path.join(self.root, top, "LICENSE")), read(LICENSE))
        exe = os.path.join(self.root, top, "mapemit.exe")
        headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", exe], capture_output=True,
                                 check=True).stdout.decode()
        imports = {name.lower() for name in re.findall(r"DLL Name: (\S+)", headers)}
        self.assertTrue(imports, headers)
        self.assertLessEqual(imports, SYSTEM_DLLS)
        # No link time in the header (the linker would take SOURCE_DATE_EPOCH, so comparing two
        # builds cannot see one), and no symbols or debugging sections.
        stamp = re.search(r"Time/Date\s+(.*)", headers).group(1)
        self.assertEqual(stamp, "Thu Jan  1 00:00:00 1970")
        sections = subprocess.run(["x86_64-w64-mingw32-objdump", "-h", exe], capture_output=True,
                                  check=True).stdout.decode()
        self.assertNotIn(".debug", sections)
        os.environ.update(WINEDEBUG="-all", WINEPREFIX=os.path.join(self.root, "wineprefix"),
                          WINEDLLOVERRIDES="mscoree,mshtml=")
        subprocess.run(["wineboot", "-i"], capture_output=True, timeout=300)
        try:
            # The example as unpacked is what the exe would write.
            check = subprocess.run([WINE, exe, "--check"], capture_output=True,
                                   cwd=os.path.join(self.root, top, "example", "maps"),
                                   stdin=subprocess.DEVNULL, timeout=120)
            self.assertEqual((check.returncode, check.stdout, check.stderr), (0, b"", b""))
            self.run_on_example([WINE, exe], b"\r\n")
        finally:
            subprocess.run(["wineserver", "-k"], capture_output=True)

    def test_debian_package(self):
        deb = os.path.abspath(self.package("mapemit_%s_amd64.deb" % ARGS.version))
        fields = subprocess.run(["dpkg-deb", "-f", deb], capture_output=True, check=True,
                                text=True).stdout
        self.assertRegex(fields, r"(?m)^Version: %s$" % re.escape(ARGS.version))
        for name, pattern in DEB_FIELDS:
            with self.subTest(field=name):
                self.assertRegex(fields, r"(?m)^%s: %s$" % (name, pattern))
        data = shipped("./usr/share/mapemit/glue", "./usr/share/doc/mapemit/examples")
        deb_files = sorted(DEB_FILES + list(data))
        fsys = subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], capture_output=True,
                              check=True).stdout
        with tarfile.open(fileobj=io.BytesIO(fsys)) as t:
            members = t.getmembers()
            copyright_text = t.extractfile("./usr/share/doc/mapemit/copyright").read().decode()
            files = sorted(m.name for m in members if m.isfile())
            carried = {name: t.extractfile(name).read() for name in data if name in files}
        self.assertEqual(files, deb_files)
        self.assertEqual(carried, data)
        self.assert_fixed_entries([m.name for m in members], [(m.uid, m.gid) for m in members],
                                  [m.mtime for m in members])
        self.assertTrue(copyright_text.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        terms = read(LICENSE).decode().split("\n\n", 2)[2].strip()
        self.assertIn("License: Expat\n " + terms.replace("\n\n", "\n.\n").replace("\n", "\n "),
                      copyright_text)
        # Errors and warnings both fail: doc/releasing.md names no warning that stays.
        lint = subprocess.run(["lintian", "--fail-on", "error,warning", deb],
                              capture_output=True, text=True, timeout=600)
        self.assertEqual(lint.returncode, 0, lint.stdout + lint.stderr)

        if os.geteuid() != 0:
            self.skipTest("installing with dpkg needs root")
        status = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status}", "mapemit"],
                                capture_output=True, text=True).stdout
        if status not in ("", "not-installed"):
            self.skipTest("mapemit is installed on this machine (%s); left alone" % status)
        subprocess.run(["dpkg", "-i", deb], capture_output=True, check=True, timeout=300)
        try:
            self.run_on_example(["/usr/bin/mapemit"], b"\n")
            where = subprocess.run(["man", "-w", "mapemit"], capture_output=True, text=True)
            self.assertEqual(where.stdout, "/usr/share/man/man1/mapemit.1.gz\n")
        finally:
            subprocess.run(["dpkg", "-r", "mapemit"], capture_output=True, check=True,
                           timeout=300)
        left = [p for p in deb_files + ["./usr/share/doc/mapemit", "./usr/share/mapemit"]
                if os.path.lexists(p[1:])]
        self.assertEqual(left, [])
        status = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status}", "mapemit"],
                                capture_output=True, text=True).stdout
        self.assertIn(status, ("", "not-installed"))

    def test_sha256sums_list_every_package(self):
        with open(os.path.join(ARGS.dist, "SHA256SUMS")) as f:
            listed = dict(reversed(line.rstrip("\n").split("  ", 1)) for line in f)
        packages = [os.path.basename(p) for p in glob.glob(os.path.join(ARGS.dist, "mapemit*"))]
        self.assertEqual(sorted(listed), sorted(packages))
        for name, digest in listed.items():
            actual = hashlib.sha256(read(os.path.join(ARGS.dist, name))).hexdigest()
            self.assertEqual(digest, actual, name)
        check = subprocess.run(["sha256sum", "-c", "--strict", "SHA256SUMS"], cwd=ARGS.dist,
                               capture_output=True, text=True)
        self.assertEqual(check.returncode, 0, check.stdout + check.stderr)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + UNITTEST_ARGS, verbosity=2)
