// Windows' side of the seams: handles as os_file, paths as the wide API takes them, and its
// errors as errno values. For the Windows files alone.
#pragma once

#include <cerrno>
#include <cstring>
#include <string>
#include <windows.h>

#include "file_system.h"

// The longest path the wide API takes, in characters.
constexpr int WIDE_PATH = 32768;

inline HANDLE handle_of(os_file file) {
    return reinterpret_cast<HANDLE>(file);
}

inline os_file file_of(HANDLE handle) {
    return reinterpret_cast<os_file>(handle);
}

// Paths are narrow here, in the process's code page (UTF-8, as the manifest asks, from Windows 10
// version 1903 on; the system's own code page before, as the command line is then), and UTF-16
// to the system.
inline std::wstring wide(const std::string &text) {
    const int size = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring result(size > 0 ? static_cast<std::size_t>(size) : 1, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &result[0], size);
    result.resize(result.size() - 1);
    return result;
}

// The same into a buffer of WIDE_PATH characters, allocating nothing.
inline bool to_wide(const char *text, wchar_t *into) {
    return MultiByteToWideChar(CP_ACP, 0, text, -1, into, WIDE_PATH) > 0;
}

inline std::string narrow(const wchar_t *text, int size) {
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text, size, nullptr, 0, nullptr, nullptr);
    std::string result(bytes > 0 ? static_cast<std::size_t>(bytes) : 0, '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_ACP, 0, text, size, &result[0], bytes, nullptr, nullptr);
    return result;
}

// The errno value closest to a Windows error: EIO for any not listed. EINVAL where the C
// library says so too, as its strerror has no text for ENOTSUP.
inline int errno_of(DWORD error) {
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

inline std::string last_error_text() {
    return std::strerror(errno_of(GetLastError()));
}
