





void() Sprintmaps =
{
	sprint_qz(self, 2, "συπποςτεδ ναπσ:\n");
	sprint_qz(self, 2, "   aerowalk11         e4m10       ruins86\n");
	sprint_qz(self, 2, "   aerowalk17         e4m27       ruins92\n");
	sprint_qz(self, 2, "    aerowalk6         e4m31       ruins93\n");
	sprint_qz(self, 2, "   aerowalk62         e4m49      shrine13\n");
	sprint_qz(self, 2, "   aerowalk67          e4m6      shrine16\n");
	sprint_qz(self, 2, "    aerowalk7         e4m64       shrine3\n");
	sprint_qz(self, 2, "   aerowalk95         e4m66      shrine54\n");
	sprint_qz(self, 2, "   aerowalk96         e4m82      shrine56\n");
	sprint_qz(self, 2, "       base31         e4m97      shrine91\n");
	sprint_qz(self, 2, "       base37         end10      spinev37\n");
	sprint_qz(self, 2, "       base39         end46      spinev68\n");
	sprint_qz(self, 2, "        base5         end49      spinev74\n");
	sprint_qz(self, 2, "       base96         end65        start2\n");
	sprint_qz(self, 2, "   bloodrun34         end75       start45\n");
	sprint_qz(self, 2, "   bloodrun46         end78        start5\n");
	sprint_qz(self, 2, "   bloodrun59         end99       start70\n");
	sprint_qz(self, 2, "        ctf35        fort13       start73\n");
	sprint_qz(self, 2, "        ctf36        fort24        start8\n");
	sprint_qz(self, 2, "        ctf83        fort30       start95\n");
	sprint_qz(self, 2, "         dm30        fort40         tox17\n");
	sprint_qz(self, 2, "         dm41         fort8         tox31\n");
	sprint_qz(self, 2, "         dm72        fort92         tox39\n");
	sprint_qz(self, 2, "          dm9         hip17         tox42\n");
	sprint_qz(self, 2, "        e1m21         hip31         tox49\n");
	sprint_qz(self, 2, "        e1m29         hip46         tox53\n");
	sprint_qz(self, 2, "        e1m36         hip49         tox61\n");
	sprint_qz(self, 2, "        e1m48          hip6         tox66\n");
	sprint_qz(self, 2, "        e1m67         hip64         tox71\n");
	sprint_qz(self, 2, "        e1m68         hip68    utressor12\n");
	sprint_qz(self, 2, "        e1m78        q1dm19    utressor13\n");
	sprint_qz(self, 2, "        e1m80        q1dm49    utressor85\n");
	sprint_qz(self, 2, "        e1m88        q1dm58        well15\n");
	sprint_qz(self, 2, "        e2m17         q1dm8        well26\n");
	sprint_qz(self, 2, "        e2m22     rapture12        well63\n");
	sprint_qz(self, 2, "        e2m41     rapture33        well70\n");
	sprint_qz(self, 2, "        e2m74     rapture58        well79\n");
	sprint_qz(self, 2, "         e2m8      rapture8        well82\n");
	sprint_qz(self, 2, "         e2m9     rapture91         ztn15\n");
	sprint_qz(self, 2, "        e3m17       ruins29         ztn25\n");
	sprint_qz(self, 2, "        e3m30       ruins50         ztn36\n");
	sprint_qz(self, 2, "        e3m54       ruins55         ztn59\n");
	sprint_qz(self, 2, "        e3m68       ruins58         ztn95\n");
	sprint_qz(self, 2, "        e3m76       ruins59              \n");
};

