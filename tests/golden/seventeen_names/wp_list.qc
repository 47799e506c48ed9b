





void() Sprintmaps =
{
	sprint_qz(self, 2, "συπποςτεδ ναπσ:\n");
	sprint_qz(self, 2, "   aerowalk24         e2m20       ruins45\n");
	sprint_qz(self, 2, "   aerowalk69         e2m63       ruins62\n");
	sprint_qz(self, 2, "   aerowalk83         end12       ruins92\n");
	sprint_qz(self, 2, "   bloodrun60        q1dm90       start11\n");
	sprint_qz(self, 2, "        e1m34     rapture64    utressor15\n");
	sprint_qz(self, 2, "        e1m98     rapture72              \n");
};

