// The map table: adding names, the sort, and the names laid out in sorted order.
#include "map_table.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>
#include <utility>

#include "list_reader.h"

namespace {

// Asks for the memory at `address` to be read into the cache, without waiting for it.
void prefetch(const char *address) {
#if defined(__GNUC__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}
const std::size_t PREFETCH_AHEAD = 16;

} // namespace

map_table::map_table(std::string_view list_text) : text_(list_text.data()) {
    // A line that gives a name takes six bytes at least ("map_", the name, a line feed): room
    // for as many entries, so that they are seldom copied as the table grows. Room never used
    // costs no memory.
    room_ = list_text.size() / 6 + 1;
    entries_ = big_block(room_ * sizeof(entry));
}

void map_table::add(std::string_view name, std::uint32_t line) {
    assert(name.size() == name_size(name.data()));
    std::uint64_t head = 0;
    for (std::size_t b = 0; b < 8; ++b)
        head = head << 8 | (b < name.size() ? static_cast<unsigned char>(name[b]) : 0u);
    if (count_ == room_) {
        big_block more(2 * room_ * sizeof(entry));
        std::memcpy(more.data(), entries_.data(), count_ * sizeof(entry));
        entries_ = std::move(more);
        room_ *= 2;
    }
    new (entries() + count_++) entry{head, static_cast<std::uint32_t>(name.data() - text_), line};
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
    const auto whole = [text](const map_table::entry &e) {
        return std::string_view(text + e.start, name_size(text + e.start));
    };
    // For entries whose heads are equal. string_view compares bytes as unsigned values, a prefix
    // first.
    const auto before = [&whole](const map_table::entry &a, const map_table::entry &b) {
        const int order = whole(a).compare(whole(b));
        return order != 0 ? order < 0 : a.start < b.start; // equal names keep list order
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
    std::size_t at = 0;
    for (std::size_t i = 0; i < count; ++i) {
        map_table::entry &e = entries[i];
        // The names lie scattered in the list's text, and most reads of them miss the cache:
        // the one needed some entries on is asked for while this one is copied.
        if (i + PREFETCH_AHEAD < count)
            prefetch(text + entries[i + PREFETCH_AHEAD].start);
        const std::size_t size = name_size(text + e.start);
        std::memcpy(table.names_.data() + at, text + e.start, size);
        e.start = static_cast<std::uint32_t>(at);
        at += size;
    }
    table.text_ = nullptr;
}
