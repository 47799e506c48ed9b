// Waypoints for dm4.
void() map_dm4 =
{
	add_waypoint('-192 512 24', 0);
	add_waypoint('64 768 24', 0);
	add_waypoint('320 -128 88', 0);
	add_waypoint('448 256 216', 0);
};
