#!/usr/bin/env python3
"""Runs what mapemit generates in a real Quake engine: the DarkPlaces dedicated server.

For each case it lays out a small host mod (host.qc, one waypoint file per map whose loader
prints a marker, and checks that call every generated function at world spawn), runs mapemit
and fteqcc, and starts the server on a hand-made one-room map under several names, listed and
not. The server's console must then show exactly what the listing rules give. Those cases
print in place of stuffcmd and sprint. The bundled example mod, in turn, runs on the engine's
own builtins through the NetQuake glue, with its own maps and with 800 of long names: a bot
joins (bot.qc), then two loopback clients (loopback_client.py), one after the other; each must
receive its aliases and its listing, and not the other's, and the console must show no builtin
warning or error. Nothing leaves the machine: the server is private (sv_public 0), bound to
loopback addresses at a free port, and stopped after a minute at most.
Exits 77 (reported as skipped) only when the server is not installed.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import loopback_client
from dedicated_server import HEADING, SERVER, free_port, server_command, write_map

HERE = os.path.dirname(os.path.abspath(__file__))
SKIP = 77
UNLISTED = "nowhere"

parser = argparse.ArgumentParser()
parser.add_argument("--mapemit", required=True)
parser.add_argument("--example", required=True)
ARGS, UNITTEST_ARGS = parser.parse_known_args()


def listed_names(list_path):
    """The names a list gives, in list order, for lists of plain "map_<name>.qc" lines."""
    with open(list_path) as f:
        return [line.rstrip("\n")[4:].split(".")[0] for line in f]


def expected_rows(names):
    """Sprintmaps' rows: 3 columns of 13 up to 128 maps, else 4 of 9, column by column."""
    columns, width = (3, 13) if len(names) <= 128 else (4, 9)
    rows = (len(names) + columns - 1) // columns
    cell = lambda p: names[p] if p < len(names) else ""
    return [" ".join("%*s" % (width, cell(q + c * rows)) for c in range(columns))
            for q in range(rows)]


def case_source(names, probes):
    """Host code that runs every generated function at world spawn and prints the results."""
    groups = (len(names) + 15) // 16
    ifdefs = "".join('#ifdef MAP_%s\n\tprint("T|ifdef|%s\\n");\n#endif\n' % (p, p)
                     for p in probes if p)
    has = "".join('\tprint("T|has|%s|", MapHasWaypoints("%s"), "\\n");\n' % (p, p)
                  for p in probes)
    return ('#include "maps.h"\n\nvoid() worldspawn =\n{\n'
            '\tlocal entity player;\n\tlocal float g, r;\n'
            '\tprint("T|begin|", mapname, "\\n");\n\tWP_DoLoad();\n\tprint("T|loaded\\n");\n'
            + has + ifdefs +
            '\tplayer = spawn();\n\tself = player;\n\tprint("T|player|", etos(player), "\\n");\n'
            '\tSprintmaps();\n'
            '\tfor (g = 0; g <= %d; g = g + 1)\n\t{\n'
            '\t\tr = map_aliases(g);\n\t\tprint("T|group|", ftos(g), "|", ftos(r), "\\n");\n'
            '\t}\n\tprint("T|end\\n");\n};\n' % (groups + 1))


def expected_lines(names, probes, start, player):
    ordered = sorted(names, key=lambda n: n.encode())
    lines = ["T|begin|" + start]
    lines += ["T|load|" + start] if start in names else []
    lines.append("T|loaded")
    lines += ["T|has|%s|%s" % (p, p if p in names else "") for p in probes]
    lines += ["T|ifdef|" + p for p in probes if p in names]
    lines.append("T|player|" + player)
    sprint = "T|sprint|%s|2|" % player
    lines.append(sprint + HEADING + ":")
    lines += [sprint + row for row in expected_rows(ordered)]
    groups = (len(names) + 15) // 16
    for g in range(groups + 2):
        if 1 <= g <= groups:
            lines += ['T|stuffcmd|%s|alias %s "cmd %s"' % (player, n, n)
                      for n in ordered[16 * (g - 1):16 * g]]
        lines.append("T|group|%d|%d" % (g, 1 if 1 <= g <= groups else 0))
    lines.append("T|end")
    return lines


ENGINE_ERRORS = re.compile(r"(?i)error|runaway|overflow|unknown|null function|crash|"
                           r"not found|couldn't|can't|failed")
# What the engine's builtins say when they are called wrongly or for an entity that is no client.
BUILTIN_WARNINGS = re.compile(r"(?i)parameter count|non-client|tried to|warning")
# The hand-made map has no textures and no submodels, which the map loader notes.
MAP_NOTES = re.compile(r"^(maps/\S+\.bsp: no miptex lump to load textures from|"
                       r"warning: empty submodel \*1 in maps/\S+\.bsp)$")
# No game data: the server finds none of its startup scripts, which is fine.
NO_SCRIPT = re.compile(r"^couldn't exec \S+\.(rc|cfg)$")
# A machine without IPv6 on loopback: the server cannot listen on [::1] and says so, for the
# port and the one after it. Only an address in brackets, an IPv6 one, may fail.
NO_IPV6 = re.compile(r"^LHNET_OpenSocket_Connectionless: bind returned error: Cannot assign "
                     r"requested address\nServer failed to open socket on address \[[0-9a-f:]+\]:"
                     r"[0-9]+\n", re.M)


def complaints(output, pattern):
    """The lines of the server's console that match pattern, but for what is expected here:
    missing startup scripts, the notes on the hand-made map, and no IPv6 on loopback."""
    return [line for line in NO_IPV6.sub("", output).split("\n") if pattern.search(line)
            and not NO_SCRIPT.match(line) and not MAP_NOTES.match(line)]


class ReadsTheConsole(unittest.TestCase):
    def test_complaints(self):
        bind = ("LHNET_OpenSocket_Connectionless: bind returned error: Cannot assign requested "
                "address")
        for lines, kept in [
                ([bind, "Server failed to open socket on address [0:0:0:0:0:0:0:1]:26000"], []),
                ([bind, "Server failed to open socket on address 127.0.0.1:26000"], [0, 1]),
                ([bind], [0]),
                (["couldn't exec quake.rc", "couldn't load progs.dat"], [1]),
                (["warning: empty submodel *1 in maps/start.bsp", "SZ_GetSpace: overflow"], [1])]:
            with self.subTest(lines=lines):
                self.assertEqual(complaints("\n".join(lines) + "\n", ENGINE_ERRORS),
                                 [lines[i] for i in kept])


class RunsInTheEngine(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="mapemit_engine_")

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def build_mod(self, names, probes):
        """Lays out the mod, runs mapemit and fteqcc; returns the server's base directory."""
        tree = os.path.join(self.root, "src")
        maps = os.path.join(tree, "maps")
        os.makedirs(maps)
        shutil.copy(os.path.join(HERE, "host.qc"), tree)
        with open(os.path.join(tree, "case.qc"), "w") as f:
            f.write(case_source(names, probes))
        with open(os.path.join(tree, "progs.src"), "w") as f:
            f.write("progs.dat\nhost.qc\nwp_qclist.qc\nwp_aliases.qc\nwp_list.qc\ncase.qc\n")
        for name in names:
            with open(os.path.join(maps, "map_%s.qc" % name), "w") as f:
                f.write('void() map_%s =\n{\n\tprint("T|load|%s\\n");\n};\n' % (name, name))
        with open(os.path.join(maps, "maplist.txt"), "w") as f:
            f.write("".join("map_%s.qc\n" % name for name in names))
        return self.compile_mod(tree)

    def compile_mod(self, tree):
        """Runs mapemit in tree/maps and fteqcc in tree; returns the server's base directory."""
        result = subprocess.run([ARGS.mapemit], cwd=os.path.join(tree, "maps"),
                                capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        result = subprocess.run(["fteqcc"], cwd=tree, capture_output=True, timeout=300)
        self.assertEqual(result.returncode, 0, result.stdout.decode("latin-1"))
        base = os.path.join(self.root, "base")
        os.makedirs(os.path.join(base, "id1", "maps"))
        shutil.copy(os.path.join(tree, "progs.dat"), os.path.join(base, "id1"))
        return base

    def run_server(self, base, start):
        write_map(base, start)
        command = server_command(base, free_port(), 20, ["+map", start, "+quit"])
        result = subprocess.run(command, capture_output=True, stdin=subprocess.DEVNULL,
                                timeout=60)
        output = (result.stdout + result.stderr).decode("latin-1")
        self.assertEqual(result.returncode, 0, output)
        return output

    def check_case(self, names, starts):
        ordered = sorted(names, key=lambda n: n.encode())
        probes = sorted(set(ordered[:1] + ordered[-1:] + [UNLISTED, ""]))
        base = self.build_mod(names, probes)
        for start in starts:
            with self.subTest(maps=len(names), start=start):
                output = self.run_server(base, start)
                traced = [line for line in output.split("\n") if line.startswith("T|")]
                players = [line[len("T|player|"):] for line in traced
                           if line.startswith("T|player|")]
                self.assertEqual(len(players), 1, output)
                self.assertEqual(traced, expected_lines(names, probes, start, players[0]))
                untraced = "".join(line + "\n" for line in output.split("\n")
                                   if not line.startswith("T|"))
                self.assertEqual(complaints(untraced, ENGINE_ERRORS), [], output)

    def test_lists(self):
        for count in [0, 1, 17, 129, 1000]:
            # Listed in reverse, and named so that byte order is not numeric order.
            names = ["dm%d" % i for i in reversed(range(count))]
            ordered = sorted(names)
            starts = sorted(set(ordered[:1] + ordered[-1:])) + [UNLISTED]
            with self.subTest(count=count):
                self.check_case(names, starts)
            shutil.rmtree(self.root)
            os.makedirs(self.root)

    def test_bundled_example(self):
        names = listed_names(os.path.join(ARGS.example, "maps", "maplist.txt"))
        self.check_case(names, [names[0], UNLISTED])

    def serve(self, base, start, play):
        """Starts the server on the one-room map named start, at a free port of 127.0.0.1, with
        a bot in it (bot.qc); calls play(port); then asks the bot's state and quits. Returns the
        console output."""
        write_map(base, start)
        port = free_port()
        command = server_command(base, port, 60, ["+maxplayers", "3", "+set",
                                                  "net_connectfloodblockingtimeout", "0",
                                                  "+map", start, "+sv_cmd", "join"])
        server = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT)
        try:
            play(port)
            output, _ = server.communicate(b"sv_cmd pending\nquit\n", timeout=20)
        finally:
            if server.poll() is None:
                server.terminate()  # timeout passes it on to the server
                server.communicate()
        output = output.decode("latin-1")
        self.assertEqual(server.returncode, 0, output)
        self.assertIn("Server listening on address 127.0.0.1:%d\n" % port, output)
        return output

    def test_example_mod_on_real_builtins(self):
        """The example as a modder has it (its stock-style defs.qc, the NetQuake glue, no stub
        for stuffcmd or sprint), joined by three real clients of the server. A bot (no network
        connection), for which the engine's builtins must not complain. Then two loopback
        clients in turn: each must receive its aliases and its listing once, although the first
        stays while the second joins; the second sends the command of a map's alias, which the
        mod must take as a vote that both see. With the example's maps, and with 800 long names,
        more than a client's message buffer takes at once."""
        long_names = ["x" * 55 + "%03d" % i for i in range(800)]
        for maps in [None, long_names]:
            mod = os.path.join(self.root, "example")
            shutil.copytree(ARGS.example, mod)
            if maps:
                shutil.rmtree(os.path.join(mod, "maps"))
                os.mkdir(os.path.join(mod, "maps"))
                for name in maps:
                    with open(os.path.join(mod, "maps", "map_%s.qc" % name), "w") as f:
                        f.write("void() map_%s =\n{\n\tadd_waypoint('0 0 0', 0);\n};\n" % name)
                with open(os.path.join(mod, "maps", "maplist.txt"), "w") as f:
                    f.write("".join("map_%s.qc\n" % name for name in maps))
            with self.subTest(maps=len(maps) if maps else "example"):
                # The long list takes seconds to send: one start will do.
                self.check_example(mod, 1 if maps else 2)
            shutil.rmtree(self.root)
            os.makedirs(self.root)

    def check_example(self, mod, starts):
        shutil.copy(os.path.join(HERE, "bot.qc"), mod)
        with open(os.path.join(mod, "progs.src"), "a") as f:
            f.write("bot.qc\n")
        base = self.compile_mod(mod)
        names = listed_names(os.path.join(mod, "maps", "maplist.txt"))
        ordered = sorted(names, key=lambda n: n.encode())
        # What the server sends a player who joins: a stufftext (9) per alias, then a print (8)
        # per listing line.
        aliases = b"".join(b'\x09alias %s "cmd %s"\n\0' % (n.encode(), n.encode())
                           for n in ordered)
        listing = b"".join(b"\x08" + line.encode("latin-1") + b"\n\0"
                           for line in [HEADING + ":"] + expected_rows(ordered))
        joined = aliases + listing
        # What the alias of the last map sends: a command of the map's name alone.
        vote = ordered[-1].encode()
        voted = b"\x08a vote for \0\x08" + vote + b"\0\x08\n\0"
        for start in [names[0], UNLISTED][:starts]:
            with self.subTest(start=start):
                points = 0
                if start in names:
                    with open(os.path.join(mod, "maps", "map_%s.qc" % start)) as f:
                        points = f.read().count("add_waypoint(")
                got = []

                def play(port):
                    first = loopback_client.join(port)
                    try:
                        first.run_until(lambda got: joined in got)
                        second = loopback_client.join(port)
                        try:
                            second.run_until(lambda got: joined in got)
                            second.send_command(vote)
                            got.append(second.run_until(lambda got: voted in got))
                        finally:
                            second.close()
                        # The vote reaches the first client after anything sent to it before.
                        got.insert(0, first.run_until(lambda got: voted in got))
                    finally:
                        first.close()

                output = self.serve(base, start, play)
                for received in got:
                    self.assertEqual((received.count(aliases), received.count(listing)), (1, 1),
                                     output)
                    self.assertIn(joined, received, output)
                    self.assertIn(voted, received[received.index(joined):], output)
                lines = output.split("\n")
                self.assertEqual([line for line in lines if line.startswith("T|")],
                                 ["T|bot|entity 1", "T|waypoints|%d" % points,
                                  "T|bot|pending|0"], output)
                self.assertEqual(complaints(output, BUILTIN_WARNINGS), [], output)
                self.assertEqual(complaints(output, ENGINE_ERRORS), [], output)


if __name__ == "__main__":
    if not os.access(SERVER, os.X_OK):
        print("%s is not installed: skipping the engine test" % SERVER)
        sys.exit(SKIP)
    unittest.main(argv=[sys.argv[0]] + UNITTEST_ARGS, verbosity=2)
