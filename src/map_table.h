// The map table: names derived from the map list, stored compactly, sorted in byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "big_allocator.h"

// Longest piece of a line taken by one read: 255 bytes, the line feed included.
constexpr std::size_t LIST_READ_SIZE = 255;
// Characters dropped from the front of every piece ("map_" in "map_dm4.qc").
constexpr std::size_t LIST_PREFIX_SIZE = 4;
// Longest possible map name.
constexpr std::size_t MAX_NAME_SIZE = LIST_READ_SIZE - LIST_PREFIX_SIZE;

// All names of one run. Filled by map_list_reader (or read_map_list), then sorted once by
// sort_map_table and only read afterwards. Holds any number of names.
class map_table {
  public:
    // Number of names; each read of the list gives one, empty names included.
    std::size_t count() const { return starts_.size() - 1; }
    // Name at a position in table order; any position at or past count() gives "".
    std::string_view name(std::size_t position) const {
        return position < count() ? stored(position) : std::string_view();
    }
    // 1-based physical line of the list that the name at a position came from.
    std::uint32_t line(std::size_t position) const;
    // Lines of the list longer than one read, so that they gave more than one name.
    std::vector<std::uint32_t> split_lines() const;

  private:
    friend class map_list_reader;
    friend void sort_map_table(map_table &table);
    std::string_view stored(std::size_t index) const {
        return std::string_view(names_.data() + starts_[index],
                                starts_[index + 1] - starts_[index]);
    }

    // Names back to back, in table order (list order until sorted, so the emitters' passes
    // over the table read memory front to back).
    using name_bytes = std::basic_string<char, std::char_traits<char>, big_allocator<char>>;
    using numbers = std::vector<std::uint32_t, big_allocator<std::uint32_t>>;
    name_bytes names_;
    numbers starts_{0}; // where name i starts; one past the last ends it
    numbers order_;     // once sorted: the list index of the name at each position
    // List indexes of the reads that went on with the line of the read before (long lines).
    std::vector<std::uint32_t> continued_;
};

// Turns the bytes of a map list, given in pieces of any size, into names:
// every read takes the bytes up to and including the next line feed, at most 255 of them;
// the first four are dropped, and the name ends before the first "." or the first byte that,
// read as a signed 8-bit value, is not above 0x20 (controls, space, CR, LF, 0x80..0xFF).
// Every read gives a name, an empty one included.
class map_list_reader {
  public:
    explicit map_list_reader(map_table &table) : table_(table) {}
    // False once the table is full (more names than a 32-bit index can count).
    bool feed(const char *data, std::size_t size);
    // Ends the list: a last line without a line feed still counts.
    bool finish();
    // Optional: the size of the whole list, if known, so storage is set aside once.
    void expect(std::uint64_t list_size);

  private:
    bool add_piece(const char *piece, std::size_t size, bool ends_line);

    map_table &table_;
    char piece_[LIST_READ_SIZE];
    std::size_t used_ = 0;
    bool mid_line_ = false; // the last piece ended for want of room, not at a line feed
};

// Reads the list file at `path` in text mode into an empty table. On failure returns false and
// sets `error` to a complete message, e.g. "cannot open map list 'x.txt': No such file or
// directory"; the table is then incomplete and must not be used.
bool read_map_list(const char *path, map_table &table, std::string &error);

// Puts the names in ascending byte order (unsigned, a prefix first); equal names keep their
// list order.
void sort_map_table(map_table &table);
