#include "maps/map_aerowalk.qc"
#include "maps/map_dm2.qc"
#include "maps/map_dm4.qc"
#include "maps/map_e1m1.qc"
#include "maps/map_start.qc"
#include "maps/map_ztndm3.qc"
void() WP_DoLoad =
{
	if (mapname == "aerowalk")
	{
		map_aerowalk();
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

	if (mapname == "start")
	{
		map_start();
		return;
	}

	if (mapname == "ztndm3")
	{
		map_ztndm3();
		return;
	}

};

string(string mname) MapHasWaypoints =
{
	if (mname == "aerowalk")
		return "aerowalk";
	if (mname == "dm2")
		return "dm2";
	if (mname == "dm4")
		return "dm4";
	if (mname == "e1m1")
		return "e1m1";
	if (mname == "start")
		return "start";
	if (mname == "ztndm3")
		return "ztndm3";
	return "";
}
