// A NetQuake mod after the glue: its own two-argument stuffcmd and sprint still compile.

#include "maps.h"

void() main =
{
	stuffcmd(self, "echo the mod's own stuffcmd\n");
	sprint(self, "the mod's own sprint\n");
	WP_DoLoad();
	dprint(MapHasWaypoints(mapname));
	map_aliases(1);
	Sprintmaps();
};
