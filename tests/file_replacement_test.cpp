// Tests for generated files: text-mode writing, replacement, and nothing lost on failure.
#include "file_replacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
const char *const EOL = "\r\n";
#else
const char *const EOL = "\n";
#endif

std::string slurp(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put(const fs::path &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

class GeneratedFiles : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("mapemit_gf_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string at(const char *name) const { return (dir_ / name).string(); }
    std::set<std::string> listing() const {
        std::set<std::string> names;
        for (const fs::directory_entry &entry : fs::directory_iterator(dir_))
            names.insert(entry.path().filename().string());
        return names;
    }
    static std::function<void(text_out &)> lines(const std::string &a, const std::string &b) {
        return [a, b](text_out &out) {
            out.line(0, FMT("%s"), a);
            out.line(1, FMT("%s"), b);
        };
    }

    fs::path dir_;
};

TEST_F(GeneratedFiles, WritesInTextModeAndReplacesOnCommit) {
    put(at("one"), "old one, much longer than the new text\n");
    std::string error;
    file_replacement files;
    ASSERT_TRUE(files.write(at("one"), lines("a", "b"), error)) << error;
    ASSERT_TRUE(files.write(at("two"), lines("high \xF3\xF5", ""), error)) << error;
    // Nothing is replaced before commit.
    EXPECT_EQ(slurp(at("one")), "old one, much longer than the new text\n");
    ASSERT_TRUE(files.commit(error)) << error;
    EXPECT_EQ(slurp(at("one")), std::string("a") + EOL + "\tb" + EOL);
    EXPECT_EQ(slurp(at("two")), std::string("high \xF3\xF5") + EOL + "\t" + EOL);
    EXPECT_EQ(listing(), (std::set<std::string>{"one", "two"}));
}

TEST_F(GeneratedFiles, FailedWriteLeavesOldFilesAndNoTemporaries) {
    put(at("one"), "old one\n");
    std::string error;
    {
        file_replacement files;
        ASSERT_TRUE(files.write(at("one"), lines("new", "new"), error)) << error;
        EXPECT_FALSE(files.write(at("missing/two"), lines("x", "y"), error));
        EXPECT_EQ(error.rfind(at("missing/two") + ": ", 0), 0u) << error;
    }
    EXPECT_EQ(slurp(at("one")), "old one\n");
    EXPECT_EQ(listing(), (std::set<std::string>{"one"}));
}

TEST_F(GeneratedFiles, DirectoryInPlaceOfTargetIsRefusedBeforeAnythingIsReplaced) {
    put(at("one"), "old one\n");
    fs::create_directory(at("two"));
    std::string error;
    {
        file_replacement files;
        ASSERT_TRUE(files.write(at("one"), lines("new", "new"), error)) << error;
        EXPECT_FALSE(files.write(at("two"), lines("x", "y"), error));
        EXPECT_EQ(error.rfind(at("two") + ": ", 0), 0u) << error;
    }
    EXPECT_EQ(slurp(at("one")), "old one\n");
    EXPECT_TRUE(fs::is_directory(at("two")));
    EXPECT_EQ(listing(), (std::set<std::string>{"one", "two"}));
}

TEST_F(GeneratedFiles, FailureWhileReplacingPutsBackWhatWasReplaced) {
    put(at("one"), "old one\n");
    put(at("three"), "old three\n");
    std::string error;
    file_replacement files;
    ASSERT_TRUE(files.write(at("one"), lines("new", "new"), error)) << error;
    ASSERT_TRUE(files.write(at("two"), lines("new", "new"), error)) << error;
    ASSERT_TRUE(files.write(at("three"), lines("new", "new"), error)) << error;
    // Something takes the last target's place after it was written: its rename must fail.
    fs::remove(at("three"));
    fs::create_directory(at("three"));
    EXPECT_FALSE(files.commit(error));
    EXPECT_EQ(error.rfind(at("three") + ": ", 0), 0u) << error;
    EXPECT_EQ(slurp(at("one")), "old one\n");
    EXPECT_EQ(listing(), (std::set<std::string>{"one", "three"})); // "two" was not there before
}

TEST_F(GeneratedFiles, SuccessfulCommitLeavesNoSecondNames) {
    put(at("one"), "old one\n");
    std::string error;
    file_replacement files;
    ASSERT_TRUE(files.write(at("one"), lines("a", "b"), error)) << error;
    ASSERT_TRUE(files.commit(error)) << error;
    EXPECT_EQ(listing(), (std::set<std::string>{"one"}));
}

TEST_F(GeneratedFiles, UncommittedSetRemovesItsTemporaries) {
    std::string error;
    {
        file_replacement files;
        ASSERT_TRUE(files.write(at("one"), lines("a", "b"), error)) << error;
        EXPECT_EQ(listing().size(), 1u);
    }
    EXPECT_TRUE(listing().empty());
}

} // namespace
