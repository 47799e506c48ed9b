// The process on Windows: C runtime descriptors, console control events and the console's
// code page. Narrow names are UTF-8, as the manifest makes them.
#include "process.h"

#include <cerrno>
#include <cstdlib>
#include <direct.h>
#include <io.h>
#include <windows.h>

namespace {

volatile LONG interrupt_seen = 0;
// Holds taken and not yet released by this thread: the first thread's tell interrupted().
thread_local int held_depth = 0;
UINT console_code_page = 0; // 0: no console

BOOL WINAPI on_console_event(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    InterlockedExchange(&interrupt_seen, 1);
    return TRUE;
}

} // namespace

// The C runtime keeps descriptors 0 to 2 for the standard handles even where a handle is
// missing, and a write to one that is missing fails (EBADF): nothing to do.
void hold_closed_standard_descriptors() {}

int write_standard(int stream, const char *data, std::size_t size) {
    while (size > 0) {
        const unsigned chunk = static_cast<unsigned>(size < (1u << 30) ? size : (1u << 30));
        const int n = _write(stream, data, chunk);
        if (n <= 0)
            return n < 0 ? errno : EIO;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

int change_working_directory(const std::string &directory) {
    return _chdir(directory.c_str()) == 0 ? 0 : errno;
}

std::string working_directory() {
    char *name = _getcwd(nullptr, 0);
    const std::string result = name != nullptr ? name : "";
    std::free(name);
    return result;
}

bool path_exists(const std::string &path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void install_interrupt_handlers(void (*)()) {
    SetConsoleCtrlHandler(on_console_event, TRUE);
}

// Nothing here stops the run: the console's thread only sets a flag, which the run reads. A
// Ctrl-C pressed while interrupts are held is told once they are released.
bool interrupted() {
    return held_depth == 0 && interrupt_seen != 0;
}

void hold_interrupts() {
    ++held_depth;
}

void release_interrupts() {
    --held_depth;
}

void prepare_console() {
    console_code_page = GetConsoleOutputCP();
    if (console_code_page != 0)
        SetConsoleOutputCP(CP_UTF8);
}

void restore_console() {
    if (console_code_page != 0)
        SetConsoleOutputCP(console_code_page);
}
