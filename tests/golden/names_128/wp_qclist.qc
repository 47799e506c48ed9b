#include "maps/map_aerowalk11.qc"
#include "maps/map_aerowalk17.qc"
#include "maps/map_aerowalk6.qc"
#include "maps/map_aerowalk62.qc"
#include "maps/map_aerowalk67.qc"
#include "maps/map_aerowalk7.qc"
#include "maps/map_aerowalk95.qc"
#include "maps/map_aerowalk96.qc"
#include "maps/map_base31.qc"
#include "maps/map_base37.qc"
#include "maps/map_base39.qc"
#include "maps/map_base5.qc"
#include "maps/map_base96.qc"
#include "maps/map_bloodrun34.qc"
#include "maps/map_bloodrun46.qc"
#include "maps/map_bloodrun59.qc"
#include "maps/map_ctf35.qc"
#include "maps/map_ctf36.qc"
#include "maps/map_ctf83.qc"
#include "maps/map_dm30.qc"
#include "maps/map_dm41.qc"
#include "maps/map_dm72.qc"
#include "maps/map_dm9.qc"
#include "maps/map_e1m21.qc"
#include "maps/map_e1m29.qc"
#include "maps/map_e1m36.qc"
#include "maps/map_e1m48.qc"
#include "maps/map_e1m67.qc"
#include "maps/map_e1m68.qc"
#include "maps/map_e1m78.qc"
#include "maps/map_e1m80.qc"
#include "maps/map_e1m88.qc"
#include "maps/map_e2m17.qc"
#include "maps/map_e2m22.qc"
#include "maps/map_e2m41.qc"
#include "maps/map_e2m74.qc"
#include "maps/map_e2m8.qc"
#include "maps/map_e2m9.qc"
#include "maps/map_e3m17.qc"
#include "maps/map_e3m30.qc"
#include "maps/map_e3m54.qc"
#include "maps/map_e3m68.qc"
#include "maps/map_e3m76.qc"
#include "maps/map_e4m10.qc"
#include "maps/map_e4m27.qc"
#include "maps/map_e4m31.qc"
#include "maps/map_e4m49.qc"
#include "maps/map_e4m6.qc"
#include "maps/map_e4m64.qc"
#include "maps/map_e4m66.qc"
#include "maps/map_e4m82.qc"
#include "maps/map_e4m97.qc"
#include "maps/map_end10.qc"
#include "maps/map_end46.qc"
#include "maps/map_end49.qc"
#include "maps/map_end65.qc"
#include "maps/map_end75.qc"
#include "maps/map_end78.qc"
#include "maps/map_end99.qc"
#include "maps/map_fort13.qc"
#include "maps/map_fort24.qc"
#include "maps/map_fort30.qc"
#include "maps/map_fort40.qc"
#include "maps/map_fort8.qc"
#include "maps/map_fort92.qc"
#include "maps/map_hip17.qc"
#include "maps/map_hip31.qc"
#include "maps/map_hip46.qc"
#include "maps/map_hip49.qc"
#include "maps/map_hip6.qc"
#include "maps/map_hip64.qc"
#include "maps/map_hip68.qc"
#include "maps/map_q1dm19.qc"
#include "maps/map_q1dm49.qc"
#include "maps/map_q1dm58.qc"
#include "maps/map_q1dm8.qc"
#include "maps/map_rapture12.qc"
#include "maps/map_rapture33.qc"
#include "maps/map_rapture58.qc"
#include "maps/map_rapture8.qc"
#include "maps/map_rapture91.qc"
#include "maps/map_ruins29.qc"
#include "maps/map_ruins50.qc"
#include "maps/map_ruins55.qc"
#include "maps/map_ruins58.qc"
#include "maps/map_ruins59.qc"
#include "maps/map_ruins86.qc"
#include "maps/map_ruins92.qc"
#include "maps/map_ruins93.qc"
#include "maps/map_shrine13.qc"
#include "maps/map_shrine16.qc"
#include "maps/map_shrine3.qc"
#include "maps/map_shrine54.qc"
#include "maps/map_shrine56.qc"
#include "maps/map_shrine91.qc"
#include "maps/map_spinev37.qc"
#include "maps/map_spinev68.qc"
#include "maps/map_spinev74.qc"
#include "maps/map_start2.qc"
#include "maps/map_start45.qc"
#include "maps/map_start5.qc"
#include "maps/map_start70.qc"
#include "maps/map_start73.qc"
#include "maps/map_start8.qc"
#include "maps/map_start95.qc"
#include "maps/map_tox17.qc"
#include "maps/map_tox31.qc"
#include "maps/map_tox39.qc"
#include "maps/map_tox42.qc"
#include "maps/map_tox49.qc"
#include "maps/map_tox53.qc"
#include "maps/map_tox61.qc"
#include "maps/map_tox66.qc"
#include "maps/map_tox71.qc"
#include "maps/map_utressor12.qc"
#include "maps/map_utressor13.qc"
#include "maps/map_utressor85.qc"
#include "maps/map_well15.qc"
#include "maps/map_well26.qc"
#include "maps/map_well63.qc"
#include "maps/map_well70.qc"
#include "maps/map_well79.qc"
#include "maps/map_well82.qc"
#include "maps/map_ztn15.qc"
#include "maps/map_ztn25.qc"
#include "maps/map_ztn36.qc"
#include "maps/map_ztn59.qc"
#include "maps/map_ztn95.qc"
void() WP_DoLoad =
{
	if (mapname == "aerowalk11")
	{
		map_aerowalk11();
		return;
	}

	if (mapname == "aerowalk17")
	{
		map_aerowalk17();
		return;
	}

	if (mapname == "aerowalk6")
	{
		map_aerowalk6();
		return;
	}

	if (mapname == "aerowalk62")
	{
		map_aerowalk62();
		return;
	}

	if (mapname == "aerowalk67")
	{
		map_aerowalk67();
		return;
	}

	if (mapname == "aerowalk7")
	{
		map_aerowalk7();
		return;
	}

	if (mapname == "aerowalk95")
	{
		map_aerowalk95();
		return;
	}

	if (mapname == "aerowalk96")
	{
		map_aerowalk96();
		return;
	}

	if (mapname == "base31")
	{
		map_base31();
		return;
	}

	if (mapname == "base37")
	{
		map_base37();
		return;
	}

	if (mapname == "base39")
	{
		map_base39();
		return;
	}

	if (mapname == "base5")
	{
		map_base5();
		return;
	}

	if (mapname == "base96")
	{
		map_base96();
		return;
	}

	if (mapname == "bloodrun34")
	{
		map_bloodrun34();
		return;
	}

	if (mapname == "bloodrun46")
	{
		map_bloodrun46();
		return;
	}

	if (mapname == "bloodrun59")
	{
		map_bloodrun59();
		return;
	}

	if (mapname == "ctf35")
	{
		map_ctf35();
		return;
	}

	if (mapname == "ctf36")
	{
		map_ctf36();
		return;
	}

	if (mapname == "ctf83")
	{
		map_ctf83();
		return;
	}

	if (mapname == "dm30")
	{
		map_dm30();
		return;
	}

	if (mapname == "dm41")
	{
		map_dm41();
		return;
	}

	if (mapname == "dm72")
	{
		map_dm72();
		return;
	}

	if (mapname == "dm9")
	{
		map_dm9();
		return;
	}

	if (mapname == "e1m21")
	{
		map_e1m21();
		return;
	}

	if (mapname == "e1m29")
	{
		map_e1m29();
		return;
	}

	if (mapname == "e1m36")
	{
		map_e1m36();
		return;
	}

	if (mapname == "e1m48")
	{
		map_e1m48();
		return;
	}

	if (mapname == "e1m67")
	{
		map_e1m67();
		return;
	}

	if (mapname == "e1m68")
	{
		map_e1m68();
		return;
	}

	if (mapname == "e1m78")
	{
		map_e1m78();
		return;
	}

	if (mapname == "e1m80")
	{
		map_e1m80();
		return;
	}

	if (mapname == "e1m88")
	{
		map_e1m88();
		return;
	}

	if (mapname == "e2m17")
	{
		map_e2m17();
		return;
	}

	if (mapname == "e2m22")
	{
		map_e2m22();
		return;
	}

	if (mapname == "e2m41")
	{
		map_e2m41();
		return;
	}

	if (mapname == "e2m74")
	{
		map_e2m74();
		return;
	}

	if (mapname == "e2m8")
	{
		map_e2m8();
		return;
	}

	if (mapname == "e2m9")
	{
		map_e2m9();
		return;
	}

	if (mapname == "e3m17")
	{
		map_e3m17();
		return;
	}

	if (mapname == "e3m30")
	{
		map_e3m30();
		return;
	}

	if (mapname == "e3m54")
	{
		map_e3m54();
		return;
	}

	if (mapname == "e3m68")
	{
		map_e3m68();
		return;
	}

	if (mapname == "e3m76")
	{
		map_e3m76();
		return;
	}

	if (mapname == "e4m10")
	{
		map_e4m10();
		return;
	}

	if (mapname == "e4m27")
	{
		map_e4m27();
		return;
	}

	if (mapname == "e4m31")
	{
		map_e4m31();
		return;
	}

	if (mapname == "e4m49")
	{
		map_e4m49();
		return;
	}

	if (mapname == "e4m6")
	{
		map_e4m6();
		return;
	}

	if (mapname == "e4m64")
	{
		map_e4m64();
		return;
	}

	if (mapname == "e4m66")
	{
		map_e4m66();
		return;
	}

	if (mapname == "e4m82")
	{
		map_e4m82();
		return;
	}

	if (mapname == "e4m97")
	{
		map_e4m97();
		return;
	}

	if (mapname == "end10")
	{
		map_end10();
		return;
	}

	if (mapname == "end46")
	{
		map_end46();
		return;
	}

	if (mapname == "end49")
	{
		map_end49();
		return;
	}

	if (mapname == "end65")
	{
		map_end65();
		return;
	}

	if (mapname == "end75")
	{
		map_end75();
		return;
	}

	if (mapname == "end78")
	{
		map_end78();
		return;
	}

	if (mapname == "end99")
	{
		map_end99();
		return;
	}

	if (mapname == "fort13")
	{
		map_fort13();
		return;
	}

	if (mapname == "fort24")
	{
		map_fort24();
		return;
	}

	if (mapname == "fort30")
	{
		map_fort30();
		return;
	}

	if (mapname == "fort40")
	{
		map_fort40();
		return;
	}

	if (mapname == "fort8")
	{
		map_fort8();
		return;
	}

	if (mapname == "fort92")
	{
		map_fort92();
		return;
	}

	if (mapname == "hip17")
	{
		map_hip17();
		return;
	}

	if (mapname == "hip31")
	{
		map_hip31();
		return;
	}

	if (mapname == "hip46")
	{
		map_hip46();
		return;
	}

	if (mapname == "hip49")
	{
		map_hip49();
		return;
	}

	if (mapname == "hip6")
	{
		map_hip6();
		return;
	}

	if (mapname == "hip64")
	{
		map_hip64();
		return;
	}

	if (mapname == "hip68")
	{
		map_hip68();
		return;
	}

	if (mapname == "q1dm19")
	{
		map_q1dm19();
		return;
	}

	if (mapname == "q1dm49")
	{
		map_q1dm49();
		return;
	}

	if (mapname == "q1dm58")
	{
		map_q1dm58();
		return;
	}

	if (mapname == "q1dm8")
	{
		map_q1dm8();
		return;
	}

	if (mapname == "rapture12")
	{
		map_rapture12();
		return;
	}

	if (mapname == "rapture33")
	{
		map_rapture33();
		return;
	}

	if (mapname == "rapture58")
	{
		map_rapture58();
		return;
	}

	if (mapname == "rapture8")
	{
		map_rapture8();
		return;
	}

	if (mapname == "rapture91")
	{
		map_rapture91();
		return;
	}

	if (mapname == "ruins29")
	{
		map_ruins29();
		return;
	}

	if (mapname == "ruins50")
	{
		map_ruins50();
		return;
	}

	if (mapname == "ruins55")
	{
		map_ruins55();
		return;
	}

	if (mapname == "ruins58")
	{
		map_ruins58();
		return;
	}

	if (mapname == "ruins59")
	{
		map_ruins59();
		return;
	}

	if (mapname == "ruins86")
	{
		map_ruins86();
		return;
	}

	if (mapname == "ruins92")
	{
		map_ruins92();
		return;
	}

	if (mapname == "ruins93")
	{
		map_ruins93();
		return;
	}

	if (mapname == "shrine13")
	{
		map_shrine13();
		return;
	}

	if (mapname == "shrine16")
	{
		map_shrine16();
		return;
	}

	if (mapname == "shrine3")
	{
		map_shrine3();
		return;
	}

	if (mapname == "shrine54")
	{
		map_shrine54();
		return;
	}

	if (mapname == "shrine56")
	{
		map_shrine56();
		return;
	}

	if (mapname == "shrine91")
	{
		map_shrine91();
		return;
	}

	if (mapname == "spinev37")
	{
		map_spinev37();
		return;
	}

	if (mapname == "spinev68")
	{
		map_spinev68();
		return;
	}

	if (mapname == "spinev74")
	{
		map_spinev74();
		return;
	}

	if (mapname == "start2")
	{
		map_start2();
		return;
	}

	if (mapname == "start45")
	{
		map_start45();
		return;
	}

	if (mapname == "start5")
	{
		map_start5();
		return;
	}

	if (mapname == "start70")
	{
		map_start70();
		return;
	}

	if (mapname == "start73")
	{
		map_start73();
		return;
	}

	if (mapname == "start8")
	{
		map_start8();
		return;
	}

	if (mapname == "start95")
	{
		map_start95();
		return;
	}

	if (mapname == "tox17")
	{
		map_tox17();
		return;
	}

	if (mapname == "tox31")
	{
		map_tox31();
		return;
	}

	if (mapname == "tox39")
	{
		map_tox39();
		return;
	}

	if (mapname == "tox42")
	{
		map_tox42();
		return;
	}

	if (mapname == "tox49")
	{
		map_tox49();
		return;
	}

	if (mapname == "tox53")
	{
		map_tox53();
		return;
	}

	if (mapname == "tox61")
	{
		map_tox61();
		return;
	}

	if (mapname == "tox66")
	{
		map_tox66();
		return;
	}

	if (mapname == "tox71")
	{
		map_tox71();
		return;
	}

	if (mapname == "utressor12")
	{
		map_utressor12();
		return;
	}

	if (mapname == "utressor13")
	{
		map_utressor13();
		return;
	}

	if (mapname == "utressor85")
	{
		map_utressor85();
		return;
	}

	if (mapname == "well15")
	{
		map_well15();
		return;
	}

	if (mapname == "well26")
	{
		map_well26();
		return;
	}

	if (mapname == "well63")
	{
		map_well63();
		return;
	}

	if (mapname == "well70")
	{
		map_well70();
		return;
	}

	if (mapname == "well79")
	{
		map_well79();
		return;
	}

	if (mapname == "well82")
	{
		map_well82();
		return;
	}

	if (mapname == "ztn15")
	{
		map_ztn15();
		return;
	}

	if (mapname == "ztn25")
	{
		map_ztn25();
		return;
	}

	if (mapname == "ztn36")
	{
		map_ztn36();
		return;
	}

	if (mapname == "ztn59")
	{
		map_ztn59();
		return;
	}

	if (mapname == "ztn95")
	{
		map_ztn95();
		return;
	}

};

string(string mname) MapHasWaypoints =
{
	if (mname == "aerowalk11")
		return "aerowalk11";
	if (mname == "aerowalk17")
		return "aerowalk17";
	if (mname == "aerowalk6")
		return "aerowalk6";
	if (mname == "aerowalk62")
		return "aerowalk62";
	if (mname == "aerowalk67")
		return "aerowalk67";
	if (mname == "aerowalk7")
		return "aerowalk7";
	if (mname == "aerowalk95")
		return "aerowalk95";
	if (mname == "aerowalk96")
		return "aerowalk96";
	if (mname == "base31")
		return "base31";
	if (mname == "base37")
		return "base37";
	if (mname == "base39")
		return "base39";
	if (mname == "base5")
		return "base5";
	if (mname == "base96")
		return "base96";
	if (mname == "bloodrun34")
		return "bloodrun34";
	if (mname == "bloodrun46")
		return "bloodrun46";
	if (mname == "bloodrun59")
		return "bloodrun59";
	if (mname == "ctf35")
		return "ctf35";
	if (mname == "ctf36")
		return "ctf36";
	if (mname == "ctf83")
		return "ctf83";
	if (mname == "dm30")
		return "dm30";
	if (mname == "dm41")
		return "dm41";
	if (mname == "dm72")
		return "dm72";
	if (mname == "dm9")
		return "dm9";
	if (mname == "e1m21")
		return "e1m21";
	if (mname == "e1m29")
		return "e1m29";
	if (mname == "e1m36")
		return "e1m36";
	if (mname == "e1m48")
		return "e1m48";
	if (mname == "e1m67")
		return "e1m67";
	if (mname == "e1m68")
		return "e1m68";
	if (mname == "e1m78")
		return "e1m78";
	if (mname == "e1m80")
		return "e1m80";
	if (mname == "e1m88")
		return "e1m88";
	if (mname == "e2m17")
		return "e2m17";
	if (mname == "e2m22")
		return "e2m22";
	if (mname == "e2m41")
		return "e2m41";
	if (mname == "e2m74")
		return "e2m74";
	if (mname == "e2m8")
		return "e2m8";
	if (mname == "e2m9")
		return "e2m9";
	if (mname == "e3m17")
		return "e3m17";
	if (mname == "e3m30")
		return "e3m30";
	if (mname == "e3m54")
		return "e3m54";
	if (mname == "e3m68")
		return "e3m68";
	if (mname == "e3m76")
		return "e3m76";
	if (mname == "e4m10")
		return "e4m10";
	if (mname == "e4m27")
		return "e4m27";
	if (mname == "e4m31")
		return "e4m31";
	if (mname == "e4m49")
		return "e4m49";
	if (mname == "e4m6")
		return "e4m6";
	if (mname == "e4m64")
		return "e4m64";
	if (mname == "e4m66")
		return "e4m66";
	if (mname == "e4m82")
		return "e4m82";
	if (mname == "e4m97")
		return "e4m97";
	if (mname == "end10")
		return "end10";
	if (mname == "end46")
		return "end46";
	if (mname == "end49")
		return "end49";
	if (mname == "end65")
		return "end65";
	if (mname == "end75")
		return "end75";
	if (mname == "end78")
		return "end78";
	if (mname == "end99")
		return "end99";
	if (mname == "fort13")
		return "fort13";
	if (mname == "fort24")
		return "fort24";
	if (mname == "fort30")
		return "fort30";
	if (mname == "fort40")
		return "fort40";
	if (mname == "fort8")
		return "fort8";
	if (mname == "fort92")
		return "fort92";
	if (mname == "hip17")
		return "hip17";
	if (mname == "hip31")
		return "hip31";
	if (mname == "hip46")
		return "hip46";
	if (mname == "hip49")
		return "hip49";
	if (mname == "hip6")
		return "hip6";
	if (mname == "hip64")
		return "hip64";
	if (mname == "hip68")
		return "hip68";
	if (mname == "q1dm19")
		return "q1dm19";
	if (mname == "q1dm49")
		return "q1dm49";
	if (mname == "q1dm58")
		return "q1dm58";
	if (mname == "q1dm8")
		return "q1dm8";
	if (mname == "rapture12")
		return "rapture12";
	if (mname == "rapture33")
		return "rapture33";
	if (mname == "rapture58")
		return "rapture58";
	if (mname == "rapture8")
		return "rapture8";
	if (mname == "rapture91")
		return "rapture91";
	if (mname == "ruins29")
		return "ruins29";
	if (mname == "ruins50")
		return "ruins50";
	if (mname == "ruins55")
		return "ruins55";
	if (mname == "ruins58")
		return "ruins58";
	if (mname == "ruins59")
		return "ruins59";
	if (mname == "ruins86")
		return "ruins86";
	if (mname == "ruins92")
		return "ruins92";
	if (mname == "ruins93")
		return "ruins93";
	if (mname == "shrine13")
		return "shrine13";
	if (mname == "shrine16")
		return "shrine16";
	if (mname == "shrine3")
		return "shrine3";
	if (mname == "shrine54")
		return "shrine54";
	if (mname == "shrine56")
		return "shrine56";
	if (mname == "shrine91")
		return "shrine91";
	if (mname == "spinev37")
		return "spinev37";
	if (mname == "spinev68")
		return "spinev68";
	if (mname == "spinev74")
		return "spinev74";
	if (mname == "start2")
		return "start2";
	if (mname == "start45")
		return "start45";
	if (mname == "start5")
		return "start5";
	if (mname == "start70")
		return "start70";
	if (mname == "start73")
		return "start73";
	if (mname == "start8")
		return "start8";
	if (mname == "start95")
		return "start95";
	if (mname == "tox17")
		return "tox17";
	if (mname == "tox31")
		return "tox31";
	if (mname == "tox39")
		return "tox39";
	if (mname == "tox42")
		return "tox42";
	if (mname == "tox49")
		return "tox49";
	if (mname == "tox53")
		return "tox53";
	if (mname == "tox61")
		return "tox61";
	if (mname == "tox66")
		return "tox66";
	if (mname == "tox71")
		return "tox71";
	if (mname == "utressor12")
		return "utressor12";
	if (mname == "utressor13")
		return "utressor13";
	if (mname == "utressor85")
		return "utressor85";
	if (mname == "well15")
		return "well15";
	if (mname == "well26")
		return "well26";
	if (mname == "well63")
		return "well63";
	if (mname == "well70")
		return "well70";
	if (mname == "well79")
		return "well79";
	if (mname == "well82")
		return "well82";
	if (mname == "ztn15")
		return "ztn15";
	if (mname == "ztn25")
		return "ztn25";
	if (mname == "ztn36")
		return "ztn36";
	if (mname == "ztn59")
		return "ztn59";
	if (mname == "ztn95")
		return "ztn95";
	return "";
}
