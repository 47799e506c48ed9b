// Line printer for generated text: tabs as a count, a template checked at compile time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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

// A line template taken apart when it is compiled: the literal run before each conversion, the
// conversion ("%s"; "%i"; "%13s", padded on the left to a width, never cut), and the tail.
// `shape` holds the conversions' count in its low byte and a bit above it for each "%i".
constexpr std::size_t MAX_FIELD_WIDTH = 64, MAX_CONVERSIONS = 8;
struct parsed_template {
    struct piece {
        std::size_t start = 0, size = 0, width = 0; // the literal run before the conversion
        bool number = false;
    };
    std::size_t size = 0; // of the whole template, which holds its literal runs
    std::uint32_t shape = 0;
    piece pieces[MAX_CONVERSIONS + 1] = {}; // the last one holds only the tail
};

// Evaluated at compile time (see FMT), where a throw is an error.
constexpr parsed_template parse_template(const char *text) {
    parsed_template parsed;
    std::size_t start = 0, p = 0, count = 0;
    for (; text[p] != '\0'; ++p) {
        if (text[p] != '%')
            continue;
        if (count == MAX_CONVERSIONS)
            throw "too many conversions in one line template";
        parsed_template::piece &piece = parsed.pieces[count];
        piece = {start, p - start, 0, false};
        while (text[p + 1] >= '0' && text[p + 1] <= '9')
            piece.width = piece.width * 10 + static_cast<std::size_t>(text[++p] - '0');
        piece.number = text[++p] == 'i' && piece.width == 0;
        if (!piece.number && (text[p] != 's' || piece.width > MAX_FIELD_WIDTH))
            throw "line templates know only %s, %i and %<width>s";
        parsed.shape |= piece.number ? 1u << (8 + count) : 0u;
        start = p + 1;
        ++count;
    }
    parsed.shape |= static_cast<std::uint32_t>(count);
    parsed.size = p;
    parsed.pieces[count] = {start, p - start, 0, false};
    return parsed;
}

// The shape that a list of arguments needs: integers fill "%i", anything else "%s".
template <typename... Args> constexpr std::uint32_t arguments_shape() {
    std::uint32_t numbers = 0, bit = 1u << 8;
    ((numbers |= std::is_integral<Args>::value ? bit : 0, bit <<= 1), ...);
    return static_cast<std::uint32_t>(sizeof...(Args)) | numbers;
}

// A line template whose text is in its type (see FMT), and its parts.
template <typename Literal> struct line_template {};
template <typename Literal>
inline constexpr parsed_template parsed_line = parse_template(Literal::text());

// Wraps a string literal as a line template: out.line(1, FMT("map_%s();"), name). One that is
// not a literal, or has an unknown conversion, does not compile.
#define FMT(literal)                                                                               \
    [] {                                                                                           \
        struct fmt_literal {                                                                       \
            static constexpr const char *text() { return literal; }                                \
        };                                                                                         \
        return line_template<fmt_literal>();                                                       \
    }()

// Buffers lines and hands them to a sink in large blocks. Every line is `tabs` tab characters
// (0 to 8; any other count throws std::invalid_argument, as it is the emitter's mistake), the
// template with its conversions filled in order, and `line_end` ("\n" or "\r\n"). A template
// whose conversions do not match its arguments does not compile. Once the sink fails, further
// output is dropped (sticky failure).
class text_out {
  public:
    static constexpr std::size_t BUFFER_SIZE = 256 * 1024, MAX_TABS = 8, MAX_LINE_END = 2;
    static constexpr std::size_t MAX_NUMBER_SIZE = 20; // "-9223372036854775808"

    // Prints through `buffer`, `size` bytes borrowed for the printer's life, where given: a
    // buffer that printers use in turn has its pages touched once. Else through its own.
    explicit text_out(byte_sink &sink, std::string_view line_end = "\n", char *buffer = nullptr,
                      std::size_t size = 0);
    text_out(const text_out &) = delete;
    text_out &operator=(const text_out &) = delete;

    template <typename Literal, typename... Args>
    void line(int tabs, line_template<Literal>, const Args &...args) {
        static_assert(parsed_line<Literal>.shape == arguments_shape<Args...>(),
                      "the template's conversions do not match its arguments");
        put_line<Literal>(tabs, std::index_sequence_for<Args...>(), argument(args)...);
    }

    // Passes buffered bytes to the sink; returns false if the sink has ever failed.
    bool flush();
    bool failed() const { return failed_; }

  private:
    template <typename T> static auto argument(const T &value) {
        if constexpr (std::is_integral<T>::value)
            return static_cast<long long>(value);
        else
            return std::string_view(value);
    }
    static std::size_t most_bytes(std::string_view text) { return text.size(); }
    static std::size_t most_bytes(long long) { return MAX_NUMBER_SIZE; }

    // Room for a line of at most `most` bytes at the end of the buffer, flushing or growing it;
    // null once the sink has failed.
    char *room(std::size_t most) {
        return most <= size_ - used_ ? buffer_ + used_ : make_room(most);
    }
    char *make_room(std::size_t most);

    // Every piece but the arguments has a size known at compile time.
    template <typename Literal, std::size_t... K, typename... Values>
    void put_line(int tabs, std::index_sequence<K...>, const Values &...values) {
        constexpr const parsed_template &format = parsed_line<Literal>;
        constexpr std::size_t fixed =
            MAX_TABS + format.size + (std::size_t(0) + ... + format.pieces[K].width) + MAX_LINE_END;
        if (tabs < 0 || static_cast<std::size_t>(tabs) > MAX_TABS) // would write past the room
            throw std::invalid_argument("a line's tab count is outside 0 to 8");
        char *out = room(fixed + (std::size_t(0) + ... + most_bytes(values)));
        if (out == nullptr)
            return;
        std::memset(out, '\t', static_cast<std::size_t>(tabs));
        out += tabs;
        ((out = put_literal<Literal, K>(out), out = put_value(out, format.pieces[K].width, values)),
         ...);
        out = put_literal<Literal, sizeof...(K)>(out);
        std::memcpy(out, line_end_, MAX_LINE_END);
        used_ = static_cast<std::size_t>(out + line_end_size_ - buffer_);
    }

    // A copy of a constant size from a constant place, which compiles to a few moves.
    template <typename Literal, std::size_t K> static char *put_literal(char *out) {
        constexpr parsed_template::piece piece = parsed_line<Literal>.pieces[K];
        std::memcpy(out, Literal::text() + piece.start, piece.size);
        return out + piece.size;
    }
    static char *put_value(char *out, std::size_t width, std::string_view text) {
        if (width > text.size()) {
            std::memset(out, ' ', width - text.size());
            out += width - text.size();
        }
        if (!text.empty()) // an empty view may hold no pointer, which memcpy must not get
            std::memcpy(out, text.data(), text.size());
        return out + text.size();
    }
    static char *put_value(char *out, std::size_t width, long long number);

    byte_sink &sink_;
    char line_end_[MAX_LINE_END] = {};
    std::size_t line_end_size_;
    std::vector<char> own_; // where no buffer is lent, or a line outgrows it
    char *buffer_;
    std::size_t size_, used_ = 0;
    bool failed_ = false;
};
