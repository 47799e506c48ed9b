// Tests for the list warnings: which lines and files are named, and that clean lists give none.
#include "list_reader.h"
#include "list_warnings.h"
#include "platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> NO_DIRECTORY = {"<none>"};

// The warnings for `list`; with `files`, also those about the waypoint directory that holds
// them (NO_DIRECTORY: there is none).
std::string warnings_for(const std::string &list, const std::vector<std::string> *files = nullptr) {
    map_table table;
    map_list_reader reader(table);
    EXPECT_TRUE(reader.feed(list.data(), list.size()) && reader.finish());
    sort_map_table(table);
    waypoint_files directory;
    directory.directory = "../maps";
    if (files != nullptr && *files != NO_DIRECTORY) {
        directory.exists = true;
        directory.files = *files;
    }
    string_sink sink;
    text_out out(sink);
    warn_about_list(table, "maps/list.txt", files != nullptr ? &directory : nullptr, out);
    EXPECT_TRUE(out.flush());
    return sink.text;
}

struct warning_case {
    const char *what;
    std::string list;
    std::string expected;
};

TEST(ListWarnings, NameTheLineAndTheCause) {
    const std::string W = "maps/list.txt:";
    const std::string N58(58, 'n'), N59(59, 'n');
    const std::vector<warning_case> cases = {
        {"clean list", "map_dm4.qc\nmap_E1M1_b.qc\nmap_2fort5.qc\n", ""},
        {"empty file", "", ""},
        {"blank line", "map_dm4.qc\n\nmap_dm2.qc\n",
         W + "2: warning: line gives an empty map name\n"},
        {"four characters", "map_\n", W + "1: warning: line gives an empty map name\n"},
        {"dot right after the prefix", "map_.qc\n",
         W + "1: warning: line gives an empty map name\n"},
        {"several empty lines, once each", "\n\n",
         W + "1: warning: line gives an empty map name\n" + W +
             "2: warning: line gives an empty map name\n"},
        {"duplicate names the first line", "map_dm4.qc\nmap_dm2.qc\nmap_dm4\nmap_dm4.qc\n",
         W + "3: warning: map name 'dm4' is already given by line 1\n" + W +
             "4: warning: map name 'dm4' is already given by line 1\n"},
        {"letter case names the earlier line", "map_dm4\nmap_e1\nmap_DM4\n",
         W + "3: warning: map name 'DM4' differs only in letter case from 'dm4' on line 1\n"},
        {"letter case, upper case first", "map_Dm4\nmap_dm4\n",
         W + "2: warning: map name 'dm4' differs only in letter case from 'Dm4' on line 1\n"},
        {"letter case: the earliest line spelt otherwise",
         "map_DM4\nmap_DM4\nmap_dm4\nmap_Dm4\nmap_DM4\n",
         W + "2: warning: map name 'DM4' is already given by line 1\n" + W +
             "3: warning: map name 'dm4' differs only in letter case from 'DM4' on line 1\n" + W +
             "4: warning: map name 'Dm4' differs only in letter case from 'DM4' on line 1\n" + W +
             "5: warning: map name 'DM4' is already given by line 1\n" + W +
             "5: warning: map name 'DM4' differs only in letter case from 'dm4' on line 3\n"},
        {"same spelling after another one", "map_dm4\nmap_DM4\nmap_dm4\n",
         W + "2: warning: map name 'DM4' differs only in letter case from 'dm4' on line 1\n" + W +
             "3: warning: map name 'dm4' is already given by line 1\n" + W +
             "3: warning: map name 'dm4' differs only in letter case from 'DM4' on line 2\n"},
        {"hyphen", "map_dm-4.qc\n",
         W + "1: warning: map name 'dm-4' has '-', which cannot appear in a QuakeC identifier\n"},
        {"first bad character only", "map_a+b-c\n",
         W + "1: warning: map name 'a+b-c' has '+', which cannot appear in a QuakeC identifier\n"},
        {"delete byte", "map_a\x7f\n",
         W + "1: warning: map name 'a\x7f' has 0x7f, which cannot appear in a QuakeC identifier\n"},
        {"58 characters fit", "map_" + N58 + "\n", ""},
        {"59 characters do not", "map_" + N59 + "\n",
         W + "1: warning: map name '" + N59 +
             "' is longer than 58 characters, too long for a QuakeC identifier with 'map_' "
             "before it\n"},
        {"long line", "map_" + std::string(296, 'L') + "\n",
         W +
             "1: warning: line is longer than 254 characters and is read as several map "
             "names\n" +
             W + "1: warning: map name '" + std::string(251, 'L') +
             "' is longer than 58 characters, too long for a QuakeC identifier with 'map_' "
             "before it\n"},
        {"CR LF ends lines", "map_a\r\nmap_b\r\n", ""},
        {"old Mac line ends: one line, one warning", "map_a\rmap_b\rmap_c\r",
         W + "1: warning: line has a carriage return that does not end it (old Mac line "
             "ends?); only a line feed ends a line\n"},
        {"stray returns, each on its line", "map_a\rb\r\nmap_c\nmap_d\r",
         W +
             "1: warning: line has a carriage return that does not end it (old Mac line "
             "ends?); only a line feed ends a line\n" +
             W +
             "3: warning: line has a carriage return that does not end it (old Mac line "
             "ends?); only a line feed ends a line\n"},
        {"in line order", "map_b-\nmap_a\nmap_a\n\n",
         W + "1: warning: map name 'b-' has '-', which cannot appear in a QuakeC identifier\n" + W +
             "3: warning: map name 'a' is already given by line 2\n" + W +
             "4: warning: line gives an empty map name\n"},
    };
    for (const warning_case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(warnings_for(c.list), c.expected);
    }
}

struct directory_case {
    const char *what;
    std::string list;
    std::vector<std::string> files;
    std::string expected;
};

TEST(ListWarnings, NameMissingAndUnlistedWaypointFiles) {
    const std::string W = "maps/list.txt:";
    const std::string OTHER_CASE =
        FILE_NAMES_IGNORE_CASE
            ? ""
            : W + "1: warning: map name 'dm4' has no waypoint file '../maps/map_dm4.qc'\n" +
                  "../maps/map_DM4.qc: warning: waypoint file is not in the map list "
                  "'maps/list.txt'\n";
    const std::vector<directory_case> cases = {
        {"every file there",
         "map_dm4.qc\nmap_e1m1.qc\n",
         {"map_e1m1.qc", "map_dm4.qc", "maplist.txt"},
         ""},
        {"missing file, on its line",
         "map_dm4.qc\nmap_e1m1.qc\nmap_dm2.qc\n",
         {"map_dm4.qc"},
         W + "2: warning: map name 'e1m1' has no waypoint file '../maps/map_e1m1.qc'\n" + W +
             "3: warning: map name 'dm2' has no waypoint file '../maps/map_dm2.qc'\n"},
        {"only for usable names, once",
         "map_dm4.qc\nmap_dm4.qc\n\nmap_a-b\n",
         {},
         W + "1: warning: map name 'dm4' has no waypoint file '../maps/map_dm4.qc'\n" + W +
             "2: warning: map name 'dm4' is already given by line 1\n" + W +
             "3: warning: line gives an empty map name\n" + W +
             "4: warning: map name 'a-b' has '-', which cannot appear in a QuakeC identifier\n"},
        {"no directory: one warning", "map_dm4.qc\nmap_e1m1.qc\n", NO_DIRECTORY,
         "../maps: warning: no waypoint directory: the include lines of the generated source "
         "look for map_<name>.qc files there\n"},
        {"no directory, no names: nothing", "", NO_DIRECTORY, ""},
        {"unlisted waypoint files, by name; other files are not waypoint files",
         "map_dm4.qc\n",
         {"map_zz.qc", "map_dm4.qc", "map_aa.qc", "maplist.txt", "map_dm5.qc.bak", "dm6.qc",
          "map_.txt", "mapx_dm7.qc"},
         "../maps/map_aa.qc: warning: waypoint file is not in the map list 'maps/list.txt'\n"
         "../maps/map_zz.qc: warning: waypoint file is not in the map list 'maps/list.txt'\n"},
        {"letter case follows the platform's file names",
         "map_dm4.qc\n",
         {"map_DM4.qc"},
         OTHER_CASE},
    };
    for (const directory_case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(warnings_for(c.list, &c.files), c.expected);
    }
}

} // namespace
