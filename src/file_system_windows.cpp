// Files on Windows: handles of the wide API, links seen through the final path, attributes, and
// Windows' errors told as errno values.
#include "file_system.h"

#include <cerrno>
#include <cstring>
#include <windows.h>

const char *const FILE_LINE_END = "\r\n";
const bool LIST_TEXT_MODE = true;
const bool FILE_NAMES_IGNORE_CASE = true;
const bool WINDOWS_COMMAND_LINE = true;
const char *const PATH_SEPARATORS = "/\\:";

namespace {

const DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// What a user sets with attrib or Explorer; the rest belongs to the file system.
const DWORD KEPT_ATTRIBUTES = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                              FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
// A rename refused while another program holds the file: tried this often, this far apart.
const int RENAME_TRIES = 20;
const DWORD RENAME_PAUSE_MS = 50;
// The longest path the wide API takes, in characters.
constexpr int WIDE_PATH = 32768;

HANDLE handle_of(os_file file) {
    return reinterpret_cast<HANDLE>(file);
}

os_file file_of(HANDLE handle) {
    return reinterpret_cast<os_file>(handle);
}

// Paths are narrow here, in the process's code page (UTF-8 as the manifest asks, from Windows
// 10 1903 on; before, the system's, as the command line's), and UTF-16 to the system.
std::wstring wide(const std::string &text) {
    std::wstring result(text.size() + 1, L'\0'); // no character takes more units than bytes
    const int size = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &result[0],
                                         static_cast<int>(result.size()));
    result.resize(size > 0 ? static_cast<std::size_t>(size - 1) : 0);
    return result;
}

// The same into a buffer of WIDE_PATH characters, allocating nothing.
bool to_wide(const char *text, wchar_t *into) {
    return MultiByteToWideChar(CP_ACP, 0, text, -1, into, WIDE_PATH) > 0;
}

std::string narrow(const wchar_t *text, int size) {
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text, size, nullptr, 0, nullptr, nullptr);
    std::string result(bytes > 0 ? static_cast<std::size_t>(bytes) : 0, '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_ACP, 0, text, size, &result[0], bytes, nullptr, nullptr);
    return result;
}

// The errno value closest to a Windows error: EIO for any not listed. EINVAL where the C
// library says so too, as its strerror has no text for ENOTSUP.
int errno_of(DWORD error) {
    static const struct {
        DWORD windows;
        int posix;
    } CLOSEST[] = {{ERROR_FILE_NOT_FOUND, ENOENT},   {ERROR_PATH_NOT_FOUND, ENOENT},
                   {ERROR_ACCESS_DENIED, EACCES},    {ERROR_SHARING_VIOLATION, EBUSY},
                   {ERROR_LOCK_VIOLATION, EBUSY},    {ERROR_FILE_EXISTS, EEXIST},
                   {ERROR_ALREADY_EXISTS, EEXIST},   {ERROR_DISK_FULL, ENOSPC},
                   {ERROR_HANDLE_DISK_FULL, ENOSPC}, {ERROR_NOT_SAME_DEVICE, EXDEV},
                   {ERROR_INVALID_HANDLE, EBADF},    {ERROR_INVALID_FUNCTION, EINVAL},
                   {ERROR_NOT_SUPPORTED, EINVAL}};
    for (const auto &pair : CLOSEST)
        if (pair.windows == error)
            return pair.posix;
    return EIO;
}

std::uint64_t index_of(const BY_HANDLE_FILE_INFORMATION &info) {
    return (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
}

// The path that a handle's file has in the end, after every link and junction (under Wine, Unix
// links too, which look like plain files), without the "\\?\" that the system puts before it.
std::string final_path(HANDLE handle) {
    static wchar_t path[WIDE_PATH];
    const DWORD size = GetFinalPathNameByHandleW(handle, path, WIDE_PATH, FILE_NAME_NORMALIZED);
    if (size == 0 || size >= WIDE_PATH)
        return "";
    const std::string result = narrow(path, static_cast<int>(size));
    if (result.rfind("\\\\?\\UNC\\", 0) == 0)
        return "\\" + result.substr(7);
    return result.rfind("\\\\?\\", 0) == 0 ? result.substr(4) : result;
}

// True when `name` itself is a symbolic link or a junction (not following it). Other reparse
// points, such as cloud placeholders or deduplicated files, are files like any other.
bool is_link(const std::wstring &name) {
    const HANDLE handle =
        CreateFileW(name.c_str(), 0, SHARE_ALL, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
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

// True when something Windows cannot see holds `name`: under Wine, a Unix link to a missing
// file, which no call that looks shows, but which a file created there would follow. The file
// made to find out lasts a moment: nothing else may open it, and it goes when its handle closes.
bool hidden_link(const std::wstring &name) {
    const HANDLE probe = CreateFileW(name.c_str(), DELETE, 0, nullptr, CREATE_NEW,
                                     FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (probe != INVALID_HANDLE_VALUE)
        CloseHandle(probe);
    return probe == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS;
}

HANDLE open_folder(const std::string &path, DWORD access) {
    return CreateFileW(wide(folder_of(path)).c_str(), access, SHARE_ALL, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// Whether this user may not make files in the folder of `path` (EACCES), asked by opening the
// folder for adding a file, which makes nothing.
int folder_refusal(const std::string &path) {
    const HANDLE handle = open_folder(path, FILE_ADD_FILE);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_ACCESS_DENIED ? EACCES : 0;
    CloseHandle(handle);
    return 0;
}

// For a name where no file is: a link to a missing file is refused, as creating a file there
// would follow it. Two outputs that lead to one new file are told by their directory.
std::string no_file(const std::string &path, const std::wstring &name, open_purpose purpose,
                    opened_file &opened) {
    if (purpose == open_purpose::read)
        return std::strerror(ENOENT);
    if (is_link(name) || (purpose == open_purpose::replace && hidden_link(name)))
        return "is a symbolic link to a missing file";
    const HANDLE handle = open_folder(path, 0);
    BY_HANDLE_FILE_INFORMATION info;
    if (handle != INVALID_HANDLE_VALUE && GetFileInformationByHandle(handle, &info)) {
        opened.device = info.dwVolumeSerialNumber;
        opened.inode = index_of(info);
    }
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    opened.folder_refuses = folder_refusal(path);
    return "";
}

// Notes what `opened` needs of the file open in `handle`, or says why it is refused.
std::string note_facts(HANDLE handle, open_purpose purpose, opened_file &opened) {
    const DWORD type = GetFileType(handle);
    if (type == FILE_TYPE_PIPE && purpose != open_purpose::read)
        return "is a named pipe, not a regular file";
    opened.regular = type == FILE_TYPE_DISK;
    opened.readable = true;
    if (!opened.regular)
        return purpose == open_purpose::compare ? "is not a regular file" : "";
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info))
        return std::strerror(errno_of(GetLastError()));
    opened.size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    opened.device = info.dwVolumeSerialNumber;
    opened.inode = index_of(info);
    opened.attributes = info.dwFileAttributes;
    opened.keeps_inode = info.nNumberOfLinks > 1;
    // The file that links lead to, so that its new text is made beside it and the link stays.
    const std::string real = final_path(handle);
    if (!real.empty())
        opened.destination = real;
    if (purpose == open_purpose::replace)
        opened.folder_refuses = folder_refusal(opened.destination);
    return "";
}

// At most a gigabyte at a time, so that a size fits in a DWORD.
DWORD chunk(std::size_t size) {
    return static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
}

// Reads at most `size` bytes, from `at` where given: nothing at the end of a file, or of a pipe
// whose writer has gone.
int read_some(os_file file, char *data, std::size_t size, std::size_t &got, OVERLAPPED *at) {
    DWORD n = 0;
    const bool done = ReadFile(handle_of(file), data, chunk(size), &n, at);
    const DWORD error = done ? ERROR_SUCCESS : GetLastError();
    got = done ? n : 0;
    return done || error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE ? 0 : errno_of(error);
}

} // namespace

std::string open_file(const std::string &path, open_purpose purpose, opened_file &opened) {
    opened = opened_file();
    opened.destination = path;
    const std::wstring name = wide(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    const DWORD error = attributes == INVALID_FILE_ATTRIBUTES ? GetLastError() : ERROR_SUCCESS;
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return no_file(path, name, purpose, opened);
    // Other failures are the open's to tell: under Wine a Unix device has no attributes.
    const DWORD known = error == ERROR_SUCCESS ? attributes : 0;
    if ((known & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::strerror(EISDIR);
    // Read-only: the file's owner asked that it not be written (Wine running as root would).
    if (purpose == open_purpose::replace && (known & FILE_ATTRIBUTE_READONLY) != 0)
        return std::strerror(EACCES);
    // Opened through any link, for reading only: the file it leads to is the one that is
    // checked, and written where it is written in place (open_for_writing).
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ, SHARE_ALL, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::strerror(errno_of(GetLastError()));
    const std::string wrong = note_facts(handle, purpose, opened);
    if (!wrong.empty()) {
        CloseHandle(handle);
        return wrong;
    }
    opened.file = file_of(handle);
    return "";
}

bool same_file_name(const std::string &one, const std::string &other) {
    return CompareStringOrdinal(wide(last_component(one)).c_str(), -1,
                                wide(last_component(other)).c_str(), -1, TRUE) == CSTR_EQUAL;
}

int read_file(os_file file, char *data, std::size_t size, std::size_t &got) {
    return read_some(file, data, size, got, nullptr);
}

int read_file_at(os_file file, std::uint64_t offset, char *data, std::size_t size,
                 std::size_t &got) {
    // A read at an offset moves the position too: it is put back.
    LARGE_INTEGER zero = {}, position;
    if (!SetFilePointerEx(handle_of(file), zero, &position, FILE_CURRENT))
        return errno_of(GetLastError());
    OVERLAPPED at = {};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    const int error = read_some(file, data, size, got, &at);
    SetFilePointerEx(handle_of(file), position, nullptr, FILE_BEGIN);
    return error;
}

os_file standard_input() {
    return file_of(GetStdHandle(STD_INPUT_HANDLE));
}

int write_file(os_file file, const char *data, std::size_t size) {
    while (size > 0) {
        DWORD n = 0;
        if (!WriteFile(handle_of(file), data, chunk(size), &n, nullptr))
            return errno_of(GetLastError());
        if (n == 0)
            return EIO;
        data += n;
        size -= n;
    }
    return 0;
}

int close_file(os_file file) {
    return CloseHandle(handle_of(file)) ? 0 : errno_of(GetLastError());
}

int create_new_file(const std::string &path, bool, os_file &file) {
    // What the directory gives any new file: Windows has no mode to narrow. Shared for deleting,
    // so that its name can be removed or renamed while it is open.
    const HANDLE handle = CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    file = handle == INVALID_HANDLE_VALUE ? NO_FILE : file_of(handle);
    return handle == INVALID_HANDLE_VALUE ? errno_of(GetLastError()) : 0;
}

int give_facts(os_file file, const opened_file &old) {
    FILE_BASIC_INFO info;
    if (old.file == NO_FILE)
        return 0;
    if (!GetFileInformationByHandleEx(handle_of(file), FileBasicInfo, &info, sizeof info))
        return EACCES;
    const DWORD attributes =
        (info.FileAttributes & ~KEPT_ATTRIBUTES) | (old.attributes & KEPT_ATTRIBUTES);
    if (attributes == info.FileAttributes)
        return 0;
    // No attribute at all is said as "normal": 0 would leave them as they are.
    info.FileAttributes = attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
    return SetFileInformationByHandle(handle_of(file), FileBasicInfo, &info, sizeof info) ? 0
                                                                                          : EACCES;
}

int rename_file(const std::string &from, const std::string &to) {
    // Converted into buffers of their own: nothing is allocated while files are put in place.
    static wchar_t source[WIDE_PATH], target[WIDE_PATH];
    if (!to_wide(from.c_str(), source) || !to_wide(to.c_str(), target))
        return ENAMETOOLONG;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(source, target, MOVEFILE_REPLACE_EXISTING))
            return 0;
        const DWORD error = GetLastError();
        // An editor or a virus scanner holds the file open: it often lets go soon.
        const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
                          error == ERROR_LOCK_VIOLATION;
        if (!held || attempt == RENAME_TRIES)
            return errno_of(error);
        Sleep(RENAME_PAUSE_MS);
    }
}

int await_release(const std::string &path) {
    const std::wstring name = wide(path);
    for (int attempt = 1;; ++attempt) {
        // Shared with nobody: a rename over a file fails while any handle holds it, one that
        // shares its removal too.
        const HANDLE handle = CreateFileW(name.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                          FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
        if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_SHARING_VIOLATION)
            return 0; // any other trouble is the rename's to tell
        if (attempt == RENAME_TRIES)
            return EBUSY;
        Sleep(RENAME_PAUSE_MS);
    }
}

int open_for_writing(opened_file &opened) {
    // Opened again by the name it was found at; a regular file must be the one looked at.
    const HANDLE handle = CreateFileW(
        wide(opened.destination).c_str(), GENERIC_READ | GENERIC_WRITE, SHARE_ALL, nullptr,
        opened.file == NO_FILE ? CREATE_NEW : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return errno_of(GetLastError());
    BY_HANDLE_FILE_INFORMATION info;
    if (opened.file != NO_FILE && opened.regular &&
        (!GetFileInformationByHandle(handle, &info) || info.dwVolumeSerialNumber != opened.device ||
         index_of(info) != opened.inode)) {
        CloseHandle(handle);
        return EBUSY; // another file took its place meanwhile
    }
    if (opened.file != NO_FILE)
        CloseHandle(handle_of(opened.file));
    opened.regular = opened.regular || opened.file == NO_FILE;
    opened.file = file_of(handle);
    return 0;
}

int make_room(const opened_file &into, std::uint64_t size) {
    if (!into.regular || size <= into.size)
        return 0;
    FILE_ALLOCATION_INFO allocation;
    allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
    if (into.file != NO_FILE && SetFileInformationByHandle(handle_of(into.file), FileAllocationInfo,
                                                           &allocation, sizeof allocation))
        return 0;
    // Not reserved (Wine does not): the free space must hold what the text adds.
    ULARGE_INTEGER free_bytes;
    if (!GetDiskFreeSpaceExW(wide(folder_of(into.destination)).c_str(), &free_bytes, nullptr,
                             nullptr))
        return errno_of(GetLastError());
    return free_bytes.QuadPart >= size - into.size ? 0 : ENOSPC;
}

int end_in_place(const opened_file &into, std::uint64_t) {
    // Cut where the text ends; writing keeps the file's attributes.
    return !into.regular || SetEndOfFile(handle_of(into.file)) ? 0 : errno_of(GetLastError());
}

void remove_file(const char *path) {
    static wchar_t name[WIDE_PATH];
    if (to_wide(path, name))
        DeleteFileW(name);
}

const std::string &temporary_directory() {
    static const std::string settled = [] {
        wchar_t path[MAX_PATH + 1], full[MAX_PATH + 1];
        DWORD size = GetTempPathW(MAX_PATH + 1, path);
        if (size != 0 && size <= MAX_PATH)
            size = GetFullPathNameW(path, MAX_PATH + 1, full, nullptr);
        if (size == 0 || size > MAX_PATH)
            return std::string(".");
        if (size > 1 && full[size - 1] == L'\\' && full[size - 2] != L':')
            --size; // as TMPDIR is named elsewhere, without the last separator
        return narrow(full, static_cast<int>(size));
    }();
    return settled;
}
