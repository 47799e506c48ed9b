





void() Sprintmaps =
{
	sprint_qz(self, 2, "συπποςτεδ ναπσ:\n");
	sprint_qz(self, 2, "     aerowalk           dm4         start\n");
	sprint_qz(self, 2, "          dm2          e1m1        ztndm3\n");
};

