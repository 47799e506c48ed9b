// Tests for the line printer: template expansion, field widths and sticky failure.
#include "text_out.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextOut, ExpandsTemplates) {
    string_sink sink;
    text_out out(sink);
    out.line(0, "");
    out.line(2, "map_%s();", "dm4");
    out.line(1, R"(stuffcmd("alias %s \"cmd %s\"\n");)", "e1m1", "e1m1");
    out.line(0, "void() map_aliases_%i =", 12);
    out.line(0, "[%13s|%9s]", "dm4", "");
    out.line(0, "[%9s]", "twelve_chars");
    out.line(0, "%s%s", std::string("a"), std::string_view("b"));
    ASSERT_TRUE(out.flush());
    EXPECT_EQ(sink.text, "\n"
                         "\t\tmap_dm4();\n"
                         "\tstuffcmd(\"alias e1m1 \\\"cmd e1m1\\\"\\n\");\n"
                         "void() map_aliases_12 =\n"
                         "[          dm4|         ]\n"
                         "[twelve_chars]\n"
                         "ab\n");
}

TEST(TextOut, PassesOutputLongerThanItsBufferThrough) {
    string_sink sink;
    text_out out(sink);
    const std::string name(200, 'n');
    const std::size_t lines = 3 * text_out::BUFFER_SIZE / 202;
    for (std::size_t i = 0; i < lines; ++i)
        out.line(1, "%s", name);
    ASSERT_TRUE(out.flush());
    ASSERT_EQ(sink.text.size(), lines * 202u);
    EXPECT_EQ(sink.text.substr(202 * (lines - 1)), "\t" + name + "\n");
}

TEST(TextOut, LineLongerThanTheBufferKeepsItsPlace) {
    string_sink sink;
    text_out out(sink);
    const std::string huge(text_out::BUFFER_SIZE + 10, 'h');
    out.line(0, "before");
    out.line(1, "[%s]", huge);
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
        out.line(0, "%s", name);
    EXPECT_TRUE(out.failed());
    EXPECT_FALSE(out.flush());
    EXPECT_EQ(sink.calls, 2);
}

} // namespace
