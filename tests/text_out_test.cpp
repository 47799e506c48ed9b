// Tests for the line printer: template expansion, field widths and sticky failure.
#include "text_out.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextOut, ExpandsTemplates) {
    string_sink sink;
    text_out out(sink);
    out.line(0, FMT(""));
    out.line(2, FMT("map_%s();"), "dm4");
    out.line(1, FMT(R"(stuffcmd("alias %s \"cmd %s\"\n");)"), "e1m1", "e1m1");
    out.line(0, FMT("void() map_aliases_%i ="), 12);
    out.line(0, FMT("[%13s|%9s]"), "dm4", "");
    out.line(0, FMT("[%9s]"), "twelve_chars");
    out.line(0, FMT("%s%s"), std::string("a"), std::string_view("b"));
    ASSERT_TRUE(out.flush());
    EXPECT_EQ(sink.text, "\n"
                         "\t\tmap_dm4();\n"
                         "\tstuffcmd(\"alias e1m1 \\\"cmd e1m1\\\"\\n\");\n"
                         "void() map_aliases_12 =\n"
                         "[          dm4|         ]\n"
                         "[twelve_chars]\n"
                         "ab\n");
}

// Conversions before, at and after every offset around eight-byte words, and literal tails of
// every length up to two words, next to lines that leave stray bytes past their end.
TEST(TextOut, ConversionsAtEveryOffset) {
    string_sink sink;
    text_out out(sink);
    out.line(0, FMT("%s"), "X");
    out.line(0, FMT("a%s"), "X");
    out.line(0, FMT("abcdef%s"), "X");
    out.line(0, FMT("abcdefg%s"), "X");
    out.line(0, FMT("abcdefgh%s"), "X");
    out.line(0, FMT("abcdefghi%s"), "X");
    out.line(0, FMT("abcdefghijklmno%s"), "X");
    out.line(0, FMT("abcdefghijklmnop%s"), "X");
    out.line(0, FMT("%sa"), "X");
    out.line(0, FMT("%sabcdef"), "X");
    out.line(0, FMT("%sabcdefg"), "X");
    out.line(0, FMT("%sabcdefgh"), "X");
    out.line(0, FMT("%sabcdefghijklmno"), "X");
    out.line(0, FMT("%sabcdefghijklmnop"), "X");
    out.line(0, FMT("ab%scd%sef"), "X", "Y");
    out.line(0, FMT("abcdefgh%sabcdefgh%sabcdefgh"), "X", "Y");
    out.line(0, FMT("%s%s%s"), "X", "", "Z");
    out.line(8, FMT("%64s|"), "");
    out.line(0, FMT("%64s|"), "x");
    out.line(0, FMT("%1s|%2s|%9s|"), "x", "x", "123456789");
    out.line(0, FMT("%i|%i|%i"), 0, -7, 9000000000LL);
    ASSERT_TRUE(out.flush());
    EXPECT_EQ(sink.text, "X\n"
                         "aX\n"
                         "abcdefX\n"
                         "abcdefgX\n"
                         "abcdefghX\n"
                         "abcdefghiX\n"
                         "abcdefghijklmnoX\n"
                         "abcdefghijklmnopX\n"
                         "Xa\n"
                         "Xabcdef\n"
                         "Xabcdefg\n"
                         "Xabcdefgh\n"
                         "Xabcdefghijklmno\n"
                         "Xabcdefghijklmnop\n"
                         "abXcdYef\n"
                         "abcdefghXabcdefghYabcdefgh\n"
                         "XZ\n"
                         "\t\t\t\t\t\t\t\t" +
                             std::string(64, ' ') + "|\n" + std::string(63, ' ') +
                             "x|\n"
                             "x| x|123456789|\n"
                             "0|-7|9000000000\n");
}

TEST(TextOut, PassesOutputLongerThanItsBufferThrough) {
    string_sink sink;
    text_out out(sink);
    const std::string name(200, 'n');
    const std::size_t lines = 3 * text_out::BUFFER_SIZE / 202;
    for (std::size_t i = 0; i < lines; ++i)
        out.line(1, FMT("%s"), name);
    ASSERT_TRUE(out.flush());
    ASSERT_EQ(sink.text.size(), lines * 202u);
    EXPECT_EQ(sink.text.substr(202 * (lines - 1)), "\t" + name + "\n");
}

TEST(TextOut, LineLongerThanTheBufferKeepsItsPlace) {
    string_sink sink;
    text_out out(sink);
    const std::string huge(text_out::BUFFER_SIZE + 10, 'h');
    out.line(0, FMT("before"));
    out.line(1, FMT("[%s]"), huge);
    out.line(0, FMT("after"));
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
        out.line(0, FMT("%s"), name);
    EXPECT_TRUE(out.failed());
    EXPECT_FALSE(out.flush());
    EXPECT_EQ(sink.calls, 2);
}

} // namespace
