// The map list reader: reading the list file, its encodings, and reads of its lines.
#include "list_reader.h"
#include "shown.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {
const char CTRL_Z = 0x1a;
}

map_list::map_list(std::string_view text, bool decoded, bool text_mode)
    : map_list(big_block(text.size() + 1), 0, text.size(), true, text_mode) {
    if (!text.empty())
        std::memcpy(bytes_.data(), text.data(), text.size());
    if (!decoded)
        ctrl_z_ = this->text().find(CTRL_Z);
}

map_list::map_list(big_block bytes, std::size_t start, std::size_t size, bool decoded,
                   bool text_mode)
    : bytes_(std::move(bytes)), start_(start), size_(size), text_mode_(text_mode) {
    bytes_.data()[start_ + size_] = '\0';
    if (!decoded)
        ctrl_z_ = text().find(CTRL_Z);
}

bool list_reader::next(list_read &read) {
    if (at_ == text_.size())
        return false;
    const char *const start = text_.data() + at_;
    const std::size_t left = text_.size() - at_;
    const std::size_t limit = std::min(left, LIST_READ_SIZE);
    const void *line_feed = std::memchr(start, '\n', limit);
    std::size_t size = limit;
    if (line_feed != nullptr)
        size = static_cast<std::size_t>(static_cast<const char *>(line_feed) - start) + 1;
    else if (text_mode_ && limit == LIST_READ_SIZE && left > limit && start[limit - 1] == '\r' &&
             start[limit] == '\n')
        size = limit + 1; // in text mode the pair is the read's last character, a line feed
    const bool ends_line = start[size - 1] == '\n';

    // A CR LF pair in text mode ends the read, and the CR ends the name: the name is the same
    // as the bytes give it.
    const std::size_t name_bytes =
        size > LIST_PREFIX_SIZE ? name_size(start + LIST_PREFIX_SIZE, size - LIST_PREFIX_SIZE) : 0;
    // An empty name points at a byte that ends names: the line feed, or the end of the text.
    const std::size_t name_at = size > LIST_PREFIX_SIZE ? LIST_PREFIX_SIZE
                                : ends_line             ? size - 1
                                                        : size;
    read.line = line_;
    read.text = std::string_view(start, size);
    read.name = std::string_view(start + name_at, name_bytes);
    at_ += size;
    line_ += ends_line ? 1 : 0;
    return true;
}

namespace {

// Appends code point `c` in UTF-8: a lead byte, then 6 bits in each byte that follows.
void put_utf8(std::string &out, std::uint32_t c) {
    const int follow = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    const std::uint32_t lead = follow == 0 ? 0 : 0xFF00 >> (follow + 1) & 0xFF; // 110, 1110...
    out += static_cast<char>(lead | c >> (6 * follow));
    for (int k = follow - 1; k >= 0; --k)
        out += static_cast<char>(0x80 | (c >> (6 * k) & 0x3F));
}

const std::uint32_t REPLACEMENT = 0xFFFD;

// UTF-16 bytes (after the byte order mark) as UTF-8 text.
std::string utf16_to_utf8(std::string_view bytes, bool big_endian) {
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

bool starts_with(std::string_view bytes, std::string_view mark) {
    return bytes.substr(0, mark.size()) == mark;
}

bool is_utf16(std::string_view bytes) {
    return starts_with(bytes, "\xFF\xFE") || starts_with(bytes, "\xFE\xFF");
}

// Reads `file` to its end into `bytes`, `size` of them, leaving room for one byte more: in
// one read where its size is known. In text mode a Ctrl-Z ends the text, so reading stops at
// one, even where a pipe goes on; not in UTF-16.
int read_all(os_file file, std::uint64_t size_hint, bool text_mode, big_block &bytes,
             std::size_t &size) {
    // The size is only a hint: the list is read to its end, however long it is by then. Two
    // bytes more leave room for the read that finds the end and for the byte after the text.
    const std::uint64_t hint = std::min<std::uint64_t>(size_hint, MAX_LIST_SIZE);
    bytes = big_block(static_cast<std::size_t>(hint) + 2);
    size = 0;
    for (std::size_t got = 1; got != 0;) {
        if (size + 1 == bytes.size()) {
            big_block more(2 * bytes.size());
            std::memcpy(more.data(), bytes.data(), size);
            bytes = std::move(more);
        }
        if (const int error = read_file(file, bytes.data() + size, bytes.size() - 1 - size, got);
            error != 0)
            return error;
        const bool ended = text_mode && std::memchr(bytes.data() + size, CTRL_Z, got) != nullptr &&
                           !is_utf16(std::string_view(bytes.data(), size + got));
        size += got;
        if (size > MAX_LIST_SIZE)
            return EFBIG;
        if (ended)
            break;
    }
    return 0;
}

} // namespace

std::string list_name(const std::string &path) {
    return path == STANDARD_INPUT_PATH ? STANDARD_INPUT_NAME : shown(path);
}

bool read_map_list(const std::string &path, map_list &list, std::string &error) {
    const std::string quoted = " map list '" + list_name(path) + "': ";
    opened_file opened;
    if (path == STANDARD_INPUT_PATH) {
        opened.file = standard_input();
    } else if (const std::string wrong =
                   open_failure(open_file(path, open_purpose::read, opened), opened);
               !wrong.empty()) {
        error = "cannot open" + quoted + wrong;
        return false;
    }
    big_block block;
    std::size_t size = 0;
    int read_error =
        read_all(opened.file, opened.regular ? opened.size : 0, LIST_TEXT_MODE, block, size);
    if (path != STANDARD_INPUT_PATH)
        close_file(opened.file);
    const std::string_view bytes(block.data(), size);
    const bool utf16 = read_error == 0 && is_utf16(bytes);
    const std::string decoded = utf16 ? utf16_to_utf8(bytes.substr(2), bytes[0] == '\xFE') : "";
    // Decoded, the text can outgrow what the table's 32-bit offsets reach.
    if (read_error == 0 && decoded.size() > MAX_LIST_SIZE)
        read_error = EFBIG;
    if (read_error != 0) {
        error = "cannot read" + quoted + std::strerror(read_error);
        return false;
    }
    const std::size_t start = starts_with(bytes, "\xEF\xBB\xBF") ? 3 : 0;
    list = utf16 ? map_list(decoded, true) : map_list(std::move(block), start, size - start);
    return true;
}
