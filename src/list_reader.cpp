// The map list reader: pieces of lines, name derivation, and reading the list file.
#include "list_reader.h"

#include <cstdio>
#include <cstring>

#include "checked_io.h"

namespace {

// Ends a name: "." or any byte that is not above 0x20 as a signed 8-bit value.
bool ends_name(char byte) {
    return byte == '.' || static_cast<signed char>(byte) <= 0x20;
}

} // namespace

bool map_list_reader::feed(const char *data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (after_return_ && data[i] != '\n')
            table_.note_stray_return(line_);
        after_return_ = data[i] == '\r';
        piece_[used_++] = data[i];
        if ((data[i] == '\n' || used_ == LIST_READ_SIZE) && !add_piece(data[i] == '\n'))
            return false;
        if (data[i] == '\n')
            ++line_;
    }
    return true;
}

bool map_list_reader::finish() {
    if (after_return_)
        table_.note_stray_return(line_);
    after_return_ = false;
    return used_ == 0 || add_piece(true);
}

bool map_list_reader::add_piece(bool ends_line) {
    std::size_t length = 0;
    if (used_ > LIST_PREFIX_SIZE) {
        while (LIST_PREFIX_SIZE + length < used_ && !ends_name(piece_[LIST_PREFIX_SIZE + length]))
            ++length;
    }
    const bool added = table_.add(std::string_view(piece_ + LIST_PREFIX_SIZE, length), mid_line_);
    mid_line_ = !ends_line;
    used_ = 0;
    return added;
}

namespace {

// Appends code point `c` in UTF-8.
void put_utf8(std::string &out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

const std::uint32_t REPLACEMENT = 0xFFFD;

// UTF-16 bytes (after the byte order mark) as UTF-8 text, line ends as text mode reads them.
std::string utf16_to_utf8(const std::string &bytes, bool big_endian) {
    const auto unit = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<std::uint32_t>(big_endian ? first << 8 | second : second << 8 | first);
    };
    std::string text;
    std::size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        std::uint32_t c = unit(at);
        if (c >= 0xD800 && c < 0xDC00 && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00 &&
            unit(at + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = REPLACEMENT; // half of a pair
        }
        put_utf8(text, c);
    }
    if (at < bytes.size())
        put_utf8(text, REPLACEMENT); // an odd last byte
#ifdef _WIN32
    std::string lines; // text mode: CR LF is read as LF
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            lines += text[i];
    text.swap(lines);
#endif
    return text;
}

// Feeds the rest of `list` to the reader. Returns 0 or the errno value of a read failure;
// `full` tells whether the table ran out of room.
int feed_file(std::FILE *list, map_list_reader &reader, bool &full) {
    char block[64 * 1024];
    return errno_of([&] {
        std::size_t got = 0;
        while (!full && (got = std::fread(block, 1, sizeof block, list)) != 0)
            full = !reader.feed(block, got);
        return !std::ferror(list);
    });
}

} // namespace

bool read_map_list(const char *path, map_table &table, std::string &error) {
    const std::string quoted = std::string(" map list '") + path + "': ";
    // The first bytes tell how the list is encoded; text mode must not see UTF-16.
    std::FILE *list = nullptr;
    int failure = errno_of([&] { return (list = std::fopen(path, "rb")) != nullptr; });
    if (failure != 0) {
        error = "cannot open" + quoted + std::strerror(failure);
        return false;
    }
    unsigned char mark[3] = {0, 0, 0};
    std::size_t marked = 0;
    failure = errno_of([&] {
        marked = std::fread(mark, 1, sizeof mark, list);
        return !std::ferror(list);
    });
    const bool utf16 = marked >= 2 && ((mark[0] == 0xFF && mark[1] == 0xFE) ||
                                       (mark[0] == 0xFE && mark[1] == 0xFF));
    const bool utf8 = marked == 3 && mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF;

    map_list_reader reader(table);
    bool full = false;
    if (failure == 0 && utf16) {
        std::string bytes(reinterpret_cast<const char *>(mark) + 2, marked - 2);
        failure = read_rest(list, bytes);
        const std::string text = utf16_to_utf8(bytes, mark[0] == 0xFE);
        full = !reader.feed(text.data(), text.size());
    } else if (failure == 0) {
        // Everything else is read in text mode from the start, but for a UTF-8 byte order mark.
        failure = errno_of([&] { return (list = std::freopen(path, "r", list)) != nullptr; });
        if (failure == 0 && utf8)
            failure = errno_of([&] { return std::fread(mark, 1, 3, list) == 3; });
        if (failure == 0)
            failure = feed_file(list, reader, full);
    }
    if (list != nullptr)
        std::fclose(list);
    if (failure != 0) {
        error = "cannot read" + quoted + std::strerror(failure);
        return false;
    }
    if (full || !reader.finish()) {
        error = "cannot read" + quoted + "too many names (at most " +
                std::to_string(map_table::MAX_NAMES) + " names or 4 GiB of them)";
        return false;
    }
    return true;
}
