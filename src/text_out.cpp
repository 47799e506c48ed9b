// Line printer for generated text: template expansion, buffering and sticky failure.
#include "text_out.h"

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

// True if any of the eight bytes in `word` is '%'.
bool has_percent(std::uint64_t word) {
    const std::uint64_t x = word ^ 0x2525252525252525ULL;
    return ((x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL) != 0;
}

// Writes one expanded line at `out`, which has room for it; returns the end.
char *expand(char *out, int tabs, const char *format, std::size_t format_size,
             const format_arg *args, std::size_t count) {
    for (int t = 0; t < tabs; ++t)
        *out++ = '\t';
    const char *p = format;
    const char *const end = format + format_size;
    std::size_t next = 0;
    for (;;) {
        // The literal text up to the next conversion, eight bytes at a time while it lasts.
        for (std::uint64_t word; end - p >= 8; p += 8, out += 8) {
            std::memcpy(&word, p, 8);
            if (has_percent(word))
                break;
            std::memcpy(out, &word, 8);
        }
        while (p != end && *p != '%')
            *out++ = *p++;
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
            std::memset(out, ' ', width - text.size());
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
    std::size_t most = static_cast<std::size_t>(tabs) + format_size + 1;
    for (std::size_t i = 0; i < count; ++i)
        most += MAX_FIELD_WIDTH + (args[i].is_number ? NUMBER_SIZE : args[i].text.size());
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
