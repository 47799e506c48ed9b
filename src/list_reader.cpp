// The map list reader: line ends, pieces of lines, name derivation, and reading the list file.
#include "list_reader.h"

#include "shown.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "list_warnings.h"

namespace {

const char CTRL_Z = 0x1a;

// Ends a name: "." or any byte that is not above 0x20 as a signed 8-bit value.
bool ends_name(char byte) {
    return byte == '.' || static_cast<signed char>(byte) <= 0x20;
}

bool holds_return_or_ctrl_z(const char *first, const char *last) {
    bool found = false;
    for (; first != last; ++first)
        found |= *first == '\r' || *first == CTRL_Z;
    return found;
}

} // namespace

bool map_list_reader::feed(const char *data, std::size_t size) {
    std::size_t i = 0;
    while (i < size && !ended_) {
        // At a line's start, a whole line that needs nothing of the byte loop below is taken
        // at once: most lines are.
        if (used_ == 0 && !after_return_ && !held_return_) {
            std::string_view name;
            bool plain = false;
            const std::size_t length = plain_line(data + i, size - i, name, plain);
            if (length != 0) {
                const std::string_view line(data + i, length);
                // A plain name with "map_" before it and ".qc" after it is the waypoint form
                // without a closer look.
                const bool waypoint_form = plain && line.substr(0, LIST_PREFIX_SIZE) == "map_" &&
                                           line.substr(LIST_PREFIX_SIZE + name.size()) == ".qc\n";
                if (!mid_line_ && !waypoint_form && !has_waypoint_form(line))
                    table_.note_odd_line(line_, line);
                if (!plain)
                    table_.note_name_to_check();
                if (!table_.add(name, mid_line_))
                    return false;
                mid_line_ = false;
                ++line_;
                i += length;
                continue;
            }
        }
        const char byte = data[i++];
        if (after_return_ && byte != '\n')
            table_.note_stray_return(line_);
        after_return_ = byte == '\r';
        const bool ctrl_z = byte == CTRL_Z && !decoded_;
        if (ctrl_z)
            table_.note_ctrl_z(line_);
        if (text_mode_) {
            // A carriage return waits to see whether a line feed follows, which it joins.
            if (held_return_ && byte != '\n' && !take('\r'))
                return false;
            held_return_ = byte == '\r';
            ended_ = ctrl_z;
            if (held_return_ || ended_)
                continue;
        }
        if (!take(byte))
            return false;
    }
    return true;
}

std::size_t map_list_reader::plain_line(const char *data, std::size_t size, std::string_view &name,
                                        bool &plain) {
    const void *found = std::memchr(data, '\n', std::min(size, LIST_READ_SIZE));
    if (found == nullptr)
        return 0;
    const std::size_t length =
        static_cast<std::size_t>(static_cast<const char *>(found) - data) + 1;
    // Too short for a name: the byte loop handles it.
    if (length <= LIST_PREFIX_SIZE)
        return 0;
    // The line feed ends the name at the latest. No byte of the name is a CR or a Ctrl-Z, as
    // both end names: only the bytes around it are looked at for them.
    std::size_t end = LIST_PREFIX_SIZE;
    bool plain_bytes = true;
    for (; !ends_name(data[end]); ++end)
        plain_bytes &= is_plain_name_byte(data[end]);
    if (holds_return_or_ctrl_z(data, data + LIST_PREFIX_SIZE) ||
        holds_return_or_ctrl_z(data + end, data + length - 1))
        return 0;
    name = std::string_view(data + LIST_PREFIX_SIZE, end - LIST_PREFIX_SIZE);
    plain = plain_bytes && is_plain_name_size(name.size());
    return length;
}

bool map_list_reader::finish() {
    if (after_return_)
        table_.note_stray_return(line_);
    after_return_ = false;
    if (held_return_ && !take('\r'))
        return false;
    held_return_ = false;
    return used_ == 0 || add_piece(true);
}

bool map_list_reader::take(char byte) {
    piece_[used_++] = byte;
    if ((byte == '\n' || used_ == LIST_READ_SIZE) && !add_piece(byte == '\n'))
        return false;
    if (byte == '\n')
        ++line_;
    return true;
}

bool map_list_reader::add_piece(bool ends_line) {
    std::size_t length = 0;
    bool plain_bytes = true;
    if (used_ > LIST_PREFIX_SIZE) {
        for (; LIST_PREFIX_SIZE + length < used_ && !ends_name(piece_[LIST_PREFIX_SIZE + length]);
             ++length)
            plain_bytes &= is_plain_name_byte(piece_[LIST_PREFIX_SIZE + length]);
    }
    if (!mid_line_ && !has_waypoint_form(std::string_view(piece_, used_)))
        table_.note_odd_line(line_, std::string_view(piece_, used_));
    if (!(plain_bytes && is_plain_name_size(length)))
        table_.note_name_to_check();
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

// UTF-16 bytes (after the byte order mark) as UTF-8 text.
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
    return text;
}

bool starts_with(const std::string &bytes, const char *mark) {
    return bytes.compare(0, std::strlen(mark), mark) == 0;
}

} // namespace

std::string list_name(const std::string &path) {
    return path == STANDARD_INPUT_PATH ? STANDARD_INPUT_NAME : path;
}

bool read_map_list(const std::string &path, map_table &table, std::string &error) {
    const std::string quoted =
        " map list '" + (path == STANDARD_INPUT_PATH ? list_name(path) : shown(path)) + "': ";
    os_file list = NO_FILE;
    if (path == STANDARD_INPUT_PATH) {
        list = standard_input();
    } else {
        opened_file opened;
        const std::string wrong = open_failure(open_file(path, open_purpose::read, opened), opened);
        if (!wrong.empty()) {
            error = "cannot open" + quoted + wrong;
            return false;
        }
        list = opened.file;
        // The size is only a hint: the list is read to its end, however long it is by then.
        table.reserve_for_list(opened.regular ? opened.size : 0);
    }
    // The first bytes tell how the list is encoded, so the first three are collected before
    // any is used; a UTF-16 list is collected whole and then decoded.
    map_list_reader reader(table);
    std::string start;
    bool decided = false, utf16 = false, full = false;
    char block[64 * 1024];
    std::size_t got = 1;
    int read_error = 0;
    while (read_error == 0 && got != 0 && !full && !reader.ended()) {
        read_error = read_file(list, block, sizeof block, got);
        if (decided && !utf16) {
            full = !reader.feed(block, got);
            continue;
        }
        start.append(block, got);
        if (decided || (start.size() < 3 && got != 0))
            continue;
        decided = true;
        utf16 = starts_with(start, "\xFF\xFE") || starts_with(start, "\xFE\xFF");
        if (!utf16) {
            const std::size_t mark = starts_with(start, "\xEF\xBB\xBF") ? 3 : 0;
            full = !reader.feed(start.data() + mark, start.size() - mark);
        }
    }
    if (path != STANDARD_INPUT_PATH)
        close_file(list);
    if (read_error != 0) {
        error = "cannot read" + quoted + std::strerror(read_error);
        return false;
    }
    if (utf16) {
        const std::string text = utf16_to_utf8(start.substr(2), start[0] == '\xFE');
        reader.take_decoded_text();
        full = !reader.feed(text.data(), text.size());
    }
    if (full || !reader.finish()) {
        error = "cannot read" + quoted + "too many names (at most " +
                std::to_string(map_table::MAX_NAMES) + " names or 4 GiB of them)";
        return false;
    }
    return true;
}
