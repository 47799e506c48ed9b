// The map list reader: lines of the list file into names of the map table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "file_system.h"
#include "map_table.h"

// The list path that stands for standard input, and how messages name it.
constexpr const char *STANDARD_INPUT_PATH = "-";
constexpr const char *STANDARD_INPUT_NAME = "<stdin>";

// Turns the bytes of a map list, given in blocks of any size, into names. Where the platform
// reads text files in text mode (LIST_TEXT_MODE: Windows), a CR LF pair is read as a line feed
// and a Ctrl-Z ends the text, as that mode reads them; elsewhere both are ordinary bytes.
// Then every read takes the bytes up to and including the next line feed, at most 255 of them;
// the first four are dropped, and the name ends before the first "." or the first byte that,
// read as a signed 8-bit value, is not above 0x20 (controls, space, CR, LF, 0x80..0xFF).
// Every read gives a name, an empty one included. A carriage return that no line feed follows,
// and the first Ctrl-Z, are noted in the table by their line on every platform.
class map_list_reader {
  public:
    explicit map_list_reader(map_table &table, bool text_mode = LIST_TEXT_MODE)
        : table_(table), text_mode_(text_mode) {}
    // Text decoded from UTF-16, which text mode never saw: a Ctrl-Z in it is a character
    // like any other on every platform.
    void take_decoded_text() { decoded_ = true; }
    // False once the table is full.
    bool feed(const char *data, std::size_t size);
    // True once text mode has met a Ctrl-Z: nothing after it is read.
    bool ended() const { return ended_; }
    // Ends the list: a last line without a line feed still counts.
    bool finish();

  private:
    // The length of the line at the start of `data`, its line feed included, with its `name`
    // and whether that is `plain` (see list_warnings.h), when it fits in one read, is longer
    // than the prefix and has no carriage return or Ctrl-Z; else 0.
    static std::size_t plain_line(const char *data, std::size_t size, std::string_view &name,
                                  bool &plain);
    bool take(char byte);
    bool add_piece(bool ends_line);

    map_table &table_;
    const bool text_mode_;
    char piece_[LIST_READ_SIZE];
    std::size_t used_ = 0;
    bool mid_line_ = false;     // the last piece ended for want of room, not at a line feed
    std::uint32_t line_ = 1;    // the physical line being read
    bool after_return_ = false; // the last byte was a carriage return
    bool held_return_ = false;  // text mode: that carriage return is not taken yet
    bool ended_ = false;        // text mode has met a Ctrl-Z
    bool decoded_ = false;
};

// How messages and warnings name the list at `path`.
std::string list_name(const std::string &path);

// Reads the map list at `path` ("-": standard input) through one open, in binary, into an
// empty table. A UTF-8 byte order mark is skipped, and a list that starts with a UTF-16 byte
// order mark (little or big endian) is read as the same text in UTF-8; units that cannot be
// decoded become U+FFFD. On failure returns false and sets `error` to a complete message,
// e.g. "cannot open map list 'x.txt': No such file or directory"; the table is then
// incomplete and must not be used.
bool read_map_list(const std::string &path, map_table &table, std::string &error);
