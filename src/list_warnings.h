// Warnings about list lines and waypoint files that will not make working QuakeC.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "map_table.h"
#include "text_out.h"
#include "waypoint_directory.h"

// Longest map name whose loader, "map_" and the name, fteqcc takes as an identifier (62).
constexpr std::size_t MAX_IDENTIFIER_NAME_SIZE = 58;

// A plain name is one that none of the per-name checks below can warn about but the duplicates
// and the waypoint files: not empty, at most MAX_IDENTIFIER_NAME_SIZE bytes, each a lower-case
// ASCII letter, a digit or "_". The reader tells the table of every name that is not, as it
// finds each name's end, so that a list of plain names is not looked at byte by byte again.
inline bool is_plain_name_byte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
inline bool is_plain_name_size(std::size_t size) {
    return size != 0 && size <= MAX_IDENTIFIER_NAME_SIZE;
}

// True when `line`, the first read of a list line (up to its carriage return or line feed), has
// the form map_<name>.qc or map_<name>, the name of ASCII bytes that do not end it, and maybe
// blanks after. "map_" and ".qc" are matched as the platform's file names are. The reader notes
// lines without it in the table, for warn_about_list.
bool has_waypoint_form(std::string_view line);

// Writes warnings in the form editors understand, first "<list_path>:<line>: warning: ..." in
// line order, at most one of each kind per line, for lines that: give more than one name
// (longer than one read); hold a carriage return that does not end them; hold the list's first
// Ctrl-Z (which ends the list on Windows only); give an empty name, saying why; are not of the
// form map_<name>.qc, naming the first of these that applies: a directory part, a name cut at a
// byte outside printable ASCII, such a byte after the name, words after the name, an extension
// other than ".qc", no "map_" at the start (at most one of these and the empty name per line;
// the line with the list's first Ctrl-Z is taken up to that Ctrl-Z); give a
// name with a byte that cannot appear in a QuakeC identifier (anything but letters, digits and
// "_"); give a name longer than MAX_IDENTIFIER_NAME_SIZE; give a name already given by an earlier
// line; give a name that an earlier line gives in other letter case; give a usable name whose
// waypoint file map_<name>.qc is not in `files` (letter case ignored on Windows, as its file names
// do). Then "<directory>: warning: ..." when that is missing or cannot be listed, or
// "<directory>/<file>: warning: ..." for each map_<name>.qc whose name the list does not give. With
// no `files`, only the list is looked at. Text of a line that a warning echoes has its bytes
// outside printable ASCII escaped (\xhh). Needs a sorted table. A clean list writes nothing.
// Returns the number of warnings written.
std::size_t warn_about_list(const map_table &table, const std::string &list_path,
                            const waypoint_files *files, text_out &out);
