// The process and its console: interrupts, and the console's code page. process_posix.cpp and
// process_windows.cpp implement it.
#pragma once

// Interrupts. POSIX: SIGINT, SIGTERM, SIGHUP and SIGQUIT call `on_interrupt` and then take
// their usual course (signals the process ignores stay ignored); SIGXFSZ and SIGPIPE are
// ignored, so that a file size limit or a closed pipe is a write error like any other.
// Windows: Ctrl-C and Ctrl-Break only set the flag that interrupted() reports, as no other
// thread can remove a file that is still open there; the run removes its files itself.
void install_interrupt_handlers(void (*on_interrupt)());
// True once Ctrl-C or Ctrl-Break was pressed (Windows); always false elsewhere, where the
// signal itself ends the run.
bool interrupted();
// Between these, the interrupts above wait (POSIX). Calls may nest.
void hold_interrupts();
void release_interrupts();

// A console window shows the UTF-8 that paths are written in; restore_console puts its own
// code page back (Windows; nothing elsewhere).
void prepare_console();
void restore_console();
