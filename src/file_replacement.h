// The rules for replacing generated files: checked writes, all replaced or none, and nothing
// of what the user set on the old file lost.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "platform.h"
#include "text_out.h"

// Writes the text of an emitter; its lines end as the platform's text files do.
using emit_text = std::function<void(text_out &)>;

// Whether two targets, opened by disk::open_output, lead to one file: one regular file, or,
// where neither exists yet, one name in one directory. Other kinds of file are not compared:
// two targets may both lead to the null device.
bool one_file(const std::string &destination, const file_facts &facts,
              const std::string &other_destination, const file_facts &other);

// A set of files that replace their targets together, after all are written.
//
// open() (or write(), for a target not opened yet) works out what each target is, and write()
// how to replace it, before anything changes:
// - The target is opened once (disk::open_output): links are followed under its rules, and a
//   link it may not follow, a file the user may not write, a directory, a named pipe or a
//   socket is refused. Everything after that goes through the handle, or confirms that the
//   name still names the file it was opened as. Two targets that are one file are refused.
// - The text goes to a new temporary file beside the target (created exclusively, readable
//   by the user alone while it is written), which then gets what the old file has
//   (disk::give_facts). commit() renames it over the target.
// - Where renaming would lose something that writing the file in place keeps (see
//   disk::open_output), where the new file cannot be given what the old one has, or where
//   the user may not create files in the directory but may write the file, the file is
//   written in place: its new text waits in a temporary file (in the temporary directory
//   if it cannot go beside the target), and its old text is copied to a backup file beside
//   it (or there), `.<name>.<device>-<inode>-<random>.backup`. A file that cannot be written in
//   place without losing something (disk::check_in_place) is refused.
// - With keep_unchanged, a target whose text would not change is left alone. The text is
//   compared as it is made; at the first difference the bytes that matched are copied from
//   the old file, and writing goes on.
// - A backup of this target that an earlier run left (it was killed mid-write), beside it or
//   in the temporary directory, gives a warning (see warnings()), if it belongs to the user
//   or, beside the target, to the target's owner; it is never overwritten or removed. So
//   does a second name of the target that a run killed during its commit left beside it.
//
// The caller holds a directory_lock on the targets' directory from before the first write()
// until commit() ends, so that two runs look at and replace their sets one after the other.
// commit() first confirms that every target is still the file that was checked. Each renamed
// target's old file is kept under a second name (a hard link, or, where the file system has
// none, a rename aside) and the new file is renamed over it; in-place files come last, cut
// and written through their handles. On any failure every old file is put back, and what
// could not be put back is named. If anything fails, or the set is destroyed uncommitted, no
// temporary file is left. After a commit, a second name, temporary file or backup that cannot
// be removed is a warning.
class file_replacement {
  public:
    // `show` gives a path as messages name it; warnings() show every path through it.
    explicit file_replacement(disk &files = system_disk(), bool keep_unchanged = false,
                              std::function<std::string(const std::string &)> show = {})
        : disk_(files), keep_unchanged_(keep_unchanged), show_(std::move(show)) {
        if (!show_)
            show_ = [](const std::string &path) { return path; };
    }
    file_replacement(const file_replacement &) = delete;
    file_replacement &operator=(const file_replacement &) = delete;
    ~file_replacement();

    // Opens and checks `target`, and looks for what earlier runs left of it (see warnings()),
    // creating nothing. On failure returns false with `error` set to "<target>: <reason>".
    bool open(const std::string &target, std::string &error);
    // Runs `emit` on a printer for `target` and writes its text in full; opens it first if
    // open() has not. On failure returns false with `error` set to "<target>: <reason>".
    bool write(const std::string &target, const emit_text &emit, std::string &error);
    // As write(), for a target that open() has opened, but on a second thread, while the caller
    // writes the others: emit must only read what the caller leaves alone until commit(). Where
    // a thread is not worth it, or none can be started, it writes at once. Its failure comes
    // out of commit(), or out of a write() that fails for a target opened after it, in place of
    // that one's.
    void write_meanwhile(const std::string &target, emit_text emit, bool worth_a_thread = true);
    // Replaces every target. On failure returns false with `error` set, and every target
    // keeps its old contents.
    bool commit(std::string &error);
    // Warnings from write() and commit() so far, one line each, "<path>: warning: ...".
    const std::vector<std::string> &warnings() const { return warnings_; }
    void clear_warnings() { warnings_.clear(); }

  private:
    struct pending_file {
        std::string target;            // as given, for messages
        std::string destination;       // what is replaced: the target, or the file it links to
        os_file file = NO_FILE;        // the destination, opened once
        file_facts old;                // what it was when opened
        std::string temporary;         // the new text; empty when the file stays as it is
        os_file text_file = NO_FILE;   // in place: the temporary file, open
        bool opened = false;           // by open(), and not yet written
        bool in_place = false;         // written through `file` at commit
        std::string backup;            // in place: a copy of the old text
        os_file backup_file = NO_FILE; // the backup, open
        bool keep_backup = false;      // it holds the only copy of the old text
        std::string aside;             // while committing: a second name of the old file
        bool moved_aside = false;      // the old file lost its name to `aside` (no hard links)
        bool moved_in = false;         // while committing: the new file has the destination's name
        bool written = false;          // while committing, in place: the file was (partly) written
    };
    // Where `target`, opened and not yet written, is in pending_; pending_.size() if nowhere.
    std::size_t opened_at(const std::string &target) const;
    bool write_file(pending_file &file, const emit_text &emit, std::string &error);
    // Waits for the target written meanwhile, if any; its error goes to `error`. Returns
    // whether it was written.
    bool wait_for_meanwhile(std::string &error);
    // Creates a temporary file for `file` beside its destination, or in the temporary
    // directory when `elsewhere`; returns 0 or an errno value.
    int create_beside(pending_file &file, const char *ending, bool elsewhere, bool give_owner,
                      std::string &path, os_file &stream);
    // Writes the text, comparing it with the old file first where that is asked for.
    // `refused` says why, where the file turned out to need writing in place and cannot be.
    int write_text(pending_file &file, const emit_text &emit, bool &unchanged,
                   std::string &refused);
    // Copies the old text to a backup and opens it to be copied back from; "" or why not.
    std::string back_up(pending_file &file);
    bool replace(pending_file &file, std::string &error);
    // Puts the old file back; returns "" or what is left where it was not.
    std::string put_back(pending_file &file);
    void warn_about_leftovers(const pending_file &file);
    // Closes and removes what the set made and no longer needs; after a commit, with a
    // warning for each file that could not be removed.
    void discard(bool committed = false);
    void remove(const pending_file &file, const std::string &path, bool warn);

    disk &disk_;
    bool keep_unchanged_;
    std::function<std::string(const std::string &)> show_;
    // A deque: a target added while another is written meanwhile leaves that one in place.
    std::deque<pending_file> pending_;
    std::vector<std::string> warnings_;
    std::future<std::string> meanwhile_; // its error, or ""
    std::size_t meanwhile_at_ = 0;       // its place in pending_
};
