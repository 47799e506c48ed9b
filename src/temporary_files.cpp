// Temporary files that an interrupt removes: fixed slots that a signal handler reads.
#include "temporary_files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "process.h"

namespace {

// Bytes of an output's name kept in its temporary file's name, which adds at most 19: every
// file system takes names of 255 bytes.
const std::size_t KEPT_NAME_SIZE = 190;

// The run makes at most one temporary file per output: four. Each slot holds a copy made when
// the path was recorded, or nothing. Either thread records; the handler reads only these
// pointers, lock-free atomics that are safe to read in it.
std::atomic<char *> slots[8];
static_assert(std::atomic<char *>::is_always_lock_free, "a signal handler reads the slots");

// Temporary files being made now, and whether an interrupt has come: the handler waits until
// none is being made (on the second thread, as the first holds interrupts meanwhile), so that
// it removes every file made, and none is begun after it.
std::atomic<int> making{0};
std::atomic<bool> interrupt_came{false};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads it");

void remove_recorded() {
    interrupt_came = true;
    while (making.load() != 0) {
    }
    for (const auto &slot : slots)
        if (char *const path = slot.load())
            remove_file(path);
}

// False where every slot is taken, there is no memory, or an interrupt has come.
bool record(const std::string &path) {
    char *copy = interrupt_came ? nullptr : strdup(path.c_str());
    if (copy == nullptr)
        return false;
    for (auto &slot : slots) {
        char *empty = nullptr;
        if (slot.compare_exchange_strong(empty, copy))
            return true;
    }
    std::free(copy);
    return false;
}

std::string temporary_name(const std::string &directory, const std::string &base) {
    thread_local std::mt19937_64 random(std::random_device{}());
    std::size_t size = std::min(base.size(), KEPT_NAME_SIZE);
    // Cut at a character's start.
    while (size < base.size() && size > 0 &&
           (static_cast<unsigned char>(base[size]) & 0xC0) == 0x80)
        --size;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%012llx",
                  static_cast<unsigned long long>(random() & 0xffffffffffffULL));
    return directory + "." + base.substr(0, size) + "." + digits + ".tmp";
}

} // namespace

void install_temporary_file_cleanup() {
    install_interrupt_handlers(remove_recorded);
}

int create_temporary(const std::string &directory, const std::string &base, const opened_file &like,
                     std::string &path, os_file &file) {
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        path = temporary_name(directory, base);
        hold_interrupts();
        ++making;
        const bool recorded = record(path);
        // A replacement is private until it is complete; a new file is made as any is.
        error = recorded ? create_new_file(path, like.file != NO_FILE, file) : ENOMEM;
        if (recorded && error != 0)
            forget_temporary(path);
        --making;
        release_interrupts();
    }
    return error;
}

void forget_temporary(const std::string &path) {
    hold_interrupts();
    for (auto &slot : slots) {
        char *copy = slot.load();
        if (copy != nullptr && path == copy && slot.compare_exchange_strong(copy, nullptr)) {
            std::free(copy);
            break;
        }
    }
    release_interrupts();
}
