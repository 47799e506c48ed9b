// Opening a file on POSIX systems: symbolic links followed only where they belong to the user or
// to root, each looked at and read through a descriptor of its own, and the facts about the file
// read through the descriptor that was checked. Beyond POSIX: Linux's statx, /proc and xattrs.
#include "file_system.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

#include "shown.h"

namespace {

const int MAX_LINKS_FOLLOWED = 40;

// A descriptor, closed when it goes.
struct descriptor {
    int fd = -1;
    descriptor() = default;
    descriptor(const descriptor &) = delete;
    descriptor &operator=(const descriptor &) = delete;
    ~descriptor() { reset(-1); }
    void reset(int other) {
        if (fd >= 0)
            ::close(fd);
        fd = other;
    }
};

// "alice (1000)", or "1000" for a user with no name.
std::string user_name(uid_t user) {
    const passwd *entry = getpwuid(user);
    const std::string number = std::to_string(user);
    return entry != nullptr ? escaped(entry->pw_name) + " (" + number + ")" : number;
}

// Reads the link `found` in `destination`, and makes `destination` the path it leads to.
std::string read_link(int found, std::string &destination) {
    char to[PATH_MAX]; // the longest target a link can hold, with room to tell it fits
    const ssize_t size = readlinkat(found, "", to, sizeof to);
    if (size < 0 || size == sizeof to)
        return std::strerror(size < 0 ? errno : ENAMETOOLONG);
    const std::string target(to, static_cast<std::size_t>(size)); // a link is never empty
    destination = target.front() == '/' ? target : directory_part(destination) + target;
    // Relative links joined one after another can pass PATH_MAX where the kernel, taking one
    // at a time, does not: a long path starts again from its directory's real path.
    const std::string parent = directory_part(destination);
    if (destination.size() > PATH_MAX / 2 && realpath(parent.c_str(), to) != nullptr)
        destination = std::string(to) + "/" + destination.substr(parent.size());
    return "";
}

// Follows links from `path` to the file they name, opening each and its directory without
// following it. A link of another user stops the walk with the reason, `opened.link_refused`
// set and `opened.destination` that link; one in /proc is left to the kernel (`kernel_link`).
// Else `opened.destination` is the file, `directory` holds its directory, and `found` the file
// (as a path only, with `status`), not open where no file is there.
std::string follow_links(const std::string &path, opened_file &opened, descriptor &directory,
                         descriptor &found, struct stat &status, bool &kernel_link) {
    std::string &destination = opened.destination;
    destination = path;
    for (int hops = 0; hops < MAX_LINKS_FOLLOWED; ++hops) {
        found.reset(-1);
        // A name ending in a separator names a directory, or nothing that a file can be.
        if (!destination.empty() && destination.back() == '/')
            return std::strerror(stat(destination.c_str(), &status) == 0 ? EISDIR : errno);
        directory.reset(open(folder_of(destination).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (directory.fd < 0)
            return errno == ENOENT ? "" : std::strerror(errno);
        found.reset(openat(directory.fd, last_component(destination).c_str(),
                           O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (found.fd < 0)
            return errno == ENOENT ? "" : std::strerror(errno);
        if (fstat(found.fd, &status) != 0)
            return std::strerror(errno);
        // Links in /proc are the kernel's own: /dev/stdin, or the /dev/fd/63 of a shell's
        // <(...), lead to pipes that no path names.
        struct statfs system;
        kernel_link = S_ISLNK(status.st_mode) && fstatfs(directory.fd, &system) == 0 &&
                      system.f_type == PROC_SUPER_MAGIC;
        if (!S_ISLNK(status.st_mode) || kernel_link)
            return "";
        opened.link_refused = status.st_uid != geteuid() && status.st_uid != 0;
        if (opened.link_refused)
            return "belongs to user " + user_name(status.st_uid) +
                   ", and only links of your own or of root are followed: make the link your "
                   "own, or put a file in its place";
        const std::string wrong = read_link(found.fd, destination);
        if (!wrong.empty())
            return wrong;
    }
    return std::strerror(ELOOP);
}

std::string refused_kind(mode_t mode, open_purpose purpose) {
    if (S_ISDIR(mode))
        return std::strerror(EISDIR);
    if (S_ISFIFO(mode) && purpose != open_purpose::read)
        return "is a named pipe, not a regular file";
    if (S_ISSOCK(mode))
        return "is a socket, not a regular file";
    if (purpose == open_purpose::compare && !S_ISREG(mode))
        return "is not a regular file";
    return "";
}

// The attributes (STATX_ATTR_...) of the file open as `fd`, a path descriptor will do: those
// that statx cannot tell read as unset.
std::uint64_t attributes_of(int fd) {
    struct statx facts {};
    if (statx(fd, "", AT_EMPTY_PATH, 0, &facts) != 0)
        return 0;
    return facts.stx_attributes & facts.stx_attributes_mask;
}

// Why an output cannot be replaced. Root may write any file: one that nobody may write is
// refused all the same. File capabilities, which writing drops and only root could set again,
// a generated source has no use for. An immutable or append-only file can be neither renamed
// over nor written anew.
std::string replace_refused(int fd, const struct stat &status) {
    if (S_ISREG(status.st_mode) && (status.st_mode & 0222) == 0)
        return "is write-protected: make it writable (chmod u+w), or remove it";
    if (fgetxattr(fd, "security.capability", nullptr, 0) >= 0)
        return "has file capabilities, which a generated source has no use for: remove them "
               "(setcap -r) or the file";
    if (errno != ENODATA && errno != ENOTSUP) // Linux's ENOTSUP is EOPNOTSUPP
        return std::string("cannot read its file capabilities: ") + std::strerror(errno);
    if ((attributes_of(fd) & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) != 0)
        return std::strerror(EPERM);
    return "";
}

void note_facts(const struct stat &status, int file, opened_file &opened) {
    opened.regular = S_ISREG(status.st_mode);
    opened.size = static_cast<std::uint64_t>(status.st_size);
    opened.device = static_cast<std::uint64_t>(status.st_dev);
    opened.inode = static_cast<std::uint64_t>(status.st_ino);
    opened.owner = status.st_uid;
    opened.group = status.st_gid;
    opened.mode = status.st_mode & 07777;
    // Its group: this user's own, or one of its supplementary groups (group_member's).
    opened.foreign =
        geteuid() != 0 && (status.st_uid != geteuid() ||
                           (status.st_gid != getegid() && !group_member(status.st_gid)));
    // The root of a mount (a file bind-mounted over its name) no rename can replace.
    opened.keeps_inode = status.st_nlink > 1 || (attributes_of(file) & STATX_ATTR_MOUNT_ROOT) != 0;
}

} // namespace

std::string open_file(const std::string &path, open_purpose purpose, opened_file &opened) {
    opened = opened_file();
    descriptor directory, found, file;
    struct stat status;
    bool kernel_link = false;
    std::string wrong = follow_links(path, opened, directory, found, status, kernel_link);
    if (!wrong.empty())
        return wrong;
    // Whether new files can be made in the directory and renamed over old ones there: not where
    // this user may not write it, on a read-only file system, or in an append-only folder.
    if (directory.fd >= 0 && purpose == open_purpose::replace) {
        if (faccessat(directory.fd, ".", W_OK | X_OK, AT_EACCESS) != 0)
            opened.folder_refuses = errno;
        opened.folder_append_only = (attributes_of(directory.fd) & STATX_ATTR_APPEND) != 0;
    }
    if (found.fd < 0) {
        // No file: two outputs that lead to one new file are told by their directory.
        if (directory.fd >= 0 && fstat(directory.fd, &status) == 0) {
            opened.device = static_cast<std::uint64_t>(status.st_dev);
            opened.inode = static_cast<std::uint64_t>(status.st_ino);
        }
        return purpose == open_purpose::read ? std::strerror(ENOENT) : "";
    }
    wrong = kernel_link ? "" : refused_kind(status.st_mode, purpose);
    if (!wrong.empty())
        return wrong;
    // Opened for reading, never waiting (a device or a pipe; but the list is read as any file
    // is, and a named pipe waits for its writer), never taking a terminal as the controlling
    // one, and never following a link that took its place since. An output that cannot be read
    // is opened for writing, to be looked at.
    const int flags = (kernel_link ? 0 : O_NOFOLLOW) |
                      (purpose == open_purpose::read ? 0 : O_NONBLOCK) | O_NOCTTY | O_CLOEXEC;
    const std::string name = last_component(opened.destination);
    file.reset(openat(directory.fd, name.c_str(), flags | O_RDONLY));
    opened.readable = file.fd >= 0;
    if (file.fd < 0 && errno == EACCES && purpose == open_purpose::replace)
        file.reset(openat(directory.fd, name.c_str(), flags | O_WRONLY));
    if (file.fd < 0)
        return errno == ELOOP ? "was replaced by a symbolic link while it was opened"
                              : std::strerror(errno);
    // Another run may have renamed a new file into place meanwhile: no link, as O_NOFOLLOW
    // saw, so it is judged as it is now.
    if (fstat(file.fd, &status) != 0)
        return std::strerror(errno);
    wrong = refused_kind(status.st_mode, purpose);
    if (wrong.empty() && purpose == open_purpose::replace)
        wrong = replace_refused(file.fd, status);
    if (!wrong.empty())
        return wrong;
    note_facts(status, file.fd, opened);
    opened.file = std::exchange(file.fd, -1);
    return "";
}
