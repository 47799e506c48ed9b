// The forms of a list line: taking a line apart, the test of each form, and its message.
#include "line_forms.h"

#include <algorithm>

#include "escaped.h"
#include "list_reader.h"

const char *const WAYPOINT_FORM = "map_<name>.qc";

bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}

std::string lower_case(std::string_view text) {
    std::string lower(text);
    for (char &c : lower)
        c = is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

namespace {

const std::string_view PREFIX = "map_", SUFFIX = ".qc";
const std::string FORM = WAYPOINT_FORM;
const std::size_t NONE = std::string_view::npos;

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// A list line taken apart, as the forms below look at it.
struct parsed_line {
    std::string_view text;      // the line up to its carriage return or line feed
    std::string_view name;      // the map name it gives
    std::size_t end = 0;        // where the name ends (after the prefix at least)
    std::string_view extension; // from the "." that ends the name to the next blank
    std::size_t after = 0;      // where the extension, or else the name, is followed by a blank
    std::size_t odd = 0; // the first byte from `end` on outside printable ASCII and not blank
};

parsed_line parse(std::string_view line) {
    parsed_line l;
    const std::string_view text = l.text = line.substr(0, line.find_first_of("\r\n"));
    for (l.end = PREFIX.size(); l.end < text.size() && !ends_name(text[l.end]);)
        ++l.end;
    l.name = text.size() > PREFIX.size() ? text.substr(4, l.end - 4) : "";
    for (l.after = l.end; l.after < text.size() && !is_blank(text[l.after]);)
        ++l.after;
    if (l.end < text.size() && text[l.end] == '.')
        l.extension = text.substr(l.end, l.after - l.end);
    for (l.odd = l.end; l.odd < text.size(); ++l.odd)
        if ((text[l.odd] < 0x20 || text[l.odd] >= 0x7f) && !is_blank(text[l.odd]))
            break;
    return l;
}

// The prefix and the extension as written on the line, in any letter case.
std::string_view prefix_of(const parsed_line &l) {
    return l.text.substr(0, PREFIX.size());
}
bool is_suffix(std::string_view extension) {
    return extension.empty() || lower_case(extension) == SUFFIX;
}

// Names the character at `at` as messages show it ('ö', '\xe9'), and its column.
std::string odd_character(std::string_view text, std::size_t at) {
    const std::size_t size = std::max<std::size_t>(shown_size(text.substr(at)), 1);
    return "'" + escaped(text.substr(at, size)) + "', column " + std::to_string(at + 1);
}

// The forms of a line that is not map_<name>.qc, each with its test and its message, given
// the waypoint directory; a line is told the first form that it has.
struct form_rule {
    line_form form;
    bool (*has)(const parsed_line &);
    std::string (*say)(const parsed_line &, const std::string &); // null: an empty name's
};

const form_rule FORM_RULES[] = {
    {line_form::directory_part,
     [](const parsed_line &l) { return l.text.find_last_of("/\\") != NONE; },
     [](const parsed_line &l, const std::string &directory) {
         return "line has a directory part, '" +
                escaped(l.text.substr(0, l.text.find_last_of("/\\") + 1)) +
                "'; the list holds the waypoint file names alone, " + FORM + ", as they stand in " +
                directory;
     }},
    {line_form::no_name, [](const parsed_line &l) { return l.name.empty(); }, nullptr},
    {line_form::other, [](const parsed_line &l) { return l.odd < l.text.size() && l.odd == l.end; },
     [](const parsed_line &l, const std::string &) {
         return "map name '" + escaped(l.name) + "' is cut short at " +
                odd_character(l.text, l.odd) + ", which is outside printable ASCII; expected " +
                FORM + " in ASCII";
     }},
    {line_form::other, [](const parsed_line &l) { return l.odd < l.text.size(); },
     [](const parsed_line &l, const std::string &) {
         return "line has " + odd_character(l.text, l.odd) + ", after the map name '" +
                escaped(l.name) + "', which is outside printable ASCII; expected " + FORM +
                " in ASCII";
     }},
    {line_form::other,
     [](const parsed_line &l) { return l.text.find_first_not_of(" \t", l.after) != NONE; },
     [](const parsed_line &l, const std::string &) {
         return "line has words after the map name '" + escaped(l.name) +
                "', which are ignored; expected " + FORM + " alone on the line";
     }},
    {line_form::other, [](const parsed_line &l) { return !is_suffix(l.extension); },
     [](const parsed_line &l, const std::string &) {
         return "line has the extension '" + escaped(l.extension) + "', not '.qc'; expected " +
                FORM;
     }},
    {line_form::other, [](const parsed_line &l) { return lower_case(prefix_of(l)) != PREFIX; },
     [](const parsed_line &l, const std::string &) {
         return "line does not start with 'map_', yet its first four characters are dropped, "
                "giving the map name '" +
                escaped(l.name) + "'; expected " + FORM;
     }},
    // As old DOS and Windows tools save file names: "MAP_DM4.QC".
    {line_form::other,
     [](const parsed_line &l) {
         return prefix_of(l) != PREFIX || (!l.extension.empty() && l.extension != SUFFIX);
     },
     [](const parsed_line &l, const std::string &) {
         const std::string written = escaped(l.text.substr(0, l.end + l.extension.size()));
         const std::string name = escaped(l.name), lower = "map_" + lower_case(name) + ".qc";
         return "line has 'map_' or '.qc' in upper case, '" + written + "': " +
                (std::any_of(l.name.begin(), l.name.end(), is_upper)
                     ? "the map name '" + name + "' keeps its letter case, and a server " +
                           "started with 'map " + lower_case(name) + "' will not match it"
                     : "the loader source includes 'maps/map_" + name +
                           ".qc', which systems that " + "tell letter case apart do not find as '" +
                           written + "'") +
                "; rename the waypoint file in lower case, or list it so: " + lower;
     }},
};

// The rule of the first form that `l` has, or null for map_<name>.qc.
const form_rule *rule_of(const parsed_line &l) {
    for (const form_rule &rule : FORM_RULES)
        if (rule.has(l))
            return &rule;
    return nullptr;
}

// Why the line `text` gives no name.
std::string why_no_name(std::string_view line) {
    const std::string_view text = parse(line).text;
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
    return "the name would start at " + odd_character(text, 4) +
           ", which is outside printable ASCII";
}

} // namespace

line_form form_of(std::string_view line) {
    const form_rule *rule = rule_of(parse(line));
    return rule != nullptr ? rule->form : line_form::waypoint;
}

std::string form_warning(std::string_view line, const std::string &directory) {
    const parsed_line l = parse(line);
    return rule_of(l)->say(l, directory);
}

std::string empty_name_warning(std::string_view line) {
    return "line gives an empty map name: " + why_no_name(line) + "; expected " + FORM;
}
