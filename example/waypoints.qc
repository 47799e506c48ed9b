// What the waypoint files in maps/ call: each waypoint becomes an entity that bots can find.

.float waypoint_flags;

void(vector org, float flags) add_waypoint =
{
	local entity point;

	point = spawn();
	point.classname = "waypoint";
	point.waypoint_flags = flags;
	setorigin(point, org);
};
