// Tests for --check's comparison: text as it is made against the file read in blocks.
#include "file_check.h"
#include "test_directory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Counts the reads, and fails the n-th (counting from 1; 0: none fails).
class counting_disk : public disk {
  public:
    // The count rises before it is compared, so a failed read is counted too and a `fail_read` of
    // 0 matches none.
    int read(os_file file, char *data, std::size_t size, std::size_t &got) override {
        return ++reads == fail_read ? EIO : disk::read(file, data, size, got);
    }
    int reads = 0, fail_read = 0;
};

// The text of `lines` lines, each "line <n>", as a run would write it.
emit_text numbered(int lines) {
    // `lines` is captured by value, as the returned function is called after numbered() has ended.
    return [lines](text_out &out) {
        for (int i = 0; i < lines; ++i)
            out.line(0, FMT("line %i"), i);
    };
}

// The line end of the other kind of platform.
const char *const OTHER_LINE_END = std::string(FILE_LINE_END) == "\n" ? "\r\n" : "\n";

std::string text_of(const emit_text &emit, const char *line_end = FILE_LINE_END) {
    string_sink sink;
    text_out out(sink, line_end);
    emit(out);
    // Without this flush the text would still be in the printer's buffer and the sink's string
    // would lack it.
    out.flush();
    return sink.text;
}

class FileCheck : public testing::Test {
  protected:
    void SetUp() override {
        path_ = (test_directory() / "check.txt").string();
        // A file left by a run that was cut short would otherwise break the test that expects
        // none.
        fs::remove(path_);
    }
    void TearDown() override { fs::remove(path_); }
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before a check reads it.
    void put(const std::string &bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
    file_state check(const emit_text &emit, counting_disk &disk) {
        file_state state = file_state::missing;
        std::string error;
        // A missing or stale file is still a successful check, told by `state`; false is for
        // failures such as a read error.
        EXPECT_TRUE(check_file(path_, emit, state, error, disk)) << error;
        return state;
    }

    std::string path_;
};

TEST_F(FileCheck, TellsCurrentFromStale) {
    // 200000 lines are several of the comparison's blocks.
    const std::string big = text_of(numbered(200000));
    struct check_case {
        const char *what;
        std::string on_disk;
        int lines;
        file_state expected;
    };
    const std::vector<check_case> cases = {
        {"same", big, 200000, file_state::current},
        {"both empty", "", 0, file_state::current},
        {"empty file", "", 1, file_state::stale},
        {"first byte differs", "X" + big.substr(1), 200000, file_state::stale},
        {"last byte differs", big.substr(0, big.size() - 1) + "X", 200000, file_state::stale},
        {"file has one more byte", big + "\n", 200000, file_state::stale},
        {"file lacks the last byte", big.substr(0, big.size() - 1), 200000, file_state::stale},
        {"other line ends", "line 0\r\r\n", 1, file_state::stale},
        {"the other platform's line ends", text_of(numbered(200000), OTHER_LINE_END), 200000,
         file_state::line_ends},
        {"the other platform's line ends, and one more byte",
         text_of(numbered(3), OTHER_LINE_END) + "x", 3, file_state::stale},
        {"mixed line ends", text_of(numbered(1), OTHER_LINE_END) + text_of(numbered(2)).substr(7),
         2, file_state::stale},
    };
    for (const check_case &c : cases) {
        SCOPED_TRACE(c.what);
        put(c.on_disk);
        counting_disk disk;
        EXPECT_EQ(check(numbered(c.lines), disk), c.expected);
    }
}

TEST_F(FileCheck, ReadsNoFurtherThanTheFirstDifference) {
    const std::string big = text_of(numbered(200000));
    // With "\n" ends the text is 2288890 bytes against the 1048576 asked for here, so reading on
    // to the end would take many more reads than the two expected below.
    ASSERT_GT(big.size(), 4u * 256 * 1024);
    // The changed byte comes before any line end, so the file differs from the text in both forms
    // within the first block.
    put("X" + big.substr(1));
    counting_disk disk;
    EXPECT_EQ(check(numbered(200000), disk), file_state::stale);
    // One block against the text, and one against it with the other line ends.
    EXPECT_EQ(disk.reads, 2);
}

TEST_F(FileCheck, MissingFileAndReadFailure) {
    counting_disk disk;
    // Nothing was put yet, and SetUp() removed any old file.
    EXPECT_EQ(check(numbered(1), disk), file_state::missing);

    put(text_of(numbered(1)));
    // The same disk goes on counting, so this relies on the check of the missing file having made
    // no read: the next one is number 1.
    disk.fail_read = 1;
    file_state state;
    std::string error;
    EXPECT_FALSE(check_file(path_, numbered(1), state, error, disk));
    // The message names the file first, then the system's text for the error.
    EXPECT_EQ(error, path_ + ": " + std::strerror(EIO));
}

} // namespace
