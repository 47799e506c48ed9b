// Files on Windows: C runtime files in binary, and file attributes.
#include "platform.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <system_error>
#include <vector>
#include <windows.h>

const char *const FILE_LINE_END = "\r\n";
const bool LIST_TEXT_MODE = true;
const bool FILE_NAMES_IGNORE_CASE = true;
const bool WINDOWS_COMMAND_LINE = true;

namespace {

int fd_of(os_file file) {
    return static_cast<int>(file);
}

// Paths are narrow here, in the process's code page (UTF-8, as the manifest asks, from Windows 10
// version 1903 on; the system's own code page before), and UTF-16 to the system. They are
// converted with that code page alone, not through std::filesystem, whose narrow paths in MinGW
// take each byte as a character.
std::wstring wide(const std::string &text) {
    const int size = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring result(size > 0 ? static_cast<std::size_t>(size) : 1, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &result[0], size);
    result.resize(result.size() - 1);
    return result;
}

std::string narrow(const wchar_t *text, int size) {
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text, size, nullptr, 0, nullptr, nullptr);
    std::string result(bytes > 0 ? static_cast<std::size_t>(bytes) : 0, '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_ACP, 0, text, size, &result[0], bytes, nullptr, nullptr);
    return result;
}

} // namespace

int disk::open_for_reading(const std::string &path, os_file &file) {
    const int fd = _wopen(wide(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    file = fd;
    if (fd >= 0)
        return 0;
    // The C library says EACCES for a directory; POSIX systems say what it is.
    const int error = errno;
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    return error == EACCES && attributes != INVALID_FILE_ATTRIBUTES &&
                   (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0
               ? EISDIR
               : error;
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

namespace {

// The errno value closest to a Windows error.
int errno_of(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
        return ENOTSUP;
    default:
        return EIO;
    }
}

HANDLE handle_of(os_file file) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd_of(file)));
}

// The path that a handle's file has in the end, after every link and junction, without the
// "\\?\" that the system puts before it.
std::string final_path(HANDLE handle) {
    std::vector<wchar_t> path(32768);
    const DWORD size = GetFinalPathNameByHandleW(handle, path.data(), 32768, FILE_NAME_NORMALIZED);
    if (size == 0 || size >= 32768)
        return "";
    const std::string result = narrow(path.data(), static_cast<int>(size));
    if (result.rfind("\\\\?\\UNC\\", 0) == 0)
        return "\\" + result.substr(7);
    return result.rfind("\\\\?\\", 0) == 0 ? result.substr(4) : result;
}

std::string full_path(const std::string &path) {
    static wchar_t full[32768];
    const DWORD size = GetFullPathNameW(wide(path).c_str(), 32768, full, nullptr);
    return size == 0 || size >= 32768 ? path : narrow(full, static_cast<int>(size));
}

// Paths on Windows ignore letter case.
bool same_path(const std::string &a, const std::string &b) {
    return CompareStringOrdinal(wide(a).c_str(), -1, wide(b).c_str(), -1, TRUE) == CSTR_EQUAL;
}

// True when `path` itself is a symbolic link or a junction (not following it). Other reparse
// points, such as cloud placeholders or deduplicated files, are files like any other.
bool is_link(const std::string &path) {
    const HANDLE handle = CreateFileW(
        wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    FILE_ATTRIBUTE_TAG_INFO tag;
    const bool link =
        GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) &&
        (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
        (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK || tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT);
    CloseHandle(handle);
    return link;
}

// True when something Windows cannot see holds the name `path`: under Wine, a Unix symbolic link
// to a missing file, which no call that looks shows, but which a file created there must not
// replace. A file made to find out lasts a moment: no other program may open it, and the system
// removes it when its handle closes, even if this process is killed.
bool hidden_link(const std::string &path) {
    const HANDLE probe = CreateFileW(wide(path).c_str(), DELETE, 0, nullptr, CREATE_NEW,
                                     FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        return false;
    }
    return GetLastError() == ERROR_FILE_EXISTS;
}

// True when the file has named data streams besides its text: a new file renamed over it would
// not have them.
bool has_streams(const std::string &path) {
    WIN32_FIND_STREAM_DATA stream;
    const HANDLE find = FindFirstStreamW(wide(path).c_str(), FindStreamInfoStandard, &stream, 0);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    int count = 1;
    while (FindNextStreamW(find, &stream))
        ++count;
    FindClose(find);
    return count > 1;
}

bool identity(HANDLE handle, BY_HANDLE_FILE_INFORMATION &info) {
    return GetFileInformationByHandle(handle, &info) != 0;
}

std::uint64_t index_of(const BY_HANDLE_FILE_INFORMATION &info) {
    return (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
}

} // namespace

std::string disk::open_output(const std::string &target, open_purpose purpose,
                              std::string &destination, os_file &file, file_facts &facts) {
    file = NO_FILE;
    facts = file_facts();
    destination = target;
    const DWORD attributes = GetFileAttributesW(wide(target).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            return std::strerror(errno_of(error));
        // A link whose file is missing: where it leads is not followed here. A Windows link is
        // seen first, as creating a file would follow it. --check creates nothing.
        const bool link =
            is_link(target) || (purpose == open_purpose::replace && hidden_link(target));
        return link ? "is a symbolic link to a missing file" : "";
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::strerror(EISDIR);
    if (purpose == open_purpose::replace && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return std::strerror(EACCES);
    // Opened through any link: the file it leads to is the one that is checked and written.
    const DWORD access = GENERIC_READ | (purpose == open_purpose::replace ? GENERIC_WRITE : 0);
    const HANDLE handle = CreateFileW(wide(target).c_str(), access,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::strerror(errno_of(GetLastError()));
    const DWORD type = GetFileType(handle);
    BY_HANDLE_FILE_INFORMATION info;
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return std::strerror(EMFILE);
    }
    file = fd;
    if (type == FILE_TYPE_PIPE)
        return "is a named pipe, not a regular file";
    facts.exists = true;
    facts.readable = true;
    facts.regular = type == FILE_TYPE_DISK;
    if (purpose == open_purpose::compare && !facts.regular)
        return "is not a regular file";
    if (!facts.regular) {
        facts.in_place = true;
        return "";
    }
    if (!identity(handle, info))
        return std::strerror(errno_of(GetLastError()));
    // A link, a junction on the way, or (under Wine) a Unix symbolic link, which looks like a
    // plain file: the file's own path differs from the path as named. The file is then
    // replaced where it is, and the link stays.
    const std::string real = final_path(handle);
    if (!real.empty() && !same_path(real, full_path(target)))
        destination = real;
    facts.attributes = info.dwFileAttributes;
    facts.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    facts.device = info.dwVolumeSerialNumber;
    facts.inode = index_of(info);
    facts.in_place = info.nNumberOfLinks > 1 || has_streams(destination);
    return "";
}

std::string disk::check_in_place(const file_facts &) {
    return "";
}

int disk::identify(os_file file, file_facts &facts) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!identity(handle_of(file), info))
        return errno_of(GetLastError());
    facts.device = info.dwVolumeSerialNumber;
    facts.inode = index_of(info);
    return 0;
}

int disk::look_at(const std::string &path, file_facts &facts) {
    // Kind and identity; the owner is not needed, as a temporary directory here is the user's
    // own.
    facts = file_facts();
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return errno_of(GetLastError());
    facts.exists = true;
    facts.regular = (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && !is_link(path);
    facts.own = true;
    const HANDLE handle = CreateFileW(
        wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return errno_of(GetLastError());
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = identity(handle, info);
    const int error = known ? 0 : errno_of(GetLastError());
    CloseHandle(handle);
    if (known) {
        facts.device = info.dwVolumeSerialNumber;
        facts.inode = index_of(info);
    }
    return error;
}

int disk::confirm(const std::string &path, const file_facts &facts) {
    const HANDLE handle =
        CreateFileW(wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const int error = errno_of(GetLastError());
        return error == ENOENT && !facts.exists ? 0 : error;
    }
    BY_HANDLE_FILE_INFORMATION info;
    const bool same = identity(handle, info) && facts.exists &&
                      info.dwVolumeSerialNumber == facts.device && index_of(info) == facts.inode;
    CloseHandle(handle);
    return same ? 0 : OTHER_FILE;
}

int disk::create(const std::string &path, const file_facts &, bool, os_file &file) {
    const int fd =
        _wopen(wide(path).c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
               _S_IREAD | _S_IWRITE);
    file = fd;
    return fd < 0 ? errno : 0;
}

int disk::give_facts(os_file file, os_file, const file_facts &old) {
    // What a user sets with attrib or Explorer; the rest belongs to the file system.
    const DWORD KEPT = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                       FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (!old.exists || (old.attributes & KEPT) == 0)
        return 0;
    FILE_BASIC_INFO info;
    const HANDLE handle = handle_of(file);
    if (!GetFileInformationByHandleEx(handle, FileBasicInfo, &info, sizeof info))
        return EACCES;
    info.FileAttributes = (info.FileAttributes & ~KEPT) | (old.attributes & KEPT);
    return SetFileInformationByHandle(handle, FileBasicInfo, &info, sizeof info) ? 0 : EACCES;
}

int disk::restore_facts(os_file, const file_facts &) {
    return 0; // writing a file clears none of its attributes
}

std::uint64_t disk::size_hint(os_file file) {
    LARGE_INTEGER size;
    return GetFileType(handle_of(file)) == FILE_TYPE_DISK && GetFileSizeEx(handle_of(file), &size)
               ? static_cast<std::uint64_t>(size.QuadPart)
               : 0;
}

int disk::rewind(os_file file) {
    return GetFileType(handle_of(file)) != FILE_TYPE_DISK ||
                   _lseeki64(fd_of(file), 0, SEEK_SET) == 0
               ? 0
               : errno;
}

int disk::cut(os_file file) {
    if (GetFileType(handle_of(file)) != FILE_TYPE_DISK)
        return 0;
    const __int64 at = _lseeki64(fd_of(file), 0, SEEK_CUR);
    return at < 0 ? errno : _chsize_s(fd_of(file), at);
}

int disk::sync(os_file file) {
    return _commit(fd_of(file)) == 0 ? 0 : errno;
}

void disk::start_write_back(os_file) {}

int disk::link(const std::string &from, const std::string &to) {
    // A file that another program holds open without sharing its deletion can be neither
    // renamed over nor have a name removed: then no second name is made, as it could not be
    // removed again.
    const HANDLE probe = CreateFileW(wide(from).c_str(), DELETE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return errno_of(GetLastError());
    CloseHandle(probe);
    return CreateHardLinkW(wide(to).c_str(), wide(from).c_str(), nullptr)
               ? 0
               : errno_of(GetLastError());
}

int disk::rename(const std::string &from, const std::string &to) {
    return MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING)
               ? 0
               : errno_of(GetLastError());
}

std::string disk::temporary_directory() {
    wchar_t path[MAX_PATH + 1];
    const DWORD size = GetTempPathW(MAX_PATH + 1, path);
    return size == 0 || size > MAX_PATH ? "." : narrow(path, static_cast<int>(size));
}

void remove_now(const char *path) {
    static wchar_t name[32768];
    if (MultiByteToWideChar(CP_ACP, 0, path, -1, name, 32768) > 0)
        DeleteFileW(name);
}
