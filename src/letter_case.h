// Letter case in ASCII, as map names and the platform's file names compare it.
#pragma once

#include <string>
#include <string_view>

inline bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}

// `text` with A to Z in lower case.
inline std::string lower_case(std::string_view text) {
    std::string lower(text);
    for (char &c : lower)
        c = is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}
