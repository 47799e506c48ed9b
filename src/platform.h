// What differs between POSIX and Windows: files, links, owners and attributes, the directory
// lock, signals and the console. platform_posix.cpp and platform_windows.cpp implement it.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

// Generated files end their lines as the platform's text files do: "\r\n" on Windows, "\n"
// elsewhere.
extern const char *const FILE_LINE_END;
// A list is read as the platform's text mode reads it: on Windows a CR LF pair is one line
// feed and a Ctrl-Z ends the text; elsewhere both are ordinary bytes.
extern const bool LIST_TEXT_MODE;
// File names that differ only in letter case name one file (Windows).
extern const bool FILE_NAMES_IGNORE_CASE;

// An open file, read or written in binary.
using os_file = std::intptr_t;
constexpr os_file NO_FILE = -1;

// What is known of an existing file before it is replaced, to be given to its replacement.
struct file_facts {
    bool exists = false;
    bool regular = false;
    bool in_place = false; // a new file renamed over it would lose something it has
    std::uint64_t size = 0;
    std::uint32_t owner = 0, group = 0, mode = 0; // POSIX
    std::uint32_t attributes = 0;                 // Windows
};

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

    // Follows symbolic links from `target` to the file they name, which need not exist, with
    // paths kept relative to the working directory. In a directory that others may write
    // (sticky or world-writable), a link is followed only when it belongs to the user or to
    // the directory's owner, as the kernel's protected_symlinks rule has it for open().
    virtual std::string resolve_links(const std::string &target, std::string &destination);
    // Looks at `path` as it is now: whether it exists, and whether renaming a new file over
    // it would lose something (more hard links, not a regular file, an owner or group this
    // process cannot give). A directory, a named pipe or a socket is refused: none of them
    // can be a generated file, and opening a named pipe can wait for ever.
    virtual std::string inspect(const std::string &path, file_facts &facts);
    // 0 when this user may write the existing file `path` (POSIX permissions, or the read-only
    // attribute on Windows).
    virtual int writable(const std::string &path);
    // True when `path` is a directory now (not following a link).
    virtual bool is_directory(const std::string &path);
    // Creates the file `path`, which must not exist (EEXIST), for writing. When it is to
    // replace `old`, it is readable and writable by this user alone, with the owner and group
    // of `old`; else it has the mode that any new file gets there.
    virtual int create(const std::string &path, const file_facts &old, os_file &file);
    // Gives a file made by create(), once written, what the old file at `old_path` has that
    // a new one does not: its mode, and its extended attributes and access control lists
    // (POSIX) or its attributes (Windows), and nothing that the old file lacks; with no old
    // file, nothing.
    virtual int give_facts(os_file file, const std::string &old_path, const file_facts &old);
    // Opens the existing file `path` for writing from its start, cut to nothing; refuses,
    // without waiting, a named pipe that nobody reads.
    virtual int open_for_rewriting(const std::string &path, os_file &file);
    // Renames `from` to `to`, which does not exist. The C library serves every platform here.
    virtual int rename(const std::string &from, const std::string &to) {
        return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    // Removes the file `path`.
    virtual int remove(const std::string &path) {
        return std::remove(path.c_str()) == 0 ? 0 : errno;
    }
};

// The disk of the real system.
inline disk &system_disk() {
    static disk the_disk;
    return the_disk;
}

// Removes `path` from a signal handler: no allocation, no locks.
void remove_now(const char *path);

// The largest file this process may write (a POSIX file size limit), in bytes.
std::uint64_t file_size_limit();

// Holds an operating-system lock on a directory, keyed by the directory's identity, while it
// lives, or until the process ends, however it ends; waits while another process holds it,
// calling `waiting` once when it starts to wait (on Windows, an interrupt ends the wait, and
// the lock is not held). Leaves no file behind.
class directory_lock {
  public:
    directory_lock(const std::string &directory, const std::function<void()> &waiting);
    ~directory_lock();
    directory_lock(const directory_lock &) = delete;
    directory_lock &operator=(const directory_lock &) = delete;
    // "" while the lock is held; else why no lock of any kind could be had.
    const std::string &error() const { return error_; }

  private:
    os_file handles_[2] = {NO_FILE, NO_FILE};
    std::string error_;
};

// Interrupts. POSIX: SIGINT, SIGTERM, SIGHUP and SIGQUIT call `on_interrupt` and then take
// their usual course (signals the process ignores stay ignored); SIGXFSZ and SIGPIPE are
// ignored, so that a file size limit or a closed pipe is a write error like any other.
// Windows: Ctrl-C and Ctrl-Break only set the flag that interrupted() reports, as no other
// thread can remove a file that is still open there; the run removes its files itself.
void install_interrupt_handlers(void (*on_interrupt)());
// True once Ctrl-C or Ctrl-Break was pressed (Windows); always false elsewhere, where the
// signal itself ends the run.
bool interrupted();
// Between these, the interrupts above wait (POSIX). Calls may nest.
void hold_interrupts();
void release_interrupts();

// A console window shows the UTF-8 that paths are written in; restore_console puts its own
// code page back (Windows; nothing elsewhere).
void prepare_console();
void restore_console();
