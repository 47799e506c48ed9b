// The directory lock on Windows: a named mutex.
#include "directory_lock.h"

#include <cstdio>
#include <windows.h>

#include "process.h"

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
    if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) {
        handle_ = reinterpret_cast<std::intptr_t>(mutex);
        return;
    }
    // Ended by Ctrl-C, which the run then reports; or the wait failed, which is no lock.
    if (result == WAIT_FAILED)
        error_ = "cannot wait for the lock";
    CloseHandle(mutex);
}

directory_lock::~directory_lock() {
    if (handle_ == -1)
        return;
    const HANDLE mutex = reinterpret_cast<HANDLE>(handle_);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
}
