// Tests for replacing files: writing, replacement, and nothing lost on failure.
#include "file_replacement.h"
#include "interrupt_cleanup.h"
#include "test_directory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#ifndef _WIN32
#include <signal.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

const char *const EOL = FILE_LINE_END;

std::string slurp(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put(const fs::path &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

class FileReplacement : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = test_directory() /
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

TEST_F(FileReplacement, WritesInTextModeAndReplacesOnCommit) {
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

TEST_F(FileReplacement, FailedWriteLeavesOldFilesAndNoTemporaries) {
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

TEST_F(FileReplacement, DirectoryInPlaceOfTargetIsRefusedBeforeAnythingIsReplaced) {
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

TEST_F(FileReplacement, ATargetReplacedAfterItWasWrittenStopsTheCommit) {
    put(at("one"), "old one\n");
    put(at("three"), "old three\n");
    std::string error;
    file_replacement files;
    ASSERT_TRUE(files.write(at("one"), lines("new", "new"), error)) << error;
    ASSERT_TRUE(files.write(at("two"), lines("new", "new"), error)) << error;
    ASSERT_TRUE(files.write(at("three"), lines("new", "new"), error)) << error;
    // Something takes the last target's place after it was written: its rename must fail.
    // (Renamed away, not removed: Windows keeps the name of a removed file that is still
    // open.)
    fs::rename(at("three"), at("three.moved"));
    fs::create_directory(at("three"));
    EXPECT_FALSE(files.commit(error));
    EXPECT_EQ(error.rfind(at("three") + ": ", 0), 0u) << error;
    EXPECT_EQ(slurp(at("one")), "old one\n");
    // "two" was not there before
    EXPECT_EQ(listing(), (std::set<std::string>{"one", "three", "three.moved"}));
}

TEST_F(FileReplacement, SuccessfulCommitLeavesNoSecondNames) {
    put(at("one"), "old one\n");
    std::string error;
    file_replacement files;
    ASSERT_TRUE(files.write(at("one"), lines("a", "b"), error)) << error;
    ASSERT_TRUE(files.commit(error)) << error;
    EXPECT_EQ(listing(), (std::set<std::string>{"one"}));
}

TEST_F(FileReplacement, UncommittedSetRemovesItsTemporaries) {
    std::string error;
    {
        file_replacement files;
        ASSERT_TRUE(files.write(at("one"), lines("a", "b"), error)) << error;
        EXPECT_EQ(listing().size(), 1u);
    }
    EXPECT_TRUE(listing().empty());
}

// A disk whose n-th rename, or n-th write, fails (counting from 1; 0: none fails), and which
// may refuse hard links, as FAT does.
class failing_disk : public disk {
  public:
    int rename(const std::string &from, const std::string &to) override {
        return ++renames == fail_rename ? EIO : disk::rename(from, to);
    }
    int write(os_file file, const char *data, std::size_t size) override {
        return ++writes == fail_write ? ENOSPC : disk::write(file, data, size);
    }
    int link(const std::string &from, const std::string &to) override {
        return refuse_links ? EPERM : disk::link(from, to);
    }
    int renames = 0, writes = 0, fail_rename = 0, fail_write = 0;
    bool refuse_links = false;
};

TEST_F(FileReplacement, AnyFailedStepOfACommitLeavesEveryOldFile) {
    const std::vector<std::string> names = {"one", "two", "three", "four"};
    const auto fill = [&] {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const std::string &name : names)
            put(at(name.c_str()), "old " + name + "\n");
        // Written in place, last: a file with a second link, which renaming would cut off
        // (where the system counts links: Wine does not always).
        fs::create_hard_link(at("four"), at("four-link"));
    };
    for (const bool refuse_links : {false, true}) {
        SCOPED_TRACE(refuse_links ? "hard links refused" : "hard links");
        // The renames and writes of a commit that succeeds: for each renamed file one rename
        // (the new file over the old one, kept by a hard link) or two (the old one aside, the
        // new one in); one write for the file written in place.
        fill();
        failing_disk counting;
        counting.refuse_links = refuse_links;
        {
            file_replacement files(counting);
            std::string error;
            for (const std::string &name : names)
                ASSERT_TRUE(files.write(at(name.c_str()), lines("new", name), error)) << error;
            counting.renames = counting.writes = 0;
            ASSERT_TRUE(files.commit(error)) << error;
        }
        const bool linked = slurp(at("four-link")) != "old four\n";
        const int renamed = linked ? 3 : 4;
        ASSERT_EQ(counting.renames, refuse_links ? 2 * renamed : renamed);
        ASSERT_EQ(counting.writes, linked ? 1 : 0);
        if (linked) {
            EXPECT_EQ(slurp(at("four-link")), std::string("new") + EOL + "\tfour" + EOL);
        }

        for (int step = 1; step <= counting.renames + counting.writes; ++step) {
            SCOPED_TRACE(step);
            fill();
            failing_disk disk;
            disk.refuse_links = refuse_links;
            file_replacement files(disk);
            std::string error;
            for (const std::string &name : names)
                ASSERT_TRUE(files.write(at(name.c_str()), lines("new", name), error)) << error;
            disk.renames = disk.writes = 0;
            (step <= counting.renames ? disk.fail_rename : disk.fail_write) =
                step <= counting.renames ? step : step - counting.renames;
            EXPECT_FALSE(files.commit(error));
            EXPECT_NE(error.find(step <= counting.renames ? "Input/output error"
                                                          : "No space left on device"),
                      std::string::npos)
                << error;
            for (const std::string &name : names)
                EXPECT_EQ(slurp(at(name.c_str())), "old " + name + "\n") << name;
            EXPECT_EQ(slurp(at("four-link")), "old four\n");
            EXPECT_EQ(listing(),
                      (std::set<std::string>{"one", "two", "three", "four", "four-link"}));
        }
    }
}

TEST_F(FileReplacement, TwoTargetsThatAreOneFileAreRefused) {
    put(at("one"), "old one\n");
    fs::create_hard_link(at("one"), at("two"));
    std::string error;
    file_replacement files;
    ASSERT_TRUE(files.write(at("one"), lines("a", "b"), error)) << error;
    if (fs::hard_link_count(at("one")) > 1) { // where the system counts links: Wine does not
        EXPECT_FALSE(files.write(at("two"), lines("c", "d"), error));
        EXPECT_EQ(error, at("two") + ": is the same file as " + at("one"));
    }
    EXPECT_FALSE(files.write(at("one"), lines("c", "d"), error));
    EXPECT_EQ(error, at("one") + ": is the same file as " + at("one"));
}

TEST_F(FileReplacement, KeepUnchangedLeavesEqualFilesAndWritesTheRest) {
    const std::string text = std::string("a") + EOL + "\tb" + EOL;
    const std::vector<std::string> olds = {text, "", text.substr(0, 2), text + "more",
                                           "x" + text.substr(1)};
    for (const std::string &old : olds) {
        SCOPED_TRACE(old);
        put(at("one"), old);
        const fs::file_time_type time = fs::file_time_type::clock::now() - std::chrono::hours(24);
        fs::last_write_time(at("one"), time);
        const fs::file_time_type before = fs::last_write_time(at("one")); // as the disk keeps it
        std::string error;
        file_replacement files(system_disk(), true);
        ASSERT_TRUE(files.write(at("one"), lines("a", "b"), error)) << error;
        ASSERT_TRUE(files.commit(error)) << error;
        EXPECT_EQ(slurp(at("one")), text);
        EXPECT_EQ(fs::last_write_time(at("one")) == before, old == text);
        EXPECT_EQ(listing(), (std::set<std::string>{"one"}));
    }
}

TEST_F(FileReplacement, AFailedWriteOfATemporaryFileChangesNothing) {
    put(at("one"), "old one\n");
    failing_disk disk;
    disk.fail_write = 1;
    std::string error;
    {
        file_replacement files(disk);
        EXPECT_FALSE(files.write(at("one"), lines("new", "new"), error));
        EXPECT_EQ(error, at("one") + ": No space left on device");
    }
    EXPECT_EQ(slurp(at("one")), "old one\n");
    EXPECT_EQ(listing(), (std::set<std::string>{"one"}));
}

// A disk, for any number of threads, that fails every write to the temporary files of the
// targets named in `failing`, and that runs `hold` once it has created a temporary file of the
// target named `held`, before it returns.
class per_target_disk : public disk {
  public:
    int create(const std::string &path, const file_facts &old, bool give_owner,
               os_file &file) override {
        const int error = disk::create(path, old, give_owner, file);
        const std::string target = target_of(path);
        if (error == 0 && failing.count(target) != 0) {
            const std::lock_guard<std::mutex> lock(in_use_);
            failing_files_.insert(file);
        }
        if (error == 0 && target == held)
            hold();
        return error;
    }
    int write(os_file file, const char *data, std::size_t size) override {
        {
            const std::lock_guard<std::mutex> lock(in_use_);
            if (failing_files_.count(file) != 0)
                return ENOSPC;
        }
        return disk::write(file, data, size);
    }
    int close(os_file file) override {
        {
            // Its number may come back for another file.
            const std::lock_guard<std::mutex> lock(in_use_);
            failing_files_.erase(file);
        }
        return disk::close(file);
    }
    std::set<std::string> failing;
    std::string held;
    std::function<void()> hold;

  private:
    // The target that a file beside it is made for: ".<target>.<random>.tmp".
    static std::string target_of(const std::string &path) {
        const std::string name = path.substr(path.find_last_of("/\\") + 1);
        return name.substr(1, name.find('.', 1) - 1);
    }
    std::mutex in_use_;
    std::set<os_file> failing_files_;
};

TEST_F(FileReplacement, FailuresAreToldInTheTargetsOrderWhicheverThreadWroteThem) {
    const std::vector<std::string> names = {"one", "two", "three"};
    struct failure_case {
        const char *meanwhile;       // the target written on the second thread
        std::set<std::string> fails; // the targets whose writes fail
        const char *told;            // the one whose failure is told
        bool by_commit;              // by commit(), as every write() succeeded
    };
    const failure_case cases[] = {
        // Written meanwhile, before the target that write() fails on: its failure is told.
        {"one", {"one", "two"}, "one", false},
        // After it: write()'s own failure.
        {"three", {"two", "three"}, "two", false},
        // Before it, but written whole: write()'s own failure.
        {"one", {"two"}, "two", false},
        // Alone: commit() fails with it.
        {"two", {"two"}, "two", true},
    };
    for (const failure_case &c : cases) {
        SCOPED_TRACE(std::string(c.meanwhile) + ", " + c.told);
        for (const std::string &name : names)
            put(at(name.c_str()), "old " + name + "\n");
        per_target_disk disk;
        disk.failing = c.fails;
        {
            file_replacement files(disk);
            std::string error;
            for (const std::string &name : names)
                ASSERT_TRUE(files.open(at(name.c_str()), error)) << error;
            files.write_meanwhile(at(c.meanwhile), lines("new", c.meanwhile));
            bool written = true;
            for (const std::string &name : names)
                if (written && name != c.meanwhile)
                    written = files.write(at(name.c_str()), lines("new", name), error);
            EXPECT_EQ(written, c.by_commit);
            if (written) {
                EXPECT_FALSE(files.commit(error));
            }
            EXPECT_EQ(error, at(c.told) + ": No space left on device");
        }
        for (const std::string &name : names)
            EXPECT_EQ(slurp(at(name.c_str())), "old " + name + "\n") << name;
        EXPECT_EQ(listing(), (std::set<std::string>{"one", "two", "three"}));
    }
}

TEST_F(FileReplacement, TargetsAddedWhileOneIsWrittenMeanwhileLeaveItsWritingAlone) {
    put(at("one"), "old one\n");
    std::atomic<bool> added{false};
    per_target_disk disk;
    disk.held = "one";
    disk.hold = [&added] {
        while (!added)
            std::this_thread::yield();
    };
    const std::vector<std::string> names = {"one", "two", "three", "four", "five"};
    std::string error;
    file_replacement files(disk);
    ASSERT_TRUE(files.open(at("one"), error)) << error;
    files.write_meanwhile(at("one"), lines("new", "one"));
    // Opened by write(): each is added to the set while "one" is being written.
    for (std::size_t i = 1; i < names.size(); ++i)
        EXPECT_TRUE(files.write(at(names[i].c_str()), lines("new", names[i]), error)) << error;
    added = true;
    ASSERT_TRUE(files.commit(error)) << error;
    for (const std::string &name : names)
        EXPECT_EQ(slurp(at(name.c_str())), "new" + std::string(EOL) + "\t" + name + EOL) << name;
    EXPECT_EQ(listing(), (std::set<std::string>(names.begin(), names.end())));
}

#ifndef _WIN32
// An interrupt comes to the first thread while the second has created its temporary file and
// not yet remembered it for removal: the run ends once it is remembered, and the file goes.
TEST_F(FileReplacement, AnInterruptWaitsForTheOtherThreadToRememberWhatItMade) {
    put(at("one"), "old one\n");
    const auto interrupted_meanwhile = [this] {
        install_interrupt_cleanup();
        std::atomic<bool> created{false};
        per_target_disk disk;
        disk.held = "one";
        disk.hold = [&created] {
            created = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        };
        file_replacement files(disk);
        std::string error;
        if (!files.open(at("one"), error))
            return;
        files.write_meanwhile(at("one"), lines("new", "one"));
        while (!created)
            std::this_thread::yield();
        kill(getpid(), SIGTERM);
    };
    EXPECT_EXIT(interrupted_meanwhile(), testing::KilledBySignal(SIGTERM), "");
    EXPECT_EQ(slurp(at("one")), "old one\n");
    EXPECT_EQ(listing(), (std::set<std::string>{"one"}));
}

// The same, while the first thread holds a lock that the second needs before it lets go (as
// malloc's, when both threads share an arena): the interrupt still ends the run, and the file
// goes.
TEST_F(FileReplacement, AnInterruptEndsTheRunWhenTheOtherThreadNeedsALockTheFirstHolds) {
    put(at("one"), "old one\n");
    const auto interrupted_meanwhile = [this] {
        alarm(10); // a hang ends by SIGALRM, which fails the test
        install_interrupt_cleanup();
        std::mutex busy;
        std::atomic<bool> created{false};
        per_target_disk disk;
        disk.held = "one";
        disk.hold = [&] {
            created = true;
            const std::lock_guard<std::mutex> lock(busy);
        };
        file_replacement files(disk);
        std::string error;
        if (!files.open(at("one"), error))
            return;
        std::unique_lock<std::mutex> lock(busy);
        files.write_meanwhile(at("one"), lines("new", "one"));
        while (!created)
            std::this_thread::yield();
        kill(getpid(), SIGTERM);
        lock.unlock(); // the handler came back: the other thread ends the run once it lets go
        for (;;)
            pause();
    };
    EXPECT_EXIT(interrupted_meanwhile(), testing::KilledBySignal(SIGTERM), "");
    EXPECT_EQ(slurp(at("one")), "old one\n");
    EXPECT_EQ(listing(), (std::set<std::string>{"one"}));
}
#endif

} // namespace
