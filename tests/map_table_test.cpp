// Tests for the map list reader and the sort.
#include "list_reader.h"
#include "map_table.h"
#include "test_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using names = std::vector<std::string>;

names table_names(const map_table &table) {
    names result;
    for (std::size_t i = 0; i < table.count(); ++i)
        result.emplace_back(table.name(i));
    return result;
}

// The names that the reads of `list` give, in list order.
names names_of(const map_list &list) {
    list_reader reader(list);
    names result;
    for (list_read read; reader.next(read);)
        result.emplace_back(read.name);
    return result;
}

names read_list(const std::string &list, bool text_mode = LIST_TEXT_MODE) {
    return names_of(map_list(list, false, text_mode));
}

// The sorted table of the names of `list`.
map_table sorted_table(const map_list &list) {
    map_table table(list.text());
    list_reader reader(list);
    for (list_read read; reader.next(read);)
        table.add(read.name, read.line);
    sort_map_table(table);
    return table;
}

struct reader_case {
    const char *what;
    std::string list;
    names expected;
};

const std::string L300 = "map_" + std::string(296, 'L');
const std::string L255 = "map_" + std::string(251, 'x');

const std::vector<reader_case> READER_CASES = {
    {"empty file", "", {}},
    {"usual lines", "map_dm4.qc\nmap_e1m1\nxxxxctf1 spare words\n", {"dm4", "e1m1", "ctf1"}},
    {"empty names count", "map_.qc\n\nmap\nmap_\n", {"", "", "", ""}},
    {"last line without line feed", "map_dm4.qc\nmap_dm2", {"dm4", "dm2"}},
    {"CR LF ends", "map_dm4.qc\r\nmap_e1m1\r\n", {"dm4", "e1m1"}},
    {"cut at first dot only", "map_a.b.c\n", {"a"}},
    {"cut at tab and space", "map_a\tb\nmap_c d\n", {"a", "c"}},
    {"cut at control and high bytes", "map_a\x01z\nmap_b\x80z\nmap_c\xffz\n", {"a", "b", "c"}},
    {"keeps 0x21 to 0x7f", "map_!~\x7f-\n", {"!~\x7f-"}},
    {"prefix is any four bytes", "xxxxdm4\n.\t. dm5\n", {"dm4", "dm5"}},
    {"zero byte ends a name", std::string("map_ab\0cd\n", 10), {"ab"}},
    {"line of 300 characters gives two reads",
     L300 + "\nmap_z\n",
     {std::string(251, 'L'), std::string(41, 'L'), "z"}},
    {"line of 255 characters leaves a lone line feed",
     L255 + "\nmap_z\n",
     {std::string(251, 'x'), "", "z"}},
    {"line of 254 characters is one read",
     "map_" + std::string(250, 'y') + "\n",
     {std::string(250, 'y')}},
};

TEST(MapListReader, DerivesOneNamePerRead) {
    for (const reader_case &c : READER_CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read_list(c.list), c.expected);
    }
}

// Line ends as each platform reads them: Windows' text mode (CR LF is one line feed, Ctrl-Z
// ends the text) and the bytes as they are elsewhere. Either is tested on every platform.
struct line_end_case {
    const char *what;
    std::string list;
    names text_mode, binary;
};

const std::string Y254 = "map_" + std::string(250, 'y');

const std::vector<line_end_case> LINE_END_CASES = {
    {"CR LF", "map_a\r\nmap_b\r\n", {"a", "b"}, {"a", "b"}},
    {"CR CR LF", "map_a\r\r\nmap_b\n", {"a", "b"}, {"a", "b"}},
    {"lone CR", "map_a\rmap_b\nmap_c\n", {"a", "c"}, {"a", "c"}},
    {"CR at the very end", "map_a\nmap_b\r", {"a", "b"}, {"a", "b"}},
    {"Ctrl-Z on a line of its own",
     "map_dm4.qc\n\x1a\nmap_e1m1.qc\n",
     {"dm4"},
     {"dm4", "", "e1m1"}},
    {"Ctrl-Z in a line",
     "map_ab\x1a"
     "cd\nmap_x\n",
     {"ab"},
     {"ab", "x"}},
    {"Ctrl-Z first", "\x1amap_a\n", {}, {"_a"}},
    {"CR before Ctrl-Z", "map_a\r\x1a\nmap_b\n", {"a"}, {"a", "b"}},
    {"CR in the four dropped bytes", "m\rp_a\nmap_b\n", {"a", "b"}, {"a", "b"}},
    {"254 characters, then CR LF",
     Y254 + "\r\nmap_z\n",
     {std::string(250, 'y'), "z"},
     {std::string(250, 'y'), "", "z"}},
    {"253 characters, then CR LF",
     "map_" + std::string(249, 'y') + "\r\nmap_z\n",
     {std::string(249, 'y'), "z"},
     {std::string(249, 'y'), "z"}},
    {"255 characters, then CR LF",
     "map_" + std::string(251, 'y') + "\r\nmap_z\n",
     {std::string(251, 'y'), "", "z"},
     {std::string(251, 'y'), "", "z"}},
    {"four characters, then CR LF", "map\r\nmap_z\n", {"", "z"}, {"", "z"}},
};

TEST(MapListReader, LineEndsInTextModeAndAsBytes) {
    for (const line_end_case &c : LINE_END_CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read_list(c.list, true), c.text_mode);
        EXPECT_EQ(read_list(c.list, false), c.binary);
    }
}

TEST(MapListReader, NumbersLines) {
    const map_list list("map_a\n" + L300 + "\nmap_b\n" + L255 + "\n" + "map_" +
                        std::string(251, 'e')); // 255 bytes at the very end: one read
    list_reader reader(list);
    std::vector<std::uint32_t> lines;
    for (list_read read; reader.next(read);)
        lines.push_back(read.line);
    EXPECT_EQ(lines, (std::vector<std::uint32_t>{1, 2, 2, 3, 4, 4, 5}));
}

struct sort_case {
    const char *what;
    names list;
    names sorted;
};

TEST(SortMapTable, AscendingByteOrder) {
    const std::vector<sort_case> cases = {
        {"empty", {}, {}},
        {"upper case first", {"dm1", "DM2"}, {"DM2", "dm1"}},
        {"prefix first", {"dm2", "dm"}, {"dm", "dm2"}},
        {"bytes, not numbers", {"dm2", "dm10"}, {"dm10", "dm2"}},
        {"empty name first", {"a", "", "!"}, {"", "!", "a"}},
        {"duplicates kept", {"dm4", "e1", "dm4"}, {"dm4", "dm4", "e1"}},
        {"long shared heads",
         {"aerowalk_b", "aerowalk_a", "aerowalk", "aerowal"},
         {"aerowal", "aerowalk", "aerowalk_a", "aerowalk_b"}},
        {"high ascii", {"\x7f", "~", "z"}, {"z", "~", "\x7f"}},
    };
    for (const sort_case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string list;
        for (const std::string &name : c.list)
            list += "map_" + name + "\n";
        const map_table table = sorted_table(map_list(list));
        EXPECT_EQ(table_names(table), c.sorted);
        EXPECT_EQ(table.name(table.count()), "");
        EXPECT_EQ(table.name(table.count() + 1000), "");
    }
}

TEST(SortMapTable, EqualNamesKeepListOrder) {
    const map_table table = sorted_table(map_list("map_b\nmap_a\nmap_b\nmap_a\n"));
    ASSERT_EQ(table_names(table), (names{"a", "a", "b", "b"}));
    EXPECT_EQ(table.line(0), 2u);
    EXPECT_EQ(table.line(1), 4u);
    EXPECT_EQ(table.line(2), 1u);
    EXPECT_EQ(table.line(3), 3u);
}

// A read of 255 characters with no line feed gives a name of 251 bytes that the list's text
// goes on after: the table must take it as long as the read gave it.
TEST(SortMapTable, NamesThatRunToTheEndOfTheirRead) {
    const std::string A251(251, 'a'), A250(250, 'a');
    const map_table table =
        sorted_table(map_list("map_" + A251 + "zzzzzz\nmap_" + A250 + "\nmap_" + A251 + "\n"));
    EXPECT_EQ(table_names(table), (names{"", A250, A251, A251, "zz"}));
    EXPECT_EQ(table.line(2), 1u);
    EXPECT_EQ(table.line(3), 3u);
}

// Large tables go through every part of the sort: radix passes on each byte of the heads,
// buckets small enough for std::sort, and heads equal in all eight bytes. Each must match a
// stable sort of the list, names and lines alike, however the names fall into buckets.
TEST(SortMapTable, LargeTablesMatchAStableSort) {
    std::mt19937 random(20261215);
    const auto pick = [&random](const std::string &alphabet, std::size_t size) {
        std::string name;
        for (std::size_t i = 0; i < size; ++i)
            name += alphabet[random() % alphabet.size()];
        return name;
    };
    const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789_";
    const std::vector<std::pair<const char *, std::function<std::string(std::size_t)>>> cases = {
        {"first bytes spread", [&](std::size_t) { return pick(letters, 1 + random() % 14); }},
        {"one first byte", [&](std::size_t) { return "q" + pick(letters, random() % 14); }},
        {"almost all in the last bucket",
         [&](std::size_t i) { return (i % 100 == 0 ? "a" : "z") + pick("ab", random() % 12); }},
        {"almost all in the first bucket",
         [&](std::size_t i) { return (i % 100 == 0 ? "z" : "a") + pick("ab", random() % 12); }},
        {"long shared heads and duplicates",
         [&](std::size_t) { return "aerowalk" + pick("ab", random() % 4); }},
        {"heads of eight bytes that differ in the last",
         [&](std::size_t) { return "aerowal" + pick("ab", 1 + random() % 3); }},
        {"names of 250 bytes that differ at the end",
         [&](std::size_t) { return std::string(247, 'n') + pick("ab", 3); }},
        {"empty names among others",
         [&](std::size_t i) { return i % 3 == 0 ? std::string() : pick("\x7f~!", 5); }},
    };
    for (const auto &[what, make] : cases) {
        SCOPED_TRACE(what);
        std::vector<std::pair<std::string, std::uint32_t>> expected; // name, line
        std::string list;
        for (std::uint32_t i = 0; i < 20000; ++i) {
            expected.emplace_back(make(i), i + 1);
            list += "map_" + expected.back().first + "\n";
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        const map_table table = sorted_table(map_list(list));
        ASSERT_EQ(table.count(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(table.name(i), expected[i].first) << "at " << i;
            ASSERT_EQ(table.line(i), expected[i].second) << "at " << i;
        }
    }
}

std::string utf16(const std::u16string &text, bool big_endian) {
    std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += big_endian ? high : low;
        bytes += big_endian ? low : high;
    }
    return bytes;
}

TEST(ReadMapList, ReadsListsAsWindowsToolsSaveThem) {
    const std::string path = (test_directory() / "encoding.txt").string();
    const std::vector<std::pair<std::string, names>> cases = {
        {"map_dm4.qc\nmap_e1.qc\n", {"dm4", "e1"}},
        {"\xEF\xBB\xBFmap_dm4.qc\r\nmap_e1.qc\r\n", {"dm4", "e1"}},
        {"\xEF\xBBmap_dm4.qc\n", {"p_dm4"}}, // not quite a mark: four plain bytes dropped
        {utf16(u"map_dm4.qc\r\nmap_e1m1.qc\r\n", false), {"dm4", "e1m1"}},
        {utf16(u"map_dm4.qc\r\nmap_e1m1.qc\r\n", true), {"dm4", "e1m1"}},
        {utf16(u"map_d\u00e9f.qc\nmap_x\U0001F600y\nmap_a\xD800"
               u"b\n",
               false),
         {"d", "x", "a"}},
        {utf16(u"map_ab", false) + "c", {"ab"}}, // an odd last byte
        // Text mode never sees a UTF-16 list: a Ctrl-Z in it ends nothing, anywhere.
        {utf16(u"map_dm4.qc\n\x1a\nmap_e1m1.qc\n", false), {"dm4", "", "e1m1"}},
        {utf16(u"", false), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        {
            std::ofstream out(path, std::ios::binary);
            out << c.first;
        }
        map_list list;
        std::string error;
        ASSERT_TRUE(read_map_list(path, list, error)) << error;
        EXPECT_EQ(names_of(list), c.second);
    }
    std::filesystem::remove(path);
}

TEST(ReadMapList, DecodesUtf16ToUtf8) {
    const std::string path = (test_directory() / "utf16.txt").string();
    const std::u16string text = u"\u00e9\u20ac\U0001F600\xD800x\xDC00";
    for (const bool big_endian : {false, true}) {
        {
            std::ofstream out(path, std::ios::binary);
            out << utf16(text, big_endian) << "!"; // an odd last byte
        }
        map_list list;
        std::string error;
        ASSERT_TRUE(read_map_list(path, list, error)) << error;
        EXPECT_EQ(list.text(), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBF\xBDx"
                               "\xEF\xBF\xBD\xEF\xBF\xBD");
    }
    std::filesystem::remove(path);
}

TEST(ReadMapList, ReportsAListThatCannotBeOpened) {
    map_list list;
    std::string error;
    EXPECT_FALSE(read_map_list("no/such/list.txt", list, error));
    EXPECT_EQ(error.rfind("cannot open map list 'no/such/list.txt': ", 0), 0u) << error;
}

} // namespace
