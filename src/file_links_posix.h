// The rule for symbolic links on POSIX systems: a link is followed only where it belongs to the
// user or to root, each looked at and read through a descriptor of its own.
#pragma once

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "file_system.h"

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

// Follows symbolic links from `path` to the file they name, which need not exist. Each link,
// and the directory that holds it, is looked at and read through a descriptor of its own,
// opened without following it. A link is followed only where it belongs to this user or to
// root; any other stops the walk with the reason, `opened.link_refused` set and
// `opened.destination` that link. One in /proc is left to the kernel (`kernel_link`). At the
// end `opened.destination` is the file, `directory` holds its directory, and `found` the file,
// opened as a path only, with `status`; `found` is not open where no file is there.
std::string follow_links(const std::string &path, opened_file &opened, descriptor &directory,
                         descriptor &found, struct stat &status, bool &kernel_link);
