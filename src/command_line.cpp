// The command line: parsing, usage text and version.
#include "command_line.h"

#include <cstring>

#ifndef MAPEMIT_VERSION
#define MAPEMIT_VERSION "unknown"
#endif

namespace {

enum class option_id { flag, directory, check, help, version };

struct option_spec {
    option_id id;
    char short_name; // 0: none
    const char *long_name;
    bool command_line::*flag = nullptr; // option_id::flag: the flag it sets
};

const option_spec OPTIONS[] = {
    {option_id::directory, 'C', "directory"},
    {option_id::check, 0, "check"},
    {option_id::flag, 'q', "quiet", &command_line::quiet},
    {option_id::flag, 0, "strict", &command_line::strict},
    {option_id::flag, 0, "keep-unchanged", &command_line::keep_unchanged},
    {option_id::help, 'h', "help"},
    {option_id::version, 0, "version"},
};

bool takes_value(const option_spec &spec) {
    return spec.id == option_id::directory;
}

void apply(const option_spec &spec, const std::string &value, command_line &result) {
    switch (spec.id) {
    case option_id::flag:
        result.*spec.flag = true;
        break;
    case option_id::directory:
        result.directories.push_back(value);
        break;
    case option_id::check:
        if (result.what == request::run)
            result.what = request::check;
        break;
    case option_id::help:
        result.what = request::help;
        break;
    case option_id::version:
        if (result.what != request::help)
            result.what = request::version;
        break;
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

// Takes the option in argv[at], and its value from argv[at + 1] where it needs one then, into
// `result` (setting result.error when it is misused); false, changing nothing, if it is no
// option this tool knows.
bool take_option(int argc, const char *const *argv, int &at, command_line &result) {
    const std::string argument = argv[at];
    if (argument.compare(0, 2, "--") == 0) {
        const std::size_t equals = argument.find('=');
        const std::string name =
            argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        bool ambiguous = false;
        const option_spec *spec = find_long(name, ambiguous);
        if (ambiguous)
            result.error = "option '--" + name + "' is ambiguous";
        if (spec == nullptr)
            return ambiguous;
        const std::string shown = std::string("--") + spec->long_name;
        std::string value;
        if (!takes_value(*spec) && equals != std::string::npos)
            result.error = "option '" + shown + "' takes no value";
        else if (takes_value(*spec) && equals != std::string::npos)
            value = argument.substr(equals + 1);
        else if (takes_value(*spec) && at + 1 < argc)
            value = argv[++at];
        else if (takes_value(*spec))
            result.error = "option '" + shown + "' needs a directory";
        if (result.error.empty())
            apply(*spec, value, result);
        return true;
    }
    // Short options, which combine: "-qC DIR", "-qCDIR".
    command_line taken = result;
    for (std::size_t i = 1; i < argument.size(); ++i) {
        const option_spec *spec = find_short(argument[i]);
        if (spec == nullptr)
            return false;
        if (!takes_value(*spec)) {
            apply(*spec, "", taken);
            continue;
        }
        if (i + 1 < argument.size())
            apply(*spec, argument.substr(i + 1), taken);
        else if (at + 1 < argc)
            apply(*spec, argv[++at], taken);
        else
            taken.error = std::string("option '-") + spec->short_name + "' needs a directory";
        break;
    }
    result = taken;
    return true;
}

} // namespace

command_line parse_command_line(int argc, const char *const *argv, bool slash_help) {
    command_line result;
    bool options_ended = false;
    for (int at = 1; at < argc && result.error.empty(); ++at) {
        const std::string argument = argv[at];
        if (options_ended || argument.size() < 2 || argument[0] != '-') {
            if (!options_ended && slash_help && argument == "/?")
                result.what = request::help;
            else
                result.operands.push_back({argument, false});
        } else if (argument == "--") {
            options_ended = true;
        } else if (!take_option(argc, argv, at, result)) {
            result.operands.push_back({argument, true});
        }
    }
    return result;
}

int print_help(std::FILE *stream) {
    std::fputs("usage: mapemit [OPTION]... [LIST]\n"
               "\n"
               "Reads LIST (default: maplist.txt; '-': standard input), one waypoint file\n"
               "name per line such as map_dm4.qc, and writes QuakeC sources for those maps\n"
               "into the parent directory: ../maps.h, ../wp_qclist.qc, ../wp_aliases.qc and\n"
               "../wp_list.qc. A map name is a line without its first four characters, cut\n"
               "at the first '.' or blank. The four files are replaced together, or not at\n"
               "all. Further operands are ignored, with a warning.\n"
               "\n"
               "Warnings on stderr point at list lines and files that will not make working\n"
               "QuakeC: lines not of the form map_<name>.qc, empty, duplicate or unusable\n"
               "names, names longer than 58 characters, names differing only in letter case,\n"
               "listed maps with no ../maps/map_NAME.qc, and waypoint files in ../maps that\n"
               "the list does not name; and a Ctrl-Z, which ends the list on Windows but not\n"
               "elsewhere.\n"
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
               "  -q, --quiet          print nothing on standard output (no progress listing,\n"
               "                       no --check report); warnings and errors still go to\n"
               "                       standard error\n"
               "  -h, --help           show this help and exit (on Windows also /?)\n"
               "      --version        show the version and exit\n"
               "  --                   end the options: mapemit -- -list.txt\n"
               "\n"
               "Options come in any order and combine (-qC DIR); long ones may be shortened\n"
               "(--dir). An option given twice counts once, but for -C. An argument that looks\n"
               "like an unknown option but names a file is read as a list.\n"
               "\n"
               "Exit status: 0 when all four files were written; 1 on any error, and when\n"
               "--strict finds warnings. With --check: 0 when all four are current, 1 when\n"
               "any is stale or missing (or, with --strict, when anything warns), 2 when they\n"
               "cannot be checked (a wrong command line included).\n",
               stream);
    return std::fflush(stream) == 0 && !std::ferror(stream) ? 0 : 1;
}

int print_version(std::FILE *stream) {
    std::fputs("mapemit " MAPEMIT_VERSION "\n"
               "Copyright (c) 2026 the mapemit authors\n"
               "License: MIT <https://opensource.org/licenses/MIT>\n"
               "There is NO WARRANTY, to the extent permitted by law.\n",
               stream);
    return std::fflush(stream) == 0 && !std::ferror(stream) ? 0 : 1;
}
