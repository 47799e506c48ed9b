// Warnings about list lines whose names will not make valid QuakeC, pointing at the line.
#pragma once

#include <string>

#include "list_reader.h"
#include "map_table.h"
#include "text_out.h"

// Writes "<list_path>:<line>: warning: <message>" lines, in line order, at most one of each
// kind per line, for lines that: give more than one name (longer than one read); give an empty
// name; give a name with a byte that cannot appear in a QuakeC identifier (anything but
// letters, digits and "_"); give a name already given by an earlier line.
// Needs a sorted table. A clean list writes nothing.
void warn_about_list(const map_table &table, const std::string &list_path, text_out &out);
