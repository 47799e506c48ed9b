// Files on POSIX systems: descriptors, links and stat. Beyond POSIX it needs Linux's extended
// attributes (which also hold access control lists and file capabilities) and fallocate.
#include "file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "file_links_posix.h"
#include "temporary_files.h"

const char *const FILE_LINE_END = "\n";
const bool LIST_TEXT_MODE = false;
const bool FILE_NAMES_IGNORE_CASE = false;
const bool WINDOWS_COMMAND_LINE = false;

namespace {

int fd_of(os_file file) {
    return static_cast<int>(file);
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

bool in_my_groups(gid_t group) {
    if (group == getegid())
        return true;
    const int count = getgroups(0, nullptr);
    std::vector<gid_t> groups(count > 0 ? static_cast<std::size_t>(count) : 0);
    if (count <= 0 || getgroups(count, groups.data()) != count)
        return false;
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// Opens the file found by follow_links for reading, never waiting (a device or a pipe), never
// taking a terminal as the controlling one, and never following a link that took its place
// since. An output that cannot be read is opened for writing, to be looked at.
int open_found(int directory, const std::string &name, open_purpose purpose, bool kernel_link,
               opened_file &opened) {
    // The list is read as any file is: a named pipe waits for its writer.
    const int flags = (kernel_link ? 0 : O_NOFOLLOW) |
                      (purpose == open_purpose::read ? 0 : O_NONBLOCK) | O_NOCTTY | O_CLOEXEC;
    int fd = openat(directory, name.c_str(), flags | O_RDONLY);
    opened.readable = fd >= 0;
    if (fd < 0 && errno == EACCES && purpose == open_purpose::replace)
        fd = openat(directory, name.c_str(), flags | O_WRONLY);
    return fd;
}

// The attributes that statx reports of the file open as `fd` (a path descriptor will do, so no
// permission to read it is needed), with its mount ID; those it cannot tell read as unset.
struct statx attributes_of(int fd) {
    struct statx facts {};
    if (statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &facts) != 0)
        facts = {};
    facts.stx_attributes &= facts.stx_attributes_mask;
    return facts;
}

// Whether the file is the root of a mount (a file bind-mounted over its name), which no rename
// can replace: the kernel says so, or its mount differs from its directory's.
bool is_mount_root(int file, int directory) {
    const struct statx here = attributes_of(file), above = attributes_of(directory);
    if ((here.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0)
        return (here.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    return (here.stx_mask & above.stx_mask & STATX_MNT_ID) != 0 &&
           above.stx_mnt_id != here.stx_mnt_id;
}

// Notes whether new files can be made in the directory and renamed over old ones there: not
// where this user may not write it, on a read-only file system, or in an append-only folder.
void note_folder(int directory, opened_file &opened) {
    if (faccessat(directory, ".", W_OK | X_OK, AT_EACCESS) != 0)
        opened.folder_refuses = errno;
    opened.folder_append_only = (attributes_of(directory).stx_attributes & STATX_ATTR_APPEND) != 0;
}

// Refuses a file with file capabilities, which writing it would drop and only root could set
// again: a generated source has no use for them.
std::string capabilities_refused(int fd) {
    if (fgetxattr(fd, "security.capability", nullptr, 0) >= 0)
        return "has file capabilities, which a generated source has no use for: remove them "
               "(setcap -r) or the file";
    if (errno == ENODATA || errno == ENOTSUP || errno == EOPNOTSUPP)
        return "";
    return std::string("cannot read its file capabilities: ") + std::strerror(errno);
}

void note_facts(const struct stat &status, int file, int directory, opened_file &opened) {
    opened.regular = S_ISREG(status.st_mode);
    opened.size = static_cast<std::uint64_t>(status.st_size);
    opened.device = static_cast<std::uint64_t>(status.st_dev);
    opened.inode = static_cast<std::uint64_t>(status.st_ino);
    opened.owner = status.st_uid;
    opened.group = status.st_gid;
    opened.mode = status.st_mode & 07777;
    const bool can_give_owner =
        geteuid() == 0 || (status.st_uid == geteuid() && in_my_groups(status.st_gid));
    opened.foreign = !can_give_owner;
    opened.keeps_inode = status.st_nlink > 1 || is_mount_root(file, directory);
}

} // namespace

std::string open_file(const std::string &path, open_purpose purpose, opened_file &opened) {
    opened = opened_file();
    descriptor directory, found;
    struct stat named, status;
    bool kernel_link = false;
    std::string wrong = follow_links(path, opened, directory, found, named, kernel_link);
    if (!wrong.empty())
        return wrong;
    if (directory.fd >= 0 && purpose == open_purpose::replace)
        note_folder(directory.fd, opened);
    if (found.fd < 0) {
        // No file: two outputs that lead to one new file are told by their directory.
        if (directory.fd >= 0 && fstat(directory.fd, &status) == 0) {
            opened.device = static_cast<std::uint64_t>(status.st_dev);
            opened.inode = static_cast<std::uint64_t>(status.st_ino);
        }
        return purpose == open_purpose::read ? std::strerror(ENOENT) : "";
    }
    wrong = kernel_link ? "" : refused_kind(named.st_mode, purpose);
    if (!wrong.empty())
        return wrong;
    descriptor file;
    file.reset(
        open_found(directory.fd, last_component(opened.destination), purpose, kernel_link, opened));
    if (file.fd < 0)
        return errno == ELOOP ? "was replaced by a symbolic link while it was opened"
                              : std::strerror(errno);
    // Another run may have renamed a new file into place meanwhile: no link, as O_NOFOLLOW
    // saw, so it is judged as it is now.
    if (fstat(file.fd, &status) != 0)
        return std::strerror(errno);
    wrong = refused_kind(status.st_mode, purpose);
    // Root may write any file: a file that nobody may write is refused all the same.
    if (wrong.empty() && purpose == open_purpose::replace && S_ISREG(status.st_mode) &&
        (status.st_mode & 0222) == 0)
        wrong = "is write-protected: make it writable (chmod u+w), or remove it";
    if (wrong.empty() && purpose == open_purpose::replace)
        wrong = capabilities_refused(file.fd);
    // An immutable or append-only file can be neither renamed over nor written anew.
    if (wrong.empty() && purpose == open_purpose::replace &&
        (attributes_of(file.fd).stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) != 0)
        wrong = std::strerror(EPERM);
    if (!wrong.empty())
        return wrong;
    note_facts(status, file.fd, directory.fd, opened);
    opened.file = std::exchange(file.fd, -1);
    return "";
}

bool same_file_name(const std::string &one, const std::string &other) {
    return last_component(one) == last_component(other);
}

int read_file(os_file file, char *data, std::size_t size, std::size_t &got) {
    ssize_t n;
    while ((n = ::read(fd_of(file), data, size)) < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK) { // a non-blocking standard input
            pollfd ready = {fd_of(file), POLLIN, 0};
            poll(&ready, 1, -1);
        } else if (errno != EINTR) {
            break;
        }
    }
    got = n > 0 ? static_cast<std::size_t>(n) : 0;
    return n < 0 ? errno : 0;
}

int read_file_at(os_file file, std::uint64_t offset, char *data, std::size_t size,
                 std::size_t &got) {
    ssize_t n;
    while ((n = pread(fd_of(file), data, size, static_cast<off_t>(offset))) < 0 && errno == EINTR) {
    }
    got = n > 0 ? static_cast<std::size_t>(n) : 0;
    return n < 0 ? errno : 0;
}

os_file standard_input() {
    return STDIN_FILENO;
}

int write_file(os_file file, const char *data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd_of(file), data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

int close_file(os_file file) {
    // Linux frees the descriptor even when close() fails with EINTR: no retry.
    return ::close(fd_of(file)) == 0 ? 0 : errno;
}

int create_temporary(const std::string &directory, const std::string &base, const opened_file &like,
                     std::string &path, os_file &file) {
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        path = temporary_name(directory, base);
        if (!record_temporary(path))
            return ENOMEM;
        // A replacement is readable by its owner alone until it is complete; a new file gets
        // the umask or the directory's default ACL, as any does.
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            like.file != NO_FILE ? 0600 : 0666);
        error = fd < 0 ? errno : 0;
        made_temporary(path, fd >= 0);
        file = error == 0 ? fd : NO_FILE;
    }
    return error;
}

namespace {

// Copies every extended attribute of `from` to `to`: access control lists and whatever else
// the file systems keep.
int copy_attributes(int from, int to) {
    ssize_t size = flistxattr(from, nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP ? 0 : errno;
    std::vector<char> names(static_cast<std::size_t>(size));
    size = flistxattr(from, names.data(), names.size());
    if (size < 0)
        return errno;
    for (const char *name = names.data(); name < names.data() + size;
         name += std::strlen(name) + 1) {
        const ssize_t length = fgetxattr(from, name, nullptr, 0);
        std::vector<char> value(length > 0 ? static_cast<std::size_t>(length) : 1);
        const ssize_t got = fgetxattr(from, name, value.data(), value.size());
        if (length < 0 || got < 0 ||
            fsetxattr(to, name, value.data(), static_cast<std::size_t>(got), 0) != 0)
            return errno;
    }
    return 0;
}

} // namespace

int give_facts(os_file file, const opened_file &old) {
    const int fd = fd_of(file);
    struct stat status;
    if (old.file == NO_FILE)
        return 0;
    if (fstat(fd, &status) != 0)
        return errno;
    // The owner first: giving a file away clears its set-user-ID and set-group-ID bits.
    if ((status.st_uid != old.owner || status.st_gid != old.group) &&
        fchown(fd, old.owner, old.group) != 0)
        return errno;
    // An access control list that the directory's default gave the new file, where the old
    // one has none, would grant what the old file did not.
    if (fremovexattr(fd, "system.posix_acl_access") != 0 && errno != ENODATA && errno != ENOTSUP &&
        errno != EOPNOTSUPP)
        return errno;
    const int error = copy_attributes(fd_of(old.file), fd);
    if (error != 0)
        return error;
    // Last: an access control list sets the group bits as well.
    return fchmod(fd, old.mode) == 0 ? 0 : errno;
}

int rename_file(const std::string &from, const std::string &to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

namespace {

// Makes `fd`, opened for writing by open_for_writing, the handle of `opened`, in blocking mode.
int take_written(int fd, opened_file &opened) {
    struct stat made;
    if (fd < 0)
        return errno;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (opened.file != NO_FILE)
        ::close(fd_of(opened.file));
    else if (fstat(fd, &made) == 0) // a new file: the mode that end_in_place keeps
        opened.mode = made.st_mode & 07777;
    opened.regular = opened.regular || opened.file == NO_FILE;
    opened.file = fd;
    return 0;
}

} // namespace

int await_release(const std::string &) {
    return 0;
}

int open_for_writing(opened_file &opened) {
    // The file already looked at, opened again through its descriptor, or else made. Never
    // waiting to open (a lease, a device), but blocking to write: a terminal makes its writer
    // wait for its reader.
    const int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (opened.file == NO_FILE)
        return take_written(open(opened.destination.c_str(),
                                 flags | O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666),
                            opened);
    const std::string held = "/proc/self/fd/" + std::to_string(opened.file);
    int fd = open(held.c_str(), flags | O_RDWR);
    if (fd < 0 && errno == EACCES) // a file it may write, not read
        fd = open(held.c_str(), flags | O_WRONLY);
    // Without /proc (a chroot, a small container): by its name, if that is still the file.
    struct stat status;
    if (fd < 0 && errno == ENOENT) {
        fd = open(opened.destination.c_str(), flags | O_WRONLY | O_NOFOLLOW);
        if (fd >= 0 && (fstat(fd, &status) != 0 || status.st_ino != opened.inode ||
                        static_cast<std::uint64_t>(status.st_dev) != opened.device)) {
            ::close(fd);
            return EBUSY;
        }
    }
    return take_written(fd, opened);
}

int make_room(const opened_file &into, std::uint64_t size) {
    const int fd = fd_of(into.file);
    const bool exists = into.file != NO_FILE;
    if ((exists && !into.regular) || size <= into.size)
        return 0;
    if (exists && fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0)
        return 0;
    if (exists && errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    // No reservation here (or no file yet): the free space must hold what the text adds.
    struct statvfs space;
    const std::string folder = directory_part(into.destination);
    const int looked =
        exists ? fstatvfs(fd, &space) : statvfs(folder.empty() ? "." : folder.c_str(), &space);
    if (looked != 0)
        return errno;
    return std::uint64_t{space.f_bavail} * space.f_frsize >= size - into.size ? 0 : ENOSPC;
}

int end_in_place(const opened_file &into, std::uint64_t size) {
    const int fd = fd_of(into.file);
    if (!into.regular)
        return 0;
    if (ftruncate(fd, static_cast<off_t>(size)) != 0)
        return errno;
    // Writing drops the set-user-ID and set-group-ID bits, where the process may set them again.
    struct stat status;
    if (fstat(fd, &status) == 0 && (status.st_mode & 07777) != into.mode)
        fchmod(fd, into.mode);
    return 0;
}

void remove_file(const char *path) {
    unlink(path); // async-signal-safe, unlike remove()
}

namespace {
std::string settled_temporary_directory;
}

void settle_temporary_directory() {
    const char *directory = std::getenv("TMPDIR");
    if (directory == nullptr || directory[0] == '\0')
        directory = "/tmp";
    char *here = directory[0] == '/' ? nullptr : getcwd(nullptr, 0);
    settled_temporary_directory = here != nullptr ? std::string(here) + "/" + directory : directory;
    std::free(here);
}

const std::string &temporary_directory() {
    if (settled_temporary_directory.empty())
        settle_temporary_directory();
    return settled_temporary_directory;
}

std::string directory_part(const std::string &path) {
    const std::size_t at = path.find_last_of('/');
    return at == std::string::npos ? "" : path.substr(0, at + 1);
}
