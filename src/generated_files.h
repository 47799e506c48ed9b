// Rules every generated file follows: text mode, checked writes, all replaced or none.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "text_out.h"

// How a generated file on disk compares with the text a run would write there.
enum class file_state { current, stale, missing };

// Compares the file at `path` with `text` as written in text mode (CR LF on Windows). Reads
// only. On a failure to read it returns false with `error` set to "<path>: <reason>".
bool compare_generated(const std::string &path, const std::string &text, file_state &state,
                       std::string &error);

// A set of generated files that replace their targets together, after all are written.
// Each file is written to a new temporary file beside its target (created exclusively, opened
// in text mode) and closed before write() returns, so only one is ever open. commit() then
// renames each over its target (over the file it points to, if the target is a symbolic link).
// If anything fails, or the set is destroyed uncommitted, the temporary files are removed and
// the targets keep their old contents.
class generated_files {
  public:
    generated_files() = default;
    generated_files(const generated_files &) = delete;
    generated_files &operator=(const generated_files &) = delete;
    ~generated_files();

    // Runs `emit` on a printer for `target` and writes its text in full. On failure returns
    // false with `error` set to "<target>: <reason>".
    bool write(const std::string &target, const std::function<void(text_out &)> &emit,
               std::string &error);
    // Replaces every target with its written file. On failure returns false with `error` set,
    // and the targets already replaced get their old contents back.
    bool commit(std::string &error);

  private:
    struct pending_file {
        std::string target;      // as given, for messages
        std::string destination; // what is replaced: the target, or the file it links to
        std::string temporary;
        std::string backup;   // while committing: a second name of the old file, if any
        bool existed = false; // while committing: whether the destination was there before
    };
    void discard();

    std::vector<pending_file> pending_;
};
