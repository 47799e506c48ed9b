// Line printer for generated text: each line built from its pieces in one reused buffer.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Where printed bytes go. write() returns false on failure.
class byte_sink {
  public:
    virtual ~byte_sink() = default;
    virtual bool write(const char *data, std::size_t size) = 0;
};

// Collects everything in memory; never fails.
class string_sink final : public byte_sink {
  public:
    bool write(const char *data, std::size_t size) override {
        text.append(data, size);
        return true;
    }
    std::string text;
};

// Writes to a stdio stream, which keeps its own text-mode line translation. The first failure
// is kept, with its errno value, so that it can be reported once, after the fact; later writes
// are refused.
class stream_sink final : public byte_sink {
  public:
    explicit stream_sink(std::FILE *stream) : stream_(stream) {}
    bool write(const char *data, std::size_t size) override;
    // Flushes the stream; false (with error_number() set) if that or any earlier write failed.
    bool flush();
    int error_number() const { return error_; }

  private:
    std::FILE *stream_;
    int error_ = 0;
};

// A piece of a line: `text` right-aligned in `width` columns, never cut.
struct padded {
    std::size_t width;
    std::string_view text;
};

// A format for text_out::line (FMT("%s:%i: %s")): "%s" takes text, "%i" a number, and "%13s"
// text padded on the left to 13 columns.
struct line_format {
    const char *text;
};
#define FMT(literal)                                                                               \
    line_format {                                                                                  \
        literal                                                                                    \
    }

// Buffers lines and hands them to a sink in large blocks. A line is `tabs` tab characters
// (0 to 8), its pieces in order, and `line_end` ("\n", or "\r\n" in files on Windows). Once
// the sink fails, further output is dropped (sticky failure).
class text_out {
  public:
    // Bytes collected before they go to the sink in one block.
    static constexpr std::size_t BUFFER_SIZE = 256 * 1024;

    explicit text_out(byte_sink &sink, std::string_view line_end = "\n");
    // Prints through `buffer`, `size` bytes borrowed until the printer is destroyed.
    text_out(byte_sink &sink, std::string_view line_end, char *buffer, std::size_t size);
    text_out(const text_out &) = delete;
    text_out &operator=(const text_out &) = delete;

    // One line of pieces: string literals, text (std::string_view), padded text, and integers.
    template <typename... Pieces> void line(int tabs, const Pieces &...pieces) {
        if (tabs < 0 || static_cast<std::size_t>(tabs) > MAX_TABS)
            throw std::invalid_argument("a line's tab count is outside 0 to 8");
        char *out = room(MAX_TABS + (std::size_t(0) + ... + most(pieces)) + MAX_LINE_END);
        if (out == nullptr)
            return;
        std::memcpy(out, "\t\t\t\t\t\t\t\t", MAX_TABS); // whole, then kept as far as needed
        out += tabs;
        ((out = put(out, pieces)), ...);
        std::memcpy(out, line_end_, MAX_LINE_END);
        used_ = static_cast<std::size_t>(out + line_end_size_ - buffer_);
    }
    // One line from a format, its conversions filled from `args` in order.
    template <typename... Args> void line(int tabs, line_format format, const Args &...args) {
        const std::string texts[] = {as_text(args)..., std::string()};
        formatted_line(tabs, format.text, texts);
    }

    // Passes buffered bytes to the sink; returns false if the sink has ever failed.
    bool flush();
    bool failed() const { return failed_; }

  private:
    static constexpr std::size_t MAX_TABS = 8, MAX_LINE_END = 2, MAX_NUMBER_SIZE = 20;

    // Room for `most` bytes at the end of the buffer, flushing or growing it; null once the
    // sink has failed.
    char *room(std::size_t most) {
        return most <= size_ - used_ ? buffer_ + used_ : make_room(most);
    }
    char *make_room(std::size_t most);
    void formatted_line(int tabs, const char *format, const std::string *texts);

    template <std::size_t N> static std::size_t most(const char (&)[N]) { return N - 1; }
    static std::size_t most(std::string_view text) { return text.size(); }
    static std::size_t most(padded piece) { return piece.width + piece.text.size(); }
    static std::size_t most(long long) { return MAX_NUMBER_SIZE; }

    template <std::size_t N> static char *put(char *out, const char (&literal)[N]) {
        std::memcpy(out, literal, N - 1); // a copy of a constant size: a few moves
        return out + N - 1;
    }
    static char *put(char *out, std::string_view text) {
        if (!text.empty()) // an empty view may hold no pointer, which memcpy must not get
            std::memcpy(out, text.data(), text.size());
        return out + text.size();
    }
    static char *put(char *out, padded piece);
    static char *put(char *out, long long number);

    template <typename T> static std::string as_text(const T &value) {
        if constexpr (std::is_integral_v<T>)
            return std::to_string(value);
        else
            return std::string(std::string_view(value));
    }

    byte_sink &sink_;
    char line_end_[MAX_LINE_END] = {};
    std::size_t line_end_size_;
    std::vector<char> own_; // the buffer where none is lent, or a line outgrows it
    char *buffer_;
    std::size_t size_;
    std::size_t used_ = 0;
    bool failed_ = false;
};
