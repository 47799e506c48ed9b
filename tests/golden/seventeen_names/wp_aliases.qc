void() map_aliases_1 =
{
	msg_entity = self;
	stuffcmd("alias aerowalk24 \"cmd aerowalk24\"\n");
	stuffcmd("alias aerowalk69 \"cmd aerowalk69\"\n");
	stuffcmd("alias aerowalk83 \"cmd aerowalk83\"\n");
	stuffcmd("alias bloodrun60 \"cmd bloodrun60\"\n");
	stuffcmd("alias e1m34 \"cmd e1m34\"\n");
	stuffcmd("alias e1m98 \"cmd e1m98\"\n");
	stuffcmd("alias e2m20 \"cmd e2m20\"\n");
	stuffcmd("alias e2m63 \"cmd e2m63\"\n");
	stuffcmd("alias end12 \"cmd end12\"\n");
	stuffcmd("alias q1dm90 \"cmd q1dm90\"\n");
	stuffcmd("alias rapture64 \"cmd rapture64\"\n");
	stuffcmd("alias rapture72 \"cmd rapture72\"\n");
	stuffcmd("alias ruins45 \"cmd ruins45\"\n");
	stuffcmd("alias ruins62 \"cmd ruins62\"\n");
	stuffcmd("alias ruins92 \"cmd ruins92\"\n");
	stuffcmd("alias start11 \"cmd start11\"\n");
};
void() map_aliases_2 =
{
	msg_entity = self;
	stuffcmd("alias utressor15 \"cmd utressor15\"\n");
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
