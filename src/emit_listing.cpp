// Emitter for "wp_list.qc": Sprintmaps, the map names laid out column by column.
#include "emitters.h"

// "supported maps" in the game's alternate-colour characters (each letter's code plus 0x80).
constexpr const char SUPPORTED_MAPS[] = "\xF3\xF5\xF0\xF0\xEF\xF2\xF4\xE5\xE4 \xED\xE1\xF0\xF3";

void emit_listing(const map_table &table, text_out &out) {
    const std::size_t count = table.count();
    const bool three = count <= LISTING_THREE_COLUMN_MAX;
    const std::size_t columns = three ? 3 : 4;
    const std::size_t rows = (count + columns - 1) / columns;

    for (int i = 0; i < 6; ++i)
        out.line(0, FMT(""));
    out.line(0, FMT("void() Sprintmaps ="));
    out.line(0, FMT("{"));
    out.line(1, FMT(R"(sprint_qz(self, 2, "%s:\n");)"), SUPPORTED_MAPS);
    // Column-major: row q holds positions q, q + rows, ...; positions past the end read as "".
    for (std::size_t q = 0; q < rows; ++q) {
        if (three)
            out.line(1, FMT(R"(sprint_qz(self, 2, "%13s %13s %13s\n");)"), table.name(q),
                     table.name(q + rows), table.name(q + 2 * rows));
        else
            out.line(1, FMT(R"(sprint_qz(self, 2, "%9s %9s %9s %9s\n");)"), table.name(q),
                     table.name(q + rows), table.name(q + 2 * rows), table.name(q + 3 * rows));
    }
    out.line(0, FMT("};"));
    out.line(0, FMT(""));
}
