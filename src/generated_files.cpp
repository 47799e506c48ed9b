// Generated files: exclusive temporary files in text mode, checked writes, rename on commit.
#include "generated_files.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

std::string reason(int error_number) {
    return std::strerror(error_number);
}

// Creates a new file that did not exist before, next to `target`, and opens it for writing
// in text mode. Returns nullptr with errno set on failure.
std::FILE *create_temporary(const std::string &target, std::string &temporary) {
    static std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const fs::path target_path(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%012llx.tmp",
                      static_cast<unsigned long long>(random() & 0xffffffffffffULL));
        temporary =
            (target_path.parent_path() / ("." + target_path.filename().string() + suffix)).string();
#ifdef _WIN32
        const int fd = _open(temporary.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_TEXT,
                             _S_IREAD | _S_IWRITE);
#else
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return nullptr;
        }
#ifdef _WIN32
        std::FILE *file = _fdopen(fd, "wt");
#else
        std::FILE *file = fdopen(fd, "w");
#endif
        if (file == nullptr) {
            const int saved = errno;
#ifdef _WIN32
            _close(fd);
#else
            close(fd);
#endif
            std::remove(temporary.c_str());
            errno = saved;
        }
        return file;
    }
    errno = EEXIST;
    return nullptr;
}

} // namespace

generated_files::~generated_files() {
    discard();
}

void generated_files::discard() {
    for (const pending_file &file : pending_)
        std::remove(file.temporary.c_str());
    pending_.clear();
}

bool generated_files::write(const std::string &target, const std::function<void(text_out &)> &emit,
                            std::string &error) {
    // A directory in the way would only be found at rename time, after other targets had
    // already been replaced; refuse it before anything is written.
    std::error_code status_error;
    if (fs::is_directory(target, status_error)) {
        error = target + ": " + reason(EISDIR);
        return false;
    }
    // A target that is a link keeps being one: the file it points to is what gets replaced.
    std::string destination = target;
    std::error_code link_error;
    if (fs::is_symlink(target, link_error)) {
        const fs::path resolved = fs::canonical(target, link_error);
        if (!link_error)
            destination = resolved.string();
    }
    std::string temporary;
    errno = 0;
    std::FILE *file = create_temporary(destination, temporary);
    if (file == nullptr) {
        error = target + ": " + reason(errno != 0 ? errno : EIO);
        return false;
    }
    pending_.push_back({target, destination, temporary});

    // The printer hands over large blocks already; a second buffer would only split them.
    std::setvbuf(file, nullptr, _IONBF, 0);
    stream_sink sink(file);
    text_out out(sink);
    emit(out);
    out.flush();
    const bool written = sink.flush();
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    const int close_errno = errno != 0 ? errno : EIO;
    if (!written || !closed) {
        error = target + ": " + reason(written ? close_errno : sink.error_number());
        return false;
    }
    return true;
}

bool generated_files::commit(std::string &error) {
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        std::error_code rename_error;
        // std::filesystem::rename replaces an existing target on Windows too.
        fs::rename(pending_[i].temporary, pending_[i].destination, rename_error);
        if (rename_error) {
            error = pending_[i].target + ": " + rename_error.message();
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(i));
            discard();
            return false;
        }
    }
    pending_.clear();
    return true;
}
