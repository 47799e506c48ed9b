#include "maps/map_aerowalk9.qc"
#include "maps/map_aerowalk92.qc"
#include "maps/map_bloodrun6.qc"
#include "maps/map_e2m69.qc"
#include "maps/map_e3m84.qc"
#include "maps/map_e4m97.qc"
#include "maps/map_end16.qc"
#include "maps/map_fort20.qc"
#include "maps/map_rapture62.qc"
#include "maps/map_shrine34.qc"
#include "maps/map_shrine82.qc"
#include "maps/map_shrine99.qc"
#include "maps/map_spinev68.qc"
#include "maps/map_spinev75.qc"
#include "maps/map_utressor35.qc"
#include "maps/map_well43.qc"
void() WP_DoLoad =
{
	if (mapname == "aerowalk9")
	{
		map_aerowalk9();
		return;
	}

	if (mapname == "aerowalk92")
	{
		map_aerowalk92();
		return;
	}

	if (mapname == "bloodrun6")
	{
		map_bloodrun6();
		return;
	}

	if (mapname == "e2m69")
	{
		map_e2m69();
		return;
	}

	if (mapname == "e3m84")
	{
		map_e3m84();
		return;
	}

	if (mapname == "e4m97")
	{
		map_e4m97();
		return;
	}

	if (mapname == "end16")
	{
		map_end16();
		return;
	}

	if (mapname == "fort20")
	{
		map_fort20();
		return;
	}

	if (mapname == "rapture62")
	{
		map_rapture62();
		return;
	}

	if (mapname == "shrine34")
	{
		map_shrine34();
		return;
	}

	if (mapname == "shrine82")
	{
		map_shrine82();
		return;
	}

	if (mapname == "shrine99")
	{
		map_shrine99();
		return;
	}

	if (mapname == "spinev68")
	{
		map_spinev68();
		return;
	}

	if (mapname == "spinev75")
	{
		map_spinev75();
		return;
	}

	if (mapname == "utressor35")
	{
		map_utressor35();
		return;
	}

	if (mapname == "well43")
	{
		map_well43();
		return;
	}

};

string(string mname) MapHasWaypoints =
{
	if (mname == "aerowalk9")
		return "aerowalk9";
	if (mname == "aerowalk92")
		return "aerowalk92";
	if (mname == "bloodrun6")
		return "bloodrun6";
	if (mname == "e2m69")
		return "e2m69";
	if (mname == "e3m84")
		return "e3m84";
	if (mname == "e4m97")
		return "e4m97";
	if (mname == "end16")
		return "end16";
	if (mname == "fort20")
		return "fort20";
	if (mname == "rapture62")
		return "rapture62";
	if (mname == "shrine34")
		return "shrine34";
	if (mname == "shrine82")
		return "shrine82";
	if (mname == "shrine99")
		return "shrine99";
	if (mname == "spinev68")
		return "spinev68";
	if (mname == "spinev75")
		return "spinev75";
	if (mname == "utressor35")
		return "utressor35";
	if (mname == "well43")
		return "well43";
	return "";
}
