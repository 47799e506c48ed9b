// Definitions in the style of QuakeWorld's game code, as a QuakeWorld mod declares them.

entity self;
entity msg_entity;
string mapname;
void end_sys_globals;

.vector origin;
void end_sys_fields;

float PRINT_HIGH = 2;

void(entity client, string s) stuffcmd = #21;
void(entity client, float level, string s) sprint = #24;
void(string s) dprint = #25;
