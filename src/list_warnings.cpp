// Warnings about list lines and waypoint files: the lines as they are read, the names of the
// table, and what each warning says.
#include "list_warnings.h"

#include <algorithm>

#include "escaped.h"
#include "file_system.h"
#include "letter_case.h"
#include "line_forms.h"

namespace {

using finding = list_warnings::finding;

// In the order they are given for one line.
enum warning_kind : std::uint8_t {
    SPLIT_LINE,
    STRAY_RETURN,
    CTRL_Z,
    EMPTY_NAME,
    LINE_FORM,
    BAD_CHARACTER,
    TOO_LONG,
    DUPLICATE_NAME,
    LETTER_CASE,
    MISSING_FILE,
    NO_NAMES
};

bool is_plain_byte(char c) { // no warning is about a name of these alone
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
bool is_identifier_byte(char c) {
    return is_plain_byte(c) || is_upper(c);
}

// A name as the platform's file names compare it.
std::string file_key(std::string_view name) {
    return FILE_NAMES_IGNORE_CASE ? lower_case(name) : std::string(name);
}

bool is_usable(std::string_view name) {
    return !name.empty() && name.size() <= MAX_IDENTIFIER_NAME_SIZE &&
           std::all_of(name.begin(), name.end(), is_identifier_byte);
}

// What the warning `f` says, given the waypoint directory as messages name it.
std::string say(const finding &f, const map_table &table, const std::string &directory) {
    const std::string form(WAYPOINT_FORM);
    // The name that the warning is about, where it is about one.
    const std::string name = escaped(f.kind < DUPLICATE_NAME ? f.text : table.name(f.position));
    switch (f.kind) {
    case SPLIT_LINE:
        return "line is longer than " + std::to_string(LIST_READ_SIZE - 1) +
               " characters and is read as several map names";
    case STRAY_RETURN:
        return "line has a carriage return that does not end it (old Mac line ends?); only a "
               "line feed ends a line";
    case CTRL_Z:
        return "line has a Ctrl-Z, where Windows ends the list; other systems read on";
    case EMPTY_NAME:
        return f.text.data() != nullptr ? empty_name_warning(f.text)
                                        : "line gives an empty map name: the rest of the long "
                                          "line gives none; expected " +
                                              form;
    case LINE_FORM:
        return form_warning(f.text, f.name_size, directory);
    case BAD_CHARACTER: {
        const char bad = *std::find_if_not(f.text.begin(), f.text.end(), is_identifier_byte);
        return "map name '" + name + "' has '" + escaped({&bad, 1}) +
               "', which cannot appear in a QuakeC identifier";
    }
    case TOO_LONG:
        return "map name '" + name + "' is longer than " +
               std::to_string(MAX_IDENTIFIER_NAME_SIZE) +
               " characters, too long for a QuakeC identifier with 'map_' before it";
    case DUPLICATE_NAME:
        return "map name '" + name + "' is already given by line " +
               std::to_string(table.line(f.earlier));
    case LETTER_CASE:
        return "map name '" + name + "' differs only in letter case from '" +
               escaped(table.name(f.earlier)) + "' on line " +
               std::to_string(table.line(f.earlier));
    case MISSING_FILE:
        return "map name '" + name + "' has no waypoint file '" + directory + "/map_" + name +
               ".qc'";
    default:
        return "the list gives no map names, so the generated files hold none; expected one " +
               form + " per line";
    }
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

// The warning about the name at `at` (line, position): a repeat, or one with no waypoint file.
finding named_finding(const map_table &table, std::pair<std::uint32_t, std::uint32_t> at) {
    const auto [line, i] = at;
    if (i == 0 || table.name(i - 1) != table.name(i))
        return {line, MISSING_FILE, 0, {}, i};
    const auto first = static_cast<std::uint32_t>(find_first(table, table.name(i)));
    return {line, DUPLICATE_NAME, 0, {}, i, first};
}

// Lines whose names equal an earlier line's but for letter case. Two such names differ in a
// letter, so one of them has an upper-case letter: only those names and the all-lower-case
// names they fold to are looked at, which in most lists is none.
void find_letter_case(const map_table &table, std::vector<finding> &found) {
    struct folded {
        std::string key;
        std::uint32_t line, position;
    };
    std::vector<folded> group;
    std::vector<std::string> keys;
    for (std::uint32_t i = 0; i < table.count(); ++i) {
        const std::string_view name = table.name(i);
        if (std::any_of(name.begin(), name.end(), is_upper)) {
            group.push_back({lower_case(name), table.line(i), i});
            keys.push_back(group.back().key);
        }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const std::string &key : keys) // all-lower-case names equal to a key sit together
        for (auto i = static_cast<std::uint32_t>(find_first(table, key)); table.name(i) == key; ++i)
            group.push_back({key, table.line(i), i});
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
            if (table.name(f.position) != first) {
                found.push_back({f.line, LETTER_CASE, 0, {}, f.position, group[begin].position});
                other = other == begin ? end : other;
            } else if (other != begin) {
                found.push_back({f.line, LETTER_CASE, 0, {}, f.position, group[other].position});
            }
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
    const std::size_t prefix = WAYPOINT_PREFIX.size(), suffix = WAYPOINT_SUFFIX.size();
    for (const std::string &file : files.files) {
        const std::string key = file_key(file);
        if (key.size() < prefix + suffix || key.compare(0, prefix, WAYPOINT_PREFIX) != 0 ||
            key.compare(key.size() - suffix, suffix, WAYPOINT_SUFFIX) != 0)
            continue;
        const std::string name = file.substr(prefix, file.size() - prefix - suffix);
        waypoints.push_back(file_key(name));
        const bool found = FILE_NAMES_IGNORE_CASE
                               ? std::binary_search(listed.begin(), listed.end(), waypoints.back())
                               : table.name(find_first(table, name)) == name;
        if (!found)
            unlisted.push_back(file);
    }
    std::sort(waypoints.begin(), waypoints.end());
    std::sort(unlisted.begin(), unlisted.end());
}

bool in_order(const finding &a, const finding &b) {
    return a.line != b.line ? a.line < b.line : a.kind < b.kind;
}

} // namespace

void list_warnings::take(const list_read &read) {
    const std::string_view text = read.text, name = read.name;
    const bool first = read.line != last_line_;
    last_line_ = read.line;
    if (!first)
        found_.push_back({read.line, SPLIT_LINE});
    // Most lines are map_<name>.qc, with a name that no check below warns about.
    if (first && text.size() == name.size() + 8 && text.substr(0, 4) == WAYPOINT_PREFIX &&
        text.substr(4 + name.size()) == ".qc\n" && name.size() <= MAX_IDENTIFIER_NAME_SIZE &&
        !name.empty() && std::all_of(name.begin(), name.end(), is_plain_byte))
        return;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\r' && text.data()[i + 1] != '\n') { // the text goes on after the read
            found_.push_back({read.line, STRAY_RETURN});
            break;
        }
    if (first) {
        // The list's first Ctrl-Z has a warning of its own: a line is looked at up to it.
        const auto at = static_cast<std::size_t>(text.data() - list_.text().data());
        const bool ctrl_z = list_.ctrl_z() >= at && list_.ctrl_z() < at + text.size();
        const std::string_view line = ctrl_z ? text.substr(0, list_.ctrl_z() - at) : text;
        const auto name_size = static_cast<std::uint8_t>(name.size());
        const line_form form = form_of(line, name_size);
        if (form != line_form::waypoint && form != line_form::no_name)
            found_.push_back({read.line, LINE_FORM, name_size, line});
        if (name.empty() && form != line_form::directory_part) // told as a directory part
            found_.push_back({read.line, EMPTY_NAME, 0, line});
    } else if (name.empty()) {
        found_.push_back({read.line, EMPTY_NAME});
    }
    if (!name.empty() && !std::all_of(name.begin(), name.end(), is_identifier_byte))
        found_.push_back({read.line, BAD_CHARACTER, 0, name});
    else if (name.size() > MAX_IDENTIFIER_NAME_SIZE)
        found_.push_back({read.line, TOO_LONG, 0, name});
    upper_case_ = upper_case_ || std::any_of(name.begin(), name.end(), is_upper);
}

void list_warnings::add_table_findings(const map_table &table,
                                       const std::vector<std::string> *waypoints) {
    for (std::uint32_t i = 0; i < table.count(); ++i) {
        const std::string_view name = table.name(i);
        // Equal names sit together, the earliest line first: one like the name before repeats it.
        if (i > 0 && table.name(i - 1) == name
                ? !name.empty()
                : waypoints != nullptr && is_usable(name) &&
                      !std::binary_search(waypoints->begin(), waypoints->end(), file_key(name)))
            named_.emplace_back(table.line(i), i);
    }
    if (upper_case_) // only names with upper-case letters can differ in letter case
        find_letter_case(table, found_);
    if (list_.ctrl_z() != std::string_view::npos) {
        const std::string_view before = list_.text().substr(0, list_.ctrl_z());
        const auto line =
            static_cast<std::uint32_t>(std::count(before.begin(), before.end(), '\n'));
        found_.push_back({line + 1, CTRL_Z});
    }
    if (table.count() == 0)
        found_.push_back({1, NO_NAMES});
    std::stable_sort(found_.begin(), found_.end(), in_order);
    std::sort(named_.begin(), named_.end());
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
        out.line(0, FMT("%s:%i: warning: %s"), list, f.line, say(f, table, directory));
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
    add_table_findings(table, listed ? &waypoints : nullptr);
    const std::string directory = files != nullptr ? files->directory : "../maps";
    std::size_t written = show_lines(table, list, directory, out);
    if (files != nullptr && !files->exists && table.count() != 0) {
        out.line(0,
                 FMT("%s: warning: no waypoint directory: the include lines of the generated "
                     "source look for map_<name>.qc files there"),
                 directory);
        ++written;
    }
    if (files != nullptr && files->exists && !files->error.empty()) {
        out.line(0, FMT("%s: warning: cannot list the waypoint directory: %s"), directory,
                 escaped(files->error));
        ++written;
    }
    for (const std::string &file : unlisted)
        out.line(0, FMT("%s/%s: warning: waypoint file is not in the map list '%s'"), directory,
                 escaped(file), list);
    out.flush();
    return written + unlisted.size();
}
