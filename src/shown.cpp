// How messages show text and paths.
#include "shown.h"

namespace {

// With -C, where the run works, as the user named it from where they started ("mod/maps/"),
// so that messages name paths that they can open: "mod/maps/../maps.h". Empty without -C.
std::string shown_prefix;

bool is_separator(char c) {
    return c == '/' || (WINDOWS_COMMAND_LINE && c == '\\');
}

// Whether `path` is absolute: "/dir"; on Windows also "\dir", "X:\dir" and "X:/dir".
bool is_absolute(const std::string &path) {
    return !path.empty() && (is_separator(path[0]) || (WINDOWS_COMMAND_LINE && path.size() > 2 &&
                                                       path[1] == ':' && is_separator(path[2])));
}

} // namespace

std::size_t shown_size(std::string_view text) {
    const auto byte = [&](std::size_t i) -> unsigned char { return i < text.size() ? text[i] : 0; };
    const unsigned char lead = byte(0);
    const std::size_t size = lead < 0x80                   ? 1
                             : lead < 0xc0 || lead >= 0xf8 ? 0
                                                           : 2 + (lead >= 0xe0) + (lead >= 0xf0);
    char32_t code = lead & (size == 1 ? 0x7f : 0x7f >> size);
    std::size_t i = 1;
    for (; i < size && (byte(i) & 0xc0) == 0x80; ++i)
        code = code << 6 | (byte(i) & 0x3f);
    const char32_t least[] = {0x110000, 0x20, 0x80, 0x800, 0x10000}; // no lead, C0, overlong
    const bool hidden = i < size || code < least[size] || code > 0x10ffff ||
                        (code >= 0x7f && code < 0xa0) || (code >= 0xd800 && code < 0xe000) ||
                        code == 0x061c || code == 0x200e || code == 0x200f ||
                        (code >= 0x2028 && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
    return hidden ? 0 : size;
}

std::string escaped(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0, size = 0; i < text.size(); i += size != 0 ? size : 1) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const char hex[] = {'\\', 'x', "0123456789abcdef"[byte >> 4],
                            "0123456789abcdef"[byte & 15]};
        size = shown_size(text.substr(i));
        shown += size != 0 ? text.substr(i, size) : std::string_view(hex, 4);
    }
    return shown;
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
