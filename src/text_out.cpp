// Line printer for generated text: template expansion, buffering and sticky failure.
#include "text_out.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace {

// Runs `call`, a stdio call that returns true on success. Returns 0 on success, else the errno
// it set, or EIO where it set none (stdio calls need not set errno).
template <typename Call> int errno_of(const Call &call) {
    errno = 0;
    if (call())
        return 0;
    return errno != 0 ? errno : EIO;
}

} // namespace

bool stream_sink::write(const char *data, std::size_t size) {
    if (error_ == 0)
        error_ = errno_of(
            [&] { return std::fwrite(data, 1, size, stream_) == size && !std::ferror(stream_); });
    return error_ == 0;
}

bool stream_sink::flush() {
    if (error_ == 0)
        error_ = errno_of([&] { return std::fflush(stream_) == 0 && !std::ferror(stream_); });
    return error_ == 0;
}

namespace {

// Runs of one byte, copied whole and then advanced over by the count needed: a fixed-size copy
// compiles to a few stores, where a memset of a varying count is a call.
const char TABS[] = "\t\t\t\t\t\t\t\t";
const char SPACES[] = "                                                                ";
static_assert(sizeof SPACES - 1 == MAX_FIELD_WIDTH, "padding comes from SPACES");
const std::size_t MAX_TABS = sizeof TABS - 1;

// Most pieces of a line are a few bytes long: copied with (possibly overlapping) word moves,
// they cost a few stores instead of a call.
char *put(char *out, const char *from, std::size_t size) {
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

void text_out::put_line(int tabs, const parsed_template &format, const format_arg *args) {
    if (tabs < 0 || static_cast<std::size_t>(tabs) > MAX_TABS)
        throw std::invalid_argument("a line's tab count is outside 0 to 8");
    // Room for the longest line these arguments can give, so it is written straight in.
    std::size_t most = MAX_TABS + format.size + line_end_.size();
    for (std::size_t k = 0; k < format.count; ++k)
        most += MAX_FIELD_WIDTH + (args[k].is_number ? 24 : args[k].text.size());
    if (most > buffer_.size() - used_)
        flush();
    if (failed_)
        return;
    if (most > buffer_.size())
        buffer_.resize(most);

    char *out = buffer_.data() + used_;
    std::memcpy(out, TABS, MAX_TABS);
    out += tabs;
    for (std::size_t k = 0; k < format.count; ++k) {
        const parsed_template::piece &piece = format.pieces[k];
        out = put(out, format.text + piece.start, piece.size);
        std::string_view text = args[k].text;
        char digits[24];
        if (piece.number)
            text = std::string_view(
                digits, std::to_chars(digits, digits + sizeof digits, args[k].number).ptr - digits);
        if (piece.width > text.size()) {
            std::memcpy(out, SPACES, MAX_FIELD_WIDTH);
            out += piece.width - text.size();
        }
        out = put(out, text.data(), text.size());
    }
    const parsed_template::piece &tail = format.pieces[format.count];
    out = put(out, format.text + tail.start, tail.size);
    out = put(out, line_end_.data(), line_end_.size());
    used_ = static_cast<std::size_t>(out - buffer_.data());
}

bool text_out::flush() {
    if (used_ != 0 && !failed_ && !sink_.write(buffer_.data(), used_))
        failed_ = true;
    used_ = 0;
    return !failed_;
}
