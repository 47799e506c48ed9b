// Generated files: how each target is replaced, checked writes, and the set replaced as one.
#include "generated_files.h"
#include "checked_io.h"
#include "interrupt_cleanup.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

std::string reason(int error_number) {
    return std::strerror(error_number);
}

const int NAME_ATTEMPTS = 100;
const int MAX_LINKS_FOLLOWED = 40;

std::string parent_of(const std::string &path) {
    const std::string parent = fs::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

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

// The text `emit` writes, as text mode puts it on disk: CR LF on Windows.
std::string rendered(const std::function<void(text_out &)> &emit) {
    string_sink sink;
    text_out out(sink);
    emit(out);
    out.flush();
#ifdef _WIN32
    std::string converted;
    converted.reserve(sink.text.size() + sink.text.size() / 16);
    for (const char c : sink.text) {
        if (c == '\n')
            converted += '\r';
        converted += c;
    }
    return converted;
#else
    return std::move(sink.text);
#endif
}

// Reads a whole file in binary. Returns 0 or the errno value of the failure.
int read_file(const std::string &path, std::string &bytes) {
    std::FILE *file = nullptr;
    const int open_error =
        errno_of([&] { return (file = std::fopen(path.c_str(), "rb")) != nullptr; });
    if (open_error != 0)
        return open_error;
    const int read_error = read_rest(file, bytes);
    std::fclose(file);
    return read_error;
}

// Writes `bytes` into the existing or new file at `path`, in binary, truncating it first.
// Returns 0 or the errno value of the failure.
int write_file(const std::string &path, const std::string &bytes) {
    std::FILE *file = nullptr;
    const int open_error =
        errno_of([&] { return (file = std::fopen(path.c_str(), "wb")) != nullptr; });
    if (open_error != 0)
        return open_error;
    const int write_error = errno_of([&] {
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
               std::fflush(file) == 0 && !std::ferror(file);
    });
    const int close_error = errno_of([&] { return std::fclose(file) == 0; });
    return write_error != 0 ? write_error : close_error;
}

// What is known of an existing destination before it is replaced.
struct old_file {
    bool exists = false;
    bool in_place = false; // renaming a new file over it would lose something
#ifndef _WIN32
    struct stat status;
#endif
};

#ifdef _WIN32

// Follows symbolic links from `target` to the file they name. Returns "" or what is wrong.
std::string resolve_links(const std::string &target, std::string &destination) {
    destination = target;
    for (int hops = 0; hops < MAX_LINKS_FOLLOWED; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(destination, error))
            return "";
        const fs::path to = fs::read_symlink(destination, error);
        if (error)
            return error.message();
        destination =
            to.is_absolute() ? to.string() : (fs::path(parent_of(destination)) / to).string();
    }
    return reason(ELOOP);
}

// Looks at the destination as it is now. Returns "" or what stops its replacement.
std::string inspect(const std::string &destination, old_file &old) {
    std::error_code error;
    const fs::file_status status = fs::status(destination, error);
    if (!fs::exists(status))
        return "";
    old.exists = true;
    if (fs::is_directory(status))
        return reason(EISDIR);
    if (_access(destination.c_str(), 2) != 0) // the read-only attribute
        return reason(EACCES);
    old.in_place = !fs::is_regular_file(status) || fs::hard_link_count(destination, error) > 1;
    return "";
}

#else

bool in_my_groups(gid_t group) {
    if (group == getegid())
        return true;
    const int count = getgroups(0, nullptr);
    std::vector<gid_t> groups(count > 0 ? static_cast<std::size_t>(count) : 0);
    if (count <= 0 || getgroups(count, groups.data()) != count)
        return false;
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// Follows symbolic links from `target` to the file they name, which need not exist. In a
// directory that others may write, a link is followed only when it belongs to the user or to
// the directory's owner (the kernel's protected_symlinks rule for open()). Paths stay relative
// to the working directory, so that no length limit applies to the whole. Returns "" or what
// is wrong.
std::string resolve_links(const std::string &target, std::string &destination) {
    destination = target;
    for (int hops = 0; hops < MAX_LINKS_FOLLOWED; ++hops) {
        struct stat link;
        if (lstat(destination.c_str(), &link) != 0)
            return errno == ENOENT ? "" : reason(errno);
        if (!S_ISLNK(link.st_mode))
            return "";
        const std::string directory = parent_of(destination);
        struct stat shared;
        if (stat(directory.c_str(), &shared) != 0)
            return reason(errno);
        if ((shared.st_mode & (S_ISVTX | S_IWOTH)) != 0 && link.st_uid != geteuid() &&
            link.st_uid != shared.st_uid)
            return "not following a symbolic link of another user in a shared directory";
        std::vector<char> to(static_cast<std::size_t>(link.st_size) + 1);
        const ssize_t size = readlink(destination.c_str(), to.data(), to.size());
        if (size < 0)
            return reason(errno);
        const std::string next(to.data(), static_cast<std::size_t>(size));
        destination = !next.empty() && next.front() == '/' ? next : directory + "/" + next;
    }
    return reason(ELOOP);
}

// Looks at the destination as it is now. Returns "" or what stops its replacement.
std::string inspect(const std::string &destination, old_file &old) {
    if (stat(destination.c_str(), &old.status) != 0)
        return errno == ENOENT ? "" : reason(errno);
    old.exists = true;
    if (S_ISDIR(old.status.st_mode))
        return reason(EISDIR);
    if (access(destination.c_str(), W_OK) != 0) {
        old.exists = errno != ENOENT; // gone since: a new file, then
        return old.exists ? reason(errno) : "";
    }
    const bool can_give_owner =
        geteuid() == 0 || (old.status.st_uid == geteuid() && in_my_groups(old.status.st_gid));
    old.in_place = !S_ISREG(old.status.st_mode) || old.status.st_nlink > 1 || !can_give_owner;
    return "";
}

#endif

// Creates a new file next to `target` that did not exist before, with the old file's owner
// and mode when there is one, and opens it for writing in text mode. While this runs, an
// interruption waits, so the file is remembered for removal before one could come. Returns
// nullptr with errno set on failure.
std::FILE *create_temporary(const std::string &target, const old_file &old,
                            std::string &temporary) {
    const signals_held held;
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
        remember_leftover(temporary);
#ifdef _WIN32
        (void)old;
        std::FILE *file = _fdopen(fd, "wt");
#else
        // The owner first: giving a file away clears its set-user-ID and set-group-ID bits.
        const bool kept = !old.exists || (fchown(fd, old.status.st_uid, old.status.st_gid) == 0 &&
                                          fchmod(fd, old.status.st_mode & 07777) == 0);
        std::FILE *file = kept ? fdopen(fd, "w") : nullptr;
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

// Holds the lock that makes runs in one directory replace their sets one after another. The
// system lets go of it when the process ends, however it ends, and it leaves no file behind.
class directory_lock {
  public:
    explicit directory_lock(const std::string &directory) {
#ifdef _WIN32
        // A named mutex per directory, by a hash of its absolute path as Windows compares it.
        std::error_code error;
        std::string path = fs::absolute(directory, error).lexically_normal().string();
        for (char &c : path)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        const std::string name = "Local\\mapemit-" + std::to_string(std::hash<std::string>()(path));
        mutex_ = CreateMutexA(nullptr, FALSE, name.c_str());
        if (mutex_ != nullptr)
            WaitForSingleObject(mutex_, INFINITE); // also when the holder died: abandoned
#else
        fd_ = open(directory.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
        if (fd_ >= 0)
            while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
#endif
    }
    ~directory_lock() {
#ifdef _WIN32
        if (mutex_ != nullptr) {
            ReleaseMutex(mutex_);
            CloseHandle(mutex_);
        }
#else
        if (fd_ >= 0)
            close(fd_);
#endif
    }
    directory_lock(const directory_lock &) = delete;
    directory_lock &operator=(const directory_lock &) = delete;

  private:
#ifdef _WIN32
    HANDLE mutex_ = nullptr;
#else
    int fd_ = -1;
#endif
};

bool compare_generated(const std::string &path, const std::function<void(text_out &)> &emit,
                       file_state &state, std::string &error) {
    std::string actual;
    const int read_error = read_file(path, actual);
    if (read_error == ENOENT) {
        state = file_state::missing;
        return true;
    }
    if (read_error != 0) {
        error = path + ": " + reason(read_error);
        return false;
    }
    state = actual == rendered(emit) ? file_state::current : file_state::stale;
    return true;
}

generated_files::generated_files() = default;

generated_files::~generated_files() {
    discard();
}

void generated_files::discard() {
    for (const pending_file &file : pending_)
        if (!file.temporary.empty())
            std::remove(file.temporary.c_str());
    pending_.clear();
    forget_leftovers();
    lock_.reset();
}

bool generated_files::write(const std::string &target, const std::function<void(text_out &)> &emit,
                            std::string &error) {
    if (lock_ == nullptr)
        lock_ = std::make_unique<directory_lock>(parent_of(target));
    pending_file file;
    file.target = target;
    std::string wrong = resolve_links(target, file.destination);
    old_file old;
    if (wrong.empty())
        wrong = inspect(file.destination, old);
    if (!wrong.empty()) {
        error = target + ": " + wrong;
        return false;
    }

    std::FILE *stream = nullptr;
    if (!old.in_place) {
        const int create_error = errno_of([&] {
            return (stream = create_temporary(file.destination, old, file.temporary)) != nullptr;
        });
        // A directory where the user may not add files, but the file itself may be written.
        const bool no_room = create_error == EACCES || create_error == EPERM;
        if (create_error != 0 && !(no_room && old.exists)) {
            error = target + ": " + reason(create_error);
            return false;
        }
    }
    if (stream == nullptr) { // written in place at commit: kept in memory until then
        file.temporary.clear();
        file.text = rendered(emit);
        pending_.push_back(std::move(file));
        return true;
    }
    pending_.push_back(file);

    // Closed on every way out, so that the file can be removed (Windows removes no open file).
    struct closer {
        std::FILE *&stream;
        ~closer() {
            if (stream != nullptr)
                std::fclose(stream);
        }
    } close_on_exit{stream};
    stream_sink sink(stream);
    text_out out(sink);
    emit(out);
    out.flush();
    const bool written = sink.flush();
    const int close_error =
        errno_of([&] { return std::fclose(std::exchange(stream, nullptr)) == 0; });
    if (!written || close_error != 0) {
        error = target + ": " + reason(written ? close_error : sink.error_number());
        return false;
    }
    if (interrupted()) {
        error = "interrupted";
        return false;
    }
    return true;
}

bool generated_files::replace(pending_file &file, std::string &error) {
    const std::string &destination = file.destination;
    if (file.temporary.empty()) {
        // In place: the old contents are kept to be written back if a later step fails.
        std::error_code status_error;
        if (fs::is_regular_file(destination, status_error)) {
            const int read_error = read_file(destination, file.old_text);
            if (read_error != 0) {
                error = file.target + ": " + reason(read_error);
                return false;
            }
        }
        file.written = true;
        const int write_error = write_file(destination, file.text);
        if (write_error != 0)
            error = file.target + ": " + reason(write_error);
        return write_error == 0;
    }
    // The old file steps aside, under a name of its own, until the set is complete; a
    // directory that took its place since write() does not.
    std::error_code rename_error;
    const fs::file_status status = fs::symlink_status(destination, rename_error);
    if (fs::is_directory(status)) {
        error = file.target + ": " + reason(EISDIR);
        return false;
    }
    if (fs::exists(status)) {
        const std::string aside = sibling_name(destination, ".old");
        fs::rename(destination, aside, rename_error);
        if (rename_error) {
            error = file.target + ": " + rename_error.message();
            return false;
        }
        file.aside = aside;
    }
    fs::rename(file.temporary, destination, rename_error);
    if (rename_error) {
        error = file.target + ": " + rename_error.message();
        return false;
    }
    file.moved_in = true;
    return true;
}

void generated_files::put_back(pending_file &file) {
    std::error_code undo_error;
    if (file.moved_in)
        fs::rename(file.destination, file.temporary, undo_error);
    if (!file.aside.empty())
        fs::rename(file.aside, file.destination, undo_error);
    if (file.written)
        write_file(file.destination, file.old_text);
}

bool generated_files::commit(std::string &error) {
    if (pending_.empty())
        return true;
    if (interrupted()) {
        discard();
        error = "interrupted";
        return false;
    }
    // An interruption waits until the targets are all replaced or all put back.
    const signals_held held;
    // Renamed files first; in-place writes last, as they are the hardest to undo.
    std::vector<pending_file *> order;
    for (const bool in_place : {false, true})
        for (pending_file &file : pending_)
            if (file.temporary.empty() == in_place)
                order.push_back(&file);
    std::size_t done = 0;
    while (done < order.size() && replace(*order[done], error))
        ++done;
    const bool all_replaced = done == order.size();
    if (!all_replaced) // the one that failed may be half done, too
        for (std::size_t i = done + 1; i-- > 0;)
            put_back(*order[i]);
    if (all_replaced) {
        for (const pending_file &file : pending_) {
            std::error_code remove_error;
            if (!file.aside.empty())
                fs::remove(file.aside, remove_error);
        }
    }
    discard();
    return all_replaced;
}
