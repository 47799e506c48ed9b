// mapemit glue for NetQuake-style definitions: sprint(entity, string) #24 and
// stuffcmd(entity, string) #21, as the original game's code and DarkPlaces declare them.
// Copy this file beside the generated files and list it in progs.src in their place, after
// defs.qc and whatever the waypoint files call. It gives the generated code the one-argument
// stuffcmd and the sprint_qz that it calls, under names of its own, so the mod's own stuffcmd
// keeps its two arguments; then it includes the three generated sources.

// The glue defines stuffcmd and sprint_qz for the generated files alone and undefines them after;
// the compiler cannot save a macro and restore it, so a mod's own macro of either name would be
// lost. Such a mod lists the generated files directly, as the README says.
#ifdef stuffcmd
#error mapemit glue: stuffcmd is already a macro; list the generated files directly
#endif
#ifdef sprint_qz
#error mapemit glue: sprint_qz is already a macro; list the generated files directly
#endif

// Sends a command to the console of msg_entity, the player the alias groups address.
void(string s) mapemit_stuffcmd =
{
	stuffcmd(msg_entity, s);
};

// NetQuake's sprint has no print level: the text goes to the player as it is.
void(entity client, float level, string s) mapemit_sprint_qz =
{
	sprint(client, s);
};

#include "wp_qclist.qc"
#define stuffcmd mapemit_stuffcmd
#include "wp_aliases.qc"
#undef stuffcmd
#define sprint_qz mapemit_sprint_qz
#include "wp_list.qc"
#undef sprint_qz
