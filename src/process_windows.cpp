// The process on Windows: console control events and the console's code page.
#include "process.h"

#include <windows.h>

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
