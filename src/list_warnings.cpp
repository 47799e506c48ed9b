// Warnings about list lines whose names will not make valid QuakeC.
#include "list_warnings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// In the order they are given for one line.
enum warning_kind : std::uint8_t { SPLIT_LINE, EMPTY_NAME, BAD_CHARACTER, DUPLICATE_NAME };

struct warning {
    std::uint32_t line;
    warning_kind kind;
    std::size_t position; // of the name in the table
    std::uint32_t earlier_line;
};

bool is_identifier_byte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_identifier_text(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return is_identifier_byte(c); });
}

std::string shown_byte(char c) {
    char text[8];
    if (c > 0x20 && c < 0x7f)
        std::snprintf(text, sizeof text, "'%c'", c);
    else
        std::snprintf(text, sizeof text, "0x%02x", static_cast<unsigned char>(c));
    return text;
}

} // namespace

void warn_about_list(const map_table &table, const std::string &list_path, text_out &out) {
    std::vector<warning> found;
    for (const std::uint32_t line : table.split_lines())
        found.push_back({line, SPLIT_LINE, 0, 0});
    std::size_t run_start = 0; // first position of the current run of equal names
    std::string_view previous;
    for (std::size_t i = 0; i < table.count(); ++i) {
        const std::string_view name = table.name(i);
        if (name.empty())
            found.push_back({table.line(i), EMPTY_NAME, i, 0});
        else if (!is_identifier_text(name))
            found.push_back({table.line(i), BAD_CHARACTER, i, 0});
        // Equal names sit together, the earliest line first.
        if (i == 0 || previous != name)
            run_start = i;
        else if (!name.empty())
            found.push_back({table.line(i), DUPLICATE_NAME, i, table.line(run_start)});
        previous = name;
    }
    std::stable_sort(found.begin(), found.end(), [](const warning &a, const warning &b) {
        return a.line != b.line ? a.line < b.line : a.kind < b.kind;
    });

    const warning *last = nullptr;
    for (const warning &w : found) {
        if (last != nullptr && last->line == w.line && last->kind == w.kind)
            continue;
        last = &w;
        const std::string where = list_path + ":" + std::to_string(w.line) + ": warning: ";
        const std::string_view name = table.name(w.position);
        switch (w.kind) {
        case SPLIT_LINE:
            out.line(0, FMT("%sline is longer than %i characters and is read as several map names"),
                     where, static_cast<int>(LIST_READ_SIZE - 1));
            break;
        case EMPTY_NAME:
            out.line(0, FMT("%sline gives an empty map name"), where);
            break;
        case BAD_CHARACTER: {
            const char bad = *std::find_if_not(name.begin(), name.end(), is_identifier_byte);
            out.line(0, FMT("%smap name '%s' has %s, which cannot appear in a QuakeC identifier"),
                     where, name, shown_byte(bad));
            break;
        }
        case DUPLICATE_NAME:
            out.line(0, FMT("%smap name '%s' is already given by line %i"), where, name,
                     static_cast<std::int64_t>(w.earlier_line));
            break;
        }
    }
    out.flush();
}
