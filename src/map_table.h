// The map table: names derived from the map list, stored compactly, sorted in byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Longest piece of a list line taken by one read: 255 bytes, the line feed included.
constexpr std::size_t LIST_READ_SIZE = 255;
// Characters dropped from the front of every piece ("map_" in "map_dm4.qc").
constexpr std::size_t LIST_PREFIX_SIZE = 4;
// Longest possible map name.
constexpr std::size_t MAX_NAME_SIZE = LIST_READ_SIZE - LIST_PREFIX_SIZE;

// All names of one run. Filled by the list reader, then sorted once by sort_map_table and
// only read afterwards. Holds any number of names up to MAX_NAMES, and 4 GiB of them.
class map_table {
  public:
    // Positions, offsets and line numbers are 32-bit, which keeps the table small.
    static constexpr std::size_t MAX_NAMES = 0xfffffffe;

    // Number of names; each read of the list gives one, empty names included.
    std::size_t count() const { return order_.size(); }
    // Name at a position in table order; any position at or past count() gives "".
    std::string_view name(std::size_t position) const {
        return position < count() ? stored(position) : std::string_view();
    }
    // 1-based line of the list that the name at a position came from.
    std::uint32_t line(std::size_t position) const;
    // Lines of the list longer than one read, so that they gave more than one name.
    std::vector<std::uint32_t> split_lines() const;
    // Lines of the list holding a carriage return that does not end them, in order.
    const std::vector<std::uint32_t> &stray_return_lines() const { return stray_returns_; }
    // Line of the list's first Ctrl-Z byte, or 0 if it has none.
    std::uint32_t ctrl_z_line() const { return ctrl_z_line_; }
    // Lines whose first read is not of the form map_<name>.qc, in order: how many, the line
    // of the i-th and that read's bytes.
    std::size_t odd_line_count() const { return odd_lines_.size(); }
    std::uint32_t odd_line(std::size_t i) const { return odd_lines_[i]; }
    std::string_view odd_text(std::size_t i) const {
        return std::string_view(odd_text_).substr(odd_starts_[i],
                                                  odd_starts_[i + 1] - odd_starts_[i]);
    }

    // Makes room for the names of a list of `list_bytes` bytes, so that the arrays are not grown
    // and copied as it is read: its names take no more bytes than the list, and a line that
    // holds a name takes at least six ("map_", the name, a line feed). Lines that hold none
    // may still grow the arrays.
    void reserve_for_list(std::uint64_t list_bytes);
    // Adds a name at the end, in list order; `continues_line` when the read before it ended
    // for want of room rather than at a line feed. False, adding nothing, once the table is full.
    bool add(std::string_view name, bool continues_line);
    // Notes a carriage return on a line that it does not end; lines are noted in order.
    void note_stray_return(std::uint32_t line) {
        if (stray_returns_.empty() || stray_returns_.back() != line)
            stray_returns_.push_back(line);
    }
    // Notes a line whose first read, `text`, is not of the form map_<name>.qc; lines are noted
    // in order.
    void note_odd_line(std::uint32_t line, std::string_view text) {
        odd_lines_.push_back(line);
        odd_text_.append(text);
        odd_starts_.push_back(odd_text_.size());
    }
    // Notes that a name was added that is not plain (see list_warnings.h), so the warnings
    // look closer at every name.
    void note_name_to_check() { names_to_check_ = true; }
    bool has_names_to_check() const { return names_to_check_; }
    // Notes a Ctrl-Z byte; the first one is kept.
    void note_ctrl_z(std::uint32_t line) {
        if (ctrl_z_line_ == 0)
            ctrl_z_line_ = line;
    }

  private:
    friend void sort_map_table(map_table &table);
    std::string_view stored(std::size_t index) const {
        return std::string_view(names_.data() + starts_[index],
                                starts_[index + 1] - starts_[index]);
    }

    // Names back to back, in table order: list order until sorted. The emitters read them
    // front to back many times, which is much faster than reading them in a scattered order.
    std::string names_;
    std::vector<std::uint32_t> starts_{0}; // where name i starts; one past the last ends it
    std::vector<std::uint32_t> order_;     // the list index of the name at each position
    // List indexes of the reads that went on with the line of the read before (long lines).
    std::vector<std::uint32_t> continued_;
    std::vector<std::uint32_t> stray_returns_;
    std::uint32_t ctrl_z_line_ = 0;
    bool names_to_check_ = false;
    // Odd lines' reads back to back, as the names are: one allocation per line would cost more
    // than the names where every line is odd.
    std::vector<std::uint32_t> odd_lines_;
    std::vector<std::size_t> odd_starts_{0};
    std::string odd_text_;
};

// Puts the names in ascending byte order (unsigned, a prefix first); equal names keep their
// list order.
void sort_map_table(map_table &table);
