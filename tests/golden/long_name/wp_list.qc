





void() Sprintmaps =
{
	sprint_qz(self, 2, "συπποςτεδ ναπσ:\n");
	sprint_qz(self, 2, "aerowalk_remix_final          e1m1              \n");
	sprint_qz(self, 2, "          dm4         start              \n");
};

