// Comparing generated files on disk with the text a run would write, without writing.
#pragma once

#include <string>

#include "file_replacement.h"

// How a generated file on disk compares with the text a run would write there. `line_ends`:
// stale, but equal to the text with the other platform's line ends throughout ("\r\n" for "\n",
// or the reverse).
enum class file_state { current, stale, line_ends, missing };

// Where a checked path leads, and what was there: two paths that lead to one file (one_file)
// cannot be checked, as a run cannot write them.
struct checked_file {
    std::string destination;
    file_facts facts;
};

// Compares the file at `path` with the text `emit` writes, as a run would write it, reading
// the file in blocks while the text is made and no further once they differ. On a failure
// to read, or an interruption, returns false with `error` set to "<path>: <reason>".
bool check_file(const std::string &path, const emit_text &emit, file_state &state,
                std::string &error, disk &files = system_disk(), checked_file *seen = nullptr);
