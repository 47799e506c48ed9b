// Temporary files that an interrupt removes. A file is recorded while interrupts are held
// across its creation, so the handler only ever removes files that this run made.
#pragma once

#include <string>

// Installs the interrupt handlers (see process.h) that remove the recorded files.
void install_temporary_file_cleanup();
// Records `path`, just created, while interrupts are held. False where every slot is taken or
// there is no memory for it.
bool record_temporary(const std::string &path);
// Forgets `path`, once it is renamed or removed.
void forget_temporary(const std::string &path);
// A name for a temporary file in `directory` (which ends in a separator, or is "" for the
// working directory) that is unlikely to exist: "<directory>.<base>.<12 hex digits>.tmp", the
// base cut short to keep the name within what every file system takes.
std::string temporary_name(const std::string &directory, const std::string &base);
