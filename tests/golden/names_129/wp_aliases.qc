void() map_aliases_1 =
{
	msg_entity = self;
	stuffcmd("alias aerowalk71 \"cmd aerowalk71\"\n");
	stuffcmd("alias aerowalk73 \"cmd aerowalk73\"\n");
	stuffcmd("alias aerowalk86 \"cmd aerowalk86\"\n");
	stuffcmd("alias base1 \"cmd base1\"\n");
	stuffcmd("alias base15 \"cmd base15\"\n");
	stuffcmd("alias base63 \"cmd base63\"\n");
	stuffcmd("alias base70 \"cmd base70\"\n");
	stuffcmd("alias base93 \"cmd base93\"\n");
	stuffcmd("alias bloodrun14 \"cmd bloodrun14\"\n");
	stuffcmd("alias bloodrun45 \"cmd bloodrun45\"\n");
	stuffcmd("alias bloodrun66 \"cmd bloodrun66\"\n");
	stuffcmd("alias bloodrun7 \"cmd bloodrun7\"\n");
	stuffcmd("alias bloodrun74 \"cmd bloodrun74\"\n");
	stuffcmd("alias bloodrun96 \"cmd bloodrun96\"\n");
	stuffcmd("alias ctf20 \"cmd ctf20\"\n");
	stuffcmd("alias ctf48 \"cmd ctf48\"\n");
};
void() map_aliases_2 =
{
	msg_entity = self;
	stuffcmd("alias ctf50 \"cmd ctf50\"\n");
	stuffcmd("alias ctf63 \"cmd ctf63\"\n");
	stuffcmd("alias ctf7 \"cmd ctf7\"\n");
	stuffcmd("alias ctf78 \"cmd ctf78\"\n");
	stuffcmd("alias ctf82 \"cmd ctf82\"\n");
	stuffcmd("alias ctf83 \"cmd ctf83\"\n");
	stuffcmd("alias ctf94 \"cmd ctf94\"\n");
	stuffcmd("alias dm51 \"cmd dm51\"\n");
	stuffcmd("alias dm74 \"cmd dm74\"\n");
	stuffcmd("alias dm83 \"cmd dm83\"\n");
	stuffcmd("alias dm98 \"cmd dm98\"\n");
	stuffcmd("alias e1m71 \"cmd e1m71\"\n");
	stuffcmd("alias e2m14 \"cmd e2m14\"\n");
	stuffcmd("alias e2m40 \"cmd e2m40\"\n");
	stuffcmd("alias e2m53 \"cmd e2m53\"\n");
	stuffcmd("alias e2m76 \"cmd e2m76\"\n");
};
void() map_aliases_3 =
{
	msg_entity = self;
	stuffcmd("alias e2m97 \"cmd e2m97\"\n");
	stuffcmd("alias e3m27 \"cmd e3m27\"\n");
	stuffcmd("alias e3m35 \"cmd e3m35\"\n");
	stuffcmd("alias e3m44 \"cmd e3m44\"\n");
	stuffcmd("alias e3m49 \"cmd e3m49\"\n");
	stuffcmd("alias e3m58 \"cmd e3m58\"\n");
	stuffcmd("alias e3m74 \"cmd e3m74\"\n");
	stuffcmd("alias e3m86 \"cmd e3m86\"\n");
	stuffcmd("alias e3m93 \"cmd e3m93\"\n");
	stuffcmd("alias e4m17 \"cmd e4m17\"\n");
	stuffcmd("alias e4m23 \"cmd e4m23\"\n");
	stuffcmd("alias e4m26 \"cmd e4m26\"\n");
	stuffcmd("alias e4m33 \"cmd e4m33\"\n");
	stuffcmd("alias e4m40 \"cmd e4m40\"\n");
	stuffcmd("alias e4m60 \"cmd e4m60\"\n");
	stuffcmd("alias e4m73 \"cmd e4m73\"\n");
};
void() map_aliases_4 =
{
	msg_entity = self;
	stuffcmd("alias e4m82 \"cmd e4m82\"\n");
	stuffcmd("alias e4m87 \"cmd e4m87\"\n");
	stuffcmd("alias e4m91 \"cmd e4m91\"\n");
	stuffcmd("alias e4m95 \"cmd e4m95\"\n");
	stuffcmd("alias end28 \"cmd end28\"\n");
	stuffcmd("alias end53 \"cmd end53\"\n");
	stuffcmd("alias end54 \"cmd end54\"\n");
	stuffcmd("alias end59 \"cmd end59\"\n");
	stuffcmd("alias end74 \"cmd end74\"\n");
	stuffcmd("alias end91 \"cmd end91\"\n");
	stuffcmd("alias fort43 \"cmd fort43\"\n");
	stuffcmd("alias fort50 \"cmd fort50\"\n");
	stuffcmd("alias fort53 \"cmd fort53\"\n");
	stuffcmd("alias fort57 \"cmd fort57\"\n");
	stuffcmd("alias fort58 \"cmd fort58\"\n");
	stuffcmd("alias fort74 \"cmd fort74\"\n");
};
void() map_aliases_5 =
{
	msg_entity = self;
	stuffcmd("alias fort84 \"cmd fort84\"\n");
	stuffcmd("alias hip45 \"cmd hip45\"\n");
	stuffcmd("alias hip46 \"cmd hip46\"\n");
	stuffcmd("alias hip51 \"cmd hip51\"\n");
	stuffcmd("alias hip68 \"cmd hip68\"\n");
	stuffcmd("alias hip74 \"cmd hip74\"\n");
	stuffcmd("alias q1dm3 \"cmd q1dm3\"\n");
	stuffcmd("alias q1dm38 \"cmd q1dm38\"\n");
	stuffcmd("alias q1dm41 \"cmd q1dm41\"\n");
	stuffcmd("alias q1dm5 \"cmd q1dm5\"\n");
	stuffcmd("alias q1dm52 \"cmd q1dm52\"\n");
	stuffcmd("alias q1dm53 \"cmd q1dm53\"\n");
	stuffcmd("alias q1dm69 \"cmd q1dm69\"\n");
	stuffcmd("alias q1dm74 \"cmd q1dm74\"\n");
	stuffcmd("alias rapture10 \"cmd rapture10\"\n");
	stuffcmd("alias rapture12 \"cmd rapture12\"\n");
};
void() map_aliases_6 =
{
	msg_entity = self;
	stuffcmd("alias rapture31 \"cmd rapture31\"\n");
	stuffcmd("alias rapture51 \"cmd rapture51\"\n");
	stuffcmd("alias rapture53 \"cmd rapture53\"\n");
	stuffcmd("alias rapture6 \"cmd rapture6\"\n");
	stuffcmd("alias rapture66 \"cmd rapture66\"\n");
	stuffcmd("alias ruins11 \"cmd ruins11\"\n");
	stuffcmd("alias ruins28 \"cmd ruins28\"\n");
	stuffcmd("alias ruins35 \"cmd ruins35\"\n");
	stuffcmd("alias ruins38 \"cmd ruins38\"\n");
	stuffcmd("alias ruins48 \"cmd ruins48\"\n");
	stuffcmd("alias shrine42 \"cmd shrine42\"\n");
	stuffcmd("alias shrine47 \"cmd shrine47\"\n");
	stuffcmd("alias shrine71 \"cmd shrine71\"\n");
	stuffcmd("alias shrine81 \"cmd shrine81\"\n");
	stuffcmd("alias shrine89 \"cmd shrine89\"\n");
	stuffcmd("alias spinev12 \"cmd spinev12\"\n");
};
void() map_aliases_7 =
{
	msg_entity = self;
	stuffcmd("alias spinev24 \"cmd spinev24\"\n");
	stuffcmd("alias spinev44 \"cmd spinev44\"\n");
	stuffcmd("alias start23 \"cmd start23\"\n");
	stuffcmd("alias start27 \"cmd start27\"\n");
	stuffcmd("alias start39 \"cmd start39\"\n");
	stuffcmd("alias start6 \"cmd start6\"\n");
	stuffcmd("alias start71 \"cmd start71\"\n");
	stuffcmd("alias start86 \"cmd start86\"\n");
	stuffcmd("alias start89 \"cmd start89\"\n");
	stuffcmd("alias tox40 \"cmd tox40\"\n");
	stuffcmd("alias tox54 \"cmd tox54\"\n");
	stuffcmd("alias tox65 \"cmd tox65\"\n");
	stuffcmd("alias tox67 \"cmd tox67\"\n");
	stuffcmd("alias tox93 \"cmd tox93\"\n");
	stuffcmd("alias utressor16 \"cmd utressor16\"\n");
	stuffcmd("alias utressor27 \"cmd utressor27\"\n");
};
void() map_aliases_8 =
{
	msg_entity = self;
	stuffcmd("alias utressor30 \"cmd utressor30\"\n");
	stuffcmd("alias utressor63 \"cmd utressor63\"\n");
	stuffcmd("alias well15 \"cmd well15\"\n");
	stuffcmd("alias well17 \"cmd well17\"\n");
	stuffcmd("alias well28 \"cmd well28\"\n");
	stuffcmd("alias well43 \"cmd well43\"\n");
	stuffcmd("alias well57 \"cmd well57\"\n");
	stuffcmd("alias well68 \"cmd well68\"\n");
	stuffcmd("alias well76 \"cmd well76\"\n");
	stuffcmd("alias ztn10 \"cmd ztn10\"\n");
	stuffcmd("alias ztn27 \"cmd ztn27\"\n");
	stuffcmd("alias ztn28 \"cmd ztn28\"\n");
	stuffcmd("alias ztn48 \"cmd ztn48\"\n");
	stuffcmd("alias ztn6 \"cmd ztn6\"\n");
	stuffcmd("alias ztn65 \"cmd ztn65\"\n");
	stuffcmd("alias ztn74 \"cmd ztn74\"\n");
};
void() map_aliases_9 =
{
	msg_entity = self;
	stuffcmd("alias ztn8 \"cmd ztn8\"\n");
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
	if (groupnum == 4)
	{
		map_aliases_4();
		return 1;
	}
	if (groupnum == 5)
	{
		map_aliases_5();
		return 1;
	}
	if (groupnum == 6)
	{
		map_aliases_6();
		return 1;
	}
	if (groupnum == 7)
	{
		map_aliases_7();
		return 1;
	}
	if (groupnum == 8)
	{
		map_aliases_8();
		return 1;
	}
	if (groupnum == 9)
	{
		map_aliases_9();
		return 1;
	}
	return 0;
};
