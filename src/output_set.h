// The generated files, replaced as one set: each written beside its target first, and put in
// place only when all are complete, keeping what the user set on the old file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "big_block.h"
#include "emitters.h"
#include "file_system.h"

// Memory that the printer and the comparison of each file borrow in turn, so that its pages are
// touched once for the whole run: a text buffer and a block to read into, each of size().
class file_buffers {
  public:
    // About the size of the biggest text, up to 1 MiB each: a small list's stay in plain pages.
    static std::size_t size_for(std::size_t list_size) {
        return std::clamp<std::size_t>(8 * list_size, 64 * 1024, 1024 * 1024);
    }
    file_buffers() = default;
    explicit file_buffers(std::size_t size) : size_(size), memory_(2 * size) {}
    char *text() const { return memory_.data(); }
    char *block() const { return memory_.data() + size_; }
    std::size_t size() const { return size_; }

  private:
    std::size_t size_ = 0;
    big_block memory_;
};

// The files of OUTPUT_FILES, numbered as there, with the text their emitters write for `table`.
class output_set {
  public:
    // `keep_unchanged`: a file whose text would not change is left as it is, its times too.
    // `checking`: the files are only compared (--check), never written. Each file is printed
    // and compared through `buffers`, borrowed for the set's life.
    output_set(const map_table &table, bool keep_unchanged, const char *line_end,
               const file_buffers &buffers, bool checking)
        : table_(table), keep_unchanged_(keep_unchanged), checking_(checking), line_end_(line_end),
          buffers_(buffers) {}
    // Removes every temporary file that is not in place.
    ~output_set();

    // Opens and checks every target, making nothing, and decides how each is replaced
    // (choose_way in output_set.cpp). What open_file refuses, and a second name of an output,
    // are refused; when checking, a file that is not regular. Returns false with `error` set
    // to "<target>: <reason>".
    bool open(std::string &error);
    // Compares target number `index` with its text, with the set's line ends and then the
    // others: `stale` is what --check says of a file that is not current, else null. False with
    // `error` set where it cannot be read.
    bool compare(std::size_t index, const char *&stale, std::string &error);
    // Writes the text of target number `index` to a temporary file: beside the target, or in
    // the temporary directory where nothing may be made there. False with `error` set: the
    // failure of the first file in the set's order, the second thread's one included.
    bool write_temporary(std::size_t index, std::string &error);
    // Starts writing target number `index` on a second thread that takes no interrupts, which
    // write_temporary() then leaves alone. Where no thread can be had, that writes it in its turn.
    void write_meanwhile(std::size_t index);
    // Waits for the second thread, then puts every written file in place. First, changing
    // nothing, it makes sure that each can be: room for each file written in place, no other
    // program holding one to be renamed over. Then, interrupts held, the renames and the
    // in-place writes; devices last, once interrupts act again. A failure is told through
    // `tell` before a held interrupt acts.
    bool commit(int (*tell)(const std::string &message));

    // One file of the set, as output_set.cpp keeps it.
    struct output {
        const char *target = nullptr; // as given, for messages
        void (*emit)(const map_table &table, text_out &out) = nullptr;
        opened_file old;
        std::string temporary;  // the new text, while it is the run's to remove
        os_file text = NO_FILE; // the temporary file, kept open to be copied in place
        std::uint64_t size = 0;
        bool in_place = false; // written through its old file, not renamed over it
        bool unchanged = false;
        bool temporary_failed = false; // in the temporary directory
        bool done = false; // holds its new text: renamed, written in place, or unchanged
    };

  private:
    int write_text(output &file, const file_buffers &buffers);
    bool wait(std::string &error);

    const map_table &table_;
    bool keep_unchanged_, checking_;
    const char *line_end_;
    const file_buffers &buffers_;
    std::vector<output> outputs_;
    file_buffers second_buffers_;                           // the second thread's
    std::future<int> meanwhile_;                            // the write on the second thread
    std::size_t meanwhile_index_ = std::size(OUTPUT_FILES); // the file it writes, if any
};
