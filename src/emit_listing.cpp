// Emitter for "wp_list.qc": Sprintmaps, the map names laid out column by column.
#include "emitters.h"

// "supported maps" in the game's alternate-colour characters (each letter's code plus 0x80).
constexpr const char SUPPORTED_MAPS[] = "\xF3\xF5\xF0\xF0\xEF\xF2\xF4\xE5\xE4 \xED\xE1\xF0\xF3";

void emit_listing(const map_table &table, text_out &out) {
    const std::size_t count = table.count();
    const bool three = count <= LISTING_THREE_COLUMN_MAX;
    const std::size_t columns = three ? 3 : 4;
    const std::size_t rows = (count + columns - 1) / columns;
    // Column-major: row q holds positions q, q + rows, ...; positions past the end read as "".
    const auto name = [&](std::size_t position) { return table.name(position); };

    for (int i = 0; i < 6; ++i)
        out.line(0, "");
    out.line(0, "void() Sprintmaps =");
    out.line(0, "{");
    out.line(1, R"(sprint_qz(self, 2, ")", SUPPORTED_MAPS, R"(:\n");)");
    for (std::size_t q = 0; q < rows; ++q) {
        if (three)
            out.line(1, R"(sprint_qz(self, 2, ")", padded<13>{name(q)}, " ",
                     padded<13>{name(q + rows)}, " ", padded<13>{name(q + 2 * rows)}, R"(\n");)");
        else
            out.line(1, R"(sprint_qz(self, 2, ")", padded<9>{name(q)}, " ",
                     padded<9>{name(q + rows)}, " ", padded<9>{name(q + 2 * rows)}, " ",
                     padded<9>{name(q + 3 * rows)}, R"(\n");)");
    }
    out.line(0, "};");
    out.line(0, "");
}
