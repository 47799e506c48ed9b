// Line printer for generated text: tabs as a count, a template checked at compile time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Where formatted bytes go. write() returns false on failure.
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

// The conversions a template may hold: "%s", "%i", and a field width before "s" ("%13s") that
// pads on the left and never cuts.
constexpr std::size_t MAX_FIELD_WIDTH = 64;
constexpr std::size_t MAX_CONVERSIONS = 8;

// A line template taken apart: the literal run before each conversion, the conversion, and
// the literal tail. `shape` gives the conversions' count in its low byte and a bit above it for
// each "%i", to be matched against the arguments.
struct parsed_template {
    struct piece {
        std::size_t start = 0, size = 0; // the literal run before the conversion
        std::size_t width = 0;
        bool number = false;
    };
    const char *text = nullptr;
    std::size_t size = 0; // of the whole template: more than its literal runs need
    std::size_t count = 0;
    std::uint32_t shape = 0;
    piece pieces[MAX_CONVERSIONS + 1] = {}; // the last one holds only the tail
};

// Evaluated at compile time (see FMT), where an unknown conversion is an error.
constexpr parsed_template parse_template(const char *text) {
    parsed_template parsed;
    parsed.text = text;
    std::size_t start = 0, p = 0;
    for (; text[p] != '\0'; ++p) {
        if (text[p] != '%')
            continue;
        if (parsed.count == MAX_CONVERSIONS)
            throw "too many conversions in one line template";
        parsed_template::piece &piece = parsed.pieces[parsed.count];
        piece.start = start;
        piece.size = p - start;
        while (text[p + 1] >= '0' && text[p + 1] <= '9')
            piece.width = piece.width * 10 + static_cast<std::size_t>(text[++p] - '0');
        ++p;
        piece.number = text[p] == 'i' && piece.width == 0;
        if (!piece.number && (text[p] != 's' || piece.width > MAX_FIELD_WIDTH))
            throw "line templates know only %s, %i and %<width>s";
        parsed.shape |= piece.number ? 1u << (8 + parsed.count) : 0u;
        start = p + 1;
        ++parsed.count;
    }
    parsed.shape |= static_cast<std::uint32_t>(parsed.count);
    parsed.size = p;
    parsed.pieces[parsed.count].start = start;
    parsed.pieces[parsed.count].size = p - start;
    return parsed;
}

// The shape that a list of arguments needs: integers fill "%i", anything else "%s".
template <typename... Args> constexpr std::uint32_t arguments_shape() {
    std::uint32_t numbers = 0, bit = 1u << 8;
    ((numbers |= std::is_integral<Args>::value ? bit : 0, bit <<= 1), ...);
    return static_cast<std::uint32_t>(sizeof...(Args)) | numbers;
}

// A template taken apart at compile time, with its shape in its type.
template <std::uint32_t SHAPE> struct line_template { const parsed_template &parsed; };

// Wraps a string literal as a line template: out.line(1, FMT("map_%s();"), name). It is taken
// apart once, at compile time; one that is not a literal, or has an unknown conversion, does
// not compile.
#define FMT(literal)                                                                               \
    line_template<parse_template(literal).shape> {                                                 \
        []() -> const parsed_template & {                                                          \
            static constexpr parsed_template parsed = parse_template(literal);                     \
            return parsed;                                                                         \
        }()                                                                                        \
    }

// One argument of a line template: a string for "%s"/"%9s"/"%13s", a number for "%i".
struct format_arg {
    format_arg(std::string_view text) : text(text) {}
    format_arg(const char *text) : text(text) {}
    format_arg(const std::string &text) : text(text) {}
    format_arg(long long number) : number(number), is_number(true) {}
    format_arg(long number) : number(number), is_number(true) {}
    format_arg(int number) : number(number), is_number(true) {}
    format_arg(unsigned number) : number(number), is_number(true) {}
    std::string_view text;
    long long number = 0;
    bool is_number = false;
};

// Buffers lines and hands them to a sink in large blocks. Every line is `tabs` tab characters
// (0 to 8; any other count throws std::invalid_argument, as it is the emitter's mistake),
// the template with its conversions filled in order, and `line_end` ("\n", or "\r\n" in files
// on Windows). A template whose conversions do not match its arguments does not compile. Once
// the sink fails, further output is dropped (sticky failure).
class text_out {
  public:
    // Bytes collected before they go to the sink in one block.
    static constexpr std::size_t BUFFER_SIZE = 256 * 1024;

    explicit text_out(byte_sink &sink, std::string_view line_end = "\n")
        : sink_(sink), line_end_(line_end) {}
    text_out(const text_out &) = delete;
    text_out &operator=(const text_out &) = delete;

    template <std::uint32_t SHAPE, typename... Args>
    void line(int tabs, line_template<SHAPE> format, const Args &...args) {
        static_assert(SHAPE == arguments_shape<Args...>(),
                      "the template's conversions do not match its arguments");
        const format_arg list[] = {format_arg(args)..., format_arg(std::string_view())};
        put_line(tabs, format.parsed, list);
    }

    // Passes buffered bytes to the sink; returns false if the sink has ever failed.
    bool flush();
    bool failed() const { return failed_; }

  private:
    void put_line(int tabs, const parsed_template &format, const format_arg *args);

    byte_sink &sink_;
    std::string_view line_end_;
    std::vector<char> buffer_ = std::vector<char>(BUFFER_SIZE);
    std::size_t used_ = 0;
    bool failed_ = false;
};
