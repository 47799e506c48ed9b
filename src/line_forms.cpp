// The forms of a list line: taking a line apart, its form, and what a warning says of it.
#include "line_forms.h"

#include <algorithm>

#include "escaped.h"
#include "letter_case.h"

namespace {

const std::string FORM(WAYPOINT_FORM);
const std::size_t NONE = std::string_view::npos;

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// A list line taken apart around the name that the reader took from it.
struct line_parts {
    std::string_view text;      // the line up to its carriage return or line feed
    std::string_view name;      // the map name it gives
    std::size_t end = 0;        // where the name ends (after the prefix at least)
    std::string_view extension; // from the "." that ends the name to the next blank
    std::size_t after = 0;      // where the extension, or else the name, is followed by a blank
    std::size_t odd = 0; // the first byte from `end` on outside printable ASCII and not blank
};

line_parts parts_of(std::string_view line, std::size_t name_size) {
    line_parts l;
    const std::string_view text = l.text = line.substr(0, line.find_first_of("\r\n"));
    // The name ends at a byte that ends names, so within the text; a Ctrl-Z may cut the line
    // short of the prefix.
    const std::size_t prefix = WAYPOINT_PREFIX.size();
    l.name = text.size() > prefix ? text.substr(prefix, name_size) : "";
    l.end = prefix + l.name.size();
    for (l.after = l.end; l.after < text.size() && !is_blank(text[l.after]);)
        ++l.after;
    if (l.end < text.size() && text[l.end] == '.')
        l.extension = text.substr(l.end, l.after - l.end);
    for (l.odd = l.end; l.odd < text.size(); ++l.odd)
        if ((text[l.odd] < 0x20 || text[l.odd] >= 0x7f) && !is_blank(text[l.odd]))
            break;
    return l;
}

line_form form_of(const line_parts &l) {
    if (l.text.find_last_of("/\\") != NONE)
        return line_form::directory_part;
    if (l.name.empty())
        return line_form::no_name;
    if (l.odd < l.text.size())
        return l.odd == l.end ? line_form::cut_short : line_form::odd_byte;
    if (l.text.find_first_not_of(" \t", l.after) != NONE)
        return line_form::words_after;
    if (!l.extension.empty() && lower_case(l.extension) != WAYPOINT_SUFFIX)
        return line_form::other_extension;
    const std::string_view prefix = l.text.substr(0, WAYPOINT_PREFIX.size());
    if (lower_case(prefix) != WAYPOINT_PREFIX)
        return line_form::no_prefix;
    // As old DOS and Windows tools save file names: "MAP_DM4.QC".
    if (prefix != WAYPOINT_PREFIX || (!l.extension.empty() && l.extension != WAYPOINT_SUFFIX))
        return line_form::upper_case;
    return line_form::waypoint;
}

// Names the character at `at` as messages show it ('ö', '\xe9'), and its column.
std::string odd_character(std::string_view text, std::size_t at) {
    const std::size_t size = std::max<std::size_t>(shown_size(text.substr(at)), 1);
    return "'" + escaped(text.substr(at, size)) + "', column " + std::to_string(at + 1);
}

std::string upper_case_warning(const line_parts &l) {
    const std::string written = escaped(l.text.substr(0, l.end + l.extension.size()));
    const std::string name = escaped(l.name), lower = lower_case(name);
    const std::string effect =
        std::any_of(l.name.begin(), l.name.end(), is_upper)
            ? "the map name '" + name + "' keeps its letter case, and a server started with 'map " +
                  lower + "' will not match it"
            : "the loader source includes 'maps/map_" + name +
                  ".qc', which systems that tell letter case apart do not find as '" + written +
                  "'";
    return "line has 'map_' or '.qc' in upper case, '" + written + "': " + effect +
           "; rename the waypoint file in lower case, or list it so: map_" + lower + ".qc";
}

} // namespace

line_form form_of(std::string_view line, std::size_t name_size) {
    return form_of(parts_of(line, name_size));
}

std::string form_warning(std::string_view line, std::size_t name_size,
                         const std::string &directory) {
    const line_parts l = parts_of(line, name_size);
    const std::string name = escaped(l.name);
    switch (form_of(l)) {
    case line_form::directory_part:
        return "line has a directory part, '" +
               escaped(l.text.substr(0, l.text.find_last_of("/\\") + 1)) +
               "'; the list holds the waypoint file names alone, " + FORM + ", as they stand in " +
               directory;
    case line_form::cut_short:
        return "map name '" + name + "' is cut short at " + odd_character(l.text, l.odd) +
               ", which is outside printable ASCII; expected " + FORM + " in ASCII";
    case line_form::odd_byte:
        return "line has " + odd_character(l.text, l.odd) + ", after the map name '" + name +
               "', which is outside printable ASCII; expected " + FORM + " in ASCII";
    case line_form::words_after:
        return "line has words after the map name '" + name + "', which are ignored; expected " +
               FORM + " alone on the line";
    case line_form::other_extension:
        return "line has the extension '" + escaped(l.extension) + "', not '.qc'; expected " + FORM;
    case line_form::no_prefix:
        return "line does not start with 'map_', yet its first four characters are dropped, "
               "giving the map name '" +
               name + "'; expected " + FORM;
    case line_form::upper_case:
        return upper_case_warning(l);
    case line_form::waypoint:
    case line_form::no_name:
        break;
    }
    return "";
}

std::string empty_name_warning(std::string_view line) {
    const std::string_view text = line.substr(0, line.find_first_of("\r\n"));
    const std::size_t prefix = WAYPOINT_PREFIX.size();
    std::string why;
    if (text.empty())
        why = "the line is blank";
    else if (text.size() <= prefix)
        why = "the line has only " + std::to_string(text.size()) +
              (text.size() == 1 ? " character" : " characters") +
              ", and the first four are dropped";
    else if (text[prefix] == '.')
        why = "the line holds only an extension after its first four characters";
    else if (is_blank(text[prefix]))
        why = "a blank follows its first four characters";
    else
        why = "the name would start at " + odd_character(text, prefix) +
              ", which is outside printable ASCII";
    return "line gives an empty map name: " + why + "; expected " + FORM;
}
