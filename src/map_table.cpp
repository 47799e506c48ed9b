// The map table: storage, line numbers and the sort.
#include "map_table.h"

#include <algorithm>
#include <future>

std::uint32_t map_table::line(std::size_t position) const {
    // Every read starts a line of its own unless it went on with a long one.
    const std::uint32_t index = order_[position];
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

void map_table::reserve_for_list(std::uint64_t list_bytes) {
    const std::uint64_t bytes = std::min<std::uint64_t>(list_bytes, 0xffffffff);
    const std::uint64_t names = std::min<std::uint64_t>(bytes / 6 + 1, MAX_NAMES);
    names_.reserve(static_cast<std::size_t>(bytes));
    starts_.reserve(static_cast<std::size_t>(names) + 1);
    order_.reserve(static_cast<std::size_t>(names));
}

bool map_table::add(std::string_view name, bool continues_line) {
    if (count() >= MAX_NAMES || name.size() > 0xffffffff - names_.size())
        return false;
    const auto index = static_cast<std::uint32_t>(count());
    names_.append(name);
    starts_.push_back(static_cast<std::uint32_t>(names_.size()));
    order_.push_back(index);
    if (continues_line)
        continued_.push_back(index);
    return true;
}

namespace {

// Each key carries its name's first eight bytes, big-endian and zero-padded, so that most
// comparisons are one integer compare in the array being sorted instead of a look at two
// names elsewhere in memory.
struct sort_key {
    std::uint64_t head;
    std::uint32_t index;
};

// Puts the keys in buckets by their heads' first byte, in place (one radix pass); bucket d
// ends at `end[d]`. Each bucket is then sorted on its own, and the buckets shared between two
// cores.
void distribute(sort_key *first, sort_key *last, std::size_t (&end)[256]) {
    const auto digit = [](const sort_key &key) { return static_cast<std::size_t>(key.head >> 56); };
    std::size_t next[256] = {};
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
}

} // namespace

void sort_map_table(map_table &table) {
    std::vector<sort_key> keys;
    keys.reserve(table.count());
    std::uint64_t bytes_by_first[256] = {}; // bytes of the names, by their first byte
    for (std::uint32_t i = 0; i < table.count(); ++i) {
        const std::string_view name = table.stored(i);
        std::uint64_t head = 0;
        for (std::size_t b = 0; b < 8; ++b)
            head = head << 8 | (b < name.size() ? static_cast<unsigned char>(name[b]) : 0u);
        keys.push_back({head, i});
        bytes_by_first[head >> 56] += name.size();
    }
    const auto before = [&table](const sort_key &a, const sort_key &b) {
        if (a.head != b.head)
            return a.head < b.head;
        // string_view compares bytes as unsigned values, a prefix first.
        const int order = table.stored(a.index).compare(table.stored(b.index));
        return order != 0 ? order < 0 : a.index < b.index; // equal names keep list order
    };

    // Each core sorts the buckets of about half of the names.
    std::size_t end[256];
    distribute(keys.data(), keys.data() + keys.size(), end);
    const auto start = [&end](std::size_t d) { return d == 0 ? std::size_t{0} : end[d - 1]; };
    std::size_t split = 0; // buckets before it are this core's
    while (split < 256 && start(split) < keys.size() / 2)
        ++split;
    const std::size_t middle = start(split);
    const auto sort_part = [&](std::size_t from, std::size_t to) {
        for (std::size_t d = from; d < to; ++d)
            std::sort(keys.data() + start(d), keys.data() + end[d], before);
        for (std::size_t i = start(from); i < start(to); ++i)
            table.order_[i] = keys[i].index;
    };
    sort_part(split, 256);
    sort_part(0, split);
    decltype(keys)().swap(keys); // freed before the names are copied: a lower peak

    // Lay the names out again in table order, each core half of them.
    std::string names(table.names_.size(), '\0');
    std::vector<std::uint32_t> starts(table.starts_.size(), 0);
    const auto lay_out = [&](std::size_t from, std::size_t to, std::size_t at) {
        for (std::size_t i = from; i < to; ++i) {
            const std::string_view name = table.stored(table.order_[i]);
            name.copy(&names[at], name.size());
            at += name.size();
            starts[i + 1] = static_cast<std::uint32_t>(at);
        }
    };
    std::size_t middle_at = 0;
    for (std::size_t d = 0; d < split; ++d)
        middle_at += bytes_by_first[d];
    lay_out(middle, table.count(), middle_at);
    lay_out(0, middle, 0);
    table.names_.swap(names);
    table.starts_.swap(starts);
}
