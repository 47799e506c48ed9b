// The map list reader: pieces of lines, name derivation, and reading the list file.
#include "list_reader.h"

#include <cstdio>
#include <cstring>

#include "text_out.h"

namespace {

// Ends a name: "." or any byte that is not above 0x20 as a signed 8-bit value.
bool ends_name(char byte) {
    return byte == '.' || static_cast<signed char>(byte) <= 0x20;
}

} // namespace

bool map_list_reader::feed(const char *data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        piece_[used_++] = data[i];
        if ((data[i] == '\n' || used_ == LIST_READ_SIZE) && !add_piece(data[i] == '\n'))
            return false;
    }
    return true;
}

bool map_list_reader::finish() {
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

bool read_map_list(const char *path, map_table &table, std::string &error) {
    const std::string quoted = std::string(" map list '") + path + "': ";
    std::FILE *list = nullptr;
    int failure = errno_of([&] { return (list = std::fopen(path, "r")) != nullptr; });
    if (failure != 0) {
        error = "cannot open" + quoted + std::strerror(failure);
        return false;
    }
    map_list_reader reader(table);
    char block[64 * 1024];
    bool full = false;
    failure = errno_of([&] {
        std::size_t got = 0;
        while (!full && (got = std::fread(block, 1, sizeof block, list)) != 0)
            full = !reader.feed(block, got);
        return !std::ferror(list);
    });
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
