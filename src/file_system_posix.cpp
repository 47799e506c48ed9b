// Files on POSIX systems: reading, writing and replacing through descriptors (open_file_posix.cpp
// opens them). Beyond POSIX it needs Linux's extended attributes (which also hold access control
// lists) and fallocate.
#include "file_system.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

const char *const FILE_LINE_END = "\n";
const bool LIST_TEXT_MODE = false;
const bool FILE_NAMES_IGNORE_CASE = false;
const bool WINDOWS_COMMAND_LINE = false;
const char *const PATH_SEPARATORS = "/";

namespace {

int fd_of(os_file file) {
    return static_cast<int>(file);
}

// Copies every extended attribute of `from` to `to`: access control lists and whatever else
// the file systems keep. Each list and value is asked for its size first: most files have
// none or one, and buffers of the largest size the kernel takes would be filled for nothing.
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

// Whether a call on `fd` that failed can be made again: it was interrupted, or `fd` is
// non-blocking (a standard stream) and was not ready, and now is.
bool try_again(int fd, short ready_for) {
    if (errno != EAGAIN && errno != EWOULDBLOCK)
        return errno == EINTR;
    pollfd ready = {fd, ready_for, 0};
    poll(&ready, 1, -1);
    return true;
}

} // namespace

bool same_file_name(const std::string &one, const std::string &other) {
    return last_component(one) == last_component(other);
}

int read_file(os_file file, char *data, std::size_t size, std::size_t &got) {
    ssize_t n;
    while ((n = ::read(fd_of(file), data, size)) < 0 && try_again(fd_of(file), POLLIN)) {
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
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
        } else if (n == 0 || !try_again(fd_of(file), POLLOUT)) {
            return n < 0 ? errno : EIO;
        }
    }
    return 0;
}

int close_file(os_file file) {
    // Linux frees the descriptor even when close() fails with EINTR: no retry.
    return ::close(fd_of(file)) == 0 ? 0 : errno;
}

int create_new_file(const std::string &path, bool private_file, os_file &file) {
    // Without `private_file`, the umask or the directory's default ACL, as any new file gets.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        private_file ? 0600 : 0666);
    file = fd >= 0 ? fd : NO_FILE;
    return fd >= 0 ? 0 : errno;
}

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
    if (fremovexattr(fd, "system.posix_acl_access") != 0 && errno != ENODATA && errno != ENOTSUP)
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

int await_release(const std::string &) {
    return 0;
}

int open_for_writing(opened_file &opened) {
    // The file already looked at, opened again through its descriptor, or else made. Never
    // waiting to open (a lease, a device), but blocking to write: a terminal makes its writer
    // wait for its reader.
    const int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const bool made = opened.file == NO_FILE;
    const std::string held = "/proc/self/fd/" + std::to_string(opened.file);
    int fd = made ? open(opened.destination.c_str(),
                         flags | O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666)
                  : open(held.c_str(), flags | O_RDWR);
    if (!made && fd < 0 && errno == EACCES) // a file it may write, not read
        fd = open(held.c_str(), flags | O_WRONLY);
    // Without /proc (a chroot, a small container): by its name, if that is still the file.
    struct stat status;
    if (!made && fd < 0 && errno == ENOENT) {
        fd = open(opened.destination.c_str(), flags | O_WRONLY | O_NOFOLLOW);
        if (fd >= 0 && (fstat(fd, &status) != 0 || status.st_ino != opened.inode ||
                        static_cast<std::uint64_t>(status.st_dev) != opened.device)) {
            ::close(fd);
            return EBUSY;
        }
    }
    if (fd < 0)
        return errno;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!made)
        ::close(fd_of(opened.file));
    else if (fstat(fd, &status) == 0) // a new file: the mode that end_in_place keeps
        opened.mode = status.st_mode & 07777;
    opened.regular = opened.regular || made;
    opened.file = fd;
    return 0;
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
    const int looked =
        exists ? fstatvfs(fd, &space) : statvfs(folder_of(into.destination).c_str(), &space);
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
    if ((into.mode & (S_ISUID | S_ISGID)) != 0)
        fchmod(fd, into.mode);
    return 0;
}

void remove_file(const char *path) {
    unlink(path); // async-signal-safe, unlike remove()
}

const std::string &temporary_directory() {
    static const std::string settled = [] {
        const char *directory = std::getenv("TMPDIR");
        if (directory == nullptr || directory[0] == '\0')
            directory = "/tmp";
        char *here = directory[0] == '/' ? nullptr : getcwd(nullptr, 0);
        const std::string absolute =
            here != nullptr ? std::string(here) + "/" + directory : directory;
        std::free(here);
        return absolute;
    }();
    return settled;
}
