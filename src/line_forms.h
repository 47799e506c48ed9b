// The forms of a list line: how one departs from map_<name>.qc, and what a warning says of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The form that every list line should have, as warnings name it, and its parts around the name.
constexpr std::string_view WAYPOINT_FORM = "map_<name>.qc";
constexpr std::string_view WAYPOINT_PREFIX = "map_", WAYPOINT_SUFFIX = ".qc";

// How a list line departs from the form map_<name>.qc: the first of these that applies. A name
// may be cut short at a byte outside printable ASCII, or have one after it (odd_byte); "map_"
// or ".qc" may be in upper case.
enum class line_form {
    waypoint,
    directory_part,
    no_name,
    cut_short,
    odd_byte,
    words_after,
    other_extension,
    no_prefix,
    upper_case
};

// The form of `line`, a list line's first read up to the list's first Ctrl-Z, from which the
// reader took a name of `name_size` bytes.
line_form form_of(std::string_view line, std::size_t name_size);
// What a warning says of such a line whose form is neither waypoint nor no_name, naming the
// waypoint `directory` as messages name it. Bytes are shown as escaped() shows them.
std::string form_warning(std::string_view line, std::size_t name_size,
                         const std::string &directory);
// What a warning says of a line that gives an empty name: why.
std::string empty_name_warning(std::string_view line);
