// Tests for how messages show bytes: printable UTF-8 as it is, every other byte as \xhh.
#include "shown.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds byte strings to escaped() and compares the result with the exact text a message should
// show. The cases sit on both sides of each boundary: printable beside control characters,
// shortest beside overlong encodings, and the code points next to the surrogates and to the end of
// Unicode. A table row holds the input, the output and a label, and one loop checks them all.
struct escape_case {
    const char *what;
    // In `shown`, "\\xc2" is the four characters of an escape, while "\xc2" is the byte itself,
    // passed through.
    std::string text, shown;
};

TEST(Escaped, ShowsPrintableUtf8AsItIsAndEveryOtherByteAsHex) {
    // A rejected sequence is escaped byte by byte, and reading resumes at the first byte that does
    // not belong to it: in "\xe6\x97x" the lead byte wants two more, gets one, so both become hex
    // and the x stays. U+0080 is well formed as c2 80 yet still shown as hex, being a control. The
    // text's own backslash is not doubled.
    const escape_case cases[] = {
        {"printable ASCII", " az~'\\", " az~'\\"},
        {"2, 3 and 4 bytes", "J\xc3\xb6rg \xe7\xbc\xba\xe5\xa4\xb1 \xf0\x9f\x98\x80",
         "J\xc3\xb6rg \xe7\xbc\xba\xe5\xa4\xb1 \xf0\x9f\x98\x80"},
        {"C0 controls and DEL", std::string("\x00\t\n\r\x1b[2J\x1f\x7f", 10),
         "\\x00\\x09\\x0a\\x0d\\x1b[2J\\x1f\\x7f"},
        {"C1 controls, U+0080 and U+009F, each byte", "\xc2\x80\xc2\x9f", "\\xc2\\x80\\xc2\\x9f"},
        {"U+00A0 and U+00FF are printable", "\xc2\xa0\xc3\xbf", "\xc2\xa0\xc3\xbf"},
        {"U+2028 and U+2029", "\xe2\x80\xa8\xe2\x80\xa9", "\\xe2\\x80\\xa8\\xe2\\x80\\xa9"},
        {"marks U+200E, U+200F and U+061C", "\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c",
         "\\xe2\\x80\\x8e\\xe2\\x80\\x8f\\xd8\\x9c"},
        {"embeddings and overrides, U+202A to U+202E", "\xe2\x80\xaa\xe2\x80\xae",
         "\\xe2\\x80\\xaa\\xe2\\x80\\xae"},
        {"isolates, U+2066 to U+2069", "\xe2\x81\xa6\xe2\x81\xa9",
         "\\xe2\\x81\\xa6\\xe2\\x81\\xa9"},
        {"their neighbours U+200D, U+2027, U+202F, U+2065, U+206A",
         "\xe2\x80\x8d\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
         "\xe2\x80\x8d\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},
        {"overlong forms of '/'", "\xc0\xaf\xe0\x80\xaf\xf0\x80\x80\xaf",
         "\\xc0\\xaf\\xe0\\x80\\xaf\\xf0\\x80\\x80\\xaf"},
        {"overlong forms of U+07FF and U+FFFF", "\xe0\x9f\xbf\xf0\x8f\xbf\xbf",
         "\\xe0\\x9f\\xbf\\xf0\\x8f\\xbf\\xbf"},
        {"the shortest forms beside them", "\xc2\x80\xdf\xbf\xe0\xa0\x80\xf0\x90\x80\x80",
         "\\xc2\\x80\xdf\xbf\xe0\xa0\x80\xf0\x90\x80\x80"},
        {"surrogates U+D800 and U+DFFF", "\xed\xa0\x80\xed\xbf\xbf",
         "\\xed\\xa0\\x80\\xed\\xbf\\xbf"},
        {"U+D7FF and U+E000", "\xed\x9f\xbf\xee\x80\x80", "\xed\x9f\xbf\xee\x80\x80"},
        {"beyond U+10FFFF", "\xf4\x8f\xbf\xbf\xf4\x90\x80\x80\xf5\x80\x80\x80",
         "\xf4\x8f\xbf\xbf\\xf4\\x90\\x80\\x80\\xf5\\x80\\x80\\x80"},
        {"5 bytes and bytes that lead nothing", "\xf9\x80\x80\x80\x80\xfe\xff\x80",
         "\\xf9\\x80\\x80\\x80\\x80\\xfe\\xff\\x80"},
        {"cut short by another byte", "\xe6\x97x\xc3(", "\\xe6\\x97x\\xc3("},
        {"cut short by the end", "a\xf0\x9f\x98", "a\\xf0\\x9f\\x98"},
        {"Latin-1", "J\xf6rg", "J\\xf6rg"},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    for (const escape_case &c : cases)
        EXPECT_EQ(escaped(c.text), c.shown) << c.what;
}

} // namespace
