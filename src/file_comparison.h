// Comparing text, as it is made, with a file on disk: for --check and --keep-unchanged alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "big_block.h"
#include "file_system.h"
#include "text_out.h"

// Memory that the printer and the comparison of each file borrow in turn: one block for the
// whole run, so that its pages are touched once, not once for each file.
class file_buffers {
  public:
    static constexpr std::size_t TEXT_SIZE = 1024 * 1024;  // a text_out's buffer
    static constexpr std::size_t BLOCK_SIZE = 1024 * 1024; // the block a comparison reads into
    file_buffers() : memory_(TEXT_SIZE + BLOCK_SIZE) {}
    char *text() const { return memory_.data(); }
    char *block() const { return memory_.data() + TEXT_SIZE; }

  private:
    big_block memory_;
};

// Whether `file`, read from its start, holds exactly the text that `emit` writes with
// `line_end`, printing and reading through `buffers`. Printing stops at the first difference. A
// read error is kept in `error`, and the file then counts as different.
bool holds_text(os_file file, const std::function<void(text_out &)> &emit, const char *line_end,
                const file_buffers &buffers, int &error);

// How a generated file on disk compares with the text a run would write. `line_ends`: stale,
// but equal to that text with the other line ends ("\r\n" for "\n", or the reverse).
enum class file_state { current, stale, line_ends, missing };
