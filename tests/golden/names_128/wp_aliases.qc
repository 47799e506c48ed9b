void() map_aliases_1 =
{
	msg_entity = self;
	stuffcmd("alias aerowalk11 \"cmd aerowalk11\"\n");
	stuffcmd("alias aerowalk17 \"cmd aerowalk17\"\n");
	stuffcmd("alias aerowalk6 \"cmd aerowalk6\"\n");
	stuffcmd("alias aerowalk62 \"cmd aerowalk62\"\n");
	stuffcmd("alias aerowalk67 \"cmd aerowalk67\"\n");
	stuffcmd("alias aerowalk7 \"cmd aerowalk7\"\n");
	stuffcmd("alias aerowalk95 \"cmd aerowalk95\"\n");
	stuffcmd("alias aerowalk96 \"cmd aerowalk96\"\n");
	stuffcmd("alias base31 \"cmd base31\"\n");
	stuffcmd("alias base37 \"cmd base37\"\n");
	stuffcmd("alias base39 \"cmd base39\"\n");
	stuffcmd("alias base5 \"cmd base5\"\n");
	stuffcmd("alias base96 \"cmd base96\"\n");
	stuffcmd("alias bloodrun34 \"cmd bloodrun34\"\n");
	stuffcmd("alias bloodrun46 \"cmd bloodrun46\"\n");
	stuffcmd("alias bloodrun59 \"cmd bloodrun59\"\n");
};
void() map_aliases_2 =
{
	msg_entity = self;
	stuffcmd("alias ctf35 \"cmd ctf35\"\n");
	stuffcmd("alias ctf36 \"cmd ctf36\"\n");
	stuffcmd("alias ctf83 \"cmd ctf83\"\n");
	stuffcmd("alias dm30 \"cmd dm30\"\n");
	stuffcmd("alias dm41 \"cmd dm41\"\n");
	stuffcmd("alias dm72 \"cmd dm72\"\n");
	stuffcmd("alias dm9 \"cmd dm9\"\n");
	stuffcmd("alias e1m21 \"cmd e1m21\"\n");
	stuffcmd("alias e1m29 \"cmd e1m29\"\n");
	stuffcmd("alias e1m36 \"cmd e1m36\"\n");
	stuffcmd("alias e1m48 \"cmd e1m48\"\n");
	stuffcmd("alias e1m67 \"cmd e1m67\"\n");
	stuffcmd("alias e1m68 \"cmd e1m68\"\n");
	stuffcmd("alias e1m78 \"cmd e1m78\"\n");
	stuffcmd("alias e1m80 \"cmd e1m80\"\n");
	stuffcmd("alias e1m88 \"cmd e1m88\"\n");
};
void() map_aliases_3 =
{
	msg_entity = self;
	stuffcmd("alias e2m17 \"cmd e2m17\"\n");
	stuffcmd("alias e2m22 \"cmd e2m22\"\n");
	stuffcmd("alias e2m41 \"cmd e2m41\"\n");
	stuffcmd("alias e2m74 \"cmd e2m74\"\n");
	stuffcmd("alias e2m8 \"cmd e2m8\"\n");
	stuffcmd("alias e2m9 \"cmd e2m9\"\n");
	stuffcmd("alias e3m17 \"cmd e3m17\"\n");
	stuffcmd("alias e3m30 \"cmd e3m30\"\n");
	stuffcmd("alias e3m54 \"cmd e3m54\"\n");
	stuffcmd("alias e3m68 \"cmd e3m68\"\n");
	stuffcmd("alias e3m76 \"cmd e3m76\"\n");
	stuffcmd("alias e4m10 \"cmd e4m10\"\n");
	stuffcmd("alias e4m27 \"cmd e4m27\"\n");
	stuffcmd("alias e4m31 \"cmd e4m31\"\n");
	stuffcmd("alias e4m49 \"cmd e4m49\"\n");
	stuffcmd("alias e4m6 \"cmd e4m6\"\n");
};
void() map_aliases_4 =
{
	msg_entity = self;
	stuffcmd("alias e4m64 \"cmd e4m64\"\n");
	stuffcmd("alias e4m66 \"cmd e4m66\"\n");
	stuffcmd("alias e4m82 \"cmd e4m82\"\n");
	stuffcmd("alias e4m97 \"cmd e4m97\"\n");
	stuffcmd("alias end10 \"cmd end10\"\n");
	stuffcmd("alias end46 \"cmd end46\"\n");
	stuffcmd("alias end49 \"cmd end49\"\n");
	stuffcmd("alias end65 \"cmd end65\"\n");
	stuffcmd("alias end75 \"cmd end75\"\n");
	stuffcmd("alias end78 \"cmd end78\"\n");
	stuffcmd("alias end99 \"cmd end99\"\n");
	stuffcmd("alias fort13 \"cmd fort13\"\n");
	stuffcmd("alias fort24 \"cmd fort24\"\n");
	stuffcmd("alias fort30 \"cmd fort30\"\n");
	stuffcmd("alias fort40 \"cmd fort40\"\n");
	stuffcmd("alias fort8 \"cmd fort8\"\n");
};
void() map_aliases_5 =
{
	msg_entity = self;
	stuffcmd("alias fort92 \"cmd fort92\"\n");
	stuffcmd("alias hip17 \"cmd hip17\"\n");
	stuffcmd("alias hip31 \"cmd hip31\"\n");
	stuffcmd("alias hip46 \"cmd hip46\"\n");
	stuffcmd("alias hip49 \"cmd hip49\"\n");
	stuffcmd("alias hip6 \"cmd hip6\"\n");
	stuffcmd("alias hip64 \"cmd hip64\"\n");
	stuffcmd("alias hip68 \"cmd hip68\"\n");
	stuffcmd("alias q1dm19 \"cmd q1dm19\"\n");
	stuffcmd("alias q1dm49 \"cmd q1dm49\"\n");
	stuffcmd("alias q1dm58 \"cmd q1dm58\"\n");
	stuffcmd("alias q1dm8 \"cmd q1dm8\"\n");
	stuffcmd("alias rapture12 \"cmd rapture12\"\n");
	stuffcmd("alias rapture33 \"cmd rapture33\"\n");
	stuffcmd("alias rapture58 \"cmd rapture58\"\n");
	stuffcmd("alias rapture8 \"cmd rapture8\"\n");
};
void() map_aliases_6 =
{
	msg_entity = self;
	stuffcmd("alias rapture91 \"cmd rapture91\"\n");
	stuffcmd("alias ruins29 \"cmd ruins29\"\n");
	stuffcmd("alias ruins50 \"cmd ruins50\"\n");
	stuffcmd("alias ruins55 \"cmd ruins55\"\n");
	stuffcmd("alias ruins58 \"cmd ruins58\"\n");
	stuffcmd("alias ruins59 \"cmd ruins59\"\n");
	stuffcmd("alias ruins86 \"cmd ruins86\"\n");
	stuffcmd("alias ruins92 \"cmd ruins92\"\n");
	stuffcmd("alias ruins93 \"cmd ruins93\"\n");
	stuffcmd("alias shrine13 \"cmd shrine13\"\n");
	stuffcmd("alias shrine16 \"cmd shrine16\"\n");
	stuffcmd("alias shrine3 \"cmd shrine3\"\n");
	stuffcmd("alias shrine54 \"cmd shrine54\"\n");
	stuffcmd("alias shrine56 \"cmd shrine56\"\n");
	stuffcmd("alias shrine91 \"cmd shrine91\"\n");
	stuffcmd("alias spinev37 \"cmd spinev37\"\n");
};
void() map_aliases_7 =
{
	msg_entity = self;
	stuffcmd("alias spinev68 \"cmd spinev68\"\n");
	stuffcmd("alias spinev74 \"cmd spinev74\"\n");
	stuffcmd("alias start2 \"cmd start2\"\n");
	stuffcmd("alias start45 \"cmd start45\"\n");
	stuffcmd("alias start5 \"cmd start5\"\n");
	stuffcmd("alias start70 \"cmd start70\"\n");
	stuffcmd("alias start73 \"cmd start73\"\n");
	stuffcmd("alias start8 \"cmd start8\"\n");
	stuffcmd("alias start95 \"cmd start95\"\n");
	stuffcmd("alias tox17 \"cmd tox17\"\n");
	stuffcmd("alias tox31 \"cmd tox31\"\n");
	stuffcmd("alias tox39 \"cmd tox39\"\n");
	stuffcmd("alias tox42 \"cmd tox42\"\n");
	stuffcmd("alias tox49 \"cmd tox49\"\n");
	stuffcmd("alias tox53 \"cmd tox53\"\n");
	stuffcmd("alias tox61 \"cmd tox61\"\n");
};
void() map_aliases_8 =
{
	msg_entity = self;
	stuffcmd("alias tox66 \"cmd tox66\"\n");
	stuffcmd("alias tox71 \"cmd tox71\"\n");
	stuffcmd("alias utressor12 \"cmd utressor12\"\n");
	stuffcmd("alias utressor13 \"cmd utressor13\"\n");
	stuffcmd("alias utressor85 \"cmd utressor85\"\n");
	stuffcmd("alias well15 \"cmd well15\"\n");
	stuffcmd("alias well26 \"cmd well26\"\n");
	stuffcmd("alias well63 \"cmd well63\"\n");
	stuffcmd("alias well70 \"cmd well70\"\n");
	stuffcmd("alias well79 \"cmd well79\"\n");
	stuffcmd("alias well82 \"cmd well82\"\n");
	stuffcmd("alias ztn15 \"cmd ztn15\"\n");
	stuffcmd("alias ztn25 \"cmd ztn25\"\n");
	stuffcmd("alias ztn36 \"cmd ztn36\"\n");
	stuffcmd("alias ztn59 \"cmd ztn59\"\n");
	stuffcmd("alias ztn95 \"cmd ztn95\"\n");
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
	return 0;
};
