#!/usr/bin/env python3
"""How the generated files are replaced on Linux, as root and as an unprivileged user.

Each setup prepares old outputs (modes, owners, links, read-only files, shared directories),
runs mapemit, and the shared checks then say: did it succeed or fail with the expected message,
is every output either entirely new or entirely old, did what the user set on the old files
survive, and is nothing left behind. Faults are forced with strace (failed renames), file size
limits, random signals, and parallel runs. The unprivileged runs use setpriv as nobody:nogroup
and need root to start; without root they are skipped.
"""

import argparse
import grp
import os
import pwd
import random
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

parser = argparse.ArgumentParser()
parser.add_argument("--mapemit", required=True)
parser.add_argument("--golden", required=True)
parser.add_argument("--sanitized", action="store_true", help="the build has AddressSanitizer")
ARGS, UNITTEST_ARGS = parser.parse_known_args()

OUTPUTS = ["maps.h", "wp_qclist.qc", "wp_aliases.qc", "wp_list.qc"]
ROOT = os.geteuid() == 0
NOBODY = pwd.getpwnam("nobody").pw_uid
NOGROUP = grp.getgrnam("nogroup").gr_gid
AS_NOBODY = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
OLD = {name: b"old " + name.encode() + b"\n" for name in OUTPUTS}


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data, mode=None):
    with open(path, "wb") as f:
        f.write(data)
    if mode is not None:
        os.chmod(path, mode)


def golden(case, name):
    return read(os.path.join(ARGS.golden, case, name))


def traced():
    """The environment for a run under strace."""
    return dict(os.environ, ASAN_OPTIONS="detect_leaks=0")


def stray(root):
    """Temporary, set-aside or backup files anywhere below root."""
    found = []
    for dirpath, _, filenames in os.walk(root):
        found += [os.path.join(dirpath, n) for n in filenames
                  if re.search(r"\.(tmp|old|backup)$", n)]
    return found


def strace(*injections):
    """A wrapper that forces faults or delays (run it with traced(): a sanitized build's leak
    check cannot run under a tracer)."""
    wrapper = ["strace", "-f", "-o", os.devnull]
    for injection in injections:
        wrapper += ["-e", "inject=" + injection]
    return wrapper


class Replacement(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="mapemit_replace_")
        os.chmod(self.root, 0o755)
        self.work = os.path.join(self.root, "work")
        self.maps = os.path.join(self.work, "maps")
        os.makedirs(self.maps)
        # A copy that any user may run, wherever the build is.
        self.tool = os.path.join(self.root, "mapemit")
        shutil.copy(ARGS.mapemit, self.tool)
        os.chmod(self.tool, 0o755)
        # The temporary directory, where files go that cannot go beside an output, is watched
        # too; any user may write it.
        self.tmp = os.path.join(self.root, "tmp")
        os.mkdir(self.tmp)
        os.chmod(self.tmp, 0o1777)
        os.environ["TMPDIR"] = self.tmp
        self.new = {}
        for case in ["five_names", "forty_names"]:
            write(os.path.join(self.maps, case + ".txt"), golden(case, "maplist.txt"), 0o644)
            self.new[case] = {name: golden(case, name) for name in OUTPUTS}

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def run_tool(self, list_name="five_names.txt", user=(), wrapper=(), cwd=None,
                 timeout_seconds=120, **kwargs):
        arguments = list_name if isinstance(list_name, list) else [list_name]
        command = list(user) + list(wrapper) + [self.tool] + arguments
        return subprocess.run(command, cwd=cwd or self.maps, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, stdin=subprocess.DEVNULL,
                              timeout=timeout_seconds, **kwargs)

    def make_old(self, mode=0o644, owner=None, directory=None):
        directory = directory or self.work
        for name in OUTPUTS:
            path = os.path.join(directory, name)
            write(path, OLD[name], mode)
            if owner is not None:
                os.chown(path, *owner)

    def outputs(self, directory=None):
        directory = directory or self.work
        return {name: read(os.path.join(directory, name)) for name in OUTPUTS}

    def assert_result(self, result, failure=None, directory=None):
        """The shared checks: the exit status and message, a set that is all new (five_names)
        or all old, and nothing left behind."""
        stderr = result.stderr.decode(errors="replace")
        errors = [line for line in stderr.splitlines()
                  if ": warning: " not in line and ": note: " not in line]
        if failure is None:
            self.assertEqual((result.returncode, errors), (0, []))
            self.assertEqual(self.outputs(directory), self.new["five_names"])
        else:
            self.assertEqual(result.returncode, 1, stderr)
            self.assertEqual(len(errors), 1, stderr)
            self.assertRegex(errors[0], "^mapemit: " + failure)
            self.assertEqual(self.outputs(directory), OLD)
        self.assertEqual(stray(self.root), [])

    # --- what the user set on the old files

    def test_modes_are_kept(self):
        for mode in [0o640, 0o664, 0o600, 0o444 if ROOT else 0o644]:
            with self.subTest(mode=oct(mode)):
                self.make_old(mode)
                self.assert_result(self.run_tool())
                for name in OUTPUTS:
                    self.assertEqual(stat.S_IMODE(os.stat(os.path.join(self.work, name)).st_mode),
                                     mode)

    def test_new_files_follow_the_umask(self):
        result = self.run_tool(preexec_fn=lambda: os.umask(0o027))
        self.assertEqual(result.returncode, 0, result.stderr)
        for name in OUTPUTS:
            self.assertEqual(stat.S_IMODE(os.stat(os.path.join(self.work, name)).st_mode), 0o640)

    @unittest.skipUnless(ROOT, "needs root")
    def test_root_keeps_owners(self):
        self.make_old(0o644, owner=(NOBODY, NOGROUP))
        self.assert_result(self.run_tool())
        for name in OUTPUTS:
            st = os.stat(os.path.join(self.work, name))
            self.assertEqual((st.st_uid, st.st_gid), (NOBODY, NOGROUP))

    def test_hard_links_stay_one_file(self):
        self.make_old()
        other = os.path.join(self.root, "elsewhere.h")
        os.link(os.path.join(self.work, "maps.h"), other)
        self.assert_result(self.run_tool())
        self.assertEqual(read(other), self.new["five_names"]["maps.h"])
        self.assertEqual(os.stat(other).st_nlink, 2)

    def test_symbolic_links_are_written_through(self):
        real = os.path.join(self.root, "real")
        os.makedirs(real)
        self.make_old()
        os.remove(os.path.join(self.work, "maps.h"))
        os.symlink("../real/maps.h", os.path.join(self.work, "maps.h"))  # dangling
        for name in ["wp_list.qc", "wp_qclist.qc"]:  # not regular files, so not one file
            os.remove(os.path.join(self.work, name))
            os.symlink("/dev/null", os.path.join(self.work, name))
        result = self.run_tool()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(os.path.islink(os.path.join(self.work, "maps.h")))
        self.assertEqual(read(os.path.join(real, "maps.h")), self.new["five_names"]["maps.h"])
        self.assertEqual(os.readlink(os.path.join(self.work, "wp_list.qc")), "/dev/null")
        self.assertEqual(stray(self.root), [])

    def test_link_below_a_working_directory_longer_than_path_max(self):
        # Made and entered one short step at a time: no absolute path there fits in PATH_MAX.
        deep = os.open(self.root, os.O_RDONLY)
        for i in range(20):
            name = "d%03d" % i + "x" * 240
            os.mkdir(name, dir_fd=deep)
            inner = os.open(name, os.O_RDONLY, dir_fd=deep)
            os.close(deep)
            deep = inner
        for name in ["work", "work/maps", "real"]:
            os.mkdir(name, dir_fd=deep)
        for name, data in [("real/maps.h", b"old\n"),
                           ("work/maps/maplist.txt", golden("five_names", "maplist.txt"))]:
            fd = os.open(name, os.O_WRONLY | os.O_CREAT, 0o644, dir_fd=deep)
            os.write(fd, data)
            os.close(fd)
        os.symlink("../real/maps.h", "work/maps.h", dir_fd=deep)

        def enter():
            os.fchdir(deep)
            os.chdir("work/maps")

        result = subprocess.run([self.tool], preexec_fn=enter, pass_fds=(deep,),
                                capture_output=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(os.readlink("work/maps.h", dir_fd=deep), "../real/maps.h")
        fd = os.open("real/maps.h", os.O_RDONLY, dir_fd=deep)
        self.assertEqual(os.read(fd, 1 << 16), self.new["five_names"]["maps.h"])
        os.close(fd)
        os.close(deep)

    @unittest.skipUnless(ROOT, "needs root")
    def test_another_users_link_in_a_shared_directory_is_not_followed(self):
        victim = os.path.join(self.root, "victim")
        write(victim, b"root's own\n", 0o644)
        self.make_old()
        os.chmod(self.work, 0o1777)
        link = os.path.join(self.work, "wp_aliases.qc")
        os.remove(link)
        os.symlink(victim, link)
        os.lchown(link, NOBODY, NOGROUP)
        result = self.run_tool()
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr.decode(), "mapemit: ../wp_aliases.qc: not following a "
                         "symbolic link of another user in a shared directory")
        self.assertEqual(read(victim), b"root's own\n")
        self.assertEqual({n: read(os.path.join(self.work, n)) for n in OUTPUTS if n != "wp_aliases.qc"},
                         {n: OLD[n] for n in OUTPUTS if n != "wp_aliases.qc"})
        self.assertEqual(stray(self.root), [])
        os.lchown(link, 0, 0)  # the user's own link is followed
        self.assertEqual(self.run_tool().returncode, 0)
        self.assertEqual(read(victim), self.new["five_names"]["wp_aliases.qc"])

    @unittest.skipUnless(ROOT and shutil.which("strace"), "needs root and strace")
    def test_a_link_swapped_while_it_is_read(self):
        # In a directory anyone may write, root's own link is looked at; while its target is
        # read, another user's link to a root-only file takes its name.
        victim = os.path.join(self.root, "victim")
        write(victim, b"root's own\n", 0o600)
        os.makedirs(os.path.join(self.root, "real"))
        self.make_old()
        os.chmod(self.work, 0o777)
        link, evil = (os.path.join(self.work, n) for n in ["maps.h", "evil"])
        os.remove(link)
        os.symlink("../real/maps.h", link)
        os.symlink(victim, evil)
        os.lchown(evil, NOBODY, NOGROUP)
        run = subprocess.Popen(strace("readlink,readlinkat:delay_enter=1000000:when=1") +
                               [self.tool, "five_names.txt"], cwd=self.maps, env=traced(),
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        time.sleep(0.5)  # the run is reading the link by now
        os.rename(evil, link)
        stderr = run.communicate(timeout=60)[1]
        self.assertEqual(read(victim), b"root's own\n", stderr)

    @unittest.skipUnless(shutil.which("setfacl") and shutil.which("setfattr"), "needs acl, attr")
    def test_access_control_lists_and_extended_attributes_are_kept(self):
        self.make_old(0o644)
        for name in OUTPUTS:
            path = os.path.join(self.work, name)
            subprocess.run(["setfacl", "-m", "u:nobody:---", path], check=True)
            subprocess.run(["setfattr", "-n", "user.origin", "-v", name, path], check=True)
        self.assert_result(self.run_tool())
        for name in OUTPUTS:
            path = os.path.join(self.work, name)
            acl = subprocess.run(["getfacl", "-cp", path], capture_output=True, text=True).stdout
            self.assertIn("user:nobody:---", acl, name)
            value = subprocess.run(["getfattr", "--only-values", "-n", "user.origin", path],
                                   capture_output=True).stdout
            self.assertEqual(value, name.encode())
            if ROOT:
                self.assertNotEqual(subprocess.run(AS_NOBODY + ["cat", path],
                                                   capture_output=True).returncode, 0)

    def test_temporary_files_are_private_while_written(self):
        if shutil.which("strace") is None:
            self.skipTest("strace is not installed")
        self.make_old(0o600)
        # Each file's mode is given late: a window to look at the temporary files in.
        wrapper = ["strace", "-f", "-o", os.devnull, "-e", "inject=fchmod:delay_enter=300000"]
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
        process = subprocess.Popen(wrapper + [self.tool, "forty_names.txt"], cwd=self.maps,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env,
                                   preexec_fn=lambda: os.umask(0o022))
        seen = []  # (output, mode, size) of the temporary files while the run goes on
        while process.poll() is None:
            for name in os.listdir(self.work):
                match = re.match(r"\.(.*)\.[0-9a-f]{12}\.tmp$", name)
                try:
                    if match:
                        st = os.stat(os.path.join(self.work, name))
                        seen.append((match.group(1), stat.S_IMODE(st.st_mode), st.st_size))
                except FileNotFoundError:
                    pass
        self.assertEqual(process.returncode, 0)
        self.assertEqual({mode for _, mode, _ in seen}, {0o600})
        sizes = {name: os.stat(os.path.join(self.work, name)).st_size for name in OUTPUTS}
        # Seen while the mode was being given: the text was complete by then.
        self.assertTrue([s for s in seen if s[2] == sizes[s[0]]])
        self.assertEqual(self.outputs(), self.new["forty_names"])

    @unittest.skipUnless(shutil.which("setfacl"), "needs acl")
    def test_a_default_access_control_list_of_the_directory(self):
        def acl(path):
            return subprocess.run(["getfacl", "-cp", path], capture_output=True,
                                  text=True).stdout
        subprocess.run(["setfacl", "-d", "-m", "u::rw,g::rw,o::-,u:nobody:rw", self.work],
                       check=True)
        # New files get it as any new file does, the umask notwithstanding.
        result = self.run_tool(preexec_fn=lambda: os.umask(0o077))
        self.assertEqual(result.returncode, 0, result.stderr)
        subprocess.run(["sh", "-c", "umask 077; touch %s" % os.path.join(self.work, "touched")],
                       check=True)
        for name in OUTPUTS:
            self.assertEqual(acl(os.path.join(self.work, name)),
                             acl(os.path.join(self.work, "touched")), name)
        # A file that had no list of its own gets none from the directory.
        self.make_old(0o640)
        for name in OUTPUTS:
            subprocess.run(["setfacl", "-b", os.path.join(self.work, name)], check=True)
        self.assert_result(self.run_tool())
        for name in OUTPUTS:
            self.assertNotIn("nobody", acl(os.path.join(self.work, name)), name)
            self.assertEqual(stat.S_IMODE(os.stat(os.path.join(self.work, name)).st_mode), 0o640)

    def test_a_terminal_nobody_reads_in_an_output_place(self):
        big = os.path.join(self.maps, "big.txt")
        with open(big, "w") as f:
            f.write("".join("map_n%06d.qc\n" % i for i in range(20000)))
        self.make_old()
        master, slave = os.openpty()
        try:
            os.remove(os.path.join(self.work, "wp_aliases.qc"))
            os.symlink(os.ttyname(slave), os.path.join(self.work, "wp_aliases.qc"))
            # Written in place, while interrupts wait: it must fail, not wait for a reader.
            result = self.run_tool("big.txt", timeout_seconds=60)
        finally:
            os.close(master)
            os.close(slave)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"../wp_aliases.qc: Resource temporarily unavailable", result.stderr)
        for name in ["maps.h", "wp_qclist.qc", "wp_list.qc"]:
            self.assertEqual(read(os.path.join(self.work, name)), OLD[name])
        self.assertEqual(stray(self.root), [])

    def test_link_to_a_file_with_a_long_name(self):
        real = os.path.join(self.root, "r" * 240)
        write(real, b"old\n")
        self.make_old()
        os.remove(os.path.join(self.work, "maps.h"))
        os.symlink(real, os.path.join(self.work, "maps.h"))
        for in_place in [False, True]:  # a backup's name is the longest made beside it
            with self.subTest(in_place=in_place):
                if in_place:
                    os.link(real, os.path.join(self.root, "second"))
                write(real, b"old\n")
                result = self.run_tool()
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(read(real), self.new["five_names"]["maps.h"])
                self.assertEqual(stray(self.root), [])

    def test_a_chain_of_relative_links_longer_than_path_max_when_joined(self):
        # Each link points through a long directory name and back: the kernel follows each
        # one, but the joined path passes 4096 bytes.
        detour = "D" * 200
        os.mkdir(os.path.join(self.work, detour))
        hops = 30
        for i in range(hops):
            os.symlink("%s/../link%d" % (detour, i + 1), os.path.join(self.work, "link%d" % i))
        os.symlink("real.h", os.path.join(self.work, "link%d" % hops))
        write(os.path.join(self.work, "real.h"), b"old\n")
        self.make_old()
        os.remove(os.path.join(self.work, "maps.h"))
        os.symlink("link0", os.path.join(self.work, "maps.h"))
        result = self.run_tool()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(read(os.path.join(self.work, "real.h")), self.new["five_names"]["maps.h"])
        check = subprocess.run([self.tool, "--check", "five_names.txt"], cwd=self.maps,
                               capture_output=True, timeout=60)
        self.assertEqual(check.returncode, 0, check.stdout)
        self.assertEqual(stray(self.root), [])

    def test_named_pipes_and_sockets_in_an_output_place_are_refused(self):
        import socket
        for kind in ["named pipe", "socket"]:
            with self.subTest(kind):
                self.make_old()
                path = os.path.join(self.work, "wp_list.qc")
                os.remove(path)
                if kind == "named pipe":
                    os.mkfifo(path)
                else:
                    server = socket.socket(socket.AF_UNIX)
                    server.bind(path)
                for args in [[], ["--check"]]:
                    result = subprocess.run([self.tool] + args + ["five_names.txt"], cwd=self.maps,
                                            capture_output=True, timeout=20)
                    self.assertEqual(result.returncode, 2 if args else 1)
                    self.assertIn(b"mapemit: ../wp_list.qc: is a %s, not a regular file"
                                  % kind.encode(), result.stderr)
                self.assertEqual({n: read(os.path.join(self.work, n)) for n in OUTPUTS[:3]},
                                 {n: OLD[n] for n in OUTPUTS[:3]})
                self.assertEqual(stray(self.root), [])
                if kind == "socket":
                    server.close()
                os.remove(path)

    @unittest.skipUnless(ROOT and shutil.which("chattr"), "needs root and chattr")
    def test_immutable_and_append_only_outputs_are_refused(self):
        for flag in ["+i", "+a"]:
            with self.subTest(flag):
                self.make_old()
                path = os.path.join(self.work, "wp_list.qc")
                if subprocess.run(["chattr", flag, path], capture_output=True).returncode != 0:
                    self.skipTest("the file system has no such flags")
                try:
                    self.assert_result(self.run_tool(),
                                       r"\.\./wp_list\.qc: Operation not permitted$")
                finally:
                    subprocess.run(["chattr", "-" + flag[1], path], check=True)

    def test_two_outputs_that_are_one_file_are_refused(self):
        maps, wp_list = (os.path.join(self.work, n) for n in ["maps.h", "wp_list.qc"])
        cases = [  # (how, what maps.h is, what wp_list.qc is)
            ("symbolic link", None, lambda: os.symlink("maps.h", wp_list)),
            ("hard link", None, lambda: os.link(maps, wp_list)),
            ("links to one new file", lambda: os.symlink("gen.h", maps),
             lambda: os.symlink("./gen.h", wp_list)),
        ]
        for how, make_maps, make_wp_list in cases:
            with self.subTest(how):
                self.make_old()
                for path, make in [(maps, make_maps), (wp_list, make_wp_list)]:
                    if make:
                        os.remove(path)
                        make()
                before = {n: os.path.exists(os.path.join(self.work, n)) and
                          read(os.path.join(self.work, n)) for n in OUTPUTS}
                # A run refuses them, and so does --check, which cannot check them.
                for args, status in [([], 1), (["--check"], 2)]:
                    result = self.run_tool(args + ["five_names.txt"])
                    self.assertEqual(result.returncode, status, result.stderr)
                    self.assertEqual(result.stderr.splitlines()[-1],
                                     b"mapemit: ../wp_list.qc: is the same file as ../maps.h")
                self.assertEqual({n: os.path.exists(os.path.join(self.work, n)) and
                                  read(os.path.join(self.work, n)) for n in OUTPUTS}, before)
                self.assertFalse(os.path.exists(os.path.join(self.work, "gen.h")))
                self.assertEqual(stray(self.root), [])
                for path in [maps, wp_list]:
                    os.remove(path)

    def test_check_opens_as_a_run_does_and_never_waits(self):
        self.make_old()
        self.assertEqual(self.run_tool().returncode, 0)
        master, slave = os.openpty()
        # In a shared directory (where the run may follow its user's own links).
        os.chmod(self.work, 0o1777)
        cases = [("a terminal", os.ttyname(slave), -1, b"is not a regular file"),
                 ("a new terminal", "/dev/ptmx", -1, b"is not a regular file"),
                 ("a device", "/dev/zero", -1, b"is not a regular file")]
        if ROOT:
            # Another user's link, to a file holding the current text.
            cases.append(("another user's link", os.path.join(self.root, "current"), NOBODY,
                          b"not following a symbolic link of another user in a shared directory"))
            shutil.copy(os.path.join(self.work, "maps.h"), os.path.join(self.root, "current"))
        try:
            for what, to, owner, message in cases:
                with self.subTest(what):
                    link = os.path.join(self.work, "maps.h")
                    os.rename(link, link + ".keep")
                    os.symlink(to, link)
                    os.lchown(link, owner, -1)
                    check = subprocess.run([self.tool, "--check", "five_names.txt"],
                                           cwd=self.maps, capture_output=True, timeout=20)
                    self.assertEqual(check.returncode, 2, check.stderr)
                    self.assertIn(b"mapemit: ../maps.h: " + message, check.stderr)
                    os.remove(link)
                    os.rename(link + ".keep", link)
        finally:
            os.close(master)
            os.close(slave)
            os.chmod(self.work, 0o755)

    def test_files_swapped_for_links_while_a_run_goes_on(self):
        # A hard-linked file is written in place, last, in a directory anyone may write. While
        # the others are renamed, the output's name, or that of its new text waiting beside
        # it, is made a link to a private file. The run neither writes nor reads the private
        # file: it writes the file it checked, from the file it wrote.
        private = os.path.join(self.root, "private")
        os.chmod(self.work, 0o777)
        for swapped in [r"maps\.h", r"\.maps\.h\.[0-9a-f]{12}\.tmp"]:
            with self.subTest(swapped):
                write(private, b"not for mapemit\n", 0o600)
                self.make_old(0o666)
                link = os.path.join(self.root, "maps.h.link")
                if os.path.exists(link):
                    os.remove(link)
                os.link(os.path.join(self.work, "maps.h"), link)
                run = subprocess.Popen(strace("rename:delay_enter=300000:when=1") +
                                       [self.tool, "five_names.txt"], cwd=self.maps, env=traced(),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                time.sleep(0.2)  # the run is in its first rename by now
                for name in os.listdir(self.work):
                    if re.fullmatch(swapped, name):
                        os.remove(os.path.join(self.work, name))
                        os.symlink(private, os.path.join(self.work, name))
                run.communicate(timeout=60)
                self.assertEqual(read(private), b"not for mapemit\n")
                self.assertEqual(read(link), self.new["five_names"]["maps.h"])
                for path in stray(self.root):
                    os.remove(path)
                if os.path.islink(os.path.join(self.work, "maps.h")):
                    os.remove(os.path.join(self.work, "maps.h"))

    @unittest.skipUnless(shutil.which("strace"), "needs strace")
    def test_files_replaced_while_a_run_goes_on(self):
        # An editor puts a file, or a directory, in wp_aliases.qc's place while the run holds
        # a step of its commit. The run stops with nothing changed, and loses nothing.
        no_links = "link,linkat:error=EPERM"  # as on FAT
        cases = [  # (what, strace's injections, what takes the name)
            ("no hard links, while it steps aside", [no_links, "rename:delay_enter=1000000:when=5"],
             "file"),
            ("no hard links, before it steps aside", [no_links, "rename:delay_enter=1000000:when=1"],
             "file"),
            ("a directory, where links work", ["link,linkat:delay_enter=1000000:when=3"],
             "directory"),
        ]
        path = os.path.join(self.work, "wp_aliases.qc")
        for what, injections, kind in cases:
            with self.subTest(what):
                self.make_old()
                run = subprocess.Popen(strace(*injections) + [self.tool, "five_names.txt"],
                                       cwd=self.maps, env=traced(), stdout=subprocess.DEVNULL,
                                       stderr=subprocess.PIPE)
                time.sleep(0.5)  # the run is in the slowed step by now
                edited = os.path.join(self.work, "edited")
                if kind == "file":
                    write(edited, b"the editor's\n")
                else:
                    os.mkdir(edited)
                    os.remove(path)
                os.rename(edited, path)
                stderr = run.communicate(timeout=60)[1]
                self.assertEqual(run.returncode, 1, stderr)
                self.assertIn(b"mapemit: ../wp_aliases.qc: changed since it was checked\n",
                              stderr)
                self.assertEqual({n: read(os.path.join(self.work, n)) for n in OUTPUTS
                                  if n != "wp_aliases.qc"},
                                 {n: OLD[n] for n in OUTPUTS if n != "wp_aliases.qc"})
                if kind == "file":
                    self.assertEqual(read(path), b"the editor's\n")
                else:
                    self.assertTrue(os.path.isdir(path))
                    os.rmdir(path)
                self.assertEqual(stray(self.root), [])

    def test_a_backup_replaced_before_it_is_opened_again(self):
        # A backup is closed to be named (Windows renames no open file), then opened again to
        # copy back from: only if it is still the file that was written.
        self.make_old()
        os.link(os.path.join(self.work, "wp_qclist.qc"), os.path.join(self.root, "link"))
        run = subprocess.Popen(strace("rename:delay_exit=1000000:when=1") +
                               [self.tool, "five_names.txt"], cwd=self.maps, env=traced(),
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        time.sleep(0.5)  # the backup has its name by now
        backup = [p for p in stray(self.root) if p.endswith(".backup")]
        self.assertEqual(len(backup), 1)
        write(os.path.join(self.work, "other"), b"not the old text\n")
        os.rename(os.path.join(self.work, "other"), backup[0])
        stderr = run.communicate(timeout=60)[1]
        self.assertEqual(run.returncode, 1, stderr)
        self.assertRegex(stderr.decode(), r"mapemit: \.\./wp_qclist\.qc: its backup "
                         r"\.\./\.wp_qclist\.qc\.\S+\.backup was replaced while it was written")
        self.assertEqual(self.outputs(), OLD)

    def test_names_never_vanish(self):
        # Each rename is slowed, and every output's name is looked at all the while.
        self.make_old()
        run = subprocess.Popen(strace("rename:delay_enter=100000", "rename:delay_exit=100000") +
                               [self.tool, "five_names.txt"], cwd=self.maps, env=traced(),
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        missing = set()
        while run.poll() is None:
            missing |= {name for name in OUTPUTS
                        if not os.path.exists(os.path.join(self.work, name))}
        self.assertEqual((run.returncode, missing), (0, set()), run.communicate()[1])
        self.assertEqual(self.outputs(), self.new["five_names"])
        self.assertEqual(stray(self.root), [])

    def test_keep_unchanged(self):
        def times():
            return {name: (os.stat(os.path.join(self.work, name)).st_ino,
                           os.stat(os.path.join(self.work, name)).st_mtime_ns)
                    for name in OUTPUTS}

        new = self.new["five_names"]
        cases = [  # (what, old text of each output given its new text)
            ("the same text", lambda text: text),
            ("a cut-short text", lambda text: text[:len(text) // 2]),
            ("a longer text", lambda text: text + b"more\n"),
            ("a byte changed in the middle", lambda text: text[:40] + b"#" + text[41:]),
            ("an empty file", lambda text: b""),
        ]
        for in_place in [False, True]:
            for what, old in cases:
                with self.subTest(what, in_place=in_place):
                    for name in OUTPUTS:
                        path = os.path.join(self.work, name)
                        write(path, old(new[name]), 0o640)
                        os.utime(path, ns=(10**18, 10**18))
                        if in_place and not os.path.exists(path + ".link"):
                            os.link(path, path + ".link")
                    before = times()
                    result = self.run_tool(["--keep-unchanged", "five_names.txt"])
                    self.assert_result(result)
                    self.assertEqual(self.outputs(), new)
                    after = times()
                    for name in OUTPUTS:
                        self.assertEqual(before[name] == after[name], old(new[name]) == new[name],
                                         name)
                        self.assertEqual(
                            stat.S_IMODE(os.stat(os.path.join(self.work, name)).st_mode), 0o640)
                        path = os.path.join(self.work, name)
                        if in_place:
                            self.assertTrue(os.path.samefile(path, path + ".link"))
                    self.assertEqual(stray(self.root), [])
        # The listing is as without the option.
        plain = subprocess.run([self.tool, "five_names.txt"], cwd=self.maps, capture_output=True)
        kept = subprocess.run([self.tool, "--keep-unchanged", "five_names.txt"], cwd=self.maps,
                              capture_output=True)
        self.assertEqual(plain.stdout, kept.stdout)

    def test_in_place_text_is_on_disk_not_in_memory(self):
        if ARGS.sanitized:
            self.skipTest("a sanitized build does not run under a small address space")
        import resource

        def little_memory():
            resource.setrlimit(resource.RLIMIT_AS, (250 << 20, 250 << 20))

        for name, count in [("big.txt", 1000000), ("bigger.txt", 1000001), ("small.txt", 10)]:
            with open(os.path.join(self.maps, name), "w") as f:
                f.write("".join("map_m%d.qc\n" % i for i in range(count)))
        self.assertEqual(self.run_tool("big.txt").returncode, 0)
        for name in OUTPUTS:  # every output written in place from now on
            os.link(os.path.join(self.work, name), os.path.join(self.root, name))
        # The new text of a million names, then the old text of a million names: neither may
        # need memory in proportion.
        for list_name in ["bigger.txt", "small.txt"]:
            with self.subTest(list_name):
                # A warning for every name (no waypoint files): no need to read them.
                result = subprocess.run([self.tool, list_name], cwd=self.maps,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        preexec_fn=little_memory)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(self.outputs(), self.outputs(self.root))
                self.assertEqual(stray(self.root), [])
        self.assertEqual(read(os.path.join(self.work, "maps.h")).count(b"#define MAP_"), 10)

    def test_out_of_memory_at_any_point_leaves_nothing(self):
        if ARGS.sanitized:
            self.skipTest("a sanitized build does not run under a small address space")
        import resource
        self.make_old()
        os.link(os.path.join(self.work, "wp_list.qc"), os.path.join(self.root, "wp_list.qc"))
        # From too little to start at all up to enough: whatever fails, the set is whole.
        for kib in range(5000, 12000, 50):
            def little_memory():
                resource.setrlimit(resource.RLIMIT_AS, (kib << 10, kib << 10))
            result = self.run_tool("forty_names.txt", preexec_fn=little_memory)
            self.assertIn(tuple(sorted(self.outputs().items())),
                          {tuple(sorted(OLD.items())),
                           tuple(sorted(self.new["forty_names"].items()))}, kib)
            self.assertEqual(stray(self.root), [], kib)
            if result.returncode == 0:
                self.make_old()

    def test_killed_at_any_write(self):
        # A file with a second link is written in place, last. Killed at each write in turn,
        # the file holds its old or its new text, or, cut short, has its old text in a backup
        # beside it.
        link = os.path.join(self.root, "link")
        # Killed before its backup is whole on the disk: the file is untouched, and what is
        # left is not named as a backup, so no run offers it.
        self.make_old()
        os.link(os.path.join(self.work, "wp_qclist.qc"), link)
        self.run_tool(wrapper=strace("fsync:signal=KILL:when=1"), env=traced())
        self.assertEqual(read(link), OLD["wp_qclist.qc"])
        self.assertEqual([p for p in stray(self.root) if not p.endswith(".tmp")], [])
        self.assertNotIn(b"backup", self.run_tool().stderr)
        for path in stray(self.root):
            os.remove(path)
        backup = None
        # A sanitized build makes writes of its own (16-byte probes of memory): count on more.
        for n in range(1, 60):
            with self.subTest(killed_at_write=n):
                self.make_old()
                if not os.path.exists(link):
                    os.link(os.path.join(self.work, "wp_qclist.qc"), link)
                run = self.run_tool(wrapper=strace("write:signal=KILL:when=%d" % n), env=traced())
                text = read(link)
                backups = [p for p in stray(self.root) if p.endswith(".backup")]
                if text not in (OLD["wp_qclist.qc"], self.new["five_names"]["wp_qclist.qc"]):
                    self.assertEqual([read(p) for p in backups], [OLD["wp_qclist.qc"]])
                    backup = backups[0]
                    break
                for path in stray(self.root):
                    os.remove(path)
                if run.returncode == 0:
                    break
        self.assertIsNotNone(backup, "never killed while the file was cut short")
        # The next run says where the old text is and how to put it back, and keeps it.
        result = self.run_tool()
        self.assertEqual(result.returncode, 0)
        name = os.path.relpath(backup, self.maps)
        self.assertIn(("%s: warning: a backup of ../wp_qclist.qc, left by a run that was "
                       "stopped while writing it; if ../wp_qclist.qc is not whole, restore it "
                       "with: cat '%s' > '../wp_qclist.qc'" % (name, name)).encode(),
                      result.stderr)
        self.assertEqual(read(backup), OLD["wp_qclist.qc"])

    def test_leftovers_of_a_stopped_run_are_told_when_they_are_its_own(self):
        # A backup is told about only when its name is exactly one that a run makes for this
        # very file, and it belongs to the user. Its advice is safe to paste into a shell.
        # Each run gives maps.h a new inode: the same one is made each time.
        self.make_old()
        for name in OUTPUTS:
            os.link(os.path.join(self.work, name), os.path.join(self.root, name))
        st = os.stat(os.path.join(self.work, "maps.h"))
        tag = "%x-%x-" % (st.st_dev, st.st_ino)
        odd_tmp = os.path.join(self.root, "it's\x1b[31m")
        os.mkdir(odd_tmp)
        backup = "backup of ../maps.h, left by a run that was stopped while writing it"
        second = "a second name of ../maps.h, left by a run that was stopped while replacing it"
        # A directory given with -C is part of every path shown, quotes and all.
        odd_maps = "q$(touch PWNED)'"
        os.mkdir(os.path.join(self.work, odd_maps))
        shutil.copy(os.path.join(self.maps, "five_names.txt"), os.path.join(self.work, odd_maps))
        cases = [  # (what, directory, name, owner, TMPDIR, what is told, -C directory)
            ("a backup beside the file", self.work, ".maps.h.%s0123456789ab.backup" % tag,
             None, self.tmp, backup, None),
            ("a backup in TMPDIR, named oddly", odd_tmp, ".maps.h.%s0123456789ab.backup" % tag,
             None, odd_tmp, backup, None),
            ("a backup beside the file, run with -C", self.work,
             ".maps.h.%s0123456789ab.backup" % tag, None, self.tmp, backup, odd_maps),
            ("a backup in a relative TMPDIR, run with -C", self.tmp,
             ".maps.h.%s0123456789ab.backup" % tag, None, os.path.relpath(self.tmp, self.work),
             backup, odd_maps),
            ("a backup of another file", self.tmp, ".maps.h.1-2-0123456789ab.backup", None,
             self.tmp, None, None),
            ("a backup older than the file, of one whose inode number it took", self.work,
             ".maps.h.%s0123456789ab.backup" % tag, "older", self.tmp, None, None),
            ("not a name a run makes", self.tmp, ".maps.h.%s;rm -rf ~;#x.backup" % tag, None,
             self.tmp, None, None),
            ("a second name beside the file", self.work, ".maps.h.0123456789ab.old", "link",
             self.tmp, second, None),
        ]
        if ROOT:
            cases += [
                ("another user's backup in TMPDIR", self.tmp,
                 ".maps.h.%s0123456789ab.backup" % tag, NOBODY, self.tmp, None, None),
                ("another user's file named as backups were", self.tmp,
                 ".maps.h.;rm -rf ~;#x.backup", NOBODY, self.tmp, None, None),
            ]
        for what, directory, name, owner, tmp, told, via in cases:
            with self.subTest(what):
                path = os.path.join(directory, name)
                if owner == "link":
                    os.link(os.path.join(self.work, "maps.h"), path)
                else:
                    write(path, OLD["maps.h"])
                    if owner == "older":
                        os.utime(path, (0, 0))
                    elif owner is not None:
                        os.chown(path, owner, -1)
                cwd = self.work if via else self.maps
                result = self.run_tool(["-C", via, "five_names.txt"] if via else "five_names.txt",
                                       cwd=cwd, env=dict(os.environ, TMPDIR=tmp))
                try:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    warnings = [line for line in result.stderr.decode().splitlines()
                                if ".maps.h." in line]
                    shown = os.path.relpath(path, self.maps) if directory == self.work else path
                    target = "../maps.h"
                    if via:
                        shown = (os.path.join(via, shown) if directory == self.work
                                 else os.path.join(self.work, tmp, name))
                        target = os.path.join(via, target)

                    def quoted(text):  # a control byte is made by printf, outside the quotes
                        return "'%s'" % text.replace("'", "'\\''").replace(
                            "\x1b", "'\"$(printf '\\033')\"'")

                    if told is None:
                        self.assertEqual(warnings, [])
                    elif told == backup:
                        self.assertEqual(warnings, [
                            "%s: warning: a %s; if %s is not whole, restore it with: cat %s > "
                            "%s; mapemit never removes it"
                            % (shown.replace("\x1b", "?"), told.replace("../maps.h", target),
                               target, quoted(shown), quoted(target))])
                        # The advice, pasted into a shell, restores the file and does nothing else.
                        advice = warnings[0].split("restore it with: ")[1].split("; mapemit")[0]
                        write(os.path.join(self.work, "maps.h"), b"cut")
                        subprocess.run(["sh", "-c", advice], cwd=cwd, check=True)
                        self.assertEqual(read(os.path.join(self.work, "maps.h")), OLD["maps.h"])
                        self.assertFalse(os.path.exists(os.path.join(cwd, "PWNED")))
                    else:
                        self.assertEqual(warnings, ["%s: warning: %s; remove it, or the file is "
                                                    "written in place from now on"
                                                    % (shown.replace("\x1b", "?"), told)])
                finally:
                    os.remove(path)

    def test_strict_stops_before_any_file_is_made(self):
        if shutil.which("strace") is None:
            self.skipTest("strace is not installed")
        # A list that warns of nothing, and a backup that an earlier run left: the warning
        # about it is an error, and no file is made, linked, renamed or removed.
        for name in "abcde":
            write(os.path.join(self.maps, "map_%s.qc" % name), b"")
        self.make_old()
        os.link(os.path.join(self.work, "maps.h"), os.path.join(self.root, "link"))
        st = os.stat(os.path.join(self.work, "maps.h"))
        backup = os.path.join(self.work, ".maps.h.%x-%x-0123456789ab.backup"
                              % (st.st_dev, st.st_ino))
        write(backup, OLD["maps.h"])
        trace = os.path.join(self.root, "trace")
        result = self.run_tool(["--strict", "five_names.txt"], env=traced(), wrapper=[
            "strace", "-f", "-o", trace, "-e", "trace=%file,%desc"])
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn(b"warning: a backup of ../maps.h", result.stderr)
        self.assertIn(b"--strict made the warnings above errors; nothing was written",
                      result.stderr)
        made = [line for line in read(trace).decode().splitlines()
                if re.search(r"O_CREAT|\b(link|linkat|rename|renameat2?|unlink|unlinkat)\(", line)]
        self.assertEqual(made, [])
        self.assertEqual(self.outputs(), OLD)
        self.assertEqual(stray(self.root), [backup])

    # --- an unprivileged user

    @unittest.skipUnless(ROOT, "needs root to become nobody")
    def test_a_waypoint_directory_that_cannot_be_listed_is_one_warning(self):
        os.chmod(self.maps, 0o711)  # searchable, not readable
        os.chmod(self.work, 0o777)
        result = self.run_tool(user=AS_NOBODY)
        os.chmod(self.maps, 0o755)
        os.chmod(self.work, 0o755)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"../maps: warning: cannot list the waypoint directory: "
                         b"Permission denied\n")

    @unittest.skipUnless(ROOT, "needs root to become nobody")
    def test_unprivileged_user(self):
        os.chmod(self.maps, 0o755)
        cases = [
            # (what, directory mode, directory owner, file mode, file owner, failure)
            ("read-only own file", 0o755, (NOBODY, NOGROUP), 0o444, (NOBODY, NOGROUP),
             r"\.\./\S+: Permission denied$"),
            ("another user's file it may not write", 0o777, (0, 0), 0o644, (0, 0),
             r"\.\./\S+: Permission denied$"),
            ("own files, mode kept", 0o755, (NOBODY, NOGROUP), 0o640, (NOBODY, NOGROUP), None),
            ("directory it may not write, files it may", 0o755, (0, 0), 0o666, (NOBODY, NOGROUP),
             None),
            ("sticky shared directory, own files", 0o1777, (0, 0), 0o644, (NOBODY, NOGROUP),
             None),
            ("sticky group directory, another user's group-writable files", 0o3775,
             (0, NOGROUP), 0o664, (0, NOGROUP), None),
            ("own file in a group it is not in", 0o755, (NOBODY, NOGROUP), 0o664,
             (NOBODY, 0), None),
            # Written in place (another owner), and its old text could not be kept.
            ("another user's file it may write but not read", 0o777, (0, 0), 0o622, (0, 0),
             r"\.\./maps\.h: may be written but not read, so its old text could not be kept"),
        ]
        for what, dir_mode, dir_owner, file_mode, file_owner, failure in cases:
            with self.subTest(what):
                self.make_old(file_mode, owner=file_owner)
                os.chown(self.work, *dir_owner)
                os.chmod(self.work, dir_mode)
                result = self.run_tool(user=AS_NOBODY)
                self.assert_result(result, failure)
                for name in OUTPUTS:
                    st = os.stat(os.path.join(self.work, name))
                    self.assertEqual((stat.S_IMODE(st.st_mode), st.st_uid, st.st_gid),
                                     (file_mode, file_owner[0], file_owner[1]), name)
                os.chown(self.work, 0, 0)
                os.chmod(self.work, 0o755)

    @unittest.skipUnless(ROOT and shutil.which("setcap"), "needs root and setcap")
    def test_set_id_bits_and_capabilities_after_an_in_place_write(self):
        cases = [
            # (what, user, file owner, mode, capability, failure)
            ("own set-user-ID and set-group-ID file", AS_NOBODY, (NOBODY, NOGROUP), 0o6755,
             None, None),
            ("another user's set-group-ID file", AS_NOBODY, (0, NOGROUP), 0o2775, None,
             r"\.\./maps\.h: writing it in place would clear its set-user-ID or set-group-ID "
             r"bit, which only its owner may set again$"),
            ("own set-group-ID file of a group it is not in", AS_NOBODY, (NOBODY, 0), 0o2775,
             None, r"\.\./maps\.h: writing it in place would clear its set-group-ID bit, which "
             r"may be set again only by a member of its group$"),
            ("file capabilities, as root", (), (0, 0), 0o755, "cap_net_raw+ep", None),
            ("file capabilities, as its owner", AS_NOBODY, (NOBODY, NOGROUP), 0o755,
             "cap_net_raw+ep", r"\.\./maps\.h: writing it in place would clear its file "
             r"capabilities, which only a privileged process may set again$"),
        ]
        os.chmod(self.work, 0o777)
        for what, user, owner, mode, capability, failure in cases:
            with self.subTest(what):
                self.make_old(0o664, owner=owner)  # the others, too, written in place
                path = os.path.join(self.work, "maps.h")
                os.chmod(path, mode)
                if capability:
                    subprocess.run(["setcap", capability, path], check=True)
                link = os.path.join(self.root, "maps.h.link")
                if os.path.exists(link):
                    os.remove(link)
                os.link(path, link)  # written in place
                self.assert_result(self.run_tool(user=user), failure)
                self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), mode)
                if capability:
                    shown = subprocess.run(["getcap", path], capture_output=True, text=True)
                    self.assertIn("cap_net_raw", shown.stdout)

    # --- faults

    def test_failed_renames_put_everything_back(self):
        if shutil.which("strace") is None:
            self.skipTest("strace is not installed")
        self.make_old()
        # Four files, each stepping aside and then moving in: eight renames. Hard links are
        # refused throughout, which must not matter.
        for n in range(1, 9):
            with self.subTest(failing_rename=n):
                wrapper = ["strace", "-f", "-o", os.devnull, "-e", "inject=link,linkat:error=EPERM",
                           "-e", "inject=rename:error=EIO:when=%d" % n]
                # A sanitized build's leak check cannot run under a tracer.
                env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
                self.assert_result(self.run_tool(wrapper=wrapper, env=env),
                                   r"\.\./\S+: Input/output error")

    def test_failed_look_ups_and_removals(self):
        if shutil.which("strace") is None:
            self.skipTest("strace is not installed")
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
        link = os.path.join(self.root, "link")
        cases = [  # (what fails, a hard-linked wp_qclist.qc, the failure, or the warnings)
            # File capabilities that cannot be read may be there: nothing may start.
            ("fgetxattr:error=EIO:when=1", False,
             r"\.\./maps\.h: cannot read its file capabilities: Input/output error", []),
            # Leftovers that cannot be removed after a run that replaced everything.
            ("unlink:error=EIO", False, None,
             ["../%s: warning: cannot remove ../.%s." % (n, n) for n in OUTPUTS]),
            ("unlink:error=EIO", True, None,
             # wp_qclist.qc's text and backup, and the others' second names
             ["../%s: warning: cannot remove ../.%s." % (n, n)
              for n in OUTPUTS + ["wp_qclist.qc"]]),
        ]
        for injection, linked, failure, warnings in cases:
            with self.subTest(injection=injection, linked=linked):
                self.make_old()
                if linked:
                    os.link(os.path.join(self.work, "wp_qclist.qc"), link)
                result = self.run_tool(wrapper=strace(injection), env=env)
                if linked:
                    os.remove(link)
                if failure is not None:
                    self.assert_result(result, failure)
                    continue
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(self.outputs(), self.new["five_names"])
                told = sorted(re.sub(r"\.(?:[0-9a-f]+-)*[0-9a-f]{12}\.\S+: .*", ".", line)
                              for line in result.stderr.decode().splitlines()
                              if "cannot remove" in line)
                self.assertEqual(told, sorted(warnings), result.stderr)
                for path in stray(self.root):
                    os.remove(path)

    def test_file_size_limit_with_a_file_written_in_place(self):
        import resource

        def limit(blocks):
            def apply():
                signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
                resource.setrlimit(resource.RLIMIT_FSIZE, (blocks * 1024, blocks * 1024))
            return apply

        for count in [2000, 2100]:
            write(os.path.join(self.maps, "m%d.txt" % count),
                  b"".join(b"map_m%d.qc\n" % i for i in range(1, count + 1)))
        self.assertEqual(self.run_tool("m2000.txt").returncode, 0)
        os.link(os.path.join(self.work, "wp_qclist.qc"), os.path.join(self.root, "keep"))
        before = self.outputs()
        # The old text of the linked file is larger than the limit: it could not be written
        # back, so nothing may start.
        result = self.run_tool("m2100.txt", preexec_fn=limit(100))
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"mapemit: ../wp_qclist.qc: File too large", result.stderr)
        self.assertEqual(self.outputs(), before)
        self.assertEqual(stray(self.root), [])

    def test_a_failed_rollback_names_what_it_leaves(self):
        if shutil.which("strace") is None:
            self.skipTest("strace is not installed")
        self.make_old()
        # maps.h moves in; then every rename fails, putting it back too.
        wrapper = ["strace", "-f", "-o", os.devnull, "-e", "inject=rename:error=EIO:when=2+"]
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
        result = self.run_tool(wrapper=wrapper, env=env)
        self.assertEqual(result.returncode, 1)
        left = stray(self.root)
        old = [path for path in left if path.endswith(".old")]
        self.assertEqual(len(old), 1, left)
        self.assertEqual(read(old[0]), OLD["maps.h"])
        message = result.stderr.decode()
        self.assertIn("its old text is left in ../" + os.path.basename(old[0]) + " for ../maps.h",
                      message)

    def test_no_lock_is_a_warning(self):
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
        cases = []
        if shutil.which("strace") is not None:
            cases.append(("flock refused (as on some network file systems)",
                          ["strace", "-f", "-o", os.devnull, "-e", "inject=flock:error=ENOLCK"],
                          "No locks available"))
        if ROOT:
            cases.append(("a directory it may search and write, not read", AS_NOBODY,
                          "Permission denied"))
        for what, wrapper, reason in cases:
            with self.subTest(what):
                self.make_old(0o666)
                os.chmod(self.work, 0o333 if wrapper == AS_NOBODY else 0o755)
                try:
                    result = self.run_tool(wrapper=wrapper, env=env)
                finally:
                    os.chmod(self.work, 0o755)
                self.assert_result(result)
                self.assertIn(b"..: warning: cannot lock the directory: " + reason.encode() +
                              b"; runs here may not take turns", result.stderr)
                # The lock leaves no file behind.
                self.assertEqual(sorted(os.listdir(self.work)), sorted(OUTPUTS + ["maps"]))

    @unittest.skipUnless(ROOT, "needs root to become nobody")
    def test_who_can_make_a_run_wait(self):
        # nobody takes every lock it can on the output directory: flock, which needs the
        # directory open, and a socket name made of the directory's device and inode, which
        # needs only stat.
        holder = ("import fcntl, os, socket, sys\n"
                  "d = sys.argv[1]\n"
                  "try:\n"
                  "    fd = os.open(d, os.O_RDONLY | os.O_DIRECTORY)\n"
                  "    fcntl.flock(fd, fcntl.LOCK_EX)\n"
                  "except OSError:\n"
                  "    pass\n"
                  "st = os.stat(d)\n"
                  "s = socket.socket(socket.AF_UNIX)\n"
                  "s.bind(b'\\0mapemit-lock-%x-%x' % (st.st_dev, st.st_ino))\n"
                  "print('held', flush=True)\n"
                  "sys.stdin.read()\n")
        waiting = b"..: note: waiting for the directory's lock, which another process holds"
        # The directory's mode; whether nobody's locks make runs wait (when nobody may read it).
        for mode, waits in [(0o700, False), (0o755, True)]:
            for args in [[], ["--check"]]:
                with self.subTest(mode=oct(mode), args=args):
                    self.make_old()
                    os.chmod(self.work, mode)
                    hold = subprocess.Popen(AS_NOBODY + [sys.executable, "-c", holder, self.work],
                                            stdin=subprocess.PIPE, stdout=subprocess.PIPE)
                    run = None
                    try:
                        self.assertEqual(hold.stdout.readline(), b"held\n")
                        run = subprocess.Popen([self.tool] + args + ["five_names.txt"],
                                               cwd=self.maps, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.PIPE)
                        told = b""
                        if waits:  # nobody lets go once the run says that it waits
                            while waiting not in told and not told.endswith(b"\n\n"):
                                told += run.stderr.readline() or b"\n\n"
                            hold.stdin.close()
                        stderr = told + run.communicate(timeout=20)[1]
                    finally:
                        if run is not None and run.poll() is None:
                            run.kill()  # still waiting
                            run.wait()
                        if not hold.stdin.closed:
                            hold.stdin.close()
                        hold.wait(timeout=20)
                        os.chmod(self.work, 0o755)
                    self.assertEqual(run.returncode, 1 if args else 0, stderr)
                    self.assertEqual(waiting in stderr, waits, stderr)
                    self.assertNotIn(b"mapemit:", stderr)

    def test_check_waits_for_a_run(self):
        if shutil.which("strace") is None:
            self.skipTest("strace is not installed")
        self.make_old()
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
        slow = ["strace", "-f", "-o", os.devnull, "-e", "inject=rename:delay_enter=300000"]
        run = subprocess.Popen(slow + [self.tool, "five_names.txt"], cwd=self.maps,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        time.sleep(0.5)  # the run is in its slow renames by now
        check = subprocess.run([self.tool, "--check", "five_names.txt"], cwd=self.maps,
                               capture_output=True, timeout=60)
        run.wait(timeout=60)
        # It saw the whole new set, not a file stepped aside as missing.
        self.assertEqual((run.returncode, check.returncode, check.stdout), (0, 0, b""))

    def test_file_size_limit(self):
        import resource

        def small_files():
            # The parent's disposition of SIGXFSZ is the default: it would kill the run.
            signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
            resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))

        self.make_old()
        result = self.run_tool("forty_names.txt", preexec_fn=small_files)
        self.assert_result(result, r"\.\./\S+: File too large$")

    def test_random_signals_leave_one_whole_set(self):
        big = os.path.join(self.maps, "big.txt")
        with open(big, "w") as f:
            f.write("".join("map_n%06d.qc\n" % i for i in range(200000)))
        self.assertEqual(self.run_tool("big.txt").returncode, 0)
        big_set = self.outputs()
        self.make_old()
        started = time.monotonic()
        self.assertEqual(self.run_tool("big.txt").returncode, 0)
        duration = time.monotonic() - started
        rng = random.Random(1215)
        sets = {tuple(sorted(OLD.items())): "old", tuple(sorted(big_set.items())): "new"}
        for _ in range(40):
            if rng.random() < 0.5:
                self.make_old()
            process = subprocess.Popen([self.tool, "big.txt"], cwd=self.maps,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(rng.uniform(0, duration * 1.2))
            sent = rng.choice([signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT])
            process.send_signal(sent)
            status = process.wait(timeout=60)
            # A signal during the renames waits for them to finish: then the run dies with
            # the new set in place. Either way the set is whole.
            self.assertIn(status, (0, -sent))
            self.assertIn(tuple(sorted(self.outputs().items())), sets)
            self.assertEqual(stray(self.root), [])

    def test_parallel_runs_never_mix(self):
        lists = ["five_names.txt", "forty_names.txt"]
        sets = {tuple(sorted(self.new[n[:-4]].items())): n for n in lists}
        for round_number in range(40):
            processes = [subprocess.Popen([self.tool, lists[i % 2]], cwd=self.maps,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                         for i in range(8)]
            for process in processes:
                errors = [line for line in process.communicate(timeout=60)[1].splitlines()
                          if b": warning: " not in line and b": note: " not in line]
                self.assertEqual((process.returncode, errors), (0, []))
            self.assertIn(tuple(sorted(self.outputs().items())), sets, round_number)
            self.assertEqual(stray(self.root), [])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + UNITTEST_ARGS, verbosity=2)
