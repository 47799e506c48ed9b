// Where a mod meets the generated sources: load the map's waypoints, list maps, set aliases.

#include "maps.h"

void() worldspawn =
{
	if (MapHasWaypoints(mapname) == "")
	{
		dprint("no waypoints for this map\n");
		return;
	}
	WP_DoLoad();
};

// "cmd maps": show the supported maps; "cmd aliases": one console alias per map.
void(string cmd) ClientCommand =
{
	if (cmd == "maps")
		Sprintmaps();
	else if (cmd == "aliases")
	{
		local float group;
		group = 1;
		while (map_aliases(group))
			group = group + 1;
	}
#ifdef MAP_dm4
	else if (cmd == "dm4")
		dprint("The Bad Place has waypoints\n");
#endif
};
