#include "maps/map_aerowalk1.qc"
#include "maps/map_aerowalk11.qc"
#include "maps/map_aerowalk12.qc"
#include "maps/map_aerowalk13.qc"
#include "maps/map_aerowalk15.qc"
#include "maps/map_aerowalk18.qc"
#include "maps/map_aerowalk19.qc"
#include "maps/map_aerowalk20.qc"
#include "maps/map_aerowalk21.qc"
#include "maps/map_aerowalk23.qc"
#include "maps/map_aerowalk24.qc"
#include "maps/map_aerowalk25.qc"
#include "maps/map_aerowalk27.qc"
#include "maps/map_aerowalk28.qc"
#include "maps/map_aerowalk3.qc"
#include "maps/map_aerowalk30.qc"
#include "maps/map_aerowalk33.qc"
#include "maps/map_aerowalk39.qc"
#include "maps/map_aerowalk4.qc"
#include "maps/map_aerowalk40.qc"
#include "maps/map_aerowalk45.qc"
#include "maps/map_aerowalk47.qc"
#include "maps/map_aerowalk52.qc"
#include "maps/map_aerowalk53.qc"
#include "maps/map_aerowalk56.qc"
#include "maps/map_aerowalk60.qc"
#include "maps/map_aerowalk68.qc"
#include "maps/map_aerowalk69.qc"
#include "maps/map_aerowalk7.qc"
#include "maps/map_aerowalk73.qc"
#include "maps/map_aerowalk74.qc"
#include "maps/map_aerowalk75.qc"
#include "maps/map_aerowalk77.qc"
#include "maps/map_aerowalk78.qc"
#include "maps/map_aerowalk80.qc"
#include "maps/map_aerowalk81.qc"
#include "maps/map_aerowalk82.qc"
#include "maps/map_aerowalk83.qc"
#include "maps/map_aerowalk84.qc"
#include "maps/map_aerowalk85.qc"
#include "maps/map_aerowalk88.qc"
#include "maps/map_aerowalk91.qc"
#include "maps/map_aerowalk92.qc"
#include "maps/map_aerowalk94.qc"
#include "maps/map_aerowalk95.qc"
#include "maps/map_aerowalk99.qc"
#include "maps/map_base1.qc"
#include "maps/map_base11.qc"
#include "maps/map_base13.qc"
#include "maps/map_base14.qc"
#include "maps/map_base15.qc"
#include "maps/map_base17.qc"
#include "maps/map_base19.qc"
#include "maps/map_base2.qc"
#include "maps/map_base21.qc"
#include "maps/map_base22.qc"
#include "maps/map_base23.qc"
#include "maps/map_base32.qc"
#include "maps/map_base33.qc"
#include "maps/map_base39.qc"
#include "maps/map_base42.qc"
#include "maps/map_base49.qc"
#include "maps/map_base5.qc"
#include "maps/map_base50.qc"
#include "maps/map_base51.qc"
#include "maps/map_base52.qc"
#include "maps/map_base54.qc"
#include "maps/map_base57.qc"
#include "maps/map_base59.qc"
#include "maps/map_base6.qc"
#include "maps/map_base60.qc"
#include "maps/map_base62.qc"
#include "maps/map_base66.qc"
#include "maps/map_base67.qc"
#include "maps/map_base68.qc"
#include "maps/map_base69.qc"
#include "maps/map_base71.qc"
#include "maps/map_base74.qc"
#include "maps/map_base75.qc"
#include "maps/map_base77.qc"
#include "maps/map_base78.qc"
#include "maps/map_base8.qc"
#include "maps/map_base80.qc"
#include "maps/map_base81.qc"
#include "maps/map_base83.qc"
#include "maps/map_base85.qc"
#include "maps/map_base88.qc"
#include "maps/map_base91.qc"
#include "maps/map_base92.qc"
#include "maps/map_base93.qc"
#include "maps/map_base94.qc"
#include "maps/map_base95.qc"
#include "maps/map_base98.qc"
#include "maps/map_base99.qc"
#include "maps/map_bloodrun12.qc"
#include "maps/map_bloodrun13.qc"
#include "maps/map_bloodrun2.qc"
#include "maps/map_bloodrun20.qc"
#include "maps/map_bloodrun22.qc"
#include "maps/map_bloodrun24.qc"
#include "maps/map_bloodrun26.qc"
#include "maps/map_bloodrun28.qc"
#include "maps/map_bloodrun29.qc"
#include "maps/map_bloodrun35.qc"
#include "maps/map_bloodrun39.qc"
#include "maps/map_bloodrun40.qc"
#include "maps/map_bloodrun41.qc"
#include "maps/map_bloodrun43.qc"
#include "maps/map_bloodrun44.qc"
#include "maps/map_bloodrun49.qc"
#include "maps/map_bloodrun51.qc"
#include "maps/map_bloodrun60.qc"
#include "maps/map_bloodrun61.qc"
#include "maps/map_bloodrun63.qc"
#include "maps/map_bloodrun69.qc"
#include "maps/map_bloodrun7.qc"
#include "maps/map_bloodrun71.qc"
#include "maps/map_bloodrun73.qc"
#include "maps/map_bloodrun74.qc"
#include "maps/map_bloodrun77.qc"
#include "maps/map_bloodrun78.qc"
#include "maps/map_bloodrun79.qc"
#include "maps/map_bloodrun81.qc"
#include "maps/map_bloodrun82.qc"
#include "maps/map_bloodrun83.qc"
#include "maps/map_bloodrun84.qc"
#include "maps/map_bloodrun85.qc"
#include "maps/map_bloodrun88.qc"
#include "maps/map_bloodrun90.qc"
#include "maps/map_bloodrun92.qc"
#include "maps/map_bloodrun93.qc"
#include "maps/map_bloodrun94.qc"
#include "maps/map_bloodrun95.qc"
#include "maps/map_bloodrun96.qc"
#include "maps/map_bloodrun98.qc"
#include "maps/map_bloodrun99.qc"
#include "maps/map_ctf16.qc"
#include "maps/map_ctf18.qc"
#include "maps/map_ctf22.qc"
#include "maps/map_ctf23.qc"
#include "maps/map_ctf26.qc"
#include "maps/map_ctf3.qc"
#include "maps/map_ctf30.qc"
#include "maps/map_ctf35.qc"
#include "maps/map_ctf36.qc"
#include "maps/map_ctf37.qc"
#include "maps/map_ctf39.qc"
#include "maps/map_ctf41.qc"
#include "maps/map_ctf43.qc"
#include "maps/map_ctf46.qc"
#include "maps/map_ctf48.qc"
#include "maps/map_ctf52.qc"
#include "maps/map_ctf56.qc"
#include "maps/map_ctf57.qc"
#include "maps/map_ctf59.qc"
#include "maps/map_ctf6.qc"
#include "maps/map_ctf60.qc"
#include "maps/map_ctf61.qc"
#include "maps/map_ctf63.qc"
#include "maps/map_ctf64.qc"
#include "maps/map_ctf65.qc"
#include "maps/map_ctf7.qc"
#include "maps/map_ctf70.qc"
#include "maps/map_ctf71.qc"
#include "maps/map_ctf73.qc"
#include "maps/map_ctf75.qc"
#include "maps/map_ctf78.qc"
#include "maps/map_ctf79.qc"
#include "maps/map_ctf81.qc"
#include "maps/map_ctf85.qc"
#include "maps/map_ctf89.qc"
#include "maps/map_ctf93.qc"
#include "maps/map_ctf94.qc"
#include "maps/map_ctf97.qc"
#include "maps/map_ctf99.qc"
#include "maps/map_dm1.qc"
#include "maps/map_dm11.qc"
#include "maps/map_dm12.qc"
#include "maps/map_dm13.qc"
#include "maps/map_dm27.qc"
#include "maps/map_dm29.qc"
#include "maps/map_dm3.qc"
#include "maps/map_dm30.qc"
#include "maps/map_dm31.qc"
#include "maps/map_dm32.qc"
#include "maps/map_dm33.qc"
#include "maps/map_dm36.qc"
#include "maps/map_dm38.qc"
#include "maps/map_dm40.qc"
#include "maps/map_dm42.qc"
#include "maps/map_dm43.qc"
#include "maps/map_dm44.qc"
#include "maps/map_dm45.qc"
#include "maps/map_dm47.qc"
#include "maps/map_dm48.qc"
#include "maps/map_dm51.qc"
#include "maps/map_dm58.qc"
#include "maps/map_dm59.qc"
#include "maps/map_dm6.qc"
#include "maps/map_dm60.qc"
#include "maps/map_dm61.qc"
#include "maps/map_dm64.qc"
#include "maps/map_dm68.qc"
#include "maps/map_dm71.qc"
#include "maps/map_dm72.qc"
#include "maps/map_dm74.qc"
#include "maps/map_dm75.qc"
#include "maps/map_dm76.qc"
#include "maps/map_dm78.qc"
#include "maps/map_dm79.qc"
#include "maps/map_dm8.qc"
#include "maps/map_dm80.qc"
#include "maps/map_dm81.qc"
#include "maps/map_dm84.qc"
#include "maps/map_dm85.qc"
#include "maps/map_dm87.qc"
#include "maps/map_dm88.qc"
#include "maps/map_dm91.qc"
#include "maps/map_dm94.qc"
#include "maps/map_dm96.qc"
#include "maps/map_dm97.qc"
#include "maps/map_dm98.qc"
#include "maps/map_e1m13.qc"
#include "maps/map_e1m15.qc"
#include "maps/map_e1m16.qc"
#include "maps/map_e1m18.qc"
#include "maps/map_e1m2.qc"
#include "maps/map_e1m21.qc"
#include "maps/map_e1m22.qc"
#include "maps/map_e1m26.qc"
#include "maps/map_e1m29.qc"
#include "maps/map_e1m3.qc"
#include "maps/map_e1m31.qc"
#include "maps/map_e1m32.qc"
#include "maps/map_e1m37.qc"
#include "maps/map_e1m39.qc"
#include "maps/map_e1m4.qc"
#include "maps/map_e1m40.qc"
#include "maps/map_e1m41.qc"
#include "maps/map_e1m42.qc"
#include "maps/map_e1m44.qc"
#include "maps/map_e1m45.qc"
#include "maps/map_e1m47.qc"
#include "maps/map_e1m49.qc"
#include "maps/map_e1m50.qc"
#include "maps/map_e1m55.qc"
#include "maps/map_e1m56.qc"
#include "maps/map_e1m59.qc"
#include "maps/map_e1m60.qc"
#include "maps/map_e1m61.qc"
#include "maps/map_e1m63.qc"
#include "maps/map_e1m65.qc"
#include "maps/map_e1m69.qc"
#include "maps/map_e1m70.qc"
#include "maps/map_e1m71.qc"
#include "maps/map_e1m74.qc"
#include "maps/map_e1m77.qc"
#include "maps/map_e1m78.qc"
#include "maps/map_e1m8.qc"
#include "maps/map_e1m81.qc"
#include "maps/map_e1m82.qc"
#include "maps/map_e1m83.qc"
#include "maps/map_e1m86.qc"
#include "maps/map_e1m87.qc"
#include "maps/map_e1m89.qc"
#include "maps/map_e1m9.qc"
#include "maps/map_e1m91.qc"
#include "maps/map_e1m92.qc"
#include "maps/map_e1m95.qc"
#include "maps/map_e1m97.qc"
#include "maps/map_e1m98.qc"
#include "maps/map_e2m11.qc"
#include "maps/map_e2m12.qc"
#include "maps/map_e2m14.qc"
#include "maps/map_e2m16.qc"
#include "maps/map_e2m17.qc"
#include "maps/map_e2m18.qc"
#include "maps/map_e2m20.qc"
#include "maps/map_e2m22.qc"
#include "maps/map_e2m23.qc"
#include "maps/map_e2m24.qc"
#include "maps/map_e2m25.qc"
#include "maps/map_e2m28.qc"
#include "maps/map_e2m3.qc"
#include "maps/map_e2m32.qc"
#include "maps/map_e2m34.qc"
#include "maps/map_e2m35.qc"
#include "maps/map_e2m38.qc"
#include "maps/map_e2m39.qc"
#include "maps/map_e2m40.qc"
#include "maps/map_e2m43.qc"
#include "maps/map_e2m44.qc"
#include "maps/map_e2m46.qc"
#include "maps/map_e2m52.qc"
#include "maps/map_e2m56.qc"
#include "maps/map_e2m58.qc"
#include "maps/map_e2m6.qc"
#include "maps/map_e2m61.qc"
#include "maps/map_e2m64.qc"
#include "maps/map_e2m65.qc"
#include "maps/map_e2m66.qc"
#include "maps/map_e2m67.qc"
#include "maps/map_e2m68.qc"
#include "maps/map_e2m7.qc"
#include "maps/map_e2m70.qc"
#include "maps/map_e2m76.qc"
#include "maps/map_e2m79.qc"
#include "maps/map_e2m8.qc"
#include "maps/map_e2m83.qc"
#include "maps/map_e2m85.qc"
#include "maps/map_e2m86.qc"
#include "maps/map_e2m87.qc"
#include "maps/map_e2m89.qc"
#include "maps/map_e2m90.qc"
#include "maps/map_e2m92.qc"
#include "maps/map_e2m95.qc"
#include "maps/map_e2m96.qc"
#include "maps/map_e2m99.qc"
#include "maps/map_e3m1.qc"
#include "maps/map_e3m12.qc"
#include "maps/map_e3m19.qc"
#include "maps/map_e3m2.qc"
#include "maps/map_e3m20.qc"
#include "maps/map_e3m21.qc"
#include "maps/map_e3m23.qc"
#include "maps/map_e3m25.qc"
#include "maps/map_e3m26.qc"
#include "maps/map_e3m28.qc"
#include "maps/map_e3m29.qc"
#include "maps/map_e3m30.qc"
#include "maps/map_e3m32.qc"
#include "maps/map_e3m33.qc"
#include "maps/map_e3m35.qc"
#include "maps/map_e3m36.qc"
#include "maps/map_e3m37.qc"
#include "maps/map_e3m38.qc"
#include "maps/map_e3m42.qc"
#include "maps/map_e3m44.qc"
#include "maps/map_e3m48.qc"
#include "maps/map_e3m5.qc"
#include "maps/map_e3m50.qc"
#include "maps/map_e3m51.qc"
#include "maps/map_e3m52.qc"
#include "maps/map_e3m54.qc"
#include "maps/map_e3m56.qc"
#include "maps/map_e3m58.qc"
#include "maps/map_e3m6.qc"
#include "maps/map_e3m60.qc"
#include "maps/map_e3m61.qc"
#include "maps/map_e3m63.qc"
#include "maps/map_e3m64.qc"
#include "maps/map_e3m65.qc"
#include "maps/map_e3m7.qc"
#include "maps/map_e3m70.qc"
#include "maps/map_e3m73.qc"
#include "maps/map_e3m75.qc"
#include "maps/map_e3m76.qc"
#include "maps/map_e3m77.qc"
#include "maps/map_e3m79.qc"
#include "maps/map_e3m8.qc"
#include "maps/map_e3m83.qc"
#include "maps/map_e3m84.qc"
#include "maps/map_e3m88.qc"
#include "maps/map_e3m9.qc"
#include "maps/map_e3m92.qc"
#include "maps/map_e3m95.qc"
#include "maps/map_e3m97.qc"
#include "maps/map_e3m98.qc"
#include "maps/map_e3m99.qc"
#include "maps/map_e4m1.qc"
#include "maps/map_e4m12.qc"
#include "maps/map_e4m14.qc"
#include "maps/map_e4m15.qc"
#include "maps/map_e4m19.qc"
#include "maps/map_e4m2.qc"
#include "maps/map_e4m20.qc"
#include "maps/map_e4m22.qc"
#include "maps/map_e4m24.qc"
#include "maps/map_e4m25.qc"
#include "maps/map_e4m26.qc"
#include "maps/map_e4m28.qc"
#include "maps/map_e4m29.qc"
#include "maps/map_e4m30.qc"
#include "maps/map_e4m35.qc"
#include "maps/map_e4m36.qc"
#include "maps/map_e4m37.qc"
#include "maps/map_e4m39.qc"
#include "maps/map_e4m40.qc"
#include "maps/map_e4m41.qc"
#include "maps/map_e4m44.qc"
#include "maps/map_e4m47.qc"
#include "maps/map_e4m56.qc"
#include "maps/map_e4m58.qc"
#include "maps/map_e4m6.qc"
#include "maps/map_e4m64.qc"
#include "maps/map_e4m67.qc"
#include "maps/map_e4m69.qc"
#include "maps/map_e4m70.qc"
#include "maps/map_e4m71.qc"
#include "maps/map_e4m74.qc"
#include "maps/map_e4m75.qc"
#include "maps/map_e4m79.qc"
#include "maps/map_e4m8.qc"
#include "maps/map_e4m80.qc"
#include "maps/map_e4m83.qc"
#include "maps/map_e4m88.qc"
#include "maps/map_e4m9.qc"
#include "maps/map_e4m92.qc"
#include "maps/map_e4m94.qc"
#include "maps/map_e4m96.qc"
#include "maps/map_e4m99.qc"
#include "maps/map_end1.qc"
#include "maps/map_end10.qc"
#include "maps/map_end13.qc"
#include "maps/map_end14.qc"
#include "maps/map_end17.qc"
#include "maps/map_end18.qc"
#include "maps/map_end19.qc"
#include "maps/map_end20.qc"
#include "maps/map_end22.qc"
#include "maps/map_end23.qc"
#include "maps/map_end25.qc"
#include "maps/map_end28.qc"
#include "maps/map_end29.qc"
#include "maps/map_end3.qc"
#include "maps/map_end31.qc"
#include "maps/map_end32.qc"
#include "maps/map_end36.qc"
#include "maps/map_end37.qc"
#include "maps/map_end39.qc"
#include "maps/map_end40.qc"
#include "maps/map_end41.qc"
#include "maps/map_end44.qc"
#include "maps/map_end45.qc"
#include "maps/map_end48.qc"
#include "maps/map_end5.qc"
#include "maps/map_end50.qc"
#include "maps/map_end51.qc"
#include "maps/map_end57.qc"
#include "maps/map_end58.qc"
#include "maps/map_end60.qc"
#include "maps/map_end65.qc"
#include "maps/map_end68.qc"
#include "maps/map_end69.qc"
#include "maps/map_end70.qc"
#include "maps/map_end71.qc"
#include "maps/map_end75.qc"
#include "maps/map_end76.qc"
#include "maps/map_end79.qc"
#include "maps/map_end8.qc"
#include "maps/map_end81.qc"
#include "maps/map_end85.qc"
#include "maps/map_end89.qc"
#include "maps/map_end90.qc"
#include "maps/map_end91.qc"
#include "maps/map_end92.qc"
#include "maps/map_end93.qc"
#include "maps/map_end96.qc"
#include "maps/map_end98.qc"
#include "maps/map_fort10.qc"
#include "maps/map_fort11.qc"
#include "maps/map_fort13.qc"
#include "maps/map_fort14.qc"
#include "maps/map_fort17.qc"
#include "maps/map_fort18.qc"
#include "maps/map_fort2.qc"
#include "maps/map_fort22.qc"
#include "maps/map_fort23.qc"
#include "maps/map_fort28.qc"
#include "maps/map_fort29.qc"
#include "maps/map_fort30.qc"
#include "maps/map_fort31.qc"
#include "maps/map_fort35.qc"
#include "maps/map_fort36.qc"
#include "maps/map_fort38.qc"
#include "maps/map_fort39.qc"
#include "maps/map_fort41.qc"
#include "maps/map_fort42.qc"
#include "maps/map_fort45.qc"
#include "maps/map_fort47.qc"
#include "maps/map_fort48.qc"
#include "maps/map_fort49.qc"
#include "maps/map_fort50.qc"
#include "maps/map_fort51.qc"
#include "maps/map_fort53.qc"
#include "maps/map_fort6.qc"
#include "maps/map_fort60.qc"
#include "maps/map_fort62.qc"
#include "maps/map_fort64.qc"
#include "maps/map_fort65.qc"
#include "maps/map_fort66.qc"
#include "maps/map_fort68.qc"
#include "maps/map_fort69.qc"
#include "maps/map_fort7.qc"
#include "maps/map_fort70.qc"
#include "maps/map_fort72.qc"
#include "maps/map_fort73.qc"
#include "maps/map_fort74.qc"
#include "maps/map_fort79.qc"
#include "maps/map_fort8.qc"
#include "maps/map_fort82.qc"
#include "maps/map_fort84.qc"
#include "maps/map_fort87.qc"
#include "maps/map_fort88.qc"
#include "maps/map_fort90.qc"
#include "maps/map_fort94.qc"
#include "maps/map_fort95.qc"
#include "maps/map_fort97.qc"
#include "maps/map_fort98.qc"
#include "maps/map_hip15.qc"
#include "maps/map_hip16.qc"
#include "maps/map_hip18.qc"
#include "maps/map_hip19.qc"
#include "maps/map_hip2.qc"
#include "maps/map_hip20.qc"
#include "maps/map_hip22.qc"
#include "maps/map_hip23.qc"
#include "maps/map_hip24.qc"
#include "maps/map_hip26.qc"
#include "maps/map_hip28.qc"
#include "maps/map_hip3.qc"
#include "maps/map_hip34.qc"
#include "maps/map_hip36.qc"
#include "maps/map_hip37.qc"
#include "maps/map_hip39.qc"
#include "maps/map_hip41.qc"
#include "maps/map_hip42.qc"
#include "maps/map_hip44.qc"
#include "maps/map_hip47.qc"
#include "maps/map_hip49.qc"
#include "maps/map_hip5.qc"
#include "maps/map_hip54.qc"
#include "maps/map_hip58.qc"
#include "maps/map_hip6.qc"
#include "maps/map_hip61.qc"
#include "maps/map_hip62.qc"
#include "maps/map_hip63.qc"
#include "maps/map_hip64.qc"
#include "maps/map_hip67.qc"
#include "maps/map_hip69.qc"
#include "maps/map_hip78.qc"
#include "maps/map_hip82.qc"
#include "maps/map_hip83.qc"
#include "maps/map_hip85.qc"
#include "maps/map_hip88.qc"
#include "maps/map_hip9.qc"
#include "maps/map_hip91.qc"
#include "maps/map_hip94.qc"
#include "maps/map_hip97.qc"
#include "maps/map_hip99.qc"
#include "maps/map_q1dm10.qc"
#include "maps/map_q1dm13.qc"
#include "maps/map_q1dm14.qc"
#include "maps/map_q1dm18.qc"
#include "maps/map_q1dm19.qc"
#include "maps/map_q1dm2.qc"
#include "maps/map_q1dm20.qc"
#include "maps/map_q1dm21.qc"
#include "maps/map_q1dm23.qc"
#include "maps/map_q1dm24.qc"
#include "maps/map_q1dm25.qc"
#include "maps/map_q1dm28.qc"
#include "maps/map_q1dm3.qc"
#include "maps/map_q1dm33.qc"
#include "maps/map_q1dm36.qc"
#include "maps/map_q1dm38.qc"
#include "maps/map_q1dm39.qc"
#include "maps/map_q1dm40.qc"
#include "maps/map_q1dm43.qc"
#include "maps/map_q1dm45.qc"
#include "maps/map_q1dm46.qc"
#include "maps/map_q1dm47.qc"
#include "maps/map_q1dm49.qc"
#include "maps/map_q1dm5.qc"
#include "maps/map_q1dm51.qc"
#include "maps/map_q1dm52.qc"
#include "maps/map_q1dm53.qc"
#include "maps/map_q1dm55.qc"
#include "maps/map_q1dm6.qc"
#include "maps/map_q1dm61.qc"
#include "maps/map_q1dm64.qc"
#include "maps/map_q1dm65.qc"
#include "maps/map_q1dm68.qc"
#include "maps/map_q1dm71.qc"
#include "maps/map_q1dm73.qc"
#include "maps/map_q1dm77.qc"
#include "maps/map_q1dm8.qc"
#include "maps/map_q1dm81.qc"
#include "maps/map_q1dm83.qc"
#include "maps/map_q1dm9.qc"
#include "maps/map_q1dm90.qc"
#include "maps/map_q1dm92.qc"
#include "maps/map_q1dm93.qc"
#include "maps/map_q1dm96.qc"
#include "maps/map_rapture15.qc"
#include "maps/map_rapture18.qc"
#include "maps/map_rapture2.qc"
#include "maps/map_rapture20.qc"
#include "maps/map_rapture21.qc"
#include "maps/map_rapture23.qc"
#include "maps/map_rapture24.qc"
#include "maps/map_rapture28.qc"
#include "maps/map_rapture29.qc"
#include "maps/map_rapture31.qc"
#include "maps/map_rapture33.qc"
#include "maps/map_rapture37.qc"
#include "maps/map_rapture38.qc"
#include "maps/map_rapture41.qc"
#include "maps/map_rapture42.qc"
#include "maps/map_rapture43.qc"
#include "maps/map_rapture44.qc"
#include "maps/map_rapture45.qc"
#include "maps/map_rapture48.qc"
#include "maps/map_rapture5.qc"
#include "maps/map_rapture52.qc"
#include "maps/map_rapture53.qc"
#include "maps/map_rapture54.qc"
#include "maps/map_rapture55.qc"
#include "maps/map_rapture56.qc"
#include "maps/map_rapture57.qc"
#include "maps/map_rapture58.qc"
#include "maps/map_rapture6.qc"
#include "maps/map_rapture62.qc"
#include "maps/map_rapture66.qc"
#include "maps/map_rapture68.qc"
#include "maps/map_rapture70.qc"
#include "maps/map_rapture74.qc"
#include "maps/map_rapture75.qc"
#include "maps/map_rapture8.qc"
#include "maps/map_rapture80.qc"
#include "maps/map_rapture82.qc"
#include "maps/map_rapture83.qc"
#include "maps/map_rapture85.qc"
#include "maps/map_rapture88.qc"
#include "maps/map_rapture90.qc"
#include "maps/map_rapture93.qc"
#include "maps/map_rapture94.qc"
#include "maps/map_rapture95.qc"
#include "maps/map_rapture96.qc"
#include "maps/map_rapture98.qc"
#include "maps/map_rapture99.qc"
#include "maps/map_ruins10.qc"
#include "maps/map_ruins13.qc"
#include "maps/map_ruins14.qc"
#include "maps/map_ruins2.qc"
#include "maps/map_ruins21.qc"
#include "maps/map_ruins24.qc"
#include "maps/map_ruins25.qc"
#include "maps/map_ruins26.qc"
#include "maps/map_ruins29.qc"
#include "maps/map_ruins3.qc"
#include "maps/map_ruins30.qc"
#include "maps/map_ruins34.qc"
#include "maps/map_ruins38.qc"
#include "maps/map_ruins39.qc"
#include "maps/map_ruins41.qc"
#include "maps/map_ruins42.qc"
#include "maps/map_ruins46.qc"
#include "maps/map_ruins48.qc"
#include "maps/map_ruins5.qc"
#include "maps/map_ruins53.qc"
#include "maps/map_ruins54.qc"
#include "maps/map_ruins56.qc"
#include "maps/map_ruins57.qc"
#include "maps/map_ruins6.qc"
#include "maps/map_ruins61.qc"
#include "maps/map_ruins65.qc"
#include "maps/map_ruins67.qc"
#include "maps/map_ruins68.qc"
#include "maps/map_ruins71.qc"
#include "maps/map_ruins72.qc"
#include "maps/map_ruins77.qc"
#include "maps/map_ruins79.qc"
#include "maps/map_ruins8.qc"
#include "maps/map_ruins81.qc"
#include "maps/map_ruins84.qc"
#include "maps/map_ruins85.qc"
#include "maps/map_ruins89.qc"
#include "maps/map_ruins91.qc"
#include "maps/map_ruins92.qc"
#include "maps/map_ruins93.qc"
#include "maps/map_ruins99.qc"
#include "maps/map_shrine13.qc"
#include "maps/map_shrine14.qc"
#include "maps/map_shrine16.qc"
#include "maps/map_shrine17.qc"
#include "maps/map_shrine18.qc"
#include "maps/map_shrine20.qc"
#include "maps/map_shrine21.qc"
#include "maps/map_shrine22.qc"
#include "maps/map_shrine24.qc"
#include "maps/map_shrine26.qc"
#include "maps/map_shrine28.qc"
#include "maps/map_shrine29.qc"
#include "maps/map_shrine3.qc"
#include "maps/map_shrine30.qc"
#include "maps/map_shrine32.qc"
#include "maps/map_shrine33.qc"
#include "maps/map_shrine34.qc"
#include "maps/map_shrine36.qc"
#include "maps/map_shrine37.qc"
#include "maps/map_shrine43.qc"
#include "maps/map_shrine44.qc"
#include "maps/map_shrine48.qc"
#include "maps/map_shrine49.qc"
#include "maps/map_shrine5.qc"
#include "maps/map_shrine50.qc"
#include "maps/map_shrine55.qc"
#include "maps/map_shrine58.qc"
#include "maps/map_shrine59.qc"
#include "maps/map_shrine6.qc"
#include "maps/map_shrine62.qc"
#include "maps/map_shrine63.qc"
#include "maps/map_shrine65.qc"
#include "maps/map_shrine66.qc"
#include "maps/map_shrine67.qc"
#include "maps/map_shrine68.qc"
#include "maps/map_shrine69.qc"
#include "maps/map_shrine7.qc"
#include "maps/map_shrine72.qc"
#include "maps/map_shrine73.qc"
#include "maps/map_shrine75.qc"
#include "maps/map_shrine79.qc"
#include "maps/map_shrine82.qc"
#include "maps/map_shrine86.qc"
#include "maps/map_shrine87.qc"
#include "maps/map_shrine88.qc"
#include "maps/map_shrine89.qc"
#include "maps/map_shrine91.qc"
#include "maps/map_shrine92.qc"
#include "maps/map_shrine96.qc"
#include "maps/map_shrine98.qc"
#include "maps/map_spinev11.qc"
#include "maps/map_spinev12.qc"
#include "maps/map_spinev14.qc"
#include "maps/map_spinev17.qc"
#include "maps/map_spinev18.qc"
#include "maps/map_spinev20.qc"
#include "maps/map_spinev21.qc"
#include "maps/map_spinev22.qc"
#include "maps/map_spinev29.qc"
#include "maps/map_spinev34.qc"
#include "maps/map_spinev38.qc"
#include "maps/map_spinev39.qc"
#include "maps/map_spinev4.qc"
#include "maps/map_spinev40.qc"
#include "maps/map_spinev46.qc"
#include "maps/map_spinev5.qc"
#include "maps/map_spinev50.qc"
#include "maps/map_spinev52.qc"
#include "maps/map_spinev56.qc"
#include "maps/map_spinev6.qc"
#include "maps/map_spinev60.qc"
#include "maps/map_spinev62.qc"
#include "maps/map_spinev64.qc"
#include "maps/map_spinev66.qc"
#include "maps/map_spinev70.qc"
#include "maps/map_spinev71.qc"
#include "maps/map_spinev73.qc"
#include "maps/map_spinev77.qc"
#include "maps/map_spinev78.qc"
#include "maps/map_spinev82.qc"
#include "maps/map_spinev83.qc"
#include "maps/map_spinev84.qc"
#include "maps/map_spinev87.qc"
#include "maps/map_spinev89.qc"
#include "maps/map_spinev93.qc"
#include "maps/map_spinev94.qc"
#include "maps/map_spinev95.qc"
#include "maps/map_spinev96.qc"
#include "maps/map_start1.qc"
#include "maps/map_start10.qc"
#include "maps/map_start11.qc"
#include "maps/map_start12.qc"
#include "maps/map_start13.qc"
#include "maps/map_start14.qc"
#include "maps/map_start15.qc"
#include "maps/map_start17.qc"
#include "maps/map_start2.qc"
#include "maps/map_start20.qc"
#include "maps/map_start24.qc"
#include "maps/map_start27.qc"
#include "maps/map_start29.qc"
#include "maps/map_start32.qc"
#include "maps/map_start33.qc"
#include "maps/map_start34.qc"
#include "maps/map_start37.qc"
#include "maps/map_start38.qc"
#include "maps/map_start42.qc"
#include "maps/map_start44.qc"
#include "maps/map_start46.qc"
#include "maps/map_start47.qc"
#include "maps/map_start48.qc"
#include "maps/map_start54.qc"
#include "maps/map_start61.qc"
#include "maps/map_start64.qc"
#include "maps/map_start65.qc"
#include "maps/map_start66.qc"
#include "maps/map_start68.qc"
#include "maps/map_start7.qc"
#include "maps/map_start74.qc"
#include "maps/map_start75.qc"
#include "maps/map_start77.qc"
#include "maps/map_start79.qc"
#include "maps/map_start8.qc"
#include "maps/map_start81.qc"
#include "maps/map_start82.qc"
#include "maps/map_start83.qc"
#include "maps/map_start86.qc"
#include "maps/map_start88.qc"
#include "maps/map_start91.qc"
#include "maps/map_start96.qc"
#include "maps/map_start98.qc"
#include "maps/map_start99.qc"
#include "maps/map_tox12.qc"
#include "maps/map_tox14.qc"
#include "maps/map_tox16.qc"
#include "maps/map_tox17.qc"
#include "maps/map_tox21.qc"
#include "maps/map_tox24.qc"
#include "maps/map_tox25.qc"
#include "maps/map_tox29.qc"
#include "maps/map_tox30.qc"
#include "maps/map_tox32.qc"
#include "maps/map_tox34.qc"
#include "maps/map_tox36.qc"
#include "maps/map_tox38.qc"
#include "maps/map_tox39.qc"
#include "maps/map_tox4.qc"
#include "maps/map_tox40.qc"
#include "maps/map_tox41.qc"
#include "maps/map_tox45.qc"
#include "maps/map_tox47.qc"
#include "maps/map_tox52.qc"
#include "maps/map_tox55.qc"
#include "maps/map_tox56.qc"
#include "maps/map_tox59.qc"
#include "maps/map_tox6.qc"
#include "maps/map_tox60.qc"
#include "maps/map_tox61.qc"
#include "maps/map_tox63.qc"
#include "maps/map_tox65.qc"
#include "maps/map_tox66.qc"
#include "maps/map_tox67.qc"
#include "maps/map_tox70.qc"
#include "maps/map_tox75.qc"
#include "maps/map_tox76.qc"
#include "maps/map_tox77.qc"
#include "maps/map_tox78.qc"
#include "maps/map_tox80.qc"
#include "maps/map_tox81.qc"
#include "maps/map_tox82.qc"
#include "maps/map_tox87.qc"
#include "maps/map_tox89.qc"
#include "maps/map_tox9.qc"
#include "maps/map_tox92.qc"
#include "maps/map_tox93.qc"
#include "maps/map_tox94.qc"
#include "maps/map_tox97.qc"
#include "maps/map_tox98.qc"
#include "maps/map_utressor1.qc"
#include "maps/map_utressor10.qc"
#include "maps/map_utressor15.qc"
#include "maps/map_utressor19.qc"
#include "maps/map_utressor23.qc"
#include "maps/map_utressor24.qc"
#include "maps/map_utressor29.qc"
#include "maps/map_utressor30.qc"
#include "maps/map_utressor31.qc"
#include "maps/map_utressor32.qc"
#include "maps/map_utressor33.qc"
#include "maps/map_utressor36.qc"
#include "maps/map_utressor37.qc"
#include "maps/map_utressor38.qc"
#include "maps/map_utressor4.qc"
#include "maps/map_utressor40.qc"
#include "maps/map_utressor41.qc"
#include "maps/map_utressor42.qc"
#include "maps/map_utressor44.qc"
#include "maps/map_utressor46.qc"
#include "maps/map_utressor47.qc"
#include "maps/map_utressor5.qc"
#include "maps/map_utressor52.qc"
#include "maps/map_utressor54.qc"
#include "maps/map_utressor55.qc"
#include "maps/map_utressor58.qc"
#include "maps/map_utressor60.qc"
#include "maps/map_utressor61.qc"
#include "maps/map_utressor63.qc"
#include "maps/map_utressor65.qc"
#include "maps/map_utressor66.qc"
#include "maps/map_utressor67.qc"
#include "maps/map_utressor69.qc"
#include "maps/map_utressor71.qc"
#include "maps/map_utressor73.qc"
#include "maps/map_utressor76.qc"
#include "maps/map_utressor8.qc"
#include "maps/map_utressor80.qc"
#include "maps/map_utressor82.qc"
#include "maps/map_utressor84.qc"
#include "maps/map_utressor85.qc"
#include "maps/map_utressor88.qc"
#include "maps/map_utressor9.qc"
#include "maps/map_utressor91.qc"
#include "maps/map_utressor92.qc"
#include "maps/map_utressor93.qc"
#include "maps/map_utressor94.qc"
#include "maps/map_utressor95.qc"
#include "maps/map_well11.qc"
#include "maps/map_well12.qc"
#include "maps/map_well14.qc"
#include "maps/map_well16.qc"
#include "maps/map_well18.qc"
#include "maps/map_well19.qc"
#include "maps/map_well20.qc"
#include "maps/map_well24.qc"
#include "maps/map_well25.qc"
#include "maps/map_well26.qc"
#include "maps/map_well28.qc"
#include "maps/map_well3.qc"
#include "maps/map_well31.qc"
#include "maps/map_well34.qc"
#include "maps/map_well35.qc"
#include "maps/map_well37.qc"
#include "maps/map_well39.qc"
#include "maps/map_well40.qc"
#include "maps/map_well41.qc"
#include "maps/map_well48.qc"
#include "maps/map_well51.qc"
#include "maps/map_well52.qc"
#include "maps/map_well54.qc"
#include "maps/map_well55.qc"
#include "maps/map_well56.qc"
#include "maps/map_well57.qc"
#include "maps/map_well60.qc"
#include "maps/map_well64.qc"
#include "maps/map_well66.qc"
#include "maps/map_well68.qc"
#include "maps/map_well69.qc"
#include "maps/map_well7.qc"
#include "maps/map_well71.qc"
#include "maps/map_well73.qc"
#include "maps/map_well74.qc"
#include "maps/map_well75.qc"
#include "maps/map_well78.qc"
#include "maps/map_well8.qc"
#include "maps/map_well81.qc"
#include "maps/map_well82.qc"
#include "maps/map_well83.qc"
#include "maps/map_well84.qc"
#include "maps/map_well87.qc"
#include "maps/map_well9.qc"
#include "maps/map_well92.qc"
#include "maps/map_well98.qc"
#include "maps/map_ztn11.qc"
#include "maps/map_ztn15.qc"
#include "maps/map_ztn18.qc"
#include "maps/map_ztn2.qc"
#include "maps/map_ztn21.qc"
#include "maps/map_ztn22.qc"
#include "maps/map_ztn25.qc"
#include "maps/map_ztn3.qc"
#include "maps/map_ztn30.qc"
#include "maps/map_ztn34.qc"
#include "maps/map_ztn36.qc"
#include "maps/map_ztn37.qc"
#include "maps/map_ztn38.qc"
#include "maps/map_ztn4.qc"
#include "maps/map_ztn40.qc"
#include "maps/map_ztn44.qc"
#include "maps/map_ztn45.qc"
#include "maps/map_ztn47.qc"
#include "maps/map_ztn51.qc"
#include "maps/map_ztn55.qc"
#include "maps/map_ztn57.qc"
#include "maps/map_ztn58.qc"
#include "maps/map_ztn59.qc"
#include "maps/map_ztn6.qc"
#include "maps/map_ztn62.qc"
#include "maps/map_ztn63.qc"
#include "maps/map_ztn64.qc"
#include "maps/map_ztn65.qc"
#include "maps/map_ztn67.qc"
#include "maps/map_ztn68.qc"
#include "maps/map_ztn70.qc"
#include "maps/map_ztn71.qc"
#include "maps/map_ztn73.qc"
#include "maps/map_ztn76.qc"
#include "maps/map_ztn77.qc"
#include "maps/map_ztn78.qc"
#include "maps/map_ztn80.qc"
#include "maps/map_ztn85.qc"
#include "maps/map_ztn87.qc"
#include "maps/map_ztn88.qc"
#include "maps/map_ztn89.qc"
#include "maps/map_ztn9.qc"
#include "maps/map_ztn90.qc"
#include "maps/map_ztn91.qc"
#include "maps/map_ztn93.qc"
#include "maps/map_ztn97.qc"
void() WP_DoLoad =
{
	if (mapname == "aerowalk1")
	{
		map_aerowalk1();
		return;
	}

	if (mapname == "aerowalk11")
	{
		map_aerowalk11();
		return;
	}

	if (mapname == "aerowalk12")
	{
		map_aerowalk12();
		return;
	}

	if (mapname == "aerowalk13")
	{
		map_aerowalk13();
		return;
	}

	if (mapname == "aerowalk15")
	{
		map_aerowalk15();
		return;
	}

	if (mapname == "aerowalk18")
	{
		map_aerowalk18();
		return;
	}

	if (mapname == "aerowalk19")
	{
		map_aerowalk19();
		return;
	}

	if (mapname == "aerowalk20")
	{
		map_aerowalk20();
		return;
	}

	if (mapname == "aerowalk21")
	{
		map_aerowalk21();
		return;
	}

	if (mapname == "aerowalk23")
	{
		map_aerowalk23();
		return;
	}

	if (mapname == "aerowalk24")
	{
		map_aerowalk24();
		return;
	}

	if (mapname == "aerowalk25")
	{
		map_aerowalk25();
		return;
	}

	if (mapname == "aerowalk27")
	{
		map_aerowalk27();
		return;
	}

	if (mapname == "aerowalk28")
	{
		map_aerowalk28();
		return;
	}

	if (mapname == "aerowalk3")
	{
		map_aerowalk3();
		return;
	}

	if (mapname == "aerowalk30")
	{
		map_aerowalk30();
		return;
	}

	if (mapname == "aerowalk33")
	{
		map_aerowalk33();
		return;
	}

	if (mapname == "aerowalk39")
	{
		map_aerowalk39();
		return;
	}

	if (mapname == "aerowalk4")
	{
		map_aerowalk4();
		return;
	}

	if (mapname == "aerowalk40")
	{
		map_aerowalk40();
		return;
	}

	if (mapname == "aerowalk45")
	{
		map_aerowalk45();
		return;
	}

	if (mapname == "aerowalk47")
	{
		map_aerowalk47();
		return;
	}

	if (mapname == "aerowalk52")
	{
		map_aerowalk52();
		return;
	}

	if (mapname == "aerowalk53")
	{
		map_aerowalk53();
		return;
	}

	if (mapname == "aerowalk56")
	{
		map_aerowalk56();
		return;
	}

	if (mapname == "aerowalk60")
	{
		map_aerowalk60();
		return;
	}

	if (mapname == "aerowalk68")
	{
		map_aerowalk68();
		return;
	}

	if (mapname == "aerowalk69")
	{
		map_aerowalk69();
		return;
	}

	if (mapname == "aerowalk7")
	{
		map_aerowalk7();
		return;
	}

	if (mapname == "aerowalk73")
	{
		map_aerowalk73();
		return;
	}

	if (mapname == "aerowalk74")
	{
		map_aerowalk74();
		return;
	}

	if (mapname == "aerowalk75")
	{
		map_aerowalk75();
		return;
	}

	if (mapname == "aerowalk77")
	{
		map_aerowalk77();
		return;
	}

	if (mapname == "aerowalk78")
	{
		map_aerowalk78();
		return;
	}

	if (mapname == "aerowalk80")
	{
		map_aerowalk80();
		return;
	}

	if (mapname == "aerowalk81")
	{
		map_aerowalk81();
		return;
	}

	if (mapname == "aerowalk82")
	{
		map_aerowalk82();
		return;
	}

	if (mapname == "aerowalk83")
	{
		map_aerowalk83();
		return;
	}

	if (mapname == "aerowalk84")
	{
		map_aerowalk84();
		return;
	}

	if (mapname == "aerowalk85")
	{
		map_aerowalk85();
		return;
	}

	if (mapname == "aerowalk88")
	{
		map_aerowalk88();
		return;
	}

	if (mapname == "aerowalk91")
	{
		map_aerowalk91();
		return;
	}

	if (mapname == "aerowalk92")
	{
		map_aerowalk92();
		return;
	}

	if (mapname == "aerowalk94")
	{
		map_aerowalk94();
		return;
	}

	if (mapname == "aerowalk95")
	{
		map_aerowalk95();
		return;
	}

	if (mapname == "aerowalk99")
	{
		map_aerowalk99();
		return;
	}

	if (mapname == "base1")
	{
		map_base1();
		return;
	}

	if (mapname == "base11")
	{
		map_base11();
		return;
	}

	if (mapname == "base13")
	{
		map_base13();
		return;
	}

	if (mapname == "base14")
	{
		map_base14();
		return;
	}

	if (mapname == "base15")
	{
		map_base15();
		return;
	}

	if (mapname == "base17")
	{
		map_base17();
		return;
	}

	if (mapname == "base19")
	{
		map_base19();
		return;
	}

	if (mapname == "base2")
	{
		map_base2();
		return;
	}

	if (mapname == "base21")
	{
		map_base21();
		return;
	}

	if (mapname == "base22")
	{
		map_base22();
		return;
	}

	if (mapname == "base23")
	{
		map_base23();
		return;
	}

	if (mapname == "base32")
	{
		map_base32();
		return;
	}

	if (mapname == "base33")
	{
		map_base33();
		return;
	}

	if (mapname == "base39")
	{
		map_base39();
		return;
	}

	if (mapname == "base42")
	{
		map_base42();
		return;
	}

	if (mapname == "base49")
	{
		map_base49();
		return;
	}

	if (mapname == "base5")
	{
		map_base5();
		return;
	}

	if (mapname == "base50")
	{
		map_base50();
		return;
	}

	if (mapname == "base51")
	{
		map_base51();
		return;
	}

	if (mapname == "base52")
	{
		map_base52();
		return;
	}

	if (mapname == "base54")
	{
		map_base54();
		return;
	}

	if (mapname == "base57")
	{
		map_base57();
		return;
	}

	if (mapname == "base59")
	{
		map_base59();
		return;
	}

	if (mapname == "base6")
	{
		map_base6();
		return;
	}

	if (mapname == "base60")
	{
		map_base60();
		return;
	}

	if (mapname == "base62")
	{
		map_base62();
		return;
	}

	if (mapname == "base66")
	{
		map_base66();
		return;
	}

	if (mapname == "base67")
	{
		map_base67();
		return;
	}

	if (mapname == "base68")
	{
		map_base68();
		return;
	}

	if (mapname == "base69")
	{
		map_base69();
		return;
	}

	if (mapname == "base71")
	{
		map_base71();
		return;
	}

	if (mapname == "base74")
	{
		map_base74();
		return;
	}

	if (mapname == "base75")
	{
		map_base75();
		return;
	}

	if (mapname == "base77")
	{
		map_base77();
		return;
	}

	if (mapname == "base78")
	{
		map_base78();
		return;
	}

	if (mapname == "base8")
	{
		map_base8();
		return;
	}

	if (mapname == "base80")
	{
		map_base80();
		return;
	}

	if (mapname == "base81")
	{
		map_base81();
		return;
	}

	if (mapname == "base83")
	{
		map_base83();
		return;
	}

	if (mapname == "base85")
	{
		map_base85();
		return;
	}

	if (mapname == "base88")
	{
		map_base88();
		return;
	}

	if (mapname == "base91")
	{
		map_base91();
		return;
	}

	if (mapname == "base92")
	{
		map_base92();
		return;
	}

	if (mapname == "base93")
	{
		map_base93();
		return;
	}

	if (mapname == "base94")
	{
		map_base94();
		return;
	}

	if (mapname == "base95")
	{
		map_base95();
		return;
	}

	if (mapname == "base98")
	{
		map_base98();
		return;
	}

	if (mapname == "base99")
	{
		map_base99();
		return;
	}

	if (mapname == "bloodrun12")
	{
		map_bloodrun12();
		return;
	}

	if (mapname == "bloodrun13")
	{
		map_bloodrun13();
		return;
	}

	if (mapname == "bloodrun2")
	{
		map_bloodrun2();
		return;
	}

	if (mapname == "bloodrun20")
	{
		map_bloodrun20();
		return;
	}

	if (mapname == "bloodrun22")
	{
		map_bloodrun22();
		return;
	}

	if (mapname == "bloodrun24")
	{
		map_bloodrun24();
		return;
	}

	if (mapname == "bloodrun26")
	{
		map_bloodrun26();
		return;
	}

	if (mapname == "bloodrun28")
	{
		map_bloodrun28();
		return;
	}

	if (mapname == "bloodrun29")
	{
		map_bloodrun29();
		return;
	}

	if (mapname == "bloodrun35")
	{
		map_bloodrun35();
		return;
	}

	if (mapname == "bloodrun39")
	{
		map_bloodrun39();
		return;
	}

	if (mapname == "bloodrun40")
	{
		map_bloodrun40();
		return;
	}

	if (mapname == "bloodrun41")
	{
		map_bloodrun41();
		return;
	}

	if (mapname == "bloodrun43")
	{
		map_bloodrun43();
		return;
	}

	if (mapname == "bloodrun44")
	{
		map_bloodrun44();
		return;
	}

	if (mapname == "bloodrun49")
	{
		map_bloodrun49();
		return;
	}

	if (mapname == "bloodrun51")
	{
		map_bloodrun51();
		return;
	}

	if (mapname == "bloodrun60")
	{
		map_bloodrun60();
		return;
	}

	if (mapname == "bloodrun61")
	{
		map_bloodrun61();
		return;
	}

	if (mapname == "bloodrun63")
	{
		map_bloodrun63();
		return;
	}

	if (mapname == "bloodrun69")
	{
		map_bloodrun69();
		return;
	}

	if (mapname == "bloodrun7")
	{
		map_bloodrun7();
		return;
	}

	if (mapname == "bloodrun71")
	{
		map_bloodrun71();
		return;
	}

	if (mapname == "bloodrun73")
	{
		map_bloodrun73();
		return;
	}

	if (mapname == "bloodrun74")
	{
		map_bloodrun74();
		return;
	}

	if (mapname == "bloodrun77")
	{
		map_bloodrun77();
		return;
	}

	if (mapname == "bloodrun78")
	{
		map_bloodrun78();
		return;
	}

	if (mapname == "bloodrun79")
	{
		map_bloodrun79();
		return;
	}

	if (mapname == "bloodrun81")
	{
		map_bloodrun81();
		return;
	}

	if (mapname == "bloodrun82")
	{
		map_bloodrun82();
		return;
	}

	if (mapname == "bloodrun83")
	{
		map_bloodrun83();
		return;
	}

	if (mapname == "bloodrun84")
	{
		map_bloodrun84();
		return;
	}

	if (mapname == "bloodrun85")
	{
		map_bloodrun85();
		return;
	}

	if (mapname == "bloodrun88")
	{
		map_bloodrun88();
		return;
	}

	if (mapname == "bloodrun90")
	{
		map_bloodrun90();
		return;
	}

	if (mapname == "bloodrun92")
	{
		map_bloodrun92();
		return;
	}

	if (mapname == "bloodrun93")
	{
		map_bloodrun93();
		return;
	}

	if (mapname == "bloodrun94")
	{
		map_bloodrun94();
		return;
	}

	if (mapname == "bloodrun95")
	{
		map_bloodrun95();
		return;
	}

	if (mapname == "bloodrun96")
	{
		map_bloodrun96();
		return;
	}

	if (mapname == "bloodrun98")
	{
		map_bloodrun98();
		return;
	}

	if (mapname == "bloodrun99")
	{
		map_bloodrun99();
		return;
	}

	if (mapname == "ctf16")
	{
		map_ctf16();
		return;
	}

	if (mapname == "ctf18")
	{
		map_ctf18();
		return;
	}

	if (mapname == "ctf22")
	{
		map_ctf22();
		return;
	}

	if (mapname == "ctf23")
	{
		map_ctf23();
		return;
	}

	if (mapname == "ctf26")
	{
		map_ctf26();
		return;
	}

	if (mapname == "ctf3")
	{
		map_ctf3();
		return;
	}

	if (mapname == "ctf30")
	{
		map_ctf30();
		return;
	}

	if (mapname == "ctf35")
	{
		map_ctf35();
		return;
	}

	if (mapname == "ctf36")
	{
		map_ctf36();
		return;
	}

	if (mapname == "ctf37")
	{
		map_ctf37();
		return;
	}

	if (mapname == "ctf39")
	{
		map_ctf39();
		return;
	}

	if (mapname == "ctf41")
	{
		map_ctf41();
		return;
	}

	if (mapname == "ctf43")
	{
		map_ctf43();
		return;
	}

	if (mapname == "ctf46")
	{
		map_ctf46();
		return;
	}

	if (mapname == "ctf48")
	{
		map_ctf48();
		return;
	}

	if (mapname == "ctf52")
	{
		map_ctf52();
		return;
	}

	if (mapname == "ctf56")
	{
		map_ctf56();
		return;
	}

	if (mapname == "ctf57")
	{
		map_ctf57();
		return;
	}

	if (mapname == "ctf59")
	{
		map_ctf59();
		return;
	}

	if (mapname == "ctf6")
	{
		map_ctf6();
		return;
	}

	if (mapname == "ctf60")
	{
		map_ctf60();
		return;
	}

	if (mapname == "ctf61")
	{
		map_ctf61();
		return;
	}

	if (mapname == "ctf63")
	{
		map_ctf63();
		return;
	}

	if (mapname == "ctf64")
	{
		map_ctf64();
		return;
	}

	if (mapname == "ctf65")
	{
		map_ctf65();
		return;
	}

	if (mapname == "ctf7")
	{
		map_ctf7();
		return;
	}

	if (mapname == "ctf70")
	{
		map_ctf70();
		return;
	}

	if (mapname == "ctf71")
	{
		map_ctf71();
		return;
	}

	if (mapname == "ctf73")
	{
		map_ctf73();
		return;
	}

	if (mapname == "ctf75")
	{
		map_ctf75();
		return;
	}

	if (mapname == "ctf78")
	{
		map_ctf78();
		return;
	}

	if (mapname == "ctf79")
	{
		map_ctf79();
		return;
	}

	if (mapname == "ctf81")
	{
		map_ctf81();
		return;
	}

	if (mapname == "ctf85")
	{
		map_ctf85();
		return;
	}

	if (mapname == "ctf89")
	{
		map_ctf89();
		return;
	}

	if (mapname == "ctf93")
	{
		map_ctf93();
		return;
	}

	if (mapname == "ctf94")
	{
		map_ctf94();
		return;
	}

	if (mapname == "ctf97")
	{
		map_ctf97();
		return;
	}

	if (mapname == "ctf99")
	{
		map_ctf99();
		return;
	}

	if (mapname == "dm1")
	{
		map_dm1();
		return;
	}

	if (mapname == "dm11")
	{
		map_dm11();
		return;
	}

	if (mapname == "dm12")
	{
		map_dm12();
		return;
	}

	if (mapname == "dm13")
	{
		map_dm13();
		return;
	}

	if (mapname == "dm27")
	{
		map_dm27();
		return;
	}

	if (mapname == "dm29")
	{
		map_dm29();
		return;
	}

	if (mapname == "dm3")
	{
		map_dm3();
		return;
	}

	if (mapname == "dm30")
	{
		map_dm30();
		return;
	}

	if (mapname == "dm31")
	{
		map_dm31();
		return;
	}

	if (mapname == "dm32")
	{
		map_dm32();
		return;
	}

	if (mapname == "dm33")
	{
		map_dm33();
		return;
	}

	if (mapname == "dm36")
	{
		map_dm36();
		return;
	}

	if (mapname == "dm38")
	{
		map_dm38();
		return;
	}

	if (mapname == "dm40")
	{
		map_dm40();
		return;
	}

	if (mapname == "dm42")
	{
		map_dm42();
		return;
	}

	if (mapname == "dm43")
	{
		map_dm43();
		return;
	}

	if (mapname == "dm44")
	{
		map_dm44();
		return;
	}

	if (mapname == "dm45")
	{
		map_dm45();
		return;
	}

	if (mapname == "dm47")
	{
		map_dm47();
		return;
	}

	if (mapname == "dm48")
	{
		map_dm48();
		return;
	}

	if (mapname == "dm51")
	{
		map_dm51();
		return;
	}

	if (mapname == "dm58")
	{
		map_dm58();
		return;
	}

	if (mapname == "dm59")
	{
		map_dm59();
		return;
	}

	if (mapname == "dm6")
	{
		map_dm6();
		return;
	}

	if (mapname == "dm60")
	{
		map_dm60();
		return;
	}

	if (mapname == "dm61")
	{
		map_dm61();
		return;
	}

	if (mapname == "dm64")
	{
		map_dm64();
		return;
	}

	if (mapname == "dm68")
	{
		map_dm68();
		return;
	}

	if (mapname == "dm71")
	{
		map_dm71();
		return;
	}

	if (mapname == "dm72")
	{
		map_dm72();
		return;
	}

	if (mapname == "dm74")
	{
		map_dm74();
		return;
	}

	if (mapname == "dm75")
	{
		map_dm75();
		return;
	}

	if (mapname == "dm76")
	{
		map_dm76();
		return;
	}

	if (mapname == "dm78")
	{
		map_dm78();
		return;
	}

	if (mapname == "dm79")
	{
		map_dm79();
		return;
	}

	if (mapname == "dm8")
	{
		map_dm8();
		return;
	}

	if (mapname == "dm80")
	{
		map_dm80();
		return;
	}

	if (mapname == "dm81")
	{
		map_dm81();
		return;
	}

	if (mapname == "dm84")
	{
		map_dm84();
		return;
	}

	if (mapname == "dm85")
	{
		map_dm85();
		return;
	}

	if (mapname == "dm87")
	{
		map_dm87();
		return;
	}

	if (mapname == "dm88")
	{
		map_dm88();
		return;
	}

	if (mapname == "dm91")
	{
		map_dm91();
		return;
	}

	if (mapname == "dm94")
	{
		map_dm94();
		return;
	}

	if (mapname == "dm96")
	{
		map_dm96();
		return;
	}

	if (mapname == "dm97")
	{
		map_dm97();
		return;
	}

	if (mapname == "dm98")
	{
		map_dm98();
		return;
	}

	if (mapname == "e1m13")
	{
		map_e1m13();
		return;
	}

	if (mapname == "e1m15")
	{
		map_e1m15();
		return;
	}

	if (mapname == "e1m16")
	{
		map_e1m16();
		return;
	}

	if (mapname == "e1m18")
	{
		map_e1m18();
		return;
	}

	if (mapname == "e1m2")
	{
		map_e1m2();
		return;
	}

	if (mapname == "e1m21")
	{
		map_e1m21();
		return;
	}

	if (mapname == "e1m22")
	{
		map_e1m22();
		return;
	}

	if (mapname == "e1m26")
	{
		map_e1m26();
		return;
	}

	if (mapname == "e1m29")
	{
		map_e1m29();
		return;
	}

	if (mapname == "e1m3")
	{
		map_e1m3();
		return;
	}

	if (mapname == "e1m31")
	{
		map_e1m31();
		return;
	}

	if (mapname == "e1m32")
	{
		map_e1m32();
		return;
	}

	if (mapname == "e1m37")
	{
		map_e1m37();
		return;
	}

	if (mapname == "e1m39")
	{
		map_e1m39();
		return;
	}

	if (mapname == "e1m4")
	{
		map_e1m4();
		return;
	}

	if (mapname == "e1m40")
	{
		map_e1m40();
		return;
	}

	if (mapname == "e1m41")
	{
		map_e1m41();
		return;
	}

	if (mapname == "e1m42")
	{
		map_e1m42();
		return;
	}

	if (mapname == "e1m44")
	{
		map_e1m44();
		return;
	}

	if (mapname == "e1m45")
	{
		map_e1m45();
		return;
	}

	if (mapname == "e1m47")
	{
		map_e1m47();
		return;
	}

	if (mapname == "e1m49")
	{
		map_e1m49();
		return;
	}

	if (mapname == "e1m50")
	{
		map_e1m50();
		return;
	}

	if (mapname == "e1m55")
	{
		map_e1m55();
		return;
	}

	if (mapname == "e1m56")
	{
		map_e1m56();
		return;
	}

	if (mapname == "e1m59")
	{
		map_e1m59();
		return;
	}

	if (mapname == "e1m60")
	{
		map_e1m60();
		return;
	}

	if (mapname == "e1m61")
	{
		map_e1m61();
		return;
	}

	if (mapname == "e1m63")
	{
		map_e1m63();
		return;
	}

	if (mapname == "e1m65")
	{
		map_e1m65();
		return;
	}

	if (mapname == "e1m69")
	{
		map_e1m69();
		return;
	}

	if (mapname == "e1m70")
	{
		map_e1m70();
		return;
	}

	if (mapname == "e1m71")
	{
		map_e1m71();
		return;
	}

	if (mapname == "e1m74")
	{
		map_e1m74();
		return;
	}

	if (mapname == "e1m77")
	{
		map_e1m77();
		return;
	}

	if (mapname == "e1m78")
	{
		map_e1m78();
		return;
	}

	if (mapname == "e1m8")
	{
		map_e1m8();
		return;
	}

	if (mapname == "e1m81")
	{
		map_e1m81();
		return;
	}

	if (mapname == "e1m82")
	{
		map_e1m82();
		return;
	}

	if (mapname == "e1m83")
	{
		map_e1m83();
		return;
	}

	if (mapname == "e1m86")
	{
		map_e1m86();
		return;
	}

	if (mapname == "e1m87")
	{
		map_e1m87();
		return;
	}

	if (mapname == "e1m89")
	{
		map_e1m89();
		return;
	}

	if (mapname == "e1m9")
	{
		map_e1m9();
		return;
	}

	if (mapname == "e1m91")
	{
		map_e1m91();
		return;
	}

	if (mapname == "e1m92")
	{
		map_e1m92();
		return;
	}

	if (mapname == "e1m95")
	{
		map_e1m95();
		return;
	}

	if (mapname == "e1m97")
	{
		map_e1m97();
		return;
	}

	if (mapname == "e1m98")
	{
		map_e1m98();
		return;
	}

	if (mapname == "e2m11")
	{
		map_e2m11();
		return;
	}

	if (mapname == "e2m12")
	{
		map_e2m12();
		return;
	}

	if (mapname == "e2m14")
	{
		map_e2m14();
		return;
	}

	if (mapname == "e2m16")
	{
		map_e2m16();
		return;
	}

	if (mapname == "e2m17")
	{
		map_e2m17();
		return;
	}

	if (mapname == "e2m18")
	{
		map_e2m18();
		return;
	}

	if (mapname == "e2m20")
	{
		map_e2m20();
		return;
	}

	if (mapname == "e2m22")
	{
		map_e2m22();
		return;
	}

	if (mapname == "e2m23")
	{
		map_e2m23();
		return;
	}

	if (mapname == "e2m24")
	{
		map_e2m24();
		return;
	}

	if (mapname == "e2m25")
	{
		map_e2m25();
		return;
	}

	if (mapname == "e2m28")
	{
		map_e2m28();
		return;
	}

	if (mapname == "e2m3")
	{
		map_e2m3();
		return;
	}

	if (mapname == "e2m32")
	{
		map_e2m32();
		return;
	}

	if (mapname == "e2m34")
	{
		map_e2m34();
		return;
	}

	if (mapname == "e2m35")
	{
		map_e2m35();
		return;
	}

	if (mapname == "e2m38")
	{
		map_e2m38();
		return;
	}

	if (mapname == "e2m39")
	{
		map_e2m39();
		return;
	}

	if (mapname == "e2m40")
	{
		map_e2m40();
		return;
	}

	if (mapname == "e2m43")
	{
		map_e2m43();
		return;
	}

	if (mapname == "e2m44")
	{
		map_e2m44();
		return;
	}

	if (mapname == "e2m46")
	{
		map_e2m46();
		return;
	}

	if (mapname == "e2m52")
	{
		map_e2m52();
		return;
	}

	if (mapname == "e2m56")
	{
		map_e2m56();
		return;
	}

	if (mapname == "e2m58")
	{
		map_e2m58();
		return;
	}

	if (mapname == "e2m6")
	{
		map_e2m6();
		return;
	}

	if (mapname == "e2m61")
	{
		map_e2m61();
		return;
	}

	if (mapname == "e2m64")
	{
		map_e2m64();
		return;
	}

	if (mapname == "e2m65")
	{
		map_e2m65();
		return;
	}

	if (mapname == "e2m66")
	{
		map_e2m66();
		return;
	}

	if (mapname == "e2m67")
	{
		map_e2m67();
		return;
	}

	if (mapname == "e2m68")
	{
		map_e2m68();
		return;
	}

	if (mapname == "e2m7")
	{
		map_e2m7();
		return;
	}

	if (mapname == "e2m70")
	{
		map_e2m70();
		return;
	}

	if (mapname == "e2m76")
	{
		map_e2m76();
		return;
	}

	if (mapname == "e2m79")
	{
		map_e2m79();
		return;
	}

	if (mapname == "e2m8")
	{
		map_e2m8();
		return;
	}

	if (mapname == "e2m83")
	{
		map_e2m83();
		return;
	}

	if (mapname == "e2m85")
	{
		map_e2m85();
		return;
	}

	if (mapname == "e2m86")
	{
		map_e2m86();
		return;
	}

	if (mapname == "e2m87")
	{
		map_e2m87();
		return;
	}

	if (mapname == "e2m89")
	{
		map_e2m89();
		return;
	}

	if (mapname == "e2m90")
	{
		map_e2m90();
		return;
	}

	if (mapname == "e2m92")
	{
		map_e2m92();
		return;
	}

	if (mapname == "e2m95")
	{
		map_e2m95();
		return;
	}

	if (mapname == "e2m96")
	{
		map_e2m96();
		return;
	}

	if (mapname == "e2m99")
	{
		map_e2m99();
		return;
	}

	if (mapname == "e3m1")
	{
		map_e3m1();
		return;
	}

	if (mapname == "e3m12")
	{
		map_e3m12();
		return;
	}

	if (mapname == "e3m19")
	{
		map_e3m19();
		return;
	}

	if (mapname == "e3m2")
	{
		map_e3m2();
		return;
	}

	if (mapname == "e3m20")
	{
		map_e3m20();
		return;
	}

	if (mapname == "e3m21")
	{
		map_e3m21();
		return;
	}

	if (mapname == "e3m23")
	{
		map_e3m23();
		return;
	}

	if (mapname == "e3m25")
	{
		map_e3m25();
		return;
	}

	if (mapname == "e3m26")
	{
		map_e3m26();
		return;
	}

	if (mapname == "e3m28")
	{
		map_e3m28();
		return;
	}

	if (mapname == "e3m29")
	{
		map_e3m29();
		return;
	}

	if (mapname == "e3m30")
	{
		map_e3m30();
		return;
	}

	if (mapname == "e3m32")
	{
		map_e3m32();
		return;
	}

	if (mapname == "e3m33")
	{
		map_e3m33();
		return;
	}

	if (mapname == "e3m35")
	{
		map_e3m35();
		return;
	}

	if (mapname == "e3m36")
	{
		map_e3m36();
		return;
	}

	if (mapname == "e3m37")
	{
		map_e3m37();
		return;
	}

	if (mapname == "e3m38")
	{
		map_e3m38();
		return;
	}

	if (mapname == "e3m42")
	{
		map_e3m42();
		return;
	}

	if (mapname == "e3m44")
	{
		map_e3m44();
		return;
	}

	if (mapname == "e3m48")
	{
		map_e3m48();
		return;
	}

	if (mapname == "e3m5")
	{
		map_e3m5();
		return;
	}

	if (mapname == "e3m50")
	{
		map_e3m50();
		return;
	}

	if (mapname == "e3m51")
	{
		map_e3m51();
		return;
	}

	if (mapname == "e3m52")
	{
		map_e3m52();
		return;
	}

	if (mapname == "e3m54")
	{
		map_e3m54();
		return;
	}

	if (mapname == "e3m56")
	{
		map_e3m56();
		return;
	}

	if (mapname == "e3m58")
	{
		map_e3m58();
		return;
	}

	if (mapname == "e3m6")
	{
		map_e3m6();
		return;
	}

	if (mapname == "e3m60")
	{
		map_e3m60();
		return;
	}

	if (mapname == "e3m61")
	{
		map_e3m61();
		return;
	}

	if (mapname == "e3m63")
	{
		map_e3m63();
		return;
	}

	if (mapname == "e3m64")
	{
		map_e3m64();
		return;
	}

	if (mapname == "e3m65")
	{
		map_e3m65();
		return;
	}

	if (mapname == "e3m7")
	{
		map_e3m7();
		return;
	}

	if (mapname == "e3m70")
	{
		map_e3m70();
		return;
	}

	if (mapname == "e3m73")
	{
		map_e3m73();
		return;
	}

	if (mapname == "e3m75")
	{
		map_e3m75();
		return;
	}

	if (mapname == "e3m76")
	{
		map_e3m76();
		return;
	}

	if (mapname == "e3m77")
	{
		map_e3m77();
		return;
	}

	if (mapname == "e3m79")
	{
		map_e3m79();
		return;
	}

	if (mapname == "e3m8")
	{
		map_e3m8();
		return;
	}

	if (mapname == "e3m83")
	{
		map_e3m83();
		return;
	}

	if (mapname == "e3m84")
	{
		map_e3m84();
		return;
	}

	if (mapname == "e3m88")
	{
		map_e3m88();
		return;
	}

	if (mapname == "e3m9")
	{
		map_e3m9();
		return;
	}

	if (mapname == "e3m92")
	{
		map_e3m92();
		return;
	}

	if (mapname == "e3m95")
	{
		map_e3m95();
		return;
	}

	if (mapname == "e3m97")
	{
		map_e3m97();
		return;
	}

	if (mapname == "e3m98")
	{
		map_e3m98();
		return;
	}

	if (mapname == "e3m99")
	{
		map_e3m99();
		return;
	}

	if (mapname == "e4m1")
	{
		map_e4m1();
		return;
	}

	if (mapname == "e4m12")
	{
		map_e4m12();
		return;
	}

	if (mapname == "e4m14")
	{
		map_e4m14();
		return;
	}

	if (mapname == "e4m15")
	{
		map_e4m15();
		return;
	}

	if (mapname == "e4m19")
	{
		map_e4m19();
		return;
	}

	if (mapname == "e4m2")
	{
		map_e4m2();
		return;
	}

	if (mapname == "e4m20")
	{
		map_e4m20();
		return;
	}

	if (mapname == "e4m22")
	{
		map_e4m22();
		return;
	}

	if (mapname == "e4m24")
	{
		map_e4m24();
		return;
	}

	if (mapname == "e4m25")
	{
		map_e4m25();
		return;
	}

	if (mapname == "e4m26")
	{
		map_e4m26();
		return;
	}

	if (mapname == "e4m28")
	{
		map_e4m28();
		return;
	}

	if (mapname == "e4m29")
	{
		map_e4m29();
		return;
	}

	if (mapname == "e4m30")
	{
		map_e4m30();
		return;
	}

	if (mapname == "e4m35")
	{
		map_e4m35();
		return;
	}

	if (mapname == "e4m36")
	{
		map_e4m36();
		return;
	}

	if (mapname == "e4m37")
	{
		map_e4m37();
		return;
	}

	if (mapname == "e4m39")
	{
		map_e4m39();
		return;
	}

	if (mapname == "e4m40")
	{
		map_e4m40();
		return;
	}

	if (mapname == "e4m41")
	{
		map_e4m41();
		return;
	}

	if (mapname == "e4m44")
	{
		map_e4m44();
		return;
	}

	if (mapname == "e4m47")
	{
		map_e4m47();
		return;
	}

	if (mapname == "e4m56")
	{
		map_e4m56();
		return;
	}

	if (mapname == "e4m58")
	{
		map_e4m58();
		return;
	}

	if (mapname == "e4m6")
	{
		map_e4m6();
		return;
	}

	if (mapname == "e4m64")
	{
		map_e4m64();
		return;
	}

	if (mapname == "e4m67")
	{
		map_e4m67();
		return;
	}

	if (mapname == "e4m69")
	{
		map_e4m69();
		return;
	}

	if (mapname == "e4m70")
	{
		map_e4m70();
		return;
	}

	if (mapname == "e4m71")
	{
		map_e4m71();
		return;
	}

	if (mapname == "e4m74")
	{
		map_e4m74();
		return;
	}

	if (mapname == "e4m75")
	{
		map_e4m75();
		return;
	}

	if (mapname == "e4m79")
	{
		map_e4m79();
		return;
	}

	if (mapname == "e4m8")
	{
		map_e4m8();
		return;
	}

	if (mapname == "e4m80")
	{
		map_e4m80();
		return;
	}

	if (mapname == "e4m83")
	{
		map_e4m83();
		return;
	}

	if (mapname == "e4m88")
	{
		map_e4m88();
		return;
	}

	if (mapname == "e4m9")
	{
		map_e4m9();
		return;
	}

	if (mapname == "e4m92")
	{
		map_e4m92();
		return;
	}

	if (mapname == "e4m94")
	{
		map_e4m94();
		return;
	}

	if (mapname == "e4m96")
	{
		map_e4m96();
		return;
	}

	if (mapname == "e4m99")
	{
		map_e4m99();
		return;
	}

	if (mapname == "end1")
	{
		map_end1();
		return;
	}

	if (mapname == "end10")
	{
		map_end10();
		return;
	}

	if (mapname == "end13")
	{
		map_end13();
		return;
	}

	if (mapname == "end14")
	{
		map_end14();
		return;
	}

	if (mapname == "end17")
	{
		map_end17();
		return;
	}

	if (mapname == "end18")
	{
		map_end18();
		return;
	}

	if (mapname == "end19")
	{
		map_end19();
		return;
	}

	if (mapname == "end20")
	{
		map_end20();
		return;
	}

	if (mapname == "end22")
	{
		map_end22();
		return;
	}

	if (mapname == "end23")
	{
		map_end23();
		return;
	}

	if (mapname == "end25")
	{
		map_end25();
		return;
	}

	if (mapname == "end28")
	{
		map_end28();
		return;
	}

	if (mapname == "end29")
	{
		map_end29();
		return;
	}

	if (mapname == "end3")
	{
		map_end3();
		return;
	}

	if (mapname == "end31")
	{
		map_end31();
		return;
	}

	if (mapname == "end32")
	{
		map_end32();
		return;
	}

	if (mapname == "end36")
	{
		map_end36();
		return;
	}

	if (mapname == "end37")
	{
		map_end37();
		return;
	}

	if (mapname == "end39")
	{
		map_end39();
		return;
	}

	if (mapname == "end40")
	{
		map_end40();
		return;
	}

	if (mapname == "end41")
	{
		map_end41();
		return;
	}

	if (mapname == "end44")
	{
		map_end44();
		return;
	}

	if (mapname == "end45")
	{
		map_end45();
		return;
	}

	if (mapname == "end48")
	{
		map_end48();
		return;
	}

	if (mapname == "end5")
	{
		map_end5();
		return;
	}

	if (mapname == "end50")
	{
		map_end50();
		return;
	}

	if (mapname == "end51")
	{
		map_end51();
		return;
	}

	if (mapname == "end57")
	{
		map_end57();
		return;
	}

	if (mapname == "end58")
	{
		map_end58();
		return;
	}

	if (mapname == "end60")
	{
		map_end60();
		return;
	}

	if (mapname == "end65")
	{
		map_end65();
		return;
	}

	if (mapname == "end68")
	{
		map_end68();
		return;
	}

	if (mapname == "end69")
	{
		map_end69();
		return;
	}

	if (mapname == "end70")
	{
		map_end70();
		return;
	}

	if (mapname == "end71")
	{
		map_end71();
		return;
	}

	if (mapname == "end75")
	{
		map_end75();
		return;
	}

	if (mapname == "end76")
	{
		map_end76();
		return;
	}

	if (mapname == "end79")
	{
		map_end79();
		return;
	}

	if (mapname == "end8")
	{
		map_end8();
		return;
	}

	if (mapname == "end81")
	{
		map_end81();
		return;
	}

	if (mapname == "end85")
	{
		map_end85();
		return;
	}

	if (mapname == "end89")
	{
		map_end89();
		return;
	}

	if (mapname == "end90")
	{
		map_end90();
		return;
	}

	if (mapname == "end91")
	{
		map_end91();
		return;
	}

	if (mapname == "end92")
	{
		map_end92();
		return;
	}

	if (mapname == "end93")
	{
		map_end93();
		return;
	}

	if (mapname == "end96")
	{
		map_end96();
		return;
	}

	if (mapname == "end98")
	{
		map_end98();
		return;
	}

	if (mapname == "fort10")
	{
		map_fort10();
		return;
	}

	if (mapname == "fort11")
	{
		map_fort11();
		return;
	}

	if (mapname == "fort13")
	{
		map_fort13();
		return;
	}

	if (mapname == "fort14")
	{
		map_fort14();
		return;
	}

	if (mapname == "fort17")
	{
		map_fort17();
		return;
	}

	if (mapname == "fort18")
	{
		map_fort18();
		return;
	}

	if (mapname == "fort2")
	{
		map_fort2();
		return;
	}

	if (mapname == "fort22")
	{
		map_fort22();
		return;
	}

	if (mapname == "fort23")
	{
		map_fort23();
		return;
	}

	if (mapname == "fort28")
	{
		map_fort28();
		return;
	}

	if (mapname == "fort29")
	{
		map_fort29();
		return;
	}

	if (mapname == "fort30")
	{
		map_fort30();
		return;
	}

	if (mapname == "fort31")
	{
		map_fort31();
		return;
	}

	if (mapname == "fort35")
	{
		map_fort35();
		return;
	}

	if (mapname == "fort36")
	{
		map_fort36();
		return;
	}

	if (mapname == "fort38")
	{
		map_fort38();
		return;
	}

	if (mapname == "fort39")
	{
		map_fort39();
		return;
	}

	if (mapname == "fort41")
	{
		map_fort41();
		return;
	}

	if (mapname == "fort42")
	{
		map_fort42();
		return;
	}

	if (mapname == "fort45")
	{
		map_fort45();
		return;
	}

	if (mapname == "fort47")
	{
		map_fort47();
		return;
	}

	if (mapname == "fort48")
	{
		map_fort48();
		return;
	}

	if (mapname == "fort49")
	{
		map_fort49();
		return;
	}

	if (mapname == "fort50")
	{
		map_fort50();
		return;
	}

	if (mapname == "fort51")
	{
		map_fort51();
		return;
	}

	if (mapname == "fort53")
	{
		map_fort53();
		return;
	}

	if (mapname == "fort6")
	{
		map_fort6();
		return;
	}

	if (mapname == "fort60")
	{
		map_fort60();
		return;
	}

	if (mapname == "fort62")
	{
		map_fort62();
		return;
	}

	if (mapname == "fort64")
	{
		map_fort64();
		return;
	}

	if (mapname == "fort65")
	{
		map_fort65();
		return;
	}

	if (mapname == "fort66")
	{
		map_fort66();
		return;
	}

	if (mapname == "fort68")
	{
		map_fort68();
		return;
	}

	if (mapname == "fort69")
	{
		map_fort69();
		return;
	}

	if (mapname == "fort7")
	{
		map_fort7();
		return;
	}

	if (mapname == "fort70")
	{
		map_fort70();
		return;
	}

	if (mapname == "fort72")
	{
		map_fort72();
		return;
	}

	if (mapname == "fort73")
	{
		map_fort73();
		return;
	}

	if (mapname == "fort74")
	{
		map_fort74();
		return;
	}

	if (mapname == "fort79")
	{
		map_fort79();
		return;
	}

	if (mapname == "fort8")
	{
		map_fort8();
		return;
	}

	if (mapname == "fort82")
	{
		map_fort82();
		return;
	}

	if (mapname == "fort84")
	{
		map_fort84();
		return;
	}

	if (mapname == "fort87")
	{
		map_fort87();
		return;
	}

	if (mapname == "fort88")
	{
		map_fort88();
		return;
	}

	if (mapname == "fort90")
	{
		map_fort90();
		return;
	}

	if (mapname == "fort94")
	{
		map_fort94();
		return;
	}

	if (mapname == "fort95")
	{
		map_fort95();
		return;
	}

	if (mapname == "fort97")
	{
		map_fort97();
		return;
	}

	if (mapname == "fort98")
	{
		map_fort98();
		return;
	}

	if (mapname == "hip15")
	{
		map_hip15();
		return;
	}

	if (mapname == "hip16")
	{
		map_hip16();
		return;
	}

	if (mapname == "hip18")
	{
		map_hip18();
		return;
	}

	if (mapname == "hip19")
	{
		map_hip19();
		return;
	}

	if (mapname == "hip2")
	{
		map_hip2();
		return;
	}

	if (mapname == "hip20")
	{
		map_hip20();
		return;
	}

	if (mapname == "hip22")
	{
		map_hip22();
		return;
	}

	if (mapname == "hip23")
	{
		map_hip23();
		return;
	}

	if (mapname == "hip24")
	{
		map_hip24();
		return;
	}

	if (mapname == "hip26")
	{
		map_hip26();
		return;
	}

	if (mapname == "hip28")
	{
		map_hip28();
		return;
	}

	if (mapname == "hip3")
	{
		map_hip3();
		return;
	}

	if (mapname == "hip34")
	{
		map_hip34();
		return;
	}

	if (mapname == "hip36")
	{
		map_hip36();
		return;
	}

	if (mapname == "hip37")
	{
		map_hip37();
		return;
	}

	if (mapname == "hip39")
	{
		map_hip39();
		return;
	}

	if (mapname == "hip41")
	{
		map_hip41();
		return;
	}

	if (mapname == "hip42")
	{
		map_hip42();
		return;
	}

	if (mapname == "hip44")
	{
		map_hip44();
		return;
	}

	if (mapname == "hip47")
	{
		map_hip47();
		return;
	}

	if (mapname == "hip49")
	{
		map_hip49();
		return;
	}

	if (mapname == "hip5")
	{
		map_hip5();
		return;
	}

	if (mapname == "hip54")
	{
		map_hip54();
		return;
	}

	if (mapname == "hip58")
	{
		map_hip58();
		return;
	}

	if (mapname == "hip6")
	{
		map_hip6();
		return;
	}

	if (mapname == "hip61")
	{
		map_hip61();
		return;
	}

	if (mapname == "hip62")
	{
		map_hip62();
		return;
	}

	if (mapname == "hip63")
	{
		map_hip63();
		return;
	}

	if (mapname == "hip64")
	{
		map_hip64();
		return;
	}

	if (mapname == "hip67")
	{
		map_hip67();
		return;
	}

	if (mapname == "hip69")
	{
		map_hip69();
		return;
	}

	if (mapname == "hip78")
	{
		map_hip78();
		return;
	}

	if (mapname == "hip82")
	{
		map_hip82();
		return;
	}

	if (mapname == "hip83")
	{
		map_hip83();
		return;
	}

	if (mapname == "hip85")
	{
		map_hip85();
		return;
	}

	if (mapname == "hip88")
	{
		map_hip88();
		return;
	}

	if (mapname == "hip9")
	{
		map_hip9();
		return;
	}

	if (mapname == "hip91")
	{
		map_hip91();
		return;
	}

	if (mapname == "hip94")
	{
		map_hip94();
		return;
	}

	if (mapname == "hip97")
	{
		map_hip97();
		return;
	}

	if (mapname == "hip99")
	{
		map_hip99();
		return;
	}

	if (mapname == "q1dm10")
	{
		map_q1dm10();
		return;
	}

	if (mapname == "q1dm13")
	{
		map_q1dm13();
		return;
	}

	if (mapname == "q1dm14")
	{
		map_q1dm14();
		return;
	}

	if (mapname == "q1dm18")
	{
		map_q1dm18();
		return;
	}

	if (mapname == "q1dm19")
	{
		map_q1dm19();
		return;
	}

	if (mapname == "q1dm2")
	{
		map_q1dm2();
		return;
	}

	if (mapname == "q1dm20")
	{
		map_q1dm20();
		return;
	}

	if (mapname == "q1dm21")
	{
		map_q1dm21();
		return;
	}

	if (mapname == "q1dm23")
	{
		map_q1dm23();
		return;
	}

	if (mapname == "q1dm24")
	{
		map_q1dm24();
		return;
	}

	if (mapname == "q1dm25")
	{
		map_q1dm25();
		return;
	}

	if (mapname == "q1dm28")
	{
		map_q1dm28();
		return;
	}

	if (mapname == "q1dm3")
	{
		map_q1dm3();
		return;
	}

	if (mapname == "q1dm33")
	{
		map_q1dm33();
		return;
	}

	if (mapname == "q1dm36")
	{
		map_q1dm36();
		return;
	}

	if (mapname == "q1dm38")
	{
		map_q1dm38();
		return;
	}

	if (mapname == "q1dm39")
	{
		map_q1dm39();
		return;
	}

	if (mapname == "q1dm40")
	{
		map_q1dm40();
		return;
	}

	if (mapname == "q1dm43")
	{
		map_q1dm43();
		return;
	}

	if (mapname == "q1dm45")
	{
		map_q1dm45();
		return;
	}

	if (mapname == "q1dm46")
	{
		map_q1dm46();
		return;
	}

	if (mapname == "q1dm47")
	{
		map_q1dm47();
		return;
	}

	if (mapname == "q1dm49")
	{
		map_q1dm49();
		return;
	}

	if (mapname == "q1dm5")
	{
		map_q1dm5();
		return;
	}

	if (mapname == "q1dm51")
	{
		map_q1dm51();
		return;
	}

	if (mapname == "q1dm52")
	{
		map_q1dm52();
		return;
	}

	if (mapname == "q1dm53")
	{
		map_q1dm53();
		return;
	}

	if (mapname == "q1dm55")
	{
		map_q1dm55();
		return;
	}

	if (mapname == "q1dm6")
	{
		map_q1dm6();
		return;
	}

	if (mapname == "q1dm61")
	{
		map_q1dm61();
		return;
	}

	if (mapname == "q1dm64")
	{
		map_q1dm64();
		return;
	}

	if (mapname == "q1dm65")
	{
		map_q1dm65();
		return;
	}

	if (mapname == "q1dm68")
	{
		map_q1dm68();
		return;
	}

	if (mapname == "q1dm71")
	{
		map_q1dm71();
		return;
	}

	if (mapname == "q1dm73")
	{
		map_q1dm73();
		return;
	}

	if (mapname == "q1dm77")
	{
		map_q1dm77();
		return;
	}

	if (mapname == "q1dm8")
	{
		map_q1dm8();
		return;
	}

	if (mapname == "q1dm81")
	{
		map_q1dm81();
		return;
	}

	if (mapname == "q1dm83")
	{
		map_q1dm83();
		return;
	}

	if (mapname == "q1dm9")
	{
		map_q1dm9();
		return;
	}

	if (mapname == "q1dm90")
	{
		map_q1dm90();
		return;
	}

	if (mapname == "q1dm92")
	{
		map_q1dm92();
		return;
	}

	if (mapname == "q1dm93")
	{
		map_q1dm93();
		return;
	}

	if (mapname == "q1dm96")
	{
		map_q1dm96();
		return;
	}

	if (mapname == "rapture15")
	{
		map_rapture15();
		return;
	}

	if (mapname == "rapture18")
	{
		map_rapture18();
		return;
	}

	if (mapname == "rapture2")
	{
		map_rapture2();
		return;
	}

	if (mapname == "rapture20")
	{
		map_rapture20();
		return;
	}

	if (mapname == "rapture21")
	{
		map_rapture21();
		return;
	}

	if (mapname == "rapture23")
	{
		map_rapture23();
		return;
	}

	if (mapname == "rapture24")
	{
		map_rapture24();
		return;
	}

	if (mapname == "rapture28")
	{
		map_rapture28();
		return;
	}

	if (mapname == "rapture29")
	{
		map_rapture29();
		return;
	}

	if (mapname == "rapture31")
	{
		map_rapture31();
		return;
	}

	if (mapname == "rapture33")
	{
		map_rapture33();
		return;
	}

	if (mapname == "rapture37")
	{
		map_rapture37();
		return;
	}

	if (mapname == "rapture38")
	{
		map_rapture38();
		return;
	}

	if (mapname == "rapture41")
	{
		map_rapture41();
		return;
	}

	if (mapname == "rapture42")
	{
		map_rapture42();
		return;
	}

	if (mapname == "rapture43")
	{
		map_rapture43();
		return;
	}

	if (mapname == "rapture44")
	{
		map_rapture44();
		return;
	}

	if (mapname == "rapture45")
	{
		map_rapture45();
		return;
	}

	if (mapname == "rapture48")
	{
		map_rapture48();
		return;
	}

	if (mapname == "rapture5")
	{
		map_rapture5();
		return;
	}

	if (mapname == "rapture52")
	{
		map_rapture52();
		return;
	}

	if (mapname == "rapture53")
	{
		map_rapture53();
		return;
	}

	if (mapname == "rapture54")
	{
		map_rapture54();
		return;
	}

	if (mapname == "rapture55")
	{
		map_rapture55();
		return;
	}

	if (mapname == "rapture56")
	{
		map_rapture56();
		return;
	}

	if (mapname == "rapture57")
	{
		map_rapture57();
		return;
	}

	if (mapname == "rapture58")
	{
		map_rapture58();
		return;
	}

	if (mapname == "rapture6")
	{
		map_rapture6();
		return;
	}

	if (mapname == "rapture62")
	{
		map_rapture62();
		return;
	}

	if (mapname == "rapture66")
	{
		map_rapture66();
		return;
	}

	if (mapname == "rapture68")
	{
		map_rapture68();
		return;
	}

	if (mapname == "rapture70")
	{
		map_rapture70();
		return;
	}

	if (mapname == "rapture74")
	{
		map_rapture74();
		return;
	}

	if (mapname == "rapture75")
	{
		map_rapture75();
		return;
	}

	if (mapname == "rapture8")
	{
		map_rapture8();
		return;
	}

	if (mapname == "rapture80")
	{
		map_rapture80();
		return;
	}

	if (mapname == "rapture82")
	{
		map_rapture82();
		return;
	}

	if (mapname == "rapture83")
	{
		map_rapture83();
		return;
	}

	if (mapname == "rapture85")
	{
		map_rapture85();
		return;
	}

	if (mapname == "rapture88")
	{
		map_rapture88();
		return;
	}

	if (mapname == "rapture90")
	{
		map_rapture90();
		return;
	}

	if (mapname == "rapture93")
	{
		map_rapture93();
		return;
	}

	if (mapname == "rapture94")
	{
		map_rapture94();
		return;
	}

	if (mapname == "rapture95")
	{
		map_rapture95();
		return;
	}

	if (mapname == "rapture96")
	{
		map_rapture96();
		return;
	}

	if (mapname == "rapture98")
	{
		map_rapture98();
		return;
	}

	if (mapname == "rapture99")
	{
		map_rapture99();
		return;
	}

	if (mapname == "ruins10")
	{
		map_ruins10();
		return;
	}

	if (mapname == "ruins13")
	{
		map_ruins13();
		return;
	}

	if (mapname == "ruins14")
	{
		map_ruins14();
		return;
	}

	if (mapname == "ruins2")
	{
		map_ruins2();
		return;
	}

	if (mapname == "ruins21")
	{
		map_ruins21();
		return;
	}

	if (mapname == "ruins24")
	{
		map_ruins24();
		return;
	}

	if (mapname == "ruins25")
	{
		map_ruins25();
		return;
	}

	if (mapname == "ruins26")
	{
		map_ruins26();
		return;
	}

	if (mapname == "ruins29")
	{
		map_ruins29();
		return;
	}

	if (mapname == "ruins3")
	{
		map_ruins3();
		return;
	}

	if (mapname == "ruins30")
	{
		map_ruins30();
		return;
	}

	if (mapname == "ruins34")
	{
		map_ruins34();
		return;
	}

	if (mapname == "ruins38")
	{
		map_ruins38();
		return;
	}

	if (mapname == "ruins39")
	{
		map_ruins39();
		return;
	}

	if (mapname == "ruins41")
	{
		map_ruins41();
		return;
	}

	if (mapname == "ruins42")
	{
		map_ruins42();
		return;
	}

	if (mapname == "ruins46")
	{
		map_ruins46();
		return;
	}

	if (mapname == "ruins48")
	{
		map_ruins48();
		return;
	}

	if (mapname == "ruins5")
	{
		map_ruins5();
		return;
	}

	if (mapname == "ruins53")
	{
		map_ruins53();
		return;
	}

	if (mapname == "ruins54")
	{
		map_ruins54();
		return;
	}

	if (mapname == "ruins56")
	{
		map_ruins56();
		return;
	}

	if (mapname == "ruins57")
	{
		map_ruins57();
		return;
	}

	if (mapname == "ruins6")
	{
		map_ruins6();
		return;
	}

	if (mapname == "ruins61")
	{
		map_ruins61();
		return;
	}

	if (mapname == "ruins65")
	{
		map_ruins65();
		return;
	}

	if (mapname == "ruins67")
	{
		map_ruins67();
		return;
	}

	if (mapname == "ruins68")
	{
		map_ruins68();
		return;
	}

	if (mapname == "ruins71")
	{
		map_ruins71();
		return;
	}

	if (mapname == "ruins72")
	{
		map_ruins72();
		return;
	}

	if (mapname == "ruins77")
	{
		map_ruins77();
		return;
	}

	if (mapname == "ruins79")
	{
		map_ruins79();
		return;
	}

	if (mapname == "ruins8")
	{
		map_ruins8();
		return;
	}

	if (mapname == "ruins81")
	{
		map_ruins81();
		return;
	}

	if (mapname == "ruins84")
	{
		map_ruins84();
		return;
	}

	if (mapname == "ruins85")
	{
		map_ruins85();
		return;
	}

	if (mapname == "ruins89")
	{
		map_ruins89();
		return;
	}

	if (mapname == "ruins91")
	{
		map_ruins91();
		return;
	}

	if (mapname == "ruins92")
	{
		map_ruins92();
		return;
	}

	if (mapname == "ruins93")
	{
		map_ruins93();
		return;
	}

	if (mapname == "ruins99")
	{
		map_ruins99();
		return;
	}

	if (mapname == "shrine13")
	{
		map_shrine13();
		return;
	}

	if (mapname == "shrine14")
	{
		map_shrine14();
		return;
	}

	if (mapname == "shrine16")
	{
		map_shrine16();
		return;
	}

	if (mapname == "shrine17")
	{
		map_shrine17();
		return;
	}

	if (mapname == "shrine18")
	{
		map_shrine18();
		return;
	}

	if (mapname == "shrine20")
	{
		map_shrine20();
		return;
	}

	if (mapname == "shrine21")
	{
		map_shrine21();
		return;
	}

	if (mapname == "shrine22")
	{
		map_shrine22();
		return;
	}

	if (mapname == "shrine24")
	{
		map_shrine24();
		return;
	}

	if (mapname == "shrine26")
	{
		map_shrine26();
		return;
	}

	if (mapname == "shrine28")
	{
		map_shrine28();
		return;
	}

	if (mapname == "shrine29")
	{
		map_shrine29();
		return;
	}

	if (mapname == "shrine3")
	{
		map_shrine3();
		return;
	}

	if (mapname == "shrine30")
	{
		map_shrine30();
		return;
	}

	if (mapname == "shrine32")
	{
		map_shrine32();
		return;
	}

	if (mapname == "shrine33")
	{
		map_shrine33();
		return;
	}

	if (mapname == "shrine34")
	{
		map_shrine34();
		return;
	}

	if (mapname == "shrine36")
	{
		map_shrine36();
		return;
	}

	if (mapname == "shrine37")
	{
		map_shrine37();
		return;
	}

	if (mapname == "shrine43")
	{
		map_shrine43();
		return;
	}

	if (mapname == "shrine44")
	{
		map_shrine44();
		return;
	}

	if (mapname == "shrine48")
	{
		map_shrine48();
		return;
	}

	if (mapname == "shrine49")
	{
		map_shrine49();
		return;
	}

	if (mapname == "shrine5")
	{
		map_shrine5();
		return;
	}

	if (mapname == "shrine50")
	{
		map_shrine50();
		return;
	}

	if (mapname == "shrine55")
	{
		map_shrine55();
		return;
	}

	if (mapname == "shrine58")
	{
		map_shrine58();
		return;
	}

	if (mapname == "shrine59")
	{
		map_shrine59();
		return;
	}

	if (mapname == "shrine6")
	{
		map_shrine6();
		return;
	}

	if (mapname == "shrine62")
	{
		map_shrine62();
		return;
	}

	if (mapname == "shrine63")
	{
		map_shrine63();
		return;
	}

	if (mapname == "shrine65")
	{
		map_shrine65();
		return;
	}

	if (mapname == "shrine66")
	{
		map_shrine66();
		return;
	}

	if (mapname == "shrine67")
	{
		map_shrine67();
		return;
	}

	if (mapname == "shrine68")
	{
		map_shrine68();
		return;
	}

	if (mapname == "shrine69")
	{
		map_shrine69();
		return;
	}

	if (mapname == "shrine7")
	{
		map_shrine7();
		return;
	}

	if (mapname == "shrine72")
	{
		map_shrine72();
		return;
	}

	if (mapname == "shrine73")
	{
		map_shrine73();
		return;
	}

	if (mapname == "shrine75")
	{
		map_shrine75();
		return;
	}

	if (mapname == "shrine79")
	{
		map_shrine79();
		return;
	}

	if (mapname == "shrine82")
	{
		map_shrine82();
		return;
	}

	if (mapname == "shrine86")
	{
		map_shrine86();
		return;
	}

	if (mapname == "shrine87")
	{
		map_shrine87();
		return;
	}

	if (mapname == "shrine88")
	{
		map_shrine88();
		return;
	}

	if (mapname == "shrine89")
	{
		map_shrine89();
		return;
	}

	if (mapname == "shrine91")
	{
		map_shrine91();
		return;
	}

	if (mapname == "shrine92")
	{
		map_shrine92();
		return;
	}

	if (mapname == "shrine96")
	{
		map_shrine96();
		return;
	}

	if (mapname == "shrine98")
	{
		map_shrine98();
		return;
	}

	if (mapname == "spinev11")
	{
		map_spinev11();
		return;
	}

	if (mapname == "spinev12")
	{
		map_spinev12();
		return;
	}

	if (mapname == "spinev14")
	{
		map_spinev14();
		return;
	}

	if (mapname == "spinev17")
	{
		map_spinev17();
		return;
	}

	if (mapname == "spinev18")
	{
		map_spinev18();
		return;
	}

	if (mapname == "spinev20")
	{
		map_spinev20();
		return;
	}

	if (mapname == "spinev21")
	{
		map_spinev21();
		return;
	}

	if (mapname == "spinev22")
	{
		map_spinev22();
		return;
	}

	if (mapname == "spinev29")
	{
		map_spinev29();
		return;
	}

	if (mapname == "spinev34")
	{
		map_spinev34();
		return;
	}

	if (mapname == "spinev38")
	{
		map_spinev38();
		return;
	}

	if (mapname == "spinev39")
	{
		map_spinev39();
		return;
	}

	if (mapname == "spinev4")
	{
		map_spinev4();
		return;
	}

	if (mapname == "spinev40")
	{
		map_spinev40();
		return;
	}

	if (mapname == "spinev46")
	{
		map_spinev46();
		return;
	}

	if (mapname == "spinev5")
	{
		map_spinev5();
		return;
	}

	if (mapname == "spinev50")
	{
		map_spinev50();
		return;
	}

	if (mapname == "spinev52")
	{
		map_spinev52();
		return;
	}

	if (mapname == "spinev56")
	{
		map_spinev56();
		return;
	}

	if (mapname == "spinev6")
	{
		map_spinev6();
		return;
	}

	if (mapname == "spinev60")
	{
		map_spinev60();
		return;
	}

	if (mapname == "spinev62")
	{
		map_spinev62();
		return;
	}

	if (mapname == "spinev64")
	{
		map_spinev64();
		return;
	}

	if (mapname == "spinev66")
	{
		map_spinev66();
		return;
	}

	if (mapname == "spinev70")
	{
		map_spinev70();
		return;
	}

	if (mapname == "spinev71")
	{
		map_spinev71();
		return;
	}

	if (mapname == "spinev73")
	{
		map_spinev73();
		return;
	}

	if (mapname == "spinev77")
	{
		map_spinev77();
		return;
	}

	if (mapname == "spinev78")
	{
		map_spinev78();
		return;
	}

	if (mapname == "spinev82")
	{
		map_spinev82();
		return;
	}

	if (mapname == "spinev83")
	{
		map_spinev83();
		return;
	}

	if (mapname == "spinev84")
	{
		map_spinev84();
		return;
	}

	if (mapname == "spinev87")
	{
		map_spinev87();
		return;
	}

	if (mapname == "spinev89")
	{
		map_spinev89();
		return;
	}

	if (mapname == "spinev93")
	{
		map_spinev93();
		return;
	}

	if (mapname == "spinev94")
	{
		map_spinev94();
		return;
	}

	if (mapname == "spinev95")
	{
		map_spinev95();
		return;
	}

	if (mapname == "spinev96")
	{
		map_spinev96();
		return;
	}

	if (mapname == "start1")
	{
		map_start1();
		return;
	}

	if (mapname == "start10")
	{
		map_start10();
		return;
	}

	if (mapname == "start11")
	{
		map_start11();
		return;
	}

	if (mapname == "start12")
	{
		map_start12();
		return;
	}

	if (mapname == "start13")
	{
		map_start13();
		return;
	}

	if (mapname == "start14")
	{
		map_start14();
		return;
	}

	if (mapname == "start15")
	{
		map_start15();
		return;
	}

	if (mapname == "start17")
	{
		map_start17();
		return;
	}

	if (mapname == "start2")
	{
		map_start2();
		return;
	}

	if (mapname == "start20")
	{
		map_start20();
		return;
	}

	if (mapname == "start24")
	{
		map_start24();
		return;
	}

	if (mapname == "start27")
	{
		map_start27();
		return;
	}

	if (mapname == "start29")
	{
		map_start29();
		return;
	}

	if (mapname == "start32")
	{
		map_start32();
		return;
	}

	if (mapname == "start33")
	{
		map_start33();
		return;
	}

	if (mapname == "start34")
	{
		map_start34();
		return;
	}

	if (mapname == "start37")
	{
		map_start37();
		return;
	}

	if (mapname == "start38")
	{
		map_start38();
		return;
	}

	if (mapname == "start42")
	{
		map_start42();
		return;
	}

	if (mapname == "start44")
	{
		map_start44();
		return;
	}

	if (mapname == "start46")
	{
		map_start46();
		return;
	}

	if (mapname == "start47")
	{
		map_start47();
		return;
	}

	if (mapname == "start48")
	{
		map_start48();
		return;
	}

	if (mapname == "start54")
	{
		map_start54();
		return;
	}

	if (mapname == "start61")
	{
		map_start61();
		return;
	}

	if (mapname == "start64")
	{
		map_start64();
		return;
	}

	if (mapname == "start65")
	{
		map_start65();
		return;
	}

	if (mapname == "start66")
	{
		map_start66();
		return;
	}

	if (mapname == "start68")
	{
		map_start68();
		return;
	}

	if (mapname == "start7")
	{
		map_start7();
		return;
	}

	if (mapname == "start74")
	{
		map_start74();
		return;
	}

	if (mapname == "start75")
	{
		map_start75();
		return;
	}

	if (mapname == "start77")
	{
		map_start77();
		return;
	}

	if (mapname == "start79")
	{
		map_start79();
		return;
	}

	if (mapname == "start8")
	{
		map_start8();
		return;
	}

	if (mapname == "start81")
	{
		map_start81();
		return;
	}

	if (mapname == "start82")
	{
		map_start82();
		return;
	}

	if (mapname == "start83")
	{
		map_start83();
		return;
	}

	if (mapname == "start86")
	{
		map_start86();
		return;
	}

	if (mapname == "start88")
	{
		map_start88();
		return;
	}

	if (mapname == "start91")
	{
		map_start91();
		return;
	}

	if (mapname == "start96")
	{
		map_start96();
		return;
	}

	if (mapname == "start98")
	{
		map_start98();
		return;
	}

	if (mapname == "start99")
	{
		map_start99();
		return;
	}

	if (mapname == "tox12")
	{
		map_tox12();
		return;
	}

	if (mapname == "tox14")
	{
		map_tox14();
		return;
	}

	if (mapname == "tox16")
	{
		map_tox16();
		return;
	}

	if (mapname == "tox17")
	{
		map_tox17();
		return;
	}

	if (mapname == "tox21")
	{
		map_tox21();
		return;
	}

	if (mapname == "tox24")
	{
		map_tox24();
		return;
	}

	if (mapname == "tox25")
	{
		map_tox25();
		return;
	}

	if (mapname == "tox29")
	{
		map_tox29();
		return;
	}

	if (mapname == "tox30")
	{
		map_tox30();
		return;
	}

	if (mapname == "tox32")
	{
		map_tox32();
		return;
	}

	if (mapname == "tox34")
	{
		map_tox34();
		return;
	}

	if (mapname == "tox36")
	{
		map_tox36();
		return;
	}

	if (mapname == "tox38")
	{
		map_tox38();
		return;
	}

	if (mapname == "tox39")
	{
		map_tox39();
		return;
	}

	if (mapname == "tox4")
	{
		map_tox4();
		return;
	}

	if (mapname == "tox40")
	{
		map_tox40();
		return;
	}

	if (mapname == "tox41")
	{
		map_tox41();
		return;
	}

	if (mapname == "tox45")
	{
		map_tox45();
		return;
	}

	if (mapname == "tox47")
	{
		map_tox47();
		return;
	}

	if (mapname == "tox52")
	{
		map_tox52();
		return;
	}

	if (mapname == "tox55")
	{
		map_tox55();
		return;
	}

	if (mapname == "tox56")
	{
		map_tox56();
		return;
	}

	if (mapname == "tox59")
	{
		map_tox59();
		return;
	}

	if (mapname == "tox6")
	{
		map_tox6();
		return;
	}

	if (mapname == "tox60")
	{
		map_tox60();
		return;
	}

	if (mapname == "tox61")
	{
		map_tox61();
		return;
	}

	if (mapname == "tox63")
	{
		map_tox63();
		return;
	}

	if (mapname == "tox65")
	{
		map_tox65();
		return;
	}

	if (mapname == "tox66")
	{
		map_tox66();
		return;
	}

	if (mapname == "tox67")
	{
		map_tox67();
		return;
	}

	if (mapname == "tox70")
	{
		map_tox70();
		return;
	}

	if (mapname == "tox75")
	{
		map_tox75();
		return;
	}

	if (mapname == "tox76")
	{
		map_tox76();
		return;
	}

	if (mapname == "tox77")
	{
		map_tox77();
		return;
	}

	if (mapname == "tox78")
	{
		map_tox78();
		return;
	}

	if (mapname == "tox80")
	{
		map_tox80();
		return;
	}

	if (mapname == "tox81")
	{
		map_tox81();
		return;
	}

	if (mapname == "tox82")
	{
		map_tox82();
		return;
	}

	if (mapname == "tox87")
	{
		map_tox87();
		return;
	}

	if (mapname == "tox89")
	{
		map_tox89();
		return;
	}

	if (mapname == "tox9")
	{
		map_tox9();
		return;
	}

	if (mapname == "tox92")
	{
		map_tox92();
		return;
	}

	if (mapname == "tox93")
	{
		map_tox93();
		return;
	}

	if (mapname == "tox94")
	{
		map_tox94();
		return;
	}

	if (mapname == "tox97")
	{
		map_tox97();
		return;
	}

	if (mapname == "tox98")
	{
		map_tox98();
		return;
	}

	if (mapname == "utressor1")
	{
		map_utressor1();
		return;
	}

	if (mapname == "utressor10")
	{
		map_utressor10();
		return;
	}

	if (mapname == "utressor15")
	{
		map_utressor15();
		return;
	}

	if (mapname == "utressor19")
	{
		map_utressor19();
		return;
	}

	if (mapname == "utressor23")
	{
		map_utressor23();
		return;
	}

	if (mapname == "utressor24")
	{
		map_utressor24();
		return;
	}

	if (mapname == "utressor29")
	{
		map_utressor29();
		return;
	}

	if (mapname == "utressor30")
	{
		map_utressor30();
		return;
	}

	if (mapname == "utressor31")
	{
		map_utressor31();
		return;
	}

	if (mapname == "utressor32")
	{
		map_utressor32();
		return;
	}

	if (mapname == "utressor33")
	{
		map_utressor33();
		return;
	}

	if (mapname == "utressor36")
	{
		map_utressor36();
		return;
	}

	if (mapname == "utressor37")
	{
		map_utressor37();
		return;
	}

	if (mapname == "utressor38")
	{
		map_utressor38();
		return;
	}

	if (mapname == "utressor4")
	{
		map_utressor4();
		return;
	}

	if (mapname == "utressor40")
	{
		map_utressor40();
		return;
	}

	if (mapname == "utressor41")
	{
		map_utressor41();
		return;
	}

	if (mapname == "utressor42")
	{
		map_utressor42();
		return;
	}

	if (mapname == "utressor44")
	{
		map_utressor44();
		return;
	}

	if (mapname == "utressor46")
	{
		map_utressor46();
		return;
	}

	if (mapname == "utressor47")
	{
		map_utressor47();
		return;
	}

	if (mapname == "utressor5")
	{
		map_utressor5();
		return;
	}

	if (mapname == "utressor52")
	{
		map_utressor52();
		return;
	}

	if (mapname == "utressor54")
	{
		map_utressor54();
		return;
	}

	if (mapname == "utressor55")
	{
		map_utressor55();
		return;
	}

	if (mapname == "utressor58")
	{
		map_utressor58();
		return;
	}

	if (mapname == "utressor60")
	{
		map_utressor60();
		return;
	}

	if (mapname == "utressor61")
	{
		map_utressor61();
		return;
	}

	if (mapname == "utressor63")
	{
		map_utressor63();
		return;
	}

	if (mapname == "utressor65")
	{
		map_utressor65();
		return;
	}

	if (mapname == "utressor66")
	{
		map_utressor66();
		return;
	}

	if (mapname == "utressor67")
	{
		map_utressor67();
		return;
	}

	if (mapname == "utressor69")
	{
		map_utressor69();
		return;
	}

	if (mapname == "utressor71")
	{
		map_utressor71();
		return;
	}

	if (mapname == "utressor73")
	{
		map_utressor73();
		return;
	}

	if (mapname == "utressor76")
	{
		map_utressor76();
		return;
	}

	if (mapname == "utressor8")
	{
		map_utressor8();
		return;
	}

	if (mapname == "utressor80")
	{
		map_utressor80();
		return;
	}

	if (mapname == "utressor82")
	{
		map_utressor82();
		return;
	}

	if (mapname == "utressor84")
	{
		map_utressor84();
		return;
	}

	if (mapname == "utressor85")
	{
		map_utressor85();
		return;
	}

	if (mapname == "utressor88")
	{
		map_utressor88();
		return;
	}

	if (mapname == "utressor9")
	{
		map_utressor9();
		return;
	}

	if (mapname == "utressor91")
	{
		map_utressor91();
		return;
	}

	if (mapname == "utressor92")
	{
		map_utressor92();
		return;
	}

	if (mapname == "utressor93")
	{
		map_utressor93();
		return;
	}

	if (mapname == "utressor94")
	{
		map_utressor94();
		return;
	}

	if (mapname == "utressor95")
	{
		map_utressor95();
		return;
	}

	if (mapname == "well11")
	{
		map_well11();
		return;
	}

	if (mapname == "well12")
	{
		map_well12();
		return;
	}

	if (mapname == "well14")
	{
		map_well14();
		return;
	}

	if (mapname == "well16")
	{
		map_well16();
		return;
	}

	if (mapname == "well18")
	{
		map_well18();
		return;
	}

	if (mapname == "well19")
	{
		map_well19();
		return;
	}

	if (mapname == "well20")
	{
		map_well20();
		return;
	}

	if (mapname == "well24")
	{
		map_well24();
		return;
	}

	if (mapname == "well25")
	{
		map_well25();
		return;
	}

	if (mapname == "well26")
	{
		map_well26();
		return;
	}

	if (mapname == "well28")
	{
		map_well28();
		return;
	}

	if (mapname == "well3")
	{
		map_well3();
		return;
	}

	if (mapname == "well31")
	{
		map_well31();
		return;
	}

	if (mapname == "well34")
	{
		map_well34();
		return;
	}

	if (mapname == "well35")
	{
		map_well35();
		return;
	}

	if (mapname == "well37")
	{
		map_well37();
		return;
	}

	if (mapname == "well39")
	{
		map_well39();
		return;
	}

	if (mapname == "well40")
	{
		map_well40();
		return;
	}

	if (mapname == "well41")
	{
		map_well41();
		return;
	}

	if (mapname == "well48")
	{
		map_well48();
		return;
	}

	if (mapname == "well51")
	{
		map_well51();
		return;
	}

	if (mapname == "well52")
	{
		map_well52();
		return;
	}

	if (mapname == "well54")
	{
		map_well54();
		return;
	}

	if (mapname == "well55")
	{
		map_well55();
		return;
	}

	if (mapname == "well56")
	{
		map_well56();
		return;
	}

	if (mapname == "well57")
	{
		map_well57();
		return;
	}

	if (mapname == "well60")
	{
		map_well60();
		return;
	}

	if (mapname == "well64")
	{
		map_well64();
		return;
	}

	if (mapname == "well66")
	{
		map_well66();
		return;
	}

	if (mapname == "well68")
	{
		map_well68();
		return;
	}

	if (mapname == "well69")
	{
		map_well69();
		return;
	}

	if (mapname == "well7")
	{
		map_well7();
		return;
	}

	if (mapname == "well71")
	{
		map_well71();
		return;
	}

	if (mapname == "well73")
	{
		map_well73();
		return;
	}

	if (mapname == "well74")
	{
		map_well74();
		return;
	}

	if (mapname == "well75")
	{
		map_well75();
		return;
	}

	if (mapname == "well78")
	{
		map_well78();
		return;
	}

	if (mapname == "well8")
	{
		map_well8();
		return;
	}

	if (mapname == "well81")
	{
		map_well81();
		return;
	}

	if (mapname == "well82")
	{
		map_well82();
		return;
	}

	if (mapname == "well83")
	{
		map_well83();
		return;
	}

	if (mapname == "well84")
	{
		map_well84();
		return;
	}

	if (mapname == "well87")
	{
		map_well87();
		return;
	}

	if (mapname == "well9")
	{
		map_well9();
		return;
	}

	if (mapname == "well92")
	{
		map_well92();
		return;
	}

	if (mapname == "well98")
	{
		map_well98();
		return;
	}

	if (mapname == "ztn11")
	{
		map_ztn11();
		return;
	}

	if (mapname == "ztn15")
	{
		map_ztn15();
		return;
	}

	if (mapname == "ztn18")
	{
		map_ztn18();
		return;
	}

	if (mapname == "ztn2")
	{
		map_ztn2();
		return;
	}

	if (mapname == "ztn21")
	{
		map_ztn21();
		return;
	}

	if (mapname == "ztn22")
	{
		map_ztn22();
		return;
	}

	if (mapname == "ztn25")
	{
		map_ztn25();
		return;
	}

	if (mapname == "ztn3")
	{
		map_ztn3();
		return;
	}

	if (mapname == "ztn30")
	{
		map_ztn30();
		return;
	}

	if (mapname == "ztn34")
	{
		map_ztn34();
		return;
	}

	if (mapname == "ztn36")
	{
		map_ztn36();
		return;
	}

	if (mapname == "ztn37")
	{
		map_ztn37();
		return;
	}

	if (mapname == "ztn38")
	{
		map_ztn38();
		return;
	}

	if (mapname == "ztn4")
	{
		map_ztn4();
		return;
	}

	if (mapname == "ztn40")
	{
		map_ztn40();
		return;
	}

	if (mapname == "ztn44")
	{
		map_ztn44();
		return;
	}

	if (mapname == "ztn45")
	{
		map_ztn45();
		return;
	}

	if (mapname == "ztn47")
	{
		map_ztn47();
		return;
	}

	if (mapname == "ztn51")
	{
		map_ztn51();
		return;
	}

	if (mapname == "ztn55")
	{
		map_ztn55();
		return;
	}

	if (mapname == "ztn57")
	{
		map_ztn57();
		return;
	}

	if (mapname == "ztn58")
	{
		map_ztn58();
		return;
	}

	if (mapname == "ztn59")
	{
		map_ztn59();
		return;
	}

	if (mapname == "ztn6")
	{
		map_ztn6();
		return;
	}

	if (mapname == "ztn62")
	{
		map_ztn62();
		return;
	}

	if (mapname == "ztn63")
	{
		map_ztn63();
		return;
	}

	if (mapname == "ztn64")
	{
		map_ztn64();
		return;
	}

	if (mapname == "ztn65")
	{
		map_ztn65();
		return;
	}

	if (mapname == "ztn67")
	{
		map_ztn67();
		return;
	}

	if (mapname == "ztn68")
	{
		map_ztn68();
		return;
	}

	if (mapname == "ztn70")
	{
		map_ztn70();
		return;
	}

	if (mapname == "ztn71")
	{
		map_ztn71();
		return;
	}

	if (mapname == "ztn73")
	{
		map_ztn73();
		return;
	}

	if (mapname == "ztn76")
	{
		map_ztn76();
		return;
	}

	if (mapname == "ztn77")
	{
		map_ztn77();
		return;
	}

	if (mapname == "ztn78")
	{
		map_ztn78();
		return;
	}

	if (mapname == "ztn80")
	{
		map_ztn80();
		return;
	}

	if (mapname == "ztn85")
	{
		map_ztn85();
		return;
	}

	if (mapname == "ztn87")
	{
		map_ztn87();
		return;
	}

	if (mapname == "ztn88")
	{
		map_ztn88();
		return;
	}

	if (mapname == "ztn89")
	{
		map_ztn89();
		return;
	}

	if (mapname == "ztn9")
	{
		map_ztn9();
		return;
	}

	if (mapname == "ztn90")
	{
		map_ztn90();
		return;
	}

	if (mapname == "ztn91")
	{
		map_ztn91();
		return;
	}

	if (mapname == "ztn93")
	{
		map_ztn93();
		return;
	}

	if (mapname == "ztn97")
	{
		map_ztn97();
		return;
	}

};

string(string mname) MapHasWaypoints =
{
	if (mname == "aerowalk1")
		return "aerowalk1";
	if (mname == "aerowalk11")
		return "aerowalk11";
	if (mname == "aerowalk12")
		return "aerowalk12";
	if (mname == "aerowalk13")
		return "aerowalk13";
	if (mname == "aerowalk15")
		return "aerowalk15";
	if (mname == "aerowalk18")
		return "aerowalk18";
	if (mname == "aerowalk19")
		return "aerowalk19";
	if (mname == "aerowalk20")
		return "aerowalk20";
	if (mname == "aerowalk21")
		return "aerowalk21";
	if (mname == "aerowalk23")
		return "aerowalk23";
	if (mname == "aerowalk24")
		return "aerowalk24";
	if (mname == "aerowalk25")
		return "aerowalk25";
	if (mname == "aerowalk27")
		return "aerowalk27";
	if (mname == "aerowalk28")
		return "aerowalk28";
	if (mname == "aerowalk3")
		return "aerowalk3";
	if (mname == "aerowalk30")
		return "aerowalk30";
	if (mname == "aerowalk33")
		return "aerowalk33";
	if (mname == "aerowalk39")
		return "aerowalk39";
	if (mname == "aerowalk4")
		return "aerowalk4";
	if (mname == "aerowalk40")
		return "aerowalk40";
	if (mname == "aerowalk45")
		return "aerowalk45";
	if (mname == "aerowalk47")
		return "aerowalk47";
	if (mname == "aerowalk52")
		return "aerowalk52";
	if (mname == "aerowalk53")
		return "aerowalk53";
	if (mname == "aerowalk56")
		return "aerowalk56";
	if (mname == "aerowalk60")
		return "aerowalk60";
	if (mname == "aerowalk68")
		return "aerowalk68";
	if (mname == "aerowalk69")
		return "aerowalk69";
	if (mname == "aerowalk7")
		return "aerowalk7";
	if (mname == "aerowalk73")
		return "aerowalk73";
	if (mname == "aerowalk74")
		return "aerowalk74";
	if (mname == "aerowalk75")
		return "aerowalk75";
	if (mname == "aerowalk77")
		return "aerowalk77";
	if (mname == "aerowalk78")
		return "aerowalk78";
	if (mname == "aerowalk80")
		return "aerowalk80";
	if (mname == "aerowalk81")
		return "aerowalk81";
	if (mname == "aerowalk82")
		return "aerowalk82";
	if (mname == "aerowalk83")
		return "aerowalk83";
	if (mname == "aerowalk84")
		return "aerowalk84";
	if (mname == "aerowalk85")
		return "aerowalk85";
	if (mname == "aerowalk88")
		return "aerowalk88";
	if (mname == "aerowalk91")
		return "aerowalk91";
	if (mname == "aerowalk92")
		return "aerowalk92";
	if (mname == "aerowalk94")
		return "aerowalk94";
	if (mname == "aerowalk95")
		return "aerowalk95";
	if (mname == "aerowalk99")
		return "aerowalk99";
	if (mname == "base1")
		return "base1";
	if (mname == "base11")
		return "base11";
	if (mname == "base13")
		return "base13";
	if (mname == "base14")
		return "base14";
	if (mname == "base15")
		return "base15";
	if (mname == "base17")
		return "base17";
	if (mname == "base19")
		return "base19";
	if (mname == "base2")
		return "base2";
	if (mname == "base21")
		return "base21";
	if (mname == "base22")
		return "base22";
	if (mname == "base23")
		return "base23";
	if (mname == "base32")
		return "base32";
	if (mname == "base33")
		return "base33";
	if (mname == "base39")
		return "base39";
	if (mname == "base42")
		return "base42";
	if (mname == "base49")
		return "base49";
	if (mname == "base5")
		return "base5";
	if (mname == "base50")
		return "base50";
	if (mname == "base51")
		return "base51";
	if (mname == "base52")
		return "base52";
	if (mname == "base54")
		return "base54";
	if (mname == "base57")
		return "base57";
	if (mname == "base59")
		return "base59";
	if (mname == "base6")
		return "base6";
	if (mname == "base60")
		return "base60";
	if (mname == "base62")
		return "base62";
	if (mname == "base66")
		return "base66";
	if (mname == "base67")
		return "base67";
	if (mname == "base68")
		return "base68";
	if (mname == "base69")
		return "base69";
	if (mname == "base71")
		return "base71";
	if (mname == "base74")
		return "base74";
	if (mname == "base75")
		return "base75";
	if (mname == "base77")
		return "base77";
	if (mname == "base78")
		return "base78";
	if (mname == "base8")
		return "base8";
	if (mname == "base80")
		return "base80";
	if (mname == "base81")
		return "base81";
	if (mname == "base83")
		return "base83";
	if (mname == "base85")
		return "base85";
	if (mname == "base88")
		return "base88";
	if (mname == "base91")
		return "base91";
	if (mname == "base92")
		return "base92";
	if (mname == "base93")
		return "base93";
	if (mname == "base94")
		return "base94";
	if (mname == "base95")
		return "base95";
	if (mname == "base98")
		return "base98";
	if (mname == "base99")
		return "base99";
	if (mname == "bloodrun12")
		return "bloodrun12";
	if (mname == "bloodrun13")
		return "bloodrun13";
	if (mname == "bloodrun2")
		return "bloodrun2";
	if (mname == "bloodrun20")
		return "bloodrun20";
	if (mname == "bloodrun22")
		return "bloodrun22";
	if (mname == "bloodrun24")
		return "bloodrun24";
	if (mname == "bloodrun26")
		return "bloodrun26";
	if (mname == "bloodrun28")
		return "bloodrun28";
	if (mname == "bloodrun29")
		return "bloodrun29";
	if (mname == "bloodrun35")
		return "bloodrun35";
	if (mname == "bloodrun39")
		return "bloodrun39";
	if (mname == "bloodrun40")
		return "bloodrun40";
	if (mname == "bloodrun41")
		return "bloodrun41";
	if (mname == "bloodrun43")
		return "bloodrun43";
	if (mname == "bloodrun44")
		return "bloodrun44";
	if (mname == "bloodrun49")
		return "bloodrun49";
	if (mname == "bloodrun51")
		return "bloodrun51";
	if (mname == "bloodrun60")
		return "bloodrun60";
	if (mname == "bloodrun61")
		return "bloodrun61";
	if (mname == "bloodrun63")
		return "bloodrun63";
	if (mname == "bloodrun69")
		return "bloodrun69";
	if (mname == "bloodrun7")
		return "bloodrun7";
	if (mname == "bloodrun71")
		return "bloodrun71";
	if (mname == "bloodrun73")
		return "bloodrun73";
	if (mname == "bloodrun74")
		return "bloodrun74";
	if (mname == "bloodrun77")
		return "bloodrun77";
	if (mname == "bloodrun78")
		return "bloodrun78";
	if (mname == "bloodrun79")
		return "bloodrun79";
	if (mname == "bloodrun81")
		return "bloodrun81";
	if (mname == "bloodrun82")
		return "bloodrun82";
	if (mname == "bloodrun83")
		return "bloodrun83";
	if (mname == "bloodrun84")
		return "bloodrun84";
	if (mname == "bloodrun85")
		return "bloodrun85";
	if (mname == "bloodrun88")
		return "bloodrun88";
	if (mname == "bloodrun90")
		return "bloodrun90";
	if (mname == "bloodrun92")
		return "bloodrun92";
	if (mname == "bloodrun93")
		return "bloodrun93";
	if (mname == "bloodrun94")
		return "bloodrun94";
	if (mname == "bloodrun95")
		return "bloodrun95";
	if (mname == "bloodrun96")
		return "bloodrun96";
	if (mname == "bloodrun98")
		return "bloodrun98";
	if (mname == "bloodrun99")
		return "bloodrun99";
	if (mname == "ctf16")
		return "ctf16";
	if (mname == "ctf18")
		return "ctf18";
	if (mname == "ctf22")
		return "ctf22";
	if (mname == "ctf23")
		return "ctf23";
	if (mname == "ctf26")
		return "ctf26";
	if (mname == "ctf3")
		return "ctf3";
	if (mname == "ctf30")
		return "ctf30";
	if (mname == "ctf35")
		return "ctf35";
	if (mname == "ctf36")
		return "ctf36";
	if (mname == "ctf37")
		return "ctf37";
	if (mname == "ctf39")
		return "ctf39";
	if (mname == "ctf41")
		return "ctf41";
	if (mname == "ctf43")
		return "ctf43";
	if (mname == "ctf46")
		return "ctf46";
	if (mname == "ctf48")
		return "ctf48";
	if (mname == "ctf52")
		return "ctf52";
	if (mname == "ctf56")
		return "ctf56";
	if (mname == "ctf57")
		return "ctf57";
	if (mname == "ctf59")
		return "ctf59";
	if (mname == "ctf6")
		return "ctf6";
	if (mname == "ctf60")
		return "ctf60";
	if (mname == "ctf61")
		return "ctf61";
	if (mname == "ctf63")
		return "ctf63";
	if (mname == "ctf64")
		return "ctf64";
	if (mname == "ctf65")
		return "ctf65";
	if (mname == "ctf7")
		return "ctf7";
	if (mname == "ctf70")
		return "ctf70";
	if (mname == "ctf71")
		return "ctf71";
	if (mname == "ctf73")
		return "ctf73";
	if (mname == "ctf75")
		return "ctf75";
	if (mname == "ctf78")
		return "ctf78";
	if (mname == "ctf79")
		return "ctf79";
	if (mname == "ctf81")
		return "ctf81";
	if (mname == "ctf85")
		return "ctf85";
	if (mname == "ctf89")
		return "ctf89";
	if (mname == "ctf93")
		return "ctf93";
	if (mname == "ctf94")
		return "ctf94";
	if (mname == "ctf97")
		return "ctf97";
	if (mname == "ctf99")
		return "ctf99";
	if (mname == "dm1")
		return "dm1";
	if (mname == "dm11")
		return "dm11";
	if (mname == "dm12")
		return "dm12";
	if (mname == "dm13")
		return "dm13";
	if (mname == "dm27")
		return "dm27";
	if (mname == "dm29")
		return "dm29";
	if (mname == "dm3")
		return "dm3";
	if (mname == "dm30")
		return "dm30";
	if (mname == "dm31")
		return "dm31";
	if (mname == "dm32")
		return "dm32";
	if (mname == "dm33")
		return "dm33";
	if (mname == "dm36")
		return "dm36";
	if (mname == "dm38")
		return "dm38";
	if (mname == "dm40")
		return "dm40";
	if (mname == "dm42")
		return "dm42";
	if (mname == "dm43")
		return "dm43";
	if (mname == "dm44")
		return "dm44";
	if (mname == "dm45")
		return "dm45";
	if (mname == "dm47")
		return "dm47";
	if (mname == "dm48")
		return "dm48";
	if (mname == "dm51")
		return "dm51";
	if (mname == "dm58")
		return "dm58";
	if (mname == "dm59")
		return "dm59";
	if (mname == "dm6")
		return "dm6";
	if (mname == "dm60")
		return "dm60";
	if (mname == "dm61")
		return "dm61";
	if (mname == "dm64")
		return "dm64";
	if (mname == "dm68")
		return "dm68";
	if (mname == "dm71")
		return "dm71";
	if (mname == "dm72")
		return "dm72";
	if (mname == "dm74")
		return "dm74";
	if (mname == "dm75")
		return "dm75";
	if (mname == "dm76")
		return "dm76";
	if (mname == "dm78")
		return "dm78";
	if (mname == "dm79")
		return "dm79";
	if (mname == "dm8")
		return "dm8";
	if (mname == "dm80")
		return "dm80";
	if (mname == "dm81")
		return "dm81";
	if (mname == "dm84")
		return "dm84";
	if (mname == "dm85")
		return "dm85";
	if (mname == "dm87")
		return "dm87";
	if (mname == "dm88")
		return "dm88";
	if (mname == "dm91")
		return "dm91";
	if (mname == "dm94")
		return "dm94";
	if (mname == "dm96")
		return "dm96";
	if (mname == "dm97")
		return "dm97";
	if (mname == "dm98")
		return "dm98";
	if (mname == "e1m13")
		return "e1m13";
	if (mname == "e1m15")
		return "e1m15";
	if (mname == "e1m16")
		return "e1m16";
	if (mname == "e1m18")
		return "e1m18";
	if (mname == "e1m2")
		return "e1m2";
	if (mname == "e1m21")
		return "e1m21";
	if (mname == "e1m22")
		return "e1m22";
	if (mname == "e1m26")
		return "e1m26";
	if (mname == "e1m29")
		return "e1m29";
	if (mname == "e1m3")
		return "e1m3";
	if (mname == "e1m31")
		return "e1m31";
	if (mname == "e1m32")
		return "e1m32";
	if (mname == "e1m37")
		return "e1m37";
	if (mname == "e1m39")
		return "e1m39";
	if (mname == "e1m4")
		return "e1m4";
	if (mname == "e1m40")
		return "e1m40";
	if (mname == "e1m41")
		return "e1m41";
	if (mname == "e1m42")
		return "e1m42";
	if (mname == "e1m44")
		return "e1m44";
	if (mname == "e1m45")
		return "e1m45";
	if (mname == "e1m47")
		return "e1m47";
	if (mname == "e1m49")
		return "e1m49";
	if (mname == "e1m50")
		return "e1m50";
	if (mname == "e1m55")
		return "e1m55";
	if (mname == "e1m56")
		return "e1m56";
	if (mname == "e1m59")
		return "e1m59";
	if (mname == "e1m60")
		return "e1m60";
	if (mname == "e1m61")
		return "e1m61";
	if (mname == "e1m63")
		return "e1m63";
	if (mname == "e1m65")
		return "e1m65";
	if (mname == "e1m69")
		return "e1m69";
	if (mname == "e1m70")
		return "e1m70";
	if (mname == "e1m71")
		return "e1m71";
	if (mname == "e1m74")
		return "e1m74";
	if (mname == "e1m77")
		return "e1m77";
	if (mname == "e1m78")
		return "e1m78";
	if (mname == "e1m8")
		return "e1m8";
	if (mname == "e1m81")
		return "e1m81";
	if (mname == "e1m82")
		return "e1m82";
	if (mname == "e1m83")
		return "e1m83";
	if (mname == "e1m86")
		return "e1m86";
	if (mname == "e1m87")
		return "e1m87";
	if (mname == "e1m89")
		return "e1m89";
	if (mname == "e1m9")
		return "e1m9";
	if (mname == "e1m91")
		return "e1m91";
	if (mname == "e1m92")
		return "e1m92";
	if (mname == "e1m95")
		return "e1m95";
	if (mname == "e1m97")
		return "e1m97";
	if (mname == "e1m98")
		return "e1m98";
	if (mname == "e2m11")
		return "e2m11";
	if (mname == "e2m12")
		return "e2m12";
	if (mname == "e2m14")
		return "e2m14";
	if (mname == "e2m16")
		return "e2m16";
	if (mname == "e2m17")
		return "e2m17";
	if (mname == "e2m18")
		return "e2m18";
	if (mname == "e2m20")
		return "e2m20";
	if (mname == "e2m22")
		return "e2m22";
	if (mname == "e2m23")
		return "e2m23";
	if (mname == "e2m24")
		return "e2m24";
	if (mname == "e2m25")
		return "e2m25";
	if (mname == "e2m28")
		return "e2m28";
	if (mname == "e2m3")
		return "e2m3";
	if (mname == "e2m32")
		return "e2m32";
	if (mname == "e2m34")
		return "e2m34";
	if (mname == "e2m35")
		return "e2m35";
	if (mname == "e2m38")
		return "e2m38";
	if (mname == "e2m39")
		return "e2m39";
	if (mname == "e2m40")
		return "e2m40";
	if (mname == "e2m43")
		return "e2m43";
	if (mname == "e2m44")
		return "e2m44";
	if (mname == "e2m46")
		return "e2m46";
	if (mname == "e2m52")
		return "e2m52";
	if (mname == "e2m56")
		return "e2m56";
	if (mname == "e2m58")
		return "e2m58";
	if (mname == "e2m6")
		return "e2m6";
	if (mname == "e2m61")
		return "e2m61";
	if (mname == "e2m64")
		return "e2m64";
	if (mname == "e2m65")
		return "e2m65";
	if (mname == "e2m66")
		return "e2m66";
	if (mname == "e2m67")
		return "e2m67";
	if (mname == "e2m68")
		return "e2m68";
	if (mname == "e2m7")
		return "e2m7";
	if (mname == "e2m70")
		return "e2m70";
	if (mname == "e2m76")
		return "e2m76";
	if (mname == "e2m79")
		return "e2m79";
	if (mname == "e2m8")
		return "e2m8";
	if (mname == "e2m83")
		return "e2m83";
	if (mname == "e2m85")
		return "e2m85";
	if (mname == "e2m86")
		return "e2m86";
	if (mname == "e2m87")
		return "e2m87";
	if (mname == "e2m89")
		return "e2m89";
	if (mname == "e2m90")
		return "e2m90";
	if (mname == "e2m92")
		return "e2m92";
	if (mname == "e2m95")
		return "e2m95";
	if (mname == "e2m96")
		return "e2m96";
	if (mname == "e2m99")
		return "e2m99";
	if (mname == "e3m1")
		return "e3m1";
	if (mname == "e3m12")
		return "e3m12";
	if (mname == "e3m19")
		return "e3m19";
	if (mname == "e3m2")
		return "e3m2";
	if (mname == "e3m20")
		return "e3m20";
	if (mname == "e3m21")
		return "e3m21";
	if (mname == "e3m23")
		return "e3m23";
	if (mname == "e3m25")
		return "e3m25";
	if (mname == "e3m26")
		return "e3m26";
	if (mname == "e3m28")
		return "e3m28";
	if (mname == "e3m29")
		return "e3m29";
	if (mname == "e3m30")
		return "e3m30";
	if (mname == "e3m32")
		return "e3m32";
	if (mname == "e3m33")
		return "e3m33";
	if (mname == "e3m35")
		return "e3m35";
	if (mname == "e3m36")
		return "e3m36";
	if (mname == "e3m37")
		return "e3m37";
	if (mname == "e3m38")
		return "e3m38";
	if (mname == "e3m42")
		return "e3m42";
	if (mname == "e3m44")
		return "e3m44";
	if (mname == "e3m48")
		return "e3m48";
	if (mname == "e3m5")
		return "e3m5";
	if (mname == "e3m50")
		return "e3m50";
	if (mname == "e3m51")
		return "e3m51";
	if (mname == "e3m52")
		return "e3m52";
	if (mname == "e3m54")
		return "e3m54";
	if (mname == "e3m56")
		return "e3m56";
	if (mname == "e3m58")
		return "e3m58";
	if (mname == "e3m6")
		return "e3m6";
	if (mname == "e3m60")
		return "e3m60";
	if (mname == "e3m61")
		return "e3m61";
	if (mname == "e3m63")
		return "e3m63";
	if (mname == "e3m64")
		return "e3m64";
	if (mname == "e3m65")
		return "e3m65";
	if (mname == "e3m7")
		return "e3m7";
	if (mname == "e3m70")
		return "e3m70";
	if (mname == "e3m73")
		return "e3m73";
	if (mname == "e3m75")
		return "e3m75";
	if (mname == "e3m76")
		return "e3m76";
	if (mname == "e3m77")
		return "e3m77";
	if (mname == "e3m79")
		return "e3m79";
	if (mname == "e3m8")
		return "e3m8";
	if (mname == "e3m83")
		return "e3m83";
	if (mname == "e3m84")
		return "e3m84";
	if (mname == "e3m88")
		return "e3m88";
	if (mname == "e3m9")
		return "e3m9";
	if (mname == "e3m92")
		return "e3m92";
	if (mname == "e3m95")
		return "e3m95";
	if (mname == "e3m97")
		return "e3m97";
	if (mname == "e3m98")
		return "e3m98";
	if (mname == "e3m99")
		return "e3m99";
	if (mname == "e4m1")
		return "e4m1";
	if (mname == "e4m12")
		return "e4m12";
	if (mname == "e4m14")
		return "e4m14";
	if (mname == "e4m15")
		return "e4m15";
	if (mname == "e4m19")
		return "e4m19";
	if (mname == "e4m2")
		return "e4m2";
	if (mname == "e4m20")
		return "e4m20";
	if (mname == "e4m22")
		return "e4m22";
	if (mname == "e4m24")
		return "e4m24";
	if (mname == "e4m25")
		return "e4m25";
	if (mname == "e4m26")
		return "e4m26";
	if (mname == "e4m28")
		return "e4m28";
	if (mname == "e4m29")
		return "e4m29";
	if (mname == "e4m30")
		return "e4m30";
	if (mname == "e4m35")
		return "e4m35";
	if (mname == "e4m36")
		return "e4m36";
	if (mname == "e4m37")
		return "e4m37";
	if (mname == "e4m39")
		return "e4m39";
	if (mname == "e4m40")
		return "e4m40";
	if (mname == "e4m41")
		return "e4m41";
	if (mname == "e4m44")
		return "e4m44";
	if (mname == "e4m47")
		return "e4m47";
	if (mname == "e4m56")
		return "e4m56";
	if (mname == "e4m58")
		return "e4m58";
	if (mname == "e4m6")
		return "e4m6";
	if (mname == "e4m64")
		return "e4m64";
	if (mname == "e4m67")
		return "e4m67";
	if (mname == "e4m69")
		return "e4m69";
	if (mname == "e4m70")
		return "e4m70";
	if (mname == "e4m71")
		return "e4m71";
	if (mname == "e4m74")
		return "e4m74";
	if (mname == "e4m75")
		return "e4m75";
	if (mname == "e4m79")
		return "e4m79";
	if (mname == "e4m8")
		return "e4m8";
	if (mname == "e4m80")
		return "e4m80";
	if (mname == "e4m83")
		return "e4m83";
	if (mname == "e4m88")
		return "e4m88";
	if (mname == "e4m9")
		return "e4m9";
	if (mname == "e4m92")
		return "e4m92";
	if (mname == "e4m94")
		return "e4m94";
	if (mname == "e4m96")
		return "e4m96";
	if (mname == "e4m99")
		return "e4m99";
	if (mname == "end1")
		return "end1";
	if (mname == "end10")
		return "end10";
	if (mname == "end13")
		return "end13";
	if (mname == "end14")
		return "end14";
	if (mname == "end17")
		return "end17";
	if (mname == "end18")
		return "end18";
	if (mname == "end19")
		return "end19";
	if (mname == "end20")
		return "end20";
	if (mname == "end22")
		return "end22";
	if (mname == "end23")
		return "end23";
	if (mname == "end25")
		return "end25";
	if (mname == "end28")
		return "end28";
	if (mname == "end29")
		return "end29";
	if (mname == "end3")
		return "end3";
	if (mname == "end31")
		return "end31";
	if (mname == "end32")
		return "end32";
	if (mname == "end36")
		return "end36";
	if (mname == "end37")
		return "end37";
	if (mname == "end39")
		return "end39";
	if (mname == "end40")
		return "end40";
	if (mname == "end41")
		return "end41";
	if (mname == "end44")
		return "end44";
	if (mname == "end45")
		return "end45";
	if (mname == "end48")
		return "end48";
	if (mname == "end5")
		return "end5";
	if (mname == "end50")
		return "end50";
	if (mname == "end51")
		return "end51";
	if (mname == "end57")
		return "end57";
	if (mname == "end58")
		return "end58";
	if (mname == "end60")
		return "end60";
	if (mname == "end65")
		return "end65";
	if (mname == "end68")
		return "end68";
	if (mname == "end69")
		return "end69";
	if (mname == "end70")
		return "end70";
	if (mname == "end71")
		return "end71";
	if (mname == "end75")
		return "end75";
	if (mname == "end76")
		return "end76";
	if (mname == "end79")
		return "end79";
	if (mname == "end8")
		return "end8";
	if (mname == "end81")
		return "end81";
	if (mname == "end85")
		return "end85";
	if (mname == "end89")
		return "end89";
	if (mname == "end90")
		return "end90";
	if (mname == "end91")
		return "end91";
	if (mname == "end92")
		return "end92";
	if (mname == "end93")
		return "end93";
	if (mname == "end96")
		return "end96";
	if (mname == "end98")
		return "end98";
	if (mname == "fort10")
		return "fort10";
	if (mname == "fort11")
		return "fort11";
	if (mname == "fort13")
		return "fort13";
	if (mname == "fort14")
		return "fort14";
	if (mname == "fort17")
		return "fort17";
	if (mname == "fort18")
		return "fort18";
	if (mname == "fort2")
		return "fort2";
	if (mname == "fort22")
		return "fort22";
	if (mname == "fort23")
		return "fort23";
	if (mname == "fort28")
		return "fort28";
	if (mname == "fort29")
		return "fort29";
	if (mname == "fort30")
		return "fort30";
	if (mname == "fort31")
		return "fort31";
	if (mname == "fort35")
		return "fort35";
	if (mname == "fort36")
		return "fort36";
	if (mname == "fort38")
		return "fort38";
	if (mname == "fort39")
		return "fort39";
	if (mname == "fort41")
		return "fort41";
	if (mname == "fort42")
		return "fort42";
	if (mname == "fort45")
		return "fort45";
	if (mname == "fort47")
		return "fort47";
	if (mname == "fort48")
		return "fort48";
	if (mname == "fort49")
		return "fort49";
	if (mname == "fort50")
		return "fort50";
	if (mname == "fort51")
		return "fort51";
	if (mname == "fort53")
		return "fort53";
	if (mname == "fort6")
		return "fort6";
	if (mname == "fort60")
		return "fort60";
	if (mname == "fort62")
		return "fort62";
	if (mname == "fort64")
		return "fort64";
	if (mname == "fort65")
		return "fort65";
	if (mname == "fort66")
		return "fort66";
	if (mname == "fort68")
		return "fort68";
	if (mname == "fort69")
		return "fort69";
	if (mname == "fort7")
		return "fort7";
	if (mname == "fort70")
		return "fort70";
	if (mname == "fort72")
		return "fort72";
	if (mname == "fort73")
		return "fort73";
	if (mname == "fort74")
		return "fort74";
	if (mname == "fort79")
		return "fort79";
	if (mname == "fort8")
		return "fort8";
	if (mname == "fort82")
		return "fort82";
	if (mname == "fort84")
		return "fort84";
	if (mname == "fort87")
		return "fort87";
	if (mname == "fort88")
		return "fort88";
	if (mname == "fort90")
		return "fort90";
	if (mname == "fort94")
		return "fort94";
	if (mname == "fort95")
		return "fort95";
	if (mname == "fort97")
		return "fort97";
	if (mname == "fort98")
		return "fort98";
	if (mname == "hip15")
		return "hip15";
	if (mname == "hip16")
		return "hip16";
	if (mname == "hip18")
		return "hip18";
	if (mname == "hip19")
		return "hip19";
	if (mname == "hip2")
		return "hip2";
	if (mname == "hip20")
		return "hip20";
	if (mname == "hip22")
		return "hip22";
	if (mname == "hip23")
		return "hip23";
	if (mname == "hip24")
		return "hip24";
	if (mname == "hip26")
		return "hip26";
	if (mname == "hip28")
		return "hip28";
	if (mname == "hip3")
		return "hip3";
	if (mname == "hip34")
		return "hip34";
	if (mname == "hip36")
		return "hip36";
	if (mname == "hip37")
		return "hip37";
	if (mname == "hip39")
		return "hip39";
	if (mname == "hip41")
		return "hip41";
	if (mname == "hip42")
		return "hip42";
	if (mname == "hip44")
		return "hip44";
	if (mname == "hip47")
		return "hip47";
	if (mname == "hip49")
		return "hip49";
	if (mname == "hip5")
		return "hip5";
	if (mname == "hip54")
		return "hip54";
	if (mname == "hip58")
		return "hip58";
	if (mname == "hip6")
		return "hip6";
	if (mname == "hip61")
		return "hip61";
	if (mname == "hip62")
		return "hip62";
	if (mname == "hip63")
		return "hip63";
	if (mname == "hip64")
		return "hip64";
	if (mname == "hip67")
		return "hip67";
	if (mname == "hip69")
		return "hip69";
	if (mname == "hip78")
		return "hip78";
	if (mname == "hip82")
		return "hip82";
	if (mname == "hip83")
		return "hip83";
	if (mname == "hip85")
		return "hip85";
	if (mname == "hip88")
		return "hip88";
	if (mname == "hip9")
		return "hip9";
	if (mname == "hip91")
		return "hip91";
	if (mname == "hip94")
		return "hip94";
	if (mname == "hip97")
		return "hip97";
	if (mname == "hip99")
		return "hip99";
	if (mname == "q1dm10")
		return "q1dm10";
	if (mname == "q1dm13")
		return "q1dm13";
	if (mname == "q1dm14")
		return "q1dm14";
	if (mname == "q1dm18")
		return "q1dm18";
	if (mname == "q1dm19")
		return "q1dm19";
	if (mname == "q1dm2")
		return "q1dm2";
	if (mname == "q1dm20")
		return "q1dm20";
	if (mname == "q1dm21")
		return "q1dm21";
	if (mname == "q1dm23")
		return "q1dm23";
	if (mname == "q1dm24")
		return "q1dm24";
	if (mname == "q1dm25")
		return "q1dm25";
	if (mname == "q1dm28")
		return "q1dm28";
	if (mname == "q1dm3")
		return "q1dm3";
	if (mname == "q1dm33")
		return "q1dm33";
	if (mname == "q1dm36")
		return "q1dm36";
	if (mname == "q1dm38")
		return "q1dm38";
	if (mname == "q1dm39")
		return "q1dm39";
	if (mname == "q1dm40")
		return "q1dm40";
	if (mname == "q1dm43")
		return "q1dm43";
	if (mname == "q1dm45")
		return "q1dm45";
	if (mname == "q1dm46")
		return "q1dm46";
	if (mname == "q1dm47")
		return "q1dm47";
	if (mname == "q1dm49")
		return "q1dm49";
	if (mname == "q1dm5")
		return "q1dm5";
	if (mname == "q1dm51")
		return "q1dm51";
	if (mname == "q1dm52")
		return "q1dm52";
	if (mname == "q1dm53")
		return "q1dm53";
	if (mname == "q1dm55")
		return "q1dm55";
	if (mname == "q1dm6")
		return "q1dm6";
	if (mname == "q1dm61")
		return "q1dm61";
	if (mname == "q1dm64")
		return "q1dm64";
	if (mname == "q1dm65")
		return "q1dm65";
	if (mname == "q1dm68")
		return "q1dm68";
	if (mname == "q1dm71")
		return "q1dm71";
	if (mname == "q1dm73")
		return "q1dm73";
	if (mname == "q1dm77")
		return "q1dm77";
	if (mname == "q1dm8")
		return "q1dm8";
	if (mname == "q1dm81")
		return "q1dm81";
	if (mname == "q1dm83")
		return "q1dm83";
	if (mname == "q1dm9")
		return "q1dm9";
	if (mname == "q1dm90")
		return "q1dm90";
	if (mname == "q1dm92")
		return "q1dm92";
	if (mname == "q1dm93")
		return "q1dm93";
	if (mname == "q1dm96")
		return "q1dm96";
	if (mname == "rapture15")
		return "rapture15";
	if (mname == "rapture18")
		return "rapture18";
	if (mname == "rapture2")
		return "rapture2";
	if (mname == "rapture20")
		return "rapture20";
	if (mname == "rapture21")
		return "rapture21";
	if (mname == "rapture23")
		return "rapture23";
	if (mname == "rapture24")
		return "rapture24";
	if (mname == "rapture28")
		return "rapture28";
	if (mname == "rapture29")
		return "rapture29";
	if (mname == "rapture31")
		return "rapture31";
	if (mname == "rapture33")
		return "rapture33";
	if (mname == "rapture37")
		return "rapture37";
	if (mname == "rapture38")
		return "rapture38";
	if (mname == "rapture41")
		return "rapture41";
	if (mname == "rapture42")
		return "rapture42";
	if (mname == "rapture43")
		return "rapture43";
	if (mname == "rapture44")
		return "rapture44";
	if (mname == "rapture45")
		return "rapture45";
	if (mname == "rapture48")
		return "rapture48";
	if (mname == "rapture5")
		return "rapture5";
	if (mname == "rapture52")
		return "rapture52";
	if (mname == "rapture53")
		return "rapture53";
	if (mname == "rapture54")
		return "rapture54";
	if (mname == "rapture55")
		return "rapture55";
	if (mname == "rapture56")
		return "rapture56";
	if (mname == "rapture57")
		return "rapture57";
	if (mname == "rapture58")
		return "rapture58";
	if (mname == "rapture6")
		return "rapture6";
	if (mname == "rapture62")
		return "rapture62";
	if (mname == "rapture66")
		return "rapture66";
	if (mname == "rapture68")
		return "rapture68";
	if (mname == "rapture70")
		return "rapture70";
	if (mname == "rapture74")
		return "rapture74";
	if (mname == "rapture75")
		return "rapture75";
	if (mname == "rapture8")
		return "rapture8";
	if (mname == "rapture80")
		return "rapture80";
	if (mname == "rapture82")
		return "rapture82";
	if (mname == "rapture83")
		return "rapture83";
	if (mname == "rapture85")
		return "rapture85";
	if (mname == "rapture88")
		return "rapture88";
	if (mname == "rapture90")
		return "rapture90";
	if (mname == "rapture93")
		return "rapture93";
	if (mname == "rapture94")
		return "rapture94";
	if (mname == "rapture95")
		return "rapture95";
	if (mname == "rapture96")
		return "rapture96";
	if (mname == "rapture98")
		return "rapture98";
	if (mname == "rapture99")
		return "rapture99";
	if (mname == "ruins10")
		return "ruins10";
	if (mname == "ruins13")
		return "ruins13";
	if (mname == "ruins14")
		return "ruins14";
	if (mname == "ruins2")
		return "ruins2";
	if (mname == "ruins21")
		return "ruins21";
	if (mname == "ruins24")
		return "ruins24";
	if (mname == "ruins25")
		return "ruins25";
	if (mname == "ruins26")
		return "ruins26";
	if (mname == "ruins29")
		return "ruins29";
	if (mname == "ruins3")
		return "ruins3";
	if (mname == "ruins30")
		return "ruins30";
	if (mname == "ruins34")
		return "ruins34";
	if (mname == "ruins38")
		return "ruins38";
	if (mname == "ruins39")
		return "ruins39";
	if (mname == "ruins41")
		return "ruins41";
	if (mname == "ruins42")
		return "ruins42";
	if (mname == "ruins46")
		return "ruins46";
	if (mname == "ruins48")
		return "ruins48";
	if (mname == "ruins5")
		return "ruins5";
	if (mname == "ruins53")
		return "ruins53";
	if (mname == "ruins54")
		return "ruins54";
	if (mname == "ruins56")
		return "ruins56";
	if (mname == "ruins57")
		return "ruins57";
	if (mname == "ruins6")
		return "ruins6";
	if (mname == "ruins61")
		return "ruins61";
	if (mname == "ruins65")
		return "ruins65";
	if (mname == "ruins67")
		return "ruins67";
	if (mname == "ruins68")
		return "ruins68";
	if (mname == "ruins71")
		return "ruins71";
	if (mname == "ruins72")
		return "ruins72";
	if (mname == "ruins77")
		return "ruins77";
	if (mname == "ruins79")
		return "ruins79";
	if (mname == "ruins8")
		return "ruins8";
	if (mname == "ruins81")
		return "ruins81";
	if (mname == "ruins84")
		return "ruins84";
	if (mname == "ruins85")
		return "ruins85";
	if (mname == "ruins89")
		return "ruins89";
	if (mname == "ruins91")
		return "ruins91";
	if (mname == "ruins92")
		return "ruins92";
	if (mname == "ruins93")
		return "ruins93";
	if (mname == "ruins99")
		return "ruins99";
	if (mname == "shrine13")
		return "shrine13";
	if (mname == "shrine14")
		return "shrine14";
	if (mname == "shrine16")
		return "shrine16";
	if (mname == "shrine17")
		return "shrine17";
	if (mname == "shrine18")
		return "shrine18";
	if (mname == "shrine20")
		return "shrine20";
	if (mname == "shrine21")
		return "shrine21";
	if (mname == "shrine22")
		return "shrine22";
	if (mname == "shrine24")
		return "shrine24";
	if (mname == "shrine26")
		return "shrine26";
	if (mname == "shrine28")
		return "shrine28";
	if (mname == "shrine29")
		return "shrine29";
	if (mname == "shrine3")
		return "shrine3";
	if (mname == "shrine30")
		return "shrine30";
	if (mname == "shrine32")
		return "shrine32";
	if (mname == "shrine33")
		return "shrine33";
	if (mname == "shrine34")
		return "shrine34";
	if (mname == "shrine36")
		return "shrine36";
	if (mname == "shrine37")
		return "shrine37";
	if (mname == "shrine43")
		return "shrine43";
	if (mname == "shrine44")
		return "shrine44";
	if (mname == "shrine48")
		return "shrine48";
	if (mname == "shrine49")
		return "shrine49";
	if (mname == "shrine5")
		return "shrine5";
	if (mname == "shrine50")
		return "shrine50";
	if (mname == "shrine55")
		return "shrine55";
	if (mname == "shrine58")
		return "shrine58";
	if (mname == "shrine59")
		return "shrine59";
	if (mname == "shrine6")
		return "shrine6";
	if (mname == "shrine62")
		return "shrine62";
	if (mname == "shrine63")
		return "shrine63";
	if (mname == "shrine65")
		return "shrine65";
	if (mname == "shrine66")
		return "shrine66";
	if (mname == "shrine67")
		return "shrine67";
	if (mname == "shrine68")
		return "shrine68";
	if (mname == "shrine69")
		return "shrine69";
	if (mname == "shrine7")
		return "shrine7";
	if (mname == "shrine72")
		return "shrine72";
	if (mname == "shrine73")
		return "shrine73";
	if (mname == "shrine75")
		return "shrine75";
	if (mname == "shrine79")
		return "shrine79";
	if (mname == "shrine82")
		return "shrine82";
	if (mname == "shrine86")
		return "shrine86";
	if (mname == "shrine87")
		return "shrine87";
	if (mname == "shrine88")
		return "shrine88";
	if (mname == "shrine89")
		return "shrine89";
	if (mname == "shrine91")
		return "shrine91";
	if (mname == "shrine92")
		return "shrine92";
	if (mname == "shrine96")
		return "shrine96";
	if (mname == "shrine98")
		return "shrine98";
	if (mname == "spinev11")
		return "spinev11";
	if (mname == "spinev12")
		return "spinev12";
	if (mname == "spinev14")
		return "spinev14";
	if (mname == "spinev17")
		return "spinev17";
	if (mname == "spinev18")
		return "spinev18";
	if (mname == "spinev20")
		return "spinev20";
	if (mname == "spinev21")
		return "spinev21";
	if (mname == "spinev22")
		return "spinev22";
	if (mname == "spinev29")
		return "spinev29";
	if (mname == "spinev34")
		return "spinev34";
	if (mname == "spinev38")
		return "spinev38";
	if (mname == "spinev39")
		return "spinev39";
	if (mname == "spinev4")
		return "spinev4";
	if (mname == "spinev40")
		return "spinev40";
	if (mname == "spinev46")
		return "spinev46";
	if (mname == "spinev5")
		return "spinev5";
	if (mname == "spinev50")
		return "spinev50";
	if (mname == "spinev52")
		return "spinev52";
	if (mname == "spinev56")
		return "spinev56";
	if (mname == "spinev6")
		return "spinev6";
	if (mname == "spinev60")
		return "spinev60";
	if (mname == "spinev62")
		return "spinev62";
	if (mname == "spinev64")
		return "spinev64";
	if (mname == "spinev66")
		return "spinev66";
	if (mname == "spinev70")
		return "spinev70";
	if (mname == "spinev71")
		return "spinev71";
	if (mname == "spinev73")
		return "spinev73";
	if (mname == "spinev77")
		return "spinev77";
	if (mname == "spinev78")
		return "spinev78";
	if (mname == "spinev82")
		return "spinev82";
	if (mname == "spinev83")
		return "spinev83";
	if (mname == "spinev84")
		return "spinev84";
	if (mname == "spinev87")
		return "spinev87";
	if (mname == "spinev89")
		return "spinev89";
	if (mname == "spinev93")
		return "spinev93";
	if (mname == "spinev94")
		return "spinev94";
	if (mname == "spinev95")
		return "spinev95";
	if (mname == "spinev96")
		return "spinev96";
	if (mname == "start1")
		return "start1";
	if (mname == "start10")
		return "start10";
	if (mname == "start11")
		return "start11";
	if (mname == "start12")
		return "start12";
	if (mname == "start13")
		return "start13";
	if (mname == "start14")
		return "start14";
	if (mname == "start15")
		return "start15";
	if (mname == "start17")
		return "start17";
	if (mname == "start2")
		return "start2";
	if (mname == "start20")
		return "start20";
	if (mname == "start24")
		return "start24";
	if (mname == "start27")
		return "start27";
	if (mname == "start29")
		return "start29";
	if (mname == "start32")
		return "start32";
	if (mname == "start33")
		return "start33";
	if (mname == "start34")
		return "start34";
	if (mname == "start37")
		return "start37";
	if (mname == "start38")
		return "start38";
	if (mname == "start42")
		return "start42";
	if (mname == "start44")
		return "start44";
	if (mname == "start46")
		return "start46";
	if (mname == "start47")
		return "start47";
	if (mname == "start48")
		return "start48";
	if (mname == "start54")
		return "start54";
	if (mname == "start61")
		return "start61";
	if (mname == "start64")
		return "start64";
	if (mname == "start65")
		return "start65";
	if (mname == "start66")
		return "start66";
	if (mname == "start68")
		return "start68";
	if (mname == "start7")
		return "start7";
	if (mname == "start74")
		return "start74";
	if (mname == "start75")
		return "start75";
	if (mname == "start77")
		return "start77";
	if (mname == "start79")
		return "start79";
	if (mname == "start8")
		return "start8";
	if (mname == "start81")
		return "start81";
	if (mname == "start82")
		return "start82";
	if (mname == "start83")
		return "start83";
	if (mname == "start86")
		return "start86";
	if (mname == "start88")
		return "start88";
	if (mname == "start91")
		return "start91";
	if (mname == "start96")
		return "start96";
	if (mname == "start98")
		return "start98";
	if (mname == "start99")
		return "start99";
	if (mname == "tox12")
		return "tox12";
	if (mname == "tox14")
		return "tox14";
	if (mname == "tox16")
		return "tox16";
	if (mname == "tox17")
		return "tox17";
	if (mname == "tox21")
		return "tox21";
	if (mname == "tox24")
		return "tox24";
	if (mname == "tox25")
		return "tox25";
	if (mname == "tox29")
		return "tox29";
	if (mname == "tox30")
		return "tox30";
	if (mname == "tox32")
		return "tox32";
	if (mname == "tox34")
		return "tox34";
	if (mname == "tox36")
		return "tox36";
	if (mname == "tox38")
		return "tox38";
	if (mname == "tox39")
		return "tox39";
	if (mname == "tox4")
		return "tox4";
	if (mname == "tox40")
		return "tox40";
	if (mname == "tox41")
		return "tox41";
	if (mname == "tox45")
		return "tox45";
	if (mname == "tox47")
		return "tox47";
	if (mname == "tox52")
		return "tox52";
	if (mname == "tox55")
		return "tox55";
	if (mname == "tox56")
		return "tox56";
	if (mname == "tox59")
		return "tox59";
	if (mname == "tox6")
		return "tox6";
	if (mname == "tox60")
		return "tox60";
	if (mname == "tox61")
		return "tox61";
	if (mname == "tox63")
		return "tox63";
	if (mname == "tox65")
		return "tox65";
	if (mname == "tox66")
		return "tox66";
	if (mname == "tox67")
		return "tox67";
	if (mname == "tox70")
		return "tox70";
	if (mname == "tox75")
		return "tox75";
	if (mname == "tox76")
		return "tox76";
	if (mname == "tox77")
		return "tox77";
	if (mname == "tox78")
		return "tox78";
	if (mname == "tox80")
		return "tox80";
	if (mname == "tox81")
		return "tox81";
	if (mname == "tox82")
		return "tox82";
	if (mname == "tox87")
		return "tox87";
	if (mname == "tox89")
		return "tox89";
	if (mname == "tox9")
		return "tox9";
	if (mname == "tox92")
		return "tox92";
	if (mname == "tox93")
		return "tox93";
	if (mname == "tox94")
		return "tox94";
	if (mname == "tox97")
		return "tox97";
	if (mname == "tox98")
		return "tox98";
	if (mname == "utressor1")
		return "utressor1";
	if (mname == "utressor10")
		return "utressor10";
	if (mname == "utressor15")
		return "utressor15";
	if (mname == "utressor19")
		return "utressor19";
	if (mname == "utressor23")
		return "utressor23";
	if (mname == "utressor24")
		return "utressor24";
	if (mname == "utressor29")
		return "utressor29";
	if (mname == "utressor30")
		return "utressor30";
	if (mname == "utressor31")
		return "utressor31";
	if (mname == "utressor32")
		return "utressor32";
	if (mname == "utressor33")
		return "utressor33";
	if (mname == "utressor36")
		return "utressor36";
	if (mname == "utressor37")
		return "utressor37";
	if (mname == "utressor38")
		return "utressor38";
	if (mname == "utressor4")
		return "utressor4";
	if (mname == "utressor40")
		return "utressor40";
	if (mname == "utressor41")
		return "utressor41";
	if (mname == "utressor42")
		return "utressor42";
	if (mname == "utressor44")
		return "utressor44";
	if (mname == "utressor46")
		return "utressor46";
	if (mname == "utressor47")
		return "utressor47";
	if (mname == "utressor5")
		return "utressor5";
	if (mname == "utressor52")
		return "utressor52";
	if (mname == "utressor54")
		return "utressor54";
	if (mname == "utressor55")
		return "utressor55";
	if (mname == "utressor58")
		return "utressor58";
	if (mname == "utressor60")
		return "utressor60";
	if (mname == "utressor61")
		return "utressor61";
	if (mname == "utressor63")
		return "utressor63";
	if (mname == "utressor65")
		return "utressor65";
	if (mname == "utressor66")
		return "utressor66";
	if (mname == "utressor67")
		return "utressor67";
	if (mname == "utressor69")
		return "utressor69";
	if (mname == "utressor71")
		return "utressor71";
	if (mname == "utressor73")
		return "utressor73";
	if (mname == "utressor76")
		return "utressor76";
	if (mname == "utressor8")
		return "utressor8";
	if (mname == "utressor80")
		return "utressor80";
	if (mname == "utressor82")
		return "utressor82";
	if (mname == "utressor84")
		return "utressor84";
	if (mname == "utressor85")
		return "utressor85";
	if (mname == "utressor88")
		return "utressor88";
	if (mname == "utressor9")
		return "utressor9";
	if (mname == "utressor91")
		return "utressor91";
	if (mname == "utressor92")
		return "utressor92";
	if (mname == "utressor93")
		return "utressor93";
	if (mname == "utressor94")
		return "utressor94";
	if (mname == "utressor95")
		return "utressor95";
	if (mname == "well11")
		return "well11";
	if (mname == "well12")
		return "well12";
	if (mname == "well14")
		return "well14";
	if (mname == "well16")
		return "well16";
	if (mname == "well18")
		return "well18";
	if (mname == "well19")
		return "well19";
	if (mname == "well20")
		return "well20";
	if (mname == "well24")
		return "well24";
	if (mname == "well25")
		return "well25";
	if (mname == "well26")
		return "well26";
	if (mname == "well28")
		return "well28";
	if (mname == "well3")
		return "well3";
	if (mname == "well31")
		return "well31";
	if (mname == "well34")
		return "well34";
	if (mname == "well35")
		return "well35";
	if (mname == "well37")
		return "well37";
	if (mname == "well39")
		return "well39";
	if (mname == "well40")
		return "well40";
	if (mname == "well41")
		return "well41";
	if (mname == "well48")
		return "well48";
	if (mname == "well51")
		return "well51";
	if (mname == "well52")
		return "well52";
	if (mname == "well54")
		return "well54";
	if (mname == "well55")
		return "well55";
	if (mname == "well56")
		return "well56";
	if (mname == "well57")
		return "well57";
	if (mname == "well60")
		return "well60";
	if (mname == "well64")
		return "well64";
	if (mname == "well66")
		return "well66";
	if (mname == "well68")
		return "well68";
	if (mname == "well69")
		return "well69";
	if (mname == "well7")
		return "well7";
	if (mname == "well71")
		return "well71";
	if (mname == "well73")
		return "well73";
	if (mname == "well74")
		return "well74";
	if (mname == "well75")
		return "well75";
	if (mname == "well78")
		return "well78";
	if (mname == "well8")
		return "well8";
	if (mname == "well81")
		return "well81";
	if (mname == "well82")
		return "well82";
	if (mname == "well83")
		return "well83";
	if (mname == "well84")
		return "well84";
	if (mname == "well87")
		return "well87";
	if (mname == "well9")
		return "well9";
	if (mname == "well92")
		return "well92";
	if (mname == "well98")
		return "well98";
	if (mname == "ztn11")
		return "ztn11";
	if (mname == "ztn15")
		return "ztn15";
	if (mname == "ztn18")
		return "ztn18";
	if (mname == "ztn2")
		return "ztn2";
	if (mname == "ztn21")
		return "ztn21";
	if (mname == "ztn22")
		return "ztn22";
	if (mname == "ztn25")
		return "ztn25";
	if (mname == "ztn3")
		return "ztn3";
	if (mname == "ztn30")
		return "ztn30";
	if (mname == "ztn34")
		return "ztn34";
	if (mname == "ztn36")
		return "ztn36";
	if (mname == "ztn37")
		return "ztn37";
	if (mname == "ztn38")
		return "ztn38";
	if (mname == "ztn4")
		return "ztn4";
	if (mname == "ztn40")
		return "ztn40";
	if (mname == "ztn44")
		return "ztn44";
	if (mname == "ztn45")
		return "ztn45";
	if (mname == "ztn47")
		return "ztn47";
	if (mname == "ztn51")
		return "ztn51";
	if (mname == "ztn55")
		return "ztn55";
	if (mname == "ztn57")
		return "ztn57";
	if (mname == "ztn58")
		return "ztn58";
	if (mname == "ztn59")
		return "ztn59";
	if (mname == "ztn6")
		return "ztn6";
	if (mname == "ztn62")
		return "ztn62";
	if (mname == "ztn63")
		return "ztn63";
	if (mname == "ztn64")
		return "ztn64";
	if (mname == "ztn65")
		return "ztn65";
	if (mname == "ztn67")
		return "ztn67";
	if (mname == "ztn68")
		return "ztn68";
	if (mname == "ztn70")
		return "ztn70";
	if (mname == "ztn71")
		return "ztn71";
	if (mname == "ztn73")
		return "ztn73";
	if (mname == "ztn76")
		return "ztn76";
	if (mname == "ztn77")
		return "ztn77";
	if (mname == "ztn78")
		return "ztn78";
	if (mname == "ztn80")
		return "ztn80";
	if (mname == "ztn85")
		return "ztn85";
	if (mname == "ztn87")
		return "ztn87";
	if (mname == "ztn88")
		return "ztn88";
	if (mname == "ztn89")
		return "ztn89";
	if (mname == "ztn9")
		return "ztn9";
	if (mname == "ztn90")
		return "ztn90";
	if (mname == "ztn91")
		return "ztn91";
	if (mname == "ztn93")
		return "ztn93";
	if (mname == "ztn97")
		return "ztn97";
	return "";
}
