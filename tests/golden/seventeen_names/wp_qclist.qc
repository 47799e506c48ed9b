#include "maps/map_aerowalk24.qc"
#include "maps/map_aerowalk69.qc"
#include "maps/map_aerowalk83.qc"
#include "maps/map_bloodrun60.qc"
#include "maps/map_e1m34.qc"
#include "maps/map_e1m98.qc"
#include "maps/map_e2m20.qc"
#include "maps/map_e2m63.qc"
#include "maps/map_end12.qc"
#include "maps/map_q1dm90.qc"
#include "maps/map_rapture64.qc"
#include "maps/map_rapture72.qc"
#include "maps/map_ruins45.qc"
#include "maps/map_ruins62.qc"
#include "maps/map_ruins92.qc"
#include "maps/map_start11.qc"
#include "maps/map_utressor15.qc"
void() WP_DoLoad =
{
	if (mapname == "aerowalk24")
	{
		map_aerowalk24();
		return;
	}

	if (mapname == "aerowalk69")
	{
		map_aerowalk69();
		return;
	}

	if (mapname == "aerowalk83")
	{
		map_aerowalk83();
		return;
	}

	if (mapname == "bloodrun60")
	{
		map_bloodrun60();
		return;
	}

	if (mapname == "e1m34")
	{
		map_e1m34();
		return;
	}

	if (mapname == "e1m98")
	{
		map_e1m98();
		return;
	}

	if (mapname == "e2m20")
	{
		map_e2m20();
		return;
	}

	if (mapname == "e2m63")
	{
		map_e2m63();
		return;
	}

	if (mapname == "end12")
	{
		map_end12();
		return;
	}

	if (mapname == "q1dm90")
	{
		map_q1dm90();
		return;
	}

	if (mapname == "rapture64")
	{
		map_rapture64();
		return;
	}

	if (mapname == "rapture72")
	{
		map_rapture72();
		return;
	}

	if (mapname == "ruins45")
	{
		map_ruins45();
		return;
	}

	if (mapname == "ruins62")
	{
		map_ruins62();
		return;
	}

	if (mapname == "ruins92")
	{
		map_ruins92();
		return;
	}

	if (mapname == "start11")
	{
		map_start11();
		return;
	}

	if (mapname == "utressor15")
	{
		map_utressor15();
		return;
	}

};

string(string mname) MapHasWaypoints =
{
	if (mname == "aerowalk24")
		return "aerowalk24";
	if (mname == "aerowalk69")
		return "aerowalk69";
	if (mname == "aerowalk83")
		return "aerowalk83";
	if (mname == "bloodrun60")
		return "bloodrun60";
	if (mname == "e1m34")
		return "e1m34";
	if (mname == "e1m98")
		return "e1m98";
	if (mname == "e2m20")
		return "e2m20";
	if (mname == "e2m63")
		return "e2m63";
	if (mname == "end12")
		return "end12";
	if (mname == "q1dm90")
		return "q1dm90";
	if (mname == "rapture64")
		return "rapture64";
	if (mname == "rapture72")
		return "rapture72";
	if (mname == "ruins45")
		return "ruins45";
	if (mname == "ruins62")
		return "ruins62";
	if (mname == "ruins92")
		return "ruins92";
	if (mname == "start11")
		return "start11";
	if (mname == "utressor15")
		return "utressor15";
	return "";
}
