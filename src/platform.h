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

// What is known of an existing output, read through the handle that it was opened with.
struct file_facts {
    bool exists = false;
    bool regular = false;
    bool in_place = false; // a new file renamed over it would lose something it has
    bool readable = false; // its handle reads too: its old text can be kept or compared
    std::uint64_t size = 0;
    std::uint64_t device = 0, inode = 0; // its identity (Windows: volume serial, file index)
    std::uint32_t owner = 0, group = 0, mode = 0; // POSIX
    std::string capability;                       // POSIX: its security.capability, if any
    std::uint32_t attributes = 0;                 // Windows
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
    // set-group-ID bits, file capabilities).
    virtual int restore_facts(os_file file, const file_facts &old);
    // Moves to the start of the file; cut() also drops everything from there on.
    virtual int rewind(os_file file);
    virtual int cut(os_file file);
    // Flushes the file's data to the disk.
    virtual int sync(os_file file);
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

// Gets `bytes` of memory. On Linux, blocks of 2 MiB and more are aligned to 2 MiB and asked to
// be backed by transparent huge pages: first touches of fresh memory, not computation, are the
// main cost of a table of a million names, and huge pages make them hundreds of times fewer.
// Elsewhere, and for small blocks, it is plain operator new.
void *big_allocate(std::size_t bytes);
// Gives back a block from big_allocate of the same size.
void big_free(void *block, std::size_t bytes) noexcept;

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
