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

// The next alias group to send to the player (0 once the aliases and the listing are sent), and
// the time to send it.
.float alias_group, alias_time;

// In the player's console, each map's name becomes an alias for "cmd <name>". A long map list is
// more than a client's message buffer takes at once, and the engine drops a player whose buffer
// overflows: PlayerPostThink sends a group of aliases every tenth of a second (about 2 KB for
// 16 names of 58 characters), and the listing after them. A slow connection may need longer.
void() ClientConnect =
{
	self.alias_group = 1;
	self.alias_time = time;
};

void() PlayerPostThink =
{
	if (!self.alias_group || time < self.alias_time)
		return;
	self.alias_time = time + 0.1;
	if (map_aliases(self.alias_group))
		self.alias_group = self.alias_group + 1;
	else
	{
		Sprintmaps();
		self.alias_group = 0;
	}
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
void() ClientKill = {};
void() PutClientInServer = {};
void() ClientDisconnect = {};
void() SetNewParms = {};
void() SetChangeParms = {};
void() info_player_start = {};
