// Line printer for generated text: tabs as a count, a printf-style template, checked sinks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

// Where formatted bytes go. write() returns false on failure.
class byte_sink {
  public:
    virtual ~byte_sink() = default;
    virtual bool write(const char *data, std::size_t size) = 0;
};

// Collects everything in memory; never fails. Used by tests and the fuzzer.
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

// One argument of a line template: a string for "%s"/"%9s"/"%13s", a number for "%i".
struct format_arg {
    format_arg(std::string_view text) : text(text) {}
    format_arg(const char *text) : text(text) {}
    format_arg(std::int64_t number) : number(number), is_number(true) {}
    format_arg(int number) : number(number), is_number(true) {}
    std::string_view text;
    std::int64_t number = 0;
    bool is_number = false;
};

// Buffers lines and hands them to a sink in large blocks. Every line is:
// `tabs` tab characters, the template with its conversions filled in order, one line feed.
// Conversions understood: "%s", "%i", and a field width of at most MAX_FIELD_WIDTH before "s"
// ("%13s") that pads on the left and never cuts. Templates must be string literals: each is
// taken apart once and remembered by its address.
// Once the sink fails, further output is dropped (sticky failure).
class text_out {
  public:
    static constexpr std::size_t MAX_FIELD_WIDTH = 64;
    static constexpr std::size_t MAX_CONVERSIONS = 8;
    // Bytes collected before they go to the sink in one block. Large, because each write to a
    // file has a fixed cost that dwarfs copying a few KiB.
    static constexpr std::size_t BUFFER_SIZE = 256 * 1024;

    explicit text_out(byte_sink &sink)
        : sink_(sink), buffer_(new char[BUFFER_SIZE]),
          templates_(new parsed_template[TEMPLATE_SLOTS]) {}
    text_out(const text_out &) = delete;
    text_out &operator=(const text_out &) = delete;

    template <std::size_t N, typename... Args>
    void line(int tabs, const char (&format)[N], const Args &...args) {
        const format_arg list[] = {format_arg(args)..., format_arg(std::string_view())};
        put_line(tabs, format, N - 1, list, sizeof...(Args));
    }

    // Passes buffered bytes to the sink; returns false if the sink has ever failed.
    bool flush();
    bool failed() const { return failed_; }

  private:
    // A template taken apart once, so that each line is only copies: the literal run before
    // each conversion, the conversions, and the literal tail.
    struct parsed_template {
        const char *format = nullptr; // the template this is, by address
        std::size_t format_size = 0;
        std::size_t conversions = 0;
        struct piece {
            std::uint16_t start = 0, size = 0; // the literal run before the conversion
            std::uint8_t width = 0;
            bool number = false;
        } pieces[MAX_CONVERSIONS + 1]; // the last one holds only the tail
    };

    void put_line(int tabs, const char *format, std::size_t format_size, const format_arg *args,
                  std::size_t count);
    const parsed_template &parsed(const char *format, std::size_t format_size);
    static char *expand(char *out, int tabs, const char *format, const parsed_template &parts,
                        const format_arg *args);
    void drain();

    static constexpr std::size_t TEMPLATE_SLOTS = 64;
    byte_sink &sink_;
    std::unique_ptr<char[]> buffer_;
    std::unique_ptr<parsed_template[]> templates_; // a small cache, by template address
    std::size_t used_ = 0;
    bool failed_ = false;
};
