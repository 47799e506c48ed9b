// Interrupted runs: remembered files are removed from the signal handler, which then lets the
// signal take its usual course.
#include "interrupt_cleanup.h"

#include <csignal>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

const int SLOTS = 16;
const std::size_t PATH_SIZE = 4096;

// Written only outside the handler; a slot is filled before it is marked used.
char paths[SLOTS][PATH_SIZE];
volatile std::sig_atomic_t used[SLOTS];
bool installed = false;

#ifdef _WIN32
const int SIGNALS[] = {SIGINT, SIGTERM};
#else
const int SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
#endif

extern "C" void on_interrupt(int signal_number) {
    for (int i = 0; i < SLOTS; ++i) {
        if (used[i] != 0) {
#ifdef _WIN32
            _unlink(paths[i]);
#else
            unlink(paths[i]); // async-signal-safe, unlike remove()
#endif
        }
    }
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void install() {
    if (installed)
        return;
    installed = true;
    for (const int signal_number : SIGNALS) {
#ifdef _WIN32
        std::signal(signal_number, on_interrupt);
#else
        struct sigaction action, previous;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = on_interrupt;
        sigemptyset(&action.sa_mask);
        for (const int other : SIGNALS)
            sigaddset(&action.sa_mask, other);
        if (sigaction(signal_number, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            sigaction(signal_number, &action, nullptr);
#endif
    }
}

} // namespace

void remember_leftover(const std::string &path) {
    install();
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
signals_held::signals_held() {}
signals_held::~signals_held() {}
#else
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
