// Tests for the list warnings: which lines are named, and that clean lines give none.
#include "list_reader.h"
#include "list_warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string warnings_for(const std::string &list) {
    map_table table;
    map_list_reader reader(table);
    EXPECT_TRUE(reader.feed(list.data(), list.size()) && reader.finish());
    sort_map_table(table);
    string_sink sink;
    text_out out(sink);
    warn_about_list(table, "maps/list.txt", out);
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
        {"case differs: no duplicate", "map_dm4\nmap_DM4\n", ""},
        {"hyphen", "map_dm-4.qc\n",
         W + "1: warning: map name 'dm-4' has '-', which cannot appear in a QuakeC identifier\n"},
        {"first bad character only", "map_a+b-c\n",
         W + "1: warning: map name 'a+b-c' has '+', which cannot appear in a QuakeC identifier\n"},
        {"delete byte", "map_a\x7f\n",
         W + "1: warning: map name 'a\x7f' has 0x7f, which cannot appear in a QuakeC identifier\n"},
        {"long line", "map_" + std::string(296, 'L') + "\n",
         W + "1: warning: line is longer than 254 characters and is read as several map "
             "names\n"},
        {"255 characters: split, then empty", "map_" + std::string(251, 'x') + "\n",
         W + "1: warning: line is longer than 254 characters and is read as several map names\n" +
             W + "1: warning: line gives an empty map name\n"},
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

} // namespace
