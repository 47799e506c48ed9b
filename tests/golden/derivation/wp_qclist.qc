#include "maps/map_.qc"
#include "maps/map_.qc"
#include "maps/map_.qc"
#include "maps/map_.qc"
#include "maps/map_DM2.qc"
#include "maps/map_LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL.qc"
#include "maps/map_LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL.qc"
#include "maps/map_ctf1.qc"
#include "maps/map_dm.qc"
#include "maps/map_dm-4.qc"
#include "maps/map_dm1.qc"
#include "maps/map_dm10.qc"
#include "maps/map_dm2.qc"
#include "maps/map_dm4.qc"
#include "maps/map_dm4.qc"
#include "maps/map_e1m1.qc"
#include "maps/map_hi.qc"
#include "maps/map_last.qc"
#include "maps/map_tab.qc"
#include "maps/map_xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx.qc"
#include "maps/map_~tilde.qc"
void() WP_DoLoad =
{
	if (mapname == "")
	{
		map_();
		return;
	}

	if (mapname == "")
	{
		map_();
		return;
	}

	if (mapname == "")
	{
		map_();
		return;
	}

	if (mapname == "")
	{
		map_();
		return;
	}

	if (mapname == "DM2")
	{
		map_DM2();
		return;
	}

	if (mapname == "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL")
	{
		map_LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL();
		return;
	}

	if (mapname == "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL")
	{
		map_LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL();
		return;
	}

	if (mapname == "ctf1")
	{
		map_ctf1();
		return;
	}

	if (mapname == "dm")
	{
		map_dm();
		return;
	}

	if (mapname == "dm-4")
	{
		map_dm-4();
		return;
	}

	if (mapname == "dm1")
	{
		map_dm1();
		return;
	}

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

	if (mapname == "hi")
	{
		map_hi();
		return;
	}

	if (mapname == "last")
	{
		map_last();
		return;
	}

	if (mapname == "tab")
	{
		map_tab();
		return;
	}

	if (mapname == "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx")
	{
		map_xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx();
		return;
	}

	if (mapname == "~tilde")
	{
		map_~tilde();
		return;
	}

};

string(string mname) MapHasWaypoints =
{
	if (mname == "")
		return "";
	if (mname == "")
		return "";
	if (mname == "")
		return "";
	if (mname == "")
		return "";
	if (mname == "DM2")
		return "DM2";
	if (mname == "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL")
		return "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL";
	if (mname == "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL")
		return "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL";
	if (mname == "ctf1")
		return "ctf1";
	if (mname == "dm")
		return "dm";
	if (mname == "dm-4")
		return "dm-4";
	if (mname == "dm1")
		return "dm1";
	if (mname == "dm10")
		return "dm10";
	if (mname == "dm2")
		return "dm2";
	if (mname == "dm4")
		return "dm4";
	if (mname == "dm4")
		return "dm4";
	if (mname == "e1m1")
		return "e1m1";
	if (mname == "hi")
		return "hi";
	if (mname == "last")
		return "last";
	if (mname == "tab")
		return "tab";
	if (mname == "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx")
		return "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";
	if (mname == "~tilde")
		return "~tilde";
	return "";
}
