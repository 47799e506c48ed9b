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
#include "emitters.h"
#include "file_check.h"
#include "file_replacement.h"
#include "interrupt_cleanup.h"
#include "list_reader.h"
#include "list_warnings.h"
#include "map_table.h"
#include "platform.h"
#include "text_out.h"

namespace {

// --check's exit status when it cannot check.
const int CANNOT_CHECK = 2;

int fail(const std::string &message) {
    std::fprintf(stderr, "mapemit: %s\n", message.c_str());
    return 1;
}

// Prints to standard output; false, with `error` set, if that fails.
bool print(const std::function<void(text_out &)> &lines, std::string &error) {
    stream_sink console_sink(stdout);
    text_out console(console_sink);
    lines(console);
    if (console.flush() && console_sink.flush())
        return true;
    error = std::string("standard output: ") + std::strerror(console_sink.error_number());
    return false;
}

// Reads and sorts the list, then warns about it and the waypoint files.
bool read_and_check(const std::string &list_path, map_table &table, std::string &error) {
    if (!read_map_list(list_path, table, error))
        return false;
    sort_map_table(table);
    stream_sink error_sink(stderr);
    text_out warnings(error_sink);
    const waypoint_files waypoints = list_waypoint_files(WAYPOINT_DIRECTORY);
    warn_about_list(table, list_name(list_path), &waypoints, warnings);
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
                           OUTPUT_DIRECTORY);
          }) {
        if (!lock_.error().empty())
            std::fprintf(stderr,
                         "%s: warning: cannot lock the directory: %s; runs here may not take "
                         "turns\n",
                         OUTPUT_DIRECTORY, lock_.error().c_str());
    }

  private:
    directory_lock lock_;
};

// Generates the four files from the list; returns the exit status.
int run(const std::string &list_path, bool keep_unchanged) {
    std::string error;
    map_table table;
    if (!read_and_check(list_path, table, error))
        return fail(error);

    const output_lock lock;
    file_replacement files(system_disk(), keep_unchanged);
    for (const output_file &file : OUTPUT_FILES) {
        // The progress listing comes once the header is written, before the loader source.
        if (file.emit == emit_loader &&
            !print([&](text_out &console) { emit_progress(table, console); }, error))
            return fail(error);
        const bool written = files.write(
            file.path, [&](text_out &out) { file.emit(table, out); }, error);
        for (const std::string &warning : files.warnings())
            std::fprintf(stderr, "%s\n", warning.c_str());
        files.clear_warnings();
        if (!written)
            return fail(error);
    }
    if (!files.commit(error))
        return fail(error);
    return 0;
}

// Compares the four files with what a run would write, writing nothing; returns the exit
// status: 0 when all are current, 1 when any is stale or missing, 2 when they cannot be read.
int check(const std::string &list_path) {
    std::string error;
    map_table table;
    if (!read_and_check(list_path, table, error)) {
        fail(error);
        return CANNOT_CHECK;
    }
    const output_lock lock;
    std::vector<std::pair<const char *, file_state>> stale;
    for (const output_file &file : OUTPUT_FILES) {
        file_state state;
        if (!check_file(
                file.path, [&](text_out &out) { file.emit(table, out); }, state, error)) {
            fail(error);
            return CANNOT_CHECK;
        }
        if (state != file_state::current)
            stale.emplace_back(file.path, state);
    }
    const auto report = [&](text_out &console) {
        for (const auto &[path, state] : stale)
            console.line(0, FMT("%s: %s"), path,
                         state == file_state::missing ? "missing" : "out of date");
    };
    if (!print(report, error)) {
        fail(error);
        return CANNOT_CHECK;
    }
    return stale.empty() ? 0 : 1;
}

// Runs the command; returns the exit status.
int perform(const command_line &command) {
    if (command.what == request::help || command.what == request::version) {
        errno = 0;
        const int status =
            command.what == request::help ? print_help(stdout) : print_version(stdout);
        if (status == 0)
            return 0;
        return fail(std::string("standard output: ") + std::strerror(errno != 0 ? errno : EIO));
    }
    const int failed = command.what == request::check ? CANNOT_CHECK : 1;
    if (command.unknown_option) {
        fail("unknown option '" + std::string(command.list_path) +
             "'; 'mapemit --help' lists the options");
        return failed;
    }
    try {
        if (command.what == request::check)
            return check(command.list_path);
        return run(command.list_path, command.keep_unchanged);
    } catch (const std::bad_alloc &) {
        // Unwinding out of run() has removed any temporary files by now.
        fail("out of memory");
        return failed;
    }
}

} // namespace

int main(int argc, char **argv) {
    prepare_console();
    install_interrupt_cleanup();
    const int status = perform(parse_command_line(argc, argv));
    restore_console();
    return status;
}
