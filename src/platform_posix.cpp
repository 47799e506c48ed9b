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

namespace {

// A descriptor, closed when it goes.
class descriptor {
  public:
    descriptor() = default;
    descriptor(const descriptor &) = delete;
    descriptor &operator=(const descriptor &) = delete;
    ~descriptor() { reset(-1); }
    void reset(int fd) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    int get() const { return fd_; }

  private:
    int fd_ = -1;
};

std::string last_component(const std::string &path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links from `target` to the file they name, which need not exist, under the
// shared-directory rule of open_output. Each link, and the directory that holds it, is looked
// at and read through a descriptor of its own, opened without following it: another user
// cannot swap the link between the look and the read. At the end `directory` holds the last
// directory and `found` the file in it, opened as a path only, with `status`; `found` is not
// open where no file is there.
std::string resolve_links(const std::string &target, std::string &destination,
                          descriptor &directory, descriptor &found, struct stat &status) {
    destination = target;
    for (int hops = 0; hops < MAX_LINKS_FOLLOWED; ++hops) {
        found.reset(-1);
        directory.reset(open(parent_of(destination).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (directory.get() < 0)
            return errno == ENOENT ? "" : std::strerror(errno);
        found.reset(openat(directory.get(), last_component(destination).c_str(),
                           O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (found.get() < 0)
            return errno == ENOENT ? "" : std::strerror(errno);
        if (fstat(found.get(), &status) != 0)
            return std::strerror(errno);
        if (!S_ISLNK(status.st_mode))
            return "";
        struct stat shared;
        if (fstat(directory.get(), &shared) != 0)
            return std::strerror(errno);
        if ((shared.st_mode & (S_ISVTX | S_IWOTH)) != 0 && status.st_uid != geteuid() &&
            status.st_uid != shared.st_uid)
            return "not following a symbolic link of another user in a shared directory";
        // st_size is 0 for a link on some file systems: the buffer grows until the target fits.
        std::vector<char> to(static_cast<std::size_t>(status.st_size) + 256);
        ssize_t size;
        while ((size = readlinkat(found.get(), "", to.data(), to.size())) >= 0 &&
               static_cast<std::size_t>(size) == to.size())
            to.resize(to.size() * 2);
        if (size < 0)
            return std::strerror(errno);
        const std::string next(to.data(), static_cast<std::size_t>(size));
        const std::string parent = parent_of(destination);
        destination = !next.empty() && next.front() == '/' ? next : parent + "/" + next;
        // Relative links joined one after another can pass PATH_MAX where the kernel, taking
        // one at a time, does not: a long path starts again from its directory's real path.
        char real[PATH_MAX];
        if (destination.size() > PATH_MAX / 2 &&
            realpath(parent_of(destination).c_str(), real) != nullptr)
            destination = std::string(real) + "/" + last_component(destination);
    }
    return std::strerror(ELOOP);
}

std::string refused_kind(mode_t mode, open_purpose purpose) {
    if (S_ISDIR(mode))
        return std::strerror(EISDIR);
    if (S_ISFIFO(mode))
        return "is a named pipe, not a regular file";
    if (S_ISSOCK(mode))
        return "is a socket, not a regular file";
    if (purpose == open_purpose::compare && !S_ISREG(mode))
        return "is not a regular file";
    return "";
}

// Linux beyond POSIX: file capabilities are an extended attribute, which the kernel removes
// when the file is written.
const char *const CAPABILITY = "security.capability";

// The file's capabilities, "" for none; 0 or an errno value. Only ENODATA (none set) and
// ENOTSUP (the file system has none) mean none: on any other error they may be there.
int capability_of(int fd, std::string &capability) {
    capability.clear();
    std::vector<char> value(64);
    ssize_t size;
    while ((size = fgetxattr(fd, CAPABILITY, value.data(), value.size())) < 0 && errno == ERANGE)
        value.resize(value.size() * 2);
    if (size < 0)
        return errno == ENODATA || errno == ENOTSUP || errno == EOPNOTSUPP ? 0 : errno;
    capability.assign(value.data(), static_cast<std::size_t>(size));
    return 0;
}

// Linux beyond POSIX: the birth time (statx), where the file system keeps one; else 0.
std::int64_t birth_of(int fd) {
    struct statx status;
    if (statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &status) != 0 ||
        (status.stx_mask & STATX_BTIME) == 0)
        return 0;
    return status.stx_btime.tv_sec * 1000000000LL + status.stx_btime.tv_nsec;
}

} // namespace

std::string disk::open_output(const std::string &target, open_purpose purpose,
                              std::string &destination, os_file &file, file_facts &facts) {
    file = NO_FILE;
    facts = file_facts();
    descriptor directory, found;
    struct stat named;
    std::string wrong = resolve_links(target, destination, directory, found, named);
    if (!wrong.empty())
        return wrong;
    struct stat place;
    if (found.get() < 0) {
        // No file: two outputs that lead to one new file are told by their directory.
        if (directory.get() >= 0 && fstat(directory.get(), &place) == 0) {
            facts.directory_device = static_cast<std::uint64_t>(place.st_dev);
            facts.directory_inode = static_cast<std::uint64_t>(place.st_ino);
        }
        return "";
    }
    wrong = refused_kind(named.st_mode, purpose);
    if (!wrong.empty())
        return wrong;
    // Never waiting (a device), never taking a terminal as the controlling one, and never
    // following a link that took the file's place since it was looked at.
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const std::string name = last_component(destination);
    int fd = openat(directory.get(), name.c_str(),
                    flags | (purpose == open_purpose::replace ? O_RDWR : O_RDONLY));
    facts.readable = fd >= 0;
    if (fd < 0 && errno == EACCES && purpose == open_purpose::replace)
        fd = openat(directory.get(), name.c_str(), flags | O_WRONLY);
    if (fd < 0)
        return errno == ELOOP ? "was replaced by a symbolic link while it was opened"
                              : std::strerror(errno);
    file = fd;
    struct stat status;
    if (fstat(fd, &status) != 0)
        return std::strerror(errno);
    if (status.st_dev != named.st_dev || status.st_ino != named.st_ino)
        return "was replaced while it was opened";
    wrong = refused_kind(status.st_mode, purpose);
    if (!wrong.empty())
        return wrong;
    facts.exists = true;
    facts.regular = S_ISREG(status.st_mode);
    facts.size = static_cast<std::uint64_t>(status.st_size);
    facts.device = static_cast<std::uint64_t>(status.st_dev);
    facts.inode = static_cast<std::uint64_t>(status.st_ino);
    facts.owner = status.st_uid;
    facts.group = status.st_gid;
    facts.mode = status.st_mode & 07777;
    const int capability_error = capability_of(fd, facts.capability);
    if (capability_error != 0)
        return std::string("cannot read its file capabilities: ") + std::strerror(capability_error);
    facts.born = birth_of(fd);
    const bool can_give_owner =
        geteuid() == 0 || (status.st_uid == geteuid() && in_my_groups(status.st_gid));
    facts.in_place = !facts.regular || status.st_nlink > 1 || !can_give_owner;
    return "";
}

std::string disk::check_in_place(const file_facts &facts) {
    if (!facts.regular)
        return "";
    if (!facts.readable)
        return "may be written but not read, so its old text could not be kept to put back";
    const bool privileged = geteuid() == 0;
    if ((facts.mode & (S_ISUID | S_ISGID)) != 0 && !privileged && facts.owner != geteuid())
        return "writing it in place would clear its set-user-ID or set-group-ID bit, which only "
               "its owner may set again";
    // The kernel drops a set-group-ID bit that its owner sets, unless the group is theirs.
    if ((facts.mode & S_ISGID) != 0 && !privileged && !in_my_groups(facts.group))
        return "writing it in place would clear its set-group-ID bit, which may be set again "
               "only by a member of its group";
    if (!facts.capability.empty() && !privileged)
        return "writing it in place would clear its file capabilities, which only a privileged "
               "process may set again";
    return "";
}

int disk::confirm(const std::string &path, const file_facts &facts) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0)
        return errno == ENOENT && !facts.exists ? 0 : errno;
    return facts.exists && static_cast<std::uint64_t>(status.st_dev) == facts.device &&
                   static_cast<std::uint64_t>(status.st_ino) == facts.inode
               ? 0
               : OTHER_FILE;
}

int disk::identify(os_file file, file_facts &facts) {
    struct stat status;
    if (fstat(fd_of(file), &status) != 0)
        return errno;
    facts.device = static_cast<std::uint64_t>(status.st_dev);
    facts.inode = static_cast<std::uint64_t>(status.st_ino);
    return 0;
}

int disk::look_at(const std::string &path, file_facts &facts) {
    facts = file_facts();
    struct stat status;
    if (lstat(path.c_str(), &status) != 0)
        return errno;
    facts.exists = true;
    facts.regular = S_ISREG(status.st_mode);
    facts.device = static_cast<std::uint64_t>(status.st_dev);
    facts.inode = static_cast<std::uint64_t>(status.st_ino);
    facts.owner = status.st_uid;
    facts.own = status.st_uid == geteuid();
    facts.modified = status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec;
    return 0;
}

int disk::create(const std::string &path, const file_facts &old, bool give_owner, os_file &file) {
    // A new file gets the umask or the directory's default ACL, as any does. A replacement
    // is readable by its owner alone until it is complete, as the old text may be private.
    const int fd =
        open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, old.exists ? 0600 : 0666);
    file = fd;
    if (fd < 0)
        return errno;
    if (old.exists && give_owner && fchown(fd, old.owner, old.group) != 0) {
        const int error = errno;
        ::close(fd);
        unlink(path.c_str());
        file = NO_FILE;
        return error;
    }
    return 0;
}

int disk::give_facts(os_file file, os_file old_file, const file_facts &old) {
    const int fd = fd_of(file);
    if (!old.exists)
        return 0;
    // Linux beyond POSIX: ACLs are the extended attributes system.posix_acl_*, and ENODATA
    // tells that a file has no such attribute. An access control list that the directory's
    // default gave the new file, where the old one has none, would grant what the old file
    // did not.
    if (fremovexattr(fd, "system.posix_acl_access") != 0 && errno != ENODATA && errno != ENOTSUP)
        return errno;
    // The owner was given first: giving a file away clears its set-user-ID and set-group-ID
    // bits. An access control list is an extended attribute, and sets the group bits as well.
    if (fchmod(fd, old.mode) != 0)
        return errno;
    const int from = fd_of(old_file);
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
            fsetxattr(fd, name, value.data(), static_cast<std::size_t>(got), 0) != 0)
            return errno;
    }
    return 0;
}

int disk::restore_facts(os_file file, const file_facts &old) {
    const int fd = fd_of(file);
    struct stat status;
    if (!old.regular || fstat(fd, &status) != 0)
        return 0;
    if ((status.st_mode & 07777) != old.mode && fchmod(fd, old.mode) != 0)
        return errno;
    // fchmod() succeeds even where the kernel drops a set-group-ID bit: it is looked at again.
    if (fstat(fd, &status) != 0)
        return errno;
    if ((status.st_mode & 07777) != old.mode)
        return EPERM;
    std::string capability;
    if (!old.capability.empty() &&
        (capability_of(fd, capability) != 0 || capability != old.capability) &&
        fsetxattr(fd, CAPABILITY, old.capability.data(), old.capability.size(), 0) != 0)
        return errno;
    return 0;
}

std::uint64_t disk::size_hint(os_file file) {
    struct stat status;
    return fstat(fd_of(file), &status) == 0 && S_ISREG(status.st_mode)
               ? static_cast<std::uint64_t>(status.st_size)
               : 0;
}

int disk::rewind(os_file file) {
    return lseek(fd_of(file), 0, SEEK_SET) == 0 || errno == ESPIPE ? 0 : errno;
}

int disk::cut(os_file file) {
    const off_t at = lseek(fd_of(file), 0, SEEK_CUR);
    if (at < 0)
        return errno == ESPIPE ? 0 : errno; // a device: nothing to cut
    struct stat status;
    if (fstat(fd_of(file), &status) != 0)
        return errno;
    return !S_ISREG(status.st_mode) || ftruncate(fd_of(file), at) == 0 ? 0 : errno;
}

int disk::sync(os_file file) {
    return fsync(fd_of(file)) == 0 ? 0 : errno;
}

void disk::start_write_back(os_file file) {
#ifdef SYNC_FILE_RANGE_WRITE
    sync_file_range(fd_of(file), 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)file;
#endif
}

int disk::link(const std::string &from, const std::string &to) {
    return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int disk::rename(const std::string &from, const std::string &to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string disk::temporary_directory() {
    const char *directory = std::getenv("TMPDIR");
    return directory != nullptr && directory[0] != '\0' ? directory : "/tmp";
}

void remove_now(const char *path) {
    unlink(path); // async-signal-safe, unlike remove()
}
