// The map table: adding names, the sort, and the names laid out in sorted order.
#include "map_table.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

// `block` with room for `room` things of `size` bytes, the first `count` of them kept.
void make_room(big_block &block, std::size_t count, std::size_t room, std::size_t size) {
    big_block more(room * size);
    if (count != 0)
        std::memcpy(more.data(), block.data(), count * size);
    block = std::move(more);
}

} // namespace

map_table::map_table(std::string_view list_text) : text_(list_text.data()) {
    // A line that gives a name mostly takes six bytes at least ("map_", the name, a line feed):
    // room for as many, so that it is seldom outgrown. Room never used costs no memory.
    grow(list_text.size() / 6 + 1);
}

void map_table::grow(std::size_t room) {
    make_room(entries_, count_, room, sizeof(entry));
    make_room(starts_, count_, room, sizeof(std::uint32_t));
    make_room(sizes_, count_, room, 1);
    room_ = room;
}

void map_table::add(std::string_view name, std::uint32_t line) {
    std::uint64_t head = 0;
    for (std::size_t b = 0; b < 8; ++b)
        head = head << 8 | (b < name.size() ? static_cast<unsigned char>(name[b]) : 0u);
    if (count_ == room_)
        grow(2 * room_);
    const auto start = static_cast<std::uint32_t>(name.data() - text_);
    std::memcpy(starts_.data() + count_ * sizeof start, &start, sizeof start);
    sizes_.data()[count_] = static_cast<char>(name.size());
    new (entries() + count_) entry{head, static_cast<std::uint32_t>(count_), line};
    ++count_;
    names_size_ += name.size();
}

namespace {

// Sorts entries on their heads, keeping the order of equal heads: a stable counting pass on
// each byte of the heads, the last byte first, moving them between `first` and `spare` (room
// for as many). A byte that every head shares needs no pass.
template <typename Entry> void sort_heads(Entry *first, std::size_t count, Entry *spare) {
    std::size_t counts[8][256] = {};
    for (std::size_t i = 0; i < count; ++i)
        for (int b = 0; b < 8; ++b)
            ++counts[b][first[i].head >> (8 * b) & 0xff];
    Entry *from = first, *to = spare;
    for (int b = 0; b < 8; ++b) {
        std::size_t *const next = counts[b];
        if (count == 0 || next[first[0].head >> (8 * b) & 0xff] == count)
            continue;
        for (std::size_t d = 0, total = 0; d < 256; ++d)
            total += std::exchange(next[d], total);
        for (std::size_t i = 0; i < count; ++i)
            to[next[from[i].head >> (8 * b) & 0xff]++] = from[i];
        std::swap(from, to);
    }
    if (from != first)
        std::memcpy(first, from, count * sizeof(Entry));
}

} // namespace

void sort_map_table(map_table &table) {
    const char *const text = table.text_;
    const auto whole = [&table, text](const map_table::entry &e) {
        std::uint32_t start;
        std::memcpy(&start, table.starts_.data() + e.at * sizeof start, sizeof start);
        return std::string_view(text + start,
                                static_cast<unsigned char>(table.sizes_.data()[e.at]));
    };
    // For entries whose heads are equal. string_view compares bytes as unsigned values, a prefix
    // first; equal names keep list order.
    const auto before = [&whole](const map_table::entry &a, const map_table::entry &b) {
        const int order = whole(a).compare(whole(b));
        return order != 0 ? order < 0 : a.at < b.at;
    };
    map_table::entry *const entries = table.entries();
    const std::size_t count = table.count();
    {
        // Given back before the names are laid out, so that both are never held at once.
        const big_block spare(count * sizeof(map_table::entry));
        sort_heads(entries, count, reinterpret_cast<map_table::entry *>(spare.data()));
    }
    // Heads equal in all eight bytes are put in order by the whole names.
    for (std::size_t i = 0, run = 1; i < count; i += run) {
        for (run = 1; i + run < count && entries[i + run].head == entries[i].head; ++run) {
        }
        if (run > 1)
            std::sort(entries + i, entries + i + run, before);
    }

    table.names_ = big_block(table.names_size_);
    for (std::size_t i = 0, at = 0; i < count; ++i) {
        const std::string_view name = whole(entries[i]);
        std::memcpy(table.names_.data() + at, name.data(), name.size());
        entries[i].at = static_cast<std::uint32_t>(at);
        at += name.size();
    }
    table.text_ = nullptr;
    table.starts_ = big_block();
    table.sizes_ = big_block();
}

void fill_map_table(const map_list &list, map_table &table,
                    const std::function<void(const list_read &)> &each) {
    table = map_table(list.text());
    list_reader reader(list);
    for (list_read read; reader.next(read);) {
        table.add(read.name, read.line);
        each(read);
    }
    sort_map_table(table);
}
