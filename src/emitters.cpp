// The emitters: each file's text, line by line, as the generated code reads.
#include "emitters.h"

// Turns the map table into the text of the generated sources and the progress listing. The
// functions only read the table, by position, and append lines to the text_out they are given.
// They keep no state between calls, so they can run in any order. The number that starts each line
// call follows the nesting of the generated code.
void emit_header(const map_table &table, text_out &out) {
    out.line(0, "#ifndef _MAPS_H_");
    out.line(0, "#define _MAPS_H_");
    for (std::size_t i = 0; i < table.count(); ++i)
        out.line(0, "#define MAP_", table.name(i));
    out.line(0, "#endif");
}

// Three passes over the same table: the includes come first, since the map_NAME functions must be
// known before WP_DoLoad calls them.
void emit_loader(const map_table &table, text_out &out) {
    for (std::size_t i = 0; i < table.count(); ++i)
        out.line(0, "#include \"maps/map_", table.name(i), ".qc\"");

    out.line(0, "void() WP_DoLoad =");
    out.line(0, "{");
    for (std::size_t i = 0; i < table.count(); ++i) {
        out.line(1, "if (mapname == \"", table.name(i), "\")");
        out.line(1, "{");
        out.line(2, "map_", table.name(i), "();");
        out.line(2, "return;");
        out.line(1, "}");
        out.line(0, "");
    }
    out.line(0, "};");
    out.line(0, "");

    out.line(0, "string(string mname) MapHasWaypoints =");
    out.line(0, "{");
    for (std::size_t i = 0; i < table.count(); ++i) {
        out.line(1, "if (mname == \"", table.name(i), "\")");
        out.line(2, "return \"", table.name(i), "\";");
    }
    out.line(1, "return \"\";");
    out.line(0, "}");
}

void emit_aliases(const map_table &table, text_out &out) {
    const std::size_t count = table.count();
    long long group = 1;
    for (std::size_t first = 0; first < count; first += ALIAS_GROUP_SIZE, ++group) {
        out.line(0, "void() map_aliases_", group, " =");
        out.line(0, "{");
        out.line(1, "msg_entity = self;");
        // The second bound ends a full group, the first a short last one. For dm4 the line reads
        // stuffcmd("alias dm4 \"cmd dm4\"\n"); in the generated file.
        for (std::size_t i = first; i < count && i < first + ALIAS_GROUP_SIZE; ++i)
            out.line(1, "stuffcmd(\"alias ", table.name(i), " \\\"cmd ", table.name(i),
                     "\\\"\\n\");");
        out.line(0, "};");
    }

    out.line(0, "float(float groupnum) map_aliases =");
    out.line(0, "{");
    // Counts again from 1 in the same steps as above, so that each call names a function already
    // written. A number without a group falls through to return 0.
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

// "supported maps" in the game's alternate-colour characters (each letter's code plus 0x80).
constexpr const char SUPPORTED_MAPS[] = "\xF3\xF5\xF0\xF0\xEF\xF2\xF4\xE5\xE4 \xED\xE1\xF0\xF3";

void emit_listing(const map_table &table, text_out &out) {
    const std::size_t count = table.count();
    const bool three = count <= LISTING_THREE_COLUMN_MAX;
    // Division rounded up: in three columns, 7 names need (7 + 2) / 3 = 3 rows, and row 0 shows
    // positions 0, 3 and 6. No names give no rows, only the heading.
    const std::size_t rows = (count + (three ? 2 : 3)) / (three ? 3 : 4);
    // Three cells of 13 with two blanks make 41 characters, four of 9 with three blanks 39, as
    // long as no name outgrows its cell.
    const std::size_t width = three ? 13 : 9;
    const auto cell = [&](std::size_t position) { return padded{width, table.name(position)}; };

    for (int i = 0; i < 6; ++i)
        out.line(0, "");
    out.line(0, "void() Sprintmaps =");
    out.line(0, "{");
    out.line(1, "sprint_qz(self, 2, \"", SUPPORTED_MAPS, ":\\n\");");
    // Column-major: row q holds positions q, q + rows, ...; positions past the end read as "".
    for (std::size_t q = 0; q < rows; ++q) {
        // The last rows may ask for positions past the end: with 7 names in three columns, row 1
        // asks for 1, 4 and 7, and the last cell stays blank.
        if (three)
            out.line(1, "sprint_qz(self, 2, \"", cell(q), " ", cell(q + rows), " ",
                     cell(q + 2 * rows), "\\n\");");
        else
            out.line(1, "sprint_qz(self, 2, \"", cell(q), " ", cell(q + rows), " ",
                     cell(q + 2 * rows), " ", cell(q + 3 * rows), "\\n\");");
    }
    out.line(0, "};");
    out.line(0, "");
}

void emit_progress(const map_table &table, text_out &console) {
    console.line(0, "Building QC source with these maps:");
    for (std::size_t i = 0; i < table.count(); ++i)
        console.line(0, "map: ", table.name(i));
}
