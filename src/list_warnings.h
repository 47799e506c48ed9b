// Warnings about list lines and waypoint files that will not make working QuakeC.
#pragma once

#include <string>
#include <vector>

#include "map_table.h"
#include "text_out.h"
#include "waypoint_directory.h"

// Longest map name whose loader, "map_" and the name, fteqcc takes as an identifier (62).
constexpr std::size_t MAX_IDENTIFIER_NAME_SIZE = 58;

// Writes warnings in the form editors understand, first "<list_path>:<line>: warning: ..." in
// line order, at most one of each kind per line, for lines that: give more than one name
// (longer than one read); hold a carriage return that does not end them; hold the list's first
// Ctrl-Z (which ends the list on Windows only); give an empty name; give a
// name with a byte that cannot appear in a QuakeC identifier (anything but letters, digits and
// "_"); give a name longer than MAX_IDENTIFIER_NAME_SIZE; give a name already given by an earlier
// line; give a name that an earlier line gives in other letter case; give a usable name whose
// waypoint file map_<name>.qc is not in `files` (letter case ignored on Windows, as its file names
// do). Then "<directory>: warning: ..." when that is missing or cannot be listed, or
// "<directory>/<file>: warning: ..." for each map_<name>.qc whose name the list does not give. With
// no `files`, only the list is looked at. Needs a sorted table. A clean list writes nothing.
void warn_about_list(const map_table &table, const std::string &list_path,
                     const waypoint_files *files, text_out &out);
