// Temporary files that an interrupt removes: fixed slots that a signal handler reads.
#include "temporary_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <random>

#include "file_system.h"
#include "process.h"

namespace {

// Bytes of an output's name kept in its temporary file's name, which adds at most 19: every
// file system takes names of 255 bytes.
const std::size_t KEPT_NAME_SIZE = 190;

// The run makes at most one temporary file per output: four.
const int SLOTS = 8;
// Each slot holds a copy made when the path was recorded, or nothing. The handler reads only
// these pointers, which change while interrupts are held.
char *volatile slots[SLOTS];

void remove_recorded() {
    for (int i = 0; i < SLOTS; ++i)
        if (slots[i] != nullptr)
            remove_file(slots[i]);
}

} // namespace

void install_temporary_file_cleanup() {
    install_interrupt_handlers(remove_recorded);
}

bool record_temporary(const std::string &path) {
    for (int i = 0; i < SLOTS; ++i)
        if (slots[i] == nullptr) {
            char *copy = new (std::nothrow) char[path.size() + 1];
            if (copy == nullptr)
                return false;
            std::memcpy(copy, path.c_str(), path.size() + 1);
            slots[i] = copy;
            return true;
        }
    return false;
}

void forget_temporary(const std::string &path) {
    hold_interrupts();
    for (int i = 0; i < SLOTS; ++i)
        if (slots[i] != nullptr && path == slots[i]) {
            char *const copy = slots[i];
            slots[i] = nullptr;
            delete[] copy;
            break;
        }
    release_interrupts();
}

std::string temporary_name(const std::string &directory, const std::string &base) {
    static std::mt19937_64 random(std::random_device{}());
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
