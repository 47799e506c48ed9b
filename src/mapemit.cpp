// mapemit: generates the QuakeC map sources from a list of waypoint files.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "command_line.h"
#include "directory_lock.h"
#include "emitters.h"
#include "escaped.h"
#include "file_check.h"
#include "file_replacement.h"
#include "interrupt_cleanup.h"
#include "list_reader.h"
#include "list_warnings.h"
#include "map_table.h"
#include "platform.h"
#include "process.h"
#include "second_core.h"
#include "text_out.h"

namespace {

// --check's exit status when it cannot check.
const int CANNOT_CHECK = 2;

// With -C, where the run works, as the user named it from where they started ("mod/maps/"),
// so that messages name paths that they can open: "mod/maps/../maps.h". Empty without -C.
std::string shown_prefix;

bool is_separator(char c) {
    return c == '/' || (WINDOWS_COMMAND_LINE && c == '\\');
}

// "/dir"; on Windows also "\dir", "X:\dir" and "X:/dir", but not "X:dir", which is relative to
// drive X's working directory.
bool is_absolute(const std::string &path) {
    return is_separator(path[0]) ||
           (WINDOWS_COMMAND_LINE && path.size() > 2 && path[1] == ':' && is_separator(path[2]));
}

// `path`, relative to the working directory, as messages name it.
std::string shown(const std::string &path) {
    if (shown_prefix.empty() || path.empty() || is_absolute(path))
        return path;
    return shown_prefix + path;
}

// A message of the list reader or of the files, its paths as messages name them: each path
// starts the message or follows a space or a quote, and is the list or starts with "../".
std::string shown_in(const std::string &message, const std::string &list) {
    if (shown_prefix.empty())
        return message;
    const bool relative_list = list != STANDARD_INPUT_NAME && shown(list) != list;
    std::string result;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const bool starts = i == 0 || message[i - 1] == ' ' || message[i - 1] == '\'';
        if (starts && (message.compare(i, 3, "../") == 0 ||
                       (relative_list && message.compare(i, list.size() + 1, list + "'") == 0)))
            result += shown_prefix;
        result += message[i];
    }
    return result;
}

// Changes to `directory`, from the directory that the last call changed to.
bool change_directory(const std::string &directory, std::string &error) {
    const int change_error = change_working_directory(directory);
    if (change_error != 0) {
        error =
            "cannot change to directory '" + shown(directory) + "': " + std::strerror(change_error);
        return false;
    }
    if (WINDOWS_COMMAND_LINE && directory.size() > 1 && directory[1] == ':' &&
        !is_absolute(directory)) {
        // "X:" and "X:dir" lead from drive X's own working directory: name the place in full.
        shown_prefix = working_directory();
    } else {
        if (is_absolute(directory))
            shown_prefix.clear();
        shown_prefix += directory;
    }
    if (!shown_prefix.empty() && !is_separator(shown_prefix.back()))
        shown_prefix += WINDOWS_COMMAND_LINE && shown_prefix.find('\\') != std::string::npos &&
                                shown_prefix.find('/') == std::string::npos
                            ? '\\'
                            : '/';
    return true;
}

int fail(const std::string &message) {
    std::fprintf(stderr, "mapemit: %s\n", message.c_str());
    return 1;
}

// Standard output, which keeps the first failure and refuses later writes.
class standard_output_sink final : public byte_sink {
  public:
    bool write(const char *data, std::size_t size) override {
        if (error == 0)
            error = write_standard_output(data, size);
        return error == 0;
    }
    int error = 0;
};

// The last line of a run that --strict fails.
int fail_strictly(const char *what) {
    return fail(std::string("--strict made the warnings above errors; ") + what);
}

// Prints to standard output, unless quiet; false, with `error` set, if that fails.
bool print(const std::function<void(text_out &)> &lines, bool quiet, std::string &error) {
    if (quiet)
        return true;
    standard_output_sink console_sink;
    text_out console(console_sink);
    lines(console);
    if (console.flush())
        return true;
    error = std::string("standard output: ") + std::strerror(console_sink.error);
    return false;
}

// The list, as messages name it.
std::string shown_list(const std::string &list_path) {
    return list_path == STANDARD_INPUT_PATH ? list_name(list_path) : shown(list_path);
}

// Warns about any operand after the list; returns the number of warnings.
std::size_t warn_about_operands(const command_line &command) {
    for (std::size_t i = 1; i < command.operands.size(); ++i)
        std::fprintf(stderr, "mapemit: warning: extra operand '%s' ignored; the list is '%s'\n",
                     escaped(command.operands[i].text).c_str(),
                     escaped(shown_list(command.operands[0].text)).c_str());
    return command.operands.empty() ? 0 : command.operands.size() - 1;
}

// Reads and sorts the list, then warns about it and the waypoint files, adding the number of
// warnings to `warnings`.
bool read_and_check(const std::string &list_path, map_table &table, std::size_t &warnings,
                    std::string &error) {
    map_list list;
    if (!read_map_list(list_path, list, error)) {
        error = shown_in(error, list_name(list_path));
        return false;
    }
    table = map_table(list.text());
    list_warnings checks(list);
    list_reader reader(list);
    for (list_read read; reader.next(read);) {
        table.add(read.name, read.line);
        checks.take(read);
    }
    sort_map_table(table);
    stream_sink error_sink(stderr);
    text_out out(error_sink);
    waypoint_files waypoints = list_waypoint_files(WAYPOINT_DIRECTORY);
    waypoints.directory = shown(waypoints.directory);
    warnings += checks.show(table, shown_list(list_path), &waypoints, out);
    return true;
}

// Runs in one directory take turns, so that the four files always come from one list, and
// --check never sees a set half replaced. A wait is told, as another process may hold the
// lock for long; where no lock can be had, the run goes on, saying so.
class output_lock {
  public:
    output_lock()
        : lock_(OUTPUT_DIRECTORY, [] {
              std::fprintf(stderr,
                           "%s: note: waiting for the directory's lock, which another "
                           "process holds (another run of mapemit?)\n",
                           shown(OUTPUT_DIRECTORY).c_str());
          }) {
        if (!lock_.error().empty())
            std::fprintf(stderr,
                         "%s: warning: cannot lock the directory: %s; runs here may not take "
                         "turns\n",
                         shown(OUTPUT_DIRECTORY).c_str(), lock_.error().c_str());
    }
    // The number of warnings given: 0 or 1.
    std::size_t warnings() const { return lock_.error().empty() ? 0 : 1; }

  private:
    directory_lock lock_;
};

// Generates the four files from the list; returns the exit status.
int run(const std::string &list_path, const command_line &command, std::size_t warnings) {
    std::string error;
    map_table table;
    if (!read_and_check(list_path, table, warnings, error))
        return fail(error);

    const output_lock lock;
    warnings += lock.warnings();
    if (command.strict && warnings != 0)
        return fail_strictly("nothing was written");
    // Every output is checked, and what earlier runs left of it found, before any file is made.
    file_replacement files(system_disk(), command.keep_unchanged, shown);
    for (const output_file &file : OUTPUT_FILES) {
        const bool opened = files.open(file.path, error);
        // Backups that an earlier run left behind, which are the user's to restore or remove.
        for (const std::string &warning : files.warnings())
            std::fprintf(stderr, "%s\n", warning.c_str());
        warnings += files.warnings().size();
        files.clear_warnings();
        if (!opened)
            return fail(shown_in(error, list_name(list_path)));
    }
    if (command.strict && warnings != 0)
        return fail_strictly("nothing was written");
    const auto emit_text_of = [&](const output_file &file) -> emit_text {
        return [&table, &file](text_out &out) { file.emit(table, out); };
    };
    // The loader source, over half of the bytes, is written on a second core while the others
    // are written here.
    for (const output_file &file : OUTPUT_FILES)
        if (file.emit == emit_loader)
            files.write_meanwhile(file.path, emit_text_of(file),
                                  table.count() >= SECOND_CORE_MIN_NAMES);
    for (const output_file &file : OUTPUT_FILES) {
        // The progress listing comes once the header is written.
        if (file.emit == emit_loader) {
            if (!print([&](text_out &console) { emit_progress(table, console); }, command.quiet,
                       error))
                return fail(error);
        } else if (!files.write(file.path, emit_text_of(file), error)) {
            return fail(shown_in(error, list_name(list_path)));
        }
    }
    if (!files.commit(error))
        return fail(shown_in(error, list_name(list_path)));
    // Leftovers that could not be removed: the files are replaced all the same.
    for (const std::string &warning : files.warnings())
        std::fprintf(stderr, "%s\n", warning.c_str());
    return 0;
}

// Compares the four files with what a run would write, writing nothing; returns the exit
// status: 0 when all are current, 1 when any is stale or missing (or, with --strict, when
// anything warned), 2 when they cannot be read.
int check(const std::string &list_path, const command_line &command, std::size_t warnings) {
    std::string error;
    map_table table;
    if (!read_and_check(list_path, table, warnings, error)) {
        fail(error);
        return CANNOT_CHECK;
    }
    const output_lock lock;
    warnings += lock.warnings();
    std::vector<std::pair<const char *, file_state>> stale;
    std::vector<checked_file> seen;
    for (const output_file &file : OUTPUT_FILES) {
        file_state state;
        seen.emplace_back();
        if (!check_file(
                file.path, [&](text_out &out) { file.emit(table, out); }, state, error,
                system_disk(), &seen.back())) {
            fail(shown_in(error, list_name(list_path)));
            return CANNOT_CHECK;
        }
        // A run refuses two outputs that are one file: so does the check, with its message.
        for (std::size_t i = 0; i + 1 < seen.size(); ++i)
            if (one_file(seen.back().destination, seen.back().facts, seen[i].destination,
                         seen[i].facts)) {
                fail(shown_in(std::string(file.path) + ": is the same file as " +
                                  OUTPUT_FILES[i].path,
                              list_name(list_path)));
                return CANNOT_CHECK;
            }
        if (state != file_state::current)
            stale.emplace_back(file.path, state);
    }
    const char *const line_ends = std::strcmp(FILE_LINE_END, "\n") == 0
                                      ? "out of date (only line ends differ: CR LF on disk, "
                                        "LF expected)"
                                      : "out of date (only line ends differ: LF on disk, CR "
                                        "LF expected)";
    const auto report = [&](text_out &console) {
        for (const auto &[path, state] : stale)
            console.line(0, FMT("%s: %s"), shown(path),
                         state == file_state::missing     ? "missing"
                         : state == file_state::line_ends ? line_ends
                                                          : "out of date");
    };
    if (!print(report, command.quiet, error)) {
        fail(error);
        return CANNOT_CHECK;
    }
    if (command.strict && warnings != 0) {
        fail_strictly("the check fails");
        return 1;
    }
    return stale.empty() ? 0 : 1;
}

// Runs the command; returns the exit status.
int perform(const command_line &command) {
    const int failed = command.check ? CANNOT_CHECK : 1;
    if (!command.error.empty()) {
        fail(command.error + "; 'mapemit --help' lists the options");
        return failed;
    }
    if (command.what == request::help || command.what == request::version) {
        errno = 0;
        const int status =
            command.what == request::help ? print_help(stdout) : print_version(stdout);
        if (status == 0)
            return 0;
        return fail(std::string("standard output: ") + std::strerror(errno != 0 ? errno : EIO));
    }
    std::string error;
    settle_temporary_directory();
    for (const std::string &directory : command.directories)
        if (!change_directory(directory, error)) {
            fail(error);
            return failed;
        }
    // A mistyped option is no list; a file of that name, if there is one, still is.
    for (const operand &argument : command.operands) {
        if (!argument.unknown_option.empty() && !path_exists(argument.text)) {
            const std::string in = argument.unknown_option == argument.text
                                       ? ""
                                       : " in '" + escaped(argument.text) + "'";
            fail("unknown option '" + escaped(argument.unknown_option) + "'" + in +
                 "; 'mapemit --help' lists the options");
            return failed;
        }
    }
    const std::string list_path =
        command.operands.empty() ? DEFAULT_MAP_LIST : command.operands[0].text;
    const std::size_t warnings = warn_about_operands(command);
    try {
        if (command.what == request::check)
            return check(list_path, command, warnings);
        return run(list_path, command, warnings);
    } catch (const std::bad_alloc &) {
        // Unwinding out of run() has removed any temporary files by now.
        fail("out of memory");
        return failed;
    }
}

} // namespace

int main(int argc, char **argv) {
    hold_closed_standard_descriptors();
    prepare_console();
    install_interrupt_cleanup();
    const int status = perform(parse_command_line(argc, argv, WINDOWS_COMMAND_LINE));
    restore_console();
    return status;
}
