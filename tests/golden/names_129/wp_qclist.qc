#include "maps/map_aerowalk71.qc"
#include "maps/map_aerowalk73.qc"
#include "maps/map_aerowalk86.qc"
#include "maps/map_base1.qc"
#include "maps/map_base15.qc"
#include "maps/map_base63.qc"
#include "maps/map_base70.qc"
#include "maps/map_base93.qc"
#include "maps/map_bloodrun14.qc"
#include "maps/map_bloodrun45.qc"
#include "maps/map_bloodrun66.qc"
#include "maps/map_bloodrun7.qc"
#include "maps/map_bloodrun74.qc"
#include "maps/map_bloodrun96.qc"
#include "maps/map_ctf20.qc"
#include "maps/map_ctf48.qc"
#include "maps/map_ctf50.qc"
#include "maps/map_ctf63.qc"
#include "maps/map_ctf7.qc"
#include "maps/map_ctf78.qc"
#include "maps/map_ctf82.qc"
#include "maps/map_ctf83.qc"
#include "maps/map_ctf94.qc"
#include "maps/map_dm51.qc"
#include "maps/map_dm74.qc"
#include "maps/map_dm83.qc"
#include "maps/map_dm98.qc"
#include "maps/map_e1m71.qc"
#include "maps/map_e2m14.qc"
#include "maps/map_e2m40.qc"
#include "maps/map_e2m53.qc"
#include "maps/map_e2m76.qc"
#include "maps/map_e2m97.qc"
#include "maps/map_e3m27.qc"
#include "maps/map_e3m35.qc"
#include "maps/map_e3m44.qc"
#include "maps/map_e3m49.qc"
#include "maps/map_e3m58.qc"
#include "maps/map_e3m74.qc"
#include "maps/map_e3m86.qc"
#include "maps/map_e3m93.qc"
#include "maps/map_e4m17.qc"
#include "maps/map_e4m23.qc"
#include "maps/map_e4m26.qc"
#include "maps/map_e4m33.qc"
#include "maps/map_e4m40.qc"
#include "maps/map_e4m60.qc"
#include "maps/map_e4m73.qc"
#include "maps/map_e4m82.qc"
#include "maps/map_e4m87.qc"
#include "maps/map_e4m91.qc"
#include "maps/map_e4m95.qc"
#include "maps/map_end28.qc"
#include "maps/map_end53.qc"
#include "maps/map_end54.qc"
#include "maps/map_end59.qc"
#include "maps/map_end74.qc"
#include "maps/map_end91.qc"
#include "maps/map_fort43.qc"
#include "maps/map_fort50.qc"
#include "maps/map_fort53.qc"
#include "maps/map_fort57.qc"
#include "maps/map_fort58.qc"
#include "maps/map_fort74.qc"
#include "maps/map_fort84.qc"
#include "maps/map_hip45.qc"
#include "maps/map_hip46.qc"
#include "maps/map_hip51.qc"
#include "maps/map_hip68.qc"
#include "maps/map_hip74.qc"
#include "maps/map_q1dm3.qc"
#include "maps/map_q1dm38.qc"
#include "maps/map_q1dm41.qc"
#include "maps/map_q1dm5.qc"
#include "maps/map_q1dm52.qc"
#include "maps/map_q1dm53.qc"
#include "maps/map_q1dm69.qc"
#include "maps/map_q1dm74.qc"
#include "maps/map_rapture10.qc"
#include "maps/map_rapture12.qc"
#include "maps/map_rapture31.qc"
#include "maps/map_rapture51.qc"
#include "maps/map_rapture53.qc"
#include "maps/map_rapture6.qc"
#include "maps/map_rapture66.qc"
#include "maps/map_ruins11.qc"
#include "maps/map_ruins28.qc"
#include "maps/map_ruins35.qc"
#include "maps/map_ruins38.qc"
#include "maps/map_ruins48.qc"
#include "maps/map_shrine42.qc"
#include "maps/map_shrine47.qc"
#include "maps/map_shrine71.qc"
#include "maps/map_shrine81.qc"
#include "maps/map_shrine89.qc"
#include "maps/map_spinev12.qc"
#include "maps/map_spinev24.qc"
#include "maps/map_spinev44.qc"
#include "maps/map_start23.qc"
#include "maps/map_start27.qc"
#include "maps/map_start39.qc"
#include "maps/map_start6.qc"
#include "maps/map_start71.qc"
#include "maps/map_start86.qc"
#include "maps/map_start89.qc"
#include "maps/map_tox40.qc"
#include "maps/map_tox54.qc"
#include "maps/map_tox65.qc"
#include "maps/map_tox67.qc"
#include "maps/map_tox93.qc"
#include "maps/map_utressor16.qc"
#include "maps/map_utressor27.qc"
#include "maps/map_utressor30.qc"
#include "maps/map_utressor63.qc"
#include "maps/map_well15.qc"
#include "maps/map_well17.qc"
#include "maps/map_well28.qc"
#include "maps/map_well43.qc"
#include "maps/map_well57.qc"
#include "maps/map_well68.qc"
#include "maps/map_well76.qc"
#include "maps/map_ztn10.qc"
#include "maps/map_ztn27.qc"
#include "maps/map_ztn28.qc"
#include "maps/map_ztn48.qc"
#include "maps/map_ztn6.qc"
#include "maps/map_ztn65.qc"
#include "maps/map_ztn74.qc"
#include "maps/map_ztn8.qc"
void() WP_DoLoad =
{
	if (mapname == "aerowalk71")
	{
		map_aerowalk71();
		return;
	}

	if (mapname == "aerowalk73")
	{
		map_aerowalk73();
		return;
	}

	if (mapname == "aerowalk86")
	{
		map_aerowalk86();
		return;
	}

	if (mapname == "base1")
	{
		map_base1();
		return;
	}

	if (mapname == "base15")
	{
		map_base15();
		return;
	}

	if (mapname == "base63")
	{
		map_base63();
		return;
	}

	if (mapname == "base70")
	{
		map_base70();
		return;
	}

	if (mapname == "base93")
	{
		map_base93();
		return;
	}

	if (mapname == "bloodrun14")
	{
		map_bloodrun14();
		return;
	}

	if (mapname == "bloodrun45")
	{
		map_bloodrun45();
		return;
	}

	if (mapname == "bloodrun66")
	{
		map_bloodrun66();
		return;
	}

	if (mapname == "bloodrun7")
	{
		map_bloodrun7();
		return;
	}

	if (mapname == "bloodrun74")
	{
		map_bloodrun74();
		return;
	}

	if (mapname == "bloodrun96")
	{
		map_bloodrun96();
		return;
	}

	if (mapname == "ctf20")
	{
		map_ctf20();
		return;
	}

	if (mapname == "ctf48")
	{
		map_ctf48();
		return;
	}

	if (mapname == "ctf50")
	{
		map_ctf50();
		return;
	}

	if (mapname == "ctf63")
	{
		map_ctf63();
		return;
	}

	if (mapname == "ctf7")
	{
		map_ctf7();
		return;
	}

	if (mapname == "ctf78")
	{
		map_ctf78();
		return;
	}

	if (mapname == "ctf82")
	{
		map_ctf82();
		return;
	}

	if (mapname == "ctf83")
	{
		map_ctf83();
		return;
	}

	if (mapname == "ctf94")
	{
		map_ctf94();
		return;
	}

	if (mapname == "dm51")
	{
		map_dm51();
		return;
	}

	if (mapname == "dm74")
	{
		map_dm74();
		return;
	}

	if (mapname == "dm83")
	{
		map_dm83();
		return;
	}

	if (mapname == "dm98")
	{
		map_dm98();
		return;
	}

	if (mapname == "e1m71")
	{
		map_e1m71();
		return;
	}

	if (mapname == "e2m14")
	{
		map_e2m14();
		return;
	}

	if (mapname == "e2m40")
	{
		map_e2m40();
		return;
	}

	if (mapname == "e2m53")
	{
		map_e2m53();
		return;
	}

	if (mapname == "e2m76")
	{
		map_e2m76();
		return;
	}

	if (mapname == "e2m97")
	{
		map_e2m97();
		return;
	}

	if (mapname == "e3m27")
	{
		map_e3m27();
		return;
	}

	if (mapname == "e3m35")
	{
		map_e3m35();
		return;
	}

	if (mapname == "e3m44")
	{
		map_e3m44();
		return;
	}

	if (mapname == "e3m49")
	{
		map_e3m49();
		return;
	}

	if (mapname == "e3m58")
	{
		map_e3m58();
		return;
	}

	if (mapname == "e3m74")
	{
		map_e3m74();
		return;
	}

	if (mapname == "e3m86")
	{
		map_e3m86();
		return;
	}

	if (mapname == "e3m93")
	{
		map_e3m93();
		return;
	}

	if (mapname == "e4m17")
	{
		map_e4m17();
		return;
	}

	if (mapname == "e4m23")
	{
		map_e4m23();
		return;
	}

	if (mapname == "e4m26")
	{
		map_e4m26();
		return;
	}

	if (mapname == "e4m33")
	{
		map_e4m33();
		return;
	}

	if (mapname == "e4m40")
	{
		map_e4m40();
		return;
	}

	if (mapname == "e4m60")
	{
		map_e4m60();
		return;
	}

	if (mapname == "e4m73")
	{
		map_e4m73();
		return;
	}

	if (mapname == "e4m82")
	{
		map_e4m82();
		return;
	}

	if (mapname == "e4m87")
	{
		map_e4m87();
		return;
	}

	if (mapname == "e4m91")
	{
		map_e4m91();
		return;
	}

	if (mapname == "e4m95")
	{
		map_e4m95();
		return;
	}

	if (mapname == "end28")
	{
		map_end28();
		return;
	}

	if (mapname == "end53")
	{
		map_end53();
		return;
	}

	if (mapname == "end54")
	{
		map_end54();
		return;
	}

	if (mapname == "end59")
	{
		map_end59();
		return;
	}

	if (mapname == "end74")
	{
		map_end74();
		return;
	}

	if (mapname == "end91")
	{
		map_end91();
		return;
	}

	if (mapname == "fort43")
	{
		map_fort43();
		return;
	}

	if (mapname == "fort50")
	{
		map_fort50();
		return;
	}

	if (mapname == "fort53")
	{
		map_fort53();
		return;
	}

	if (mapname == "fort57")
	{
		map_fort57();
		return;
	}

	if (mapname == "fort58")
	{
		map_fort58();
		return;
	}

	if (mapname == "fort74")
	{
		map_fort74();
		return;
	}

	if (mapname == "fort84")
	{
		map_fort84();
		return;
	}

	if (mapname == "hip45")
	{
		map_hip45();
		return;
	}

	if (mapname == "hip46")
	{
		map_hip46();
		return;
	}

	if (mapname == "hip51")
	{
		map_hip51();
		return;
	}

	if (mapname == "hip68")
	{
		map_hip68();
		return;
	}

	if (mapname == "hip74")
	{
		map_hip74();
		return;
	}

	if (mapname == "q1dm3")
	{
		map_q1dm3();
		return;
	}

	if (mapname == "q1dm38")
	{
		map_q1dm38();
		return;
	}

	if (mapname == "q1dm41")
	{
		map_q1dm41();
		return;
	}

	if (mapname == "q1dm5")
	{
		map_q1dm5();
		return;
	}

	if (mapname == "q1dm52")
	{
		map_q1dm52();
		return;
	}

	if (mapname == "q1dm53")
	{
		map_q1dm53();
		return;
	}

	if (mapname == "q1dm69")
	{
		map_q1dm69();
		return;
	}

	if (mapname == "q1dm74")
	{
		map_q1dm74();
		return;
	}

	if (mapname == "rapture10")
	{
		map_rapture10();
		return;
	}

	if (mapname == "rapture12")
	{
		map_rapture12();
		return;
	}

	if (mapname == "rapture31")
	{
		map_rapture31();
		return;
	}

	if (mapname == "rapture51")
	{
		map_rapture51();
		return;
	}

	if (mapname == "rapture53")
	{
		map_rapture53();
		return;
	}

	if (mapname == "rapture6")
	{
		map_rapture6();
		return;
	}

	if (mapname == "rapture66")
	{
		map_rapture66();
		return;
	}

	if (mapname == "ruins11")
	{
		map_ruins11();
		return;
	}

	if (mapname == "ruins28")
	{
		map_ruins28();
		return;
	}

	if (mapname == "ruins35")
	{
		map_ruins35();
		return;
	}

	if (mapname == "ruins38")
	{
		map_ruins38();
		return;
	}

	if (mapname == "ruins48")
	{
		map_ruins48();
		return;
	}

	if (mapname == "shrine42")
	{
		map_shrine42();
		return;
	}

	if (mapname == "shrine47")
	{
		map_shrine47();
		return;
	}

	if (mapname == "shrine71")
	{
		map_shrine71();
		return;
	}

	if (mapname == "shrine81")
	{
		map_shrine81();
		return;
	}

	if (mapname == "shrine89")
	{
		map_shrine89();
		return;
	}

	if (mapname == "spinev12")
	{
		map_spinev12();
		return;
	}

	if (mapname == "spinev24")
	{
		map_spinev24();
		return;
	}

	if (mapname == "spinev44")
	{
		map_spinev44();
		return;
	}

	if (mapname == "start23")
	{
		map_start23();
		return;
	}

	if (mapname == "start27")
	{
		map_start27();
		return;
	}

	if (mapname == "start39")
	{
		map_start39();
		return;
	}

	if (mapname == "start6")
	{
		map_start6();
		return;
	}

	if (mapname == "start71")
	{
		map_start71();
		return;
	}

	if (mapname == "start86")
	{
		map_start86();
		return;
	}

	if (mapname == "start89")
	{
		map_start89();
		return;
	}

	if (mapname == "tox40")
	{
		map_tox40();
		return;
	}

	if (mapname == "tox54")
	{
		map_tox54();
		return;
	}

	if (mapname == "tox65")
	{
		map_tox65();
		return;
	}

	if (mapname == "tox67")
	{
		map_tox67();
		return;
	}

	if (mapname == "tox93")
	{
		map_tox93();
		return;
	}

	if (mapname == "utressor16")
	{
		map_utressor16();
		return;
	}

	if (mapname == "utressor27")
	{
		map_utressor27();
		return;
	}

	if (mapname == "utressor30")
	{
		map_utressor30();
		return;
	}

	if (mapname == "utressor63")
	{
		map_utressor63();
		return;
	}

	if (mapname == "well15")
	{
		map_well15();
		return;
	}

	if (mapname == "well17")
	{
		map_well17();
		return;
	}

	if (mapname == "well28")
	{
		map_well28();
		return;
	}

	if (mapname == "well43")
	{
		map_well43();
		return;
	}

	if (mapname == "well57")
	{
		map_well57();
		return;
	}

	if (mapname == "well68")
	{
		map_well68();
		return;
	}

	if (mapname == "well76")
	{
		map_well76();
		return;
	}

	if (mapname == "ztn10")
	{
		map_ztn10();
		return;
	}

	if (mapname == "ztn27")
	{
		map_ztn27();
		return;
	}

	if (mapname == "ztn28")
	{
		map_ztn28();
		return;
	}

	if (mapname == "ztn48")
	{
		map_ztn48();
		return;
	}

	if (mapname == "ztn6")
	{
		map_ztn6();
		return;
	}

	if (mapname == "ztn65")
	{
		map_ztn65();
		return;
	}

	if (mapname == "ztn74")
	{
		map_ztn74();
		return;
	}

	if (mapname == "ztn8")
	{
		map_ztn8();
		return;
	}

};

string(string mname) MapHasWaypoints =
{
	if (mname == "aerowalk71")
		return "aerowalk71";
	if (mname == "aerowalk73")
		return "aerowalk73";
	if (mname == "aerowalk86")
		return "aerowalk86";
	if (mname == "base1")
		return "base1";
	if (mname == "base15")
		return "base15";
	if (mname == "base63")
		return "base63";
	if (mname == "base70")
		return "base70";
	if (mname == "base93")
		return "base93";
	if (mname == "bloodrun14")
		return "bloodrun14";
	if (mname == "bloodrun45")
		return "bloodrun45";
	if (mname == "bloodrun66")
		return "bloodrun66";
	if (mname == "bloodrun7")
		return "bloodrun7";
	if (mname == "bloodrun74")
		return "bloodrun74";
	if (mname == "bloodrun96")
		return "bloodrun96";
	if (mname == "ctf20")
		return "ctf20";
	if (mname == "ctf48")
		return "ctf48";
	if (mname == "ctf50")
		return "ctf50";
	if (mname == "ctf63")
		return "ctf63";
	if (mname == "ctf7")
		return "ctf7";
	if (mname == "ctf78")
		return "ctf78";
	if (mname == "ctf82")
		return "ctf82";
	if (mname == "ctf83")
		return "ctf83";
	if (mname == "ctf94")
		return "ctf94";
	if (mname == "dm51")
		return "dm51";
	if (mname == "dm74")
		return "dm74";
	if (mname == "dm83")
		return "dm83";
	if (mname == "dm98")
		return "dm98";
	if (mname == "e1m71")
		return "e1m71";
	if (mname == "e2m14")
		return "e2m14";
	if (mname == "e2m40")
		return "e2m40";
	if (mname == "e2m53")
		return "e2m53";
	if (mname == "e2m76")
		return "e2m76";
	if (mname == "e2m97")
		return "e2m97";
	if (mname == "e3m27")
		return "e3m27";
	if (mname == "e3m35")
		return "e3m35";
	if (mname == "e3m44")
		return "e3m44";
	if (mname == "e3m49")
		return "e3m49";
	if (mname == "e3m58")
		return "e3m58";
	if (mname == "e3m74")
		return "e3m74";
	if (mname == "e3m86")
		return "e3m86";
	if (mname == "e3m93")
		return "e3m93";
	if (mname == "e4m17")
		return "e4m17";
	if (mname == "e4m23")
		return "e4m23";
	if (mname == "e4m26")
		return "e4m26";
	if (mname == "e4m33")
		return "e4m33";
	if (mname == "e4m40")
		return "e4m40";
	if (mname == "e4m60")
		return "e4m60";
	if (mname == "e4m73")
		return "e4m73";
	if (mname == "e4m82")
		return "e4m82";
	if (mname == "e4m87")
		return "e4m87";
	if (mname == "e4m91")
		return "e4m91";
	if (mname == "e4m95")
		return "e4m95";
	if (mname == "end28")
		return "end28";
	if (mname == "end53")
		return "end53";
	if (mname == "end54")
		return "end54";
	if (mname == "end59")
		return "end59";
	if (mname == "end74")
		return "end74";
	if (mname == "end91")
		return "end91";
	if (mname == "fort43")
		return "fort43";
	if (mname == "fort50")
		return "fort50";
	if (mname == "fort53")
		return "fort53";
	if (mname == "fort57")
		return "fort57";
	if (mname == "fort58")
		return "fort58";
	if (mname == "fort74")
		return "fort74";
	if (mname == "fort84")
		return "fort84";
	if (mname == "hip45")
		return "hip45";
	if (mname == "hip46")
		return "hip46";
	if (mname == "hip51")
		return "hip51";
	if (mname == "hip68")
		return "hip68";
	if (mname == "hip74")
		return "hip74";
	if (mname == "q1dm3")
		return "q1dm3";
	if (mname == "q1dm38")
		return "q1dm38";
	if (mname == "q1dm41")
		return "q1dm41";
	if (mname == "q1dm5")
		return "q1dm5";
	if (mname == "q1dm52")
		return "q1dm52";
	if (mname == "q1dm53")
		return "q1dm53";
	if (mname == "q1dm69")
		return "q1dm69";
	if (mname == "q1dm74")
		return "q1dm74";
	if (mname == "rapture10")
		return "rapture10";
	if (mname == "rapture12")
		return "rapture12";
	if (mname == "rapture31")
		return "rapture31";
	if (mname == "rapture51")
		return "rapture51";
	if (mname == "rapture53")
		return "rapture53";
	if (mname == "rapture6")
		return "rapture6";
	if (mname == "rapture66")
		return "rapture66";
	if (mname == "ruins11")
		return "ruins11";
	if (mname == "ruins28")
		return "ruins28";
	if (mname == "ruins35")
		return "ruins35";
	if (mname == "ruins38")
		return "ruins38";
	if (mname == "ruins48")
		return "ruins48";
	if (mname == "shrine42")
		return "shrine42";
	if (mname == "shrine47")
		return "shrine47";
	if (mname == "shrine71")
		return "shrine71";
	if (mname == "shrine81")
		return "shrine81";
	if (mname == "shrine89")
		return "shrine89";
	if (mname == "spinev12")
		return "spinev12";
	if (mname == "spinev24")
		return "spinev24";
	if (mname == "spinev44")
		return "spinev44";
	if (mname == "start23")
		return "start23";
	if (mname == "start27")
		return "start27";
	if (mname == "start39")
		return "start39";
	if (mname == "start6")
		return "start6";
	if (mname == "start71")
		return "start71";
	if (mname == "start86")
		return "start86";
	if (mname == "start89")
		return "start89";
	if (mname == "tox40")
		return "tox40";
	if (mname == "tox54")
		return "tox54";
	if (mname == "tox65")
		return "tox65";
	if (mname == "tox67")
		return "tox67";
	if (mname == "tox93")
		return "tox93";
	if (mname == "utressor16")
		return "utressor16";
	if (mname == "utressor27")
		return "utressor27";
	if (mname == "utressor30")
		return "utressor30";
	if (mname == "utressor63")
		return "utressor63";
	if (mname == "well15")
		return "well15";
	if (mname == "well17")
		return "well17";
	if (mname == "well28")
		return "well28";
	if (mname == "well43")
		return "well43";
	if (mname == "well57")
		return "well57";
	if (mname == "well68")
		return "well68";
	if (mname == "well76")
		return "well76";
	if (mname == "ztn10")
		return "ztn10";
	if (mname == "ztn27")
		return "ztn27";
	if (mname == "ztn28")
		return "ztn28";
	if (mname == "ztn48")
		return "ztn48";
	if (mname == "ztn6")
		return "ztn6";
	if (mname == "ztn65")
		return "ztn65";
	if (mname == "ztn74")
		return "ztn74";
	if (mname == "ztn8")
		return "ztn8";
	return "";
}
