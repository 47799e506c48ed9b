// Where the example mod meets the generated sources: the map's waypoints at world spawn, the
// map list and one console alias per map for every player who joins, and the aliases' commands.

#include "maps.h"

void() worldspawn =
{
	if (MapHasWaypoints(mapname) == "")
	{
		dprint("no waypoints for this map\n");
		return;
	}
	WP_DoLoad();
#ifdef MAP_dm4
	if (mapname == "dm4")
		dprint("The Bad Place has waypoints\n");
#endif
};

void() ClientConnect =
{
	local float group;

	// In the player's console, each map's name becomes an alias for "cmd <name>".
	group = 1;
	while (map_aliases(group))
		group = group + 1;
	Sprintmaps();
};

// DarkPlaces hands every command a client sends to this function. A map's alias arrives as the
// map's name alone: here it is a vote for that map, which everyone sees. A real mod counts the
// votes and changes the map once enough players agree. Other commands go back to the engine.
void(string s) SV_ParseClientCommand =
{
	if (MapHasWaypoints(s) != "")
	{
		bprint("a vote for ");
		bprint(s);
		bprint("\n");
	}
	else
		clientcommand(self, s);
};

// The rest of what the engine calls, left empty here.
void() main = {};
void() StartFrame = {};
void() PlayerPreThink = {};
void() PlayerPostThink = {};
void() ClientKill = {};
void() PutClientInServer = {};
void() ClientDisconnect = {};
void() SetNewParms = {};
void() SetChangeParms = {};
void() info_player_start = {};
