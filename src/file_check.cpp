// Comparing generated files: the text as it is made against the file read in blocks.
#include "file_check.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "process.h"

namespace {

// Compares the bytes given to it with the file's next bytes. Once they differ, or reading
// fails, it refuses further bytes, and the printer drops them.
class compare_sink final : public byte_sink {
  public:
    compare_sink(disk &files, os_file file) : disk_(files), file_(file) {}

    bool write(const char *data, std::size_t size) override {
        while (size > 0 && same()) {
            if (at_ == got_ && !fill())
                return false;
            const std::size_t n = std::min(size, got_ - at_);
            differs_ = n == 0 || std::memcmp(data, block_.data() + at_, n) != 0;
            at_ += n;
            data += n;
            size -= n;
        }
        return same();
    }
    // After the last byte: true when the file holds no more.
    bool at_end() {
        if (same() && at_ == got_)
            fill();
        differs_ = differs_ || at_ != got_;
        return same();
    }
    bool differs() const { return differs_; }
    int error_number() const { return error_; }

  private:
    bool same() const { return !differs_ && error_ == 0; }
    bool fill() {
        at_ = 0;
        error_ = interrupted() ? EINTR : disk_.read(file_, block_.data(), block_.size(), got_);
        return error_ == 0;
    }

    disk &disk_;
    os_file file_;
    std::vector<char> block_ = std::vector<char>(256 * 1024);
    std::size_t at_ = 0, got_ = 0;
    bool differs_ = false;
    int error_ = 0;
};

// Compares the open file, from where it stands, with the text `emit` writes with `line_end`
// after each line. Returns 0 or an errno value (EINTR: interrupted).
int compare(disk &files, os_file file, const emit_text &emit, const char *line_end, bool &differs) {
    compare_sink sink(files, file);
    text_out out(sink, line_end);
    emit(out);
    out.flush();
    sink.at_end();
    differs = sink.differs();
    return sink.error_number();
}

} // namespace

bool check_file(const std::string &path, const emit_text &emit, file_state &state,
                std::string &error, disk &files) {
    // Opened as a run opens it, under the same rules for links, and never waiting: anything
    // but a regular file cannot be checked.
    std::string destination;
    os_file file = NO_FILE;
    file_facts facts;
    const std::string wrong =
        files.open_output(path, open_purpose::compare, destination, file, facts);
    if (!wrong.empty()) {
        if (file != NO_FILE)
            files.close(file);
        error = path + ": " + wrong;
        return false;
    }
    if (file == NO_FILE) {
        state = file_state::missing;
        return true;
    }
    bool differs = false;
    int compare_error = compare(files, file, emit, FILE_LINE_END, differs);
    // A stale file may be one written on the other kind of platform: it is read once more,
    // through the same handle, against the text with the other line ends.
    bool differs_in_more = true;
    if (compare_error == 0 && differs)
        compare_error = files.rewind(file);
    if (compare_error == 0 && differs)
        compare_error =
            compare(files, file, emit, std::strcmp(FILE_LINE_END, "\n") == 0 ? "\r\n" : "\n",
                    differs_in_more);
    files.close(file);
    if (compare_error != 0) {
        error = compare_error == EINTR ? std::string("interrupted")
                                       : path + ": " + std::strerror(compare_error);
        return false;
    }
    state = !differs          ? file_state::current
            : differs_in_more ? file_state::stale
                              : file_state::line_ends;
    return true;
}
