// What differs between POSIX and Windows in files: text, files, links, owners and attributes.
// platform_posix.cpp and platform_windows.cpp implement it. The directory lock, the process
// and its console, and large blocks of memory have headers of their own.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Generated files end their lines as the platform's text files do: "\r\n" on Windows, "\n"
// elsewhere.
extern const char *const FILE_LINE_END;
// A list is read as the platform's text mode reads it: on Windows a CR LF pair is one line
// feed and a Ctrl-Z ends the text; elsewhere both are ordinary bytes.
extern const bool LIST_TEXT_MODE;
// File names that differ only in letter case name one file (Windows).
extern const bool FILE_NAMES_IGNORE_CASE;
// The command line follows Windows' conventions: "/?" asks for the help, and a path that
// starts with a drive letter or a backslash is absolute.
extern const bool WINDOWS_COMMAND_LINE;

// An open file, read or written in binary.
using os_file = std::intptr_t;
constexpr os_file NO_FILE = -1;

// What is known of an existing output, read through the handle that it was opened with.
struct file_facts {
    bool exists = false;
    bool regular = false;
    bool in_place = false; // a new file renamed over it would lose something it has
    bool readable = false; // its handle reads too: its old text can be kept or compared
    std::uint64_t size = 0;
    std::uint64_t device = 0, inode = 0; // its identity (Windows: volume serial, file index)
    // Where no file exists: the identity of the directory it would be made in, where known.
    std::uint64_t directory_device = 0, directory_inode = 0;
    bool own = false; // look_at: it belongs to this process's user (Windows: always)
    std::uint32_t owner = 0, group = 0, mode = 0; // POSIX
    std::string capability;                       // POSIX: its security.capability, if any
    std::uint32_t attributes = 0;                 // Windows
    // Linux, where the file system keeps them, in nanoseconds since 1970, else 0: when the file
    // was made (open_output), and when it was last written (look_at).
    std::int64_t born = 0, modified = 0;
};

// What disk::confirm returns for a name that names another file now; no errno value.
constexpr int OTHER_FILE = -1;

// How an output is opened: for a run, which may write it, or for --check, which only reads
// a regular file.
enum class open_purpose { replace, compare };

// The file operations of a run. Each returns 0 or an errno value, or "" or the reason as text
// where a reason can be more than an errno value. Tests derive from it to fail on cue.
class disk {
  public:
    virtual ~disk() = default;

    // Opens an existing file for reading. Standard input is "-" to the caller, not here.
    virtual int open_for_reading(const std::string &path, os_file &file);
    // Standard input, switched to binary where that is not the default.
    virtual os_file standard_input();
    // Reads at most `size` bytes; `got` is 0 at the end.
    virtual int read(os_file file, char *data, std::size_t size, std::size_t &got);
    // Writes all of `data`.
    virtual int write(os_file file, const char *data, std::size_t size);
    virtual int close(os_file file);
    // The size of an open regular file; 0 for anything else (a pipe, a terminal). A hint only:
    // the file may grow or shrink before it is read.
    virtual std::uint64_t size_hint(os_file file);

    // Opens the output `target` once, for every later look and write, without waiting:
    // - Symbolic links are followed to the file they name, which need not exist
    //   (`destination`, kept relative to the working directory). In a directory that others
    //   may write (sticky or world-writable), a link is followed only when it belongs to the
    //   user or to the directory's owner, as the kernel's protected_symlinks rule has it.
    // - The file itself is opened without following a link, so that what was looked at is
    //   what is opened; `facts` then come from the handle. With no file there, `file` is
    //   NO_FILE and `facts.exists` false.
    // - A directory, a named pipe or a socket is refused (opening a pipe can wait for ever),
    //   and for compare anything but a regular file. For replace, a file the user may not
    //   write is refused, and `facts.in_place` tells whether renaming a new file over it would
    //   lose something (more hard links, not a regular file, an owner or group this process
    //   cannot give).
    virtual std::string open_output(const std::string &target, open_purpose purpose,
                                    std::string &destination, os_file &file, file_facts &facts);
    // "" when the file of `facts` may be written in place and keep all it has; else why not:
    // it could not be read back (write-only), or writing would clear a set-user-ID or
    // set-group-ID bit or file capabilities that this process may not set again.
    virtual std::string check_in_place(const file_facts &facts);
    // 0 when `path` names the file of `facts` (or, where none existed, still nothing); else
    // OTHER_FILE when it names another file now, or an errno value.
    virtual int confirm(const std::string &path, const file_facts &facts);
    // The identity (device and inode) of an open file.
    virtual int identify(os_file file, file_facts &facts);
    // What `path` names, looked at without opening it or following a link: whether it exists
    // and is a regular file, its identity and owner, and `own`. Returns 0 or an errno value.
    virtual int look_at(const std::string &path, file_facts &facts);
    // Creates the file `path`, which must not exist (EEXIST), for reading and writing. With an
    // old file it is readable and writable by this user alone, and gets the old file's owner
    // and group when `give_owner`; with none it has the mode that any new file gets there.
    virtual int create(const std::string &path, const file_facts &old, bool give_owner,
                       os_file &file);
    // Gives a file made by create(), once written, what the old file (open as `old_file`) has
    // that a new one does not: its mode, and its extended attributes and access control lists
    // (POSIX) or its attributes (Windows), and nothing that the old file lacks; with no old
    // file, nothing.
    virtual int give_facts(os_file file, os_file old_file, const file_facts &old);
    // After an in-place write: puts back what writing cleared (the set-user-ID and
    // set-group-ID bits, file capabilities); EPERM where the mode did not take.
    virtual int restore_facts(os_file file, const file_facts &old);
    // Moves to the start of the file; cut() also drops everything from there on.
    virtual int rewind(os_file file);
    virtual int cut(os_file file);
    // Flushes the file's data to the disk.
    virtual int sync(os_file file);
    // Starts writing the file's data to the disk, without waiting for it (Linux; elsewhere it
    // does nothing). Only a hint: nothing depends on it.
    virtual void start_write_back(os_file file);
    // Makes `to`, which must not exist, a second name of the file `from` (a hard link).
    virtual int link(const std::string &from, const std::string &to);
    // Renames `from` to `to`, replacing any file `to` in one step. On Windows no handle to
    // either may be open.
    virtual int rename(const std::string &from, const std::string &to);
    // Removes the file `path`.
    virtual int remove(const std::string &path) {
        return std::remove(path.c_str()) == 0 ? 0 : errno;
    }
    // Where files go that cannot go beside an output: TMPDIR, or the system's.
    virtual std::string temporary_directory();
};

// The disk of the real system.
inline disk &system_disk() {
    static disk the_disk;
    return the_disk;
}

// Removes `path` from a signal handler: no allocation, no locks.
void remove_now(const char *path);
