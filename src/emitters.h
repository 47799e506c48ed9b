// The four generated files: where each goes and the emitter that writes its text. Each emitter
// writes its file's complete text for the names of a sorted table, in table order.
#pragma once

#include "map_table.h"
#include "text_out.h"

// Where the loader's include lines, "maps/map_<name>.qc" beside it, point from the working
// directory.
constexpr const char *WAYPOINT_DIRECTORY = "../maps";
// Maps per alias group function.
constexpr std::size_t ALIAS_GROUP_SIZE = 16;
// Largest table listed in three columns; bigger tables get four.
constexpr std::size_t LISTING_THREE_COLUMN_MAX = 128;

// "maps.h": one preprocessor symbol MAP_<name> per map, under an include guard.
void emit_header(const map_table &table, text_out &out);
// "wp_qclist.qc": include lines, WP_DoLoad and MapHasWaypoints.
void emit_loader(const map_table &table, text_out &out);
// "wp_aliases.qc": one function per group of up to 16 maps, then the dispatcher map_aliases.
void emit_aliases(const map_table &table, text_out &out);
// "wp_list.qc": Sprintmaps, printing the maps in three or four columns.
void emit_listing(const map_table &table, text_out &out);
// The progress listing for the console: a banner, then "map: <name>" per map.
void emit_progress(const map_table &table, text_out &console);

// The generated files in the order they are written, relative to the working directory, each
// with its emitter.
struct output_file {
    const char *path;
    void (*emit)(const map_table &table, text_out &out);
};
constexpr output_file OUTPUT_FILES[] = {
    {"../maps.h", emit_header},
    {"../wp_qclist.qc", emit_loader},
    {"../wp_aliases.qc", emit_aliases},
    {"../wp_list.qc", emit_listing},
};
