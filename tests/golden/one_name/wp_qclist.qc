#include "maps/map_dm4.qc"
void() WP_DoLoad =
{
	if (mapname == "dm4")
	{
		map_dm4();
		return;
	}

};

string(string mname) MapHasWaypoints =
{
	if (mname == "dm4")
		return "dm4";
	return "";
}
