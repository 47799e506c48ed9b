// The map list reader: lines of the list file into names of the map table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "map_table.h"

// Longest piece of a line taken by one read: 255 bytes, the line feed included.
constexpr std::size_t LIST_READ_SIZE = 255;
// Characters dropped from the front of every piece ("map_" in "map_dm4.qc").
constexpr std::size_t LIST_PREFIX_SIZE = 4;
// Longest possible map name.
constexpr std::size_t MAX_NAME_SIZE = LIST_READ_SIZE - LIST_PREFIX_SIZE;

// Turns the bytes of a map list, given in blocks of any size, into names:
// every read takes the bytes up to and including the next line feed, at most 255 of them;
// the first four are dropped, and the name ends before the first "." or the first byte that,
// read as a signed 8-bit value, is not above 0x20 (controls, space, CR, LF, 0x80..0xFF).
// Every read gives a name, an empty one included. A carriage return that no line feed follows
// is noted in the table by its line.
class map_list_reader {
  public:
    explicit map_list_reader(map_table &table) : table_(table) {}
    // False once the table is full.
    bool feed(const char *data, std::size_t size);
    // Ends the list: a last line without a line feed still counts.
    bool finish();

  private:
    bool add_piece(bool ends_line);

    map_table &table_;
    char piece_[LIST_READ_SIZE];
    std::size_t used_ = 0;
    bool mid_line_ = false;     // the last piece ended for want of room, not at a line feed
    std::uint32_t line_ = 1;    // the physical line being read
    bool after_return_ = false; // the last byte was a carriage return
};

// Reads the list file at `path` in text mode into an empty table, as the text it holds: a UTF-8
// byte order mark is skipped, and a list that starts with a UTF-16 byte order mark (little or
// big endian) is read as the same text in UTF-8, its CR LF line ends read as text mode reads
// them; units that cannot be decoded become U+FFFD. On failure returns false and
// sets `error` to a complete message, e.g. "cannot open map list 'x.txt': No such file or
// directory"; the table is then incomplete and must not be used.
bool read_map_list(const char *path, map_table &table, std::string &error);
