// Temporary files that an interrupt removes. A name is recorded just before its file is made
// with a random name that no file has, and forgotten once the file is renamed or removed.
#pragma once

#include <string>

// Installs the interrupt handlers (see process.h) that remove the recorded files.
void install_temporary_file_cleanup();
// Records `path` just before its file is made, by either thread; made_temporary(path, whether
// it was made) must follow. An interrupt waits in between, so it removes the file it finds.
// False where every slot is taken, there is no memory, or an interrupt has come.
bool record_temporary(const std::string &path);
void made_temporary(const std::string &path, bool made);
// Forgets `path`, once it is renamed or removed.
void forget_temporary(const std::string &path);
// A name for a temporary file in `directory` (which ends in a separator, or is "" for the
// working directory) that is unlikely to exist: "<directory>.<base>.<12 hex digits>.tmp", the
// base cut short to keep the name within what every file system takes.
std::string temporary_name(const std::string &directory, const std::string &base);
