// Symbolic links on POSIX systems, followed only where they belong to the user or to root.
#include "file_links_posix.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <pwd.h>
#include <sys/statfs.h>

#include "escaped.h"

namespace {

const int MAX_LINKS_FOLLOWED = 40;

// "alice (1000)", or "1000" for a user with no name.
std::string user_name(uid_t user) {
    const passwd *entry = getpwuid(user);
    const std::string number = std::to_string(user);
    return entry != nullptr ? escaped(entry->pw_name) + " (" + number + ")" : number;
}

// Whether `directory` is in /proc, whose links are the kernel's own: /dev/stdin, or the
// /dev/fd/63 of a shell's <(...), lead to pipes that no path names.
bool in_proc(int directory) {
    struct statfs system;
    return fstatfs(directory, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// Reads the link `found` in `destination`, and makes `destination` the path it leads to.
std::string read_link(int found, std::string &destination, std::size_t size_hint) {
    // st_size is 0 for a link on some file systems: the buffer grows until the target fits.
    std::string to(size_hint + 256, '\0');
    ssize_t size;
    while ((size = readlinkat(found, "", to.data(), to.size())) >= 0 &&
           static_cast<std::size_t>(size) == to.size())
        to.resize(to.size() * 2);
    if (size < 0)
        return std::strerror(errno);
    to.resize(static_cast<std::size_t>(size)); // a link is never empty
    destination = to.front() == '/' ? to : directory_part(destination) + to;
    // Relative links joined one after another can pass PATH_MAX where the kernel, taking one
    // at a time, does not: a long path starts again from its directory's real path.
    char real[PATH_MAX];
    const std::string parent = directory_part(destination);
    if (destination.size() > PATH_MAX / 2 && realpath(parent.c_str(), real) != nullptr)
        destination = std::string(real) + "/" + destination.substr(parent.size());
    return "";
}

} // namespace

std::string follow_links(const std::string &path, opened_file &opened, descriptor &directory,
                         descriptor &found, struct stat &status, bool &kernel_link) {
    std::string &destination = opened.destination;
    destination = path;
    for (int hops = 0; hops < MAX_LINKS_FOLLOWED; ++hops) {
        found.reset(-1);
        // A name ending in a separator names a directory, or nothing that a file can be.
        if (!destination.empty() && destination.back() == '/')
            return std::strerror(stat(destination.c_str(), &status) == 0 ? EISDIR : errno);
        const std::string parent = directory_part(destination);
        directory.reset(
            open(parent.empty() ? "." : parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (directory.fd < 0)
            return errno == ENOENT ? "" : std::strerror(errno);
        found.reset(openat(directory.fd, last_component(destination).c_str(),
                           O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (found.fd < 0)
            return errno == ENOENT ? "" : std::strerror(errno);
        if (fstat(found.fd, &status) != 0)
            return std::strerror(errno);
        kernel_link = S_ISLNK(status.st_mode) && in_proc(directory.fd);
        if (!S_ISLNK(status.st_mode) || kernel_link)
            return "";
        opened.link_refused = status.st_uid != geteuid() && status.st_uid != 0;
        if (opened.link_refused)
            return "belongs to user " + user_name(status.st_uid) +
                   ", and only links of your own or of root are followed: make the link your "
                   "own, or put a file in its place";
        const std::string wrong =
            read_link(found.fd, destination, static_cast<std::size_t>(status.st_size));
        if (!wrong.empty())
            return wrong;
    }
    return std::strerror(ELOOP);
}
