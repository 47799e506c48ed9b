





void() Sprintmaps =
{
	sprint_qz(self, 2, "συπποςτεδ ναπσ:\n");
	sprint_qz(self, 2, "    aerowalk9         end16      spinev68\n");
	sprint_qz(self, 2, "   aerowalk92        fort20      spinev75\n");
	sprint_qz(self, 2, "    bloodrun6     rapture62    utressor35\n");
	sprint_qz(self, 2, "        e2m69      shrine34        well43\n");
	sprint_qz(self, 2, "        e3m84      shrine82              \n");
	sprint_qz(self, 2, "        e4m97      shrine99              \n");
};

