#include "maps/map_aerowalk_remix_final.qc"
#include "maps/map_dm4.qc"
#include "maps/map_e1m1.qc"
#include "maps/map_start.qc"
void() WP_DoLoad =
{
	if (mapname == "aerowalk_remix_final")
	{
		map_aerowalk_remix_final();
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

};

string(string mname) MapHasWaypoints =
{
	if (mname == "aerowalk_remix_final")
		return "aerowalk_remix_final";
	if (mname == "dm4")
		return "dm4";
	if (mname == "e1m1")
		return "e1m1";
	if (mname == "start")
		return "start";
	return "";
}
