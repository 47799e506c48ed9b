void() map_aliases_1 =
{
	msg_entity = self;
	stuffcmd("alias base1 \"cmd base1\"\n");
	stuffcmd("alias base50 \"cmd base50\"\n");
	stuffcmd("alias base85 \"cmd base85\"\n");
	stuffcmd("alias bloodrun18 \"cmd bloodrun18\"\n");
	stuffcmd("alias ctf50 \"cmd ctf50\"\n");
	stuffcmd("alias ctf51 \"cmd ctf51\"\n");
	stuffcmd("alias ctf90 \"cmd ctf90\"\n");
	stuffcmd("alias dm33 \"cmd dm33\"\n");
	stuffcmd("alias e1m35 \"cmd e1m35\"\n");
	stuffcmd("alias e1m86 \"cmd e1m86\"\n");
	stuffcmd("alias e2m68 \"cmd e2m68\"\n");
	stuffcmd("alias e2m80 \"cmd e2m80\"\n");
	stuffcmd("alias e3m11 \"cmd e3m11\"\n");
	stuffcmd("alias e3m4 \"cmd e3m4\"\n");
	stuffcmd("alias end96 \"cmd end96\"\n");
	stuffcmd("alias fort45 \"cmd fort45\"\n");
};
void() map_aliases_2 =
{
	msg_entity = self;
	stuffcmd("alias hip1 \"cmd hip1\"\n");
	stuffcmd("alias hip20 \"cmd hip20\"\n");
	stuffcmd("alias q1dm20 \"cmd q1dm20\"\n");
	stuffcmd("alias rapture84 \"cmd rapture84\"\n");
	stuffcmd("alias rapture93 \"cmd rapture93\"\n");
	stuffcmd("alias ruins32 \"cmd ruins32\"\n");
	stuffcmd("alias ruins45 \"cmd ruins45\"\n");
	stuffcmd("alias ruins67 \"cmd ruins67\"\n");
	stuffcmd("alias shrine14 \"cmd shrine14\"\n");
	stuffcmd("alias shrine98 \"cmd shrine98\"\n");
	stuffcmd("alias spinev45 \"cmd spinev45\"\n");
	stuffcmd("alias start95 \"cmd start95\"\n");
	stuffcmd("alias tox2 \"cmd tox2\"\n");
	stuffcmd("alias tox56 \"cmd tox56\"\n");
	stuffcmd("alias tox6 \"cmd tox6\"\n");
	stuffcmd("alias tox69 \"cmd tox69\"\n");
};
void() map_aliases_3 =
{
	msg_entity = self;
	stuffcmd("alias tox90 \"cmd tox90\"\n");
	stuffcmd("alias tox98 \"cmd tox98\"\n");
	stuffcmd("alias utressor17 \"cmd utressor17\"\n");
	stuffcmd("alias utressor74 \"cmd utressor74\"\n");
	stuffcmd("alias well62 \"cmd well62\"\n");
	stuffcmd("alias well92 \"cmd well92\"\n");
	stuffcmd("alias ztn28 \"cmd ztn28\"\n");
	stuffcmd("alias ztn46 \"cmd ztn46\"\n");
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
	if (groupnum == 3)
	{
		map_aliases_3();
		return 1;
	}
	return 0;
};
