// Waypoints for e1m1.
void() map_e1m1 =
{
	add_waypoint('480 -352 88', 0);
	add_waypoint('1024 -288 -40', 0);
	add_waypoint('1536 1088 -168', 0);
	add_waypoint('288 1504 -232', 0);
};
