// The command line: parsing, usage text and version.
#include "command_line.h"

#include <cstring>

#include "escaped.h"

#ifndef MAPEMIT_VERSION
#define MAPEMIT_VERSION "unknown"
#endif

namespace {

struct option_spec {
    char short_name; // 0: none
    const char *long_name;
    const char *value; // what it takes, for messages ("a directory"); null: none
};

const char *const LINE_ENDS = "native, lf or crlf";

const option_spec OPTIONS[] = {
    {'C', "directory", "a directory"},
    {0, "check", nullptr},
    {0, "line-ends", LINE_ENDS},
    {'q', "quiet", nullptr},
    {0, "strict", nullptr},
    {0, "keep-unchanged", nullptr},
    {'h', "help", nullptr},
    {0, "version", nullptr},
};

// Keeps the first error only.
void note_error(command_line &result, const std::string &error) {
    if (result.error.empty())
        result.error = error;
}

void apply(const option_spec &spec, const std::string &value, command_line &result) {
    const std::string name = spec.long_name;
    if (name == "directory") {
        result.directories.push_back(value);
    } else if (name == "check") {
        result.check = true;
        if (result.what == request::run)
            result.what = request::check;
    } else if (name == "line-ends") {
        if (value == "native" || value == "lf" || value == "crlf")
            result.line_end = value == "native" ? FILE_LINE_END : value == "lf" ? "\n" : "\r\n";
        else
            note_error(result, std::string("option '--line-ends' takes ") + LINE_ENDS + ", not '" +
                                   escaped(value) + "'");
    } else if (name == "quiet") {
        result.quiet = true;
    } else if (name == "strict") {
        result.strict = true;
    } else if (name == "keep-unchanged") {
        result.keep_unchanged = true;
    } else if (name == "help") {
        result.what = request::help;
    } else if (result.what != request::help) { // --version
        result.what = request::version;
    }
}

// The long option named by `name` or by a start of it that no other option shares; null with
// `ambiguous` set when several share it.
const option_spec *find_long(const std::string &name, bool &ambiguous) {
    const option_spec *found = nullptr;
    int starts = 0;
    for (const option_spec &spec : OPTIONS) {
        if (name == spec.long_name)
            return &spec;
        if (!name.empty() && std::strncmp(spec.long_name, name.c_str(), name.size()) == 0) {
            found = &spec;
            ++starts;
        }
    }
    ambiguous = starts > 1;
    return starts == 1 ? found : nullptr;
}

const option_spec *find_short(char name) {
    for (const option_spec &spec : OPTIONS)
        if (spec.short_name == name)
            return &spec;
    return nullptr;
}

// Takes the long option in argv[at], and its value from argv[at + 1] where it needs one then,
// into `result`; "", or the option if this tool does not know it. An option given a value that
// it does not take still counts, so that --check=yes is a wrong command line with --check.
std::string take_long_option(int argc, const char *const *argv, int &at, command_line &result) {
    const std::string argument = argv[at];
    const std::size_t equals = argument.find('=');
    const std::string name =
        argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    bool ambiguous = false;
    const option_spec *spec = find_long(name, ambiguous);
    if (ambiguous)
        note_error(result, "option '--" + escaped(name) + "' is ambiguous");
    if (spec == nullptr)
        return ambiguous ? "" : argument;
    const std::string shown = std::string("--") + spec->long_name;
    if (spec->value == nullptr && equals != std::string::npos)
        note_error(result, "option '" + shown + "' takes no value");
    if (spec->value == nullptr || equals != std::string::npos)
        apply(*spec, equals == std::string::npos ? "" : argument.substr(equals + 1), result);
    else if (at + 1 < argc)
        apply(*spec, argv[++at], result);
    else
        note_error(result, "option '" + shown + "' needs " + spec->value);
    return "";
}

// Takes the short options in argv[at], which combine ("-qC DIR", "-qCDIR"), as above; "", or
// the first that this tool does not know ("-x"), changing nothing then.
std::string take_short_options(int argc, const char *const *argv, int &at, command_line &result) {
    const std::string argument = argv[at];
    command_line taken = result;
    for (std::size_t i = 1; i < argument.size(); ++i) {
        const option_spec *spec = find_short(argument[i]);
        if (spec == nullptr)
            return std::string("-") + argument[i];
        if (spec->value == nullptr) {
            apply(*spec, "", taken);
            continue;
        }
        if (i + 1 < argument.size())
            apply(*spec, argument.substr(i + 1), taken);
        else if (at + 1 < argc)
            apply(*spec, argv[++at], taken);
        else
            note_error(taken,
                       std::string("option '-") + spec->short_name + "' needs " + spec->value);
        break;
    }
    result = taken;
    return "";
}

// Prints `text` to `stream`; returns the exit status.
int print_text(std::FILE *stream, const char *text) {
    std::fputs(text, stream);
    return std::fflush(stream) == 0 && !std::ferror(stream) ? 0 : 1;
}

} // namespace

command_line parse_command_line(int argc, const char *const *argv, bool slash_help) {
    command_line result;
    bool options_ended = false;
    for (int at = 1; at < argc; ++at) {
        const std::string argument = argv[at];
        if (options_ended || argument.size() < 2 || argument[0] != '-') {
            if (!options_ended && slash_help && argument == "/?")
                result.what = request::help;
            else
                result.operands.push_back({argument, ""});
        } else if (argument == "--") {
            options_ended = true;
        } else if (std::string unknown = argument[1] == '-'
                                             ? take_long_option(argc, argv, at, result)
                                             : take_short_options(argc, argv, at, result);
                   !unknown.empty()) {
            result.operands.push_back({argument, unknown});
        }
    }
    return result;
}

int print_help(std::FILE *stream) {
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
