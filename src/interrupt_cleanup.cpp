// Interrupted runs: remembered files are removed from the signal handler, which then lets the
// signal take its usual course; on Windows, a flag for the run to check.
#include "interrupt_cleanup.h"

#include <csignal>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

const int SLOTS = 16;
const std::size_t PATH_SIZE = 4096;

// Written only while signals are held; a slot is filled before it is marked used.
char paths[SLOTS][PATH_SIZE];
volatile std::sig_atomic_t used[SLOTS];

#ifdef _WIN32
volatile LONG interrupt_seen = 0;

BOOL WINAPI on_console_event(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    InterlockedExchange(&interrupt_seen, 1);
    return TRUE;
}
#else
const int SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void on_signal(int signal_number) {
    for (int i = 0; i < SLOTS; ++i)
        if (used[i] != 0)
            unlink(paths[i]); // async-signal-safe, unlike remove()
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}
#endif

} // namespace

void install_interrupt_handlers() {
#ifdef _WIN32
    SetConsoleCtrlHandler(on_console_event, TRUE);
#else
    std::signal(SIGXFSZ, SIG_IGN);
    for (const int signal_number : SIGNALS) {
        struct sigaction action, previous;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = on_signal;
        sigemptyset(&action.sa_mask);
        for (const int other : SIGNALS)
            sigaddset(&action.sa_mask, other);
        if (sigaction(signal_number, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            sigaction(signal_number, &action, nullptr);
    }
#endif
}

void remember_leftover(const std::string &path) {
    if (path.size() >= PATH_SIZE)
        return;
    for (int i = 0; i < SLOTS; ++i) {
        if (used[i] == 0) {
            std::memcpy(paths[i], path.c_str(), path.size() + 1);
            used[i] = 1;
            return;
        }
    }
}

void forget_leftovers() {
    for (int i = 0; i < SLOTS; ++i)
        used[i] = 0;
}

#ifdef _WIN32
bool interrupted() {
    return interrupt_seen != 0;
}

signals_held::signals_held() {}
signals_held::~signals_held() {}
#else
bool interrupted() {
    return false;
}

signals_held::signals_held() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal_number : SIGNALS)
        sigaddset(&held, signal_number);
    sigprocmask(SIG_BLOCK, &held, &previous_);
}

signals_held::~signals_held() {
    sigprocmask(SIG_SETMASK, &previous_, nullptr);
}
#endif
