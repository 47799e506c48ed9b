// How messages show paths and text.
#include "shown.h"

namespace {

// With -C, where the run works, as the user named it from where they started ("mod/maps/"),
// so that messages name paths that they can open: "mod/maps/../maps.h". Empty without -C.
std::string shown_prefix;

bool is_separator(char c) {
    return c == '/' || (WINDOWS_COMMAND_LINE && c == '\\');
}

} // namespace

bool is_absolute(const std::string &path) {
    return !path.empty() && (is_separator(path[0]) || (WINDOWS_COMMAND_LINE && path.size() > 2 &&
                                                       path[1] == ':' && is_separator(path[2])));
}

void note_directory_change(const std::string &directory, const std::string &here) {
    // "X:" and "X:dir" lead from drive X's own working directory: name the place in full.
    if (WINDOWS_COMMAND_LINE && directory.size() > 1 && directory[1] == ':' &&
        !is_absolute(directory))
        shown_prefix = here;
    else
        shown_prefix = is_absolute(directory) ? directory : shown_prefix + directory;
    if (!shown_prefix.empty() && !is_separator(shown_prefix.back()))
        shown_prefix += WINDOWS_COMMAND_LINE && shown_prefix.find('\\') != std::string::npos &&
                                shown_prefix.find('/') == std::string::npos
                            ? '\\'
                            : '/';
}

std::string shown(const std::string &path) {
    return escaped(path.empty() || is_absolute(path) ? path : shown_prefix + path);
}

std::string open_failure(const std::string &reason, const opened_file &opened) {
    return opened.link_refused ? "the symbolic link '" + shown(opened.destination) + "' " + reason
                               : reason;
}
