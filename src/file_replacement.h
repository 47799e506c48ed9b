// The rules for replacing generated files: checked writes, all replaced or none, and nothing
// of what the user set on the old file lost.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform.h"
#include "text_out.h"

// Writes the text of an emitter; its lines end as the platform's text files do.
using emit_text = std::function<void(text_out &)>;

// A set of files that replace their targets together, after all are written.
//
// write() works out what each target is and how to replace it, before anything changes:
// - A symbolic link is followed to the file it names (which is created if it is missing),
//   under the rules of disk::resolve_links; a link it may not follow is refused.
// - A target the user may not write is refused, as is a directory.
// - Normally the text goes to a new temporary file beside the target (created exclusively,
//   readable by the user alone while it is written), which then gets what the old file has
//   (disk::give_facts). commit() renames it over the target.
// - Where renaming would lose something that writing the file in place keeps (see
//   disk::inspect), where the new file cannot be given what the old one has, or where the
//   user may not create files in the directory but may write the file, the text is kept in
//   memory and commit() writes it into the file. A file size limit that the new or the old
//   text passes then stops the run in write(), as the old text could not be written back.
//
// The caller holds a directory_lock on the targets' directory from before the first write()
// until commit() ends, so that two runs look at and replace their sets one after the other.
// commit() moves each old file aside before its new one takes its place, writes the in-place
// files last, and on any failure puts every old file back, naming any that it could not. If
// anything fails, or the set is destroyed uncommitted, no temporary file is left.
class file_replacement {
  public:
    explicit file_replacement(disk &files = system_disk()) : disk_(files) {}
    file_replacement(const file_replacement &) = delete;
    file_replacement &operator=(const file_replacement &) = delete;
    ~file_replacement();

    // Runs `emit` on a printer for `target` and writes its text in full. On failure returns
    // false with `error` set to "<target>: <reason>".
    bool write(const std::string &target, const emit_text &emit, std::string &error);
    // Replaces every target. On failure returns false with `error` set, and every target
    // keeps its old contents.
    bool commit(std::string &error);

  private:
    struct pending_file {
        std::string target;         // as given, for messages
        std::string destination;    // what is replaced: the target, or the file it links to
        std::string temporary;      // the written file; empty when written in place
        std::string text;           // in place: the whole text, as it goes to disk
        bool keep_old_text = false; // in place: the old text can be read back (a regular file)
        std::string aside;          // while committing: the old file's name while it is aside
        std::string old_text;       // while committing, in place: the old contents
        bool moved_in = false;      // while committing: the new file has the destination's name
        bool written = false;       // while committing, in place: the file was (partly) written
    };
    // Writes the text to a new file beside the destination. Returns 0 or an errno value, with
    // `not_carried` set when the failure was to give it what the old file has.
    int write_temporary(pending_file &file, const file_facts &old, const emit_text &emit,
                        bool &not_carried);
    bool replace(pending_file &file, std::string &error);
    // Puts the old file back; returns "" or what is left where it was not.
    std::string put_back(pending_file &file);
    void discard();

    disk &disk_;
    std::vector<pending_file> pending_;
};
