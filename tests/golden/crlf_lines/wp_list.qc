





void() Sprintmaps =
{
	sprint_qz(self, 2, "συπποςτεδ ναπσ:\n");
	sprint_qz(self, 2, "         dm10           dm4              \n");
	sprint_qz(self, 2, "          dm2          e1m1              \n");
};

