// Line printer for generated text: template expansion, buffering and sticky failure.
#include "text_out.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

bool stream_sink::write(const char *data, std::size_t size) {
    if (error_ != 0)
        return false;
    errno = 0;
    if (std::fwrite(data, 1, size, stream_) != size || std::ferror(stream_)) {
        error_ = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

bool stream_sink::flush() {
    if (error_ == 0) {
        errno = 0;
        if (std::fflush(stream_) != 0 || std::ferror(stream_))
            error_ = errno != 0 ? errno : EIO;
    }
    return error_ == 0;
}

namespace {

const std::size_t NUMBER_SIZE = 20; // digits and sign of any 64-bit number

// Copies `size` bytes and returns the end. Most pieces of a line are a few bytes long, so short
// copies are done inline with (possibly overlapping) word moves instead of a call.
char *copy(char *out, const char *from, std::size_t size) {
    if (size >= 8 && size <= 16) {
        std::uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + size - 8, 8);
        std::memcpy(out, &head, 8);
        std::memcpy(out + size - 8, &tail, 8);
    } else if (size >= 4 && size < 8) {
        std::uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + size - 4, 4);
        std::memcpy(out, &head, 4);
        std::memcpy(out + size - 4, &tail, 4);
    } else if (size < 4) {
        for (std::size_t i = 0; i < size; ++i)
            out[i] = from[i];
    } else {
        std::memcpy(out, from, size);
    }
    return out + size;
}

// Slack past the end of each piece of a line that expansion may scribble on: it moves whole
// words and runs, and lets the next piece overwrite what went past the current one.
const std::size_t SLACK = 8;

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ &&                        \
    (defined(__GNUC__) || defined(__clang__))
#define WORD_AT_A_TIME 1
std::uint64_t load(const char *from) {
    std::uint64_t word;
    std::memcpy(&word, from, 8);
    return word;
}

void store(char *to, std::uint64_t word) {
    std::memcpy(to, &word, 8);
}

// Marks the bytes of `word` that are '%' by their top bit; the lowest mark is always exact.
std::uint64_t percent_marks(std::uint64_t word) {
    const std::uint64_t x = word ^ 0x2525252525252525ULL;
    return (x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL;
}

std::size_t first_marked(std::uint64_t marks) {
    return static_cast<std::size_t>(__builtin_ctzll(marks)) / 8;
}
#endif

// Copies the literal text at `p`, up to the next '%' or `end`, to `out`; advances both.
void copy_literal(char *&out, const char *&p, const char *format, const char *end) {
#ifdef WORD_AT_A_TIME
    for (;;) {
        const std::size_t left = static_cast<std::size_t>(end - p);
        if (left >= 8) {
            const std::uint64_t word = load(p);
            const std::uint64_t marks = percent_marks(word);
            store(out, word);
            const std::size_t n = marks != 0 ? first_marked(marks) : 8;
            out += n;
            p += n;
            if (marks != 0)
                return;
        } else if (left != 0 && end - format >= 8) {
            // The last few bytes: read the template's last word and shift them down.
            const std::uint64_t word = load(end - 8) >> (8 * (8 - left));
            const std::uint64_t marks = percent_marks(word); // zeros shifted in are no '%'
            store(out, word);
            const std::size_t n = marks != 0 ? std::min(first_marked(marks), left) : left;
            out += n;
            p += n;
            return;
        } else {
            break;
        }
    }
#else
    (void)format;
#endif
    while (p != end && *p != '%')
        *out++ = *p++;
}

// Runs of one byte, written whole and then advanced over by the count needed: a fixed-size
// copy compiles to a few stores, where a loop or memset of a varying count is a call.
const char TABS[] = "\t\t\t\t\t\t\t\t";
const char SPACES[] = "                                                                ";
static_assert(sizeof SPACES - 1 == text_out::MAX_FIELD_WIDTH, "padding comes from SPACES");
const std::size_t MAX_TABS = sizeof TABS - 1;

// Writes one expanded line at `out`, which has room for it and SLACK bytes per piece more;
// returns the end.
char *expand(char *out, int tabs, const char *format, std::size_t format_size,
             const format_arg *args, std::size_t count) {
    assert(tabs >= 0 && static_cast<std::size_t>(tabs) <= MAX_TABS);
    std::memcpy(out, TABS, MAX_TABS);
    out += tabs;
    const char *p = format;
    const char *const end = format + format_size;
    std::size_t next = 0;
    for (;;) {
        copy_literal(out, p, format, end);
        if (p == end)
            break;

        std::size_t width = 0;
        while (*++p >= '0' && *p <= '9')
            width = width * 10 + static_cast<std::size_t>(*p - '0');
        assert((*p == 's' || *p == 'i') && next < count && width <= text_out::MAX_FIELD_WIDTH);
        const format_arg &arg = args[next++];
        char digits[NUMBER_SIZE];
        std::string_view text = arg.text;
        if (*p++ == 'i') {
            assert(arg.is_number);
            text = std::string_view(
                digits,
                static_cast<std::size_t>(
                    std::to_chars(digits, digits + sizeof digits, arg.number).ptr - digits));
        }
        if (width > text.size()) {
            std::memcpy(out, SPACES, text_out::MAX_FIELD_WIDTH);
            out += width - text.size();
        }
        out = copy(out, text.data(), text.size());
    }
    assert(next == count);
    (void)count;
    *out++ = '\n';
    return out;
}

} // namespace

bool text_out::flush() {
    drain();
    return !failed_;
}

void text_out::drain() {
    if (used_ != 0 && !failed_ && !sink_.write(buffer_.get(), used_))
        failed_ = true;
    used_ = 0;
}

void text_out::put_line(int tabs, const char *format, std::size_t format_size,
                        const format_arg *args, std::size_t count) {
    // An upper bound of the line's length, so it can be expanded straight into the buffer.
    std::size_t most = MAX_TABS + format_size + 1 + SLACK;
    for (std::size_t i = 0; i < count; ++i)
        most += MAX_FIELD_WIDTH + SLACK + (args[i].is_number ? NUMBER_SIZE : args[i].text.size());
    if (most > BUFFER_SIZE - used_)
        drain();
    if (failed_)
        return;
    if (most <= BUFFER_SIZE) {
        used_ = static_cast<std::size_t>(
            expand(buffer_.get() + used_, tabs, format, format_size, args, count) - buffer_.get());
        return;
    }
    // A line longer than the whole buffer goes to the sink on its own.
    std::vector<char> line(most);
    const char *end = expand(line.data(), tabs, format, format_size, args, count);
    if (!sink_.write(line.data(), static_cast<std::size_t>(end - line.data())))
        failed_ = true;
}
