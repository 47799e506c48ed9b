// Bytes as messages show them: printable UTF-8 as it is, anything else as \xhh.
#pragma once

#include <string>
#include <string_view>

// The size of the character that `text` starts with, valid UTF-8 for a printable character,
// but for C1 controls, U+2028, U+2029 and direction marks and overrides; else 0: a C0 control,
// DEL, or a byte of no such character (overlong forms, surrogates, beyond U+10FFFF, cut short).
inline std::size_t shown_size(std::string_view text) {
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

// `text` with its characters of shown_size as they are and each other byte as "\xhh": names in
// any language read, while no control code, line end or change of writing direction gets out.
inline std::string escaped(std::string_view text) {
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
