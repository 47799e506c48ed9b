// Bytes as messages show them: anything outside printable ASCII as \xhh.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// `text` with each byte outside printable ASCII (0x20 to 0x7e) written as "\xhh", so that no
// control code, line feed or piece of a character from a file name or a list line reaches a
// terminal or a log as it is.
inline std::string escaped(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        char hex[8];
        const bool printable = c >= 0x20 && c < 0x7f;
        if (!printable)
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
        shown += printable ? std::string_view(&c, 1) : std::string_view(hex);
    }
    return shown;
}
