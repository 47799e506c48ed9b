// How messages show text and paths: as the user wrote them, and never a raw control byte.
#pragma once

#include <string>
#include <string_view>

#include "file_system.h"

// The size of the character that `text` starts with, valid UTF-8 for a printable character,
// but for C1 controls, U+2028, U+2029 and direction marks and overrides; else 0: a C0 control,
// DEL, or a byte of no such character (overlong forms, surrogates, beyond U+10FFFF, cut short).
std::size_t shown_size(std::string_view text);
// `text` with its characters of shown_size as they are and each other byte as "\xhh": names in
// any language read, while no control code, line end or change of writing direction gets out.
std::string escaped(std::string_view text);

// Notes that the run has changed to `directory` (-C), named from the directory before, so that
// shown() names paths from where the user started. `here` is the new working directory's full
// name, which Windows' "X:dir" needs.
void note_directory_change(const std::string &directory, const std::string &here);
// `path`, relative to the working directory or absolute, as messages show it: from where the
// user started, escaped.
std::string shown(const std::string &path);
// Why a file could not be opened, `reason` as open_file gives it with `opened`, naming a
// refused link as messages show paths.
std::string open_failure(const std::string &reason, const opened_file &opened);
