float(float groupnum) map_aliases =
{
	return 0;
};
