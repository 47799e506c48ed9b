#!/usr/bin/env python3
"""How the generated files are replaced on Linux, as root and as an unprivileged user.

Each test prepares old outputs (modes, owners, links, folders of other users), runs mapemit,
often under strace forcing a fault or a signal at a chosen system call, and checks the exit
status and the message, that the set is all old where the run failed before its renames (and
nothing else below the test's folder changed), that what the user set on the old files is still
there, and that no temporary file is left. Runs as another user use setpriv as nobody:nogroup
and need root; without root they are skipped.
"""

import argparse
import fcntl
import hashlib
import itertools
import os
import random
import re
import resource
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import threading
import time
import tty
import unittest

parser = argparse.ArgumentParser()
parser.add_argument("--mapemit", required=True)
parser.add_argument("--golden", required=True)
parser.add_argument("--sanitized", action="store_true", help="the build has AddressSanitizer")
ARGS, UNITTEST_ARGS = parser.parse_known_args()

OUTPUTS = ["maps.h", "wp_qclist.qc", "wp_aliases.qc", "wp_list.qc"]  # in the order written
ROOT = os.geteuid() == 0
NOBODY = NOGROUP = 65534
AS_NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
STRANGER = 4242  # a user with no name, who owns only the links a test gives it
OLD = {name: b"old " + name.encode() + b"\n" for name in OUTPUTS}
INTERRUPTS = [signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT]
LINKS_FOLLOWED = "and only links of your own or of root are followed"
LINK_ADVICE = "make the link your own, or put a file in its place"
CAPABILITIES = ("has file capabilities, which a generated source has no use for: remove them "
                "(setcap -r) or the file")
WHOLE_NEXT_TIME = "; the next run writes the set whole"

needs_root = unittest.skipUnless(ROOT, "needs root (to be another user, or to give files away)")
needs_strace = unittest.skipUnless(shutil.which("strace"), "needs strace")
no_tiny_address_space = unittest.skipIf(
    ARGS.sanitized, "a sanitized build reserves more address space than such a limit")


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


def names_list(count):
    return b"".join(b"map_n%06d.qc\n" % i for i in range(count))


def snapshot(root, directory_times=True):
    """All that a run could change below `root`: each entry's kind, mode, owner, identity, link
    count, extended attributes and times (a directory's time only with `directory_times`), and a
    file's text or a link's target."""
    found = {}
    for dirpath, dirnames, filenames in os.walk(root):
        for name in dirnames + filenames:
            path = os.path.join(dirpath, name)
            st = os.lstat(path)
            facts = [stat.S_IFMT(st.st_mode), stat.S_IMODE(st.st_mode), st.st_uid, st.st_gid,
                     st.st_ino, st.st_nlink]
            if stat.S_ISLNK(st.st_mode):
                facts.append(os.readlink(path))
            else:
                facts.append({a: os.getxattr(path, a, follow_symlinks=False)
                              for a in os.listxattr(path, follow_symlinks=False)})
            if stat.S_ISREG(st.st_mode):
                facts += [read(path), st.st_mtime_ns, st.st_ctime_ns]
            elif not stat.S_ISDIR(st.st_mode) or directory_times:
                facts += [st.st_mtime_ns, st.st_ctime_ns]
            found[os.path.relpath(path, root)] = facts
    return found


def errors_in(stderr):
    return [line for line in stderr.decode(errors="replace").splitlines()
            if ": warning: " not in line and not line.startswith("strace: ")]


def stray(root):
    """Temporary files anywhere below root."""
    return [os.path.join(d, n) for d, _, names in os.walk(root) for n in names
            if n.endswith(".tmp")]


def as_signals_come():
    """For a run that a signal ends: the signals take their usual course (a shell may have
    started the tests with SIGINT and SIGQUIT ignored, which the tool keeps), and SIGQUIT
    leaves no core."""
    for sent in INTERRUPTS:
        signal.signal(sent, signal.SIG_DFL)
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def file_size_limit(size):
    def apply():
        # The tool must take the limit as a write error, whatever it inherits for SIGXFSZ.
        signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
    apply.size = size
    return apply


class Base(unittest.TestCase):
    maxDiff = 4000

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="mapemit_replace_")
        os.chmod(self.root, 0o755)
        # Traces are kept apart, so that they are not among what a run may change.
        self.traces = tempfile.mkdtemp(prefix="mapemit_trace_")
        self.trace = os.path.join(self.traces, "trace")
        # A copy that any user may run, wherever the build is.
        self.tool = os.path.join(self.root, "mapemit")
        shutil.copy(ARGS.mapemit, self.tool)
        os.chmod(self.tool, 0o755)
        # The temporary directory, where files go that cannot go beside an output; any user
        # may write it.
        self.tmp = os.path.join(self.root, "tmp")
        os.mkdir(self.tmp)
        os.chmod(self.tmp, 0o1777)
        self.env = dict(os.environ, TMPDIR=self.tmp)
        # Under strace, a sanitized build's leak check cannot run (it traces the process
        # itself), nor its symbolizer when a call that the sanitizer makes is made to fail.
        self.traced_env = dict(self.env, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") +
                               ":detect_leaks=0:symbolize=0")
        self.new = {case: {name: golden(case, name) for name in OUTPUTS}
                    for case in ["five_names", "forty_names", "names_1000"]}
        self.use_folder("work")

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)
        shutil.rmtree(self.traces, ignore_errors=True)

    def use_folder(self, name, owner=(0, 0), mode=0o755):
        """A new folder for the outputs, holding maps/ with the lists; runs go there from now."""
        self.work = os.path.join(self.root, name)
        self.maps = os.path.join(self.work, "maps")
        os.makedirs(self.maps)
        for case in ["five_names", "forty_names", "names_1000"]:
            write(os.path.join(self.maps, case + ".txt"), golden(case, "maplist.txt"), 0o644)
        if ROOT:
            os.chown(self.work, *owner)
        os.chmod(self.work, mode)

    def strace(self, *injections, path=None):
        """strace's command line forcing `injections`, each for the calls on `path` alone where
        given; the trace goes to self.trace. Run it with self.traced_env."""
        if os.path.exists(self.trace):  # no word of an earlier run is read as this one's
            os.remove(self.trace)
        wrapper = ["strace", "-f", "-o", self.trace]
        if path is not None:
            wrapper += ["-P", path]
        for injection in injections:
            wrapper += ["-e", "inject=" + injection]
        return wrapper

    def traced(self):
        return read(self.trace).decode(errors="replace") if os.path.exists(self.trace) else ""

    def run_tool(self, *args, user=(), wrapper=(), cwd=None, timeout=120, env=None,
                 preexec_fn=None):
        env = env or (self.traced_env if wrapper else self.env)
        command = list(user) + list(wrapper) + [self.tool] + (list(args) or ["five_names.txt"])
        return subprocess.run(command, cwd=cwd or self.maps, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=timeout,
                              env=env, preexec_fn=preexec_fn)

    def stopped_run(self, stop, path, meanwhile, *args):
        """Runs the tool under strace, which stops it (SIGSTOP) as it leaves the call that
        `stop` names ("rename:when=1"), on `path` alone where given; calls meanwhile() while it
        is stopped, then lets it go on. Returns its status and standard error."""
        # Standard error goes to a file: a run with many warnings would fill a pipe and wait
        # before the call.
        with tempfile.TemporaryFile() as errors:
            run = subprocess.Popen(self.strace(stop + ":signal=STOP", path=path) + [self.tool] +
                                   (list(args) or ["five_names.txt"]), cwd=self.maps,
                                   env=self.traced_env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=errors,
                                   start_new_session=True)
            try:
                deadline = time.monotonic() + 60
                while "stopped by SIGSTOP" not in self.traced() and time.monotonic() < deadline:
                    time.sleep(0.01)
                self.assertIn("stopped by SIGSTOP", self.traced())
                meanwhile()
                with open("/proc/%d/task/%d/children" % (run.pid, run.pid)) as children:
                    os.kill(int(children.read()), signal.SIGCONT)
                status = run.wait(timeout=60)
                errors.seek(0)
                return status, errors.read()
            finally:
                if run.poll() is None:
                    os.killpg(run.pid, signal.SIGKILL)
                    run.wait()

    def make_old(self, mode=0o644, owner=None, directory=None, attribute=False):
        directory = directory or self.work
        for name in OUTPUTS:
            path = os.path.join(directory, name)
            write(path, OLD[name], mode)
            if owner is not None:
                os.chown(path, *owner)
                os.chmod(path, mode)  # giving a file away clears its set-ID bits
            if attribute:
                os.setxattr(path, "user.origin", name.encode())

    def second_name(self, name):
        """Gives the output `name` a second name outside its folder, in place of one given
        before, so that it is written in place; returns that name."""
        link = os.path.join(self.root, "second name")
        if os.path.lexists(link):
            os.remove(link)
        os.link(os.path.join(self.work, name), link)
        return link

    def outputs(self, directory=None):
        directory = directory or self.work
        return {name: read(os.path.join(directory, name)) for name in OUTPUTS}

    def errors(self, result):
        """The lines of standard error but warnings (and strace's notes)."""
        return errors_in(result.stderr)

    def assert_succeeded(self, result, case="five_names"):
        self.assertEqual((result.returncode, self.errors(result)), (0, []))
        # Texts of megabytes are compared by digest: unittest takes minutes to show their diff.
        def short(texts):
            return {name: text if len(text) < 65536 else hashlib.sha256(text).hexdigest()
                    for name, text in texts.items()}
        self.assertEqual(short(self.outputs()), short(self.new[case]))
        self.assertEqual(stray(self.root), [])

    def assert_failed(self, result, *parts, status=1):
        """One error line, "mapemit: " and the first part, with the other parts in it."""
        errors = self.errors(result)
        self.assertEqual((result.returncode, len(errors)), (status, 1), result.stderr)
        self.assertTrue(errors[0].startswith("mapemit: " + parts[0]), errors[0])
        for part in parts[1:]:
            self.assertIn(part, errors[0])
        self.assertEqual(stray(self.root), [])

    def assert_unchanged(self, before, directory_times=True, message=None):
        """Nothing below the test's folder differs from the snapshot `before`."""
        after = snapshot(self.root, directory_times)
        self.assertEqual({path: (before.get(path), after.get(path))
                          for path in set(before) | set(after)
                          if before.get(path) != after.get(path)}, {}, message)

    def assert_nothing_changed(self, result, before, *parts, status=1, directory_times=True):
        self.assert_failed(result, *parts, status=status)
        self.assert_unchanged(before, directory_times)


class AllOrNone(Base):
    """Any failure before the renames leaves every old file as it was, and no temporary file."""

    def sweep(self, injection, check):
        """Runs with strace's `injection` at the Nth call, for N = 1, 2, ... until no call is
        left to inject into, each time on old files; check(n, result, before) after each, with
        a snapshot taken before the run."""
        for n in itertools.count(1):
            self.make_old(attribute=True)
            before = snapshot(self.root, directory_times=False)
            result = self.run_tool("forty_names.txt", wrapper=self.strace(injection % n))
            if "(INJECTED)" not in self.traced():
                self.assert_succeeded(result, "forty_names")
                return
            check(n, result, before)

    @needs_strace
    def test_a_failure_before_the_renames_changes_nothing(self):
        # Each call of a kind fails in turn, one a run: the list's and the outputs' opens, and
        # the temporary files made, written (a full disk, an I/O error), given their attributes
        # and mode, and closed. Each output is named by some run that failed on it.
        cases = [  # (strace's injection, the reason told)
            ("openat:error=ENOSPC:when=%d", "No space left on device"),
            ("write:error=ENOSPC:when=%d", "No space left on device"),
            ("write:error=EIO:when=%d", "Input/output error"),
            ("fsetxattr:error=ENOSPC:when=%d", "No space left on device"),
            ("fchmod:error=EIO:when=%d", "Input/output error"),
            ("close:error=EIO:when=%d", "Input/output error"),
        ]
        for injection, reason in cases:
            with self.subTest(injection):
                if ARGS.sanitized and injection.startswith(("write", "close")):
                    # Its runtime writes probes and closes files of its own, at times that vary.
                    self.skipTest("a sanitized build makes these calls itself, which must not fail")
                named = set()

                def check(n, result, before):
                    if result.returncode == 0:  # a call whose failure does not matter
                        self.assertEqual((self.errors(result), self.outputs()),
                                         ([], self.new["forty_names"]), n)
                    elif b"error while loading shared libraries" not in result.stderr:
                        self.assert_nothing_changed(result, before, "", directory_times=False)
                        named.update(re.findall(r"^mapemit: \.\./(\S+): %s$" % reason,
                                                result.stderr.decode(), re.M))

                self.sweep(injection, check)
                self.assertEqual(named, set(OUTPUTS))

    @needs_strace
    @no_tiny_address_space
    def test_no_memory_before_the_renames_changes_nothing(self):
        # The heap never grows (brk fails), and from the Nth mapping on the system has no memory
        # to give, for a list that needs more as it is read, sorted and written.
        write(os.path.join(self.maps, "big.txt"), names_list(20000))
        self.assertEqual(self.run_tool("big.txt").returncode, 0)
        expected = self.outputs()
        told = False
        for n in itertools.count(1):
            self.make_old()
            before = snapshot(self.root, directory_times=False)
            result = self.run_tool("big.txt", wrapper=self.strace(
                "brk:error=ENOMEM", "mmap:error=ENOMEM:when=%d+" % n))
            if not re.search(r"^\d+ +mmap\(.*\(INJECTED\)$", self.traced(), re.M):
                self.assertEqual((result.returncode, self.outputs()), (0, expected))
                break
            # A run may have all the memory it needs by then; the loader may fail first, by a
            # message of its own or a crash.
            if result.returncode == 0:
                self.assertEqual(self.outputs(), expected, n)
                continue
            if re.search(rb"^mapemit: ", result.stderr, re.M):
                self.assert_failed(result, "out of memory")
                told = True
            self.assert_unchanged(before, directory_times=False, message=n)
            self.assertEqual(stray(self.root), [])
        self.assertTrue(told, "no run got far enough to run out of memory")

    @no_tiny_address_space
    def test_out_of_memory_at_any_point_leaves_nothing(self):
        self.make_old()
        os.link(os.path.join(self.work, "wp_list.qc"), os.path.join(self.root, "wp_list.qc"))
        sets = [OLD, self.new["forty_names"]]
        # From too little to start at all up to enough: whatever fails, the set is whole.
        for kib in range(5000, 12000, 50):
            def little_memory():
                resource.setrlimit(resource.RLIMIT_AS, (kib << 10, kib << 10))
            result = self.run_tool("forty_names.txt", preexec_fn=little_memory)
            self.assertIn(self.outputs(), sets, kib)
            self.assertEqual(stray(self.root), [], kib)
            if result.returncode == 0:
                self.make_old()

    def test_the_file_size_limit_is_met_before_anything_changes(self):
        # The limit holds for temporary files as for any: a file written in place, after the
        # renames, has had its new size written once already.
        sizes = {name: len(text) for name, text in self.new["forty_names"].items()}
        cases = [  # (the limit, the output written in place, the output told)
            (sizes["maps.h"] - 1, None, "maps.h"),
            (sizes["wp_qclist.qc"] - 1, None, "wp_qclist.qc"),
            (sizes["maps.h"] - 1, "maps.h", "maps.h"),
            (sizes["wp_qclist.qc"] - 1, "wp_qclist.qc", "wp_qclist.qc"),
        ]
        for limit, in_place, told in cases:
            with self.subTest(limit=limit, in_place=in_place):
                self.make_old()
                if in_place:
                    self.second_name(in_place)
                before = snapshot(self.root, directory_times=False)
                result = self.run_tool("forty_names.txt", preexec_fn=file_size_limit(limit))
                self.assert_nothing_changed(result, before, "../%s: File too large" % told,
                                            directory_times=False)

    @needs_strace
    def test_a_big_run_writes_the_loader_on_a_second_thread(self):
        # From 10,000 names on, a run writes wp_qclist.qc, the largest file, on a second thread:
        # the same bytes as one thread writes (--keep-unchanged uses one), a failure on either
        # thread told and undone as with one, and one thread used where no other can be had.
        # Enough names that both threads print for some milliseconds at once.
        write(os.path.join(self.maps, "big.txt"), names_list(100000))
        self.assertEqual(self.run_tool("--keep-unchanged", "big.txt").returncode, 0)
        one_thread = self.outputs()
        sizes = {name: len(text) for name, text in one_thread.items()}
        self.assertEqual(max(sizes, key=sizes.get), "wp_qclist.qc")
        no_thread = self.strace("clone3:error=EAGAIN", "clone:error=EAGAIN")
        cases = [  # (what, how the run goes, the output told as failing)
            ("two threads", {}, None),
            ("no second thread to be had", {"wrapper": no_thread}, None),
            ("the second thread's file too large",
             {"preexec_fn": file_size_limit(sizes["wp_qclist.qc"] - 1)}, "wp_qclist.qc"),
            ("the first thread's file too large as the second writes",
             {"preexec_fn": file_size_limit(sizes["maps.h"] - 1)}, "maps.h"),
        ]
        for what, how, told in cases:
            with self.subTest(what):
                self.make_old()
                before = snapshot(self.root, directory_times=False)
                result = self.run_tool("big.txt", **how)
                if told is None:
                    self.assertEqual((result.returncode, self.errors(result)), (0, []))
                    self.assertTrue(self.outputs() == one_thread, "not the bytes of one thread")
                else:
                    self.assert_nothing_changed(result, before, "../%s: File too large" % told,
                                                directory_times=False)
                self.assertEqual(stray(self.root), [])
                if "wrapper" in how:
                    self.assertRegex(self.traced(), r"clone3?\(.*\(INJECTED\)")

    @needs_strace
    def test_a_failed_rename_names_the_new_files_and_the_old(self):
        # Renames are not undone: the run names which files are new and which old, and the
        # next run repairs the set.
        for n in range(1, len(OUTPUTS) + 1):
            with self.subTest(failing_rename=n):
                self.make_old()
                result = self.run_tool(wrapper=self.strace("rename:error=EIO:when=%d" % n))
                new = ["../" + name for name in OUTPUTS[:n - 1]]
                old = ["../" + name for name in OUTPUTS[n:]]
                parts = ["../%s: Input/output error" % OUTPUTS[n - 1]]
                if new:
                    parts += ["; new: " + ", ".join(new) + ("; old: " + ", ".join(old)
                                                          if old else WHOLE_NEXT_TIME),
                              WHOLE_NEXT_TIME]
                self.assert_failed(result, *parts)
                self.assertEqual(self.errors(result)[0].endswith(WHOLE_NEXT_TIME), bool(new))
                self.assertEqual(self.outputs(),
                                 {name: (self.new["five_names"] if i < n - 1 else OLD)[name]
                                  for i, name in enumerate(OUTPUTS)})
                self.assert_succeeded(self.run_tool())

    @needs_strace
    def test_names_never_vanish(self):
        # Each rename is slowed, and every output's name is looked at all the while.
        self.make_old()
        run = subprocess.Popen(self.strace("rename:delay_enter=100000", "rename:delay_exit=100000")
                               + [self.tool, "five_names.txt"], cwd=self.maps, env=self.traced_env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        missing = set()
        while run.poll() is None:
            missing |= {name for name in OUTPUTS
                        if not os.path.exists(os.path.join(self.work, name))}
        self.assertEqual((run.returncode, missing), (0, set()), run.communicate()[1])
        self.assertEqual(self.outputs(), self.new["five_names"])
        self.assertEqual(stray(self.root), [])

    @no_tiny_address_space
    def test_in_place_text_is_on_disk_not_in_memory(self):
        for name, count in [("big.txt", 1000000), ("bigger.txt", 1000001), ("small.txt", 10)]:
            write(os.path.join(self.maps, name), b"".join(b"map_m%d.qc\n" % i
                                                          for i in range(count)))
        self.assertEqual(self.run_tool("big.txt").returncode, 0)
        for name in OUTPUTS:  # every output written in place from now on
            os.link(os.path.join(self.work, name), os.path.join(self.root, name))
        # The new text of a million names, then the old text of a million names: neither may
        # need memory in proportion.
        for list_name in ["bigger.txt", "small.txt"]:
            with self.subTest(list_name):
                # A warning for every name (no waypoint files): no need to read them.
                result = subprocess.run(
                    [self.tool, list_name], cwd=self.maps, env=self.env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                    preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS,
                                                          (250 << 20, 250 << 20)))
                self.assertEqual(result.returncode, 0)
                self.assertEqual(self.outputs(), self.outputs(self.root))
                self.assertEqual(stray(self.root), [])
        self.assertEqual(read(os.path.join(self.work, "maps.h")).count(b"#define MAP_"), 10)

    @needs_strace
    def test_temporary_files_are_private_while_written(self):
        self.make_old(0o600)
        # Each file's mode is given late: a window to look at the temporary files in.
        process = subprocess.Popen(self.strace("fchmod:delay_enter=300000") +
                                   [self.tool, "forty_names.txt"], cwd=self.maps,
                                   env=self.traced_env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL,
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

    @needs_strace
    def test_an_output_replaced_as_it_is_opened(self):
        # Another run renames its new maps.h into place after this run has looked at the old
        # one and before it opens it: no link took its place, so the run goes on with the file
        # that is there now.
        self.make_old()
        path = os.path.join(self.work, "maps.h")

        def another_run():
            write(os.path.join(self.work, "another run's"), self.new["five_names"]["maps.h"])
            os.rename(os.path.join(self.work, "another run's"), path)

        status, stderr = self.stopped_run("newfstatat:when=1", path, another_run)
        self.assertEqual((status, stderr.count(b"mapemit: ")), (0, 0), stderr)
        self.assertEqual(self.outputs(), self.new["five_names"])

    def test_runs_at_once(self):
        # Runs on one list (as make -j may start them) leave its four files; runs on two lists
        # may leave a mix of the two, but each file whole.
        lists = ["five_names", "forty_names"]
        for round_number in range(30):
            both = round_number % 2 == 1
            processes = [subprocess.Popen([self.tool, lists[i % 2 if both else 0] + ".txt"],
                                          cwd=self.maps, env=self.env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                         for i in range(8)]
            for process in processes:
                errors = [line for line in process.communicate(timeout=60)[1].splitlines()
                          if b": warning: " not in line]
                self.assertEqual((process.returncode, errors), (0, []))
            outputs = self.outputs()
            if both:
                for name in OUTPUTS:
                    self.assertIn(outputs[name], [self.new[case][name] for case in lists])
            else:
                self.assertEqual(outputs, self.new["five_names"], round_number)
            self.assertEqual(stray(self.root), [])


class WhatTheUserSet(Base):
    """A replaced file keeps its mode, owner, access control lists and extended attributes."""

    @needs_root
    def test_modes_owners_and_set_id_bits_are_kept(self):
        # Writing a file clears its set-ID bits, unless root writes it: one written in place
        # (it has a second name) gets them back from its owner.
        cases = [  # (the runner, the folder's owner, the mode, the files' owner, second names)
            ((), (0, 0), 0o640, (0, 0), False),
            ((), (0, 0), 0o664, (NOBODY, NOGROUP), False),
            ((), (0, 0), 0o640, (0, NOGROUP), False),
            ((), (0, 0), 0o2755, (0, NOGROUP), False),
            ((), (0, 0), 0o4755, (NOBODY, NOGROUP), False),
            ((), (0, 0), 0o7755, (0, 0), False),
            ((), (0, 0), 0o6755, (NOBODY, NOGROUP), True),
            (AS_NOBODY, (NOBODY, NOGROUP), 0o600, (NOBODY, NOGROUP), False),
            (AS_NOBODY, (NOBODY, NOGROUP), 0o2750, (NOBODY, NOGROUP), False),
            (AS_NOBODY, (NOBODY, NOGROUP), 0o6755, (NOBODY, NOGROUP), False),
            (AS_NOBODY, (NOBODY, NOGROUP), 0o6755, (NOBODY, NOGROUP), True),
        ]
        for i, (user, folder_owner, mode, owner, linked) in enumerate(cases):
            with self.subTest(user=user, mode=oct(mode), owner=owner, in_place=linked):
                self.use_folder("case%d" % i, folder_owner)
                self.make_old(mode, owner)
                if linked:
                    for name in OUTPUTS:
                        os.link(os.path.join(self.work, name),
                                os.path.join(self.work, "maps", name))
                self.assert_succeeded(self.run_tool(user=user))
                for name in OUTPUTS:
                    st = os.stat(os.path.join(self.work, name))
                    self.assertEqual((stat.S_IMODE(st.st_mode), st.st_uid, st.st_gid),
                                     (mode,) + owner, name)

    def test_new_files_follow_the_umask(self):
        result = self.run_tool(preexec_fn=lambda: os.umask(0o027))
        self.assertEqual(result.returncode, 0, result.stderr)
        for name in OUTPUTS:
            self.assertEqual(stat.S_IMODE(os.stat(os.path.join(self.work, name)).st_mode), 0o640)

    @unittest.skipUnless(shutil.which("setfacl") and shutil.which("getfacl"), "needs acl")
    def test_access_control_lists_and_extended_attributes_are_kept(self):
        def acl(path):
            return subprocess.run(["getfacl", "-cp", path], capture_output=True,
                                  text=True).stdout

        cases = [((), (0, 0))] + ([(AS_NOBODY, (NOBODY, NOGROUP))] if ROOT else [])
        for i, (user, owner) in enumerate(cases):
            with self.subTest(user=user):
                self.use_folder("case%d" % i, owner)
                self.make_old(0o640, owner=owner if ROOT else None)
                for name in OUTPUTS:
                    path = os.path.join(self.work, name)
                    subprocess.run(["setfacl", "-m", "u:%d:---,g:%d:rw" % (STRANGER, STRANGER),
                                    path], check=True)
                    os.setxattr(path, "user.origin", name.encode())
                lists = {name: acl(os.path.join(self.work, name)) for name in OUTPUTS}
                self.assert_succeeded(self.run_tool(user=user))
                for name in OUTPUTS:
                    path = os.path.join(self.work, name)
                    self.assertEqual(acl(path), lists[name])
                    self.assertIn("user:%d:---" % STRANGER, lists[name])
                    self.assertEqual(os.getxattr(path, "user.origin"), name.encode())

    @unittest.skipUnless(shutil.which("setfacl") and shutil.which("getfacl"), "needs acl")
    def test_a_default_access_control_list_of_the_directory(self):
        def acl(path):
            return subprocess.run(["getfacl", "-cp", path], capture_output=True,
                                  text=True).stdout
        subprocess.run(["setfacl", "-d", "-m", "u::rw,g::rw,o::-,u:%d:rw" % STRANGER, self.work],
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
        self.assert_succeeded(self.run_tool())
        for name in OUTPUTS:
            self.assertNotIn(str(STRANGER), acl(os.path.join(self.work, name)), name)
            self.assertEqual(stat.S_IMODE(os.stat(os.path.join(self.work, name)).st_mode), 0o640)

    @unittest.skipUnless(shutil.which("chattr") and shutil.which("lsattr"), "needs e2fsprogs")
    def test_chattr_flags_go_with_a_replaced_file(self):
        # As with cp and rsync: a file renamed into place has none of the old one's flags; a
        # file written in place is the same file, and keeps them.
        def flags(path):
            shown = subprocess.run(["lsattr", "-d", path], capture_output=True, text=True)
            return shown.stdout.split()[0]

        for flag in "Ad":
            with self.subTest(flag):
                self.make_old()
                for name in ["maps.h", "wp_list.qc"]:
                    path = os.path.join(self.work, name)
                    if subprocess.run(["chattr", "+" + flag, path],
                                      capture_output=True).returncode != 0:
                        self.skipTest("the file system keeps no such flag")
                self.second_name("wp_list.qc")
                self.assert_succeeded(self.run_tool())
                self.assertNotIn(flag, flags(os.path.join(self.work, "maps.h")))
                self.assertIn(flag, flags(os.path.join(self.work, "wp_list.qc")))


class InPlace(Base):
    """Files that a rename would lose something of are written in place, after the renames."""

    def inodes(self):
        return {name: os.stat(os.path.join(self.work, name)).st_ino for name in OUTPUTS}

    @needs_root
    def test_as_another_user(self):
        cases = [
            # (what, the folder's mode and owner, TMPDIR's mode, the files' mode and owner,
            #  whether each has a second name, what happens: "renamed", "in place" or a reason)
            ("own files", 0o755, (NOBODY, NOGROUP), 0o1777, 0o640, (NOBODY, NOGROUP), False,
             "renamed"),
            ("own files with second names", 0o755, (NOBODY, NOGROUP), 0o1777, 0o640,
             (NOBODY, NOGROUP), True, "in place"),
            ("a sticky shared folder, own files", 0o1777, (0, 0), 0o1777, 0o644,
             (NOBODY, NOGROUP), False, "renamed"),
            ("another user's files in a group-writable folder", 0o775, (0, NOGROUP), 0o1777,
             0o664, (0, NOGROUP), False, "in place"),
            ("another user's group-writable files in a sticky group folder", 0o3775,
             (0, NOGROUP), 0o1777, 0o664, (0, NOGROUP), False, "in place"),
            ("own files of a group it is not in", 0o755, (NOBODY, NOGROUP), 0o1777, 0o664,
             (NOBODY, 0), False, "in place"),
            ("another user's files it may write but not read", 0o777, (0, 0), 0o1777, 0o622,
             (0, 0), False, "in place"),
            ("a folder it may not write, files it may: the text waits in TMPDIR", 0o755, (0, 0),
             0o1777, 0o666, (NOBODY, NOGROUP), False, "in place"),
            ("and a TMPDIR it may not write either", 0o755, (0, 0), 0o755, 0o666,
             (NOBODY, NOGROUP), False, "cannot make its temporary file in '%s': "
             "Permission denied"),
            ("own files it may not write", 0o755, (NOBODY, NOGROUP), 0o1777, 0o444,
             (NOBODY, NOGROUP), False, "is write-protected"),
            ("another user's files it may not write", 0o777, (0, 0), 0o1777, 0o644, (0, 0),
             False, "Permission denied"),
        ]
        for i, (what, folder_mode, folder_owner, tmp_mode, mode, owner, linked,
                outcome) in enumerate(cases):
            with self.subTest(what):
                self.use_folder("case%d" % i, folder_owner, folder_mode)
                self.make_old(mode, owner)
                if linked:
                    for name in OUTPUTS:
                        os.link(os.path.join(self.work, name),
                                os.path.join(self.root, "%d-%s" % (i, name)))
                os.chmod(self.tmp, tmp_mode)
                inodes = self.inodes()
                before = snapshot(self.root)
                result = self.run_tool(user=AS_NOBODY)
                if outcome in ["renamed", "in place"]:
                    self.assert_succeeded(result)
                    for name in OUTPUTS:
                        st = os.stat(os.path.join(self.work, name))
                        self.assertEqual((stat.S_IMODE(st.st_mode), st.st_uid, st.st_gid,
                                          st.st_nlink), (mode,) + owner + (1 + linked,), name)
                    self.assertEqual(self.inodes() == inodes, outcome == "in place")
                else:
                    self.assert_nothing_changed(result, before,
                                                "../maps.h: " + outcome.replace("%s", self.tmp))
                os.chmod(self.tmp, 0o1777)

    def test_hard_links_and_devices_are_written_through(self):
        self.make_old()
        for name in ["maps.h", "wp_aliases.qc"]:
            os.link(os.path.join(self.work, name), os.path.join(self.root, name))
        for name in ["wp_qclist.qc", "wp_list.qc"]:
            os.remove(os.path.join(self.work, name))
            os.symlink("/dev/null", os.path.join(self.work, name))
        null = os.stat("/dev/null")
        inodes = {name: os.stat(os.path.join(self.root, name)).st_ino
                  for name in ["maps.h", "wp_aliases.qc"]}
        result = self.run_tool()
        self.assertEqual((result.returncode, self.errors(result)), (0, []))
        for name, inode in inodes.items():
            st = os.stat(os.path.join(self.work, name))
            self.assertEqual((st.st_ino, st.st_nlink), (inode, 2))
            self.assertEqual(read(os.path.join(self.root, name)), self.new["five_names"][name])
        for name in ["wp_qclist.qc", "wp_list.qc"]:
            self.assertEqual(os.readlink(os.path.join(self.work, name)), "/dev/null")
        after = os.stat("/dev/null")
        self.assertEqual((after.st_mode, after.st_rdev, after.st_ino),
                         (null.st_mode, null.st_rdev, null.st_ino))
        self.assertEqual(stray(self.root), [])

    @needs_strace
    def test_a_failure_after_the_renames(self):
        # The failing call is one on the file written in place (it has a second name), after
        # the other three are renamed into place. The message names the file as possibly
        # incomplete; the next run writes it whole.
        path = os.path.join(self.work, "wp_qclist.qc")
        cases = [  # (what, the list, strace's injection on that file, the reason or None)
            ("a write", "five_names", "write:error=EIO:when=1", "Input/output error"),
            ("the disk full halfway", "names_1000", "write:error=ENOSPC:when=2",
             "No space left on device"),
            ("a cut", "five_names", "ftruncate:error=EIO:when=1", "Input/output error"),
            ("a file system that reserves no room", "names_1000",
             "fallocate:error=EOPNOTSUPP:when=1", None),
        ]
        for what, case, injection, reason in cases:
            with self.subTest(what):
                self.make_old()
                link = self.second_name("wp_qclist.qc")
                inode = os.stat(path).st_ino
                result = self.run_tool(case + ".txt", wrapper=self.strace(injection, path=path))
                self.assertIn("(INJECTED)", self.traced())
                if reason is None:
                    self.assert_succeeded(result, case)
                else:
                    self.assert_failed(
                        result, "../wp_qclist.qc: %s; it may be incomplete" % reason,
                        "; new: ../maps.h, ../wp_aliases.qc, ../wp_list.qc" + WHOLE_NEXT_TIME)
                    self.assertTrue(self.errors(result)[0].endswith(WHOLE_NEXT_TIME))
                    for name in ["maps.h", "wp_aliases.qc", "wp_list.qc"]:
                        self.assertEqual(read(os.path.join(self.work, name)), self.new[case][name])
                    self.assert_succeeded(self.run_tool(case + ".txt"), case)
                self.assertEqual((os.stat(path).st_ino, os.stat(path).st_nlink), (inode, 2))
                self.assertEqual(read(link), self.new[case]["wp_qclist.qc"])

    def test_link_to_a_file_with_a_long_name(self):
        # The temporary file's name is made from the name of the file that it replaces.
        real = os.path.join(self.root, "r" * 240)
        write(real, b"old\n")
        self.make_old()
        os.remove(os.path.join(self.work, "maps.h"))
        os.symlink(real, os.path.join(self.work, "maps.h"))
        for in_place in [False, True]:
            with self.subTest(in_place=in_place):
                if in_place:
                    os.link(real, os.path.join(self.root, "second"))
                write(real, b"old\n")
                result = self.run_tool()
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(read(real), self.new["five_names"]["maps.h"])
                self.assertEqual(stray(self.root), [])


class Links(Base):
    """A symbolic link is followed only where it is the user's own or root's, for the four
    outputs and the list alike; any other stops the run before anything changes."""

    def make_links(self, links):
        """Makes each (name below the folder, owner, where it leads) link."""
        for name, owner, to in links:
            path = os.path.join(self.work, name)
            if os.path.lexists(path):
                os.remove(path)
            os.symlink(to, path)
            os.lchown(path, owner, -1)

    @needs_root
    def test_links_of_other_users_are_refused(self):
        victim = os.path.join(self.root, "victim")
        write(victim, b"root's own\n", 0o600)
        secret_list = os.path.join(self.root, "secret.txt")
        write(secret_list, b"map_secret.qc\n", 0o600)
        private = os.path.join(self.root, "private")
        os.mkdir(private, 0o700)
        nobodys = os.path.join(self.root, "nobodys")
        write(nobodys, b"nobody's own\n", 0o644)
        os.chown(nobodys, NOBODY, NOGROUP)
        cases = [
            # (what, the runner, the folder's owner and mode, the links, the one named as
            #  another user's, and that user)
            ("another user's link to root's file", (), (0, 0), 0o755,
             [("maps.h", NOBODY, victim)], "../maps.h", "nobody (65534)"),
            ("a link of a user with no name", (), (0, 0), 0o755,
             [("wp_list.qc", STRANGER, victim)], "../wp_list.qc", "4242"),
            ("another user's link to a file that is not there", (), (0, 0), 0o755,
             [("wp_aliases.qc", NOBODY, os.path.join(private, "made.qc"))], "../wp_aliases.qc",
             "nobody (65534)"),
            ("another user's link on the way", (), (0, 0), 0o755,
             [("wp_qclist.qc", 0, "hop"), ("hop", NOBODY, victim)], "../hop", "nobody (65534)"),
            ("a teammate's link in a shared group folder", (), (0, NOGROUP), 0o2775,
             [("wp_list.qc", NOBODY, victim)], "../wp_list.qc", "nobody (65534)"),
            ("another user's link in place of the list", (), (0, 0), 0o755,
             [("maps/listed.txt", NOBODY, secret_list)], "listed.txt", "nobody (65534)"),
            ("another user's link, as nobody", AS_NOBODY, (NOBODY, NOGROUP), 0o755,
             [("maps.h", STRANGER, nobodys)], "../maps.h", "4242"),
            ("another user's link in place of the list, as nobody", AS_NOBODY, (NOBODY, NOGROUP),
             0o755, [("maps/listed.txt", STRANGER, "five_names.txt")], "listed.txt", "4242"),
        ]
        for i, (what, user, owner, mode, links, named, whose) in enumerate(cases):
            with self.subTest(what):
                self.use_folder("case%d" % i, owner, mode)
                self.make_old(owner=owner)
                self.make_links(links)
                target = "cannot open map list 'listed.txt'" if named == "listed.txt" else (
                    "../" + links[0][0])
                before = snapshot(self.root)
                for args, status in [([], 1), (["--check"], 2)]:
                    result = self.run_tool(*args, "listed.txt" if named == "listed.txt"
                                           else "five_names.txt", user=user)
                    self.assert_nothing_changed(
                        result, before, "%s: the symbolic link '%s' belongs to user %s, "
                        % (target, named, whose), LINKS_FOLLOWED, LINK_ADVICE, status=status)

    @needs_root
    def test_own_and_roots_links_are_followed(self):
        cases = [
            # (what, the runner, the owner of the folders, the links, the files they lead to)
            ("root's link, as root", (), (0, 0), [("maps.h", 0, "there/maps.h")],
             ["maps.h"]),
            ("root's link to a file not there yet, as root", (), (0, 0),
             [("wp_list.qc", 0, "there/new.qc")], []),
            ("root's links on the way, as root", (), (0, 0),
             [("wp_qclist.qc", 0, "hop"), ("hop", 0, os.path.join(self.root, "case2", "there",
                                                                  "wp_qclist.qc"))],
             ["wp_qclist.qc"]),
            ("root's link to the list, as root", (), (0, 0),
             [("maps/listed.txt", 0, "../there/five_names.txt")], ["five_names.txt"]),
            ("its own link, as nobody", AS_NOBODY, (NOBODY, NOGROUP),
             [("maps.h", NOBODY, "there/maps.h")], ["maps.h"]),
            ("root's link, as nobody", AS_NOBODY, (NOBODY, NOGROUP),
             [("wp_aliases.qc", 0, "there/wp_aliases.qc")], ["wp_aliases.qc"]),
            ("its own link to a file not there yet, as nobody", AS_NOBODY, (NOBODY, NOGROUP),
             [("wp_list.qc", NOBODY, "there/new.qc")], []),
            ("root's link to the list, as nobody", AS_NOBODY, (NOBODY, NOGROUP),
             [("maps/listed.txt", 0, "../there/five_names.txt")], ["five_names.txt"]),
        ]
        for i, (what, user, owner, links, there) in enumerate(cases):
            with self.subTest(what):
                self.use_folder("case%d" % i, owner)
                self.make_old(owner=owner)
                elsewhere = os.path.join(self.work, "there")
                os.mkdir(elsewhere)
                os.chown(elsewhere, *owner)
                for name in there:
                    source = os.path.join(self.maps, name) if name.endswith(".txt") else None
                    write(os.path.join(elsewhere, name), read(source) if source else b"old\n")
                    os.chown(os.path.join(elsewhere, name), *owner)
                self.make_links(links)
                before = {name: (os.readlink(os.path.join(self.work, name)),
                                 os.lstat(os.path.join(self.work, name)).st_uid)
                          for name, _, _ in links}
                listed = [name for name, _, _ in links if name.endswith(".txt")]
                result = self.run_tool("listed.txt" if listed else "five_names.txt", user=user)
                self.assertEqual((result.returncode, self.errors(result)), (0, []))
                self.assertEqual({name: (os.readlink(os.path.join(self.work, name)),
                                         os.lstat(os.path.join(self.work, name)).st_uid)
                                  for name, _, _ in links}, before)
                self.assertEqual(self.outputs(), self.new["five_names"])
                for name, _, _ in links:
                    if name.endswith(".qc") and "new" in os.readlink(os.path.join(self.work, name)):
                        st = os.stat(os.path.join(elsewhere, "new.qc"))
                        self.assertEqual((st.st_uid, st.st_gid), owner)
                self.assertEqual(stray(self.root), [])

    @needs_root
    def test_a_user_cannot_lead_root_to_roots_files(self):
        # Root runs mapemit -C home/user/mod/maps, in folders the user owns. The user made an
        # output a link to root's private file, or to a name in root's private folder, or made
        # the list a link to root's private file: the run writes no file of root's, makes none,
        # and writes no line of root's file into the outputs.
        private = os.path.join(self.root, "rootonly")
        os.mkdir(private, 0o700)
        secret = os.path.join(private, "secret")
        write(secret, b"map_topsecret.qc\n", 0o600)
        home = os.path.join(self.root, "home")
        os.mkdir(home)
        user = (NOBODY, NOGROUP)
        cases = [  # (what, the link, where it leads, whether it is an output or the list)
            ("an output led to root's file", "maps.h", secret, "output"),
            ("an output led into root's folder", "wp_list.qc",
             os.path.join(private, "made.qc"), "output"),
            ("the list led to root's file", "maps/maplist.txt", secret, "list"),
        ]
        for i, (what, name, to, told) in enumerate(cases):
            with self.subTest(what):
                self.use_folder(os.path.join("home", "user%d" % i, "mod"), user)
                os.chown(os.path.dirname(self.work), *user)
                self.make_old(owner=user)
                shutil.copy(os.path.join(self.maps, "five_names.txt"),
                            os.path.join(self.maps, "maplist.txt"))
                self.make_links([(name, NOBODY, to)])
                before = snapshot(self.root)
                maps = os.path.relpath(self.maps, home)
                result = self.run_tool("-C", maps, cwd=home)
                told = ("cannot open map list '%s/maplist.txt': " % maps if told == "list"
                        else "%s/../%s: " % (maps, name))
                self.assert_nothing_changed(result, before, told,
                                            "belongs to user nobody (65534)", LINK_ADVICE)
                self.assertEqual(read(secret), b"map_topsecret.qc\n")
                self.assertFalse(os.path.exists(os.path.join(private, "made.qc")))

    @needs_root
    def test_a_refused_link_is_named_as_every_path_is(self):
        # Run with -C from the folder above, with a link on the way whose name holds an
        # escape sequence: the message names the link from where the user is, and shows the
        # escape byte as \x1b, as it shows the output's path.
        self.make_old()
        hop = "hop\x1b[2J"
        self.make_links([("maps.h", 0, hop), (hop, NOBODY, os.path.join(self.root, "victim"))])
        before = snapshot(self.root)
        result = self.run_tool("-C", "maps", "five_names.txt", cwd=self.work)
        self.assert_nothing_changed(result, before, "maps/../maps.h: the symbolic link "
                                    "'maps/../hop\\x1b[2J' belongs to user nobody (65534)")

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
                                capture_output=True, env=self.env)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(os.readlink("work/maps.h", dir_fd=deep), "../real/maps.h")
        fd = os.open("real/maps.h", os.O_RDONLY, dir_fd=deep)
        self.assertEqual(os.read(fd, 1 << 16), self.new["five_names"]["maps.h"])
        os.close(fd)
        os.close(deep)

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
        check = self.run_tool("--check", "five_names.txt")
        self.assertEqual(check.returncode, 0, check.stderr)
        self.assertEqual(stray(self.root), [])

    @needs_root
    @needs_strace
    def test_names_swapped_for_links_while_root_runs(self):
        # Root runs in a folder that nobody owns. While strace holds the run at a step, nobody
        # puts a link of its own to root's private file in place of a name the run has looked
        # at: the run writes and reads what it looked at, never root's file.
        secret = os.path.join(self.root, "secret")
        write(secret, b"map_topsecret.qc\n", 0o600)
        os.mkdir(os.path.join(self.root, "real"))
        tmp_of_maps = r"\.maps\.h\.[0-9a-f]{12}\.tmp"
        cases = [
            # (what, where the run stops, on which file, the name swapped, the second names,
            #  the failure told, or None)
            ("an output, after it was looked at", "newfstatat:when=1", "maps.h", "maps.h", [],
             "../maps.h: was replaced by a symbolic link while it was opened"),
            ("root's own link, after it was looked at", "newfstatat:when=1", "wp_list.qc",
             "wp_list.qc", [], None),
            ("root's own link, after it was read", "readlinkat:when=1", "wp_list.qc",
             "wp_list.qc", [], None),
            ("an output, before its rename", "rename:when=1", None, "wp_list.qc", [], None),
            ("a file written in place, before its write", "rename:when=1", None, "maps.h",
             ["maps.h"], None),
            ("the new text of a file written in place, before it is copied", "rename:when=1",
             None, tmp_of_maps, ["maps.h"], None),
            ("the list, after it was looked at", "newfstatat:when=1", "maps/five_names.txt",
             "maps/five_names.txt", [],
             "cannot open map list 'five_names.txt': was replaced by a symbolic link while it "
             "was opened"),
        ]
        for i, (what, stop, on, swapped, linked, failure) in enumerate(cases):
            with self.subTest(what):
                self.use_folder("case%d" % i, (NOBODY, NOGROUP))
                self.make_old(owner=(NOBODY, NOGROUP))
                if on == "wp_list.qc":  # root's own link, in nobody's folder
                    write(os.path.join(self.root, "real", "%d.qc" % i), b"old\n")
                    os.remove(os.path.join(self.work, on))
                    os.symlink("../real/%d.qc" % i, os.path.join(self.work, on))
                for name in linked:
                    os.link(os.path.join(self.work, name),
                            os.path.join(self.root, "real", "%d-%s" % (i, name)))

                def swap():
                    names = [swapped] if swapped.startswith("maps/") else [
                        n for n in os.listdir(self.work) if re.fullmatch(swapped, n)]
                    self.assertEqual(len(names), 1, os.listdir(self.work))
                    path = os.path.join(self.work, names[0])
                    os.remove(path)
                    os.symlink(secret, path)
                    os.lchown(path, NOBODY, NOGROUP)

                status, stderr = self.stopped_run(stop, on and os.path.join(self.work, on),
                                                  swap)
                self.assertEqual(read(secret), b"map_topsecret.qc\n")
                self.assertEqual(stat.S_IMODE(os.stat(secret).st_mode), 0o600)
                errors = errors_in(stderr)
                if failure:
                    self.assertEqual((status, errors), (1, ["mapemit: " + failure]))
                else:
                    self.assertEqual((status, errors), (0, []))
                self.assertNotIn(b"topsecret", b"".join(
                    read(os.path.join(self.work, n)) for n in OUTPUTS
                    if not os.path.islink(os.path.join(self.work, n))))
                for name in linked:
                    self.assertEqual(read(os.path.join(self.root, "real", "%d-%s" % (i, name))),
                                     self.new["five_names"][name])
                self.assertEqual(stray(self.root), [])

    def test_check_opens_as_a_run_does_and_never_waits(self):
        self.make_old()
        self.assertEqual(self.run_tool().returncode, 0)
        master, slave = os.openpty()
        cases = [("a terminal", os.ttyname(slave), b"is not a regular file"),
                 ("a new terminal", "/dev/ptmx", b"is not a regular file"),
                 ("a device", "/dev/zero", b"is not a regular file")]
        try:
            for what, to, message in cases:
                with self.subTest(what):
                    link = os.path.join(self.work, "maps.h")
                    os.rename(link, link + ".keep")
                    os.symlink(to, link)
                    check = self.run_tool("--check", "five_names.txt", timeout=20)
                    self.assertEqual(check.returncode, 2, check.stderr)
                    self.assertIn(b"mapemit: ../maps.h: " + message, check.stderr)
                    os.remove(link)
                    os.rename(link + ".keep", link)
        finally:
            os.close(master)
            os.close(slave)


class Refused(Base):
    """Outputs that cannot be written as they should stop the run before anything changes,
    and --check where it cannot check them."""

    @needs_root
    def test_refused_before_anything_changes(self):
        def make(kind):
            def apply(path):
                os.remove(path)
                if kind == "directory":
                    os.mkdir(path)
                elif kind == "named pipe":
                    os.mkfifo(path)
                else:
                    self.server = socket.socket(socket.AF_UNIX)
                    self.server.bind(path)
            return apply

        def flag(letter):
            def apply(path):
                if subprocess.run(["chattr", "+" + letter, path],
                                  capture_output=True).returncode != 0:
                    self.skipTest("the file system keeps no such flag")
            return apply

        def capabilities(path):
            subprocess.run(["setcap", "cap_net_raw+ep", path], check=True)

        def hard_link(path):
            os.remove(path)
            os.link(os.path.join(self.work, "maps.h"), path)

        def symbolic_link(path):
            os.remove(path)
            os.symlink("maps.h", path)

        def links_to_one_new_file(path):
            for name, to in [("maps.h", "gen.h"), ("wp_list.qc", "./gen.h")]:
                os.remove(os.path.join(self.work, name))
                os.symlink(to, os.path.join(self.work, name))

        same = "../wp_list.qc: is the same file as ../maps.h"
        cases = [
            # (what, the runner, what is done to wp_list.qc, the message, --check's status
            #  where it refuses too, strace's injection)
            ("a directory", (), make("directory"), "../wp_list.qc: Is a directory", 2, None),
            ("a named pipe", (), make("named pipe"),
             "../wp_list.qc: is a named pipe, not a regular file", 2, None),
            ("a socket", (), make("socket"), "../wp_list.qc: is a socket, not a regular file", 2,
             None),
            ("a second name of another output", (), hard_link, same, 2, None),
            ("a link to another output", (), symbolic_link, same, 2, None),
            ("links of two outputs to one new file", (), links_to_one_new_file, same, 2, None),
            ("file capabilities", (), capabilities, "../wp_list.qc: " + CAPABILITIES, None,
             None),
            ("capabilities that cannot be read", (), None,
             "../maps.h: cannot read its file capabilities: Input/output error", None,
             "fgetxattr:error=EIO:when=1"),
            ("write protection", (), lambda path: os.chmod(path, 0o444),
             "../wp_list.qc: is write-protected: make it writable (chmod u+w), or remove it",
             None, None),
            ("write protection, as nobody", AS_NOBODY, lambda path: os.chmod(path, 0o444),
             "../wp_list.qc: is write-protected: make it writable (chmod u+w), or remove it",
             None, None),
            ("file capabilities on its own file, as nobody", AS_NOBODY, capabilities,
             "../wp_list.qc: " + CAPABILITIES, None, None),
            ("chattr +i", (), flag("i"), "../wp_list.qc: Operation not permitted", None, None),
            ("chattr +a", (), flag("a"), "../wp_list.qc: Operation not permitted", None, None),
        ]
        for i, (what, user, change, message, check, injection) in enumerate(cases):
            with self.subTest(what):
                owner = (NOBODY, NOGROUP) if user else (0, 0)
                self.use_folder("case%d" % i, owner)
                self.make_old(owner=owner)
                path = os.path.join(self.work, "wp_list.qc")
                try:
                    if change:
                        change(path)
                    before = snapshot(self.root)
                    wrapper = self.strace(injection) if injection else ()
                    result = self.run_tool(user=user, wrapper=wrapper)
                    self.assert_nothing_changed(result, before, message)
                    if check is not None:
                        result = self.run_tool("--check", "five_names.txt", user=user,
                                               timeout=30)
                        self.assert_nothing_changed(result, before, message, status=check)
                    self.assertFalse(os.path.lexists(os.path.join(self.work, "gen.h")))
                finally:
                    subprocess.run(["chattr", "-ia", path], capture_output=True)
                    if getattr(self, "server", None):
                        self.server.close()
                        self.server = None


class CheckAndKeep(Base):
    """--check and --keep-unchanged compare text with a file in one way; no lock, no backup."""

    def test_keep_unchanged(self):
        def facts():
            return {name: (os.stat(os.path.join(self.work, name)).st_ino,
                           os.stat(os.path.join(self.work, name)).st_mtime_ns)
                    for name in OUTPUTS}

        # A list whose files outgrow the blocks in which text is compared and copied, too.
        write(os.path.join(self.maps, "big.txt"), names_list(20000))
        self.assertEqual(self.run_tool("big.txt").returncode, 0)
        self.new["big"] = self.outputs()
        self.assertGreater(len(self.new["big"]["wp_qclist.qc"]), 2 << 20)
        cases = [  # (what, old text of each output given its new text)
            ("the same text", lambda text: text),
            ("a cut-short text", lambda text: text[:len(text) // 2]),
            ("a longer text", lambda text: text + b"more\n"),
            ("a byte changed near the start", lambda text: text[:40] + b"#" + text[41:]),
            ("a byte changed near the end",
             lambda text: text[:len(text) - 9] + b"#" + text[len(text) - 8:]),
            ("an empty file", lambda text: b""),
        ]
        for in_place in [False, True]:
            for (what, old), case in itertools.product(cases, ["five_names", "big"]):
                new = self.new[case]
                with self.subTest(what, case=case, in_place=in_place):
                    old_texts = {}
                    for name in OUTPUTS:
                        path = os.path.join(self.work, name)
                        old_texts[name] = old(new[name])
                        write(path, old_texts[name], 0o640)
                        os.utime(path, ns=(10**18, 10**18))
                        if in_place and not os.path.exists(path + ".link"):
                            os.link(path, path + ".link")
                    before = facts()
                    # --check tells the files that a run would change.
                    check = subprocess.run([self.tool, "--check", case + ".txt"],
                                           cwd=self.maps, capture_output=True, env=self.env)
                    stale = {line.split(b":")[0].decode()[3:] for line in check.stdout.splitlines()}
                    self.assertEqual(check.returncode, 1 if stale else 0)
                    result = self.run_tool("--keep-unchanged", case + ".txt")
                    self.assert_succeeded(result, case)
                    after = facts()
                    for name in OUTPUTS:
                        kept = old_texts[name] == new[name]
                        self.assertEqual(before[name] == after[name], kept, name)
                        self.assertEqual(name in stale, not kept, name)
                        self.assertEqual(
                            stat.S_IMODE(os.stat(os.path.join(self.work, name)).st_mode), 0o640)
                        path = os.path.join(self.work, name)
                        if in_place:
                            self.assertTrue(os.path.samefile(path, path + ".link"))
        # The listing is as without the option.
        plain = subprocess.run([self.tool, "five_names.txt"], cwd=self.maps, capture_output=True)
        kept = subprocess.run([self.tool, "--keep-unchanged", "five_names.txt"], cwd=self.maps,
                              capture_output=True)
        self.assertEqual(plain.stdout, kept.stdout)

    def test_keep_unchanged_needs_no_room_for_the_files_it_keeps(self):
        # maps.h has changed; the loader is compared on the second thread. Under a file size
        # limit that only maps.h and wp_list.qc fit, a file found the same needs no room; one
        # that changed fails the run, told in the files' order.
        write(os.path.join(self.maps, "big.txt"), names_list(100000))
        self.assertEqual(self.run_tool("big.txt").returncode, 0)
        new = self.outputs()
        limit = file_size_limit(max(len(new["maps.h"]), len(new["wp_list.qc"])) + 1)
        self.assertLess(limit.size, min(len(new["wp_qclist.qc"]), len(new["wp_aliases.qc"])))
        cases = [  # (the other outputs changed besides maps.h, the output told as failing)
            ([], None),
            (["wp_aliases.qc"], "wp_aliases.qc"),
            (["wp_qclist.qc"], "wp_qclist.qc"),
            (["wp_qclist.qc", "wp_aliases.qc"], "wp_qclist.qc"),
        ]
        for changed, told in cases:
            with self.subTest(changed=changed):
                for name in OUTPUTS:
                    text = new[name]
                    write(os.path.join(self.work, name), text[:-3] + b"#" + text[-2:]
                          if name == "maps.h" or name in changed else text)
                    os.utime(os.path.join(self.work, name), ns=(10**18, 10**18))
                before = snapshot(self.root, directory_times=False)
                result = self.run_tool("--keep-unchanged", "big.txt", preexec_fn=limit)
                if told is None:
                    self.assertEqual((result.returncode, self.errors(result)), (0, []))
                    self.assertTrue(self.outputs() == new)
                    after = snapshot(self.root, directory_times=False)
                    key = {name: os.path.relpath(os.path.join(self.work, name), self.root)
                           for name in OUTPUTS}
                    self.assertEqual({name for name in OUTPUTS
                                      if before[key[name]] != after[key[name]]}, {"maps.h"})
                else:
                    self.assert_nothing_changed(result, before, "../%s: File too large" % told,
                                                directory_times=False)
                self.assertEqual(stray(self.root), [])

    @needs_root
    def test_keep_unchanged_keeps_a_file_whose_temporary_file_cannot_be_made(self):
        # maps.h has changed; the loader's old file lies, through root's link, in a folder that
        # takes no new files (immutable), and the temporary directory is missing: no temporary
        # file can be made for it, so no second thread is started for it. The same text is
        # still found the same, and kept; a changed one fails.
        write(os.path.join(self.maps, "big.txt"), names_list(20000))
        self.assertEqual(self.run_tool("big.txt").returncode, 0)
        new = self.outputs()
        folder = os.path.join(self.root, "fixed")
        os.mkdir(folder)
        real, link = os.path.join(folder, "wp_qclist.qc"), os.path.join(self.work, "wp_qclist.qc")
        missing = os.path.join(self.root, "missing")
        for loader_changed in [False, True]:
            with self.subTest(loader_changed=loader_changed):
                for name in OUTPUTS:
                    text = new[name]
                    if name == "maps.h" or (name == "wp_qclist.qc" and loader_changed):
                        text = text[:-3] + b"#" + text[-2:]
                    write(real if name == "wp_qclist.qc" else os.path.join(self.work, name), text)
                if not os.path.islink(link):
                    os.remove(link)
                    os.symlink(real, link)
                if subprocess.run(["chattr", "+i", folder], capture_output=True).returncode:
                    self.skipTest("the file system keeps no immutable flag")
                try:
                    before = snapshot(self.root, directory_times=False)
                    old = os.stat(real)
                    result = self.run_tool("--keep-unchanged", "big.txt",
                                           env=dict(self.env, TMPDIR=missing))
                finally:
                    subprocess.run(["chattr", "-i", folder], check=True)
                if loader_changed:
                    self.assert_nothing_changed(
                        result, before, "../wp_qclist.qc: cannot make its temporary file in",
                        "No such file or directory", directory_times=False)
                else:
                    self.assertEqual((result.returncode, self.errors(result)), (0, []))
                    self.assertTrue(self.outputs() == new)
                    self.assertEqual((os.stat(real).st_ino, os.stat(real).st_mtime_ns),
                                     (old.st_ino, old.st_mtime_ns))

    @needs_strace
    def test_keep_unchanged_writes_the_text_it_makes_whatever_the_old_file_does(self):
        # The old files are those of a list of 50,000 names; a name added at the end changes
        # wp_aliases.qc and wp_qclist.qc only past their first MiB, the block in which text is
        # compared. wp_qclist.qc is compared and written on the second thread, wp_aliases.qc
        # on the first.
        old_list, new_list = names_list(50000), names_list(50000) + b"map_zz.qc\n"
        write(os.path.join(self.maps, "new.txt"), new_list)
        self.assertEqual(self.run_tool("new.txt").returncode, 0)
        self.new["new"] = self.outputs()
        write(os.path.join(self.maps, "old.txt"), old_list)

        def edit_the_compared_block(path):
            with open(path, "r+b") as f:
                f.seek(100)
                f.write(b"EDITED")

        cases = [  # (what, how the run goes given the old file's path)
            ("the old file cannot be read past its first block", lambda path: self.run_tool(
                "--keep-unchanged", "new.txt",
                wrapper=self.strace("pread64:error=EIO:when=2+", path=path))),
            ("the compared text changes in the old file", lambda path: self.stopped_run(
                "pread64:when=1", path, lambda: edit_the_compared_block(path), "--keep-unchanged",
                "new.txt")),
        ]
        for (what, run), name in itertools.product(cases, ["wp_aliases.qc", "wp_qclist.qc"]):
            with self.subTest(what, name=name):
                path = os.path.join(self.work, name)
                self.assertEqual(self.run_tool("old.txt").returncode, 0)
                old, new = read(path), self.new["new"][name]
                self.assertGreater(next(i for i in range(len(old)) if old[i] != new[i]), 1 << 20)
                result = run(path)
                status = result[0] if isinstance(result, tuple) else result.returncode
                self.assertEqual(status, 0)
                self.assertRegex(self.traced(), r"pread64\(.*\n")  # the old file was compared
                self.assert_succeeded(subprocess.CompletedProcess([], 0, b"", b""), "new")

    def test_a_lock_held_on_the_folders_stalls_nothing(self):
        # Any user who may read a folder may flock it: a run and --check go on regardless.
        holder = ("import fcntl, os, sys\n"
                  "for d in sys.argv[1:]:\n"
                  "    fcntl.flock(os.open(d, os.O_RDONLY | os.O_DIRECTORY), fcntl.LOCK_EX)\n"
                  "print('held', flush=True)\n"
                  "sys.stdin.read()\n")
        self.make_old()
        for user in [()] + ([AS_NOBODY] if ROOT else []):
            with self.subTest(user=user):
                hold = subprocess.Popen(list(user) + [sys.executable, "-c", holder, self.root,
                                                      self.work, self.maps, self.tmp],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)
                try:
                    self.assertEqual(hold.stdout.readline(), b"held\n")
                    for args, status in [(["--check"], 1), ([], 0), (["--check"], 0)]:
                        try:
                            result = self.run_tool(*args, "five_names.txt", timeout=60)
                        except subprocess.TimeoutExpired:
                            self.fail("%s waited for the lock" % (args or "a run"))
                        self.assertEqual(result.returncode, status, result.stderr)
                        self.assertNotIn(b"lock", result.stderr)
                finally:
                    hold.stdin.close()
                    hold.stdout.close()
                    hold.wait(timeout=20)
                self.make_old()

    def test_strict_runs_and_checks_agree(self):
        # Files named as the backups and second names of earlier versions were, beside the
        # outputs and in TMPDIR, are files like any other now: neither a --strict run nor a
        # --check --strict warns of them, and neither touches them.
        for name in "abcde":
            write(os.path.join(self.maps, "map_%s.qc" % name), b"")
        self.assertEqual(self.run_tool().returncode, 0)
        st = os.stat(os.path.join(self.work, "maps.h"))
        tag = "%x-%x-0123456789ab" % (st.st_dev, st.st_ino)
        for directory in [self.work, self.tmp]:
            write(os.path.join(directory, ".maps.h.%s.backup" % tag), OLD["maps.h"])
        os.link(os.path.join(self.work, "wp_list.qc"),
                os.path.join(self.work, ".wp_list.qc.0123456789ab.old"))
        before = snapshot(self.root)
        for args in [["--check", "--strict"], ["--strict"], ["--check", "--strict"]]:
            with self.subTest(args=args):
                result = self.run_tool(*args, "five_names.txt")
                self.assertEqual((result.returncode, result.stderr), (0, b""))
        after = snapshot(self.root)
        for name in [n for n in before if n.endswith(".backup")]:
            self.assertEqual(after[name], before[name])
        self.assertTrue(os.path.samefile(os.path.join(self.work, ".wp_list.qc.0123456789ab.old"),
                                         os.path.join(self.work, "wp_list.qc")))

    @needs_strace
    def test_strict_stops_before_any_file_is_made(self):
        # A list whose names have no waypoint files: the warnings are errors, and no file is
        # made, renamed or removed.
        self.make_old()
        result = self.run_tool("--strict", "five_names.txt", wrapper=[
            "strace", "-f", "-o", self.trace, "-e", "trace=%file,%desc"])
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn(b"--strict made the warnings above errors; nothing was written",
                      result.stderr)
        made = [line for line in self.traced().splitlines()
                if re.search(r"O_CREAT|\b(link|linkat|rename|renameat2?|unlink|unlinkat)\(", line)]
        self.assertEqual(made, [])
        self.assertEqual(self.outputs(), OLD)

    @needs_root
    def test_a_waypoint_directory_that_cannot_be_listed_is_one_warning(self):
        os.chmod(self.maps, 0o711)  # searchable, not readable
        os.chmod(self.work, 0o777)
        result = self.run_tool(user=AS_NOBODY)
        os.chmod(self.maps, 0o755)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"../maps: warning: cannot list the waypoint directory: "
                         b"Permission denied\n")


class Signals(Base):
    """SIGINT, SIGTERM, SIGHUP and SIGQUIT remove every temporary file and end the run by the
    signal; during the commit they wait for its end."""

    def killed_by(self, sent):
        return "+++ killed by %s" % sent.name in self.traced()

    @needs_strace
    def test_a_signal_at_any_step_of_a_run(self):
        # strace sends the signal as the run enters the Nth call of a kind, for N = 1, 2, ...
        # until none is left; the four signals take turns.
        made = set()  # how many temporary files there were when a signal came
        for syscall in ["openat", "write", "fchmod", "close", "rename"]:
            for n in itertools.count(1):
                sent = INTERRUPTS[n % len(INTERRUPTS)]
                self.make_old()
                result = self.run_tool("forty_names.txt", preexec_fn=as_signals_come,
                                       wrapper=self.strace("%s:signal=%s:when=%d"
                                                           % (syscall, sent.name[3:], n)))
                trace = self.traced()
                if "si_code=SI_KERNEL" not in trace:
                    self.assert_succeeded(result, "forty_names")
                    break
                with self.subTest(syscall=syscall, n=n):
                    self.assertTrue(self.killed_by(sent), result.stderr)
                    self.assertEqual(result.returncode, -sent)
                    renamed = re.findall(r"\brename\(.*\) = 0$", trace, re.M)
                    self.assertIn(len(renamed), [0, len(OUTPUTS)])
                    self.assertEqual(self.outputs(), self.new["forty_names"] if renamed else OLD)
                    self.assertEqual(stray(self.root), [])
                made.add(len(re.findall(r"O_CREAT\|O_EXCL.*\) = \d+$", trace, re.M)))
                for path in stray(self.root):  # left by a failed check, not to fail the next
                    os.remove(path)
        self.assertEqual(made, set(range(len(OUTPUTS) + 1)))

    @needs_strace
    def test_a_signal_during_the_commit_waits_for_its_end(self):
        # wp_qclist.qc has a second name and is written in place, in three blocks, after the
        # renames: a signal at any of these steps ends the run only once all four are new.
        path = os.path.join(self.work, "wp_qclist.qc")
        cases = [  # (the signal, strace's injection, on the file written in place alone)
            (signal.SIGINT, "rename:signal=INT:when=1", False),
            (signal.SIGTERM, "rename:signal=TERM:when=3", False),
            (signal.SIGHUP, "write:signal=HUP:when=2", True),
            (signal.SIGQUIT, "ftruncate:signal=QUIT:when=1", True),
        ]
        for sent, injection, in_place in cases:
            with self.subTest(injection):
                self.make_old()
                link = self.second_name("wp_qclist.qc")
                result = self.run_tool("names_1000.txt", preexec_fn=as_signals_come,
                                       wrapper=self.strace(injection,
                                                           path=path if in_place else None))
                self.assertTrue(self.killed_by(sent), result.stderr)
                self.assertEqual(self.outputs(), self.new["names_1000"])
                self.assertEqual(read(link), self.new["names_1000"]["wp_qclist.qc"])
                self.assertEqual(stray(self.root), [])

    def test_random_signals_leave_one_whole_set(self):
        write(os.path.join(self.maps, "big.txt"), names_list(200000))
        self.assertEqual(self.run_tool("big.txt").returncode, 0)
        big_set = self.outputs()
        self.make_old()
        started = time.monotonic()
        self.assertEqual(self.run_tool("big.txt").returncode, 0)
        duration = time.monotonic() - started
        rng = random.Random(1215)
        for _ in range(40):
            if rng.random() < 0.5:
                self.make_old()
            process = subprocess.Popen([self.tool, "big.txt"], cwd=self.maps, env=self.env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                       preexec_fn=as_signals_come)
            time.sleep(rng.uniform(0, duration * 1.2))
            sent = rng.choice(INTERRUPTS)
            process.send_signal(sent)
            status = process.wait(timeout=60)
            # A signal during the renames waits for them to finish: then the run dies with
            # the new set in place. Either way the set is whole.
            self.assertIn(status, (0, -sent))
            self.assertIn(self.outputs(), [OLD, big_set])
            self.assertEqual(stray(self.root), [])

    @needs_strace
    def test_a_run_stopped_in_an_in_place_write_leaves_no_advice(self):
        # Killed while it writes a file in place, from a folder whose name starts with a dash:
        # the next run writes the file whole, and neither run has made a backup or tells how
        # to restore one.
        self.use_folder("-mod")
        self.make_old()
        path = os.path.join(self.work, "wp_qclist.qc")
        self.second_name("wp_qclist.qc")
        # Killed at its second block of three.
        killed = self.run_tool("-C", "-mod/maps", "names_1000.txt", cwd=self.root,
                               wrapper=self.strace("write:signal=KILL:when=2", path=path))
        self.assertIn("+++ killed by SIGKILL", self.traced())
        self.assertNotIn(read(path), [OLD["wp_qclist.qc"], self.new["names_1000"]["wp_qclist.qc"]])
        left = stray(self.root)  # what a killed run cannot remove
        result = self.run_tool("-C", "-mod/maps", "names_1000.txt", cwd=self.root)
        for word in [b"backup", b"restore", b"cat "]:
            self.assertNotIn(word, killed.stderr + result.stderr)
        self.assertEqual((result.returncode, self.errors(result)), (0, []))
        self.assertEqual(self.outputs(), self.new["names_1000"])
        self.assertEqual(stray(self.root), left)
        self.assertEqual([n for _, _, names in os.walk(self.root) for n in names
                          if n.endswith(".backup")], [])


class Ways(Base):
    """Each output's way is decided before anything is made: renamed over, written in place, or
    refused; one whose trouble is there from the start never leaves a mixed set."""

    def mount(self, *args):
        """Mounts as `mount` does, undone when the test ends; skips without root."""
        if not ROOT:
            self.skipTest("needs root to mount")
        subprocess.run(["mount"] + list(args), check=True)
        self.addCleanup(subprocess.run, ["umount", "-l", args[-1]])

    def test_a_file_mounted_over_an_output_is_written_in_place(self):
        # As a container's volume is: no rename can replace it, whatever its device says.
        self.make_old()
        volume = os.path.join(self.root, "volume")
        write(volume, b"the volume\n")
        target = os.path.join(self.work, "wp_list.qc")
        self.mount("--bind", volume, target)
        inode = os.stat(target).st_ino
        self.assert_succeeded(self.run_tool())
        self.assertEqual(os.stat(target).st_ino, inode)
        self.assertEqual(read(volume), self.new["five_names"]["wp_list.qc"])

    def test_names_that_end_in_a_separator_are_directories(self):
        # (what, the link put in wp_list.qc's place or None, the list named, the message)
        os.mkdir(os.path.join(self.work, "sub"))
        cases = [
            ("a link to a directory, written sub/", "sub/", "five_names.txt",
             "../wp_list.qc: Is a directory"),
            ("a link to a file, written maps.h/", "maps.h/", "five_names.txt",
             "../wp_list.qc: Not a directory"),
            ("a list named ../maps/", None, "../maps/",
             "cannot open map list '../maps/': Is a directory"),
        ]
        for what, link, listed, message in cases:
            with self.subTest(what):
                self.make_old()
                if link is not None:
                    os.remove(os.path.join(self.work, "wp_list.qc"))
                    os.symlink(link, os.path.join(self.work, "wp_list.qc"))
                before = snapshot(self.root)
                self.assert_nothing_changed(self.run_tool(listed), before, message)
                result = self.run_tool("--check", listed)
                self.assert_nothing_changed(result, before, message, status=2)
                os.remove(os.path.join(self.work, "wp_list.qc"))

    @needs_root
    @unittest.skipIf(ARGS.sanitized, "a sanitizer reads /proc as the run ends")
    def test_written_in_place_without_proc(self):
        # A chroot or a small container has no /proc: the file is opened again by its name.
        self.make_old()
        link = self.second_name("wp_list.qc")
        result = subprocess.run(["unshare", "-m", "sh", "-c", 'mount -t tmpfs none /proc && '
                                 'exec "$0" five_names.txt', self.tool], cwd=self.maps,
                                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.assert_succeeded(result)
        self.assertEqual(read(link), self.new["five_names"]["wp_list.qc"])

    @needs_root
    def test_hard_link_in_an_image_layer_written_in_place(self):
        # A container's files come from an image layer under an overlay: writing one copies it
        # up first, and a file with two names comes up as another inode.
        layers = {name: os.path.join(self.root, name) for name in ["lower", "upper", "scratch"]}
        for folder in layers.values():
            os.makedirs(folder)
        shutil.move(self.work, os.path.join(layers["lower"], "work"))
        self.work = os.path.join(layers["lower"], "work")
        self.make_old()
        os.link(os.path.join(self.work, "maps.h"), os.path.join(layers["lower"], "second name"))
        merged = os.path.join(self.root, "merged")
        os.makedirs(merged)
        mount = ("mount -t overlay overlay -o lowerdir={lower},upperdir={upper},workdir={scratch} "
                 '"$1" && cd "$1/work/maps" && exec "$0" five_names.txt').format(**layers)
        result = subprocess.run(["unshare", "-m", "sh", "-c", mount, self.tool, merged],
                                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if b"mount:" in result.stderr:
            self.skipTest("no overlay here: " + result.stderr.decode(errors="replace"))
        self.work = os.path.join(layers["upper"], "work")
        self.assert_succeeded(result)

    @needs_strace
    def test_a_signal_as_the_second_thread_makes_its_file(self):
        # The second thread takes no signal: the first one's handler waits until the file that
        # it is making is made, and removes it.
        write(os.path.join(self.maps, "big.txt"), names_list(12000))
        for injection in ["write:signal=INT:when=3", "write:signal=QUIT:when=3",
                          "fchmod:signal=TERM:when=1", "futex:signal=QUIT:when=1"]:
            with self.subTest(injection):
                self.make_old()
                self.run_tool("big.txt", preexec_fn=as_signals_come,
                              wrapper=self.strace(injection))
                self.assertIn("+++ killed by SIG", self.traced())
                self.assertEqual(self.outputs(), OLD)
                self.assertEqual(stray(self.root), [])

    @needs_root
    def test_an_append_only_folder(self):
        # No rename may replace an old file there, and nothing that the run makes there could
        # be removed: the old files are written in place, from text kept in TMPDIR, and a
        # missing one is made under its own name.
        # As root, and as a user who may not read the folder.
        for user, mode in [((), 0o755), (AS_NOBODY, 0o333)]:
            with self.subTest(user=user):
                self.use_folder("append%o" % mode, (NOBODY, NOGROUP) if user else (0, 0), mode)
                self.make_old(owner=(NOBODY, NOGROUP) if user else None)
                self.in_an_append_only_folder(user)

    def in_an_append_only_folder(self, user):
        os.remove(os.path.join(self.work, "wp_list.qc"))
        if subprocess.run(["chattr", "+a", self.work], capture_output=True).returncode != 0:
            self.skipTest("the file system keeps no append-only flag")
        self.addCleanup(subprocess.run, ["chattr", "-a", self.work])
        inodes = {n: os.stat(os.path.join(self.work, n)).st_ino for n in OUTPUTS[:3]}
        for _ in range(2):
            self.assert_succeeded(self.run_tool(user=user))
            self.assertEqual({n: os.stat(os.path.join(self.work, n)).st_ino
                              for n in OUTPUTS[:3]}, inodes)
            self.assertEqual(os.listdir(self.tmp), [])

    @needs_root
    def test_room_is_made_sure_of_before_anything_changes(self):
        # wp_qclist.qc has a second name and is written in place, on a small file system that
        # holds the new texts beside their outputs but not a second copy of the loader.
        self.use_folder("small")
        self.mount("-t", "tmpfs", "-o", "size=1m", "small", self.work)
        os.makedirs(self.maps)
        write(os.path.join(self.maps, "names_1000.txt"), golden("names_1000", "maplist.txt"))
        self.make_old()
        os.link(os.path.join(self.work, "wp_qclist.qc"), os.path.join(self.work, "second"))
        space = os.statvfs(self.work)
        texts = sum(len(text) + 4096 for text in self.new["names_1000"].values())
        write(os.path.join(self.work, "filler"),
              b"f" * (space.f_bavail * space.f_frsize - texts - 64 * 1024))
        cases = [("a file system that reserves room", None),
                 ("one that does not: the free space is checked", "fallocate:error=EOPNOTSUPP")]
        for what, injection in cases:
            with self.subTest(what):
                before = snapshot(self.root, directory_times=False)
                result = self.run_tool("names_1000.txt",
                                       wrapper=self.strace(injection) if injection else ())
                self.assert_nothing_changed(result, before,
                                            "../wp_qclist.qc: No space left on device",
                                            directory_times=False)

    def test_a_terminal_in_an_output_place(self):
        # Written through in blocking mode, once interrupts act again: a terminal that is read
        # takes the whole text; one that nobody reads makes the run wait, and Ctrl-C ends it.
        write(os.path.join(self.maps, "big.txt"), names_list(20000))
        self.assertEqual(self.run_tool("big.txt").returncode, 0)
        big = self.outputs()
        for read_by_someone in [True, False]:
            with self.subTest(read_by_someone=read_by_someone):
                self.make_old()
                master, slave = os.openpty()
                tty.setraw(slave)  # no line ends changed on the way
                got = []
                try:
                    os.remove(os.path.join(self.work, "wp_aliases.qc"))
                    os.symlink(os.ttyname(slave), os.path.join(self.work, "wp_aliases.qc"))
                    with tempfile.TemporaryFile() as stderr:  # a pipe would fill with warnings
                        run = subprocess.Popen([self.tool, "big.txt"], cwd=self.maps,
                                               env=self.env, stdout=subprocess.DEVNULL,
                                               stderr=stderr, preexec_fn=as_signals_come)
                        if read_by_someone:
                            reader = threading.Thread(target=self.drain, args=(
                                master, got, len(big["wp_aliases.qc"])))
                            reader.start()
                            status = run.wait(timeout=60)
                            reader.join(timeout=60)
                        else:
                            time.sleep(2)
                            self.assertIsNone(run.poll())
                            run.send_signal(signal.SIGINT)
                            status = run.wait(timeout=10)
                        stderr.seek(0)
                        errors = errors_in(stderr.read())
                finally:
                    os.close(master)
                    os.close(slave)
                    os.remove(os.path.join(self.work, "wp_aliases.qc"))
                self.assertEqual((status, errors), (0 if read_by_someone else -signal.SIGINT, []))
                if read_by_someone:
                    self.assertEqual(b"".join(got), big["wp_aliases.qc"])
                for name in ["maps.h", "wp_qclist.qc", "wp_list.qc"]:
                    self.assertEqual(read(os.path.join(self.work, name)), big[name])
                self.assertEqual(stray(self.root), [])

    @staticmethod
    def drain(master, got, size):
        while sum(map(len, got)) < size:
            got.append(os.read(master, 65536))

    @needs_strace
    def test_outputs_to_be_renamed_over_are_opened_for_reading_only(self):
        # No write event for a file watcher, no lease broken; with --keep-unchanged and
        # nothing to change, at any size, not even a temporary file is made.
        write(os.path.join(self.maps, "big.txt"), names_list(20000))
        for args in [["big.txt"], ["--keep-unchanged", "big.txt"],
                     ["--keep-unchanged", "five_names.txt"]]:
            with self.subTest(args=args):
                self.assertEqual(self.run_tool(*args).returncode, 0)
                before = snapshot(self.root)
                result = self.run_tool(*args, wrapper=self.strace() + ["-e", "trace=openat"])
                self.assertEqual((result.returncode, self.errors(result)), (0, []))
                opened = [line for line in self.traced().splitlines()
                          if re.search(r'"(maps\.h|wp_\w+\.qc)"', line) and "O_PATH" not in line]
                self.assertEqual(len(opened), 4, opened)
                self.assertEqual([line for line in opened if "O_RDONLY" not in line], [])
                if args[0] == "--keep-unchanged":
                    self.assert_unchanged(before)

    @needs_root
    def test_a_read_lease_on_an_output_stands_in_no_way(self):
        self.make_old()
        # A lease that is broken tells its holder by SIGIO, which would end the test.
        self.addCleanup(signal.signal, signal.SIGIO, signal.signal(signal.SIGIO, signal.SIG_IGN))
        held = os.open(os.path.join(self.work, "wp_list.qc"), os.O_RDONLY)
        try:
            fcntl.fcntl(held, fcntl.F_SETLEASE, fcntl.F_RDLCK)
            self.assert_succeeded(self.run_tool())
        finally:
            os.close(held)

    @needs_strace
    def test_a_failure_is_told_though_an_interrupt_came_meanwhile(self):
        # Ctrl-C as the in-place write fails: the report comes first, then the signal acts.
        self.make_old()
        self.second_name("wp_qclist.qc")
        path = os.path.join(self.work, "wp_qclist.qc")
        result = self.run_tool("names_1000.txt", preexec_fn=as_signals_come, wrapper=self.strace(
            "write:error=ENOSPC:signal=INT:when=1", path=path))
        self.assertIn("+++ killed by SIGINT", self.traced())
        self.assertEqual(self.errors(result), [
            "mapemit: ../wp_qclist.qc: No space left on device; it may be incomplete; new: "
            "../maps.h, ../wp_aliases.qc, ../wp_list.qc" + WHOLE_NEXT_TIME])
        self.assertEqual(stray(self.root), [])


class Descriptors(Base):
    @unittest.skipIf(ARGS.sanitized, "a sanitizer opens files of its own as the run starts")
    def test_closed_standard_descriptors_never_take_a_file(self):
        # A file that the run opens would take the number of a closed standard descriptor. Every
        # output is written in place here, so that the new text of maps.h stays open while the
        # listing is printed: printing to a closed standard output must fail all the same, and
        # a closed standard input or error must change nothing.
        for closed, status in [((1,), 1), ((0, 1, 2), 1), ((0, 2), 0)]:
            with self.subTest(closed=closed):
                self.make_old()
                for name in OUTPUTS:
                    if os.path.exists(os.path.join(self.root, name)):
                        os.remove(os.path.join(self.root, name))
                    os.link(os.path.join(self.work, name), os.path.join(self.root, name))
                result = subprocess.run([self.tool, "forty_names.txt"], cwd=self.maps,
                                        env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, timeout=120,
                                        preexec_fn=lambda: [os.close(fd) for fd in closed])
                self.assertEqual(result.returncode, status)
                self.assertEqual(self.outputs(), [self.new["forty_names"], OLD][status])
                self.assertEqual(stray(self.root), [])


    @needs_strace
    def test_a_failure_is_told_in_one_write(self):
        # Runs that share standard error (make -j into one log) keep their lines whole: a
        # failure's message is one write, and a very long one whole writes in order.
        for name, one_write in [("missing.txt", True), ("m" * 5000 + ".txt", False)]:
            with self.subTest(one_write=one_write):
                wrapper = ["strace", "-f", "-s", "8192", "-e", "trace=write", "-o", self.trace]
                result = self.run_tool(name, wrapper=wrapper)
                told = re.findall(r'write\(2, "(.*)", \d+\) = \d+$', self.traced(), re.M)
                self.assertEqual("".join(told), result.stderr.decode().replace("\n", "\\n"))
                self.assertRegex(told[0], r"^mapemit: cannot open map list ")
                if one_write:
                    self.assertEqual(len(told), 1)

if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + UNITTEST_ARGS, verbosity=2)
