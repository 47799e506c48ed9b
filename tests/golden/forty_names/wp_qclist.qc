#include "maps/map_base1.qc"
#include "maps/map_base50.qc"
#include "maps/map_base85.qc"
#include "maps/map_bloodrun18.qc"
#include "maps/map_ctf50.qc"
#include "maps/map_ctf51.qc"
#include "maps/map_ctf90.qc"
#include "maps/map_dm33.qc"
#include "maps/map_e1m35.qc"
#include "maps/map_e1m86.qc"
#include "maps/map_e2m68.qc"
#include "maps/map_e2m80.qc"
#include "maps/map_e3m11.qc"
#include "maps/map_e3m4.qc"
#include "maps/map_end96.qc"
#include "maps/map_fort45.qc"
#include "maps/map_hip1.qc"
#include "maps/map_hip20.qc"
#include "maps/map_q1dm20.qc"
#include "maps/map_rapture84.qc"
#include "maps/map_rapture93.qc"
#include "maps/map_ruins32.qc"
#include "maps/map_ruins45.qc"
#include "maps/map_ruins67.qc"
#include "maps/map_shrine14.qc"
#include "maps/map_shrine98.qc"
#include "maps/map_spinev45.qc"
#include "maps/map_start95.qc"
#include "maps/map_tox2.qc"
#include "maps/map_tox56.qc"
#include "maps/map_tox6.qc"
#include "maps/map_tox69.qc"
#include "maps/map_tox90.qc"
#include "maps/map_tox98.qc"
#include "maps/map_utressor17.qc"
#include "maps/map_utressor74.qc"
#include "maps/map_well62.qc"
#include "maps/map_well92.qc"
#include "maps/map_ztn28.qc"
#include "maps/map_ztn46.qc"
void() WP_DoLoad =
{
	if (mapname == "base1")
	{
		map_base1();
		return;
	}

	if (mapname == "base50")
	{
		map_base50();
		return;
	}

	if (mapname == "base85")
	{
		map_base85();
		return;
	}

	if (mapname == "bloodrun18")
	{
		map_bloodrun18();
		return;
	}

	if (mapname == "ctf50")
	{
		map_ctf50();
		return;
	}

	if (mapname == "ctf51")
	{
		map_ctf51();
		return;
	}

	if (mapname == "ctf90")
	{
		map_ctf90();
		return;
	}

	if (mapname == "dm33")
	{
		map_dm33();
		return;
	}

	if (mapname == "e1m35")
	{
		map_e1m35();
		return;
	}

	if (mapname == "e1m86")
	{
		map_e1m86();
		return;
	}

	if (mapname == "e2m68")
	{
		map_e2m68();
		return;
	}

	if (mapname == "e2m80")
	{
		map_e2m80();
		return;
	}

	if (mapname == "e3m11")
	{
		map_e3m11();
		return;
	}

	if (mapname == "e3m4")
	{
		map_e3m4();
		return;
	}

	if (mapname == "end96")
	{
		map_end96();
		return;
	}

	if (mapname == "fort45")
	{
		map_fort45();
		return;
	}

	if (mapname == "hip1")
	{
		map_hip1();
		return;
	}

	if (mapname == "hip20")
	{
		map_hip20();
		return;
	}

	if (mapname == "q1dm20")
	{
		map_q1dm20();
		return;
	}

	if (mapname == "rapture84")
	{
		map_rapture84();
		return;
	}

	if (mapname == "rapture93")
	{
		map_rapture93();
		return;
	}

	if (mapname == "ruins32")
	{
		map_ruins32();
		return;
	}

	if (mapname == "ruins45")
	{
		map_ruins45();
		return;
	}

	if (mapname == "ruins67")
	{
		map_ruins67();
		return;
	}

	if (mapname == "shrine14")
	{
		map_shrine14();
		return;
	}

	if (mapname == "shrine98")
	{
		map_shrine98();
		return;
	}

	if (mapname == "spinev45")
	{
		map_spinev45();
		return;
	}

	if (mapname == "start95")
	{
		map_start95();
		return;
	}

	if (mapname == "tox2")
	{
		map_tox2();
		return;
	}

	if (mapname == "tox56")
	{
		map_tox56();
		return;
	}

	if (mapname == "tox6")
	{
		map_tox6();
		return;
	}

	if (mapname == "tox69")
	{
		map_tox69();
		return;
	}

	if (mapname == "tox90")
	{
		map_tox90();
		return;
	}

	if (mapname == "tox98")
	{
		map_tox98();
		return;
	}

	if (mapname == "utressor17")
	{
		map_utressor17();
		return;
	}

	if (mapname == "utressor74")
	{
		map_utressor74();
		return;
	}

	if (mapname == "well62")
	{
		map_well62();
		return;
	}

	if (mapname == "well92")
	{
		map_well92();
		return;
	}

	if (mapname == "ztn28")
	{
		map_ztn28();
		return;
	}

	if (mapname == "ztn46")
	{
		map_ztn46();
		return;
	}

};

string(string mname) MapHasWaypoints =
{
	if (mname == "base1")
		return "base1";
	if (mname == "base50")
		return "base50";
	if (mname == "base85")
		return "base85";
	if (mname == "bloodrun18")
		return "bloodrun18";
	if (mname == "ctf50")
		return "ctf50";
	if (mname == "ctf51")
		return "ctf51";
	if (mname == "ctf90")
		return "ctf90";
	if (mname == "dm33")
		return "dm33";
	if (mname == "e1m35")
		return "e1m35";
	if (mname == "e1m86")
		return "e1m86";
	if (mname == "e2m68")
		return "e2m68";
	if (mname == "e2m80")
		return "e2m80";
	if (mname == "e3m11")
		return "e3m11";
	if (mname == "e3m4")
		return "e3m4";
	if (mname == "end96")
		return "end96";
	if (mname == "fort45")
		return "fort45";
	if (mname == "hip1")
		return "hip1";
	if (mname == "hip20")
		return "hip20";
	if (mname == "q1dm20")
		return "q1dm20";
	if (mname == "rapture84")
		return "rapture84";
	if (mname == "rapture93")
		return "rapture93";
	if (mname == "ruins32")
		return "ruins32";
	if (mname == "ruins45")
		return "ruins45";
	if (mname == "ruins67")
		return "ruins67";
	if (mname == "shrine14")
		return "shrine14";
	if (mname == "shrine98")
		return "shrine98";
	if (mname == "spinev45")
		return "spinev45";
	if (mname == "start95")
		return "start95";
	if (mname == "tox2")
		return "tox2";
	if (mname == "tox56")
		return "tox56";
	if (mname == "tox6")
		return "tox6";
	if (mname == "tox69")
		return "tox69";
	if (mname == "tox90")
		return "tox90";
	if (mname == "tox98")
		return "tox98";
	if (mname == "utressor17")
		return "utressor17";
	if (mname == "utressor74")
		return "utressor74";
	if (mname == "well62")
		return "well62";
	if (mname == "well92")
		return "well92";
	if (mname == "ztn28")
		return "ztn28";
	if (mname == "ztn46")
		return "ztn46";
	return "";
}
