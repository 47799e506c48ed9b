// Waypoints for dm2.
void() map_dm2 =
{
	add_waypoint('2240 -896 88', 0);
	add_waypoint('1856 -1152 24', 0);
	add_waypoint('1472 -480 152', 0);
};
