// Big blocks on POSIX: anonymous mappings, with transparent huge pages asked for by madvise.
#include "big_block.h"

#include <cstdint>
#include <sys/mman.h>

char *map_big_pages(std::size_t size) {
    // One huge page more, so that the block can start on a huge page's boundary, where the
    // kernel can back it with huge pages; the rest is given back.
    const std::size_t whole = size + BIG_PAGE_SIZE;
    void *const pages =
        mmap(nullptr, whole, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        return nullptr;
    char *const start = static_cast<char *>(pages);
    const std::size_t lead =
        (BIG_PAGE_SIZE - reinterpret_cast<std::uintptr_t>(start) % BIG_PAGE_SIZE) % BIG_PAGE_SIZE;
    if (lead != 0)
        munmap(start, lead);
    if (BIG_PAGE_SIZE - lead != 0)
        munmap(start + lead + size, BIG_PAGE_SIZE - lead);
#if defined(MADV_HUGEPAGE)
    madvise(start + lead, size, MADV_HUGEPAGE); // a hint: without huge pages it works all the same
#endif
    return start + lead;
}

void unmap_big_pages(char *pages, std::size_t size) {
    munmap(pages, size);
}
