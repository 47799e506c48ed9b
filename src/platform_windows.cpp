// The platform on Windows: C runtime files in binary, file attributes, a named mutex for the
// lock, console control events and the console's code page.
#include "platform.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <io.h>
#include <sys/stat.h>
#include <system_error>
#include <windows.h>

const char *const FILE_LINE_END = "\r\n";
const bool LIST_TEXT_MODE = true;
const bool FILE_NAMES_IGNORE_CASE = true;

namespace {

namespace fs = std::filesystem;

const int MAX_LINKS_FOLLOWED = 40;

int fd_of(os_file file) {
    return static_cast<int>(file);
}

std::string parent_of(const std::string &path) {
    const std::string parent = fs::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

} // namespace

int disk::open_for_reading(const std::string &path, os_file &file) {
    const int fd = _open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    file = fd;
    if (fd >= 0)
        return 0;
    // The C library says EACCES for a directory; POSIX systems say what it is.
    const int error = errno;
    std::error_code status_error;
    return error == EACCES && fs::is_directory(path, status_error) ? EISDIR : error;
}

os_file disk::standard_input() {
    _setmode(0, _O_BINARY);
    return 0;
}

int disk::read(os_file file, char *data, std::size_t size, std::size_t &got) {
    const int chunk = static_cast<int>(size < (1u << 30) ? size : (1u << 30));
    const int n = _read(fd_of(file), data, static_cast<unsigned>(chunk));
    got = n > 0 ? static_cast<std::size_t>(n) : 0;
    return n < 0 ? errno : 0;
}

int disk::write(os_file file, const char *data, std::size_t size) {
    while (size > 0) {
        const unsigned chunk = static_cast<unsigned>(size < (1u << 30) ? size : (1u << 30));
        const int n = _write(fd_of(file), data, chunk);
        if (n <= 0)
            return n < 0 ? errno : EIO;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

int disk::close(os_file file) {
    return _close(fd_of(file)) == 0 ? 0 : errno;
}

std::string disk::resolve_links(const std::string &target, std::string &destination) {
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
    return std::strerror(ELOOP);
}

std::string disk::inspect(const std::string &path, file_facts &facts) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status))
        return "";
    facts.exists = true;
    if (fs::is_directory(status))
        return std::strerror(EISDIR);
    facts.regular = fs::is_regular_file(status);
    facts.size = facts.regular ? fs::file_size(path, error) : 0;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    facts.attributes = attributes == INVALID_FILE_ATTRIBUTES ? 0 : attributes;
    facts.in_place = !facts.regular || fs::hard_link_count(path, error) > 1;
    return "";
}

int disk::writable(const std::string &path) {
    return _access(path.c_str(), 2) == 0 ? 0 : errno; // the read-only attribute
}

bool disk::is_directory(const std::string &path) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

int disk::create(const std::string &path, const file_facts &, os_file &file) {
    const int fd = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                         _S_IREAD | _S_IWRITE);
    file = fd;
    return fd < 0 ? errno : 0;
}

int disk::give_facts(os_file file, const std::string &, const file_facts &old) {
    // What a user sets with attrib or Explorer; the rest belongs to the file system.
    const DWORD KEPT = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                       FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (!old.exists || (old.attributes & KEPT) == 0)
        return 0;
    FILE_BASIC_INFO info;
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd_of(file)));
    if (!GetFileInformationByHandleEx(handle, FileBasicInfo, &info, sizeof info))
        return EACCES;
    info.FileAttributes = (info.FileAttributes & ~KEPT) | (old.attributes & KEPT);
    return SetFileInformationByHandle(handle, FileBasicInfo, &info, sizeof info) ? 0 : EACCES;
}

int disk::open_for_rewriting(const std::string &path, os_file &file) {
    const int fd = _open(path.c_str(), _O_WRONLY | _O_TRUNC | _O_BINARY | _O_NOINHERIT);
    file = fd;
    return fd < 0 ? errno : 0;
}

void remove_now(const char *path) {
    _unlink(path);
}

std::uint64_t file_size_limit() {
    return UINT64_MAX;
}

// A named mutex per directory, named by the directory's identity (its volume's serial number
// and its file index), so that every path to it, through another drive letter, a share, a
// junction or a short name, takes the same lock.
directory_lock::directory_lock(const std::string &directory, const std::function<void()> &waiting) {
    const HANDLE opened =
        CreateFileA(directory.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION identity;
    const bool known =
        opened != INVALID_HANDLE_VALUE && GetFileInformationByHandle(opened, &identity);
    if (opened != INVALID_HANDLE_VALUE)
        CloseHandle(opened);
    if (!known) {
        error_ = "cannot open the directory";
        return;
    }
    char name[80];
    std::snprintf(name, sizeof name, "Local\\mapemit-%08lx-%08lx%08lx",
                  static_cast<unsigned long>(identity.dwVolumeSerialNumber),
                  static_cast<unsigned long>(identity.nFileIndexHigh),
                  static_cast<unsigned long>(identity.nFileIndexLow));
    const HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
    if (mutex == nullptr) {
        error_ = "cannot create the lock";
        return;
    }
    // Also when the holder died: the mutex is then abandoned. Ctrl-C ends the wait.
    DWORD result = WaitForSingleObject(mutex, 0);
    if (result == WAIT_TIMEOUT)
        waiting();
    while (result == WAIT_TIMEOUT && !interrupted())
        result = WaitForSingleObject(mutex, 100);
    if (result != WAIT_OBJECT_0 && result != WAIT_ABANDONED) {
        CloseHandle(mutex);
        return;
    }
    handles_[0] = reinterpret_cast<os_file>(mutex);
}

directory_lock::~directory_lock() {
    if (handles_[0] == NO_FILE)
        return;
    const HANDLE mutex = reinterpret_cast<HANDLE>(handles_[0]);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
}

namespace {

volatile LONG interrupt_seen = 0;

BOOL WINAPI on_console_event(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    InterlockedExchange(&interrupt_seen, 1);
    return TRUE;
}

UINT console_code_page = 0; // 0: no console

} // namespace

void install_interrupt_handlers(void (*)()) {
    SetConsoleCtrlHandler(on_console_event, TRUE);
}

bool interrupted() {
    return interrupt_seen != 0;
}

void hold_interrupts() {}
void release_interrupts() {}

// Paths and names are UTF-8 (the manifest makes that the process's code page); a console
// shows them right only while it reads UTF-8 too.
void prepare_console() {
    console_code_page = GetConsoleOutputCP();
    if (console_code_page != 0)
        SetConsoleOutputCP(CP_UTF8);
}

void restore_console() {
    if (console_code_page != 0)
        SetConsoleOutputCP(console_code_page);
}
