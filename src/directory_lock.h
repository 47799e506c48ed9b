// A lock on a directory, by which runs there take turns. directory_lock_posix.cpp and
// directory_lock_windows.cpp implement it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Holds an operating-system lock on a directory while it lives, or until the process ends,
// however it ends; waits while another process holds it, calling `waiting` once when it starts
// to wait (on Windows, an interrupt ends the wait, and the lock is not held). Leaves no file
// behind. POSIX: flock on the directory, opened for reading, so that only users who may read
// the directory can hold the lock and make a run wait. Windows: a named mutex, keyed by the
// directory's identity.
class directory_lock {
  public:
    directory_lock(const std::string &directory, const std::function<void()> &waiting);
    ~directory_lock();
    directory_lock(const directory_lock &) = delete;
    directory_lock &operator=(const directory_lock &) = delete;
    // "" while the lock is held, or after an interrupt ended the wait; else why no lock could
    // be had.
    const std::string &error() const { return error_; }

  private:
    std::intptr_t handle_ = -1; // a file descriptor (POSIX) or a mutex (Windows); -1: none
    std::string error_;
};
