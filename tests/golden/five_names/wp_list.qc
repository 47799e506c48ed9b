





void() Sprintmaps =
{
	sprint_qz(self, 2, "συπποςτεδ ναπσ:\n");
	sprint_qz(self, 2, "            a             c             e\n");
	sprint_qz(self, 2, "            b             d              \n");
};

