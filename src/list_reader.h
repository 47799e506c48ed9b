// The map list reader: the list file into one buffer, and that buffer into reads, each of
// which gives one map name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "big_block.h"
#include "file_system.h"

// Longest piece of a list line taken by one read: 255 characters, the line feed included.
constexpr std::size_t LIST_READ_SIZE = 255;
// Characters dropped from the front of every read ("map_" in "map_dm4.qc").
constexpr std::size_t LIST_PREFIX_SIZE = 4;
constexpr std::size_t MAX_NAME_SIZE = LIST_READ_SIZE - LIST_PREFIX_SIZE;
// Longest list read: offsets and line numbers in it fit in 32 bits.
constexpr std::size_t MAX_LIST_SIZE = 0xfffffffe;
// The list path that stands for standard input, and how messages name it.
constexpr const char *STANDARD_INPUT_PATH = "-", *STANDARD_INPUT_NAME = "<stdin>";

// Ends a name: "." or any byte that is not above 0x20 as a signed 8-bit value (controls,
// space, CR, LF, 0x80..0xFF).
inline bool ends_name(char byte) {
    return byte == '.' || static_cast<signed char>(byte) <= 0x20;
}
// The size of the name at `name`: up to the first byte that ends a name, at most `most` bytes.
inline std::size_t name_size(const char *name, std::size_t most = MAX_NAME_SIZE) {
    std::size_t size = 0;
    while (size < most && !ends_name(name[size]))
        ++size;
    return size;
}

// The text of one map list, held whole, with a zero byte after it.
class map_list {
  public:
    map_list() = default;
    // `text`: the list's bytes after any byte order mark, in UTF-8 where `decoded` from UTF-16.
    // In text mode (LIST_TEXT_MODE: Windows) a CR LF pair is read as a line feed and a Ctrl-Z
    // ends the text; elsewhere both are ordinary bytes. Decoded text, which text mode never
    // saw, has no such Ctrl-Z.
    explicit map_list(std::string_view text, bool decoded = false, bool text_mode = LIST_TEXT_MODE);
    // The text at `start` in `bytes`, `size` bytes long, with room for one byte after it.
    map_list(big_block bytes, std::size_t start, std::size_t size, bool decoded = false,
             bool text_mode = LIST_TEXT_MODE);

    std::string_view text() const { return std::string_view(bytes_.data() + start_, size_); }
    bool text_mode() const { return text_mode_; }
    // Where the text's first Ctrl-Z is, on every platform; npos if it has none or is decoded.
    std::size_t ctrl_z() const { return ctrl_z_; }
    // The part of the text that reads take: in text mode, up to that Ctrl-Z.
    std::string_view read_text() const { return text_mode_ ? text().substr(0, ctrl_z_) : text(); }

  private:
    big_block bytes_;
    std::size_t start_ = 0, size_ = 0;
    bool text_mode_ = LIST_TEXT_MODE;
    std::size_t ctrl_z_ = std::string::npos;
};

// One read of the list, as views into its text.
struct list_read {
    std::uint32_t line = 0; // 1-based
    // Its bytes, the line end included (a CR LF pair as two bytes, in text mode too). The
    // list's text goes on after it by at least one byte: the next read's first, the Ctrl-Z that
    // ended text mode, or the zero byte after the text.
    std::string_view text;
    // The map name it gives, followed in the text by a byte that ends a name unless it is
    // MAX_NAME_SIZE long; where empty, it points at such a byte too.
    std::string_view name;
};

// Takes a list's text read by read: each read takes the characters up to and including the
// next line feed, at most LIST_READ_SIZE of them; the first LIST_PREFIX_SIZE are dropped, and
// the name is what name_size() finds after them. Every read gives a name, an empty one
// included, and a line longer than one read gives several.
class list_reader {
  public:
    explicit list_reader(const map_list &list)
        : text_(list.read_text()), text_mode_(list.text_mode()) {}
    // The next read of the list into `read`; false once there is none.
    bool next(list_read &read);

  private:
    std::string_view text_;
    bool text_mode_;
    std::size_t at_ = 0;
    std::uint32_t line_ = 1;
};

// How messages and warnings name the list at `path`: as shown() shows a path, or "<stdin>".
std::string list_name(const std::string &path);

// Reads the map list at `path` ("-": standard input) through one open, in binary, into `list`,
// in one read where its size is known. A UTF-8 byte order mark is skipped, and a list that
// starts with a UTF-16 one (either byte order) is decoded to UTF-8, with U+FFFD for units that
// cannot be. In text mode, reading stops at a Ctrl-Z, even where a pipe goes on. On failure
// returns false with `error` a complete message: "cannot open map list 'x.txt': <reason>".
bool read_map_list(const std::string &path, map_list &list, std::string &error);
