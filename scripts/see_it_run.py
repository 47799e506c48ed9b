#!/usr/bin/env python3
"""Builds mapemit and the example mod, and runs the mod in the DarkPlaces dedicated server on a
one-room map named dm4 that it makes itself: no Quake data needed. A client joins as a player
would; this prints what the server's console says of the map's waypoints, and the aliases and
the map listing that the player receives. The server is private (sv_public 0, loopback only)
and stops when this is done. Needs cmake, a C++ compiler, make, fteqcc and darkplaces-server.

  python3 scripts/see_it_run.py
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(SOURCE, "tests", "engine"))
import loopback_client  # noqa: E402
from dedicated_server import HEADING, SERVER, free_port, server_command, write_map  # noqa: E402

START = "dm4"
# What the server sends a client: a stufftext (9) or a print (8), then its text up to a zero.
SENT = re.compile(rb"([\x08\x09])([^\0]*)\0")


def fail(what):
    sys.exit("see_it_run: %s" % what)


def run(command, cwd=SOURCE):
    """Runs a build step, showing its output only when it fails."""
    result = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if result.returncode != 0:
        sys.stdout.write(result.stdout.decode("latin-1"))
        fail("%s failed" % " ".join(command))


def build(mod):
    """Builds build/mapemit (the README's build), then the example in mod with its Makefile."""
    run(["cmake", "-S", ".", "-B", "build"])
    run(["cmake", "--build", "build", "--target", "mapemit"])
    shutil.copytree(os.path.join(SOURCE, "example"), mod,
                    ignore=shutil.ignore_patterns("*.dat", "*.lno", "*.stamp", "progs.dd"))
    run(["make", "MAPEMIT=" + os.path.join(SOURCE, "build", "mapemit")], cwd=mod)


def play(port):
    """Joins the server as a player; returns the reliable messages received once the map
    listing came (or the time was up)."""
    client = loopback_client.join(port)
    try:
        heading = b"\x08" + HEADING.encode("latin-1")
        client.run_until(lambda got: heading in got and got.endswith(b"\0"))
        return client.received
    finally:
        client.close()


def show(console, received):
    print("== the server's console (developer 1 shows the mod's dprint):")
    for line in console.split("\n"):
        if "waypoints" in line:
            print("  " + line)
    print("== what the player received: the aliases, then the map listing")
    listing = False
    for kind, text in SENT.findall(received):
        # The game's coloured letters are plain ones with the high bit set.
        text = bytes(byte & 0x7F for byte in text).decode("ascii", "replace").rstrip("\n")
        listing = listing or text.startswith("supported maps")
        if kind == b"\x09" and text.startswith("alias "):
            print("  (console) " + text)
        elif kind == b"\x08" and listing:
            print("  (printed) " + text)


def main():
    for program in ["cmake", "make", "fteqcc", SERVER]:
        if shutil.which(program) is None:
            fail("%s is not installed (on Debian: apt-get install cmake g++ make fteqcc "
                 "darkplaces-server)" % program)
    root = tempfile.mkdtemp(prefix="mapemit_see_it_run_")
    try:
        mod = os.path.join(root, "example")
        build(mod)
        base = os.path.join(root, "base")
        os.makedirs(os.path.join(base, "id1"))
        shutil.copy(os.path.join(mod, "progs.dat"), os.path.join(base, "id1"))
        write_map(base, START)
        port = free_port()
        command = server_command(base, port, 60, ["+set", "developer", "1", "+map", START])
        server = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT)
        try:
            received = play(port)
            console, _ = server.communicate(b"quit\n", timeout=20)
        finally:
            if server.poll() is None:
                server.terminate()
                server.communicate()
        show(console.decode("latin-1"), received)
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
