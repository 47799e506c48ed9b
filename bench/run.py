#!/usr/bin/env python3
"""Benchmark: mapemit against the I/O floor, with peak memory and an output check.

For each size it writes a map list of unique names of 3 to 14 characters (fixed seed), then
alternates runs of mapemit and of the floor: `cat` reading the list and writing the same bytes
that mapemit writes over the same four files. Both replace the files of the run before, so
both pay for freeing the old files' blocks; a `sync` (not timed) before every run starts both
from the same state. It prints medians, the median of the per-pair ratios and mapemit's peak
resident memory, and checks that the output hashes match bench/expected.sha256. Then it times
`mapemit --check` on the current files, which must exit 0, with its own peak memory.

A second table times, against the same floor, a rerun on the same list and a run after the
list changed (one name added in the middle, starting from the files of the first list), each
with and without --keep-unchanged (whose files must be the same), and a run where every output
has a second hard link and is written in place; with the peak memory of all of them.

  python3 bench/run.py --mapemit build/mapemit                 # 800, 100k and 1M names
  python3 bench/run.py --mapemit build/mapemit --sizes 100000 --pairs 3
  python3 bench/run.py --mapemit build/mapemit --record        # rewrite expected.sha256
  python3 bench/run.py --mapemit build/mapemit --baseline other/mapemit --sizes 1000000

With --baseline, the floor is another build of mapemit instead: pair by pair, the ratio is
mapemit's time over the baseline's, printed as the median with its minimum and maximum.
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


def scenarios(mapemit, maps, work, refs, pairs, floor, floor_cwd):
    """Times the reruns, changed lists and in-place runs, each paired with the floor from the
    same start; returns their median seconds and median ratios in order, and the peak memory
    of them all."""
    with open(os.path.join(maps, "maplist.txt")) as f:
        lines = f.readlines()
    lines.insert(len(lines) // 2, "map_zz_added_in_the_middle.qc\n")
    with open(os.path.join(maps, "changed.txt"), "w", newline="\n") as f:
        f.write("".join(lines))

    def restore():
        for name in OUTPUTS:
            shutil.copy(os.path.join(refs, "ref_" + name), os.path.join(work, name))

    cases = [(["maplist.txt"], False), (["--keep-unchanged", "maplist.txt"], False),
             (["changed.txt"], True), (["--keep-unchanged", "changed.txt"], True)]
    def link():
        for name in OUTPUTS:
            if not os.path.exists(os.path.join(work, "linked_" + name)):
                os.link(os.path.join(work, name), os.path.join(work, "linked_" + name))

    cases.append((["changed.txt"], False))  # every output written in place
    results, peak, changed = [], 0.0, []
    for number, (arguments, from_first) in enumerate(cases):
        times, ratios = [], []
        for _ in range(pairs):
            restore()
            if number == len(cases) - 1:
                link()
            os.sync()
            seconds, rss, status = timed([mapemit] + arguments, maps)
            if status != 0:
                sys.exit("mapemit %s failed with status %d" % (" ".join(arguments), status))
            restore()
            os.sync()
            floor_seconds, _, _ = timed(floor, floor_cwd)
            times.append(seconds)
            ratios.append(seconds / floor_seconds)
            peak = max(peak, rss)
        results.append((statistics.median(times), statistics.median(ratios)))
        if from_first:
            changed.append(digest(work))
    if changed[0] != changed[1]:
        sys.exit("--keep-unchanged wrote other files than a plain run")
    for name in OUTPUTS:
        os.remove(os.path.join(work, "linked_" + name))
    return results, peak


def load_expected():
    expected = {}
    if os.path.exists(EXPECTED):
        for line in open(EXPECTED):
            n, name, value = line.split()
            expected.setdefault(int(n), []).append("%s %s" % (name, value))
    return expected


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mapemit", required=True)
    parser.add_argument("--sizes", default="800,100000,1000000")
    parser.add_argument("--pairs", type=int, default=5)
    parser.add_argument("--record", action="store_true")
    parser.add_argument("--baseline", help="another mapemit binary to time against")
    args = parser.parse_args()
    mapemit = os.path.abspath(args.mapemit)
    expected = load_expected()
    recorded = {}
    failures = 0
    root = tempfile.mkdtemp(prefix="mapemit_bench_")
    try:
        rows, more_rows = [], []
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
            floor = "cat lists/maplist.txt > /dev/null && " + " && ".join(
                "cat ../floor/ref_%s > %s" % (name, name) for name in OUTPUTS)
            floor_cwd = work
            if args.baseline:
                floor, floor_cwd = [os.path.abspath(args.baseline)], maps

            ours, cats, ratios, peak = [], [], [], 0.0
            for _ in range(args.pairs):
                os.sync()
                seconds, rss, _ = timed([mapemit], maps)
                os.sync()
                floor_seconds, _, floor_status = timed(floor, floor_cwd)
                if floor_status != 0:
                    sys.exit("the floor command failed with status %d" % floor_status)
                ours.append(seconds)
                cats.append(floor_seconds)
                ratios.append(seconds / floor_seconds)
                peak = max(peak, rss)
            checks, check_peak = [], 0.0
            for _ in range(args.pairs):
                os.sync()
                seconds, rss, status = timed([mapemit, "--check"], maps)
                if status != 0:
                    sys.exit("mapemit --check exited %d on current files at %d names" % (status, n))
                checks.append(seconds)
                check_peak = max(check_peak, rss)
            rows.append((n, statistics.median(ours), statistics.median(cats),
                         statistics.median(ratios), min(ratios), max(ratios), peak,
                         statistics.median(checks), check_peak))
            results, other_peak = scenarios(mapemit, maps, work, floor_dir, args.pairs, floor,
                                            floor_cwd)
            more_rows.append((n, results, other_peak))
            shutil.rmtree(os.path.join(root, str(n)))

        other = "baseline" if args.baseline else "floor"
        print("| names | mapemit (s) | %s (s) | ratio | min | max | peak RSS (MiB) "
              "| --check (s) | --check RSS (MiB) |" % other)
        print("| ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |")
        for n, ours, cats, ratio, low, high, peak, check, check_peak in rows:
            print("| %d | %.3f | %.3f | %.2f | %.2f | %.2f | %.1f | %.3f | %.1f |"
                  % (n, ours, cats, ratio, low, high, peak, check, check_peak))
        print()
        print("Seconds, and the median ratio to the %s from the same start:" % other)
        print("| names | rerun | rerun, --keep-unchanged | list changed "
              "| list changed, --keep-unchanged | in place | peak RSS (MiB) |")
        print("| ---: | ---: | ---: | ---: | ---: | ---: | ---: |")
        for n, results, other_peak in more_rows:
            print("| %d | %s | %.1f |" % (n, " | ".join("%.3f (%.2f)" % r for r in results),
                                          other_peak))
        by_n = {row[0]: row[1] for row in rows}
        if 100000 in by_n and 1000000 in by_n:
            print("1M / 100k time: %.1fx (10x is linear, 12x is n log n)"
                  % (by_n[1000000] / by_n[100000]))
    finally:
        shutil.rmtree(root, ignore_errors=True)

    if args.record:
        with open(EXPECTED, "w") as f:
            for n in sorted(set(expected) | set(recorded)):
                for line in recorded.get(n, expected.get(n)):
                    f.write("%d %s\n" % (n, line))
        print("recorded", EXPECTED)
    print("output check: %s" % ("FAILED" if failures else "identical"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
