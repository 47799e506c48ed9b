// Warnings about list lines, the names they give and the waypoint files, and what each says.
#include "list_warnings.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "file_system.h"
#include "shown.h"

namespace {

using finding = list_warnings::finding;

// In the order they are given for one line (the list's first line only for NO_NAMES).
enum warning_kind : std::uint8_t {
    SPLIT_LINE,
    STRAY_RETURN,
    CTRL_Z,
    NO_NAMES,
    EMPTY_NAME,
    LINE_FORM,
    BAD_CHARACTER,
    TOO_LONG,
    DUPLICATE_NAME,
    LETTER_CASE,
    MISSING_FILE
};

// The form of every list line, and its parts around the name.
const std::string FORM = "map_<name>.qc", EXPECTED = "; expected " + FORM;
constexpr std::string_view PREFIX = "map_", SUFFIX = ".qc";

// What the warnings of kinds up to NO_NAMES say.
const std::string FIXED_TEXTS[] = {
    "line is longer than " + std::to_string(LIST_READ_SIZE - 1) +
        " characters and is read as several map names",
    "line has a carriage return that does not end it (old Mac line ends?); only a line feed ends "
    "a line",
    "line has a Ctrl-Z, where Windows ends the list; other systems read on",
    "the list gives no map names, so the generated files hold none; expected one " + FORM +
        " per line",
};

bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool is_plain_byte(char c) { // no warning is about a name of these alone
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
bool is_identifier_byte(char c) {
    return is_plain_byte(c) || is_upper(c);
}
// A name that makes a QuakeC identifier after "map_": one whose waypoint file is looked for.
bool is_usable(std::string_view name) {
    return !name.empty() && name.size() <= MAX_IDENTIFIER_NAME_SIZE &&
           std::all_of(name.begin(), name.end(), is_identifier_byte);
}

std::string lower_case(std::string_view text) {
    std::string lower(text);
    for (char &c : lower)
        c = is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

// A name as the platform's file names compare it.
std::string file_key(std::string_view name) {
    return FILE_NAMES_IGNORE_CASE ? lower_case(name) : std::string(name);
}

// Names the character at `at` as messages show it ('ö', '\xe9'), and its column.
std::string odd_character(std::string_view text, std::size_t at) {
    const std::size_t size = std::max<std::size_t>(shown_size(text.substr(at)), 1);
    return "'" + escaped(text.substr(at, size)) + "', column " + std::to_string(at + 1);
}

// What a warning says of a line that starts `written`, its "map_<name>.qc" with "map_" or
// ".qc" in upper case, as old DOS and Windows tools save file names.
std::string upper_case_warning(std::string_view written, std::string_view name_given) {
    const std::string shown = escaped(written), name = escaped(name_given);
    const std::string lower = lower_case(name);
    const std::string effect =
        std::any_of(name.begin(), name.end(), is_upper)
            ? "the map name '" + name + "' keeps its letter case, and a server started with 'map " +
                  lower + "' will not match it"
            : "the loader source includes 'maps/map_" + name +
                  ".qc', which systems that tell letter case apart do not find as '" + shown + "'";
    return "line has 'map_' or '.qc' in upper case, '" + shown + "': " + effect +
           "; rename the waypoint file in lower case, or list it so: map_" + lower + ".qc";
}

// What a warning says of how `text`, a line's first read up to its end or the list's first
// Ctrl-Z, departs from map_<name>.qc, the first way that applies, in the order below; "" where
// it gives no name or has that form.
std::string form_warning(std::string_view text, const std::string &directory) {
    if (const std::size_t slash = text.find_last_of("/\\"); slash != std::string_view::npos)
        return "line has a directory part, '" + escaped(text.substr(0, slash + 1)) +
               "'; the list holds the waypoint file names alone, " + FORM + ", as they stand in " +
               directory;
    // The name as the reader takes it; a Ctrl-Z may cut the line short of the prefix.
    const std::size_t end = text.size() > 4 ? 4 + name_size(text.data() + 4, text.size() - 4) : 4;
    if (end == 4)
        return "";
    const std::string_view name = text.substr(4, end - 4);
    std::size_t odd = end; // the first byte after the name outside printable ASCII, not blank
    while (odd < text.size() && ((text[odd] >= 0x20 && text[odd] < 0x7f) || text[odd] == '\t'))
        ++odd;
    // Made only for a message: most lines that come here have the form.
    const auto shown = [name] { return escaped(name); };
    if (odd < text.size())
        return (odd == end
                    ? "map name '" + shown() + "' is cut short at " + odd_character(text, odd)
                    : "line has " + odd_character(text, odd) + ", after the map name '" + shown() +
                          "'") +
               ", which is outside printable ASCII" + EXPECTED + " in ASCII";
    // What follows the name now is a blank, or an extension up to one.
    const std::size_t after = std::min(text.find_first_of(" \t", end), text.size());
    const std::string_view extension = text.substr(end, after - end), prefix = text.substr(0, 4);
    if (text.find_first_not_of(" \t", after) != std::string_view::npos)
        return "line has words after the map name '" + shown() + "', which are ignored" + EXPECTED +
               " alone on the line";
    if (!extension.empty() && lower_case(extension) != SUFFIX)
        return "line has the extension '" + escaped(extension) + "', not '.qc'" + EXPECTED;
    if (lower_case(prefix) != PREFIX)
        return "line does not start with 'map_', yet its first four characters are dropped, "
               "giving the map name '" +
               shown() + "'" + EXPECTED;
    if (prefix != PREFIX || (!extension.empty() && extension != SUFFIX))
        return upper_case_warning(text.substr(0, after), name);
    return "";
}

// What a warning says of a line that gives an empty name (`text` as form_warning takes it;
// none for the rest of a long line): why.
std::string empty_name_warning(std::string_view text) {
    std::string why;
    if (text.data() == nullptr)
        why = "the rest of the long line gives none";
    else if (text.empty())
        why = "the line is blank";
    else if (text.size() <= PREFIX.size())
        why = "the line has only " + std::to_string(text.size()) +
              (text.size() == 1 ? " character" : " characters") +
              ", and the first four are dropped";
    else if (text[PREFIX.size()] == '.')
        why = "the line holds only an extension after its first four characters";
    else if (text[PREFIX.size()] == ' ' || text[PREFIX.size()] == '\t')
        why = "a blank follows its first four characters";
    else
        why = "the name would start at " + odd_character(text, PREFIX.size()) +
              ", which is outside printable ASCII";
    return "line gives an empty map name: " + why + EXPECTED;
}

// First position of `name` in the sorted table, or count() if it is not there.
std::size_t find_first(const map_table &table, std::string_view name) {
    std::size_t low = 0, high = table.count();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (table.name(middle) < name)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// What the warning `f` says, given the waypoint directory as messages name it.
std::string say(const finding &f, const map_table &table, const std::string &directory) {
    if (f.kind <= NO_NAMES)
        return FIXED_TEXTS[f.kind];
    if (f.kind == EMPTY_NAME)
        return empty_name_warning(f.text);
    if (f.kind == LINE_FORM)
        return form_warning(f.text, directory);
    const std::string name = escaped(f.kind < DUPLICATE_NAME ? f.text : table.name(f.position));
    const std::string map_name = "map name '" + name + "' ";
    switch (f.kind) {
    case BAD_CHARACTER: {
        const char bad = *std::find_if_not(f.text.begin(), f.text.end(), is_identifier_byte);
        return map_name + "has '" + escaped({&bad, 1}) +
               "', which cannot appear in a QuakeC identifier";
    }
    case TOO_LONG:
        return map_name + "is longer than " + std::to_string(MAX_IDENTIFIER_NAME_SIZE) +
               " characters, too long for a QuakeC identifier with 'map_' before it";
    case DUPLICATE_NAME:
        return map_name + "is already given by line " +
               std::to_string(table.line(find_first(table, table.name(f.position))));
    case LETTER_CASE:
        return map_name + "differs only in letter case from '" + escaped(table.name(f.earlier)) +
               "' on line " + std::to_string(table.line(f.earlier));
    default:
        return map_name + "has no waypoint file '" + directory + "/map_" + name + ".qc'";
    }
}

// The warning about the name at `at` (line, position): a repeat, or one with no waypoint file.
finding named_finding(const map_table &table, std::pair<std::uint32_t, std::uint32_t> at) {
    const bool repeats = at.second > 0 && table.name(at.second - 1) == table.name(at.second);
    return {at.first, repeats ? DUPLICATE_NAME : MISSING_FILE, {}, at.second};
}

// Lines whose names equal an earlier line's but for letter case, each named by the earliest
// line that spells the name otherwise. Two such names differ in a letter, so one of them has
// an upper-case letter: only those names and the all-lower-case names they fold to are looked
// at, which in most lists is none.
void find_letter_case(const map_table &table, std::vector<finding> &found) {
    struct folded {
        std::string key;
        std::uint32_t line, position;
        bool operator<(const folded &b) const { return key != b.key ? key < b.key : line < b.line; }
    };
    std::vector<folded> group;
    for (std::uint32_t i = 0; i < table.count(); ++i) {
        const std::string_view name = table.name(i);
        if (std::any_of(name.begin(), name.end(), is_upper))
            group.push_back({lower_case(name), table.line(i), i});
    }
    std::sort(group.begin(), group.end());
    for (std::size_t k = 0, upper = group.size(); k < upper; ++k) {
        if (k > 0 && group[k].key == group[k - 1].key)
            continue;
        const std::string key = group[k].key; // all-lower-case names equal to it sit together
        for (auto i = static_cast<std::uint32_t>(find_first(table, key)); table.name(i) == key; ++i)
            group.push_back({key, table.line(i), i});
    }
    std::sort(group.begin(), group.end());
    for (std::size_t begin = 0, end = 0; begin < group.size(); begin = end) {
        const std::string_view first = table.name(group[begin].position);
        std::size_t other = begin; // the first line spelling it unlike `first`, once seen
        for (end = begin; end < group.size() && group[end].key == group[begin].key; ++end) {
            const folded &f = group[end];
            const bool differs = table.name(f.position) != first;
            const std::uint32_t earlier = group[differs ? begin : other].position;
            if (differs || other != begin)
                found.push_back({f.line, LETTER_CASE, {}, f.position, earlier});
            other = differs && other == begin ? end : other;
        }
    }
}

// The map names of the waypoint files, as file keys, and the files whose names the list does
// not give, each sorted.
void sort_waypoints(const waypoint_files &files, const map_table &table,
                    std::vector<std::string> &waypoints, std::vector<std::string> &unlisted) {
    std::vector<std::string> listed; // the table's names as file keys
    for (std::size_t i = 0; FILE_NAMES_IGNORE_CASE && i < table.count(); ++i)
        listed.push_back(file_key(table.name(i)));
    std::sort(listed.begin(), listed.end());
    for (const std::string &file : files.files) {
        const std::string key = file_key(file);
        if (key.size() < 7 || key.compare(0, 4, PREFIX) != 0 ||
            key.compare(key.size() - 3, 3, SUFFIX) != 0)
            continue;
        const std::string &name = waypoints.emplace_back(key.substr(4, key.size() - 7));
        if (FILE_NAMES_IGNORE_CASE ? !std::binary_search(listed.begin(), listed.end(), name)
                                   : table.name(find_first(table, name)) != name)
            unlisted.push_back(file);
    }
    std::sort(waypoints.begin(), waypoints.end());
    std::sort(unlisted.begin(), unlisted.end());
}

bool in_order(const finding &a, const finding &b) {
    return a.line != b.line ? a.line < b.line : a.kind < b.kind;
}

} // namespace

waypoint_files list_waypoint_files(const std::string &directory) {
    namespace fs = std::filesystem;
    waypoint_files result;
    result.directory = directory;
    std::error_code error;
    if (!fs::is_directory(directory, error))
        return result;
    result.exists = true;
    fs::directory_iterator entry(directory, error), end;
    for (; !error && entry != end; entry.increment(error)) {
        std::error_code type_error;
        if (!entry->is_directory(type_error))
            result.files.push_back(entry->path().filename().u8string());
    }
    if (error)
        result.error = error.message();
    return result;
}

void list_warnings::take(const list_read &read) {
    const std::string_view text = read.text, name = read.name;
    const bool first = read.line != last_line_;
    last_line_ = read.line;
    if (!first)
        found_.push_back({read.line, SPLIT_LINE});
    // Most lines are map_<name>.qc, with a name that no check below warns about.
    if (first && text.size() == name.size() + 8 &&
        std::memcmp(text.data(), PREFIX.data(), PREFIX.size()) == 0 &&
        std::memcmp(text.data() + 4 + name.size(), ".qc\n", 4) == 0 &&
        name.size() <= MAX_IDENTIFIER_NAME_SIZE && !name.empty() &&
        std::all_of(name.begin(), name.end(), is_plain_byte))
        return;
    const char *const end = text.data() + text.size() + 1; // the text goes on after the read
    if (std::adjacent_find(text.data(), end,
                           [](char a, char b) { return a == '\r' && b != '\n'; }) != end)
        found_.push_back({read.line, STRAY_RETURN});
    // A line is looked at up to its end or the list's first Ctrl-Z, which has a warning of its
    // own; one before the line, as one past it, leaves it whole. A later read of it has none.
    const auto at = static_cast<std::size_t>(text.data() - list_.text().data());
    const std::size_t size = std::min(list_.ctrl_z() - at, text.find_first_of("\r\n"));
    const std::string_view line = first ? text.substr(0, size) : std::string_view();
    const bool told = first && !form_warning(line, "").empty();
    if (told || name.empty()) // an empty name with a directory part is told as that
        found_.push_back({read.line, told ? LINE_FORM : EMPTY_NAME, line});
    if (!name.empty() && !std::all_of(name.begin(), name.end(), is_identifier_byte))
        found_.push_back({read.line, BAD_CHARACTER, name});
    else if (name.size() > MAX_IDENTIFIER_NAME_SIZE)
        found_.push_back({read.line, TOO_LONG, name});
    upper_case_ = upper_case_ || std::any_of(name.begin(), name.end(), is_upper);
}

std::size_t list_warnings::show_lines(const map_table &table, const std::string &list,
                                      const std::string &directory, text_out &out) const {
    std::size_t written = 0;
    finding last = {};
    // The findings and the named merged in line order, once for each kind on a line.
    for (std::size_t i = 0, n = 0; i < found_.size() || n < named_.size();) {
        const finding named = n < named_.size() ? named_finding(table, named_[n]) : last;
        const bool is_named =
            n < named_.size() && (i == found_.size() || in_order(named, found_[i]));
        const finding f = is_named ? named : found_[i];
        ++(is_named ? n : i);
        if (last.line == f.line && last.kind == f.kind) // lines start at 1
            continue;
        last = f;
        out.line(0, list, ":", f.line, ": warning: ", say(f, table, directory));
        ++written;
    }
    return written;
}

std::size_t list_warnings::show(const map_table &table, const std::string &list,
                                const waypoint_files *files, text_out &out) {
    std::vector<std::string> waypoints, unlisted;
    const bool listed = files != nullptr && files->exists && files->error.empty();
    if (listed)
        sort_waypoints(*files, table, waypoints, unlisted);
    for (std::uint32_t i = 0; i < table.count(); ++i) {
        const std::string_view name = table.name(i);
        // Equal names sit together, the earliest line first: one like the name before repeats
        // it; a usable name's waypoint file may be missing.
        if (i > 0 && table.name(i - 1) == name
                ? !name.empty()
                : listed && is_usable(name) &&
                      !std::binary_search(waypoints.begin(), waypoints.end(), file_key(name)))
            named_.emplace_back(table.line(i), i);
    }
    if (upper_case_) // only names with upper-case letters can differ in letter case
        find_letter_case(table, found_);
    if (list_.ctrl_z() != std::string_view::npos) {
        const char *const text = list_.text().data();
        const auto line = std::count(text, text + list_.ctrl_z(), '\n') + 1;
        found_.push_back({static_cast<std::uint32_t>(line), CTRL_Z});
    }
    if (table.count() == 0)
        found_.push_back({1, NO_NAMES});
    std::stable_sort(found_.begin(), found_.end(), in_order);
    // By line, and on one line (a long one) its repeats before its missing files, as in_order.
    std::sort(named_.begin(), named_.end(), [&table](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first
                                  : std::pair(named_finding(table, a).kind, a.second) <
                                        std::pair(named_finding(table, b).kind, b.second);
    });
    const std::string directory = files != nullptr ? files->directory : "../maps";
    std::size_t written = show_lines(table, list, directory, out);
    if (files != nullptr && (files->exists ? !files->error.empty() : table.count() != 0)) {
        out.line(0, directory, ": warning: ",
                 files->exists ? "cannot list the waypoint directory: " + escaped(files->error)
                               : "no waypoint directory: the include lines of the generated "
                                 "source look for map_<name>.qc files there");
        ++written;
    }
    for (const std::string &file : unlisted)
        out.line(0, directory, "/", escaped(file),
                 ": warning: waypoint file is not in the map list '", list, "'");
    out.flush();
    return written + unlisted.size();
}
