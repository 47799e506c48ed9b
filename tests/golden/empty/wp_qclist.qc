void() WP_DoLoad =
{
};

string(string mname) MapHasWaypoints =
{
	return "";
}
