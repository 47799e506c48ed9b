// A QuakeWorld mod after the glue: its own two-argument stuffcmd and its sprint still compile.

#include "maps.h"

void() main =
{
	stuffcmd(self, "echo the mod's own stuffcmd\n");
	sprint(self, PRINT_HIGH, "the mod's own sprint\n");
	WP_DoLoad();
	dprint(MapHasWaypoints(mapname));
	map_aliases(1);
	Sprintmaps();
};
