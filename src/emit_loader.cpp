// Emitter for "wp_qclist.qc" and the progress listing: includes, WP_DoLoad, MapHasWaypoints.
#include "emitters.h"

// Lists the map names on the console and writes the QuakeC that loads waypoints by map name. Both
// functions walk the table in its own order and keep no state between calls.
void emit_progress(const map_table &table, text_out &console) {
    console.line(0, "Building QC source with these maps:");
    for (std::size_t i = 0; i < table.count(); ++i)
        console.line(0, "map: ", table.name(i));
}

void emit_loader(const map_table &table, text_out &out) {
    for (std::size_t i = 0; i < table.count(); ++i)
        out.line(0, "#include \"maps/map_", table.name(i), ".qc\"");

    // Follows the includes because QuakeC is read from top to bottom and the calls below need
    // map_NAME declared. The generated tests run in list order and return at the first match.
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
    // Reached when no name matched, so an unlisted map gives the empty string.
    out.line(1, "return \"\";");
    out.line(0, "}");
}
