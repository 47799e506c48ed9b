// Files on POSIX systems: file descriptors, stat and links. Beyond POSIX, it needs Linux's
// extended attributes (sys/xattr.h, ENODATA), which also hold access control lists.
#include "platform.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

const char *const FILE_LINE_END = "\n";
const bool LIST_TEXT_MODE = false;
const bool FILE_NAMES_IGNORE_CASE = false;
const bool WINDOWS_COMMAND_LINE = false;

namespace {

const int MAX_LINKS_FOLLOWED = 40;

int fd_of(os_file file) {
    return static_cast<int>(file);
}

std::string parent_of(const std::string &path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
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

} // namespace

int disk::open_for_reading(const std::string &path, os_file &file) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    file = fd;
    return fd < 0 ? errno : 0;
}

os_file disk::standard_input() {
    return STDIN_FILENO;
}

int disk::read(os_file file, char *data, std::size_t size, std::size_t &got) {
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

int disk::write(os_file file, const char *data, std::size_t size) {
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

int disk::close(os_file file) {
    // Linux frees the descriptor even when close() fails with EINTR: no retry.
    return ::close(fd_of(file)) == 0 ? 0 : errno;
}

std::string disk::resolve_links(const std::string &target, std::string &destination) {
    destination = target;
    for (int hops = 0; hops < MAX_LINKS_FOLLOWED; ++hops) {
        struct stat link;
        if (lstat(destination.c_str(), &link) != 0)
            return errno == ENOENT ? "" : std::strerror(errno);
        if (!S_ISLNK(link.st_mode))
            return "";
        const std::string directory = parent_of(destination);
        struct stat shared;
        if (stat(directory.c_str(), &shared) != 0)
            return std::strerror(errno);
        if ((shared.st_mode & (S_ISVTX | S_IWOTH)) != 0 && link.st_uid != geteuid() &&
            link.st_uid != shared.st_uid)
            return "not following a symbolic link of another user in a shared directory";
        std::vector<char> to(static_cast<std::size_t>(link.st_size) + 1);
        const ssize_t size = readlink(destination.c_str(), to.data(), to.size());
        if (size < 0)
            return std::strerror(errno);
        const std::string next(to.data(), static_cast<std::size_t>(size));
        destination = !next.empty() && next.front() == '/' ? next : directory + "/" + next;
        // Relative links joined one after another can pass PATH_MAX where the kernel, taking
        // one at a time, does not: a long path starts again from its directory's real path.
        char real[PATH_MAX];
        if (destination.size() > PATH_MAX / 2 &&
            realpath(parent_of(destination).c_str(), real) != nullptr)
            destination = std::string(real) + "/" + destination.substr(destination.rfind('/') + 1);
    }
    return std::strerror(ELOOP);
}

std::string disk::inspect(const std::string &path, file_facts &facts) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? "" : std::strerror(errno);
    facts.exists = true;
    facts.owner = status.st_uid;
    facts.group = status.st_gid;
    facts.mode = status.st_mode & 07777;
    facts.size = static_cast<std::uint64_t>(status.st_size);
    if (S_ISDIR(status.st_mode))
        return std::strerror(EISDIR);
    if (S_ISFIFO(status.st_mode))
        return "is a named pipe, not a regular file";
    if (S_ISSOCK(status.st_mode))
        return "is a socket, not a regular file";
    const bool can_give_owner =
        geteuid() == 0 || (status.st_uid == geteuid() && in_my_groups(status.st_gid));
    facts.regular = S_ISREG(status.st_mode);
    facts.in_place = !facts.regular || status.st_nlink > 1 || !can_give_owner;
    return "";
}

int disk::writable(const std::string &path) {
    return access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

bool disk::is_directory(const std::string &path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

int disk::create(const std::string &path, const file_facts &old, os_file &file) {
    // A new file gets the umask or the directory's default ACL, as any does. A replacement
    // is readable by its owner alone until it is complete, as the old text may be private.
    const int fd =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old.exists ? 0600 : 0666);
    file = fd;
    if (fd < 0)
        return errno;
    if (old.exists && fchown(fd, old.owner, old.group) != 0) {
        const int error = errno;
        ::close(fd);
        unlink(path.c_str());
        file = NO_FILE;
        return error;
    }
    return 0;
}

int disk::give_facts(os_file file, const std::string &old_path, const file_facts &old) {
    const int fd = fd_of(file);
    if (!old.exists)
        return 0;
    // An access control list that the directory's default gave the new file, where the old
    // one has none, would grant what the old file did not.
    if (fremovexattr(fd, "system.posix_acl_access") != 0 && errno != ENODATA && errno != ENOTSUP)
        return errno;
    // The owner was given first: giving a file away clears its set-user-ID and set-group-ID
    // bits. An access control list is an extended attribute, and sets the group bits as well.
    if (fchmod(fd, old.mode) != 0)
        return errno;
    ssize_t size = llistxattr(old_path.c_str(), nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP ? 0 : errno;
    std::vector<char> names(static_cast<std::size_t>(size));
    size = llistxattr(old_path.c_str(), names.data(), names.size());
    if (size < 0)
        return errno;
    for (const char *name = names.data(); name < names.data() + size;
         name += std::strlen(name) + 1) {
        const ssize_t length = lgetxattr(old_path.c_str(), name, nullptr, 0);
        std::vector<char> value(length > 0 ? static_cast<std::size_t>(length) : 1);
        const ssize_t got = lgetxattr(old_path.c_str(), name, value.data(), value.size());
        if (length < 0 || got < 0 ||
            fsetxattr(fd, name, value.data(), static_cast<std::size_t>(got), 0) != 0)
            return errno;
    }
    return 0;
}

int disk::open_for_rewriting(const std::string &path, os_file &file) {
    // Never waiting, as this runs while interrupts are held: a named pipe that nobody reads is
    // refused (ENXIO), and a device that takes no more, such as a terminal nobody reads, fails
    // the write (EAGAIN). Regular files do not wait either way.
    const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK);
    file = fd;
    return fd < 0 ? errno : 0;
}

void remove_now(const char *path) {
    unlink(path); // async-signal-safe, unlike remove()
}

std::uint64_t file_size_limit() {
    struct rlimit limit;
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return UINT64_MAX;
    return static_cast<std::uint64_t>(limit.rlim_cur);
}
