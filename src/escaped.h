// Bytes as messages show them: printable UTF-8 as it is, anything else as \xhh.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// The size of the character that `text` starts with, where messages show it as it is: valid
// UTF-8 for a printable character, not a C1 control, U+2028, U+2029 or a direction mark or
// override. 0 where its first byte is shown as \xhh: a C0 control, DEL, or a byte of no such
// character (overlong forms, surrogates, beyond U+10FFFF, sequences cut short).
inline std::size_t shown_size(std::string_view text) {
    const auto byte = [&](std::size_t i) -> unsigned char { return i < text.size() ? text[i] : 0; };
    const unsigned char lead = byte(0);
    const std::size_t size = lead < 0x80                   ? 1
                             : lead < 0xc0 || lead >= 0xf8 ? 0
                                                           : 2 + (lead >= 0xe0) + (lead >= 0xf0);
    char32_t code = lead & (size == 1 ? 0x7f : 0x7f >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        code = code << 6 | (byte(i) & 0x3f);
    }
    const char32_t least[] = {0x110000, 0x20, 0x80, 0x800, 0x10000}; // below: no lead, C0, overlong
    const bool hidden = code < least[size] || code > 0x10ffff || (code >= 0x7f && code < 0xa0) ||
                        (code >= 0xd800 && code < 0xe000) || code == 0x061c || code == 0x200e ||
                        code == 0x200f || (code >= 0x2028 && code <= 0x202e) ||
                        (code >= 0x2066 && code <= 0x2069);
    return hidden ? 0 : size;
}

// `text` with each byte that shown_size does not show as it is written as "\xhh", so that no
// control code, line feed, piece of a character or change of writing direction from a file
// name or a list line reaches a terminal or a log as it is, while names in any language read.
inline std::string escaped(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0, size = 0; i < text.size(); i += size != 0 ? size : 1) {
        size = shown_size(text.substr(i));
        char hex[8];
        if (size == 0)
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(text[i]));
        shown += size != 0 ? text.substr(i, size) : std::string_view(hex);
    }
    return shown;
}

// The character that `text` starts with, quoted, as warnings name an odd one: 'ö', or '\xe9'.
inline std::string shown_character(std::string_view text) {
    const std::size_t size = shown_size(text);
    return "'" + escaped(text.substr(0, size != 0 ? size : 1)) + "'";
}
