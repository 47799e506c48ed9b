// The command line: an optional map list path, or a request for help or the version.
#pragma once

#include <cstdio>

constexpr const char *DEFAULT_MAP_LIST = "maplist.txt";

enum class request { run, check, help, version };

struct command_line {
    request what = request::run;
    const char *list_path = DEFAULT_MAP_LIST;
    bool keep_unchanged = false; // leave files alone whose text would not change
    bool unknown_option = false; // list_path is an option this tool does not know
};

// "-h"/"--help", "--version", "--check" and "--keep-unchanged" count only as the first
// argument; any other first argument is the list path. "--check" and "--keep-unchanged" take
// the list path from the second argument. Every
// argument after the list path is ignored. A list path that starts with "-" (but for "-",
// standard input) and names no file is an unknown option.
command_line parse_command_line(int argc, const char *const *argv);

// Prints the usage text or "mapemit <version>" to `stream`; returns the exit status.
int print_help(std::FILE *stream);
int print_version(std::FILE *stream);
