// Host game code declarations that the generated waypoint sources rely on.
// A real mod has these in its own defs.qc; this is the least that compiles.

entity self;
entity msg_entity;
string mapname;
void end_sys_globals;

.vector origin;
void end_sys_fields;

void(string s) stuffcmd = #21;                                 // to msg_entity's console
void(entity client, float level, string s) sprint_qz = #24;    // print to one player
void(string s) dprint = #25;

// Called by each map's waypoint loader, once per waypoint.
void(vector org, float flags) add_waypoint = #90;
