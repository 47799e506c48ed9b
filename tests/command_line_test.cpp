// Tests for the command line: what --check and --line-ends leave, however they are spelled.
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

command_line parsed(std::vector<const char *> arguments) {
    arguments.insert(arguments.begin(), "mapemit");
    return parse_command_line(static_cast<int>(arguments.size()), arguments.data(), false);
}

TEST(CommandLine, LineEnds) {
    const struct {
        std::vector<const char *> arguments;
        std::string line_end, error;
    } cases[] = {
        {{}, FILE_LINE_END, ""},
        {{"--line-ends=lf"}, "\n", ""},
        {{"--line-ends", "crlf"}, "\r\n", ""},
        {{"--line-e=crlf", "--line-ends=native"}, FILE_LINE_END, ""},
        {{"--l=lf", "list.txt", "--line=crlf"}, "\r\n", ""},
        {{"--line-ends=CRLF"},
         FILE_LINE_END,
         "option '--line-ends' takes native, lf or crlf, not 'CRLF'"},
        {{"--line-ends="}, FILE_LINE_END, "option '--line-ends' takes native, lf or crlf, not ''"},
        {{"--line-ends"}, FILE_LINE_END, "option '--line-ends' needs native, lf or crlf"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "" : c.arguments[0]);
        const command_line command = parsed(c.arguments);
        EXPECT_EQ(command.line_end, c.line_end);
        EXPECT_EQ(command.error, c.error);
    }
}

TEST(CommandLine, CheckCountsHoweverSpelled) {
    const struct {
        std::vector<const char *> arguments;
        bool check;
        request what;
    } cases[] = {
        {{"--check"}, true, request::check},
        {{"--check=yes"}, true, request::check},
        {{"--che=1", "--bogus"}, true, request::check},
        {{"--help", "--check"}, true, request::help},
        {{"--checks"}, false, request::run},
        {{"--", "--check"}, false, request::run},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        const command_line command = parsed(c.arguments);
        EXPECT_EQ(command.check, c.check);
        EXPECT_EQ(command.what, c.what);
    }
}

} // namespace
