// libFuzzer target: any bytes as a map list, through the reader, the sort, the warnings and all
// four emitters, in memory. Aborts when an invariant of the table breaks.
#include "emitters.h"
#include "list_reader.h"
#include "list_warnings.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Reads as the reader must: up to and including a line feed, at most 255 bytes a read.
std::size_t count_reads(const std::uint8_t *data, std::size_t size) {
    std::size_t reads = 0;
    for (std::size_t at = 0; at < size; ++reads) {
        std::size_t end = at;
        while (end < size && end - at < LIST_READ_SIZE && data[end++] != '\n') {
        }
        at = end;
    }
    return reads;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const char *bytes = reinterpret_cast<const char *>(data);
    map_table table;
    map_list_reader reader(table);
    // Feed in two uneven parts: where the blocks of a file read fall must not matter.
    const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    check(reader.feed(bytes, cut) && reader.feed(bytes + cut, size - cut) && reader.finish(),
          "reader accepts the list");
    check(table.count() == count_reads(data, size), "one name per read");

    map_table whole;
    map_list_reader whole_reader(whole);
    check(whole_reader.feed(bytes, size) && whole_reader.finish(), "reader accepts whole list");
    check(whole.count() == table.count(), "same count however the list is fed");
    for (std::size_t i = 0; i < table.count(); ++i)
        check(whole.name(i) == table.name(i), "same names however the list is fed");

    // A byte at a time, no line is read whole: lines are checked by the byte loop alone, and
    // must warn as when they are read whole.
    map_table bytewise;
    map_list_reader bytewise_reader(bytewise);
    for (std::size_t i = 0; i < size; ++i)
        check(bytewise_reader.feed(bytes + i, 1), "reader accepts a byte at a time");
    check(bytewise_reader.finish(), "reader accepts the end of the list");
    sort_map_table(bytewise);
    string_sink bytewise_warnings;
    text_out bytewise_out(bytewise_warnings);
    warn_about_list(bytewise, "maplist.txt", nullptr, bytewise_out);
    check(bytewise_out.flush(), "in-memory output never fails");

    sort_map_table(table);
    {
        string_sink warnings;
        text_out warnings_out(warnings);
        warn_about_list(table, "maplist.txt", nullptr, warnings_out);
        check(warnings_out.flush() && warnings.text == bytewise_warnings.text,
              "the same warnings with lines read whole and a byte at a time");
    }
    for (std::size_t i = 0; i < table.count(); ++i) {
        const std::string_view name = table.name(i);
        check(name.size() <= MAX_NAME_SIZE, "name at most 251 bytes");
        for (const char c : name) {
            const auto byte = static_cast<unsigned char>(c);
            check(byte >= 0x21 && byte <= 0x7f && c != '.', "name bytes in 0x21..0x7f, no '.'");
        }
        check(i == 0 || table.name(i - 1) <= name, "names sorted");
    }
    check(table.name(table.count()).empty(), "past the end reads as the empty name");

    string_sink sink;
    text_out out(sink);
    waypoint_files directory;
    directory.directory = "../maps";
    directory.exists = true;
    directory.files = {"map_a.qc", "map_DM4.qc", "map_.qc", "notes.txt"};
    warn_about_list(table, "maplist.txt", &directory, out);
    emit_progress(table, out);
    for (const output_file &file : OUTPUT_FILES)
        file.emit(table, out);
    check(out.flush(), "in-memory output never fails");
    return 0;
}
