// libFuzzer target: any bytes as a map list, read as Windows' text mode and as other systems
// read it, through the reads, the sort, the warnings and all four emitters, in memory. Aborts
// when an invariant of the reads or of the table breaks.
#include "../string_sink.h"
#include "emitters.h"
#include "list_reader.h"
#include "list_warnings.h"
#include "shown.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void check(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Reads as the reader must, bytes as they are: up to and including a line feed, at most 255
// bytes a read.
std::size_t count_reads(std::string_view text) {
    std::size_t reads = 0;
    for (std::size_t at = 0; at < text.size(); ++reads) {
        std::size_t end = at;
        while (end < text.size() && end - at < LIST_READ_SIZE && text[end++] != '\n') {
        }
        at = end;
    }
    return reads;
}

void check_list(const std::string &bytes, bool text_mode) {
    const map_list list(bytes, false, text_mode);
    map_table table(list.text());
    list_warnings warnings(list);
    list_reader reader(list);
    std::string again; // the reads' texts back to back
    std::uint32_t line = 1;
    for (list_read read; reader.next(read);) {
        check(read.line == line, "lines counted as line feeds are read");
        line += read.text.back() == '\n' ? 1 : 0;
        again += read.text;
        const std::string_view name = read.name;
        check(name.size() <= MAX_NAME_SIZE, "name at most 251 bytes");
        check(name.data() >= list.text().data() &&
                  name.data() + name.size() <= list.text().data() + list.text().size(),
              "name within the list's text");
        for (const char c : name) {
            const auto byte = static_cast<unsigned char>(c);
            check(byte >= 0x21 && byte <= 0x7f && c != '.', "name bytes in 0x21..0x7f, no '.'");
        }
        check(name.size() == MAX_NAME_SIZE || ends_name(name.data()[name.size()]),
              "a byte that ends names follows the name");
        table.add(read.name, read.line);
        warnings.take(read);
    }
    check(again == list.read_text(), "the reads take the text whole, in order");
    if (!text_mode)
        check(table.count() == count_reads(list.text()), "one name per read");

    sort_map_table(table);
    for (std::size_t i = 1; i < table.count(); ++i)
        check(table.name(i - 1) < table.name(i) ||
                  (table.name(i - 1) == table.name(i) && table.line(i - 1) <= table.line(i)),
              "names sorted, equal ones in list order");
    check(table.name(table.count()).empty(), "past the end reads as the empty name");

    string_sink sink;
    text_out out(sink);
    waypoint_files directory;
    directory.directory = "../maps";
    directory.exists = true;
    directory.files = {"map_a.qc", "map_DM4.qc", "map_.qc", "notes.txt", "map_\x1b[2J.qc"};
    warnings.show(table, "maplist.txt", &directory, out);
    // Shown as messages show text: escaping it again changes nothing, line by line.
    for (std::size_t at = 0, end; at < sink.text.size(); at = end + 1) {
        end = sink.text.find('\n', at);
        const std::string line = sink.text.substr(at, end - at);
        check(end != std::string::npos && escaped(line) == line, "warnings hold no raw byte");
    }
    emit_progress(table, out);
    for (const output_file &file : OUTPUT_FILES)
        file.emit(table, out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    check_list(bytes, true);
    check_list(bytes, false);
    return 0;
}
