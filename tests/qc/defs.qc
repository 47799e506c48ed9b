// What the generated QuakeC expects of the host game code, declared as a real mod would.

entity self;
entity msg_entity;
string mapname;
void end_sys_globals;

.vector origin;
void end_sys_fields;

void(string s) stuffcmd = #21;
void(entity client, float level, string s) sprint_qz = #24;
void(string s) dprint = #25;
