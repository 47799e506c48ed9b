// How messages show paths and text: as the user named them, and never a raw control byte.
#pragma once

#include <string>
#include <string_view>

#include "escaped.h"
#include "file_system.h"

// Notes that the run has changed to `directory` (-C), named from the directory before, so that
// shown() names paths from where the user started. `here` is the new working directory's full
// name, which Windows' "X:dir" needs.
void note_directory_change(const std::string &directory, const std::string &here);
// `path`, relative to the working directory or absolute, as messages show it: from where the
// user started, escaped.
std::string shown(const std::string &path);
// Whether `path` is absolute: "/dir"; on Windows also "\dir", "X:\dir" and "X:/dir".
bool is_absolute(const std::string &path);
// Why a file could not be opened, `reason` as open_file gives it with `opened`, naming a
// refused link as messages show paths.
std::string open_failure(const std::string &reason, const opened_file &opened);
