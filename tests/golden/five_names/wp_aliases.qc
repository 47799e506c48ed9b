void() map_aliases_1 =
{
	msg_entity = self;
	stuffcmd("alias a \"cmd a\"\n");
	stuffcmd("alias b \"cmd b\"\n");
	stuffcmd("alias c \"cmd c\"\n");
	stuffcmd("alias d \"cmd d\"\n");
	stuffcmd("alias e \"cmd e\"\n");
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
