// Line printer for generated text: each line's pieces copied into one reused buffer.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

// Where printed bytes go. write() returns false on failure.
class byte_sink {
  public:
    virtual ~byte_sink() = default;
    virtual bool write(const char *data, std::size_t size) = 0;
};

// A piece padded on the left with spaces to WIDTH bytes, never cut: printf's "%13s".
template <std::size_t WIDTH> struct padded { std::string_view text; };

// Buffers lines and hands them to a sink in large blocks. A line is `tabs` tab characters, its
// pieces in order, and `line_end` ("\n" or "\r\n"). A piece is a string literal, a string, a
// padded piece or an integer, written in decimal. Once the sink fails, further output is
// dropped (sticky failure).
class text_out {
  public:
    static constexpr std::size_t BUFFER_SIZE = 256 * 1024;

    // Prints through `buffer`, `size` bytes borrowed for the printer's life, where given: a
    // buffer that printers use in turn has its pages touched once. Else through its own.
    explicit text_out(byte_sink &sink, std::string_view line_end = "\n", char *buffer = nullptr,
                      std::size_t size = 0);
    text_out(const text_out &) = delete;
    text_out &operator=(const text_out &) = delete;

    template <typename... Pieces> void line(std::size_t tabs, const Pieces &...pieces) {
        char *out = room(tabs + (most_bytes(pieces) + ... + LINE_END_ROOM));
        if (out == nullptr)
            return;
        std::memset(out, '\t', tabs);
        out += tabs;
        ((out = put(out, pieces)), ...);
        std::memcpy(out, line_end_, LINE_END_ROOM);
        used_ = static_cast<std::size_t>(out + line_end_size_ - buffer_);
    }

    // Passes buffered bytes to the sink; returns false if the sink has ever failed.
    bool flush();

  private:
    static constexpr std::size_t LINE_END_ROOM = 2, MAX_NUMBER_SIZE = 20; // "-9223372036854775808"

    // A literal's size is known where the line is compiled: its copy is a few moves.
    template <std::size_t N> static std::size_t most_bytes(const char (&)[N]) { return N - 1; }
    static std::size_t most_bytes(std::string_view text) { return text.size(); }
    template <std::size_t WIDTH> static std::size_t most_bytes(const padded<WIDTH> &piece) {
        return WIDTH > piece.text.size() ? WIDTH : piece.text.size();
    }
    static std::size_t most_bytes(long long) { return MAX_NUMBER_SIZE; }

    template <std::size_t N> static char *put(char *out, const char (&literal)[N]) {
        std::memcpy(out, literal, N - 1);
        return out + N - 1;
    }
    static char *put(char *out, std::string_view text) {
        if (!text.empty()) // an empty view may hold no pointer, which memcpy must not get
            std::memcpy(out, text.data(), text.size());
        return out + text.size();
    }
    // The spaces are written whole, at a size known where the line is compiled.
    template <std::size_t WIDTH> static char *put(char *out, const padded<WIDTH> &piece) {
        if (piece.text.size() >= WIDTH)
            return put(out, piece.text);
        std::memset(out, ' ', WIDTH);
        put(out + WIDTH - piece.text.size(), piece.text);
        return out + WIDTH;
    }
    static char *put(char *out, long long number);

    // Room for `most` bytes at the end of the buffer, flushing or growing it; null once the sink
    // has failed.
    char *room(std::size_t most) {
        return most <= size_ - used_ ? buffer_ + used_ : make_room(most);
    }
    char *make_room(std::size_t most);

    byte_sink &sink_;
    char line_end_[LINE_END_ROOM] = {};
    std::size_t line_end_size_;
    std::vector<char> own_; // where no buffer is lent, or a line outgrows it
    char *buffer_;
    std::size_t size_, used_ = 0;
    bool failed_ = false;
};
