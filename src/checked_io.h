// Checked C library calls: the errno value of a failure, and reading a stream to its end.
#pragma once

#include <cerrno>
#include <cstdio>
#include <string>

// Runs `call`, a C library call that returns true on success. Returns 0 on success, else the
// errno it set, or EIO where it set none (stdio calls need not set errno).
template <typename Call> int errno_of(const Call &call) {
    errno = 0;
    if (call())
        return 0;
    return errno != 0 ? errno : EIO;
}

// Appends the rest of `stream` to `bytes`. Returns 0 or the errno value of a read failure.
int read_rest(std::FILE *stream, std::string &bytes);
