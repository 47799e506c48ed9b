// Emitter for "wp_qclist.qc" and the progress listing: includes, WP_DoLoad, MapHasWaypoints.
#include "emitters.h"

void emit_progress(const map_table &table, text_out &console) {
    console.line(0, FMT("Building QC source with these maps:"));
    for (std::size_t i = 0; i < table.count(); ++i)
        console.line(0, FMT("map: %s"), table.name(i));
}

void emit_loader(const map_table &table, text_out &out) {
    for (std::size_t i = 0; i < table.count(); ++i)
        out.line(0, FMT(R"(#include "maps/map_%s.qc")"), table.name(i));

    out.line(0, FMT("void() WP_DoLoad ="));
    out.line(0, FMT("{"));
    for (std::size_t i = 0; i < table.count(); ++i) {
        out.line(1, FMT(R"(if (mapname == "%s"))"), table.name(i));
        out.line(1, FMT("{"));
        out.line(2, FMT("map_%s();"), table.name(i));
        out.line(2, FMT("return;"));
        out.line(1, FMT("}"));
        out.line(0, FMT(""));
    }
    out.line(0, FMT("};"));
    out.line(0, FMT(""));

    out.line(0, FMT("string(string mname) MapHasWaypoints ="));
    out.line(0, FMT("{"));
    for (std::size_t i = 0; i < table.count(); ++i) {
        out.line(1, FMT(R"(if (mname == "%s"))"), table.name(i));
        out.line(2, FMT(R"(return "%s";)"), table.name(i));
    }
    out.line(1, FMT(R"(return "";)"));
    out.line(0, FMT("}"));
}
