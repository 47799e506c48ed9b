// Waypoints for aerowalk.
void() map_aerowalk =
{
	add_waypoint('-64 -640 280', 0);
	add_waypoint('512 160 312', 0);
	add_waypoint('-448 256 88', 0);
};
