// Warnings about list lines and waypoint files that will not make working QuakeC.
#include "list_warnings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "file_system.h"

namespace {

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
    MISSING_FILE
};

struct warning {
    std::uint32_t line;
    warning_kind kind;
    std::uint32_t position;    // of the name in the table
    std::uint32_t earlier = 0; // LETTER_CASE, DUPLICATE_NAME: position of the earlier name
};

const std::string_view WAYPOINT_PREFIX = "map_", WAYPOINT_SUFFIX = ".qc";
const char *const EXPECTED_FORM = "map_<name>.qc";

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

bool is_printable(char c) {
    return c >= 0x20 && c < 0x7f;
}

std::string shown_byte(char c) {
    char text[8];
    if (c > 0x20 && c < 0x7f)
        std::snprintf(text, sizeof text, "'%c'", c);
    else
        std::snprintf(text, sizeof text, "0x%02x", static_cast<unsigned char>(c));
    return text;
}

// Text of a line as a warning echoes it: a byte outside printable ASCII as \xhh, so that no
// control byte or piece of a character reaches the terminal.
std::string shown_text(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        if (is_printable(c)) {
            shown += c;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
        shown += escaped;
    }
    return shown;
}

// How a list line departs from the form map_<name>.qc; the first that applies, in this order.
enum form_kind : std::uint8_t {
    WAYPOINT_FORM,
    DIRECTORY_PART,
    NO_NAME,
    CUT_SHORT,
    BYTE_AFTER,
    WORDS_AFTER,
    OTHER_EXTENSION,
    NO_PREFIX
};

struct line_form {
    form_kind kind = WAYPOINT_FORM;
    std::string_view text;      // the line without its line end
    std::string_view name;      // the map name it gives
    std::string_view extension; // from the "." that ends the name to the next blank
    std::size_t at = 0; // DIRECTORY_PART: the last separator; CUT_SHORT, BYTE_AFTER: the byte
};

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// Ends a name, as the reader has it: "." or a byte not above 0x20 as a signed 8-bit value.
bool ends_name(char c) {
    return c == '.' || static_cast<signed char>(c) <= 0x20;
}

// True when `text` is `expected` as the platform's file names compare.
bool same_file_name(std::string_view text, std::string_view expected) {
    if (text.size() != expected.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = FILE_NAMES_IGNORE_CASE && text[i] >= 'A' && text[i] <= 'Z'
                           ? static_cast<char>(text[i] - 'A' + 'a')
                           : text[i];
        if (c != expected[i])
            return false;
    }
    return true;
}

line_form form_of(std::string_view line) {
    line_form form;
    form.text = line.substr(0, line.find_first_of("\r\n"));
    const std::string_view text = form.text;
    std::size_t end = WAYPOINT_PREFIX.size();
    while (end < text.size() && !ends_name(text[end]))
        ++end;
    form.name = end > WAYPOINT_PREFIX.size() ? text.substr(4, end - 4) : std::string_view();
    std::size_t after = end;
    while (after < text.size() && !is_blank(text[after]))
        ++after;
    if (end < text.size() && text[end] == '.')
        form.extension = text.substr(end, after - end);
    std::size_t odd = end; // the first byte from the name's end outside printable ASCII
    while (odd < text.size() && (is_printable(text[odd]) || is_blank(text[odd])))
        ++odd;
    const std::size_t separator = text.find_last_of("/\\");
    if (separator != std::string_view::npos) {
        form.kind = DIRECTORY_PART;
        form.at = separator;
    } else if (form.name.empty()) {
        form.kind = NO_NAME;
    } else if (odd < text.size()) {
        form.kind = odd == end ? CUT_SHORT : BYTE_AFTER;
        form.at = odd;
    } else if (text.find_first_not_of(" \t", after) != std::string_view::npos) {
        form.kind = WORDS_AFTER;
    } else if (!form.extension.empty() && !same_file_name(form.extension, WAYPOINT_SUFFIX)) {
        form.kind = OTHER_EXTENSION;
    } else if (!same_file_name(text.substr(0, WAYPOINT_PREFIX.size()), WAYPOINT_PREFIX)) {
        form.kind = NO_PREFIX;
    }
    return form;
}

// Why the line of `form` gives no name.
std::string why_no_name(const line_form &form) {
    const std::string_view text = form.text;
    if (text.empty())
        return "the line is blank";
    if (text.size() <= WAYPOINT_PREFIX.size())
        return "the line has only " + std::to_string(text.size()) +
               (text.size() == 1 ? " character" : " characters") +
               ", and the first four are dropped";
    if (text[4] == '.')
        return "the line holds only an extension after its first four characters";
    if (is_blank(text[4]))
        return "a blank follows its first four characters";
    return "its fifth byte, " + shown_byte(text[4]) + ", is outside printable ASCII";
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

// The form of the i-th odd line. The list's first Ctrl-Z has a warning of its own, so its line
// is taken as Windows reads it, up to the Ctrl-Z.
line_form odd_form(const map_table &table, std::size_t i) {
    const std::string_view text = table.odd_text(i);
    return form_of(table.odd_line(i) == table.ctrl_z_line() ? text.substr(0, text.find('\x1a'))
                                                            : text);
}

// The form of the odd line `line`, or the waypoint form if the line is none of them.
line_form odd_line_form(const map_table &table, std::uint32_t line) {
    std::size_t low = 0, high = table.odd_line_count();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (table.odd_line(middle) < line)
            low = middle + 1;
        else
            high = middle;
    }
    return low < table.odd_line_count() && table.odd_line(low) == line ? odd_form(table, low)
                                                                       : line_form();
}

} // namespace

bool has_waypoint_form(std::string_view line) {
    return form_of(line).kind == WAYPOINT_FORM;
}

std::size_t warn_about_list(const map_table &table, const std::string &list_path,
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
    for (std::size_t i = 0; i < table.odd_line_count(); ++i)
        if (const form_kind kind = odd_form(table, i).kind;
            kind != NO_NAME && kind != WAYPOINT_FORM)
            found.push_back({table.odd_line(i), LINE_FORM, 0});
    // Where the reader found every name plain, no name is looked at byte by byte.
    const bool check_names = table.has_names_to_check();
    std::size_t run_start = 0; // first position of the current run of equal names
    std::string_view previous;
    for (std::size_t i = 0; i < table.count(); ++i) {
        const std::string_view name = table.name(i);
        const auto position = static_cast<std::uint32_t>(i);
        // The line is looked up only for a warning: a clean list needs none.
        const auto warn = [&](warning_kind kind, std::size_t earlier = 0) {
            found.push_back({table.line(i), kind, position, static_cast<std::uint32_t>(earlier)});
        };
        bool usable = true;
        if (check_names) {
            usable = false;
            if (name.empty())
                warn(EMPTY_NAME);
            else if (!is_identifier_text(name))
                warn(BAD_CHARACTER);
            else if (name.size() > MAX_IDENTIFIER_NAME_SIZE)
                warn(TOO_LONG);
            else
                usable = true;
        }
        // Equal names sit together, the earliest line first.
        if (i == 0 || previous != name)
            run_start = i;
        else if (!name.empty())
            warn(DUPLICATE_NAME, run_start);
        previous = name;
        if (usable && run_start == i && listed &&
            !std::binary_search(waypoints.begin(), waypoints.end(), file_key(name)))
            warn(MISSING_FILE);
    }
    if (check_names) // plain names have no upper-case letters
        find_letter_case(table, found);
    std::stable_sort(found.begin(), found.end(), [](const warning &a, const warning &b) {
        return a.line != b.line ? a.line < b.line : a.kind < b.kind;
    });

    const std::string waypoint_directory = files != nullptr ? files->directory : "../maps";
    std::size_t written = 0;
    const warning *last = nullptr;
    for (const warning &w : found) {
        if (last != nullptr && last->line == w.line && last->kind == w.kind)
            continue;
        last = &w;
        ++written;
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
        case EMPTY_NAME: {
            const line_form form = odd_line_form(table, w.line);
            if (form.kind == DIRECTORY_PART && form.name.empty()) {
                --written; // told as a directory part
                break;
            }
            out.line(0, FMT("%s:%i: warning: line gives an empty map name: %s; expected %s"),
                     list_path, line,
                     form.kind == NO_NAME ? why_no_name(form)
                                          : std::string("the rest of the long line gives none"),
                     EXPECTED_FORM);
            break;
        }
        case LINE_FORM: {
            const line_form form = odd_line_form(table, w.line);
            switch (form.kind) {
            case DIRECTORY_PART:
                out.line(0,
                         FMT("%s:%i: warning: line has a directory part, '%s'; the list holds "
                             "the waypoint file names alone, %s, as they stand in %s"),
                         list_path, line, shown_text(form.text.substr(0, form.at + 1)),
                         EXPECTED_FORM, waypoint_directory);
                break;
            case CUT_SHORT:
                out.line(0,
                         FMT("%s:%i: warning: map name '%s' is cut short at byte %s, column %i, "
                             "which is outside printable ASCII; expected %s in ASCII"),
                         list_path, line, shown_text(form.name), shown_byte(form.text[form.at]),
                         static_cast<std::int64_t>(form.at + 1), EXPECTED_FORM);
                break;
            case BYTE_AFTER:
                out.line(0,
                         FMT("%s:%i: warning: line has byte %s, column %i, after the map name "
                             "'%s', which is outside printable ASCII; expected %s in ASCII"),
                         list_path, line, shown_byte(form.text[form.at]),
                         static_cast<std::int64_t>(form.at + 1), shown_text(form.name),
                         EXPECTED_FORM);
                break;
            case WORDS_AFTER:
                out.line(0,
                         FMT("%s:%i: warning: line has words after the map name '%s', which "
                             "are ignored; expected %s alone on the line"),
                         list_path, line, shown_text(form.name), EXPECTED_FORM);
                break;
            case OTHER_EXTENSION:
                out.line(0,
                         FMT("%s:%i: warning: line has the extension '%s', not '.qc'; "
                             "expected %s"),
                         list_path, line, shown_text(form.extension), EXPECTED_FORM);
                break;
            case NO_PREFIX:
                out.line(0,
                         FMT("%s:%i: warning: line does not start with 'map_', yet its first "
                             "four characters are dropped, giving the map name '%s'; expected "
                             "%s"),
                         list_path, line, shown_text(form.name), EXPECTED_FORM);
                break;
            case WAYPOINT_FORM:
            case NO_NAME:
                break;
            }
            break;
        }
        case BAD_CHARACTER: {
            const char bad = *std::find_if_not(name.begin(), name.end(), is_identifier_byte);
            out.line(0,
                     FMT("%s:%i: warning: map name '%s' has %s, which cannot appear in a "
                         "QuakeC identifier"),
                     list_path, line, shown_text(name), shown_byte(bad));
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
                     line, shown_text(name), static_cast<std::int64_t>(table.line(w.earlier)));
            break;
        case LETTER_CASE:
            out.line(0,
                     FMT("%s:%i: warning: map name '%s' differs only in letter case from '%s' "
                         "on line %i"),
                     list_path, line, shown_text(name), shown_text(table.name(w.earlier)),
                     static_cast<std::int64_t>(table.line(w.earlier)));
            break;
        case MISSING_FILE:
            out.line(0, FMT("%s:%i: warning: map name '%s' has no waypoint file '%s/map_%s.qc'"),
                     list_path, line, name, files->directory, name);
            break;
        }
    }
    if (files != nullptr && !files->exists && table.count() != 0) {
        out.line(0,
                 FMT("%s: warning: no waypoint directory: the include lines of the generated "
                     "source look for map_<name>.qc files there"),
                 files->directory);
        ++written;
    }
    if (files != nullptr && files->exists && !files->error.empty()) {
        out.line(0, FMT("%s: warning: cannot list the waypoint directory: %s"), files->directory,
                 files->error);
        ++written;
    }
    for (const std::string &file : unlisted)
        out.line(0, FMT("%s/%s: warning: waypoint file is not in the map list '%s'"),
                 files->directory, file, list_path);
    out.flush();
    return written + unlisted.size();
}
