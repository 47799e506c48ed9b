





void() Sprintmaps =
{
	sprint_qz(self, 2, "συπποςτεδ ναπσ:\n");
	sprint_qz(self, 2, "        base1         end96          tox2\n");
	sprint_qz(self, 2, "       base50        fort45         tox56\n");
	sprint_qz(self, 2, "       base85          hip1          tox6\n");
	sprint_qz(self, 2, "   bloodrun18         hip20         tox69\n");
	sprint_qz(self, 2, "        ctf50        q1dm20         tox90\n");
	sprint_qz(self, 2, "        ctf51     rapture84         tox98\n");
	sprint_qz(self, 2, "        ctf90     rapture93    utressor17\n");
	sprint_qz(self, 2, "         dm33       ruins32    utressor74\n");
	sprint_qz(self, 2, "        e1m35       ruins45        well62\n");
	sprint_qz(self, 2, "        e1m86       ruins67        well92\n");
	sprint_qz(self, 2, "        e2m68      shrine14         ztn28\n");
	sprint_qz(self, 2, "        e2m80      shrine98         ztn46\n");
	sprint_qz(self, 2, "        e3m11      spinev45              \n");
	sprint_qz(self, 2, "         e3m4       start95              \n");
};

