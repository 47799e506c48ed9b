// mapemit: generates the QuakeC map sources from a list of waypoint files.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "command_line.h"
#include "emitters.h"
#include "file_system.h"
#include "list_reader.h"
#include "list_warnings.h"
#include "map_table.h"
#include "output_set.h"
#include "process.h"
#include "shown.h"
#include "temporary_files.h"
#include "text_out.h"

namespace {

// --check's exit status when it cannot check.
const int CANNOT_CHECK = 2;
// Below this many names a second thread costs more than it saves.
const std::size_t SECOND_CORE_MIN_NAMES = 10000;
// The loader's place in OUTPUT_FILES: its text is over half of all.
const std::size_t LOADER_INDEX = 1;
static_assert(OUTPUT_FILES[LOADER_INDEX].emit == emit_loader, "the loader's place");

// Tells why the run fails; returns `status`.
int fail(const std::string &message, int status = 1) {
    // One write, so that runs sharing standard error (make -j) keep their lines whole, from a
    // buffer of its own, as it tells of a lack of memory too; a longer message in several.
    char line[4096] = "mapemit: ";
    std::size_t size = std::strlen(line);
    for (std::size_t at = 0; at <= message.size(); ++at) {
        if (size == sizeof line) {
            write_standard(2, line, size);
            size = 0;
        }
        line[size++] = at < message.size() ? message[at] : '\n';
    }
    write_standard(2, line, size);
    return status;
}

// Standard output (1) or error (2): the printer writes nothing more after a failure.
class console_sink final : public byte_sink {
  public:
    explicit console_sink(int stream) : stream(stream) {}
    bool write(const char *data, std::size_t size) override {
        error = write_standard(stream, data, size);
        return error == 0;
    }
    const int stream;
    int error = 0;
};

// Prints `lines` to standard output; false, with `error` set, if that fails.
template <typename Lines>
bool print(const Lines &lines, const file_buffers &buffers, std::string &error) {
    console_sink sink(1);
    text_out console(sink, "\n", buffers.text(), buffers.size());
    lines(console);
    if (console.flush())
        return true;
    error = std::string("standard output: ") + std::strerror(sink.error);
    return false;
}

// Warns about any operand after the list; returns the number of warnings.
std::size_t warn_about_operands(const command_line &command) {
    for (std::size_t i = 1; i < command.operands.size(); ++i)
        std::fprintf(stderr, "mapemit: warning: extra operand '%s' ignored; the list is '%s'\n",
                     escaped(command.operands[i].text).c_str(),
                     list_name(command.operands[0].text).c_str());
    return command.operands.empty() ? 0 : command.operands.size() - 1;
}

// Reads the list into `table`, sorted, with `buffers` sized for it, then warns about the list
// and the waypoint files, adding the number of warnings to `warnings`.
bool read_and_check(const std::string &list_path, map_table &table, file_buffers &buffers,
                    std::size_t &warnings, std::string &error) {
    map_list list;
    if (!read_map_list(list_path, list, error))
        return false;
    buffers = file_buffers(file_buffers::size_for(list.text().size()));
    list_warnings checks(list);
    table = map_table(list.text());
    list_reader reader(list);
    for (list_read read; reader.next(read);) {
        table.add(read.name, read.line);
        checks.take(read);
    }
    sort_map_table(table);
    console_sink error_sink(2);
    text_out out(error_sink, "\n", buffers.text(), buffers.size());
    waypoint_files waypoints = list_waypoint_files(WAYPOINT_DIRECTORY);
    waypoints.directory = shown(waypoints.directory);
    warnings += checks.show(table, list_name(list_path), &waypoints, out);
    return true;
}

// Writes the four files, each to a temporary file first, and puts them in place once all are
// complete. With --check, only compares them, as a run opens and compares them, and names each
// that is not current. --strict makes `warnings` fail the run. Returns the exit status: --check's
// is 0 when all are current, 1 when any is stale or missing, 2 when they cannot be read.
int generate(const map_table &table, const command_line &command, const file_buffers &buffers,
             std::size_t warnings) {
    const bool checking = command.what == request::check;
    const bool strict_fails = command.strict && warnings != 0;
    if (strict_fails && !checking)
        return fail("--strict made the warnings above errors; nothing was written");
    const int failed = checking ? CANNOT_CHECK : 1;
    std::string error, report;
    output_set files(table, command.keep_unchanged, command.line_end, buffers, checking);
    if (!files.open(error))
        return fail(error, failed);
    // A second core writes (or compares) the loader while this one does the others.
    if (!checking && table.count() >= SECOND_CORE_MIN_NAMES)
        files.write_meanwhile(LOADER_INDEX);
    const auto progress = [&](text_out &console) { emit_progress(table, console); };
    for (std::size_t i = 0; i < std::size(OUTPUT_FILES); ++i) {
        const char *stale = nullptr;
        if (checking ? !files.compare(i, stale, error) : !files.write_temporary(i, error))
            return fail(error, failed);
        if (stale != nullptr) // a line each, the last one's end printed below
            report += (report.empty() ? "" : "\n") + shown(OUTPUT_FILES[i].path) + ": " + stale;
        // The progress listing comes once the header is written.
        if (i == 0 && !checking && !command.quiet && !print(progress, buffers, error))
            return fail(error);
    }
    if (!checking)
        return files.commit([](const std::string &message) { return fail(message); }) ? 0 : 1;
    const auto lines = [&](text_out &console) { console.line(0, report); };
    if (!report.empty() && !command.quiet && !print(lines, buffers, error))
        return fail(error, CANNOT_CHECK);
    if (strict_fails)
        return fail("--strict made the warnings above errors; the check fails");
    return report.empty() ? 0 : 1;
}

// Runs the command; returns the exit status.
int perform(const command_line &command) {
    const int failed = command.check ? CANNOT_CHECK : 1;
    if (!command.error.empty())
        return fail(command.error + "; 'mapemit --help' lists the options", failed);
    if (command.what == request::help || command.what == request::version) {
        errno = 0;
        if ((command.what == request::help ? print_help(stdout) : print_version(stdout)) == 0)
            return 0;
        return fail(std::string("standard output: ") + std::strerror(errno != 0 ? errno : EIO));
    }
    settle_temporary_directory();
    // Each -C from the directory that the one before changed to.
    for (const std::string &directory : command.directories) {
        if (const int error = change_working_directory(directory); error != 0)
            return fail("cannot change to directory '" + shown(directory) +
                            "': " + std::strerror(error),
                        failed);
        note_directory_change(directory, WINDOWS_COMMAND_LINE ? working_directory() : "");
    }
    // A mistyped option is no list; a file of that name, if there is one, still is.
    for (const operand &argument : command.operands) {
        if (!argument.unknown_option.empty() && !path_exists(argument.text)) {
            const std::string in = argument.unknown_option == argument.text
                                       ? ""
                                       : " in '" + escaped(argument.text) + "'";
            return fail("unknown option '" + escaped(argument.unknown_option) + "'" + in +
                            "; 'mapemit --help' lists the options",
                        failed);
        }
    }
    const std::string list_path =
        command.operands.empty() ? DEFAULT_MAP_LIST : command.operands[0].text;
    std::size_t warnings = warn_about_operands(command);
    try {
        std::string error;
        map_table table;
        file_buffers buffers;
        if (!read_and_check(list_path, table, buffers, warnings, error))
            return fail(error, failed);
        return generate(table, command, buffers, warnings);
    } catch (const std::bad_alloc &) { // unwinding has removed any temporary files by now
        return fail("out of memory", failed);
    }
}

} // namespace

int main(int argc, char **argv) {
    hold_closed_standard_descriptors();
    prepare_console();
    install_temporary_file_cleanup();
    const int status = perform(parse_command_line(argc, argv, WINDOWS_COMMAND_LINE));
    restore_console();
    return status;
}
