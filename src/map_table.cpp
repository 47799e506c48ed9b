// The map table: list reading, name derivation and sorting.
#include "map_table.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// Ends a name: "." or any byte that is not above 0x20 as a signed 8-bit value.
bool ends_name(char byte) {
    return byte == '.' || static_cast<signed char>(byte) <= 0x20;
}

const std::size_t MAX_NAMES = std::numeric_limits<std::uint32_t>::max();

} // namespace

bool map_list_reader::feed(const char *data, std::size_t size) {
    while (size != 0) {
        std::size_t room = LIST_READ_SIZE - used_;
        std::size_t take = room < size ? room : size;
        const void *feed_at = std::memchr(data, '\n', take);
        const bool ends_line = feed_at != nullptr;
        if (ends_line)
            take = static_cast<std::size_t>(static_cast<const char *>(feed_at) - data) + 1;
        std::memcpy(piece_ + used_, data, take);
        used_ += take;
        data += take;
        size -= take;
        if ((ends_line || used_ == LIST_READ_SIZE) && !end_piece(ends_line))
            return false;
    }
    return true;
}

bool map_list_reader::finish() {
    return used_ == 0 || end_piece(true);
}

bool map_list_reader::end_piece(bool ends_line) {
    if (table_.count() >= MAX_NAMES)
        return false;
    std::size_t length = 0;
    if (used_ > LIST_PREFIX_SIZE) {
        const char *name = piece_ + LIST_PREFIX_SIZE;
        const std::size_t rest = used_ - LIST_PREFIX_SIZE;
        while (length < rest && !ends_name(name[length]))
            ++length;
        table_.names_.append(name, length);
    }
    table_.starts_.push_back(table_.names_.size());
    table_.lines_.push_back(line_);
    if (mid_line_ && (table_.split_lines_.empty() || table_.split_lines_.back() != line_))
        table_.split_lines_.push_back(line_);
    mid_line_ = !ends_line;
    if (ends_line && line_ != std::numeric_limits<std::uint32_t>::max())
        ++line_;
    used_ = 0;
    return true;
}

bool read_map_list(const char *path, map_table &table, std::string &error) {
    const std::string quoted = std::string(" map list '") + path + "': ";
    errno = 0;
    std::FILE *list = std::fopen(path, "r");
    if (list == nullptr) {
        error = "cannot open" + quoted + std::strerror(errno != 0 ? errno : ENOENT);
        return false;
    }
    map_list_reader reader(table);
    std::vector<char> block(64 * 1024);
    bool full = false;
    std::size_t got;
    while (!full && (got = std::fread(block.data(), 1, block.size(), list)) != 0)
        full = !reader.feed(block.data(), got);
    const int read_errno = errno != 0 ? errno : EIO;
    const bool read_failed = std::ferror(list) != 0;
    std::fclose(list);
    if (read_failed) {
        error = "cannot read" + quoted + std::strerror(read_errno);
        return false;
    }
    if (full || !reader.finish()) {
        error = "cannot read" + quoted + "more than " + std::to_string(MAX_NAMES) + " names";
        return false;
    }
    return true;
}

void sort_map_table(map_table &table) {
    // Sorting (first eight bytes as one number, list index) pairs keeps most comparisons to
    // a single integer compare on adjacent memory; only names sharing eight bytes look further.
    struct sort_key {
        std::uint64_t head;
        std::uint32_t index;
    };
    const std::size_t count = table.count();
    std::vector<sort_key> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view name = table.stored(i);
        std::uint64_t head = 0;
        for (std::size_t b = 0; b < 8; ++b)
            head = head << 8 | (b < name.size() ? static_cast<unsigned char>(name[b]) : 0u);
        keys[i] = {head, static_cast<std::uint32_t>(i)};
    }
    std::sort(keys.begin(), keys.end(), [&table](const sort_key &a, const sort_key &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const std::string_view x = table.stored(a.index), y = table.stored(b.index);
        if (x.size() > 8 || y.size() > 8) {
            // Names hold no zero byte, so equal heads mean equal first eight bytes.
            const int c = x.substr(std::min<std::size_t>(8, x.size()))
                              .compare(y.substr(std::min<std::size_t>(8, y.size())));
            if (c != 0)
                return c < 0;
        }
        return a.index < b.index;
    });
    table.order_.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        table.order_[i] = keys[i].index;
    table.sorted_ = true;
}
