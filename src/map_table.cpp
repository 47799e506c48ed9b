// The map table: list reading, name derivation and sorting.
#include "map_table.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

namespace {

// Ends a name: "." or any byte that is not above 0x20 as a signed 8-bit value.
bool ends_name(char byte) {
    return byte == '.' || static_cast<signed char>(byte) <= 0x20;
}

// Positions and name offsets are 32-bit, which keeps the table small.
const std::size_t MAX_NAMES = std::numeric_limits<std::uint32_t>::max() - 1;
const std::size_t MAX_NAME_BYTES = std::numeric_limits<std::uint32_t>::max();
// Larger lists grow their tables as they go rather than reserve address space for them.
const std::uint64_t MAX_RESERVED_LIST = std::uint64_t(1) << 30;

} // namespace

std::uint32_t map_table::line(std::size_t position) const {
    // Every read starts a line of its own unless it went on with a long one.
    const std::uint32_t index =
        order_.empty() ? static_cast<std::uint32_t>(position) : order_[position];
    const auto earlier = std::upper_bound(continued_.begin(), continued_.end(), index);
    return index + 1 - static_cast<std::uint32_t>(earlier - continued_.begin());
}

std::vector<std::uint32_t> map_table::split_lines() const {
    // The j-th continued read, at list index i, is on line i + 1 - (j + 1).
    std::vector<std::uint32_t> lines;
    for (std::size_t j = 0; j < continued_.size(); ++j) {
        const auto line = static_cast<std::uint32_t>(continued_[j] - j);
        if (lines.empty() || lines.back() != line)
            lines.push_back(line);
    }
    return lines;
}

bool map_list_reader::feed(const char *data, std::size_t size) {
    while (size != 0) {
        const std::size_t room = LIST_READ_SIZE - used_;
        std::size_t take = room < size ? room : size;
        const void *feed_at = std::memchr(data, '\n', take);
        const bool ends_line = feed_at != nullptr;
        if (ends_line)
            take = static_cast<std::size_t>(static_cast<const char *>(feed_at) - data) + 1;
        const bool ends_piece = ends_line || used_ + take == LIST_READ_SIZE;
        if (used_ == 0 && ends_piece) {
            // A whole piece within the caller's bytes: no need to copy it first.
            if (!add_piece(data, take, ends_line))
                return false;
        } else {
            std::memcpy(piece_ + used_, data, take);
            used_ += take;
            if (ends_piece) {
                used_ = 0;
                if (!add_piece(piece_, LIST_READ_SIZE - room + take, ends_line))
                    return false;
            }
        }
        data += take;
        size -= take;
    }
    return true;
}

bool map_list_reader::finish() {
    const std::size_t rest = used_;
    used_ = 0;
    return rest == 0 || add_piece(piece_, rest, true);
}

void map_list_reader::expect(std::uint64_t list_size) {
    // Room for the likely case up front, so the tables seldom move while they grow. Memory is
    // only committed as it is written, so an overestimate costs address space, not RAM.
    if (list_size <= MAX_RESERVED_LIST) {
        table_.names_.reserve(static_cast<std::size_t>(list_size));
        table_.starts_.reserve(static_cast<std::size_t>(list_size / 4 + 2));
    }
}

bool map_list_reader::add_piece(const char *piece, std::size_t size, bool ends_line) {
    if (table_.count() >= MAX_NAMES || table_.names_.size() > MAX_NAME_BYTES - MAX_NAME_SIZE)
        return false;
    if (size > LIST_PREFIX_SIZE) {
        const char *name = piece + LIST_PREFIX_SIZE;
        const std::size_t rest = size - LIST_PREFIX_SIZE;
        std::size_t length = 0;
        while (length < rest && !ends_name(name[length]))
            ++length;
        table_.names_.append(name, length);
    }
    table_.starts_.push_back(static_cast<std::uint32_t>(table_.names_.size()));
    if (mid_line_)
        table_.continued_.push_back(static_cast<std::uint32_t>(table_.count() - 1));
    mid_line_ = !ends_line;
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
    std::error_code size_error;
    const std::uintmax_t list_size = std::filesystem::file_size(path, size_error);
    if (!size_error)
        reader.expect(list_size);
    std::vector<char> block(64 * 1024);
    bool full = false;
    errno = 0;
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
        error = "cannot read" + quoted + "too many names (at most " + std::to_string(MAX_NAMES) +
                " names or 4 GiB of them)";
        return false;
    }
    return true;
}

namespace {

struct sort_key {
    std::uint64_t head; // the first eight bytes, big-endian, zero-padded
    std::uint32_t index;
};

void prefetch(const void *address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

// Below this many keys a comparison sort beats another radix pass.
const std::ptrdiff_t SMALL_RUN = 64;

// Sorts keys whose heads agree on their first `byte` bytes: an in-place radix pass on the next
// byte (most significant first), then the same on each bucket. Keys agreeing on all eight bytes,
// and small buckets, go to the comparison sort. Memory is read in order, and each bucket is
// soon small enough to stay in the cache.
template <typename Before>
void radix_sort(sort_key *first, sort_key *last, unsigned byte, const Before &before) {
    if (last - first < SMALL_RUN || byte == 8) {
        std::sort(first, last, before);
        return;
    }
    const unsigned shift = 56 - 8 * byte;
    const auto digit = [shift](const sort_key &key) {
        return static_cast<std::size_t>(key.head >> shift & 0xff);
    };
    std::size_t next[256] = {}, end[256];
    for (const sort_key *key = first; key != last; ++key)
        ++next[digit(*key)];
    std::size_t total = 0;
    for (std::size_t d = 0; d < 256; ++d) {
        const std::size_t size = next[d];
        next[d] = total;
        total += size;
        end[d] = total;
    }
    for (std::size_t d = 0; d < 256; ++d) {
        while (next[d] < end[d]) {
            sort_key key = first[next[d]];
            for (std::size_t k = digit(key); k != d; k = digit(key))
                std::swap(key, first[next[k]++]);
            first[next[d]++] = key;
        }
    }
    for (std::size_t d = 0, begin = 0; d < 256; begin = end[d++]) {
        if (end[d] - begin < 2)
            continue;
        // A zero byte means the names ended: the rest of their heads is zero as well, so the
        // whole bucket holds one name, ordered by list index alone.
        if (d == 0)
            std::sort(first + begin, first + end[d], before);
        else
            radix_sort(first + begin, first + end[d], byte + 1, before);
    }
}

} // namespace

void sort_map_table(map_table &table) {
    // Keys carry each name's first eight bytes, so most comparisons are one integer compare
    // on adjacent memory; only names sharing those bytes look at the rest.
    const std::size_t count = table.count();
    std::vector<sort_key, big_allocator<sort_key>> keys;
    keys.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view name = table.stored(i);
        std::uint64_t head = 0;
        for (std::size_t b = 0; b < 8; ++b)
            head = head << 8 | (b < name.size() ? static_cast<unsigned char>(name[b]) : 0u);
        keys.push_back({head, static_cast<std::uint32_t>(i)});
    }
    const auto before = [&table](const sort_key &a, const sort_key &b) {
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
        return a.index < b.index; // equal names keep list order
    };

    radix_sort(keys.data(), keys.data() + keys.size(), 0, before);

    map_table::numbers &order = table.order_;
    order.clear();
    order.reserve(count);
    for (const sort_key &key : keys)
        order.push_back(key.index);
    decltype(keys)().swap(keys);

    // Lay the names out again in sorted order. The reads jump around the old table; fetching
    // a few names ahead hides most of the wait for memory.
    const std::size_t AHEAD = 8;
    map_table::name_bytes names;
    names.reserve(table.names_.size());
    map_table::numbers starts;
    starts.reserve(count + 1);
    starts.push_back(0);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * AHEAD < count)
            prefetch(&table.starts_[order[i + 2 * AHEAD]]);
        if (i + AHEAD < count)
            prefetch(table.names_.data() + table.starts_[order[i + AHEAD]]);
        names.append(table.stored(order[i]));
        starts.push_back(static_cast<std::uint32_t>(names.size()));
    }
    table.names_.swap(names);
    table.starts_.swap(starts);
}
