// Line printer for generated text: numbers, buffering and sticky failure.
#include "text_out.h"

#include <algorithm>
#include <cassert>
#include <charconv>

// Sets up the printer and holds the slow path of its output: when a line may not fit, room() comes
// to make_room(), which flushes first and then grows the buffer if the line still needs more.
text_out::text_out(byte_sink &sink, std::string_view line_end, char *buffer, std::size_t size)
    : sink_(sink), line_end_size_(line_end.size()), buffer_(buffer), size_(size) {
    assert(line_end.size() <= LINE_END_ROOM);
    std::memcpy(line_end_, line_end.data(), line_end.size());
}

char *text_out::put(char *out, long long number) {
    return std::to_chars(out, out + MAX_NUMBER_SIZE, number).ptr;
}

char *text_out::make_room(std::size_t most) {
    if (!flush())
        return nullptr;
    // With no buffer lent, size_ is 0, so the first line allocates BUFFER_SIZE here. The flush
    // emptied the old buffer, so nothing is copied.
    if (most > size_) {
        own_.resize(std::max(most, BUFFER_SIZE));
        buffer_ = own_.data();
        size_ = own_.size();
    }
    return buffer_;
}

bool text_out::flush() {
    if (used_ != 0 && !failed_ && !sink_.write(buffer_, used_))
        failed_ = true;
    used_ = 0;
    return !failed_;
}
