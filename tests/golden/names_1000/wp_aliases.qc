void() map_aliases_1 =
{
	msg_entity = self;
	stuffcmd("alias aerowalk1 \"cmd aerowalk1\"\n");
	stuffcmd("alias aerowalk11 \"cmd aerowalk11\"\n");
	stuffcmd("alias aerowalk12 \"cmd aerowalk12\"\n");
	stuffcmd("alias aerowalk13 \"cmd aerowalk13\"\n");
	stuffcmd("alias aerowalk15 \"cmd aerowalk15\"\n");
	stuffcmd("alias aerowalk18 \"cmd aerowalk18\"\n");
	stuffcmd("alias aerowalk19 \"cmd aerowalk19\"\n");
	stuffcmd("alias aerowalk20 \"cmd aerowalk20\"\n");
	stuffcmd("alias aerowalk21 \"cmd aerowalk21\"\n");
	stuffcmd("alias aerowalk23 \"cmd aerowalk23\"\n");
	stuffcmd("alias aerowalk24 \"cmd aerowalk24\"\n");
	stuffcmd("alias aerowalk25 \"cmd aerowalk25\"\n");
	stuffcmd("alias aerowalk27 \"cmd aerowalk27\"\n");
	stuffcmd("alias aerowalk28 \"cmd aerowalk28\"\n");
	stuffcmd("alias aerowalk3 \"cmd aerowalk3\"\n");
	stuffcmd("alias aerowalk30 \"cmd aerowalk30\"\n");
};
void() map_aliases_2 =
{
	msg_entity = self;
	stuffcmd("alias aerowalk33 \"cmd aerowalk33\"\n");
	stuffcmd("alias aerowalk39 \"cmd aerowalk39\"\n");
	stuffcmd("alias aerowalk4 \"cmd aerowalk4\"\n");
	stuffcmd("alias aerowalk40 \"cmd aerowalk40\"\n");
	stuffcmd("alias aerowalk45 \"cmd aerowalk45\"\n");
	stuffcmd("alias aerowalk47 \"cmd aerowalk47\"\n");
	stuffcmd("alias aerowalk52 \"cmd aerowalk52\"\n");
	stuffcmd("alias aerowalk53 \"cmd aerowalk53\"\n");
	stuffcmd("alias aerowalk56 \"cmd aerowalk56\"\n");
	stuffcmd("alias aerowalk60 \"cmd aerowalk60\"\n");
	stuffcmd("alias aerowalk68 \"cmd aerowalk68\"\n");
	stuffcmd("alias aerowalk69 \"cmd aerowalk69\"\n");
	stuffcmd("alias aerowalk7 \"cmd aerowalk7\"\n");
	stuffcmd("alias aerowalk73 \"cmd aerowalk73\"\n");
	stuffcmd("alias aerowalk74 \"cmd aerowalk74\"\n");
	stuffcmd("alias aerowalk75 \"cmd aerowalk75\"\n");
};
void() map_aliases_3 =
{
	msg_entity = self;
	stuffcmd("alias aerowalk77 \"cmd aerowalk77\"\n");
	stuffcmd("alias aerowalk78 \"cmd aerowalk78\"\n");
	stuffcmd("alias aerowalk80 \"cmd aerowalk80\"\n");
	stuffcmd("alias aerowalk81 \"cmd aerowalk81\"\n");
	stuffcmd("alias aerowalk82 \"cmd aerowalk82\"\n");
	stuffcmd("alias aerowalk83 \"cmd aerowalk83\"\n");
	stuffcmd("alias aerowalk84 \"cmd aerowalk84\"\n");
	stuffcmd("alias aerowalk85 \"cmd aerowalk85\"\n");
	stuffcmd("alias aerowalk88 \"cmd aerowalk88\"\n");
	stuffcmd("alias aerowalk91 \"cmd aerowalk91\"\n");
	stuffcmd("alias aerowalk92 \"cmd aerowalk92\"\n");
	stuffcmd("alias aerowalk94 \"cmd aerowalk94\"\n");
	stuffcmd("alias aerowalk95 \"cmd aerowalk95\"\n");
	stuffcmd("alias aerowalk99 \"cmd aerowalk99\"\n");
	stuffcmd("alias base1 \"cmd base1\"\n");
	stuffcmd("alias base11 \"cmd base11\"\n");
};
void() map_aliases_4 =
{
	msg_entity = self;
	stuffcmd("alias base13 \"cmd base13\"\n");
	stuffcmd("alias base14 \"cmd base14\"\n");
	stuffcmd("alias base15 \"cmd base15\"\n");
	stuffcmd("alias base17 \"cmd base17\"\n");
	stuffcmd("alias base19 \"cmd base19\"\n");
	stuffcmd("alias base2 \"cmd base2\"\n");
	stuffcmd("alias base21 \"cmd base21\"\n");
	stuffcmd("alias base22 \"cmd base22\"\n");
	stuffcmd("alias base23 \"cmd base23\"\n");
	stuffcmd("alias base32 \"cmd base32\"\n");
	stuffcmd("alias base33 \"cmd base33\"\n");
	stuffcmd("alias base39 \"cmd base39\"\n");
	stuffcmd("alias base42 \"cmd base42\"\n");
	stuffcmd("alias base49 \"cmd base49\"\n");
	stuffcmd("alias base5 \"cmd base5\"\n");
	stuffcmd("alias base50 \"cmd base50\"\n");
};
void() map_aliases_5 =
{
	msg_entity = self;
	stuffcmd("alias base51 \"cmd base51\"\n");
	stuffcmd("alias base52 \"cmd base52\"\n");
	stuffcmd("alias base54 \"cmd base54\"\n");
	stuffcmd("alias base57 \"cmd base57\"\n");
	stuffcmd("alias base59 \"cmd base59\"\n");
	stuffcmd("alias base6 \"cmd base6\"\n");
	stuffcmd("alias base60 \"cmd base60\"\n");
	stuffcmd("alias base62 \"cmd base62\"\n");
	stuffcmd("alias base66 \"cmd base66\"\n");
	stuffcmd("alias base67 \"cmd base67\"\n");
	stuffcmd("alias base68 \"cmd base68\"\n");
	stuffcmd("alias base69 \"cmd base69\"\n");
	stuffcmd("alias base71 \"cmd base71\"\n");
	stuffcmd("alias base74 \"cmd base74\"\n");
	stuffcmd("alias base75 \"cmd base75\"\n");
	stuffcmd("alias base77 \"cmd base77\"\n");
};
void() map_aliases_6 =
{
	msg_entity = self;
	stuffcmd("alias base78 \"cmd base78\"\n");
	stuffcmd("alias base8 \"cmd base8\"\n");
	stuffcmd("alias base80 \"cmd base80\"\n");
	stuffcmd("alias base81 \"cmd base81\"\n");
	stuffcmd("alias base83 \"cmd base83\"\n");
	stuffcmd("alias base85 \"cmd base85\"\n");
	stuffcmd("alias base88 \"cmd base88\"\n");
	stuffcmd("alias base91 \"cmd base91\"\n");
	stuffcmd("alias base92 \"cmd base92\"\n");
	stuffcmd("alias base93 \"cmd base93\"\n");
	stuffcmd("alias base94 \"cmd base94\"\n");
	stuffcmd("alias base95 \"cmd base95\"\n");
	stuffcmd("alias base98 \"cmd base98\"\n");
	stuffcmd("alias base99 \"cmd base99\"\n");
	stuffcmd("alias bloodrun12 \"cmd bloodrun12\"\n");
	stuffcmd("alias bloodrun13 \"cmd bloodrun13\"\n");
};
void() map_aliases_7 =
{
	msg_entity = self;
	stuffcmd("alias bloodrun2 \"cmd bloodrun2\"\n");
	stuffcmd("alias bloodrun20 \"cmd bloodrun20\"\n");
	stuffcmd("alias bloodrun22 \"cmd bloodrun22\"\n");
	stuffcmd("alias bloodrun24 \"cmd bloodrun24\"\n");
	stuffcmd("alias bloodrun26 \"cmd bloodrun26\"\n");
	stuffcmd("alias bloodrun28 \"cmd bloodrun28\"\n");
	stuffcmd("alias bloodrun29 \"cmd bloodrun29\"\n");
	stuffcmd("alias bloodrun35 \"cmd bloodrun35\"\n");
	stuffcmd("alias bloodrun39 \"cmd bloodrun39\"\n");
	stuffcmd("alias bloodrun40 \"cmd bloodrun40\"\n");
	stuffcmd("alias bloodrun41 \"cmd bloodrun41\"\n");
	stuffcmd("alias bloodrun43 \"cmd bloodrun43\"\n");
	stuffcmd("alias bloodrun44 \"cmd bloodrun44\"\n");
	stuffcmd("alias bloodrun49 \"cmd bloodrun49\"\n");
	stuffcmd("alias bloodrun51 \"cmd bloodrun51\"\n");
	stuffcmd("alias bloodrun60 \"cmd bloodrun60\"\n");
};
void() map_aliases_8 =
{
	msg_entity = self;
	stuffcmd("alias bloodrun61 \"cmd bloodrun61\"\n");
	stuffcmd("alias bloodrun63 \"cmd bloodrun63\"\n");
	stuffcmd("alias bloodrun69 \"cmd bloodrun69\"\n");
	stuffcmd("alias bloodrun7 \"cmd bloodrun7\"\n");
	stuffcmd("alias bloodrun71 \"cmd bloodrun71\"\n");
	stuffcmd("alias bloodrun73 \"cmd bloodrun73\"\n");
	stuffcmd("alias bloodrun74 \"cmd bloodrun74\"\n");
	stuffcmd("alias bloodrun77 \"cmd bloodrun77\"\n");
	stuffcmd("alias bloodrun78 \"cmd bloodrun78\"\n");
	stuffcmd("alias bloodrun79 \"cmd bloodrun79\"\n");
	stuffcmd("alias bloodrun81 \"cmd bloodrun81\"\n");
	stuffcmd("alias bloodrun82 \"cmd bloodrun82\"\n");
	stuffcmd("alias bloodrun83 \"cmd bloodrun83\"\n");
	stuffcmd("alias bloodrun84 \"cmd bloodrun84\"\n");
	stuffcmd("alias bloodrun85 \"cmd bloodrun85\"\n");
	stuffcmd("alias bloodrun88 \"cmd bloodrun88\"\n");
};
void() map_aliases_9 =
{
	msg_entity = self;
	stuffcmd("alias bloodrun90 \"cmd bloodrun90\"\n");
	stuffcmd("alias bloodrun92 \"cmd bloodrun92\"\n");
	stuffcmd("alias bloodrun93 \"cmd bloodrun93\"\n");
	stuffcmd("alias bloodrun94 \"cmd bloodrun94\"\n");
	stuffcmd("alias bloodrun95 \"cmd bloodrun95\"\n");
	stuffcmd("alias bloodrun96 \"cmd bloodrun96\"\n");
	stuffcmd("alias bloodrun98 \"cmd bloodrun98\"\n");
	stuffcmd("alias bloodrun99 \"cmd bloodrun99\"\n");
	stuffcmd("alias ctf16 \"cmd ctf16\"\n");
	stuffcmd("alias ctf18 \"cmd ctf18\"\n");
	stuffcmd("alias ctf22 \"cmd ctf22\"\n");
	stuffcmd("alias ctf23 \"cmd ctf23\"\n");
	stuffcmd("alias ctf26 \"cmd ctf26\"\n");
	stuffcmd("alias ctf3 \"cmd ctf3\"\n");
	stuffcmd("alias ctf30 \"cmd ctf30\"\n");
	stuffcmd("alias ctf35 \"cmd ctf35\"\n");
};
void() map_aliases_10 =
{
	msg_entity = self;
	stuffcmd("alias ctf36 \"cmd ctf36\"\n");
	stuffcmd("alias ctf37 \"cmd ctf37\"\n");
	stuffcmd("alias ctf39 \"cmd ctf39\"\n");
	stuffcmd("alias ctf41 \"cmd ctf41\"\n");
	stuffcmd("alias ctf43 \"cmd ctf43\"\n");
	stuffcmd("alias ctf46 \"cmd ctf46\"\n");
	stuffcmd("alias ctf48 \"cmd ctf48\"\n");
	stuffcmd("alias ctf52 \"cmd ctf52\"\n");
	stuffcmd("alias ctf56 \"cmd ctf56\"\n");
	stuffcmd("alias ctf57 \"cmd ctf57\"\n");
	stuffcmd("alias ctf59 \"cmd ctf59\"\n");
	stuffcmd("alias ctf6 \"cmd ctf6\"\n");
	stuffcmd("alias ctf60 \"cmd ctf60\"\n");
	stuffcmd("alias ctf61 \"cmd ctf61\"\n");
	stuffcmd("alias ctf63 \"cmd ctf63\"\n");
	stuffcmd("alias ctf64 \"cmd ctf64\"\n");
};
void() map_aliases_11 =
{
	msg_entity = self;
	stuffcmd("alias ctf65 \"cmd ctf65\"\n");
	stuffcmd("alias ctf7 \"cmd ctf7\"\n");
	stuffcmd("alias ctf70 \"cmd ctf70\"\n");
	stuffcmd("alias ctf71 \"cmd ctf71\"\n");
	stuffcmd("alias ctf73 \"cmd ctf73\"\n");
	stuffcmd("alias ctf75 \"cmd ctf75\"\n");
	stuffcmd("alias ctf78 \"cmd ctf78\"\n");
	stuffcmd("alias ctf79 \"cmd ctf79\"\n");
	stuffcmd("alias ctf81 \"cmd ctf81\"\n");
	stuffcmd("alias ctf85 \"cmd ctf85\"\n");
	stuffcmd("alias ctf89 \"cmd ctf89\"\n");
	stuffcmd("alias ctf93 \"cmd ctf93\"\n");
	stuffcmd("alias ctf94 \"cmd ctf94\"\n");
	stuffcmd("alias ctf97 \"cmd ctf97\"\n");
	stuffcmd("alias ctf99 \"cmd ctf99\"\n");
	stuffcmd("alias dm1 \"cmd dm1\"\n");
};
void() map_aliases_12 =
{
	msg_entity = self;
	stuffcmd("alias dm11 \"cmd dm11\"\n");
	stuffcmd("alias dm12 \"cmd dm12\"\n");
	stuffcmd("alias dm13 \"cmd dm13\"\n");
	stuffcmd("alias dm27 \"cmd dm27\"\n");
	stuffcmd("alias dm29 \"cmd dm29\"\n");
	stuffcmd("alias dm3 \"cmd dm3\"\n");
	stuffcmd("alias dm30 \"cmd dm30\"\n");
	stuffcmd("alias dm31 \"cmd dm31\"\n");
	stuffcmd("alias dm32 \"cmd dm32\"\n");
	stuffcmd("alias dm33 \"cmd dm33\"\n");
	stuffcmd("alias dm36 \"cmd dm36\"\n");
	stuffcmd("alias dm38 \"cmd dm38\"\n");
	stuffcmd("alias dm40 \"cmd dm40\"\n");
	stuffcmd("alias dm42 \"cmd dm42\"\n");
	stuffcmd("alias dm43 \"cmd dm43\"\n");
	stuffcmd("alias dm44 \"cmd dm44\"\n");
};
void() map_aliases_13 =
{
	msg_entity = self;
	stuffcmd("alias dm45 \"cmd dm45\"\n");
	stuffcmd("alias dm47 \"cmd dm47\"\n");
	stuffcmd("alias dm48 \"cmd dm48\"\n");
	stuffcmd("alias dm51 \"cmd dm51\"\n");
	stuffcmd("alias dm58 \"cmd dm58\"\n");
	stuffcmd("alias dm59 \"cmd dm59\"\n");
	stuffcmd("alias dm6 \"cmd dm6\"\n");
	stuffcmd("alias dm60 \"cmd dm60\"\n");
	stuffcmd("alias dm61 \"cmd dm61\"\n");
	stuffcmd("alias dm64 \"cmd dm64\"\n");
	stuffcmd("alias dm68 \"cmd dm68\"\n");
	stuffcmd("alias dm71 \"cmd dm71\"\n");
	stuffcmd("alias dm72 \"cmd dm72\"\n");
	stuffcmd("alias dm74 \"cmd dm74\"\n");
	stuffcmd("alias dm75 \"cmd dm75\"\n");
	stuffcmd("alias dm76 \"cmd dm76\"\n");
};
void() map_aliases_14 =
{
	msg_entity = self;
	stuffcmd("alias dm78 \"cmd dm78\"\n");
	stuffcmd("alias dm79 \"cmd dm79\"\n");
	stuffcmd("alias dm8 \"cmd dm8\"\n");
	stuffcmd("alias dm80 \"cmd dm80\"\n");
	stuffcmd("alias dm81 \"cmd dm81\"\n");
	stuffcmd("alias dm84 \"cmd dm84\"\n");
	stuffcmd("alias dm85 \"cmd dm85\"\n");
	stuffcmd("alias dm87 \"cmd dm87\"\n");
	stuffcmd("alias dm88 \"cmd dm88\"\n");
	stuffcmd("alias dm91 \"cmd dm91\"\n");
	stuffcmd("alias dm94 \"cmd dm94\"\n");
	stuffcmd("alias dm96 \"cmd dm96\"\n");
	stuffcmd("alias dm97 \"cmd dm97\"\n");
	stuffcmd("alias dm98 \"cmd dm98\"\n");
	stuffcmd("alias e1m13 \"cmd e1m13\"\n");
	stuffcmd("alias e1m15 \"cmd e1m15\"\n");
};
void() map_aliases_15 =
{
	msg_entity = self;
	stuffcmd("alias e1m16 \"cmd e1m16\"\n");
	stuffcmd("alias e1m18 \"cmd e1m18\"\n");
	stuffcmd("alias e1m2 \"cmd e1m2\"\n");
	stuffcmd("alias e1m21 \"cmd e1m21\"\n");
	stuffcmd("alias e1m22 \"cmd e1m22\"\n");
	stuffcmd("alias e1m26 \"cmd e1m26\"\n");
	stuffcmd("alias e1m29 \"cmd e1m29\"\n");
	stuffcmd("alias e1m3 \"cmd e1m3\"\n");
	stuffcmd("alias e1m31 \"cmd e1m31\"\n");
	stuffcmd("alias e1m32 \"cmd e1m32\"\n");
	stuffcmd("alias e1m37 \"cmd e1m37\"\n");
	stuffcmd("alias e1m39 \"cmd e1m39\"\n");
	stuffcmd("alias e1m4 \"cmd e1m4\"\n");
	stuffcmd("alias e1m40 \"cmd e1m40\"\n");
	stuffcmd("alias e1m41 \"cmd e1m41\"\n");
	stuffcmd("alias e1m42 \"cmd e1m42\"\n");
};
void() map_aliases_16 =
{
	msg_entity = self;
	stuffcmd("alias e1m44 \"cmd e1m44\"\n");
	stuffcmd("alias e1m45 \"cmd e1m45\"\n");
	stuffcmd("alias e1m47 \"cmd e1m47\"\n");
	stuffcmd("alias e1m49 \"cmd e1m49\"\n");
	stuffcmd("alias e1m50 \"cmd e1m50\"\n");
	stuffcmd("alias e1m55 \"cmd e1m55\"\n");
	stuffcmd("alias e1m56 \"cmd e1m56\"\n");
	stuffcmd("alias e1m59 \"cmd e1m59\"\n");
	stuffcmd("alias e1m60 \"cmd e1m60\"\n");
	stuffcmd("alias e1m61 \"cmd e1m61\"\n");
	stuffcmd("alias e1m63 \"cmd e1m63\"\n");
	stuffcmd("alias e1m65 \"cmd e1m65\"\n");
	stuffcmd("alias e1m69 \"cmd e1m69\"\n");
	stuffcmd("alias e1m70 \"cmd e1m70\"\n");
	stuffcmd("alias e1m71 \"cmd e1m71\"\n");
	stuffcmd("alias e1m74 \"cmd e1m74\"\n");
};
void() map_aliases_17 =
{
	msg_entity = self;
	stuffcmd("alias e1m77 \"cmd e1m77\"\n");
	stuffcmd("alias e1m78 \"cmd e1m78\"\n");
	stuffcmd("alias e1m8 \"cmd e1m8\"\n");
	stuffcmd("alias e1m81 \"cmd e1m81\"\n");
	stuffcmd("alias e1m82 \"cmd e1m82\"\n");
	stuffcmd("alias e1m83 \"cmd e1m83\"\n");
	stuffcmd("alias e1m86 \"cmd e1m86\"\n");
	stuffcmd("alias e1m87 \"cmd e1m87\"\n");
	stuffcmd("alias e1m89 \"cmd e1m89\"\n");
	stuffcmd("alias e1m9 \"cmd e1m9\"\n");
	stuffcmd("alias e1m91 \"cmd e1m91\"\n");
	stuffcmd("alias e1m92 \"cmd e1m92\"\n");
	stuffcmd("alias e1m95 \"cmd e1m95\"\n");
	stuffcmd("alias e1m97 \"cmd e1m97\"\n");
	stuffcmd("alias e1m98 \"cmd e1m98\"\n");
	stuffcmd("alias e2m11 \"cmd e2m11\"\n");
};
void() map_aliases_18 =
{
	msg_entity = self;
	stuffcmd("alias e2m12 \"cmd e2m12\"\n");
	stuffcmd("alias e2m14 \"cmd e2m14\"\n");
	stuffcmd("alias e2m16 \"cmd e2m16\"\n");
	stuffcmd("alias e2m17 \"cmd e2m17\"\n");
	stuffcmd("alias e2m18 \"cmd e2m18\"\n");
	stuffcmd("alias e2m20 \"cmd e2m20\"\n");
	stuffcmd("alias e2m22 \"cmd e2m22\"\n");
	stuffcmd("alias e2m23 \"cmd e2m23\"\n");
	stuffcmd("alias e2m24 \"cmd e2m24\"\n");
	stuffcmd("alias e2m25 \"cmd e2m25\"\n");
	stuffcmd("alias e2m28 \"cmd e2m28\"\n");
	stuffcmd("alias e2m3 \"cmd e2m3\"\n");
	stuffcmd("alias e2m32 \"cmd e2m32\"\n");
	stuffcmd("alias e2m34 \"cmd e2m34\"\n");
	stuffcmd("alias e2m35 \"cmd e2m35\"\n");
	stuffcmd("alias e2m38 \"cmd e2m38\"\n");
};
void() map_aliases_19 =
{
	msg_entity = self;
	stuffcmd("alias e2m39 \"cmd e2m39\"\n");
	stuffcmd("alias e2m40 \"cmd e2m40\"\n");
	stuffcmd("alias e2m43 \"cmd e2m43\"\n");
	stuffcmd("alias e2m44 \"cmd e2m44\"\n");
	stuffcmd("alias e2m46 \"cmd e2m46\"\n");
	stuffcmd("alias e2m52 \"cmd e2m52\"\n");
	stuffcmd("alias e2m56 \"cmd e2m56\"\n");
	stuffcmd("alias e2m58 \"cmd e2m58\"\n");
	stuffcmd("alias e2m6 \"cmd e2m6\"\n");
	stuffcmd("alias e2m61 \"cmd e2m61\"\n");
	stuffcmd("alias e2m64 \"cmd e2m64\"\n");
	stuffcmd("alias e2m65 \"cmd e2m65\"\n");
	stuffcmd("alias e2m66 \"cmd e2m66\"\n");
	stuffcmd("alias e2m67 \"cmd e2m67\"\n");
	stuffcmd("alias e2m68 \"cmd e2m68\"\n");
	stuffcmd("alias e2m7 \"cmd e2m7\"\n");
};
void() map_aliases_20 =
{
	msg_entity = self;
	stuffcmd("alias e2m70 \"cmd e2m70\"\n");
	stuffcmd("alias e2m76 \"cmd e2m76\"\n");
	stuffcmd("alias e2m79 \"cmd e2m79\"\n");
	stuffcmd("alias e2m8 \"cmd e2m8\"\n");
	stuffcmd("alias e2m83 \"cmd e2m83\"\n");
	stuffcmd("alias e2m85 \"cmd e2m85\"\n");
	stuffcmd("alias e2m86 \"cmd e2m86\"\n");
	stuffcmd("alias e2m87 \"cmd e2m87\"\n");
	stuffcmd("alias e2m89 \"cmd e2m89\"\n");
	stuffcmd("alias e2m90 \"cmd e2m90\"\n");
	stuffcmd("alias e2m92 \"cmd e2m92\"\n");
	stuffcmd("alias e2m95 \"cmd e2m95\"\n");
	stuffcmd("alias e2m96 \"cmd e2m96\"\n");
	stuffcmd("alias e2m99 \"cmd e2m99\"\n");
	stuffcmd("alias e3m1 \"cmd e3m1\"\n");
	stuffcmd("alias e3m12 \"cmd e3m12\"\n");
};
void() map_aliases_21 =
{
	msg_entity = self;
	stuffcmd("alias e3m19 \"cmd e3m19\"\n");
	stuffcmd("alias e3m2 \"cmd e3m2\"\n");
	stuffcmd("alias e3m20 \"cmd e3m20\"\n");
	stuffcmd("alias e3m21 \"cmd e3m21\"\n");
	stuffcmd("alias e3m23 \"cmd e3m23\"\n");
	stuffcmd("alias e3m25 \"cmd e3m25\"\n");
	stuffcmd("alias e3m26 \"cmd e3m26\"\n");
	stuffcmd("alias e3m28 \"cmd e3m28\"\n");
	stuffcmd("alias e3m29 \"cmd e3m29\"\n");
	stuffcmd("alias e3m30 \"cmd e3m30\"\n");
	stuffcmd("alias e3m32 \"cmd e3m32\"\n");
	stuffcmd("alias e3m33 \"cmd e3m33\"\n");
	stuffcmd("alias e3m35 \"cmd e3m35\"\n");
	stuffcmd("alias e3m36 \"cmd e3m36\"\n");
	stuffcmd("alias e3m37 \"cmd e3m37\"\n");
	stuffcmd("alias e3m38 \"cmd e3m38\"\n");
};
void() map_aliases_22 =
{
	msg_entity = self;
	stuffcmd("alias e3m42 \"cmd e3m42\"\n");
	stuffcmd("alias e3m44 \"cmd e3m44\"\n");
	stuffcmd("alias e3m48 \"cmd e3m48\"\n");
	stuffcmd("alias e3m5 \"cmd e3m5\"\n");
	stuffcmd("alias e3m50 \"cmd e3m50\"\n");
	stuffcmd("alias e3m51 \"cmd e3m51\"\n");
	stuffcmd("alias e3m52 \"cmd e3m52\"\n");
	stuffcmd("alias e3m54 \"cmd e3m54\"\n");
	stuffcmd("alias e3m56 \"cmd e3m56\"\n");
	stuffcmd("alias e3m58 \"cmd e3m58\"\n");
	stuffcmd("alias e3m6 \"cmd e3m6\"\n");
	stuffcmd("alias e3m60 \"cmd e3m60\"\n");
	stuffcmd("alias e3m61 \"cmd e3m61\"\n");
	stuffcmd("alias e3m63 \"cmd e3m63\"\n");
	stuffcmd("alias e3m64 \"cmd e3m64\"\n");
	stuffcmd("alias e3m65 \"cmd e3m65\"\n");
};
void() map_aliases_23 =
{
	msg_entity = self;
	stuffcmd("alias e3m7 \"cmd e3m7\"\n");
	stuffcmd("alias e3m70 \"cmd e3m70\"\n");
	stuffcmd("alias e3m73 \"cmd e3m73\"\n");
	stuffcmd("alias e3m75 \"cmd e3m75\"\n");
	stuffcmd("alias e3m76 \"cmd e3m76\"\n");
	stuffcmd("alias e3m77 \"cmd e3m77\"\n");
	stuffcmd("alias e3m79 \"cmd e3m79\"\n");
	stuffcmd("alias e3m8 \"cmd e3m8\"\n");
	stuffcmd("alias e3m83 \"cmd e3m83\"\n");
	stuffcmd("alias e3m84 \"cmd e3m84\"\n");
	stuffcmd("alias e3m88 \"cmd e3m88\"\n");
	stuffcmd("alias e3m9 \"cmd e3m9\"\n");
	stuffcmd("alias e3m92 \"cmd e3m92\"\n");
	stuffcmd("alias e3m95 \"cmd e3m95\"\n");
	stuffcmd("alias e3m97 \"cmd e3m97\"\n");
	stuffcmd("alias e3m98 \"cmd e3m98\"\n");
};
void() map_aliases_24 =
{
	msg_entity = self;
	stuffcmd("alias e3m99 \"cmd e3m99\"\n");
	stuffcmd("alias e4m1 \"cmd e4m1\"\n");
	stuffcmd("alias e4m12 \"cmd e4m12\"\n");
	stuffcmd("alias e4m14 \"cmd e4m14\"\n");
	stuffcmd("alias e4m15 \"cmd e4m15\"\n");
	stuffcmd("alias e4m19 \"cmd e4m19\"\n");
	stuffcmd("alias e4m2 \"cmd e4m2\"\n");
	stuffcmd("alias e4m20 \"cmd e4m20\"\n");
	stuffcmd("alias e4m22 \"cmd e4m22\"\n");
	stuffcmd("alias e4m24 \"cmd e4m24\"\n");
	stuffcmd("alias e4m25 \"cmd e4m25\"\n");
	stuffcmd("alias e4m26 \"cmd e4m26\"\n");
	stuffcmd("alias e4m28 \"cmd e4m28\"\n");
	stuffcmd("alias e4m29 \"cmd e4m29\"\n");
	stuffcmd("alias e4m30 \"cmd e4m30\"\n");
	stuffcmd("alias e4m35 \"cmd e4m35\"\n");
};
void() map_aliases_25 =
{
	msg_entity = self;
	stuffcmd("alias e4m36 \"cmd e4m36\"\n");
	stuffcmd("alias e4m37 \"cmd e4m37\"\n");
	stuffcmd("alias e4m39 \"cmd e4m39\"\n");
	stuffcmd("alias e4m40 \"cmd e4m40\"\n");
	stuffcmd("alias e4m41 \"cmd e4m41\"\n");
	stuffcmd("alias e4m44 \"cmd e4m44\"\n");
	stuffcmd("alias e4m47 \"cmd e4m47\"\n");
	stuffcmd("alias e4m56 \"cmd e4m56\"\n");
	stuffcmd("alias e4m58 \"cmd e4m58\"\n");
	stuffcmd("alias e4m6 \"cmd e4m6\"\n");
	stuffcmd("alias e4m64 \"cmd e4m64\"\n");
	stuffcmd("alias e4m67 \"cmd e4m67\"\n");
	stuffcmd("alias e4m69 \"cmd e4m69\"\n");
	stuffcmd("alias e4m70 \"cmd e4m70\"\n");
	stuffcmd("alias e4m71 \"cmd e4m71\"\n");
	stuffcmd("alias e4m74 \"cmd e4m74\"\n");
};
void() map_aliases_26 =
{
	msg_entity = self;
	stuffcmd("alias e4m75 \"cmd e4m75\"\n");
	stuffcmd("alias e4m79 \"cmd e4m79\"\n");
	stuffcmd("alias e4m8 \"cmd e4m8\"\n");
	stuffcmd("alias e4m80 \"cmd e4m80\"\n");
	stuffcmd("alias e4m83 \"cmd e4m83\"\n");
	stuffcmd("alias e4m88 \"cmd e4m88\"\n");
	stuffcmd("alias e4m9 \"cmd e4m9\"\n");
	stuffcmd("alias e4m92 \"cmd e4m92\"\n");
	stuffcmd("alias e4m94 \"cmd e4m94\"\n");
	stuffcmd("alias e4m96 \"cmd e4m96\"\n");
	stuffcmd("alias e4m99 \"cmd e4m99\"\n");
	stuffcmd("alias end1 \"cmd end1\"\n");
	stuffcmd("alias end10 \"cmd end10\"\n");
	stuffcmd("alias end13 \"cmd end13\"\n");
	stuffcmd("alias end14 \"cmd end14\"\n");
	stuffcmd("alias end17 \"cmd end17\"\n");
};
void() map_aliases_27 =
{
	msg_entity = self;
	stuffcmd("alias end18 \"cmd end18\"\n");
	stuffcmd("alias end19 \"cmd end19\"\n");
	stuffcmd("alias end20 \"cmd end20\"\n");
	stuffcmd("alias end22 \"cmd end22\"\n");
	stuffcmd("alias end23 \"cmd end23\"\n");
	stuffcmd("alias end25 \"cmd end25\"\n");
	stuffcmd("alias end28 \"cmd end28\"\n");
	stuffcmd("alias end29 \"cmd end29\"\n");
	stuffcmd("alias end3 \"cmd end3\"\n");
	stuffcmd("alias end31 \"cmd end31\"\n");
	stuffcmd("alias end32 \"cmd end32\"\n");
	stuffcmd("alias end36 \"cmd end36\"\n");
	stuffcmd("alias end37 \"cmd end37\"\n");
	stuffcmd("alias end39 \"cmd end39\"\n");
	stuffcmd("alias end40 \"cmd end40\"\n");
	stuffcmd("alias end41 \"cmd end41\"\n");
};
void() map_aliases_28 =
{
	msg_entity = self;
	stuffcmd("alias end44 \"cmd end44\"\n");
	stuffcmd("alias end45 \"cmd end45\"\n");
	stuffcmd("alias end48 \"cmd end48\"\n");
	stuffcmd("alias end5 \"cmd end5\"\n");
	stuffcmd("alias end50 \"cmd end50\"\n");
	stuffcmd("alias end51 \"cmd end51\"\n");
	stuffcmd("alias end57 \"cmd end57\"\n");
	stuffcmd("alias end58 \"cmd end58\"\n");
	stuffcmd("alias end60 \"cmd end60\"\n");
	stuffcmd("alias end65 \"cmd end65\"\n");
	stuffcmd("alias end68 \"cmd end68\"\n");
	stuffcmd("alias end69 \"cmd end69\"\n");
	stuffcmd("alias end70 \"cmd end70\"\n");
	stuffcmd("alias end71 \"cmd end71\"\n");
	stuffcmd("alias end75 \"cmd end75\"\n");
	stuffcmd("alias end76 \"cmd end76\"\n");
};
void() map_aliases_29 =
{
	msg_entity = self;
	stuffcmd("alias end79 \"cmd end79\"\n");
	stuffcmd("alias end8 \"cmd end8\"\n");
	stuffcmd("alias end81 \"cmd end81\"\n");
	stuffcmd("alias end85 \"cmd end85\"\n");
	stuffcmd("alias end89 \"cmd end89\"\n");
	stuffcmd("alias end90 \"cmd end90\"\n");
	stuffcmd("alias end91 \"cmd end91\"\n");
	stuffcmd("alias end92 \"cmd end92\"\n");
	stuffcmd("alias end93 \"cmd end93\"\n");
	stuffcmd("alias end96 \"cmd end96\"\n");
	stuffcmd("alias end98 \"cmd end98\"\n");
	stuffcmd("alias fort10 \"cmd fort10\"\n");
	stuffcmd("alias fort11 \"cmd fort11\"\n");
	stuffcmd("alias fort13 \"cmd fort13\"\n");
	stuffcmd("alias fort14 \"cmd fort14\"\n");
	stuffcmd("alias fort17 \"cmd fort17\"\n");
};
void() map_aliases_30 =
{
	msg_entity = self;
	stuffcmd("alias fort18 \"cmd fort18\"\n");
	stuffcmd("alias fort2 \"cmd fort2\"\n");
	stuffcmd("alias fort22 \"cmd fort22\"\n");
	stuffcmd("alias fort23 \"cmd fort23\"\n");
	stuffcmd("alias fort28 \"cmd fort28\"\n");
	stuffcmd("alias fort29 \"cmd fort29\"\n");
	stuffcmd("alias fort30 \"cmd fort30\"\n");
	stuffcmd("alias fort31 \"cmd fort31\"\n");
	stuffcmd("alias fort35 \"cmd fort35\"\n");
	stuffcmd("alias fort36 \"cmd fort36\"\n");
	stuffcmd("alias fort38 \"cmd fort38\"\n");
	stuffcmd("alias fort39 \"cmd fort39\"\n");
	stuffcmd("alias fort41 \"cmd fort41\"\n");
	stuffcmd("alias fort42 \"cmd fort42\"\n");
	stuffcmd("alias fort45 \"cmd fort45\"\n");
	stuffcmd("alias fort47 \"cmd fort47\"\n");
};
void() map_aliases_31 =
{
	msg_entity = self;
	stuffcmd("alias fort48 \"cmd fort48\"\n");
	stuffcmd("alias fort49 \"cmd fort49\"\n");
	stuffcmd("alias fort50 \"cmd fort50\"\n");
	stuffcmd("alias fort51 \"cmd fort51\"\n");
	stuffcmd("alias fort53 \"cmd fort53\"\n");
	stuffcmd("alias fort6 \"cmd fort6\"\n");
	stuffcmd("alias fort60 \"cmd fort60\"\n");
	stuffcmd("alias fort62 \"cmd fort62\"\n");
	stuffcmd("alias fort64 \"cmd fort64\"\n");
	stuffcmd("alias fort65 \"cmd fort65\"\n");
	stuffcmd("alias fort66 \"cmd fort66\"\n");
	stuffcmd("alias fort68 \"cmd fort68\"\n");
	stuffcmd("alias fort69 \"cmd fort69\"\n");
	stuffcmd("alias fort7 \"cmd fort7\"\n");
	stuffcmd("alias fort70 \"cmd fort70\"\n");
	stuffcmd("alias fort72 \"cmd fort72\"\n");
};
void() map_aliases_32 =
{
	msg_entity = self;
	stuffcmd("alias fort73 \"cmd fort73\"\n");
	stuffcmd("alias fort74 \"cmd fort74\"\n");
	stuffcmd("alias fort79 \"cmd fort79\"\n");
	stuffcmd("alias fort8 \"cmd fort8\"\n");
	stuffcmd("alias fort82 \"cmd fort82\"\n");
	stuffcmd("alias fort84 \"cmd fort84\"\n");
	stuffcmd("alias fort87 \"cmd fort87\"\n");
	stuffcmd("alias fort88 \"cmd fort88\"\n");
	stuffcmd("alias fort90 \"cmd fort90\"\n");
	stuffcmd("alias fort94 \"cmd fort94\"\n");
	stuffcmd("alias fort95 \"cmd fort95\"\n");
	stuffcmd("alias fort97 \"cmd fort97\"\n");
	stuffcmd("alias fort98 \"cmd fort98\"\n");
	stuffcmd("alias hip15 \"cmd hip15\"\n");
	stuffcmd("alias hip16 \"cmd hip16\"\n");
	stuffcmd("alias hip18 \"cmd hip18\"\n");
};
void() map_aliases_33 =
{
	msg_entity = self;
	stuffcmd("alias hip19 \"cmd hip19\"\n");
	stuffcmd("alias hip2 \"cmd hip2\"\n");
	stuffcmd("alias hip20 \"cmd hip20\"\n");
	stuffcmd("alias hip22 \"cmd hip22\"\n");
	stuffcmd("alias hip23 \"cmd hip23\"\n");
	stuffcmd("alias hip24 \"cmd hip24\"\n");
	stuffcmd("alias hip26 \"cmd hip26\"\n");
	stuffcmd("alias hip28 \"cmd hip28\"\n");
	stuffcmd("alias hip3 \"cmd hip3\"\n");
	stuffcmd("alias hip34 \"cmd hip34\"\n");
	stuffcmd("alias hip36 \"cmd hip36\"\n");
	stuffcmd("alias hip37 \"cmd hip37\"\n");
	stuffcmd("alias hip39 \"cmd hip39\"\n");
	stuffcmd("alias hip41 \"cmd hip41\"\n");
	stuffcmd("alias hip42 \"cmd hip42\"\n");
	stuffcmd("alias hip44 \"cmd hip44\"\n");
};
void() map_aliases_34 =
{
	msg_entity = self;
	stuffcmd("alias hip47 \"cmd hip47\"\n");
	stuffcmd("alias hip49 \"cmd hip49\"\n");
	stuffcmd("alias hip5 \"cmd hip5\"\n");
	stuffcmd("alias hip54 \"cmd hip54\"\n");
	stuffcmd("alias hip58 \"cmd hip58\"\n");
	stuffcmd("alias hip6 \"cmd hip6\"\n");
	stuffcmd("alias hip61 \"cmd hip61\"\n");
	stuffcmd("alias hip62 \"cmd hip62\"\n");
	stuffcmd("alias hip63 \"cmd hip63\"\n");
	stuffcmd("alias hip64 \"cmd hip64\"\n");
	stuffcmd("alias hip67 \"cmd hip67\"\n");
	stuffcmd("alias hip69 \"cmd hip69\"\n");
	stuffcmd("alias hip78 \"cmd hip78\"\n");
	stuffcmd("alias hip82 \"cmd hip82\"\n");
	stuffcmd("alias hip83 \"cmd hip83\"\n");
	stuffcmd("alias hip85 \"cmd hip85\"\n");
};
void() map_aliases_35 =
{
	msg_entity = self;
	stuffcmd("alias hip88 \"cmd hip88\"\n");
	stuffcmd("alias hip9 \"cmd hip9\"\n");
	stuffcmd("alias hip91 \"cmd hip91\"\n");
	stuffcmd("alias hip94 \"cmd hip94\"\n");
	stuffcmd("alias hip97 \"cmd hip97\"\n");
	stuffcmd("alias hip99 \"cmd hip99\"\n");
	stuffcmd("alias q1dm10 \"cmd q1dm10\"\n");
	stuffcmd("alias q1dm13 \"cmd q1dm13\"\n");
	stuffcmd("alias q1dm14 \"cmd q1dm14\"\n");
	stuffcmd("alias q1dm18 \"cmd q1dm18\"\n");
	stuffcmd("alias q1dm19 \"cmd q1dm19\"\n");
	stuffcmd("alias q1dm2 \"cmd q1dm2\"\n");
	stuffcmd("alias q1dm20 \"cmd q1dm20\"\n");
	stuffcmd("alias q1dm21 \"cmd q1dm21\"\n");
	stuffcmd("alias q1dm23 \"cmd q1dm23\"\n");
	stuffcmd("alias q1dm24 \"cmd q1dm24\"\n");
};
void() map_aliases_36 =
{
	msg_entity = self;
	stuffcmd("alias q1dm25 \"cmd q1dm25\"\n");
	stuffcmd("alias q1dm28 \"cmd q1dm28\"\n");
	stuffcmd("alias q1dm3 \"cmd q1dm3\"\n");
	stuffcmd("alias q1dm33 \"cmd q1dm33\"\n");
	stuffcmd("alias q1dm36 \"cmd q1dm36\"\n");
	stuffcmd("alias q1dm38 \"cmd q1dm38\"\n");
	stuffcmd("alias q1dm39 \"cmd q1dm39\"\n");
	stuffcmd("alias q1dm40 \"cmd q1dm40\"\n");
	stuffcmd("alias q1dm43 \"cmd q1dm43\"\n");
	stuffcmd("alias q1dm45 \"cmd q1dm45\"\n");
	stuffcmd("alias q1dm46 \"cmd q1dm46\"\n");
	stuffcmd("alias q1dm47 \"cmd q1dm47\"\n");
	stuffcmd("alias q1dm49 \"cmd q1dm49\"\n");
	stuffcmd("alias q1dm5 \"cmd q1dm5\"\n");
	stuffcmd("alias q1dm51 \"cmd q1dm51\"\n");
	stuffcmd("alias q1dm52 \"cmd q1dm52\"\n");
};
void() map_aliases_37 =
{
	msg_entity = self;
	stuffcmd("alias q1dm53 \"cmd q1dm53\"\n");
	stuffcmd("alias q1dm55 \"cmd q1dm55\"\n");
	stuffcmd("alias q1dm6 \"cmd q1dm6\"\n");
	stuffcmd("alias q1dm61 \"cmd q1dm61\"\n");
	stuffcmd("alias q1dm64 \"cmd q1dm64\"\n");
	stuffcmd("alias q1dm65 \"cmd q1dm65\"\n");
	stuffcmd("alias q1dm68 \"cmd q1dm68\"\n");
	stuffcmd("alias q1dm71 \"cmd q1dm71\"\n");
	stuffcmd("alias q1dm73 \"cmd q1dm73\"\n");
	stuffcmd("alias q1dm77 \"cmd q1dm77\"\n");
	stuffcmd("alias q1dm8 \"cmd q1dm8\"\n");
	stuffcmd("alias q1dm81 \"cmd q1dm81\"\n");
	stuffcmd("alias q1dm83 \"cmd q1dm83\"\n");
	stuffcmd("alias q1dm9 \"cmd q1dm9\"\n");
	stuffcmd("alias q1dm90 \"cmd q1dm90\"\n");
	stuffcmd("alias q1dm92 \"cmd q1dm92\"\n");
};
void() map_aliases_38 =
{
	msg_entity = self;
	stuffcmd("alias q1dm93 \"cmd q1dm93\"\n");
	stuffcmd("alias q1dm96 \"cmd q1dm96\"\n");
	stuffcmd("alias rapture15 \"cmd rapture15\"\n");
	stuffcmd("alias rapture18 \"cmd rapture18\"\n");
	stuffcmd("alias rapture2 \"cmd rapture2\"\n");
	stuffcmd("alias rapture20 \"cmd rapture20\"\n");
	stuffcmd("alias rapture21 \"cmd rapture21\"\n");
	stuffcmd("alias rapture23 \"cmd rapture23\"\n");
	stuffcmd("alias rapture24 \"cmd rapture24\"\n");
	stuffcmd("alias rapture28 \"cmd rapture28\"\n");
	stuffcmd("alias rapture29 \"cmd rapture29\"\n");
	stuffcmd("alias rapture31 \"cmd rapture31\"\n");
	stuffcmd("alias rapture33 \"cmd rapture33\"\n");
	stuffcmd("alias rapture37 \"cmd rapture37\"\n");
	stuffcmd("alias rapture38 \"cmd rapture38\"\n");
	stuffcmd("alias rapture41 \"cmd rapture41\"\n");
};
void() map_aliases_39 =
{
	msg_entity = self;
	stuffcmd("alias rapture42 \"cmd rapture42\"\n");
	stuffcmd("alias rapture43 \"cmd rapture43\"\n");
	stuffcmd("alias rapture44 \"cmd rapture44\"\n");
	stuffcmd("alias rapture45 \"cmd rapture45\"\n");
	stuffcmd("alias rapture48 \"cmd rapture48\"\n");
	stuffcmd("alias rapture5 \"cmd rapture5\"\n");
	stuffcmd("alias rapture52 \"cmd rapture52\"\n");
	stuffcmd("alias rapture53 \"cmd rapture53\"\n");
	stuffcmd("alias rapture54 \"cmd rapture54\"\n");
	stuffcmd("alias rapture55 \"cmd rapture55\"\n");
	stuffcmd("alias rapture56 \"cmd rapture56\"\n");
	stuffcmd("alias rapture57 \"cmd rapture57\"\n");
	stuffcmd("alias rapture58 \"cmd rapture58\"\n");
	stuffcmd("alias rapture6 \"cmd rapture6\"\n");
	stuffcmd("alias rapture62 \"cmd rapture62\"\n");
	stuffcmd("alias rapture66 \"cmd rapture66\"\n");
};
void() map_aliases_40 =
{
	msg_entity = self;
	stuffcmd("alias rapture68 \"cmd rapture68\"\n");
	stuffcmd("alias rapture70 \"cmd rapture70\"\n");
	stuffcmd("alias rapture74 \"cmd rapture74\"\n");
	stuffcmd("alias rapture75 \"cmd rapture75\"\n");
	stuffcmd("alias rapture8 \"cmd rapture8\"\n");
	stuffcmd("alias rapture80 \"cmd rapture80\"\n");
	stuffcmd("alias rapture82 \"cmd rapture82\"\n");
	stuffcmd("alias rapture83 \"cmd rapture83\"\n");
	stuffcmd("alias rapture85 \"cmd rapture85\"\n");
	stuffcmd("alias rapture88 \"cmd rapture88\"\n");
	stuffcmd("alias rapture90 \"cmd rapture90\"\n");
	stuffcmd("alias rapture93 \"cmd rapture93\"\n");
	stuffcmd("alias rapture94 \"cmd rapture94\"\n");
	stuffcmd("alias rapture95 \"cmd rapture95\"\n");
	stuffcmd("alias rapture96 \"cmd rapture96\"\n");
	stuffcmd("alias rapture98 \"cmd rapture98\"\n");
};
void() map_aliases_41 =
{
	msg_entity = self;
	stuffcmd("alias rapture99 \"cmd rapture99\"\n");
	stuffcmd("alias ruins10 \"cmd ruins10\"\n");
	stuffcmd("alias ruins13 \"cmd ruins13\"\n");
	stuffcmd("alias ruins14 \"cmd ruins14\"\n");
	stuffcmd("alias ruins2 \"cmd ruins2\"\n");
	stuffcmd("alias ruins21 \"cmd ruins21\"\n");
	stuffcmd("alias ruins24 \"cmd ruins24\"\n");
	stuffcmd("alias ruins25 \"cmd ruins25\"\n");
	stuffcmd("alias ruins26 \"cmd ruins26\"\n");
	stuffcmd("alias ruins29 \"cmd ruins29\"\n");
	stuffcmd("alias ruins3 \"cmd ruins3\"\n");
	stuffcmd("alias ruins30 \"cmd ruins30\"\n");
	stuffcmd("alias ruins34 \"cmd ruins34\"\n");
	stuffcmd("alias ruins38 \"cmd ruins38\"\n");
	stuffcmd("alias ruins39 \"cmd ruins39\"\n");
	stuffcmd("alias ruins41 \"cmd ruins41\"\n");
};
void() map_aliases_42 =
{
	msg_entity = self;
	stuffcmd("alias ruins42 \"cmd ruins42\"\n");
	stuffcmd("alias ruins46 \"cmd ruins46\"\n");
	stuffcmd("alias ruins48 \"cmd ruins48\"\n");
	stuffcmd("alias ruins5 \"cmd ruins5\"\n");
	stuffcmd("alias ruins53 \"cmd ruins53\"\n");
	stuffcmd("alias ruins54 \"cmd ruins54\"\n");
	stuffcmd("alias ruins56 \"cmd ruins56\"\n");
	stuffcmd("alias ruins57 \"cmd ruins57\"\n");
	stuffcmd("alias ruins6 \"cmd ruins6\"\n");
	stuffcmd("alias ruins61 \"cmd ruins61\"\n");
	stuffcmd("alias ruins65 \"cmd ruins65\"\n");
	stuffcmd("alias ruins67 \"cmd ruins67\"\n");
	stuffcmd("alias ruins68 \"cmd ruins68\"\n");
	stuffcmd("alias ruins71 \"cmd ruins71\"\n");
	stuffcmd("alias ruins72 \"cmd ruins72\"\n");
	stuffcmd("alias ruins77 \"cmd ruins77\"\n");
};
void() map_aliases_43 =
{
	msg_entity = self;
	stuffcmd("alias ruins79 \"cmd ruins79\"\n");
	stuffcmd("alias ruins8 \"cmd ruins8\"\n");
	stuffcmd("alias ruins81 \"cmd ruins81\"\n");
	stuffcmd("alias ruins84 \"cmd ruins84\"\n");
	stuffcmd("alias ruins85 \"cmd ruins85\"\n");
	stuffcmd("alias ruins89 \"cmd ruins89\"\n");
	stuffcmd("alias ruins91 \"cmd ruins91\"\n");
	stuffcmd("alias ruins92 \"cmd ruins92\"\n");
	stuffcmd("alias ruins93 \"cmd ruins93\"\n");
	stuffcmd("alias ruins99 \"cmd ruins99\"\n");
	stuffcmd("alias shrine13 \"cmd shrine13\"\n");
	stuffcmd("alias shrine14 \"cmd shrine14\"\n");
	stuffcmd("alias shrine16 \"cmd shrine16\"\n");
	stuffcmd("alias shrine17 \"cmd shrine17\"\n");
	stuffcmd("alias shrine18 \"cmd shrine18\"\n");
	stuffcmd("alias shrine20 \"cmd shrine20\"\n");
};
void() map_aliases_44 =
{
	msg_entity = self;
	stuffcmd("alias shrine21 \"cmd shrine21\"\n");
	stuffcmd("alias shrine22 \"cmd shrine22\"\n");
	stuffcmd("alias shrine24 \"cmd shrine24\"\n");
	stuffcmd("alias shrine26 \"cmd shrine26\"\n");
	stuffcmd("alias shrine28 \"cmd shrine28\"\n");
	stuffcmd("alias shrine29 \"cmd shrine29\"\n");
	stuffcmd("alias shrine3 \"cmd shrine3\"\n");
	stuffcmd("alias shrine30 \"cmd shrine30\"\n");
	stuffcmd("alias shrine32 \"cmd shrine32\"\n");
	stuffcmd("alias shrine33 \"cmd shrine33\"\n");
	stuffcmd("alias shrine34 \"cmd shrine34\"\n");
	stuffcmd("alias shrine36 \"cmd shrine36\"\n");
	stuffcmd("alias shrine37 \"cmd shrine37\"\n");
	stuffcmd("alias shrine43 \"cmd shrine43\"\n");
	stuffcmd("alias shrine44 \"cmd shrine44\"\n");
	stuffcmd("alias shrine48 \"cmd shrine48\"\n");
};
void() map_aliases_45 =
{
	msg_entity = self;
	stuffcmd("alias shrine49 \"cmd shrine49\"\n");
	stuffcmd("alias shrine5 \"cmd shrine5\"\n");
	stuffcmd("alias shrine50 \"cmd shrine50\"\n");
	stuffcmd("alias shrine55 \"cmd shrine55\"\n");
	stuffcmd("alias shrine58 \"cmd shrine58\"\n");
	stuffcmd("alias shrine59 \"cmd shrine59\"\n");
	stuffcmd("alias shrine6 \"cmd shrine6\"\n");
	stuffcmd("alias shrine62 \"cmd shrine62\"\n");
	stuffcmd("alias shrine63 \"cmd shrine63\"\n");
	stuffcmd("alias shrine65 \"cmd shrine65\"\n");
	stuffcmd("alias shrine66 \"cmd shrine66\"\n");
	stuffcmd("alias shrine67 \"cmd shrine67\"\n");
	stuffcmd("alias shrine68 \"cmd shrine68\"\n");
	stuffcmd("alias shrine69 \"cmd shrine69\"\n");
	stuffcmd("alias shrine7 \"cmd shrine7\"\n");
	stuffcmd("alias shrine72 \"cmd shrine72\"\n");
};
void() map_aliases_46 =
{
	msg_entity = self;
	stuffcmd("alias shrine73 \"cmd shrine73\"\n");
	stuffcmd("alias shrine75 \"cmd shrine75\"\n");
	stuffcmd("alias shrine79 \"cmd shrine79\"\n");
	stuffcmd("alias shrine82 \"cmd shrine82\"\n");
	stuffcmd("alias shrine86 \"cmd shrine86\"\n");
	stuffcmd("alias shrine87 \"cmd shrine87\"\n");
	stuffcmd("alias shrine88 \"cmd shrine88\"\n");
	stuffcmd("alias shrine89 \"cmd shrine89\"\n");
	stuffcmd("alias shrine91 \"cmd shrine91\"\n");
	stuffcmd("alias shrine92 \"cmd shrine92\"\n");
	stuffcmd("alias shrine96 \"cmd shrine96\"\n");
	stuffcmd("alias shrine98 \"cmd shrine98\"\n");
	stuffcmd("alias spinev11 \"cmd spinev11\"\n");
	stuffcmd("alias spinev12 \"cmd spinev12\"\n");
	stuffcmd("alias spinev14 \"cmd spinev14\"\n");
	stuffcmd("alias spinev17 \"cmd spinev17\"\n");
};
void() map_aliases_47 =
{
	msg_entity = self;
	stuffcmd("alias spinev18 \"cmd spinev18\"\n");
	stuffcmd("alias spinev20 \"cmd spinev20\"\n");
	stuffcmd("alias spinev21 \"cmd spinev21\"\n");
	stuffcmd("alias spinev22 \"cmd spinev22\"\n");
	stuffcmd("alias spinev29 \"cmd spinev29\"\n");
	stuffcmd("alias spinev34 \"cmd spinev34\"\n");
	stuffcmd("alias spinev38 \"cmd spinev38\"\n");
	stuffcmd("alias spinev39 \"cmd spinev39\"\n");
	stuffcmd("alias spinev4 \"cmd spinev4\"\n");
	stuffcmd("alias spinev40 \"cmd spinev40\"\n");
	stuffcmd("alias spinev46 \"cmd spinev46\"\n");
	stuffcmd("alias spinev5 \"cmd spinev5\"\n");
	stuffcmd("alias spinev50 \"cmd spinev50\"\n");
	stuffcmd("alias spinev52 \"cmd spinev52\"\n");
	stuffcmd("alias spinev56 \"cmd spinev56\"\n");
	stuffcmd("alias spinev6 \"cmd spinev6\"\n");
};
void() map_aliases_48 =
{
	msg_entity = self;
	stuffcmd("alias spinev60 \"cmd spinev60\"\n");
	stuffcmd("alias spinev62 \"cmd spinev62\"\n");
	stuffcmd("alias spinev64 \"cmd spinev64\"\n");
	stuffcmd("alias spinev66 \"cmd spinev66\"\n");
	stuffcmd("alias spinev70 \"cmd spinev70\"\n");
	stuffcmd("alias spinev71 \"cmd spinev71\"\n");
	stuffcmd("alias spinev73 \"cmd spinev73\"\n");
	stuffcmd("alias spinev77 \"cmd spinev77\"\n");
	stuffcmd("alias spinev78 \"cmd spinev78\"\n");
	stuffcmd("alias spinev82 \"cmd spinev82\"\n");
	stuffcmd("alias spinev83 \"cmd spinev83\"\n");
	stuffcmd("alias spinev84 \"cmd spinev84\"\n");
	stuffcmd("alias spinev87 \"cmd spinev87\"\n");
	stuffcmd("alias spinev89 \"cmd spinev89\"\n");
	stuffcmd("alias spinev93 \"cmd spinev93\"\n");
	stuffcmd("alias spinev94 \"cmd spinev94\"\n");
};
void() map_aliases_49 =
{
	msg_entity = self;
	stuffcmd("alias spinev95 \"cmd spinev95\"\n");
	stuffcmd("alias spinev96 \"cmd spinev96\"\n");
	stuffcmd("alias start1 \"cmd start1\"\n");
	stuffcmd("alias start10 \"cmd start10\"\n");
	stuffcmd("alias start11 \"cmd start11\"\n");
	stuffcmd("alias start12 \"cmd start12\"\n");
	stuffcmd("alias start13 \"cmd start13\"\n");
	stuffcmd("alias start14 \"cmd start14\"\n");
	stuffcmd("alias start15 \"cmd start15\"\n");
	stuffcmd("alias start17 \"cmd start17\"\n");
	stuffcmd("alias start2 \"cmd start2\"\n");
	stuffcmd("alias start20 \"cmd start20\"\n");
	stuffcmd("alias start24 \"cmd start24\"\n");
	stuffcmd("alias start27 \"cmd start27\"\n");
	stuffcmd("alias start29 \"cmd start29\"\n");
	stuffcmd("alias start32 \"cmd start32\"\n");
};
void() map_aliases_50 =
{
	msg_entity = self;
	stuffcmd("alias start33 \"cmd start33\"\n");
	stuffcmd("alias start34 \"cmd start34\"\n");
	stuffcmd("alias start37 \"cmd start37\"\n");
	stuffcmd("alias start38 \"cmd start38\"\n");
	stuffcmd("alias start42 \"cmd start42\"\n");
	stuffcmd("alias start44 \"cmd start44\"\n");
	stuffcmd("alias start46 \"cmd start46\"\n");
	stuffcmd("alias start47 \"cmd start47\"\n");
	stuffcmd("alias start48 \"cmd start48\"\n");
	stuffcmd("alias start54 \"cmd start54\"\n");
	stuffcmd("alias start61 \"cmd start61\"\n");
	stuffcmd("alias start64 \"cmd start64\"\n");
	stuffcmd("alias start65 \"cmd start65\"\n");
	stuffcmd("alias start66 \"cmd start66\"\n");
	stuffcmd("alias start68 \"cmd start68\"\n");
	stuffcmd("alias start7 \"cmd start7\"\n");
};
void() map_aliases_51 =
{
	msg_entity = self;
	stuffcmd("alias start74 \"cmd start74\"\n");
	stuffcmd("alias start75 \"cmd start75\"\n");
	stuffcmd("alias start77 \"cmd start77\"\n");
	stuffcmd("alias start79 \"cmd start79\"\n");
	stuffcmd("alias start8 \"cmd start8\"\n");
	stuffcmd("alias start81 \"cmd start81\"\n");
	stuffcmd("alias start82 \"cmd start82\"\n");
	stuffcmd("alias start83 \"cmd start83\"\n");
	stuffcmd("alias start86 \"cmd start86\"\n");
	stuffcmd("alias start88 \"cmd start88\"\n");
	stuffcmd("alias start91 \"cmd start91\"\n");
	stuffcmd("alias start96 \"cmd start96\"\n");
	stuffcmd("alias start98 \"cmd start98\"\n");
	stuffcmd("alias start99 \"cmd start99\"\n");
	stuffcmd("alias tox12 \"cmd tox12\"\n");
	stuffcmd("alias tox14 \"cmd tox14\"\n");
};
void() map_aliases_52 =
{
	msg_entity = self;
	stuffcmd("alias tox16 \"cmd tox16\"\n");
	stuffcmd("alias tox17 \"cmd tox17\"\n");
	stuffcmd("alias tox21 \"cmd tox21\"\n");
	stuffcmd("alias tox24 \"cmd tox24\"\n");
	stuffcmd("alias tox25 \"cmd tox25\"\n");
	stuffcmd("alias tox29 \"cmd tox29\"\n");
	stuffcmd("alias tox30 \"cmd tox30\"\n");
	stuffcmd("alias tox32 \"cmd tox32\"\n");
	stuffcmd("alias tox34 \"cmd tox34\"\n");
	stuffcmd("alias tox36 \"cmd tox36\"\n");
	stuffcmd("alias tox38 \"cmd tox38\"\n");
	stuffcmd("alias tox39 \"cmd tox39\"\n");
	stuffcmd("alias tox4 \"cmd tox4\"\n");
	stuffcmd("alias tox40 \"cmd tox40\"\n");
	stuffcmd("alias tox41 \"cmd tox41\"\n");
	stuffcmd("alias tox45 \"cmd tox45\"\n");
};
void() map_aliases_53 =
{
	msg_entity = self;
	stuffcmd("alias tox47 \"cmd tox47\"\n");
	stuffcmd("alias tox52 \"cmd tox52\"\n");
	stuffcmd("alias tox55 \"cmd tox55\"\n");
	stuffcmd("alias tox56 \"cmd tox56\"\n");
	stuffcmd("alias tox59 \"cmd tox59\"\n");
	stuffcmd("alias tox6 \"cmd tox6\"\n");
	stuffcmd("alias tox60 \"cmd tox60\"\n");
	stuffcmd("alias tox61 \"cmd tox61\"\n");
	stuffcmd("alias tox63 \"cmd tox63\"\n");
	stuffcmd("alias tox65 \"cmd tox65\"\n");
	stuffcmd("alias tox66 \"cmd tox66\"\n");
	stuffcmd("alias tox67 \"cmd tox67\"\n");
	stuffcmd("alias tox70 \"cmd tox70\"\n");
	stuffcmd("alias tox75 \"cmd tox75\"\n");
	stuffcmd("alias tox76 \"cmd tox76\"\n");
	stuffcmd("alias tox77 \"cmd tox77\"\n");
};
void() map_aliases_54 =
{
	msg_entity = self;
	stuffcmd("alias tox78 \"cmd tox78\"\n");
	stuffcmd("alias tox80 \"cmd tox80\"\n");
	stuffcmd("alias tox81 \"cmd tox81\"\n");
	stuffcmd("alias tox82 \"cmd tox82\"\n");
	stuffcmd("alias tox87 \"cmd tox87\"\n");
	stuffcmd("alias tox89 \"cmd tox89\"\n");
	stuffcmd("alias tox9 \"cmd tox9\"\n");
	stuffcmd("alias tox92 \"cmd tox92\"\n");
	stuffcmd("alias tox93 \"cmd tox93\"\n");
	stuffcmd("alias tox94 \"cmd tox94\"\n");
	stuffcmd("alias tox97 \"cmd tox97\"\n");
	stuffcmd("alias tox98 \"cmd tox98\"\n");
	stuffcmd("alias utressor1 \"cmd utressor1\"\n");
	stuffcmd("alias utressor10 \"cmd utressor10\"\n");
	stuffcmd("alias utressor15 \"cmd utressor15\"\n");
	stuffcmd("alias utressor19 \"cmd utressor19\"\n");
};
void() map_aliases_55 =
{
	msg_entity = self;
	stuffcmd("alias utressor23 \"cmd utressor23\"\n");
	stuffcmd("alias utressor24 \"cmd utressor24\"\n");
	stuffcmd("alias utressor29 \"cmd utressor29\"\n");
	stuffcmd("alias utressor30 \"cmd utressor30\"\n");
	stuffcmd("alias utressor31 \"cmd utressor31\"\n");
	stuffcmd("alias utressor32 \"cmd utressor32\"\n");
	stuffcmd("alias utressor33 \"cmd utressor33\"\n");
	stuffcmd("alias utressor36 \"cmd utressor36\"\n");
	stuffcmd("alias utressor37 \"cmd utressor37\"\n");
	stuffcmd("alias utressor38 \"cmd utressor38\"\n");
	stuffcmd("alias utressor4 \"cmd utressor4\"\n");
	stuffcmd("alias utressor40 \"cmd utressor40\"\n");
	stuffcmd("alias utressor41 \"cmd utressor41\"\n");
	stuffcmd("alias utressor42 \"cmd utressor42\"\n");
	stuffcmd("alias utressor44 \"cmd utressor44\"\n");
	stuffcmd("alias utressor46 \"cmd utressor46\"\n");
};
void() map_aliases_56 =
{
	msg_entity = self;
	stuffcmd("alias utressor47 \"cmd utressor47\"\n");
	stuffcmd("alias utressor5 \"cmd utressor5\"\n");
	stuffcmd("alias utressor52 \"cmd utressor52\"\n");
	stuffcmd("alias utressor54 \"cmd utressor54\"\n");
	stuffcmd("alias utressor55 \"cmd utressor55\"\n");
	stuffcmd("alias utressor58 \"cmd utressor58\"\n");
	stuffcmd("alias utressor60 \"cmd utressor60\"\n");
	stuffcmd("alias utressor61 \"cmd utressor61\"\n");
	stuffcmd("alias utressor63 \"cmd utressor63\"\n");
	stuffcmd("alias utressor65 \"cmd utressor65\"\n");
	stuffcmd("alias utressor66 \"cmd utressor66\"\n");
	stuffcmd("alias utressor67 \"cmd utressor67\"\n");
	stuffcmd("alias utressor69 \"cmd utressor69\"\n");
	stuffcmd("alias utressor71 \"cmd utressor71\"\n");
	stuffcmd("alias utressor73 \"cmd utressor73\"\n");
	stuffcmd("alias utressor76 \"cmd utressor76\"\n");
};
void() map_aliases_57 =
{
	msg_entity = self;
	stuffcmd("alias utressor8 \"cmd utressor8\"\n");
	stuffcmd("alias utressor80 \"cmd utressor80\"\n");
	stuffcmd("alias utressor82 \"cmd utressor82\"\n");
	stuffcmd("alias utressor84 \"cmd utressor84\"\n");
	stuffcmd("alias utressor85 \"cmd utressor85\"\n");
	stuffcmd("alias utressor88 \"cmd utressor88\"\n");
	stuffcmd("alias utressor9 \"cmd utressor9\"\n");
	stuffcmd("alias utressor91 \"cmd utressor91\"\n");
	stuffcmd("alias utressor92 \"cmd utressor92\"\n");
	stuffcmd("alias utressor93 \"cmd utressor93\"\n");
	stuffcmd("alias utressor94 \"cmd utressor94\"\n");
	stuffcmd("alias utressor95 \"cmd utressor95\"\n");
	stuffcmd("alias well11 \"cmd well11\"\n");
	stuffcmd("alias well12 \"cmd well12\"\n");
	stuffcmd("alias well14 \"cmd well14\"\n");
	stuffcmd("alias well16 \"cmd well16\"\n");
};
void() map_aliases_58 =
{
	msg_entity = self;
	stuffcmd("alias well18 \"cmd well18\"\n");
	stuffcmd("alias well19 \"cmd well19\"\n");
	stuffcmd("alias well20 \"cmd well20\"\n");
	stuffcmd("alias well24 \"cmd well24\"\n");
	stuffcmd("alias well25 \"cmd well25\"\n");
	stuffcmd("alias well26 \"cmd well26\"\n");
	stuffcmd("alias well28 \"cmd well28\"\n");
	stuffcmd("alias well3 \"cmd well3\"\n");
	stuffcmd("alias well31 \"cmd well31\"\n");
	stuffcmd("alias well34 \"cmd well34\"\n");
	stuffcmd("alias well35 \"cmd well35\"\n");
	stuffcmd("alias well37 \"cmd well37\"\n");
	stuffcmd("alias well39 \"cmd well39\"\n");
	stuffcmd("alias well40 \"cmd well40\"\n");
	stuffcmd("alias well41 \"cmd well41\"\n");
	stuffcmd("alias well48 \"cmd well48\"\n");
};
void() map_aliases_59 =
{
	msg_entity = self;
	stuffcmd("alias well51 \"cmd well51\"\n");
	stuffcmd("alias well52 \"cmd well52\"\n");
	stuffcmd("alias well54 \"cmd well54\"\n");
	stuffcmd("alias well55 \"cmd well55\"\n");
	stuffcmd("alias well56 \"cmd well56\"\n");
	stuffcmd("alias well57 \"cmd well57\"\n");
	stuffcmd("alias well60 \"cmd well60\"\n");
	stuffcmd("alias well64 \"cmd well64\"\n");
	stuffcmd("alias well66 \"cmd well66\"\n");
	stuffcmd("alias well68 \"cmd well68\"\n");
	stuffcmd("alias well69 \"cmd well69\"\n");
	stuffcmd("alias well7 \"cmd well7\"\n");
	stuffcmd("alias well71 \"cmd well71\"\n");
	stuffcmd("alias well73 \"cmd well73\"\n");
	stuffcmd("alias well74 \"cmd well74\"\n");
	stuffcmd("alias well75 \"cmd well75\"\n");
};
void() map_aliases_60 =
{
	msg_entity = self;
	stuffcmd("alias well78 \"cmd well78\"\n");
	stuffcmd("alias well8 \"cmd well8\"\n");
	stuffcmd("alias well81 \"cmd well81\"\n");
	stuffcmd("alias well82 \"cmd well82\"\n");
	stuffcmd("alias well83 \"cmd well83\"\n");
	stuffcmd("alias well84 \"cmd well84\"\n");
	stuffcmd("alias well87 \"cmd well87\"\n");
	stuffcmd("alias well9 \"cmd well9\"\n");
	stuffcmd("alias well92 \"cmd well92\"\n");
	stuffcmd("alias well98 \"cmd well98\"\n");
	stuffcmd("alias ztn11 \"cmd ztn11\"\n");
	stuffcmd("alias ztn15 \"cmd ztn15\"\n");
	stuffcmd("alias ztn18 \"cmd ztn18\"\n");
	stuffcmd("alias ztn2 \"cmd ztn2\"\n");
	stuffcmd("alias ztn21 \"cmd ztn21\"\n");
	stuffcmd("alias ztn22 \"cmd ztn22\"\n");
};
void() map_aliases_61 =
{
	msg_entity = self;
	stuffcmd("alias ztn25 \"cmd ztn25\"\n");
	stuffcmd("alias ztn3 \"cmd ztn3\"\n");
	stuffcmd("alias ztn30 \"cmd ztn30\"\n");
	stuffcmd("alias ztn34 \"cmd ztn34\"\n");
	stuffcmd("alias ztn36 \"cmd ztn36\"\n");
	stuffcmd("alias ztn37 \"cmd ztn37\"\n");
	stuffcmd("alias ztn38 \"cmd ztn38\"\n");
	stuffcmd("alias ztn4 \"cmd ztn4\"\n");
	stuffcmd("alias ztn40 \"cmd ztn40\"\n");
	stuffcmd("alias ztn44 \"cmd ztn44\"\n");
	stuffcmd("alias ztn45 \"cmd ztn45\"\n");
	stuffcmd("alias ztn47 \"cmd ztn47\"\n");
	stuffcmd("alias ztn51 \"cmd ztn51\"\n");
	stuffcmd("alias ztn55 \"cmd ztn55\"\n");
	stuffcmd("alias ztn57 \"cmd ztn57\"\n");
	stuffcmd("alias ztn58 \"cmd ztn58\"\n");
};
void() map_aliases_62 =
{
	msg_entity = self;
	stuffcmd("alias ztn59 \"cmd ztn59\"\n");
	stuffcmd("alias ztn6 \"cmd ztn6\"\n");
	stuffcmd("alias ztn62 \"cmd ztn62\"\n");
	stuffcmd("alias ztn63 \"cmd ztn63\"\n");
	stuffcmd("alias ztn64 \"cmd ztn64\"\n");
	stuffcmd("alias ztn65 \"cmd ztn65\"\n");
	stuffcmd("alias ztn67 \"cmd ztn67\"\n");
	stuffcmd("alias ztn68 \"cmd ztn68\"\n");
	stuffcmd("alias ztn70 \"cmd ztn70\"\n");
	stuffcmd("alias ztn71 \"cmd ztn71\"\n");
	stuffcmd("alias ztn73 \"cmd ztn73\"\n");
	stuffcmd("alias ztn76 \"cmd ztn76\"\n");
	stuffcmd("alias ztn77 \"cmd ztn77\"\n");
	stuffcmd("alias ztn78 \"cmd ztn78\"\n");
	stuffcmd("alias ztn80 \"cmd ztn80\"\n");
	stuffcmd("alias ztn85 \"cmd ztn85\"\n");
};
void() map_aliases_63 =
{
	msg_entity = self;
	stuffcmd("alias ztn87 \"cmd ztn87\"\n");
	stuffcmd("alias ztn88 \"cmd ztn88\"\n");
	stuffcmd("alias ztn89 \"cmd ztn89\"\n");
	stuffcmd("alias ztn9 \"cmd ztn9\"\n");
	stuffcmd("alias ztn90 \"cmd ztn90\"\n");
	stuffcmd("alias ztn91 \"cmd ztn91\"\n");
	stuffcmd("alias ztn93 \"cmd ztn93\"\n");
	stuffcmd("alias ztn97 \"cmd ztn97\"\n");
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
	if (groupnum == 10)
	{
		map_aliases_10();
		return 1;
	}
	if (groupnum == 11)
	{
		map_aliases_11();
		return 1;
	}
	if (groupnum == 12)
	{
		map_aliases_12();
		return 1;
	}
	if (groupnum == 13)
	{
		map_aliases_13();
		return 1;
	}
	if (groupnum == 14)
	{
		map_aliases_14();
		return 1;
	}
	if (groupnum == 15)
	{
		map_aliases_15();
		return 1;
	}
	if (groupnum == 16)
	{
		map_aliases_16();
		return 1;
	}
	if (groupnum == 17)
	{
		map_aliases_17();
		return 1;
	}
	if (groupnum == 18)
	{
		map_aliases_18();
		return 1;
	}
	if (groupnum == 19)
	{
		map_aliases_19();
		return 1;
	}
	if (groupnum == 20)
	{
		map_aliases_20();
		return 1;
	}
	if (groupnum == 21)
	{
		map_aliases_21();
		return 1;
	}
	if (groupnum == 22)
	{
		map_aliases_22();
		return 1;
	}
	if (groupnum == 23)
	{
		map_aliases_23();
		return 1;
	}
	if (groupnum == 24)
	{
		map_aliases_24();
		return 1;
	}
	if (groupnum == 25)
	{
		map_aliases_25();
		return 1;
	}
	if (groupnum == 26)
	{
		map_aliases_26();
		return 1;
	}
	if (groupnum == 27)
	{
		map_aliases_27();
		return 1;
	}
	if (groupnum == 28)
	{
		map_aliases_28();
		return 1;
	}
	if (groupnum == 29)
	{
		map_aliases_29();
		return 1;
	}
	if (groupnum == 30)
	{
		map_aliases_30();
		return 1;
	}
	if (groupnum == 31)
	{
		map_aliases_31();
		return 1;
	}
	if (groupnum == 32)
	{
		map_aliases_32();
		return 1;
	}
	if (groupnum == 33)
	{
		map_aliases_33();
		return 1;
	}
	if (groupnum == 34)
	{
		map_aliases_34();
		return 1;
	}
	if (groupnum == 35)
	{
		map_aliases_35();
		return 1;
	}
	if (groupnum == 36)
	{
		map_aliases_36();
		return 1;
	}
	if (groupnum == 37)
	{
		map_aliases_37();
		return 1;
	}
	if (groupnum == 38)
	{
		map_aliases_38();
		return 1;
	}
	if (groupnum == 39)
	{
		map_aliases_39();
		return 1;
	}
	if (groupnum == 40)
	{
		map_aliases_40();
		return 1;
	}
	if (groupnum == 41)
	{
		map_aliases_41();
		return 1;
	}
	if (groupnum == 42)
	{
		map_aliases_42();
		return 1;
	}
	if (groupnum == 43)
	{
		map_aliases_43();
		return 1;
	}
	if (groupnum == 44)
	{
		map_aliases_44();
		return 1;
	}
	if (groupnum == 45)
	{
		map_aliases_45();
		return 1;
	}
	if (groupnum == 46)
	{
		map_aliases_46();
		return 1;
	}
	if (groupnum == 47)
	{
		map_aliases_47();
		return 1;
	}
	if (groupnum == 48)
	{
		map_aliases_48();
		return 1;
	}
	if (groupnum == 49)
	{
		map_aliases_49();
		return 1;
	}
	if (groupnum == 50)
	{
		map_aliases_50();
		return 1;
	}
	if (groupnum == 51)
	{
		map_aliases_51();
		return 1;
	}
	if (groupnum == 52)
	{
		map_aliases_52();
		return 1;
	}
	if (groupnum == 53)
	{
		map_aliases_53();
		return 1;
	}
	if (groupnum == 54)
	{
		map_aliases_54();
		return 1;
	}
	if (groupnum == 55)
	{
		map_aliases_55();
		return 1;
	}
	if (groupnum == 56)
	{
		map_aliases_56();
		return 1;
	}
	if (groupnum == 57)
	{
		map_aliases_57();
		return 1;
	}
	if (groupnum == 58)
	{
		map_aliases_58();
		return 1;
	}
	if (groupnum == 59)
	{
		map_aliases_59();
		return 1;
	}
	if (groupnum == 60)
	{
		map_aliases_60();
		return 1;
	}
	if (groupnum == 61)
	{
		map_aliases_61();
		return 1;
	}
	if (groupnum == 62)
	{
		map_aliases_62();
		return 1;
	}
	if (groupnum == 63)
	{
		map_aliases_63();
		return 1;
	}
	return 0;
};
