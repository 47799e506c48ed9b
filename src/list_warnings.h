// Warnings about list lines and waypoint files that will not make working QuakeC.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "list_reader.h"
#include "map_table.h"
#include "text_out.h"

// Longest map name whose loader, "map_" and the name, fteqcc takes as an identifier (62).
constexpr std::size_t MAX_IDENTIFIER_NAME_SIZE = 58;

// What the waypoint directory holds, listed once per run.
struct waypoint_files {
    std::string directory;          // as the warnings name it: "../maps"
    bool exists = false;            // false when it is missing or not a directory
    std::string error;              // why it could not be listed, when it exists
    std::vector<std::string> files; // names of the entries in it that are not directories
};

// Lists `directory`.
waypoint_files list_waypoint_files(const std::string &directory);

// Looks at the reads of one list as the table is filled, then, with the sorted table, writes
// warnings "<list>:<line>: warning: ...", in line order and at most one of each kind per line,
// for lines that: are longer than one read; hold a carriage return that does not end them;
// hold the list's first Ctrl-Z (which ends the list on Windows only); give an empty name,
// saying why; depart from map_<name>.qc, saying how (the first way that applies to the first
// read up to that Ctrl-Z); give a name with a byte that cannot appear in a QuakeC identifier
// (anything but letters, digits and "_"), or else one longer than MAX_IDENTIFIER_NAME_SIZE;
// give a name that an earlier line gives, or gives in other letter case; give a usable name
// whose waypoint file map_<name>.qc is not in `files` (letter case ignored on Windows, as its
// file names do).
// Then "<list>:1: warning: ..." for a list that gives no names; "<directory>: warning: ..."
// when the waypoint directory is missing or cannot be listed; and "<directory>/<file>: warning:
// ..." for each map_<name>.qc there whose name the list does not give. Names from the list and
// the directory are shown as escaped() shows them. A clean list writes nothing.
class list_warnings {
  public:
    explicit list_warnings(const map_list &list) : list_(list) {}
    // Looks at one read of the list; reads come in list order.
    void take(const list_read &read);
    // Writes the warnings, with `table` the sorted names of the same reads and `list` the
    // list's name as messages show it; with no `files`, only the list is looked at. Returns
    // the number of warnings written.
    std::size_t show(const map_table &table, const std::string &list, const waypoint_files *files,
                     text_out &out);

    // What one warning is about: a line (`text`: its first read, or for an empty name none
    // where a later read of a long line gives it; or the name), or names of the table
    // (`position`, and `earlier` for the name it differs from in letter case).
    struct finding {
        std::uint32_t line;
        std::uint8_t kind;
        std::string_view text = {};
        std::uint32_t position = 0, earlier = 0;
    };

  private:
    std::size_t show_lines(const map_table &table, const std::string &list,
                           const std::string &directory, text_out &out) const;

    const map_list &list_;
    std::vector<finding> found_;
    // The names that repeat an earlier line's or have no waypoint file, as line and position:
    // a million of these take 8 MB, where as findings they took 32.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> named_;
    std::uint32_t last_line_ = 0;
    bool upper_case_ = false; // some name has an upper-case letter: letter case is looked at
};
