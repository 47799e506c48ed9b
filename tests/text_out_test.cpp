// Tests for the line printer: pieces, padding, buffering and sticky failure.
#include "string_sink.h"
#include "text_out.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Every kind of piece, at the start, middle and end of a line, empty ones included.
TEST(TextOut, WritesPiecesInOrder) {
    string_sink sink;
    text_out out(sink);
    const std::string name = "e1m1";
    out.line(0, "");
    out.line(2, "map_", std::string_view("dm4"), "();");
    out.line(1, R"(stuffcmd("alias )", name, R"( \"cmd )", name.c_str(), R"(\"\n");)");
    out.line(0, "void() map_aliases_", 12, " =");
    out.line(0, "[", padded<13>{"dm4"}, "|", padded<9>{""}, "]");
    out.line(0, "[", padded<9>{"twelve_chars"}, "]");
    out.line(8, padded<64>{""}, "|");
    out.line(0, std::string_view(), 0, "|", -7, "|", 9000000000LL, "|", std::uint32_t{4294967295});
    ASSERT_TRUE(out.flush());
    EXPECT_EQ(sink.text, "\n"
                         "\t\tmap_dm4();\n"
                         "\tstuffcmd(\"alias e1m1 \\\"cmd e1m1\\\"\\n\");\n"
                         "void() map_aliases_12 =\n"
                         "[          dm4|         ]\n"
                         "[twelve_chars]\n"
                         "\t\t\t\t\t\t\t\t" +
                             std::string(64, ' ') +
                             "|\n"
                             "0|-7|9000000000|4294967295\n");
}

TEST(TextOut, PassesOutputLongerThanItsBufferThrough) {
    string_sink sink;
    text_out out(sink);
    const std::string name(200, 'n');
    const std::size_t lines = 3 * text_out::BUFFER_SIZE / 202;
    for (std::size_t i = 0; i < lines; ++i)
        out.line(1, name);
    ASSERT_TRUE(out.flush());
    ASSERT_EQ(sink.text.size(), lines * 202u);
    EXPECT_EQ(sink.text.substr(202 * (lines - 1)), "\t" + name + "\n");
}

TEST(TextOut, LineLongerThanTheBufferKeepsItsPlace) {
    string_sink sink;
    text_out out(sink);
    const std::string huge(text_out::BUFFER_SIZE + 10, 'h');
    out.line(0, "before");
    out.line(1, "[", huge, "]");
    out.line(0, "after");
    ASSERT_TRUE(out.flush());
    EXPECT_EQ(sink.text, "before\n\t[" + huge + "]\nafter\n");
}

// Accepts `budget` write calls, then fails every call and counts them.
class failing_sink final : public byte_sink {
  public:
    explicit failing_sink(int budget) : budget_(budget) {}
    bool write(const char *, std::size_t) override {
        ++calls;
        return budget_-- > 0;
    }
    int calls = 0;

  private:
    int budget_;
};

TEST(TextOut, FailureIsStickyAndStopsFurtherWrites) {
    failing_sink sink(1);
    text_out out(sink);
    const std::string name(1000, 'x');
    for (std::size_t i = 0; i < 8 * text_out::BUFFER_SIZE / name.size(); ++i) // 8 buffers' worth
        out.line(0, name);
    EXPECT_FALSE(out.flush());
    EXPECT_EQ(sink.calls, 2);
}

} // namespace
