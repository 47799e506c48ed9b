// Interrupted runs leave nothing behind: temporary files go, and renames finish as a group.
#pragma once

#include <string>

#ifndef _WIN32
#include <signal.h>
#endif

// Removes `path` if the process is stopped by SIGINT, SIGTERM or SIGHUP, before it dies of
// that signal (signals the process ignores stay ignored). Holds up to 16 paths; one more is
// not remembered. Removing a path that no longer exists is harmless, so a path may stay
// remembered after its file is renamed.
void remember_leftover(const std::string &path);
// Drops every remembered path.
void forget_leftovers();

// While one of these lives, those signals wait (on POSIX systems; elsewhere it does nothing),
// so that a group of renames is not cut in half.
class signals_held {
  public:
    signals_held();
    ~signals_held();
    signals_held(const signals_held &) = delete;
    signals_held &operator=(const signals_held &) = delete;

#ifndef _WIN32
  private:
    sigset_t previous_;
#endif
};
