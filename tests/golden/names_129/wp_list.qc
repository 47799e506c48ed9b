





void() Sprintmaps =
{
	sprint_qz(self, 2, "συπποςτεδ ναπσ:\n");
	sprint_qz(self, 2, "aerowalk71     e3m27     hip46   start27\n");
	sprint_qz(self, 2, "aerowalk73     e3m35     hip51   start39\n");
	sprint_qz(self, 2, "aerowalk86     e3m44     hip68    start6\n");
	sprint_qz(self, 2, "    base1     e3m49     hip74   start71\n");
	sprint_qz(self, 2, "   base15     e3m58     q1dm3   start86\n");
	sprint_qz(self, 2, "   base63     e3m74    q1dm38   start89\n");
	sprint_qz(self, 2, "   base70     e3m86    q1dm41     tox40\n");
	sprint_qz(self, 2, "   base93     e3m93     q1dm5     tox54\n");
	sprint_qz(self, 2, "bloodrun14     e4m17    q1dm52     tox65\n");
	sprint_qz(self, 2, "bloodrun45     e4m23    q1dm53     tox67\n");
	sprint_qz(self, 2, "bloodrun66     e4m26    q1dm69     tox93\n");
	sprint_qz(self, 2, "bloodrun7     e4m33    q1dm74 utressor16\n");
	sprint_qz(self, 2, "bloodrun74     e4m40 rapture10 utressor27\n");
	sprint_qz(self, 2, "bloodrun96     e4m60 rapture12 utressor30\n");
	sprint_qz(self, 2, "    ctf20     e4m73 rapture31 utressor63\n");
	sprint_qz(self, 2, "    ctf48     e4m82 rapture51    well15\n");
	sprint_qz(self, 2, "    ctf50     e4m87 rapture53    well17\n");
	sprint_qz(self, 2, "    ctf63     e4m91  rapture6    well28\n");
	sprint_qz(self, 2, "     ctf7     e4m95 rapture66    well43\n");
	sprint_qz(self, 2, "    ctf78     end28   ruins11    well57\n");
	sprint_qz(self, 2, "    ctf82     end53   ruins28    well68\n");
	sprint_qz(self, 2, "    ctf83     end54   ruins35    well76\n");
	sprint_qz(self, 2, "    ctf94     end59   ruins38     ztn10\n");
	sprint_qz(self, 2, "     dm51     end74   ruins48     ztn27\n");
	sprint_qz(self, 2, "     dm74     end91  shrine42     ztn28\n");
	sprint_qz(self, 2, "     dm83    fort43  shrine47     ztn48\n");
	sprint_qz(self, 2, "     dm98    fort50  shrine71      ztn6\n");
	sprint_qz(self, 2, "    e1m71    fort53  shrine81     ztn65\n");
	sprint_qz(self, 2, "    e2m14    fort57  shrine89     ztn74\n");
	sprint_qz(self, 2, "    e2m40    fort58  spinev12      ztn8\n");
	sprint_qz(self, 2, "    e2m53    fort74  spinev24          \n");
	sprint_qz(self, 2, "    e2m76    fort84  spinev44          \n");
	sprint_qz(self, 2, "    e2m97     hip45   start23          \n");
};

