// Appended to the example mod by the engine test. The server command "sv_cmd join" brings in a
// bot, a real client of the server, has it join the way a player's client does, and reports the
// bot and the waypoints of the map on the console, tagged "T|". Given again, the command reports
// the alias group that the example has yet to send the bot: 0 once the aliases and the listing
// are sent.

entity() spawnclient = #454;
entity(entity start, .string fld, string match) find = #18;
string(float f) ftos = #26;
string(entity e) etos = #65;
void(string s, ...) print = #339;

entity bot;

void(string cmd) GameCommand =
{
	local entity point;
	local float points;

	if (bot)
	{
		print("T|bot|pending|", ftos(bot.alias_group), "\n");
		return;
	}
	bot = spawnclient();
	self = bot;
	print("T|bot|", etos(self), "\n");
	ClientConnect();
	PutClientInServer();
	points = 0;
	point = find(world, classname, "waypoint");
	while (point)
	{
		points = points + 1;
		point = find(point, classname, "waypoint");
	}
	print("T|waypoints|", ftos(points), "\n");
};
