#!/usr/bin/env python3
"""Benchmark: mapemit against the I/O floor, with peak memory and an output check.

For each size it writes a map list of unique names of 3 to 14 characters (fixed seed), runs
mapemit once and checks the output hashes against bench/expected.sha256, then times each case
against the I/O floor, pair by pair, each side starting from the first list's files after a
`sync` (not timed). The floor is `cat` reading the list and writing the same bytes over the
same four files, so both pay for freeing the old files' blocks. The cases: a run; --check
(which must exit 0); --keep-unchanged on the same list; a run after the list changed (one name
added in the middle) with and without --keep-unchanged (whose files must be the same); and a
run after the change where every output has a second hard link and is written in place.

Each size runs on disk and in a directory on tmpfs (/dev/shm), where the disk costs nothing
and the code's own cost shows. Below 10,000 names one more case times a run against the floor
of starting a process: `cat` of the list, started by a shell.

It prints, for each, the medians, the median of the per-pair ratios with their range, and
mapemit's peak resident memory.

  python3 bench/run.py --mapemit build/mapemit                 # 800, 100k and 1M names
  python3 bench/run.py --mapemit build/mapemit --sizes 100000 --pairs 3
  python3 bench/run.py --mapemit build/mapemit --record        # rewrite expected.sha256
  python3 bench/run.py --mapemit build/mapemit --baseline other/mapemit --sizes 1000000
  python3 bench/run.py --mapemit build/mapemit --baseline old/mapemit --sizes 800 --cases run
  python3 bench/run.py --mapemit build/mapemit --where tmpfs  # or disk; both by default

With --baseline, the other side of each pair is another build of mapemit, run with the same
arguments from the same files: the ratio is mapemit's time over the baseline's.
"""

import argparse
import hashlib
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
EXPECTED = os.path.join(HERE, "expected.sha256")
OUTPUTS = ["maps.h", "wp_qclist.qc", "wp_aliases.qc", "wp_list.qc"]
ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789_"


def make_list(path, count, seed=20261215):
    rng = random.Random(seed)
    seen = set()
    lines = []
    while len(lines) < count:
        name = "".join(rng.choices(ALPHABET, k=rng.randint(3, 14)))
        if name not in seen:
            seen.add(name)
            lines.append("map_%s.qc\n" % name)
    with open(path, "w", newline="\n") as f:
        f.write("".join(lines))


def timed(command, cwd):
    """Runs a command; returns (seconds, peak resident MiB, exit status)."""
    # /usr/bin/time reports the peak of the command alone, not of this forked interpreter.
    with tempfile.NamedTemporaryFile(mode="r") as report:
        wrapped = ["/usr/bin/time", "-o", report.name, "-f", "%M"]
        wrapped += ["sh", "-c", command] if isinstance(command, str) else command
        start = time.perf_counter()
        status = subprocess.call(wrapped, cwd=cwd, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        seconds = time.perf_counter() - start
        lines = report.read().split()
    return seconds, int(lines[-1]) / 1024.0 if lines else 0.0, status


def digest(work):
    result = []
    for name in OUTPUTS:
        h = hashlib.sha256()
        with open(os.path.join(work, name), "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                h.update(block)
        result.append("%s %s" % (name, h.hexdigest()))
    return result


def load_expected():
    expected = {}
    if os.path.exists(EXPECTED):
        for line in open(EXPECTED):
            n, name, value = line.split()
            expected.setdefault(int(n), []).append("%s %s" % (name, value))
    return expected


def cases(maps, work, refs):
    """The cases timed at each size: (name, arguments, whether the outputs have second hard
    links, the floor command). Every case starts from the files of the first list."""
    with open(os.path.join(maps, "maplist.txt")) as f:
        lines = f.readlines()
    lines.insert(len(lines) // 2, "map_zz_added_in_the_middle.qc\n")
    with open(os.path.join(maps, "changed.txt"), "w", newline="\n") as f:
        f.write("".join(lines))
    # The I/O floor: `cat` reads the list and writes the bytes of the first list's files over
    # the same four files.
    floor = "cat lists/maplist.txt > /dev/null && " + " && ".join(
        "cat %s > %s" % (os.path.join(refs, "ref_" + name), name) for name in OUTPUTS)
    start = "cat lists/maplist.txt > /dev/null"
    small = [("run, against a process start", ["maplist.txt"], False, start)] \
        if len(lines) < 10000 else []
    return small + [
        ("run", ["maplist.txt"], False, floor),
        ("--check", ["--check", "maplist.txt"], False, floor),
        ("--keep-unchanged, same list", ["--keep-unchanged", "maplist.txt"], False, floor),
        ("list changed", ["changed.txt"], False, floor),
        ("list changed, --keep-unchanged", ["--keep-unchanged", "changed.txt"], False, floor),
        ("list changed, in place (outputs hard-linked)", ["changed.txt"], True, floor),
    ]


def time_case(mapemit, baseline, maps, work, refs, pairs, case):
    """Alternates runs of mapemit and of the floor (or of the baseline, with the same
    arguments), each from the first list's files after a sync; returns the medians, the median
    ratio with its range, mapemit's peak memory, and the digest of what mapemit wrote."""
    name, arguments, linked, floor = case

    def restore():
        for output in OUTPUTS:
            path = os.path.join(work, output)
            if os.path.exists(path):
                os.remove(path)  # a fresh inode, so that links from the last pair go
            shutil.copy(os.path.join(refs, "ref_" + output), path)
            if linked:
                os.link(path, os.path.join(work, "linked_" + output))

    def clear_links():
        for output in OUTPUTS:
            if os.path.exists(os.path.join(work, "linked_" + output)):
                os.remove(os.path.join(work, "linked_" + output))

    ours, others, ratios, peak, written = [], [], [], 0.0, None
    for pair in range(pairs):
        clear_links()
        restore()
        os.sync()
        seconds, rss, status = timed([mapemit] + arguments, maps)
        if status != 0:
            sys.exit("mapemit %s exited %d" % (" ".join(arguments), status))
        if pair == pairs - 1:
            written = digest(work)
        clear_links()
        restore()
        os.sync()
        if baseline:
            other, _, status = timed([baseline] + arguments, maps)
        else:
            other, _, status = timed(floor, work)
        if status != 0:
            sys.exit("the %s exited %d in case %s" % ("baseline" if baseline else "floor",
                                                     status, name))
        ours.append(seconds)
        others.append(other)
        ratios.append(seconds / other)
        peak = max(peak, rss)
    clear_links()
    return (statistics.median(ours), statistics.median(others), statistics.median(ratios),
            min(ratios), max(ratios), peak, written)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mapemit", required=True)
    parser.add_argument("--sizes", default="800,100000,1000000")
    parser.add_argument("--pairs", type=int, default=5)
    parser.add_argument("--record", action="store_true")
    parser.add_argument("--baseline", help="another mapemit binary to time against")
    parser.add_argument("--cases", help="only the cases whose names start so, comma-separated")
    parser.add_argument("--where", default="disk,tmpfs")
    parser.add_argument("--disk", default="/var/tmp", help="a directory on disk")
    parser.add_argument("--tmpfs", default="/dev/shm", help="a directory on tmpfs")
    args = parser.parse_args()
    mapemit = os.path.abspath(args.mapemit)
    expected = load_expected()
    recorded = {}
    failures = 0
    rows = []
    for where in args.where.split(","):
        failures += run_place(args, mapemit, expected, recorded, where, rows)
    other = "baseline" if args.baseline else "floor"
    print("| names | where | case | mapemit (s) | %s (s) | ratio | min | max | peak RSS (MiB) |"
          % other)
    print("| ---: | --- | --- | ---: | ---: | ---: | ---: | ---: | ---: |")
    for row in rows:
        print("| %d | %s | %s | %.3f | %.3f | %.2f | %.2f | %.2f | %.1f |" % row)
    for where in args.where.split(","):
        by_n = {row[0]: row[3] for row in rows if row[1] == where and row[2] == "run"}
        if 100000 in by_n and 1000000 in by_n:
            print("%s: 1M / 100k time: %.1fx (10x is linear, 12x is n log n)"
                  % (where, by_n[1000000] / by_n[100000]))

    if args.record:
        with open(EXPECTED, "w") as f:
            for n in sorted(set(expected) | set(recorded)):
                for line in recorded.get(n, expected.get(n)):
                    f.write("%d %s\n" % (n, line))
        print("recorded", EXPECTED)
    print("output check: %s" % ("FAILED" if failures else "identical"))
    return 1 if failures else 0


def run_place(args, mapemit, expected, recorded, where, rows):
    """Runs every size in a directory on disk or on tmpfs, adding rows; returns the number of
    output checks that failed."""
    failures = 0
    root = tempfile.mkdtemp(prefix="mapemit_bench_", dir=getattr(args, where))
    try:
        for n in [int(s) for s in args.sizes.split(",")]:
            work = os.path.join(root, str(n), "work")
            # The list sits where there is no waypoint directory (../maps): one warning, where
            # a directory without the names' waypoint files would give one for every name.
            maps = os.path.join(work, "lists")
            floor_dir = os.path.join(root, str(n), "floor")
            os.makedirs(maps)
            os.makedirs(floor_dir)
            make_list(os.path.join(maps, "maplist.txt"), n)

            # The first run checks the output and gives the bytes the floor writes.
            _, _, status = timed([mapemit], maps)
            if status != 0:
                sys.exit("mapemit failed with status %d at %d names" % (status, n))
            hashes = digest(work)
            recorded[n] = hashes
            if not args.record:
                if n not in expected:
                    print("no expected hashes for %d names (run with --record)" % n)
                    failures += 1
                elif hashes != expected[n]:
                    print("OUTPUT DIFFERS at %d names:\n  %s" % (n, "\n  ".join(hashes)))
                    failures += 1
            for name in OUTPUTS:
                shutil.copy(os.path.join(work, name), os.path.join(floor_dir, "ref_" + name))
            baseline = os.path.abspath(args.baseline) if args.baseline else None
            digests = {}
            wanted = args.cases.split(",") if args.cases else [""]
            for case in cases(maps, work, floor_dir):
                if not any(case[0].startswith(w) for w in wanted):
                    continue
                result = time_case(mapemit, baseline, maps, work, floor_dir, args.pairs, case)
                rows.append((n, where, case[0]) + result[:6])
                digests[case[0]] = result[6]
            plain = digests.get("list changed")
            if plain and digests.get("list changed, --keep-unchanged", plain) != plain:
                sys.exit("--keep-unchanged wrote other files than a plain run")
            shutil.rmtree(os.path.join(root, str(n)))
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return failures


if __name__ == "__main__":
    sys.exit(main())
