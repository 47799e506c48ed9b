





void() Sprintmaps =
{
	sprint_qz(self, 2, "συπποςτεδ ναπσ:\n");
};

