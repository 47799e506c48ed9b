// Temporary files, each recorded before it is made so that an interrupt removes it.
#pragma once

#include <string>

#include "file_system.h"

// Installs the interrupt handlers (see process.h) that remove the recorded files.
void install_temporary_file_cleanup();
// Creates a new file, readable and writable, in `directory` (which ends in a separator, or is ""
// for the working directory), named "<directory>.<base>.<12 random hex digits>.tmp" with `base`
// cut short to keep within what every file system takes. Where `like` has a file, the new one is
// readable by this user alone; else it has the mode any new file gets. Its name is recorded
// before the file is made, so an interrupt finds it whichever thread makes it.
int create_temporary(const std::string &directory, const std::string &base, const opened_file &like,
                     std::string &path, os_file &file);
// Forgets `path`, once it is renamed or removed.
void forget_temporary(const std::string &path);
