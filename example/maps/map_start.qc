// Waypoints for start.
void() map_start =
{
	add_waypoint('544 288 32', 0);
	add_waypoint('-80 -128 -40', 0);
	add_waypoint('-224 1024 -232', 0);
};
