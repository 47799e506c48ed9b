// The map table: the names that the reads of the map list give, with their lines, sorted in
// byte order and held back to back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "big_block.h"

// All names of one run. Filled from the reads of the list, in list order, then sorted once by
// sort_map_table and only read afterwards.
class map_table {
  public:
    map_table() = default;
    // A table for the names of a list whose text is `list_text` (see list_reader.h), which must
    // stay as it is until the table is sorted.
    explicit map_table(std::string_view list_text);

    // Adds the name of a read on line `line`, in list order. `name` is a view into the list's
    // text that ends as a read's name does: the byte after it ends a name, unless it is
    // MAX_NAME_SIZE long.
    void add(std::string_view name, std::uint32_t line);

    // Once sorted: the number of names, each read of the list giving one (empty ones included).
    std::size_t count() const { return count_; }
    // The name at a position; any position at or past count() gives "".
    std::string_view name(std::size_t position) const {
        if (position >= count())
            return std::string_view();
        const std::size_t end =
            position + 1 < count() ? entries()[position + 1].start : names_size_;
        return std::string_view(names_.data() + entries()[position].start,
                                end - entries()[position].start);
    }
    // The 1-based line of the list that the name at a position came from.
    std::uint32_t line(std::size_t position) const { return entries()[position].line; }

  private:
    friend void sort_map_table(map_table &table);
    struct entry {
        std::uint64_t head;  // the name's first 8 bytes, big-endian and zero-padded: its sort key
        std::uint32_t start; // where the name starts: in the list's text, once sorted in names_
        std::uint32_t line;
    };

    entry *entries() const { return reinterpret_cast<entry *>(entries_.data()); }

    const char *text_ = nullptr; // the list's text, until sorted
    // Mapped blocks, not vectors: nothing is filled or copied before it is used.
    big_block entries_;
    std::size_t count_ = 0, room_ = 0; // entries, and room for them
    // The names back to back in table order, which the emitters read front to back many times:
    // much faster than reading them in a scattered order.
    big_block names_;
    std::size_t names_size_ = 0; // of all names
};

// Puts the names in ascending byte order (unsigned, a prefix first), equal names in list
// order, and copies them out of the list's text.
void sort_map_table(map_table &table);
