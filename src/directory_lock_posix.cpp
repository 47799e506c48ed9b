// The directory lock on POSIX systems: flock on the directory (BSD and Linux have flock; POSIX
// itself does not).
#include "directory_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

directory_lock::directory_lock(const std::string &directory, const std::function<void()> &waiting) {
    // Read permission is what it takes to hold the lock: a user who may not read the directory
    // cannot make a run wait. Where this user may not read it either (a directory of mode
    // 0333), no lock is had, and the caller says so.
    const int fd = open(directory.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    if (fd < 0) {
        error_ = std::strerror(errno);
        return;
    }
    int how = LOCK_EX | LOCK_NB;
    while (flock(fd, how) != 0) {
        if (errno == EWOULDBLOCK && how != LOCK_EX) {
            waiting();
            how = LOCK_EX;
        } else if (errno != EINTR) {
            error_ = std::strerror(errno); // some network file systems keep no such locks
            close(fd);
            return;
        }
    }
    handle_ = fd;
}

directory_lock::~directory_lock() {
    if (handle_ != -1)
        close(static_cast<int>(handle_));
}
