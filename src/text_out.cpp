// Line printer for generated text: template expansion, buffering and sticky failure.
#include "text_out.h"

#include <cassert>
#include <cerrno>
#include <cstring>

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

bool text_out::flush() {
    drain();
    return !failed_;
}

void text_out::drain() {
    if (used_ != 0 && !failed_ && !sink_.write(buffer_, used_))
        failed_ = true;
    used_ = 0;
}

void text_out::put(const char *data, std::size_t size) {
    while (size != 0) {
        if (used_ == BUFFER_SIZE)
            drain();
        std::size_t n = BUFFER_SIZE - used_;
        if (n > size)
            n = size;
        std::memcpy(buffer_ + used_, data, n);
        used_ += n;
        data += n;
        size -= n;
    }
}

void text_out::put_padded(std::string_view text, std::size_t width) {
    static const char SPACES[] = "                                ";
    for (std::size_t pad = width > text.size() ? width - text.size() : 0; pad != 0;) {
        const std::size_t n = pad < sizeof SPACES - 1 ? pad : sizeof SPACES - 1;
        put(SPACES, n);
        pad -= n;
    }
    put(text.data(), text.size());
}

void text_out::put_line(int tabs, const char *format, const format_arg *args, std::size_t count) {
    static const char TABS[] = "\t\t\t\t\t\t\t\t";
    assert(tabs >= 0 && tabs < static_cast<int>(sizeof TABS));
    put(TABS, static_cast<std::size_t>(tabs));
    std::size_t next = 0;
    for (const char *p = format; *p != '\0';) {
        const char *percent = std::strchr(p, '%');
        if (percent == nullptr) {
            put(p, std::strlen(p));
            break;
        }
        put(p, static_cast<std::size_t>(percent - p));
        p = percent + 1;
        std::size_t width = 0;
        while (*p >= '0' && *p <= '9')
            width = width * 10 + static_cast<std::size_t>(*p++ - '0');
        assert((*p == 's' || *p == 'i') && next < count);
        const format_arg &arg = args[next++];
        if (*p == 'i') {
            assert(arg.is_number);
            char digits[24];
            const int n =
                std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(arg.number));
            put_padded(std::string_view(digits, static_cast<std::size_t>(n)), width);
        } else {
            assert(!arg.is_number);
            put_padded(arg.text, width);
        }
        ++p;
    }
    assert(next == count);
    (void)count;
    put("\n", 1);
}
