// Files as the tool needs them, the same on every system: links followed by one rule, facts read
// through the handle that was checked, renames. Implemented in file_system_posix.cpp with
// open_file_posix.cpp, and in file_system_windows.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What differs in form: the line end of generated files ("\r\n" on Windows, "\n" elsewhere);
// whether the list is read in text mode (Windows: a CR LF pair is one line feed, a Ctrl-Z ends
// the text); whether names that differ only in letter case name one file; whether the command
// line follows Windows' conventions ("/?" asks for the help, a path that starts with a drive
// letter or a backslash is absolute); and the characters that end a path's directory part.
extern const char *const FILE_LINE_END;
extern const bool LIST_TEXT_MODE;
extern const bool FILE_NAMES_IGNORE_CASE;
extern const bool WINDOWS_COMMAND_LINE;
extern const char *const PATH_SEPARATORS;

// An open file, read or written in binary.
using os_file = std::intptr_t;
constexpr os_file NO_FILE = -1;

// An output or the list, opened once: every later look, read and write goes through `file`.
struct opened_file {
    std::string destination; // the file that links lead to, relative to the working directory
    os_file file = NO_FILE;  // NO_FILE where no file is there yet
    bool regular = false;
    bool readable = false;    // the handle reads: the old text can be compared
    bool keeps_inode = false; // more hard links, or a mount root: a rename would lose them
    bool foreign = false;     // its owner or group is one this process cannot give a new file
    int folder_refuses = 0;   // why its folder takes no new files (errno), or 0
    bool folder_append_only = false; // new files, but no rename over an old one
    std::uint64_t size = 0;          // of a regular file
    // Its identity (Windows: volume serial and file index); where no file exists yet, the
    // identity of the directory it would be made in, where known.
    std::uint64_t device = 0, inode = 0;
    std::uint32_t owner = 0, group = 0, mode = 0, attributes = 0; // as the system has them
    bool link_refused = false; // the reason open_file gives is about the link `destination`
};

// Opens `path` without waiting. Symbolic links are followed to the file they name, which need
// not exist, only where they belong to this user or to the administrator: any other is refused,
// naming it and its owner. Each link is looked at and read through a handle of its own, and the
// file opened without following one, so what was looked at is what is opened. Returns "" or
// why not, a reason that the caller puts after the path.
// - To read (the list): the file must exist.
// - To replace (an output): a directory, a named pipe, a socket, a write-protected file and a
//   file with file capabilities are refused. It is opened for reading only (for writing only
//   where it cannot be read), and the facts above tell how it can be replaced.
// - To compare (--check): a file that is there must be a regular file.
// A name that ends in a separator, or a link whose target does, names a directory.
enum class open_purpose { read, replace, compare };
std::string open_file(const std::string &path, open_purpose purpose, opened_file &opened);
// Whether two paths end in one file name: the same bytes, or on Windows the same but for
// letter case, as its file systems compare names.
bool same_file_name(const std::string &one, const std::string &other);
// Whether two opened outputs are one file: one regular file, or one new name in one directory.
inline bool same_file(const opened_file &one, const opened_file &other) {
    const bool exists = one.file != NO_FILE;
    if (exists != (other.file != NO_FILE) || one.device != other.device || one.inode != other.inode)
        return false;
    return exists ? one.regular && other.regular
                  : same_file_name(one.destination, other.destination);
}

// Reads at most `size` bytes; `got` is 0 at the end. 0 or an errno value, as for the others.
int read_file(os_file file, char *data, std::size_t size, std::size_t &got);
// Reads at most `size` bytes from `offset` on, leaving the file's position alone.
int read_file_at(os_file file, std::uint64_t offset, char *data, std::size_t size,
                 std::size_t &got);
// Standard input, switched to binary where that is not the default.
os_file standard_input();
// Writes all of `data`.
int write_file(os_file file, const char *data, std::size_t size);
int close_file(os_file file);

// Makes `path`, where no file may be, readable and writable; readable by this user alone where
// `private_file` (POSIX), else with the mode any new file gets. `file` is NO_FILE on failure.
int create_new_file(const std::string &path, bool private_file, os_file &file);
// Gives a file made by create_temporary (temporary_files.h), once written, what the old file
// has that a new one does not: its owner and group, its mode, and its extended attributes and
// access control lists (POSIX) or its attributes (Windows). EPERM or ENOTSUP where it cannot.
int give_facts(os_file file, const opened_file &old);
// Renames `from` over `to` in one step. Windows: a rename refused because another program holds
// a file open is tried again for about a second.
int rename_file(const std::string &from, const std::string &to);
// Waits up to about a second until no program holds `path` open (Windows); EBUSY if one still
// does. Elsewhere nothing holds a file: 0.
int await_release(const std::string &path);

// Writing a file in place. open_for_writing opens the file that `opened` holds again, at its
// start, for writing in blocking mode, or where there is none creates `destination` (never
// through a link). make_room makes sure that `size` bytes fit before anything is written:
// reserved where the file system can, else the free space is checked (ENOSPC). Then write_file
// and end_in_place, which allocate nothing: end cuts the file to `size` and sets again the mode
// that writing cleared, where the process may. A file that is not regular is not cut.
int open_for_writing(opened_file &opened);
int make_room(const opened_file &into, std::uint64_t size);
int end_in_place(const opened_file &into, std::uint64_t size);
// Removes `path`; safe in a signal handler (no allocation, no lock).
void remove_file(const char *path);
// Where temporary files go that cannot go beside an output (TMPDIR, or the system's), absolute,
// without a last separator: settled by the first call, before any change of working directory.
const std::string &temporary_directory();
inline void settle_temporary_directory() {
    temporary_directory();
}
// The directory part of `path`, with its last separator ("" for a bare name).
inline std::string directory_part(const std::string &path) {
    return path.substr(0, path.find_last_of(PATH_SEPARATORS) + 1);
}
// The directory part of `path` as a name of the directory ("." for a bare name).
inline std::string folder_of(const std::string &path) {
    const std::string directory = directory_part(path);
    return directory.empty() ? "." : directory;
}
// The last component of `path`: the name after its directory part.
inline std::string last_component(const std::string &path) {
    return path.substr(directory_part(path).size());
}
