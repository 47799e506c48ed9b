// Calls everything the generated sources define, and tests a symbol from maps.h.

#include "maps.h"

void() main =
{
	local string found;

	WP_DoLoad();
	found = MapHasWaypoints(mapname);
	if (found != "")
		dprint(found);
	if (!map_aliases(1))
		dprint("no alias group 1\n");
	Sprintmaps();
#ifdef MAP_dm4
	dprint("dm4 has waypoints\n");
#endif
};
