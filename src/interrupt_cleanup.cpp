// Interrupted runs: remembered files are removed from the signal handler, before the signal
// takes its usual course.
#include "interrupt_cleanup.h"

#include <atomic>
#include <cstring>

#include "platform.h"
#include "process.h"

namespace {

const int SLOTS = 16;
const std::size_t PATH_SIZE = 4096;

// Written only while interrupts are held, by any thread: a slot is claimed, filled, and only
// then marked used.
const int FREE = 0, CLAIMED = 1, USED = 2;
char paths[SLOTS][PATH_SIZE];
std::atomic<int> state[SLOTS];

void remove_leftovers() {
    for (int i = 0; i < SLOTS; ++i)
        if (state[i].load() == USED)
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
        int free = FREE;
        if (state[i].compare_exchange_strong(free, CLAIMED)) {
            std::memcpy(paths[i], path.c_str(), path.size() + 1);
            state[i].store(USED);
            return;
        }
    }
}

void forget_leftovers() {
    for (int i = 0; i < SLOTS; ++i)
        state[i].store(FREE);
}

interrupts_held::interrupts_held() {
    hold_interrupts();
}

interrupts_held::~interrupts_held() {
    release_interrupts();
}
