// Emitter for "wp_aliases.qc": console aliases set up in groups of 16 maps, and a dispatcher.
#include "emitters.h"

void emit_aliases(const map_table &table, text_out &out) {
    const std::size_t count = table.count();

    int group = 1;
    for (std::size_t first = 0; first < count; first += ALIAS_GROUP_SIZE, ++group) {
        out.line(0, FMT("void() map_aliases_%i ="), group);
        out.line(0, FMT("{"));
        out.line(1, FMT("msg_entity = self;"));
        for (std::size_t i = first; i < count && i < first + ALIAS_GROUP_SIZE; ++i)
            out.line(1, FMT(R"(stuffcmd("alias %s \"cmd %s\"\n");)"), table.name(i), table.name(i));
        out.line(0, FMT("};"));
    }

    out.line(0, FMT("float(float groupnum) map_aliases ="));
    out.line(0, FMT("{"));
    group = 1;
    for (std::size_t first = 0; first < count; first += ALIAS_GROUP_SIZE, ++group) {
        out.line(1, FMT("if (groupnum == %i)"), group);
        out.line(1, FMT("{"));
        out.line(2, FMT("map_aliases_%i();"), group);
        out.line(2, FMT("return 1;"));
        out.line(1, FMT("}"));
    }
    out.line(1, FMT("return 0;"));
    out.line(0, FMT("};"));
}
