// Tests for the list warnings: which lines and files are named, and that clean lists give none.
#include "file_system.h"
#include "list_reader.h"
#include "list_warnings.h"
#include "string_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A marker compared by value, so that a case can say "no directory" in the same field that lists
// files. It differs from an empty vector, which stands for a directory that is there but holds no
// files.
const std::vector<std::string> NO_DIRECTORY = {"<none>"};
// The start of each warning that is about a line of the list, followed by a colon and the line
// number. The test of stray returns uses the length of this string to find that number, so it must
// stay the path that `warnings_about` hands to `show` by default.
const std::string LIST_PATH = "maps/list.txt";

// The warnings for `list` at `list_path`, read as `text_mode` has it; with `files`, also those
// about the waypoint directory.
std::string warnings_about(const std::string &list, const waypoint_files *files,
                           bool text_mode = LIST_TEXT_MODE,
                           const std::string &list_path = LIST_PATH) {
    // Declared first, so destroyed last: the table, the checks and the reader are all built from
    // this list or its text, and the names the reader gives are views into that text. Returning
    // `sink.text` by value is what lets the result outlive them.
    const map_list text(list, false, text_mode);
    map_table table(text.text());
    list_warnings checks(text);
    list_reader reader(text);
    // The table and the checks must see the same reads in the same order. A read is not always a
    // whole line: a line longer than 254 characters comes as several reads with the same line
    // number, and each of them adds a name to the table, an empty one included.
    for (list_read read; reader.next(read);) {
        table.add(read.name, read.line);
        checks.take(read);
    }
    sort_map_table(table);
    string_sink sink;
    text_out out(sink);
    checks.show(table, list_path, files, out);
    // Flushed before `sink.text` is read, so the result does not depend on how much `out` has
    // passed on by itself. This is EXPECT and not ASSERT because a fatal gtest assertion can stand
    // only in a function that returns void.
    EXPECT_TRUE(out.flush());
    return sink.text;
}

// The same, with `files` in ../maps (NO_DIRECTORY: there is none).
std::string warnings_for(const std::string &list, const std::vector<std::string> *files = nullptr,
                         bool text_mode = LIST_TEXT_MODE) {
    waypoint_files directory;
    directory.directory = "../maps";
    // Three inputs are told apart here. A null pointer leaves the directory out of the checks
    // altogether, NO_DIRECTORY keeps `exists` at its default so that the directory counts as
    // missing, and any other vector, even an empty one, makes a directory that exists with just
    // those files.
    if (files != nullptr && *files != NO_DIRECTORY) {
        directory.exists = true;
        directory.files = *files;
    }
    // With null `files` the struct built above is dropped and null goes on, which turns off the
    // warnings about missing and unlisted files. Otherwise the pointer is to a local, which is
    // enough because the warnings are finished before this call returns.
    return warnings_about(list, files != nullptr ? &directory : nullptr, text_mode);
}

// One list and the whole text its warnings must make, line feeds included. An empty `expected`
// means that the list must give no warning at all. `what` is only shown when the case fails.
struct warning_case {
    const char *what;
    std::string list;
    std::string expected;
};

// These lists are checked without a waypoint directory, so a good name such as 'dm4' gives no
// warning about a missing file and the expected text holds just what the list itself causes.
TEST(ListWarnings, NameTheLineAndTheCause) {
    const std::string W = "maps/list.txt:";
    // The two sides of the length limit: 58 characters after the prefix pass, 59 do not. With
    // 'map_' in front that makes identifiers of 62 and 63 characters.
    const std::string N58(58, 'n'), N59(59, 'n');
    const std::string NO_NAME = "warning: line gives an empty map name: ";
    const std::string FORM = "; expected map_<name>.qc\n";
    const std::vector<warning_case> cases = {
        {"clean list", "map_dm4.qc\nmap_E1M1_b.qc\nmap_2fort5.qc\n", ""},
        {"empty file", "",
         W + "1: warning: the list gives no map names, so the generated files "
             "hold none; expected one map_<name>.qc per line\n"},
        {"blank line", "map_dm4.qc\n\nmap_dm2.qc\n",
         W + "2: " + NO_NAME + "the line is blank" + FORM},
        {"four characters", "map_\r\n",
         W + "1: " + NO_NAME + "the line has only 4 characters, and the first four are dropped" +
             FORM},
        {"one character", "a",
         W + "1: " + NO_NAME + "the line has only 1 character, and the first four are dropped" +
             FORM},
        {"dot right after the prefix", "map_.qc\n",
         W + "1: " + NO_NAME + "the line holds only an extension after its first four characters" +
             FORM},
        {"blank right after the prefix", "map_ dm4\n",
         W + "1: " + NO_NAME + "a blank follows its first four characters" + FORM},
        {"control byte right after the prefix", "map_\x1b\n",
         W + "1: " + NO_NAME +
             "the name would start at '\\x1b', column 5, which is outside printable ASCII" + FORM},
        {"UTF-8 right after the prefix", "map_\xc3\xb6\n",
         W + "1: " + NO_NAME +
             "the name would start at '\xc3\xb6', column 5, which is outside printable ASCII" +
             FORM},
        {"several empty lines, once each", "\n\n",
         W + "1: " + NO_NAME + "the line is blank" + FORM + W + "2: " + NO_NAME +
             "the line is blank" + FORM},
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
         W + "1: warning: map name 'a\\x7f' has '\\x7f', which cannot appear in a QuakeC "
             "identifier\n"},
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
             "4: warning: line gives an empty map name: the line is blank" + FORM},
    };
    for (const warning_case &c : cases) {
        SCOPED_TRACE(c.what);
        // The whole text is compared, so a warning that is missing, extra, repeated or out of
        // order fails the case. EXPECT lets the remaining cases run after a failure.
        EXPECT_EQ(warnings_for(c.list), c.expected);
    }
}

// One warning for a line that is not of the form map_<name>.qc, naming what it has instead;
// the names stay as they are.
TEST(ListWarnings, NameWhatALineHasInsteadOfTheWaypointForm) {
    // Holds the line number too, unlike the `W` of the tests around it, because each list here has
    // a single line.
    const std::string W = "maps/list.txt:1: warning: ";
    // Without the leading "; " and the line feed that the other tests put in their `FORM`, since
    // some messages here go on after it, with " alone on the line" or " in ASCII".
    const std::string FORM = "expected map_<name>.qc";
    // The cases fix which cause wins when a line has several. 'xxxxctf1 spare words' also lacks
    // 'map_', yet only its spare words are named, and 'MAP_DM4.BSP' is named for its extension,
    // not its upper case. A warning about the name itself can still follow: 'maps/map_dm3.qc'
    // loses 'maps' and leaves '/map_dm3', whose slash is reported too. The literal with \x01 is
    // split in two because a hex escape takes in each hex digit after it, and 'b' is one.
    const std::vector<warning_case> cases = {
        {"the form, with blanks after", "map_dm4.qc \t\n", ""},
        {"no extension", "map_e1m1\n", ""},
        {"CR LF", "map_e1m1.qc\r\n", ""},
        {"directory part", "maps/map_dm3.qc\n",
         W +
             "line has a directory part, 'maps/'; the list holds the waypoint file names alone, "
             "map_<name>.qc, as they stand in ../maps\n" +
             W + "map name '/map_dm3' has '/', which cannot appear in a QuakeC identifier\n"},
        {"directory part, backslash, before all else", "C:\\mod\\maps\\map_dm3.qc\n",
         W +
             "line has a directory part, 'C:\\mod\\maps\\'; the list holds the waypoint file names "
             "alone, map_<name>.qc, as they stand in ../maps\n" +
             W +
             "map name 'od\\maps\\map_dm3' has '\\', which cannot appear in a QuakeC "
             "identifier\n"},
        {"no directory part left alone", "maps/\n",
         W +
             "line has a directory part, 'maps/'; the list holds the waypoint file names alone, "
             "map_<name>.qc, as they stand in ../maps\n" +
             W + "map name '/' has '/', which cannot appear in a QuakeC identifier\n"},
        {"no map_ at the start", "mp_dm6.qc\n",
         W +
             "line does not start with 'map_', yet its first four characters are dropped, "
             "giving the map name 'm6'; " +
             FORM + "\n"},
        {"words after the name", "xxxxctf1 spare words\n",
         W + "line has words after the map name 'ctf1', which are ignored; " + FORM +
             " alone on the line\n"},
        {"words after the extension", "map_dm4.qc dm5\n",
         W + "line has words after the map name 'dm4', which are ignored; " + FORM +
             " alone on the line\n"},
        {"words after a tab", "map_tab\tafter\n",
         W + "line has words after the map name 'tab', which are ignored; " + FORM +
             " alone on the line\n"},
        {"other extension", "map_dm5.bsp\n",
         W + "line has the extension '.bsp', not '.qc'; " + FORM + "\n"},
        {"extension after .qc", "map_dm5.qc.bak\n",
         W + "line has the extension '.qc.bak', not '.qc'; " + FORM + "\n"},
        {"map_ and .qc in upper case, as DOS tools save names", "MAP_DM4.QC\r\n",
         W + "line has 'map_' or '.qc' in upper case, 'MAP_DM4.QC': the map name 'DM4' keeps its "
             "letter case, and a server started with 'map dm4' will not match it; rename the "
             "waypoint file in lower case, or list it so: map_dm4.qc\n"},
        {"map_ in mixed case, no extension", "Map_E1m1\n",
         W + "line has 'map_' or '.qc' in upper case, 'Map_E1m1': the map name 'E1m1' keeps its "
             "letter case, and a server started with 'map e1m1' will not match it; rename the "
             "waypoint file in lower case, or list it so: map_e1m1.qc\n"},
        {".qc in upper case, the name in lower case", "map_dm5.QC\n",
         W + "line has 'map_' or '.qc' in upper case, 'map_dm5.QC': the loader source includes "
             "'maps/map_dm5.qc', which systems that tell letter case apart do not find as "
             "'map_dm5.QC'; rename the waypoint file in lower case, or list it so: map_dm5.qc\n"},
        {"upper case in the name alone is the form", "map_DM6.qc\n", ""},
        {"another extension comes first", "MAP_DM4.BSP\n",
         W + "line has the extension '.BSP', not '.qc'; " + FORM + "\n"},
        {"words after come first", "MAP_DM4.QC spare\n",
         W + "line has words after the map name 'DM4', which are ignored; " + FORM +
             " alone on the line\n"},
        {"cut short at a UTF-8 byte", "map_j\xc3\xb6rg.qc\n",
         W +
             "map name 'j' is cut short at '\xc3\xb6', column 6, which is outside printable "
             "ASCII; " +
             FORM + " in ASCII\n"},
        {"cut short at a control byte",
         "map_a\x01"
         "b.qc\n",
         W +
             "map name 'a' is cut short at '\\x01', column 6, which is outside printable "
             "ASCII; " +
             FORM + " in ASCII\n"},
        {"a byte outside printable ASCII after the name", "map_dm15.qc\xe9\n",
         W +
             "line has '\\xe9', column 12, after the map name 'dm15', which is outside "
             "printable ASCII; " +
             FORM + " in ASCII\n"},
        {"an escape sequence after the name", "map_dm1.qc\x1b[2J\n",
         W +
             "line has '\\x1b', column 11, after the map name 'dm1', which is outside "
             "printable ASCII; " +
             FORM + " in ASCII\n"},
        {"a Ctrl-Z after the name has its own warning alone", "map_dm14.qc\x1a\n",
         W + "line has a Ctrl-Z, where Windows ends the list; other systems read on\n"},
        {"bytes outside printable ASCII escaped where the line is echoed", "\x1b[2J/map_a.qc\n",
         W +
             "line has a directory part, '\\x1b[2J/'; the list holds the waypoint file names "
             "alone, map_<name>.qc, as they stand in ../maps\n" +
             W + "map name '/map_a' has '/', which cannot appear in a QuakeC identifier\n"},
        {"empty name, not also no map_", "dm3\n",
         W +
             "line gives an empty map name: the line has only 3 characters, and the first four "
             "are dropped; " +
             FORM + "\n"},
        {"a stray CR keeps its own warning alone", "map_a\rb\n",
         W + "line has a carriage return that does not end it (old Mac line ends?); only a line "
             "feed ends a line\n"},
        {"the rest of a long line", "map_" + std::string(251, 'x') + "\n",
         "maps/list.txt:1: warning: line is longer than 254 characters and is read as several map "
         "names\n" +
             W + "line gives an empty map name: the rest of the long line gives none; " + FORM +
             "\n" + W + "map name '" + std::string(251, 'x') +
             "' is longer than 58 characters, too long for a QuakeC identifier with 'map_' "
             "before it\n"},
    };
    for (const warning_case &c : cases) {
        SCOPED_TRACE(c.what);
        // No directory is passed here either, so the '../maps' in the expected messages does not
        // come from a `waypoint_files` value.
        EXPECT_EQ(warnings_for(c.list), c.expected);
    }
}

// Like `warning_case`, with the file names found in ../maps. `files` may be NO_DIRECTORY, or empty
// for a directory without files.
struct directory_case {
    const char *what;
    std::string list;
    std::vector<std::string> files;
    std::string expected;
};

TEST(ListWarnings, NameMissingAndUnlistedWaypointFiles) {
    const std::string W = "maps/list.txt:";
    const std::string FORM = "; expected map_<name>.qc\n";
    // One list name, 'dm4', against one file, 'map_DM4.qc'. Where file names ignore letter case
    // the two match and nothing is said. Elsewhere the mismatch shows from both sides: the name
    // has no file, and the file is not in the list. The second warning starts with the file's path
    // and has no line number, as no line of the list caused it.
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
             "3: warning: line gives an empty map name: the line is blank" + FORM + W +
             "4: warning: map name 'a-b' has '-', which cannot appear in a QuakeC identifier\n"},
        {"no directory: one warning", "map_dm4.qc\nmap_e1m1.qc\n", NO_DIRECTORY,
         "../maps: warning: no waypoint directory: the include lines of the generated source "
         "look for map_<name>.qc files there\n"},
        {"no directory, no names: only that", "", NO_DIRECTORY,
         W + "1: warning: the list gives no map names, so the generated files hold none; "
             "expected one map_<name>.qc per line\n"},
        {"unlisted waypoint files, by name; other files are not waypoint files",
         "map_dm4.qc\n",
         {"map_zz.qc", "map_dm4.qc", "map_aa.qc", "maplist.txt", "map_dm5.qc.bak", "dm6.qc",
          "map_.txt", "mapx_dm7.qc"},
         "../maps/map_aa.qc: warning: waypoint file is not in the map list 'maps/list.txt'\n"
         "../maps/map_zz.qc: warning: waypoint file is not in the map list 'maps/list.txt'\n"},
        {"a long line: each kind once, a repeat before a missing file",
         "map_a" + std::string(250, '.') + "1234a" + std::string(250, '.') + "1234b.qc\n",
         {},
         W + "1: warning: line is longer than 254 characters and is read as several map names\n" +
             W + "1: warning: line has the extension '" + std::string(250, '.') + "', not '.qc'" +
             FORM + W + "1: warning: map name 'a' is already given by line 1\n" + W +
             "1: warning: map name 'a' has no waypoint file '../maps/map_a.qc'\n"},
        {"letter case follows the platform's file names",
         "map_dm4.qc\n",
         {"map_DM4.qc"},
         OTHER_CASE},
    };
    for (const directory_case &c : cases) {
        SCOPED_TRACE(c.what);
        // The address is never null, so each case here has the directory checks on; NO_DIRECTORY
        // is recognised by its content.
        EXPECT_EQ(warnings_for(c.list, &c.files), c.expected);
    }
}

// Carriage returns and Ctrl-Z bytes, which Windows' text mode and other systems read unlike,
// get the same warnings in either mode.
TEST(ListWarnings, StrayReturnsAndCtrlZAsEitherModeReadsThem) {
    struct line_end_case {
        const char *what;
        std::string list;
        // The lines expected to have a stray return, one entry per warning and in output order, so
        // a second warning for the same line would fail the comparison.
        std::vector<int> stray_returns;
        // The line of the one Ctrl-Z warning, or 0 for none; 0 is free for this because lines
        // count from 1.
        int ctrl_z;
    };
    // With 254 characters before CR LF, the CR is byte 255 and ends the first read when bytes are
    // taken as they are, so the LF falls into the next read. The CR still ends its line and must
    // not be called stray. A CR as the last byte of the list has no line feed after it and is
    // stray, as is the first CR of CR CR LF.
    const std::vector<line_end_case> cases = {
        {"CR LF", "map_a\r\nmap_b\r\n", {}, 0},
        {"CR CR LF", "map_a\r\r\nmap_b\n", {1}, 0},
        {"lone CR", "map_a\rmap_b\nmap_c\n", {1}, 0},
        {"CR at the very end", "map_a\nmap_b\r", {2}, 0},
        {"CR in the four dropped bytes", "m\rp_a\nmap_b\n", {1}, 0},
        {"254 characters, then CR LF", "map_" + std::string(250, 'y') + "\r\nmap_z\n", {}, 0},
        {"Ctrl-Z on a line of its own", "map_dm4.qc\n\x1a\nmap_e1m1.qc\n", {}, 2},
        {"Ctrl-Z in a line",
         "map_ab\x1a"
         "cd\nmap_x\n",
         {},
         1},
        {"CR before Ctrl-Z", "map_a\r\x1a\nmap_b\n", {1}, 1},
        {"only the first Ctrl-Z", "map_a\nmap_b\x1a\n\x1a\n", {}, 2},
    };
    for (const line_end_case &c : cases) {
        SCOPED_TRACE(c.what);
        // Windows' text mode turns CR LF into LF and stops at a Ctrl-Z, so the two modes can hand
        // the reader different text. The expected lines are written once and must hold for both,
        // whatever system the test runs on.
        for (const bool text_mode : {true, false}) {
            SCOPED_TRACE(text_mode ? "text mode" : "bytes");
            // No directory is passed, which the parsing below needs: a warning about a file would
            // start with '../maps' and not with the list's path and a line number.
            std::istringstream warnings(warnings_for(c.list, nullptr, text_mode));
            std::vector<int> stray_returns;
            int ctrl_z = 0;
            for (std::string line; std::getline(warnings, line);) {
                // Skips the path and its colon, 13 + 1 characters for 'maps/list.txt'; `stoi` then
                // stops at the next colon, so '2: warning: ...' gives 2. A warning without a
                // number in this place would make it throw.
                const int number = std::stoi(line.substr(LIST_PATH.size() + 1));
                // Matched by a part of the message, because these lists may cause other warnings
                // that are not under test, such as the one for a name of 250 characters.
                if (line.find("carriage return that does not end it") != std::string::npos)
                    stray_returns.push_back(number);
                if (line.find("line has a Ctrl-Z") != std::string::npos)
                    ctrl_z = number;
            }
            EXPECT_EQ(stray_returns, c.stray_returns);
            EXPECT_EQ(ctrl_z, c.ctrl_z);
        }
    }
}

// A waypoint file may be named, and a system error may come, with bytes that a terminal takes
// as commands, or with a line feed that would forge a message of its own. The list and the
// directory come as messages show them.
TEST(ListWarnings, ShowNamesOfFilesAndErrorsWithBytesOutsidePrintableAsciiEscaped) {
    waypoint_files files;
    files.directory = "../maps";
    files.exists = true;
    // Both odd names begin with 'map_' and end in '.qc', so they count as waypoint files and are
    // reported as unlisted. Printed raw, the line feed in the last one would split its warning in
    // two, the second line starting with 'mapemit:'.
    files.files = {"map_dm4.qc", "map_\x1b[2Jx.qc", "map_a\nmapemit: fake error.qc"};
    const std::string UNLISTED = ": warning: waypoint file is not in the map list 'l.txt'\n";
    // Calls `warnings_about` directly because `warnings_for` has no way to set the list path or,
    // further down, `error`. The short path must come back in the message in place of LIST_PATH.
    EXPECT_EQ(warnings_about("map_dm4.qc\n", &files, LIST_TEXT_MODE, "l.txt"),
              "../maps/map_\\x1b[2Jx.qc" + UNLISTED + "../maps/map_a\\x0amapemit: fake error.qc" +
                  UNLISTED);
    // `exists` and the file names stay set from above, yet the error is the only warning expected:
    // once listing has failed, the names are not used to report unlisted files.
    files.error = "it \x1b[31mbroke";
    EXPECT_EQ(warnings_about("map_dm4.qc\n", &files),
              "../maps: warning: cannot list the waypoint directory: it \\x1b[31mbroke\n");
}

} // namespace
