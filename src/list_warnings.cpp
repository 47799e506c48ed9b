// Warnings about list lines and waypoint files: the forms a line may have, the names of the
// table, and what each warning says.
#include "list_warnings.h"

#include <algorithm>
#include <cstdio>

#include "escaped.h"
#include "platform.h"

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

const std::string_view PREFIX = "map_", SUFFIX = ".qc";
const char *const EXPECTED_FORM = "map_<name>.qc";
const std::size_t NONE = std::string_view::npos;

bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool is_plain_byte(char c) { // no warning is about a name of these alone
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
bool is_identifier_byte(char c) {
    return is_plain_byte(c) || is_upper(c);
}
bool is_blank(char c) {
    return c == ' ' || c == '\t';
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

bool is_usable(std::string_view name) {
    return !name.empty() && name.size() <= MAX_IDENTIFIER_NAME_SIZE &&
           std::all_of(name.begin(), name.end(), is_identifier_byte);
}

std::string shown_byte(char c) {
    char text[8];
    if (c > 0x20 && c < 0x7f)
        std::snprintf(text, sizeof text, "'%c'", c);
    else
        std::snprintf(text, sizeof text, "0x%02x", static_cast<unsigned char>(c));
    return text;
}

// A list line taken apart, as the forms below look at it.
struct parsed_line {
    std::string_view text;      // the line up to its carriage return or line feed
    std::string_view name;      // the map name it gives
    std::size_t end = 0;        // where the name ends (at least after the prefix)
    std::string_view extension; // from the "." that ends the name to the next blank
    std::size_t after = 0;      // where the extension, or the name, is followed by a blank
    std::size_t odd = 0; // the first byte from `end` on outside printable ASCII and not blank
};

parsed_line parse(std::string_view line) {
    parsed_line l;
    l.text = line.substr(0, line.find_first_of("\r\n"));
    const std::string_view text = l.text;
    l.end = PREFIX.size();
    while (l.end < text.size() && !ends_name(text[l.end]))
        ++l.end;
    l.name = l.end < text.size() || l.end > PREFIX.size() ? text.substr(4, l.end - 4) : "";
    for (l.after = l.end; l.after < text.size() && !is_blank(text[l.after]);)
        ++l.after;
    if (l.end < text.size() && text[l.end] == '.')
        l.extension = text.substr(l.end, l.after - l.end);
    for (l.odd = l.end; l.odd < text.size(); ++l.odd)
        if ((text[l.odd] < 0x20 || text[l.odd] >= 0x7f) && !is_blank(text[l.odd]))
            break;
    return l;
}

// "map_" and ".qc" as written on the line: any letter case.
std::string_view prefix_of(const parsed_line &l) {
    return l.text.substr(0, PREFIX.size());
}
bool is_prefix(std::string_view text) {
    return lower_case(text) == PREFIX;
}
bool is_suffix(std::string_view extension) {
    return extension.empty() || lower_case(extension) == SUFFIX;
}
bool is_lower_suffix(std::string_view extension) {
    return extension.empty() || extension == SUFFIX;
}

// Where a warning points, and the names it gives, as messages show them.
struct place {
    std::string list;
    std::int64_t line;
    std::string directory;
};

// The forms of a line that is not map_<name>.qc, each with its test and its message; a line
// is told the first that it has.
struct line_form {
    bool (*has)(const parsed_line &);
    void (*say)(const parsed_line &, const place &, text_out &); // null: told as an empty name
};

const line_form LINE_FORMS[] = {
    {[](const parsed_line &l) { return l.text.find_last_of("/\\") != NONE; },
     [](const parsed_line &l, const place &p, text_out &out) {
         out.line(0,
                  FMT("%s:%i: warning: line has a directory part, '%s'; the list holds the "
                      "waypoint file names alone, %s, as they stand in %s"),
                  p.list, p.line, escaped(l.text.substr(0, l.text.find_last_of("/\\") + 1)),
                  EXPECTED_FORM, p.directory);
     }},
    {[](const parsed_line &l) { return l.name.empty(); }, nullptr},
    {[](const parsed_line &l) { return l.odd < l.text.size() && l.odd == l.end; },
     [](const parsed_line &l, const place &p, text_out &out) {
         out.line(0,
                  FMT("%s:%i: warning: map name '%s' is cut short at byte %s, column %i, which "
                      "is outside printable ASCII; expected %s in ASCII"),
                  p.list, p.line, escaped(l.name), shown_byte(l.text[l.odd]),
                  static_cast<std::int64_t>(l.odd + 1), EXPECTED_FORM);
     }},
    {[](const parsed_line &l) { return l.odd < l.text.size(); },
     [](const parsed_line &l, const place &p, text_out &out) {
         out.line(0,
                  FMT("%s:%i: warning: line has byte %s, column %i, after the map name '%s', "
                      "which is outside printable ASCII; expected %s in ASCII"),
                  p.list, p.line, shown_byte(l.text[l.odd]), static_cast<std::int64_t>(l.odd + 1),
                  escaped(l.name), EXPECTED_FORM);
     }},
    {[](const parsed_line &l) { return l.text.find_first_not_of(" \t", l.after) != NONE; },
     [](const parsed_line &l, const place &p, text_out &out) {
         out.line(0,
                  FMT("%s:%i: warning: line has words after the map name '%s', which are "
                      "ignored; expected %s alone on the line"),
                  p.list, p.line, escaped(l.name), EXPECTED_FORM);
     }},
    {[](const parsed_line &l) { return !is_suffix(l.extension); },
     [](const parsed_line &l, const place &p, text_out &out) {
         out.line(0, FMT("%s:%i: warning: line has the extension '%s', not '.qc'; expected %s"),
                  p.list, p.line, escaped(l.extension), EXPECTED_FORM);
     }},
    {[](const parsed_line &l) { return !is_prefix(prefix_of(l)); },
     [](const parsed_line &l, const place &p, text_out &out) {
         out.line(0,
                  FMT("%s:%i: warning: line does not start with 'map_', yet its first four "
                      "characters are dropped, giving the map name '%s'; expected %s"),
                  p.list, p.line, escaped(l.name), EXPECTED_FORM);
     }},
    // As an old DOS or Windows tool saves a file name: "MAP_DM4.QC".
    {[](const parsed_line &l) { return prefix_of(l) != PREFIX || !is_lower_suffix(l.extension); },
     [](const parsed_line &l, const place &p, text_out &out) {
         const std::string written = escaped(l.text.substr(0, l.end + l.extension.size()));
         const std::string lower = lower_case(written), name = escaped(l.name);
         const std::string why =
             std::any_of(l.name.begin(), l.name.end(), is_upper)
                 ? "the map name '" + name + "' keeps its letter case, and a server started " +
                       "with 'map " + lower_case(name) + "' will not match it"
                 : "the loader source includes 'maps/" + lower + "', which systems that tell " +
                       "letter case apart do not find as '" + written + "'";
         out.line(0,
                  FMT("%s:%i: warning: line has 'map_' or '.qc' in upper case, '%s': %s; rename "
                      "the waypoint file in lower case, or list it so: %s"),
                  p.list, p.line, written, why, lower);
     }},
};

const line_form *form_of(const parsed_line &line) {
    for (const line_form &form : LINE_FORMS)
        if (form.has(line))
            return &form;
    return nullptr;
}

// Why the line `l` gives no name.
std::string why_no_name(const parsed_line &l) {
    const std::string_view text = l.text;
    if (text.empty())
        return "the line is blank";
    if (text.size() <= PREFIX.size())
        return "the line has only " + std::to_string(text.size()) +
               (text.size() == 1 ? " character" : " characters") +
               ", and the first four are dropped";
    if (text[4] == '.')
        return "the line holds only an extension after its first four characters";
    if (is_blank(text[4]))
        return "a blank follows its first four characters";
    return "its fifth byte, " + shown_byte(text[4]) + ", is outside printable ASCII";
}

// What each kind of warning says, in the order of warning_kind.
using say_fn = void (*)(const finding &, const map_table &, const place &, text_out &);
const say_fn SAY[] = {
    [](const finding &, const map_table &, const place &p, text_out &out) {
        out.line(0,
                 FMT("%s:%i: warning: line is longer than %i characters and is read as several "
                     "map names"),
                 p.list, p.line, static_cast<int>(LIST_READ_SIZE - 1));
    },
    [](const finding &, const map_table &, const place &p, text_out &out) {
        out.line(0,
                 FMT("%s:%i: warning: line has a carriage return that does not end it (old Mac "
                     "line ends?); only a line feed ends a line"),
                 p.list, p.line);
    },
    [](const finding &, const map_table &, const place &p, text_out &out) {
        out.line(0,
                 FMT("%s:%i: warning: line has a Ctrl-Z, where Windows ends the list; other "
                     "systems read on"),
                 p.list, p.line);
    },
    [](const finding &f, const map_table &, const place &p, text_out &out) {
        out.line(0, FMT("%s:%i: warning: line gives an empty map name: %s; expected %s"), p.list,
                 p.line,
                 f.text.empty() ? std::string("the rest of the long line gives none")
                                : why_no_name(parse(f.text)),
                 EXPECTED_FORM);
    },
    [](const finding &f, const map_table &, const place &p, text_out &out) {
        const parsed_line l = parse(f.text);
        form_of(l)->say(l, p, out);
    },
    [](const finding &f, const map_table &, const place &p, text_out &out) {
        const char bad = *std::find_if_not(f.text.begin(), f.text.end(), is_identifier_byte);
        out.line(0,
                 FMT("%s:%i: warning: map name '%s' has %s, which cannot appear in a QuakeC "
                     "identifier"),
                 p.list, p.line, escaped(f.text), shown_byte(bad));
    },
    [](const finding &f, const map_table &, const place &p, text_out &out) {
        out.line(0,
                 FMT("%s:%i: warning: map name '%s' is longer than %i characters, too long for a "
                     "QuakeC identifier with 'map_' before it"),
                 p.list, p.line, escaped(f.text), static_cast<int>(MAX_IDENTIFIER_NAME_SIZE));
    },
    [](const finding &f, const map_table &table, const place &p, text_out &out) {
        out.line(0, FMT("%s:%i: warning: map name '%s' is already given by line %i"), p.list,
                 p.line, escaped(table.name(f.position)),
                 static_cast<std::int64_t>(table.line(f.earlier)));
    },
    [](const finding &f, const map_table &table, const place &p, text_out &out) {
        out.line(0,
                 FMT("%s:%i: warning: map name '%s' differs only in letter case from '%s' on "
                     "line %i"),
                 p.list, p.line, escaped(table.name(f.position)), escaped(table.name(f.earlier)),
                 static_cast<std::int64_t>(table.line(f.earlier)));
    },
    [](const finding &f, const map_table &table, const place &p, text_out &out) {
        const std::string name = escaped(table.name(f.position));
        out.line(0, FMT("%s:%i: warning: map name '%s' has no waypoint file '%s/map_%s.qc'"),
                 p.list, p.line, name, p.directory, name);
    },
    [](const finding &, const map_table &, const place &p, text_out &out) {
        out.line(0,
                 FMT("%s:%i: warning: the list gives no map names, so the generated files hold "
                     "none; expected one %s per line"),
                 p.list, p.line, EXPECTED_FORM);
    },
};

} // namespace

namespace {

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
            if (table.name(f.position) != first && other == begin)
                other = end;
            if (table.name(f.position) != first || other != begin)
                found.push_back({f.line,
                                 LETTER_CASE,
                                 {},
                                 f.position,
                                 group[table.name(f.position) != first ? begin : other].position});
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
        if (key.size() < PREFIX.size() + SUFFIX.size() || key.compare(0, 4, PREFIX) != 0 ||
            key.compare(key.size() - SUFFIX.size(), SUFFIX.size(), SUFFIX) != 0)
            continue;
        const std::string name = file.substr(4, file.size() - 4 - SUFFIX.size());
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

} // namespace

void list_warnings::take(const list_read &read) {
    const std::string_view text = read.text, name = read.name;
    const bool first = read.line != last_line_;
    last_line_ = read.line;
    if (!first)
        found_.push_back({read.line, SPLIT_LINE, {}});
    // Most lines are map_<name>.qc, with a name that no check below warns about.
    if (first && text.size() == name.size() + 8 && text.substr(0, 4) == PREFIX &&
        text.substr(4 + name.size()) == ".qc\n" && name.size() <= MAX_IDENTIFIER_NAME_SIZE &&
        !name.empty() && std::all_of(name.begin(), name.end(), is_plain_byte))
        return;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\r' && text.data()[i + 1] != '\n') { // the text goes on after the read
            found_.push_back({read.line, STRAY_RETURN, {}});
            break;
        }
    if (first) {
        // The list's first Ctrl-Z has a warning of its own: its line is looked at up to it.
        const std::size_t ctrl_z =
            list_.ctrl_z() - static_cast<std::size_t>(text.data() - list_.text().data());
        const std::string_view line = text.substr(0, ctrl_z);
        const line_form *const form = form_of(parse(line));
        if (form != nullptr && form->say != nullptr)
            found_.push_back({read.line, LINE_FORM, line});
        if (name.empty() && form != &LINE_FORMS[0]) // a directory part, told as such
            found_.push_back({read.line, EMPTY_NAME, line});
    } else if (name.empty()) {
        found_.push_back({read.line, EMPTY_NAME, {}});
    }
    if (!name.empty() && !std::all_of(name.begin(), name.end(), is_identifier_byte))
        found_.push_back({read.line, BAD_CHARACTER, name});
    else if (name.size() > MAX_IDENTIFIER_NAME_SIZE)
        found_.push_back({read.line, TOO_LONG, name});
    upper_case_ = upper_case_ || std::any_of(name.begin(), name.end(), is_upper);
}

void list_warnings::add_table_findings(const map_table &table,
                                       const std::vector<std::string> *waypoints) {
    std::size_t run_start = 0; // first position of the current run of equal names
    for (std::uint32_t i = 0; i < table.count(); ++i) {
        const std::string_view name = table.name(i);
        // Equal names sit together, the earliest line first.
        if (i == 0 || table.name(i - 1) != name)
            run_start = i;
        else if (!name.empty())
            found_.push_back(
                {table.line(i), DUPLICATE_NAME, {}, i, static_cast<std::uint32_t>(run_start)});
        if (waypoints != nullptr && run_start == i && is_usable(name) &&
            !std::binary_search(waypoints->begin(), waypoints->end(), file_key(name)))
            found_.push_back({table.line(i), MISSING_FILE, {}, i});
    }
    if (upper_case_) // only names with upper-case letters can differ in letter case
        find_letter_case(table, found_);
    if (list_.ctrl_z() != NONE) {
        const std::string_view text = list_.text();
        found_.push_back({static_cast<std::uint32_t>(
                              1 + std::count(text.begin(), text.begin() + list_.ctrl_z(), '\n')),
                          CTRL_Z,
                          {}});
    }
    if (table.count() == 0)
        found_.push_back({1, NO_NAMES, {}});
}

std::size_t list_warnings::write(const map_table &table, const std::string &list_path,
                                 const waypoint_files *files, text_out &out) {
    std::vector<std::string> waypoints, unlisted;
    const bool listed = files != nullptr && files->exists && files->error.empty();
    if (listed)
        sort_waypoints(*files, table, waypoints, unlisted);
    add_table_findings(table, listed ? &waypoints : nullptr);
    std::stable_sort(found_.begin(), found_.end(), [](const finding &a, const finding &b) {
        return a.line != b.line ? a.line < b.line : a.kind < b.kind;
    });

    place p{escaped(list_path), 0, escaped(files != nullptr ? files->directory : "../maps")};
    std::size_t written = 0;
    for (std::size_t i = 0; i < found_.size(); ++i) {
        const finding &f = found_[i];
        if (i > 0 && found_[i - 1].line == f.line && found_[i - 1].kind == f.kind)
            continue;
        p.line = f.line;
        SAY[f.kind](f, table, p, out);
        ++written;
    }
    if (files != nullptr && !files->exists && table.count() != 0) {
        out.line(0,
                 FMT("%s: warning: no waypoint directory: the include lines of the generated "
                     "source look for map_<name>.qc files there"),
                 p.directory);
        ++written;
    }
    if (files != nullptr && files->exists && !files->error.empty()) {
        out.line(0, FMT("%s: warning: cannot list the waypoint directory: %s"), p.directory,
                 escaped(files->error));
        ++written;
    }
    for (const std::string &file : unlisted)
        out.line(0, FMT("%s/%s: warning: waypoint file is not in the map list '%s'"), p.directory,
                 escaped(file), p.list);
    out.flush();
    return written + unlisted.size();
}
