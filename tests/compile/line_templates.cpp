// Line templates that must not compile, one per CASE; CASE 0 is the control that must.
#include "text_out.h"

void lines(text_out &out, const char *name) {
#if CASE == 0
    out.line(1, FMT("map_%s(); // %i"), name, 1);
#elif CASE == 1
    out.line(1, FMT("map_%s();"), name, name); // one argument too many
#elif CASE == 2
    out.line(1, FMT("map_%s_%s();"), name); // one too few
#elif CASE == 3
    out.line(1, FMT("map_%i();"), name); // a string for a number
#elif CASE == 4
    out.line(1, FMT("map_%s();"), 4); // a number for a string
#elif CASE == 5
    out.line(1, FMT("map_%d();"), 4); // a conversion the printer does not know
#elif CASE == 6
    out.line(1, FMT("%65s"), name); // wider than any padding
#elif CASE == 7
    char reused[8] = "%s";
    out.line(1, FMT(reused), name); // not a literal
#endif
}
