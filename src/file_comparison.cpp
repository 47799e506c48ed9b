// Comparing text with a file: blocks read as the text comes, stopping at the first difference.
#include "file_comparison.h"

#include <algorithm>
#include <cstring>

namespace {

// Reads a file from its start, in blocks, as the text comes, and refuses the text once they
// differ, so that the printer stops.
class comparing_sink final : public byte_sink {
  public:
    comparing_sink(os_file file, const file_buffers &buffers)
        : file_(file), block_(buffers.block()) {}
    bool write(const char *data, std::size_t size) override {
        while (size > 0 && !differs_) {
            if (at_ == got_ && !refill()) {
                differs_ = true; // the file ends first, or cannot be read
                break;
            }
            const std::size_t n = std::min(size, got_ - at_);
            differs_ = std::memcmp(data, block_ + at_, n) != 0;
            at_ += n;
            data += n;
            size -= n;
        }
        return !differs_;
    }
    // After the last of the text: whether the file holds exactly that text.
    bool equal() {
        // The file goes on after the text: in the block read, or in the next.
        if (!differs_ && (at_ < got_ || refill()))
            differs_ = true;
        return !differs_ && error_ == 0;
    }
    int error() const { return error_; }

  private:
    bool refill() {
        at_ = 0;
        error_ = read_file_at(file_, offset_, block_, file_buffers::BLOCK_SIZE, got_);
        offset_ += got_;
        return error_ == 0 && got_ != 0;
    }

    os_file file_;
    char *block_;
    std::size_t at_ = 0, got_ = 0;
    std::uint64_t offset_ = 0;
    bool differs_ = false;
    int error_ = 0;
};

} // namespace

bool holds_text(os_file file, const std::function<void(text_out &)> &emit, const char *line_end,
                const file_buffers &buffers, int &error) {
    comparing_sink sink(file, buffers);
    text_out out(sink, line_end, buffers.text(), file_buffers::TEXT_SIZE);
    emit(out);
    out.flush();
    const bool equal = sink.equal();
    error = sink.error();
    return equal;
}
