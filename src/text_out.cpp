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

// Runs of one byte, written whole and then advanced over by the count needed: a fixed-size
// copy compiles to a few stores, where a loop or memset of a varying count is a call.
const char TABS[] = "\t\t\t\t\t\t\t\t";
const char SPACES[] = "                                                                ";
static_assert(sizeof SPACES - 1 == text_out::MAX_FIELD_WIDTH, "padding comes from SPACES");
const std::size_t MAX_TABS = sizeof TABS - 1;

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

} // namespace

const text_out::parsed_template &text_out::parsed(const char *format, std::size_t format_size) {
    // Templates are string literals, so an address names one for the whole run.
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(format));
    static_assert(TEMPLATE_SLOTS == 64, "the hash below gives six bits");
    parsed_template &slot = templates_[(address * 0x9E3779B97F4A7C15ULL) >> 58];
    if (slot.format == format && slot.format_size == format_size)
        return slot;

    slot = parsed_template();
    slot.format = format;
    slot.format_size = format_size;
    assert(format_size <= 0xffff);
    std::size_t start = 0;
    for (std::size_t p = 0; p < format_size; ++p) {
        if (format[p] != '%')
            continue;
        assert(slot.conversions < MAX_CONVERSIONS);
        parsed_template::piece &piece = slot.pieces[slot.conversions++];
        piece.start = static_cast<std::uint16_t>(start);
        piece.size = static_cast<std::uint16_t>(p - start);
        std::size_t width = 0;
        while (format[++p] >= '0' && format[p] <= '9')
            width = width * 10 + static_cast<std::size_t>(format[p] - '0');
        assert((format[p] == 's' || format[p] == 'i') && width <= MAX_FIELD_WIDTH);
        piece.width = static_cast<std::uint8_t>(width);
        piece.number = format[p] == 'i';
        start = p + 1;
    }
    parsed_template::piece &tail = slot.pieces[slot.conversions];
    tail.start = static_cast<std::uint16_t>(start);
    tail.size = static_cast<std::uint16_t>(format_size - start);
    return slot;
}

// Writes one line at `out`, which has room for it and for the runs of tabs and spaces written
// whole; returns the end.
char *text_out::expand(char *out, int tabs, const char *format, const parsed_template &parts,
                       const format_arg *args) {
    assert(tabs >= 0 && static_cast<std::size_t>(tabs) <= MAX_TABS);
    std::memcpy(out, TABS, MAX_TABS);
    out += tabs;
    for (std::size_t k = 0; k < parts.conversions; ++k) {
        const parsed_template::piece &piece = parts.pieces[k];
        out = copy(out, format + piece.start, piece.size);
        const format_arg &arg = args[k];
        assert(arg.is_number == piece.number);
        char digits[NUMBER_SIZE];
        std::string_view text = arg.text;
        if (piece.number)
            text = std::string_view(
                digits,
                static_cast<std::size_t>(
                    std::to_chars(digits, digits + sizeof digits, arg.number).ptr - digits));
        if (piece.width > text.size()) {
            std::memcpy(out, SPACES, MAX_FIELD_WIDTH);
            out += piece.width - text.size();
        }
        out = copy(out, text.data(), text.size());
    }
    const parsed_template::piece &tail = parts.pieces[parts.conversions];
    out = copy(out, format + tail.start, tail.size);
    *out++ = '\n';
    return out;
}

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
    std::size_t most = MAX_TABS + format_size + 1;
    for (std::size_t i = 0; i < count; ++i)
        most += MAX_FIELD_WIDTH + (args[i].is_number ? NUMBER_SIZE : args[i].text.size());
    if (most > BUFFER_SIZE - used_)
        drain();
    if (failed_)
        return;
    const parsed_template &parts = parsed(format, format_size);
    assert(parts.conversions == count);
    if (most <= BUFFER_SIZE) {
        used_ = static_cast<std::size_t>(expand(buffer_.get() + used_, tabs, format, parts, args) -
                                         buffer_.get());
        return;
    }
    // A line longer than the whole buffer goes to the sink on its own.
    std::vector<char> line(most);
    const char *end = expand(line.data(), tabs, format, parts, args);
    if (!sink_.write(line.data(), static_cast<std::size_t>(end - line.data())))
        failed_ = true;
}
