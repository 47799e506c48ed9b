// Rules every generated file follows: text mode, checked writes, all replaced or none, and
// nothing of what the user set on the old file lost.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "text_out.h"

// How a generated file on disk compares with the text a run would write there.
enum class file_state { current, stale, missing };

// Compares the file at `path` with the text `emit` writes, as written in text mode (CR LF on
// Windows). Reads only. On a failure to read it returns false with `error` set to
// "<path>: <reason>".
bool compare_generated(const std::string &path, const std::function<void(text_out &)> &emit,
                       file_state &state, std::string &error);

// A set of generated files that replace their targets together, after all are written.
//
// write() works out what each target is and how to replace it, before anything changes:
// - A symbolic link is followed to the file it names (which is created if it is missing). In a
//   directory that others may write (sticky or world-writable), only a link owned by the user
//   or by the directory's owner is followed, as the kernel's protected_symlinks rule has it;
//   another is refused.
// - A target the user may not write is refused (POSIX permissions; the read-only attribute on
//   Windows), as is a directory.
// - Normally the text goes to a new temporary file beside the target (created exclusively, in
//   text mode), which gets the old file's permission bits, and its owner and group where the
//   process may give them. commit() renames it over the target.
// - Where renaming would lose something that writing the file in place keeps (more hard links,
//   not a regular file, an owner or group the process cannot give, or a directory the user may
//   not create files in), the text is kept in memory and commit() writes it into the file.
//
// From the first write() until commit() ends, the set holds an OS lock on the targets'
// directory, so that two runs in one directory look at and replace their sets one after the
// other, never mixed. commit() moves each old file aside before its new one takes its
// place, writes the in-place files last, and on any failure puts every old file back. If
// anything fails, or the set is destroyed uncommitted, no temporary file is left.
class generated_files {
  public:
    generated_files();
    generated_files(const generated_files &) = delete;
    generated_files &operator=(const generated_files &) = delete;
    ~generated_files();

    // Runs `emit` on a printer for `target` and writes its text in full. On failure returns
    // false with `error` set to "<target>: <reason>".
    bool write(const std::string &target, const std::function<void(text_out &)> &emit,
               std::string &error);
    // Replaces every target. On failure returns false with `error` set, and every target
    // keeps its old contents.
    bool commit(std::string &error);

  private:
    struct pending_file {
        std::string target;      // as given, for messages
        std::string destination; // what is replaced: the target, or the file it links to
        std::string temporary;   // the written file; empty when written in place
        std::string text;        // in place: the whole text, as it goes to disk
        std::string aside;       // while committing: the old file's name while it is aside
        std::string old_text;    // while committing, in place: the old contents
        bool moved_in = false;   // while committing: the new file has the destination's name
        bool written = false;    // while committing, in place: the file was (partly) written
    };
    bool replace(pending_file &file, std::string &error);
    void put_back(pending_file &file);
    void discard();

    std::vector<pending_file> pending_;
    std::unique_ptr<class directory_lock> lock_;
};
