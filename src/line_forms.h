// The forms of a list line: how one departs from map_<name>.qc, and what a warning says of it.
#pragma once

#include <string>
#include <string_view>

// The form that every list line should have, as warnings name it.
extern const char *const WAYPOINT_FORM;

// How a list line departs from the form map_<name>.qc: the first of these that applies.
// `other` stands for a name cut short at a byte outside printable ASCII, such a byte after the
// name, words after it, an extension other than ".qc", a start other than "map_", and "map_"
// or ".qc" in upper case. A line is its first read, its line end aside.
enum class line_form { waypoint, directory_part, no_name, other };
line_form form_of(std::string_view line);

// What a warning says of a line of the form directory_part or other, that names the waypoint
// `directory`; or, for a line that gives an empty name, why. Bytes are shown as escaped()
// shows them.
std::string form_warning(std::string_view line, const std::string &directory);
std::string empty_name_warning(std::string_view line);

// The helpers that warnings share: text with A to Z in lower case.
bool is_upper(char c);
std::string lower_case(std::string_view text);
