// The command line: parsing, usage text and version.
#include "command_line.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "shown.h"

#ifndef MAPEMIT_VERSION
// The build may define this as a string literal, since print_version joins it to its neighbours by
// literal concatenation; without a definition, --version prints "mapemit unknown".
#define MAPEMIT_VERSION "unknown"
#endif

namespace {

// Serves twice: as the wording in messages and, by its address, as the mark by which take()
// recognises the --line-ends entry.
const char *const LINE_ENDS = "native, lf or crlf";

// One row of the option table. Both parsers look options up here and hand the row to take(), so a
// plain switch needs only a new row, while an option with a value also needs a branch in take().
struct option_spec {
    char short_name; // 0: none
    const char *long_name;
    const char *value;        // what it takes, for messages ("a directory"); null: none
    // A pointer to member, so that the table can name a field before any command_line exists;
    // take() applies it to the result at hand.
    bool command_line::*flag; // what it sets, if anything
    // Rows that ask for nothing special hold request::run, the lowest value, which leaves the
    // request unchanged when take() picks the maximum.
    request what;             // what it asks for, if anything
};

// No two long names share a first letter, so any start of one names it alone.
const option_spec OPTIONS[] = {
    {'C', "directory", "a directory", nullptr, request::run},
    {0, "check", nullptr, &command_line::check, request::check},
    {0, "line-ends", LINE_ENDS, nullptr, request::run},
    {'q', "quiet", nullptr, &command_line::quiet, request::run},
    {0, "strict", nullptr, &command_line::strict, request::run},
    {0, "keep-unchanged", nullptr, &command_line::keep_unchanged, request::run},
    {'h', "help", nullptr, nullptr, request::help},
    {0, "version", nullptr, nullptr, request::version},
};

// Keeps the first error only.
void note_error(command_line &result, const std::string &error) {
    // Parsing goes on after an error, so later ones arrive here too and are dropped.
    if (result.error.empty())
        result.error = error;
}

// Takes the option `spec`, named `shown`, into `result`, with `value` given in its argument
// (null: none) or else, where it needs one, the next argument. An option given a value that it
// does not take still counts, so that --check=yes is a wrong command line with --check.
void take(const option_spec &spec, const std::string &shown, const char *value, int argc,
          const char *const *argv, int &at, command_line &result) {
    // No return here: the flag and the request below must still be set, so that a misused --check
    // is reported with the exit status of --check.
    if (spec.value == nullptr && value != nullptr)
        note_error(result, "option '" + shown + "' takes no value");
    if (spec.value != nullptr && value == nullptr) {
        // With nothing left to consume, the function returns before it records anything: a final
        // "-C" adds no directory.
        if (at + 1 == argc)
            return note_error(result, "option '" + shown + "' needs " + spec.value);
        // Moves the caller's index too, so its loop does not see the value again. Whatever comes
        // next is taken, even if it looks like an option: "-C --check" names a directory
        // "--check".
        value = argv[++at];
    }
    // Flags are only ever set to true, which is why repeating an option is harmless.
    if (spec.flag != nullptr)
        result.*spec.flag = true;
    // Relies on the order of the request enumerators: "--help --version" and "--version --help"
    // both end as help, because the larger value stays.
    result.what = std::max(result.what, spec.what);
    // A std::string must not be built from a null pointer, so an option without a value gets an
    // empty text, which the branches below do not look at.
    const std::string text = value != nullptr ? value : "";
    if (spec.short_name == 'C')
        result.directories.push_back(text);
    else if (spec.value == LINE_ENDS && (text == "native" || text == "lf" || text == "crlf"))
        result.line_end = text == "native" ? FILE_LINE_END : text == "lf" ? "\n" : "\r\n";
    else if (spec.value == LINE_ENDS)
        note_error(result, std::string("option '--line-ends' takes ") + LINE_ENDS + ", not '" +
                               escaped(text) + "'");
}

// Takes the long option in argv[at], which may be shortened to any start ("--dir"), into
// `result`; "", or the option if this tool does not know it.
std::string take_long_option(int argc, const char *const *argv, int &at, command_line &result) {
    const std::string argument = argv[at];
    const std::size_t equals = argument.find('=');
    // For "--line-ends=lf", equals is 11 and the name is the 9 characters from index 2. Without
    // '=', equals is npos, and the huge length left after subtracting 2 is cut to the end of the
    // argument by substr.
    const std::string name = argument.substr(2, equals - 2);
    const option_spec *found =
        std::find_if(std::begin(OPTIONS), std::end(OPTIONS), [&](const option_spec &o) {
            // Compares only as many characters as were typed, so "dir" finds "directory", while
            // "directoryx" fails at the end of the long name. An empty name, as in "--=x", would
            // match the first row and is ruled out.
            return !name.empty() && std::strncmp(o.long_name, name.c_str(), name.size()) == 0;
        });
    // Returned whole, with any "=value", because the caller may still read it as a file name.
    if (found == std::end(OPTIONS))
        return argument;
    // Messages get the full name even when a shortened one was typed. The value points into argv
    // itself, and "--directory=" yields an empty value, not a missing one.
    take(*found, std::string("--") + found->long_name,
         equals == std::string::npos ? nullptr : argv[at] + equals + 1, argc, argv, at, result);
    return "";
}

// Takes the short options in argv[at], which combine ("-qC DIR", "-qCDIR"), into `result`;
// "", or the first that this tool does not know ("-x"), changing nothing then.
std::string take_short_options(int argc, const char *const *argv, int &at, command_line &result) {
    // Work on a copy: in "-qx" the q is taken before x turns out to be unknown, and the caller's
    // result must then stay as it was.
    command_line taken = result;
    for (const char *c = argv[at] + 1; *c != '\0'; ++c) {
        // Rows without a short name hold 0 and cannot match, as the loop stops at the terminating
        // 0.
        const option_spec *spec =
            std::find_if(std::begin(OPTIONS), std::end(OPTIONS),
                         [&](const option_spec &o) { return o.short_name == *c; });
        if (spec == std::end(OPTIONS))
            return std::string("-") + *c;
        // The rest of the argument is the value if there is any: "-qCDIR" gives C the value "DIR",
        // while "-qC" makes take() consume the next argument.
        const bool value_follows = spec->value != nullptr && c[1] != '\0';
        take(*spec, std::string("-") + *c, value_follows ? c + 1 : nullptr, argc, argv, at, taken);
        // The remaining characters were the value, not more options. This is also why the index
        // has not moved whenever an unknown option is returned: an option that consumes an
        // argument is the last one read.
        if (spec->value != nullptr)
            break;
    }
    result = taken;
    return "";
}

// Prints `text` to `stream`; returns the exit status.
int print_text(std::FILE *stream, const char *text) {
    std::fputs(text, stream);
    // Output is buffered, so a full disk or closed pipe may show only at the flush; ferror also
    // catches a failure that fputs met earlier.
    return std::fflush(stream) == 0 && !std::ferror(stream) ? 0 : 1;
}

} // namespace

// Goes through the arguments once and never stops early. Errors and unknown options are recorded
// in the result for the caller to judge, and nothing is printed here.
command_line parse_command_line(int argc, const char *const *argv, bool slash_help) {
    command_line result;
    bool options_ended = false;
    // Starts past the program name. The index is also advanced inside take() when an option
    // consumes the following argument.
    for (int at = 1; at < argc; ++at) {
        const std::string argument = argv[at];
        // The length test makes "-" and an empty argument operands, and guarantees that
        // argument[1] below is a real character.
        if (options_ended || argument.size() < 2 || argument[0] != '-') {
            // Help is the highest request, so a plain assignment suffices and later options cannot
            // lower it. After "--", "/?" is an ordinary operand.
            if (!options_ended && slash_help && argument == "/?")
                result.what = request::help;
            else
                result.operands.push_back({argument, ""});
        } else if (argument == "--") {
            // Only the first "--" gets here; a second one is caught above as an operand.
            options_ended = true;
        } else if (std::string unknown = argument[1] == '-'
                                             ? take_long_option(argc, argv, at, result)
                                             : take_short_options(argc, argv, at, result);
                   !unknown.empty()) {
            // Keeps the whole argument beside the offending option: "-qx" is stored with "-x", so
            // that it can be tried as a file name first and reported precisely otherwise.
            result.operands.push_back({argument, unknown});
        }
    }
    return result;
}

int print_help(std::FILE *stream) {
    // Written out by hand, not built from OPTIONS or DEFAULT_MAP_LIST: a change to an option, a
    // default or an exit status must be repeated here.
    return print_text(
        stream, "usage: mapemit [OPTION]... [LIST]\n"
                "\n"
                "Reads LIST (default: maplist.txt; '-': standard input), one waypoint file\n"
                "name per line such as map_dm4.qc, and writes QuakeC sources for those maps\n"
                "into the parent directory: ../maps.h, ../wp_qclist.qc, ../wp_aliases.qc and\n"
                "../wp_list.qc. A map name is a line without its first four characters, cut\n"
                "at the first '.' or blank. The four files are replaced together, or not at\n"
                "all. Further operands are ignored, with a warning.\n"
                "\n"
                "Warnings on stderr point at list lines and files that will not make working\n"
                "QuakeC: lines not of the form map_<name>.qc (map_ or .qc in upper case too),\n"
                "empty, duplicate or unusable names, names longer than 58 characters, names\n"
                "differing only in letter case, listed maps with no ../maps/map_NAME.qc, and\n"
                "waypoint files in ../maps that the list does not name; a list with no names;\n"
                "and a Ctrl-Z, which ends the list on Windows but not elsewhere.\n"
                "\n"
                "  -C, --directory=DIR  work in DIR, as if started there: the list, ../maps and\n"
                "                       the outputs are taken from DIR; a second -C is taken\n"
                "                       from the first. Messages name paths from where you are\n"
                "                       (DIR/../maps.h)\n"
                "      --check          write nothing; say which of the four files differ from\n"
                "                       what a run would write, or are missing (for CI)\n"
                "      --strict         make every warning an error: nothing is written\n"
                "      --keep-unchanged leave alone each file whose text would not change (same\n"
                "                       file, same time), for editors and builds that watch\n"
                "                       file times\n"
                "      --line-ends=END  end the lines of the four files with END: native (the\n"
                "                       default: CR LF on Windows, LF elsewhere), lf or crlf\n"
                "  -q, --quiet          print nothing on standard output (no progress listing,\n"
                "                       no --check report); warnings and errors still go to\n"
                "                       standard error\n"
                "  -h, --help           show this help and exit (on Windows also /?)\n"
                "      --version        show the version and exit\n"
                "  --                   end the options: mapemit -- -list.txt\n"
                "\n"
                "Options come in any order and combine (-qC DIR); long ones may be shortened\n"
                "(--dir). An option given twice counts once, but for -C, and the last\n"
                "--line-ends counts. An argument that looks like an unknown option but names a\n"
                "file is read as a list.\n"
                "\n"
                "Exit status: 0 when all four files were written; 1 on any error, and when\n"
                "--strict finds warnings. With --check: 0 when all four are current, 1 when\n"
                "any is stale or missing (or, with --strict, when anything warns), 2 when they\n"
                "cannot be checked (a wrong command line included).\n");
}

int print_version(std::FILE *stream) {
    return print_text(stream, "mapemit " MAPEMIT_VERSION "\n"
                              "Copyright (c) 2026 the mapemit authors\n"
                              "License: MIT <https://opensource.org/licenses/MIT>\n"
                              "There is NO WARRANTY, to the extent permitted by law.\n");
}
