"""The DarkPlaces dedicated server, run privately on a mod without Quake's data: a hand-made
one-room map, the server bound to loopback addresses at a free port, sv_public 0. Shared by the
engine test and scripts/see_it_run.py."""

import os
import socket
import struct

SERVER = "/usr/games/darkplaces-server"
# The heading of the generated map listing, in the game's coloured letters: "supported maps".
HEADING = b"\xF3\xF5\xF0\xF0\xEF\xF2\xF4\xE5\xE4 \xED\xE1\xF0\xF3".decode("latin-1")


def one_room_bsp():
    """A Quake BSP (version 29): one plane, one node between a solid and an empty leaf, one
    clipnode for the larger hulls, model 0 over both leaves, and the entities the server
    spawns. Textures, faces, visibility and lighting are empty."""
    entities = (b'{\n"classname" "worldspawn"\n}\n'
                b'{\n"classname" "info_player_start"\n"origin" "0 0 32"\n}\n\0')
    planes = struct.pack("<4fi", 0, 0, 1, 0, 2)
    nodes = struct.pack("<i2h3h3h2H", 0, -2, -1, -512, -512, -512, 512, 512, 512, 0, 0)
    clipnodes = struct.pack("<i2h", 0, -1, -2)
    leafs = (struct.pack("<ii3h3h2H4B", -2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
             + struct.pack("<ii3h3h2H4B", -1, -1, -512, -512, -512, 512, 512, 512, 0, 0,
                           0, 0, 0, 0))
    models = struct.pack("<9f4iiii", -512, -512, -512, 512, 512, 512, 0, 0, 0,
                         0, 0, 0, 0, 1, 0, 0)
    # entities, planes, textures, vertexes, visibility, nodes, texinfo, faces, lighting,
    # clipnodes, leafs, marksurfaces, edges, surfedges, models
    lumps = [entities, planes, b"", b"", b"", nodes, b"", b"", b"", clipnodes, leafs, b"", b"",
             b"", models]
    header_size = 4 + 8 * len(lumps)
    header, body = struct.pack("<i", 29), b""
    for lump in lumps:
        header += struct.pack("<ii", header_size + len(body), len(lump))
        body += lump + b"\0" * (-len(lump) % 4)
    return header + body


def free_port():
    """A UDP port of 127.0.0.1 that is free now, so that two runs of the test do not meet."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]
def write_map(base, name):
    """Lays out the one-room map as maps/<name>.bsp of the server's base directory's id1."""
    folder = os.path.join(base, "id1", "maps")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".bsp"), "wb") as f:
        f.write(one_room_bsp())


def server_command(base, port, seconds, settings):
    """The command that runs the server on base/id1/progs.dat for at most `seconds`, private
    and on 127.0.0.1:port (and [::1]), with the console's text as sent, then the settings and
    commands given (such as "+map", "dm4")."""
    return (["timeout", str(seconds), SERVER, "-nohome", "-basedir", base,
             "+set", "sv_public", "0", "+set", "net_address", "127.0.0.1",
             "+set", "net_address_ipv6", "::1", "+port", str(port),
             "+set", "sys_specialcharactertranslation", "0"] + list(settings))
