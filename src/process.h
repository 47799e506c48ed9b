// The process and its console: the standard descriptors, the working directory, interrupts,
// and the console's code page. process_posix.cpp and process_windows.cpp implement it.
#pragma once

#include <cstddef>
#include <string>

// Call first, before any file is opened: holds standard input, output and error that are
// closed, each open on the null device for the other direction, so that no file the run opens
// takes their place and using one fails as a closed one does ("Bad file descriptor").
void hold_closed_standard_descriptors();
// Writes all of `data` to standard output (`stream` 1) or error (2), in its mode, waiting while
// a non-blocking one is full; 0 or an errno value.
int write_standard(int stream, const char *data, std::size_t size);

// Makes `directory` the working directory; 0 or an errno value.
int change_working_directory(const std::string &directory);
// The working directory's full name, or "" if it cannot be had.
std::string working_directory();
// True when `path` names a file of any kind, a symbolic link itself included.
bool path_exists(const std::string &path);

// Interrupts. POSIX: SIGINT, SIGTERM, SIGHUP and SIGQUIT call `on_interrupt` and then take
// their usual course (signals the process ignores stay ignored); SIGXFSZ and SIGPIPE are
// ignored, so that a file size limit or a closed pipe is a write error like any other.
// Windows: Ctrl-C and Ctrl-Break only set the flag that interrupted() reports (always false
// elsewhere), as a file that is still open cannot be removed there; the run removes its files.
void install_interrupt_handlers(void (*on_interrupt)());
bool interrupted();
// Between these, the interrupts above wait (POSIX). Calls may nest.
void hold_interrupts();
void release_interrupts();

// A console window shows the UTF-8 that paths are written in; restore_console puts its own
// code page back (Windows; nothing elsewhere).
void prepare_console();
void restore_console();
