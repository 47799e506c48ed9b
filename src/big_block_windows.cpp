// Big blocks on Windows: VirtualAlloc, which commits pages that are zero until written.
#include "big_block.h"

#include <new>
#include <windows.h>

// Large pages on Windows need a privilege that users lack: plain pages it is.
big_block::big_block(std::size_t size) : size_(size == 0 ? 4096 : (size + 4095) / 4096 * 4096) {
    data_ =
        static_cast<char *>(VirtualAlloc(nullptr, size_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (data_ == nullptr)
        throw std::bad_alloc();
}

big_block::~big_block() {
    if (data_ != nullptr)
        VirtualFree(data_, 0, MEM_RELEASE);
}
