// A minimal host mod for the engine test: the system definitions the server looks up by name,
// the entry points it calls, and the host routines that the generated code expects, which
// print what they are given to the server console, tagged "T|" and with the target entity.

entity self;
entity other;
entity world;
float time;
float frametime;
string mapname;
entity msg_entity;
void end_sys_globals;

.vector origin;
.string classname;
void end_sys_fields;

entity() spawn = #14;
string(float f) ftos = #26;
string(entity e) etos = #65;
void(string s, ...) print = #339;

void(string s) stuffcmd =
{
	print("T|stuffcmd|", etos(msg_entity), "|", s);
};

void(entity client, float level, string s) sprint_qz =
{
	print("T|sprint|", etos(client), "|", ftos(level), "|", s);
};

void() main = {};
void() StartFrame = {};
void() PlayerPreThink = {};
void() PlayerPostThink = {};
void() ClientKill = {};
void() ClientConnect = {};
void() PutClientInServer = {};
void() ClientDisconnect = {};
void() SetNewParms = {};
void() SetChangeParms = {};
void() info_player_start = {};
