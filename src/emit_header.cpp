// Emitter for "maps.h": one preprocessor symbol per map.
#include "emitters.h"

void emit_header(const map_table &table, text_out &out) {
    out.line(0, "#ifndef _MAPS_H_");
    out.line(0, "#define _MAPS_H_");
    for (std::size_t i = 0; i < table.count(); ++i)
        out.line(0, "#define MAP_", table.name(i));
    out.line(0, "#endif");
}
