// mapemit glue for QuakeWorld-style definitions: sprint(entity, float, string) #24 and
// stuffcmd(entity, string) #21. Copy this file beside the generated files and list it in
// progs.src in their place, after defs.qc and whatever the waypoint files call. It gives the
// generated code the one-argument stuffcmd that it calls, under a name of its own, so the
// mod's own stuffcmd keeps its two arguments, and takes QuakeWorld's sprint for sprint_qz;
// then it includes the three generated sources.

// Sends a command to the console of msg_entity, the player the alias groups address.
void(string s) mapemit_stuffcmd =
{
	stuffcmd(msg_entity, s);
};

#include "wp_qclist.qc"
#define stuffcmd mapemit_stuffcmd
#include "wp_aliases.qc"
#undef stuffcmd
// sprint_qz(player, 2, text) is QuakeWorld's sprint at PRINT_HIGH.
#define sprint_qz sprint
#include "wp_list.qc"
#undef sprint_qz
