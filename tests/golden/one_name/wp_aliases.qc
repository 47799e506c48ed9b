void() map_aliases_1 =
{
	msg_entity = self;
	stuffcmd("alias dm4 \"cmd dm4\"\n");
};
float(float groupnum) map_aliases =
{
	if (groupnum == 1)
	{
		map_aliases_1();
		return 1;
	}
	return 0;
};
