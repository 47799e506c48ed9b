// Warnings about list lines and waypoint files that will not make working QuakeC.
#include "list_warnings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform.h"

namespace {

// In the order they are given for one line.
enum warning_kind : std::uint8_t {
    SPLIT_LINE,
    STRAY_RETURN,
    CTRL_Z,
    EMPTY_NAME,
    BAD_CHARACTER,
    TOO_LONG,
    DUPLICATE_NAME,
    LETTER_CASE,
    MISSING_FILE
};

struct warning {
    std::uint32_t line;
    warning_kind kind;
    std::uint32_t position;    // of the name in the table
    std::uint32_t earlier = 0; // LETTER_CASE, DUPLICATE_NAME: position of the earlier name
};

const std::string_view WAYPOINT_PREFIX = "map_", WAYPOINT_SUFFIX = ".qc";

bool is_identifier_byte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_identifier_text(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return is_identifier_byte(c); });
}

bool has_upper_case(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string lower_case(std::string_view text) {
    std::string lower(text);
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// A name as the platform's file names compare it.
std::string file_key(std::string_view name) {
    return FILE_NAMES_IGNORE_CASE ? lower_case(name) : std::string(name);
}

// The map name in a waypoint file's name, "map_<name>.qc"; false for any other file.
bool waypoint_name(const std::string &file, std::string &name) {
    const std::string key = file_key(file);
    if (key.size() < WAYPOINT_PREFIX.size() + WAYPOINT_SUFFIX.size() ||
        key.compare(0, WAYPOINT_PREFIX.size(), WAYPOINT_PREFIX) != 0 ||
        key.compare(key.size() - WAYPOINT_SUFFIX.size(), WAYPOINT_SUFFIX.size(), WAYPOINT_SUFFIX) !=
            0)
        return false;
    name = file.substr(WAYPOINT_PREFIX.size(),
                       file.size() - WAYPOINT_PREFIX.size() - WAYPOINT_SUFFIX.size());
    return true;
}

std::string shown_byte(char c) {
    char text[8];
    if (c > 0x20 && c < 0x7f)
        std::snprintf(text, sizeof text, "'%c'", c);
    else
        std::snprintf(text, sizeof text, "0x%02x", static_cast<unsigned char>(c));
    return text;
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

bool is_listed(const map_table &table, std::string_view name) {
    const std::size_t at = find_first(table, name);
    return at < table.count() && table.name(at) == name;
}

// Lines whose names equal an earlier line's but for letter case. Two such names differ in a
// letter, so one of them has an upper-case letter: only those names and the all-lower-case
// names they fold to are looked at, which in most lists is none.
void find_letter_case(const map_table &table, std::vector<warning> &found) {
    struct folded {
        std::string key;
        std::uint32_t line, position;
    };
    std::vector<folded> group;
    for (std::size_t i = 0; i < table.count(); ++i)
        if (has_upper_case(table.name(i)))
            group.push_back(
                {lower_case(table.name(i)), table.line(i), static_cast<std::uint32_t>(i)});
    std::vector<std::string> keys;
    for (const folded &f : group)
        keys.push_back(f.key);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const std::string &key : keys) {
        // All-lower-case names equal to the key sit together in the sorted table.
        for (std::size_t low = find_first(table, key);
             low < table.count() && table.name(low) == key; ++low)
            group.push_back({key, table.line(low), static_cast<std::uint32_t>(low)});
    }
    std::sort(group.begin(), group.end(), [](const folded &a, const folded &b) {
        return a.key != b.key ? a.key < b.key : a.line < b.line;
    });

    // In each group, a line is named by the earliest line that spells the name otherwise: the
    // group's first line, or else the first line that spells it unlike the first.
    for (std::size_t begin = 0, end = 0; begin < group.size(); begin = end) {
        const std::string_view first = table.name(group[begin].position);
        std::size_t other = begin; // the first line spelling it unlike `first`, once seen
        for (end = begin; end < group.size() && group[end].key == group[begin].key; ++end) {
            const folded &f = group[end];
            const std::string_view name = table.name(f.position);
            if (name != first) {
                found.push_back({f.line, LETTER_CASE, f.position, group[begin].position});
                if (other == begin)
                    other = end;
            } else if (other != begin) {
                found.push_back({f.line, LETTER_CASE, f.position, group[other].position});
            }
        }
    }
}

} // namespace

void warn_about_list(const map_table &table, const std::string &list_path,
                     const waypoint_files *files, text_out &out) {
    std::vector<std::string> waypoints; // the map names of the waypoint files, as file keys
    std::vector<std::string> unlisted;  // waypoint files whose names the list does not give
    const bool listed = files != nullptr && files->exists && files->error.empty();
    if (listed) {
        std::vector<std::string> folded; // the listed names as file keys, if they differ
        for (const std::string &file : files->files) {
            std::string name;
            if (!waypoint_name(file, name))
                continue;
            waypoints.push_back(file_key(name));
            if (FILE_NAMES_IGNORE_CASE && folded.empty()) {
                for (std::size_t i = 0; i < table.count(); ++i)
                    folded.push_back(file_key(table.name(i)));
                std::sort(folded.begin(), folded.end());
            }
            if (FILE_NAMES_IGNORE_CASE
                    ? !std::binary_search(folded.begin(), folded.end(), file_key(name))
                    : !is_listed(table, name))
                unlisted.push_back(file);
        }
        std::sort(waypoints.begin(), waypoints.end());
        std::sort(unlisted.begin(), unlisted.end());
    }

    std::vector<warning> found;
    for (const std::uint32_t line : table.split_lines())
        found.push_back({line, SPLIT_LINE, 0});
    for (const std::uint32_t line : table.stray_return_lines())
        found.push_back({line, STRAY_RETURN, 0});
    if (table.ctrl_z_line() != 0)
        found.push_back({table.ctrl_z_line(), CTRL_Z, 0});
    std::size_t run_start = 0; // first position of the current run of equal names
    for (std::size_t i = 0; i < table.count(); ++i) {
        const std::string_view name = table.name(i);
        const std::uint32_t line = table.line(i);
        const auto position = static_cast<std::uint32_t>(i);
        const bool usable =
            !name.empty() && is_identifier_text(name) && name.size() <= MAX_IDENTIFIER_NAME_SIZE;
        if (name.empty())
            found.push_back({line, EMPTY_NAME, position});
        else if (!is_identifier_text(name))
            found.push_back({line, BAD_CHARACTER, position});
        else if (name.size() > MAX_IDENTIFIER_NAME_SIZE)
            found.push_back({line, TOO_LONG, position});
        // Equal names sit together, the earliest line first.
        if (i == 0 || table.name(i - 1) != name)
            run_start = i;
        else if (!name.empty())
            found.push_back(
                {line, DUPLICATE_NAME, position, static_cast<std::uint32_t>(run_start)});
        if (usable && run_start == i && listed &&
            !std::binary_search(waypoints.begin(), waypoints.end(), file_key(name)))
            found.push_back({line, MISSING_FILE, position});
    }
    find_letter_case(table, found);
    std::stable_sort(found.begin(), found.end(), [](const warning &a, const warning &b) {
        return a.line != b.line ? a.line < b.line : a.kind < b.kind;
    });

    const warning *last = nullptr;
    for (const warning &w : found) {
        if (last != nullptr && last->line == w.line && last->kind == w.kind)
            continue;
        last = &w;
        const std::string_view name = table.name(w.position);
        const std::int64_t line = w.line;
        switch (w.kind) {
        case SPLIT_LINE:
            out.line(0,
                     FMT("%s:%i: warning: line is longer than %i characters and is read as "
                         "several map names"),
                     list_path, line, static_cast<int>(LIST_READ_SIZE - 1));
            break;
        case STRAY_RETURN:
            out.line(0,
                     FMT("%s:%i: warning: line has a carriage return that does not end it "
                         "(old Mac line ends?); only a line feed ends a line"),
                     list_path, line);
            break;
        case CTRL_Z:
            out.line(0,
                     FMT("%s:%i: warning: line has a Ctrl-Z, where Windows ends the list; other "
                         "systems read on"),
                     list_path, line);
            break;
        case EMPTY_NAME:
            out.line(0, FMT("%s:%i: warning: line gives an empty map name"), list_path, line);
            break;
        case BAD_CHARACTER: {
            const char bad = *std::find_if_not(name.begin(), name.end(), is_identifier_byte);
            out.line(0,
                     FMT("%s:%i: warning: map name '%s' has %s, which cannot appear in a "
                         "QuakeC identifier"),
                     list_path, line, name, shown_byte(bad));
            break;
        }
        case TOO_LONG:
            out.line(0,
                     FMT("%s:%i: warning: map name '%s' is longer than %i characters, too long "
                         "for a QuakeC identifier with 'map_' before it"),
                     list_path, line, name, static_cast<int>(MAX_IDENTIFIER_NAME_SIZE));
            break;
        case DUPLICATE_NAME:
            out.line(0, FMT("%s:%i: warning: map name '%s' is already given by line %i"), list_path,
                     line, name, static_cast<std::int64_t>(table.line(w.earlier)));
            break;
        case LETTER_CASE:
            out.line(0,
                     FMT("%s:%i: warning: map name '%s' differs only in letter case from '%s' "
                         "on line %i"),
                     list_path, line, name, table.name(w.earlier),
                     static_cast<std::int64_t>(table.line(w.earlier)));
            break;
        case MISSING_FILE:
            out.line(0, FMT("%s:%i: warning: map name '%s' has no waypoint file '%s/map_%s.qc'"),
                     list_path, line, name, files->directory, name);
            break;
        }
    }
    if (files != nullptr && !files->exists && table.count() != 0)
        out.line(0,
                 FMT("%s: warning: no waypoint directory: the include lines of the generated "
                     "source look for map_<name>.qc files there"),
                 files->directory);
    if (files != nullptr && files->exists && !files->error.empty())
        out.line(0, FMT("%s: warning: cannot list the waypoint directory: %s"), files->directory,
                 files->error);
    for (const std::string &file : unlisted)
        out.line(0, FMT("%s/%s: warning: waypoint file is not in the map list '%s'"),
                 files->directory, file, list_path);
    out.flush();
}
