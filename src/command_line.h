// The command line: options, the map list and any further operands.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "file_system.h"

constexpr const char *DEFAULT_MAP_LIST = "maplist.txt";

// What a run is asked to do, in rising precedence.
enum class request { run, check, version, help };

// An operand; one that looks like an option this tool does not know is read as a path only
// if it names a file (checked once in the directory the run works in).
struct operand {
    std::string text;
    std::string unknown_option; // the option it would be ("--bogus", "-x" of "-qx"), or ""
};

struct command_line {
    request what = request::run;          // --help wins over --version, which wins over --check
    bool check = false;                   // --check is given, however spelled or misused
    const char *line_end = FILE_LINE_END; // --line-ends: of the generated files
    std::vector<std::string> directories; // -C, in the order given: each from the one before
    bool strict = false;                  // --strict: warnings are errors
    bool quiet = false;                   // -q: nothing on standard output
    bool keep_unchanged = false;          // leave files alone whose text would not change
    std::vector<operand> operands;        // the first is the list; the rest are ignored
    std::string error;                    // the first reason why the command line is wrong, or ""
};

// Parses GNU-style options in any order among the operands: "-C DIR", "-CDIR",
// "--directory=DIR", "--directory DIR", "-q", "--quiet", "--strict", "--keep-unchanged",
// "--check", "--line-ends=native|lf|crlf" (or "--line-ends crlf"), "-h", "--help", "--version";
// short options combine ("-qC DIR"), long ones may be abbreviated to any unambiguous start
// ("--dir"), and "--" ends the options. An option given twice is taken as given once, except
// -C, which changes directory again, and --line-ends, whose last value counts. "-" is an
// operand. With `slash_help` (Windows), "/?" is --help. Parsing goes on after an error, so that
// --check is known whatever the order, even given a value.
command_line parse_command_line(int argc, const char *const *argv, bool slash_help);

// Prints the usage text or "mapemit <version>" to `stream`; returns the exit status.
int print_help(std::FILE *stream);
int print_version(std::FILE *stream);
