// Interrupted runs leave nothing behind: temporary files go, and renames finish as a group.
#pragma once

#include <string>

// Called once at the start, before any file is created: an interrupt (see
// install_interrupt_handlers in process.h) removes the remembered files.
void install_interrupt_cleanup();

// Removes `path` if a signal stops the process. Call it while interrupts_held, right after the
// file is created. Holds up to 16 paths; one more is not remembered. Removing a path that no
// longer exists is harmless, so a path may stay remembered after its file is renamed.
void remember_leftover(const std::string &path);
// Drops every remembered path.
void forget_leftovers();

// While one of these lives, interrupts wait (on POSIX systems), so that a file is not created
// without being remembered, and a group of renames is not cut in half.
class interrupts_held {
  public:
    interrupts_held();
    ~interrupts_held();
    interrupts_held(const interrupts_held &) = delete;
    interrupts_held &operator=(const interrupts_held &) = delete;
};
