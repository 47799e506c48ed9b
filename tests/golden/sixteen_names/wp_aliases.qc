void() map_aliases_1 =
{
	msg_entity = self;
	stuffcmd("alias aerowalk9 \"cmd aerowalk9\"\n");
	stuffcmd("alias aerowalk92 \"cmd aerowalk92\"\n");
	stuffcmd("alias bloodrun6 \"cmd bloodrun6\"\n");
	stuffcmd("alias e2m69 \"cmd e2m69\"\n");
	stuffcmd("alias e3m84 \"cmd e3m84\"\n");
	stuffcmd("alias e4m97 \"cmd e4m97\"\n");
	stuffcmd("alias end16 \"cmd end16\"\n");
	stuffcmd("alias fort20 \"cmd fort20\"\n");
	stuffcmd("alias rapture62 \"cmd rapture62\"\n");
	stuffcmd("alias shrine34 \"cmd shrine34\"\n");
	stuffcmd("alias shrine82 \"cmd shrine82\"\n");
	stuffcmd("alias shrine99 \"cmd shrine99\"\n");
	stuffcmd("alias spinev68 \"cmd spinev68\"\n");
	stuffcmd("alias spinev75 \"cmd spinev75\"\n");
	stuffcmd("alias utressor35 \"cmd utressor35\"\n");
	stuffcmd("alias well43 \"cmd well43\"\n");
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
