// Waypoints for ztndm3.
void() map_ztndm3 =
{
	add_waypoint('-320 -192 24', 0);
	add_waypoint('192 576 -104', 0);
	add_waypoint('640 128 152', 0);
};
