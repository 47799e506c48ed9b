// The declarations this example mod needs, in the style of the original game's defs.qc: the
// globals and fields that the engine looks up by name, and the engine's builtins with the
// numbers and parameters that NetQuake engines such as DarkPlaces give them. A real mod has
// many more; it keeps its own defs.qc unchanged and lists netquake.qc after it.

// Globals the engine sets before it calls the game code.
entity self;
entity other;
entity world;
float time;
float frametime;
entity msg_entity;   // the player that stuffcmd and the alias groups address
string mapname;      // the map being played, which WP_DoLoad looks up
void end_sys_globals;

// Fields of every entity.
.string classname;
.vector origin;
void end_sys_fields;

// Builtins.
void(entity e, vector org) setorigin = #2;
entity() spawn = #14;
void(entity client, string s) stuffcmd = #21;   // to the client's console
void(string s) bprint = #23;                    // print to every player
void(entity client, string s) sprint = #24;     // print to one player
void(string s) dprint = #25;                    // shown when the server runs with developer 1

// DarkPlaces' extension KRIMZON_SV_PARSECLIENTCOMMAND: hands a client's command back to the
// engine.
void(entity client, string s) clientcommand = #440;
