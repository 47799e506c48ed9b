// Generated files: exclusive temporary files in text mode, checked writes, rename on commit.
#include "generated_files.h"
#include "interrupt_cleanup.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <utility>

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

const int NAME_ATTEMPTS = 100;

// A name for a new file beside `target` that is unlikely to exist: ".<name>.<random><ending>".
std::string sibling_name(const std::string &target, const char *ending) {
    static std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const fs::path path(target);
    char suffix[40];
    std::snprintf(suffix, sizeof suffix, ".%012llx%s",
                  static_cast<unsigned long long>(random() & 0xffffffffffffULL), ending);
    return (path.parent_path() / ("." + path.filename().string() + suffix)).string();
}

// Gives the existing file `target` a second name beside it, so it can be put back after
// being replaced. Returns "" if there is no such file or it cannot be linked.
std::string link_backup(const std::string &target) {
    std::error_code error;
    if (!fs::is_regular_file(target, error))
        return "";
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        const std::string backup = sibling_name(target, ".old");
        fs::create_hard_link(target, backup, error);
        if (!error)
            return backup;
        if (error != std::errc::file_exists)
            return "";
    }
    return "";
}

// Creates a new file that did not exist before, next to `target`, and opens it for writing
// in text mode. Returns nullptr with errno set on failure.
std::FILE *create_temporary(const std::string &target, std::string &temporary) {
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        temporary = sibling_name(target, ".tmp");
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

bool compare_generated(const std::string &path, const std::string &text, file_state &state,
                       std::string &error) {
    std::string expected;
#ifdef _WIN32
    for (const char c : text)
        expected += c == '\n' ? "\r\n" : std::string(1, c);
#else
    expected = text;
#endif
    std::FILE *file = nullptr;
    const int open_error =
        errno_of([&] { return (file = std::fopen(path.c_str(), "rb")) != nullptr; });
    if (open_error == ENOENT) {
        state = file_state::missing;
        return true;
    }
    if (open_error != 0) {
        error = path + ": " + reason(open_error);
        return false;
    }
    std::string actual;
    char block[64 * 1024];
    const int read_error = errno_of([&] {
        for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) != 0;)
            actual.append(block, got);
        return !std::ferror(file);
    });
    std::fclose(file);
    if (read_error != 0) {
        error = path + ": " + reason(read_error);
        return false;
    }
    state = actual == expected ? file_state::current : file_state::stale;
    return true;
}

generated_files::~generated_files() {
    discard();
}

void generated_files::discard() {
    for (const pending_file &file : pending_) {
        std::remove(file.temporary.c_str());
        if (!file.backup.empty())
            std::remove(file.backup.c_str());
    }
    pending_.clear();
    forget_leftovers();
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
    std::FILE *file = nullptr;
    const int create_error =
        errno_of([&] { return (file = create_temporary(destination, temporary)) != nullptr; });
    if (create_error != 0) {
        error = target + ": " + reason(create_error);
        return false;
    }
    pending_.push_back({target, destination, temporary, "", false});
    remember_leftover(temporary);
    // Closed on every way out, so that the file can be removed (Windows removes no open file).
    struct closer {
        std::FILE *&file;
        ~closer() {
            if (file != nullptr)
                std::fclose(file);
        }
    } close_on_exit{file};

    stream_sink sink(file);
    text_out out(sink);
    emit(out);
    out.flush();
    const bool written = sink.flush();
    const int close_error =
        errno_of([&] { return std::fclose(std::exchange(file, nullptr)) == 0; });
    if (!written || close_error != 0) {
        error = target + ": " + reason(written ? close_error : sink.error_number());
        return false;
    }
    return true;
}

bool generated_files::commit(std::string &error) {
    // An interruption waits until the targets are all replaced or all put back.
    const signals_held held;
    // Until every target is replaced, the old files stay reachable under a second name, so a
    // failure part way (say, a file held open on Windows) can put back those already replaced.
    for (pending_file &file : pending_) {
        std::error_code status_error;
        file.existed = fs::exists(file.destination, status_error);
        file.backup = link_backup(file.destination);
    }
    std::size_t replaced = 0;
    for (; replaced < pending_.size(); ++replaced) {
        std::error_code rename_error;
        // std::filesystem::rename replaces an existing target on Windows too.
        fs::rename(pending_[replaced].temporary, pending_[replaced].destination, rename_error);
        if (rename_error) {
            error = pending_[replaced].target + ": " + rename_error.message();
            break;
        }
    }
    const bool all_replaced = replaced == pending_.size();
    if (!all_replaced) {
        for (std::size_t i = 0; i < replaced; ++i) {
            const pending_file &file = pending_[i];
            std::error_code undo_error;
            if (!file.backup.empty())
                fs::rename(file.backup, file.destination, undo_error);
            else if (!file.existed)
                fs::remove(file.destination, undo_error);
        }
    }
    discard();
    return all_replaced;
}
