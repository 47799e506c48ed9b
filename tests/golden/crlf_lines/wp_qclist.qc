#include "maps/map_dm10.qc"
#include "maps/map_dm2.qc"
#include "maps/map_dm4.qc"
#include "maps/map_e1m1.qc"
void() WP_DoLoad =
{
	if (mapname == "dm10")
	{
		map_dm10();
		return;
	}

	if (mapname == "dm2")
	{
		map_dm2();
		return;
	}

	if (mapname == "dm4")
	{
		map_dm4();
		return;
	}

	if (mapname == "e1m1")
	{
		map_e1m1();
		return;
	}

};

string(string mname) MapHasWaypoints =
{
	if (mname == "dm10")
		return "dm10";
	if (mname == "dm2")
		return "dm2";
	if (mname == "dm4")
		return "dm4";
	if (mname == "e1m1")
		return "e1m1";
	return "";
}
