// Definitions in the style of the original game's code, as a NetQuake mod declares them.

entity self;
entity msg_entity;
string mapname;
void end_sys_globals;

.vector origin;
void end_sys_fields;

void(entity client, string s) stuffcmd = #21;
void(entity client, string s) sprint = #24;
void(string s) dprint = #25;
