// Work done on a second core while the caller goes on.
#pragma once

#include <cstddef>
#include <future>
#include <system_error>
#include <utility>

#include "interrupt_cleanup.h"

// Below this many names a thread costs more than it saves: about 0.2 ms to start each.
constexpr std::size_t SECOND_CORE_MIN_NAMES = 10000;

// Starts `work` on a thread of its own and returns its future: get() waits for it, and gives
// its result or throws what it threw. Interrupts never reach that thread: the caller's thread
// takes them, and an interrupt that comes while that thread holds them ends the run when it
// lets go (see interrupts_held). Where no thread is worth it, or none can be had (a limit on
// threads or on memory), the work is done before this returns.
template <typename Work>
auto on_second_core(Work work, bool worth_a_thread = true) -> std::future<decltype(work())> {
    if (worth_a_thread) {
        try {
            const interrupts_held held; // the new thread starts with them blocked
            return std::async(std::launch::async, work);
        } catch (const std::system_error &) {
        }
    }
    auto done = std::async(std::launch::deferred, std::move(work));
    done.wait();
    return done;
}
