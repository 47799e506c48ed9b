void() map_aliases_1 =
{
	msg_entity = self;
	stuffcmd("alias  \"cmd \"\n");
	stuffcmd("alias  \"cmd \"\n");
	stuffcmd("alias  \"cmd \"\n");
	stuffcmd("alias  \"cmd \"\n");
	stuffcmd("alias DM2 \"cmd DM2\"\n");
	stuffcmd("alias LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL \"cmd LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL\"\n");
	stuffcmd("alias LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL \"cmd LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL\"\n");
	stuffcmd("alias ctf1 \"cmd ctf1\"\n");
	stuffcmd("alias dm \"cmd dm\"\n");
	stuffcmd("alias dm-4 \"cmd dm-4\"\n");
	stuffcmd("alias dm1 \"cmd dm1\"\n");
	stuffcmd("alias dm10 \"cmd dm10\"\n");
	stuffcmd("alias dm2 \"cmd dm2\"\n");
	stuffcmd("alias dm4 \"cmd dm4\"\n");
	stuffcmd("alias dm4 \"cmd dm4\"\n");
	stuffcmd("alias e1m1 \"cmd e1m1\"\n");
};
void() map_aliases_2 =
{
	msg_entity = self;
	stuffcmd("alias hi \"cmd hi\"\n");
	stuffcmd("alias last \"cmd last\"\n");
	stuffcmd("alias tab \"cmd tab\"\n");
	stuffcmd("alias xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx \"cmd xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"\n");
	stuffcmd("alias ~tilde \"cmd ~tilde\"\n");
};
float(float groupnum) map_aliases =
{
	if (groupnum == 1)
	{
		map_aliases_1();
		return 1;
	}
	if (groupnum == 2)
	{
		map_aliases_2();
		return 1;
	}
	return 0;
};
