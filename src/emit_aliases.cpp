// Emitter for "wp_aliases.qc": console aliases set up in groups of 16 maps, and a dispatcher.
#include "emitters.h"

// Writes one QuakeC function per group of ALIAS_GROUP_SIZE maps, then map_aliases, which calls the
// function of a given group number. Both loops step through the table alike and count groups from
// 1, so the numbers agree: 20 maps in groups of 16 give group 1 with positions 0 to 15 and group 2
// with 16 to 19. An empty table leaves only a dispatcher that returns 0.
void emit_aliases(const map_table &table, text_out &out) {
    const std::size_t count = table.count();

    int group = 1;
    for (std::size_t first = 0; first < count; first += ALIAS_GROUP_SIZE, ++group) {
        out.line(0, "void() map_aliases_", group, " =");
        out.line(0, "{");
        out.line(1, "msg_entity = self;");
        for (std::size_t i = first; i < count && i < first + ALIAS_GROUP_SIZE; ++i)
            out.line(1, R"(stuffcmd("alias )", table.name(i), R"( \"cmd )", table.name(i),
                     R"(\"\n");)");
        out.line(0, "};");
    }

    out.line(0, "float(float groupnum) map_aliases =");
    out.line(0, "{");
    group = 1;
    for (std::size_t first = 0; first < count; first += ALIAS_GROUP_SIZE, ++group) {
        out.line(1, "if (groupnum == ", group, ")");
        out.line(1, "{");
        out.line(2, "map_aliases_", group, "();");
        out.line(2, "return 1;");
        out.line(1, "}");
    }
    out.line(1, "return 0;");
    out.line(0, "};");
}
