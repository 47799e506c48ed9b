// Interrupted runs: remembered files are removed from the signal handler, before the signal
// takes its usual course.
#include "interrupt_cleanup.h"

#include <csignal>
#include <cstring>

#include "platform.h"
#include "process.h"

namespace {

const int SLOTS = 16;
const std::size_t PATH_SIZE = 4096;

// Written only while interrupts are held; a slot is filled before it is marked used.
char paths[SLOTS][PATH_SIZE];
volatile std::sig_atomic_t used[SLOTS];

void remove_leftovers() {
    for (int i = 0; i < SLOTS; ++i)
        if (used[i] != 0)
            remove_now(paths[i]);
}

} // namespace

void install_interrupt_cleanup() {
    install_interrupt_handlers(remove_leftovers);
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

interrupts_held::interrupts_held() {
    hold_interrupts();
}

interrupts_held::~interrupts_held() {
    release_interrupts();
}
