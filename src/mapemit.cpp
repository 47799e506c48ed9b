// mapemit: generates the QuakeC map sources from a list of waypoint files.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "command_line.h"
#include "emitters.h"
#include "generated_files.h"
#include "list_reader.h"
#include "list_warnings.h"
#include "map_table.h"
#include "text_out.h"

namespace {

int fail(const std::string &message) {
    std::fprintf(stderr, "mapemit: %s\n", message.c_str());
    return 1;
}

// Generates the four files from the list; returns the exit status.
int run(const char *list_path) {
    std::string error;
    map_table table;
    if (!read_map_list(list_path, table, error))
        return fail(error);
    sort_map_table(table);
    stream_sink error_sink(stderr);
    text_out warnings(error_sink);
    warn_about_list(table, list_path, warnings);

    generated_files files;
    for (const generated_file &file : GENERATED_FILES) {
        // The progress listing comes once the header is written, before the loader source.
        if (file.emit == emit_loader) {
            stream_sink console_sink(stdout);
            text_out console(console_sink);
            emit_progress(table, console);
            if (!console.flush() || !console_sink.flush())
                return fail(std::string("standard output: ") +
                            std::strerror(console_sink.error_number()));
        }
        if (!files.write(
                file.path, [&](text_out &out) { file.emit(table, out); }, error))
            return fail(error);
    }
    if (!files.commit(error))
        return fail(error);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
#ifdef SIGPIPE
    // A closed standard output must be reported like any other write error, not kill the run
    // before it can remove its temporary files.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const command_line command = parse_command_line(argc, argv);
    if (command.what == request::help)
        return print_help(stdout);
    if (command.what == request::version)
        return print_version(stdout);
    try {
        return run(command.list_path);
    } catch (const std::bad_alloc &) {
        // Unwinding out of run() has removed any temporary files by now.
        return fail("out of memory");
    }
}
