void() map_aliases_1 =
{
	msg_entity = self;
	stuffcmd("alias aerowalk \"cmd aerowalk\"\n");
	stuffcmd("alias dm2 \"cmd dm2\"\n");
	stuffcmd("alias dm4 \"cmd dm4\"\n");
	stuffcmd("alias e1m1 \"cmd e1m1\"\n");
	stuffcmd("alias start \"cmd start\"\n");
	stuffcmd("alias ztndm3 \"cmd ztndm3\"\n");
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
