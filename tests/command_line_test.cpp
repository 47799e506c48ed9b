// Tests for the command line: options given twice or together, as the parsed fields show them.
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The last --line-ends counts, even after an operand; --help wins over --check, which still
// counts (a wrong command line with it exits 2); a longer name is no spelling of --check.
TEST(CommandLine, OptionsGivenTwiceOrTogether) {
    const struct {
        std::vector<const char *> arguments;
        std::string line_end;
        bool check;
        request what;
    } cases[] = {
        {{"--line-e=crlf", "--line-ends=native"}, FILE_LINE_END, false, request::run},
        {{"--l=lf", "list.txt", "--line=crlf"}, "\r\n", false, request::run},
        {{"--help", "--check"}, FILE_LINE_END, true, request::help},
        {{"--checks"}, FILE_LINE_END, false, request::run},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        std::vector<const char *> argv = c.arguments;
        argv.insert(argv.begin(), "mapemit");
        const command_line command =
            parse_command_line(static_cast<int>(argv.size()), argv.data(), false);
        EXPECT_EQ(command.line_end, c.line_end);
        EXPECT_EQ(command.check, c.check);
        EXPECT_EQ(command.what, c.what);
        EXPECT_EQ(command.error, "");
    }
}

} // namespace
