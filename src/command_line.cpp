// The command line: parsing, usage text and version.
#include "command_line.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#ifndef MAPEMIT_VERSION
#define MAPEMIT_VERSION "unknown"
#endif

command_line parse_command_line(int argc, const char *const *argv) {
    command_line result;
    if (argc < 2)
        return result;
    const char *first = argv[1];
    if (std::strcmp(first, "-h") == 0 || std::strcmp(first, "--help") == 0)
        result.what = request::help;
    else if (std::strcmp(first, "--version") == 0)
        result.what = request::version;
    else if (std::strcmp(first, "--check") == 0) {
        result.what = request::check;
        if (argc > 2)
            result.list_path = argv[2];
    } else if (std::strcmp(first, "--keep-unchanged") == 0) {
        result.keep_unchanged = true;
        if (argc > 2)
            result.list_path = argv[2];
    } else
        result.list_path = first;
    // A mistyped option is no list; a list of that name, if there is one, still is.
    std::error_code error;
    result.unknown_option =
        (result.what == request::run || result.what == request::check) &&
        result.list_path[0] == '-' && result.list_path[1] != '\0' &&
        !std::filesystem::exists(std::filesystem::symlink_status(result.list_path, error));
    return result;
}

int print_help(std::FILE *stream) {
    std::fputs("usage: mapemit [LIST]\n"
               "       mapemit --keep-unchanged [LIST]\n"
               "       mapemit --check [LIST]\n"
               "\n"
               "Reads LIST (default: maplist.txt; '-': standard input), one waypoint file\n"
               "name per line such as map_dm4.qc, and writes QuakeC sources for those maps\n"
               "into the parent directory: ../maps.h, ../wp_qclist.qc, ../wp_aliases.qc and\n"
               "../wp_list.qc. A map name is a line without its first four characters, cut\n"
               "at the first '.' or blank. The four files are replaced together, or not at\n"
               "all. A list named '-' is given as './-'.\n"
               "\n"
               "Warnings on stderr point at list lines and files that will not make working\n"
               "QuakeC: empty, duplicate or unusable names, names longer than 58 characters,\n"
               "names differing only in letter case, listed maps with no ../maps/map_NAME.qc,\n"
               "and waypoint files in ../maps that the list does not name; and a Ctrl-Z,\n"
               "which ends the list on Windows but not elsewhere.\n"
               "\n"
               "  --keep-unchanged\n"
               "               leave alone each file whose text would not change (same time,\n"
               "               same file), for editors and builds that watch file times\n"
               "  --check      write nothing; say which of the four files differ from what a\n"
               "               run would write, or are missing (for a mod's CI)\n"
               "  -h, --help   show this help and exit\n"
               "  --version    show the version and exit\n"
               "\n"
               "Exit status: 0 when all four files were written; 1 on any error.\n"
               "With --check: 0 when all four are current, 1 when any is stale or missing,\n"
               "2 when they cannot be checked.\n",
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
