// Big blocks on Windows: VirtualAlloc, which commits pages that are zero until written.
#include "big_block.h"

#include <windows.h>

char *map_big_pages(std::size_t size) {
    // Large pages on Windows need a privilege that users lack: plain pages it is.
    return static_cast<char *>(
        VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
}

void unmap_big_pages(char *pages, std::size_t) {
    VirtualFree(pages, 0, MEM_RELEASE);
}
