// Interrupted runs leave nothing behind: temporary files go, and renames finish as a group.
#pragma once

#include <string>

#ifndef _WIN32
#include <signal.h>
#endif

// Called once at the start, before any file is created. On POSIX systems: SIGINT, SIGTERM,
// SIGHUP and SIGQUIT remove the remembered files and then take their usual course (signals
// the process ignores stay ignored), and SIGXFSZ is ignored, so that a file size limit is a
// write error (EFBIG) like any other. On Windows: Ctrl-C and Ctrl-Break only set a flag, which
// interrupted() reports; the run then stops at its next check and removes its files itself,
// as no other thread can remove a file that is still open there.
void install_interrupt_handlers();

// Removes `path` if a signal stops the process. Call it while signals_held, right after the
// file is created. Holds up to 16 paths; one more is not remembered. Removing a path that no
// longer exists is harmless, so a path may stay remembered after its file is renamed.
void remember_leftover(const std::string &path);
// Drops every remembered path.
void forget_leftovers();

// True once Ctrl-C or Ctrl-Break was pressed (Windows); always false elsewhere, where the
// signal itself ends the run.
bool interrupted();

// While one of these lives, the signals above wait (on POSIX systems; elsewhere it does
// nothing), so that a file is not created without being remembered, and a group of renames
// is not cut in half.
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
