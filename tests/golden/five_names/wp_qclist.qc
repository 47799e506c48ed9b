#include "maps/map_a.qc"
#include "maps/map_b.qc"
#include "maps/map_c.qc"
#include "maps/map_d.qc"
#include "maps/map_e.qc"
void() WP_DoLoad =
{
	if (mapname == "a")
	{
		map_a();
		return;
	}

	if (mapname == "b")
	{
		map_b();
		return;
	}

	if (mapname == "c")
	{
		map_c();
		return;
	}

	if (mapname == "d")
	{
		map_d();
		return;
	}

	if (mapname == "e")
	{
		map_e();
		return;
	}

};

string(string mname) MapHasWaypoints =
{
	if (mname == "a")
		return "a";
	if (mname == "b")
		return "b";
	if (mname == "c")
		return "c";
	if (mname == "d")
		return "d";
	if (mname == "e")
		return "e";
	return "";
}
