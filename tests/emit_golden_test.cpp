// Golden tests: each directory under golden/ holds a maplist.txt and the exact text expected
// of every generated file, of the progress listing (stdout.txt) and of the warnings
// (stderr.txt, for a list named maplist.txt).
#include "emitters.h"
#include "list_reader.h"
#include "list_warnings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the whole path from list to generated text in memory and compares it with files on disk.
// Each case directory's maplist.txt is parsed, fill_table() fills one table from it, and the
// warnings and the emitters then print from that table, each through its own printer into its own
// string. The strings are compared only after all printers are flushed.
std::string slurp(const fs::path &path) {
    // Binary mode keeps line ends as they are on disk, so the comparison is byte for byte.
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<fs::path> golden_cases() {
    std::vector<fs::path> cases;
    for (const fs::directory_entry &entry : fs::directory_iterator(GOLDEN_DIR))
        if (entry.is_directory())
            cases.push_back(entry.path());
    // Directory iteration has no set order; sorting makes failures come in the same order on every
    // run.
    std::sort(cases.begin(), cases.end());
    return cases;
}

TEST(Golden, EveryEmitterMatchesItsExpectedFile) {
    const std::vector<fs::path> cases = golden_cases();
    // Without a least number of cases, an empty golden directory would let the loop below pass
    // with nothing compared.
    ASSERT_GE(cases.size(), 10u);
    for (const fs::path &dir : cases) {
        SCOPED_TRACE(dir.filename().string());
        const map_list list(slurp(dir / "maplist.txt"));
        map_table table;
        list_warnings checks(list);
        fill_table(list, table, checks);

        string_sink warnings, header, loader, console, aliases, listing;
        // No line end is given, so "\n" is used and the expected files need it on every platform.
        text_out warnings_out(warnings), header_out(header), loader_out(loader),
            console_out(console), aliases_out(aliases), listing_out(listing);
        checks.show(table, "maplist.txt", nullptr, warnings_out);
        emit_header(table, header_out);
        emit_progress(table, console_out);
        emit_loader(table, loader_out);
        emit_aliases(table, aliases_out);
        emit_listing(table, listing_out);
        for (text_out *out :
             {&warnings_out, &header_out, &loader_out, &console_out, &aliases_out, &listing_out})
            ASSERT_TRUE(out->flush());

        EXPECT_EQ(warnings.text, slurp(dir / "stderr.txt"));
        EXPECT_EQ(header.text, slurp(dir / "maps.h"));
        EXPECT_EQ(loader.text, slurp(dir / "wp_qclist.qc"));
        EXPECT_EQ(console.text, slurp(dir / "stdout.txt"));
        EXPECT_EQ(aliases.text, slurp(dir / "wp_aliases.qc"));
        EXPECT_EQ(listing.text, slurp(dir / "wp_list.qc"));
    }
}

} // namespace
